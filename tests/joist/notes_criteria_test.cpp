// The kinds that change no member: the full trim, the design
// considerations, the duration factor and the deflection criteria, with
// their notes, texts and insertion rules.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/structure_post_processor_deflection_check.h"
#include "common/error_text.h"
#include "joist/CD.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/custom_design_consideration.h"
#include "joist/edit_hooks.h"
#include "joist/filename_design_consideration.h"
#include "joist/find_post_processor.h"
#include "joist/full_trim.h"
#include "joist/pass_codes.h"
#include "advanced_fixture.h"
#include "stdplus/ini_mem.h"

namespace {

using advanced_fixture::Advanced;
using advanced_fixture::count_message;
using advanced_fixture::joist_with;
using advanced_fixture::kinds_of;
using advanced_fixture::pass_named;
using advanced_fixture::specs;
using criteria = brindlast::advanced_deflection_criteria;
using test_support::error_text;

// Wraps the text in a custom design consideration. The text may be empty: the notes test adds one
// with empty text and still expects a single "U:" message per noted pass.
std::unique_ptr<brindlast::custom_design_consideration> custom(const std::string& text) {
  auto spec = std::make_unique<brindlast::custom_design_consideration>();
  spec->set_message(text);
  return spec;
}

// Builds deflection criteria from an application and three denominators. In DenominatorsByPass,
// (floor, 300, 400, 500) sets the DL and CLL passes to L/300, T to L/400 and L to L/500. The D and
// DLT checks keep the 240 they started with.
std::unique_ptr<criteria> deflection(int application, long double dl, long double t,
                                     long double l) {
  auto spec = std::make_unique<criteria>();
  spec->set_application(application);
  spec->set_dl_denominator(dl);
  spec->set_t_denominator(t);
  spec->set_l_denominator(l);
  return spec;
}

// The criterion of the pass's deflection check, -1 when it has none.
long double criterion_of(const structure::system& pass) {
  // -1 stands for a pass without a deflection check. A T pass regenerated with the defaults
  // reports a criterion of 0, so 0 cannot serve as "none".
  const auto* check = find_post_processor<structure::post_processor_deflection_check>(pass);
  return check ? check->criterion() : -1;
}

using Notes = Advanced;

TEST_F(Notes, FullTrimSelectsTheLongerStockAndCutsBothEnds) {
  brindlast::full_trim trim;
  stdplus::ini_mem document;
  // The full trim has no settings to store, so writing it under "Advanced/0" must leave the
  // document without that section.
  trim.write(document, "Advanced/0");
  EXPECT_FALSE(document.has_section("Advanced/0"));
  EXPECT_EQ(trim.description(), "N/A");

  auto joist = joist_with(specs(std::make_unique<brindlast::full_trim>()));
  EXPECT_EQ(joist->stock_name(), "J1212");
  joist->regenerate("");
  ASSERT_EQ(joist->passes().size(), 3u);
  // Every node of every pass must lie strictly between x 12 and x 132. A node left at either end
  // of the stock fails this check, so it shows that both ends were cut.
  for (const auto& pass : joist->passes())
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n)
      EXPECT_TRUE(n->x() > 12 && n->x() < 132) << pass->name() << " " << n->x();
}

TEST_F(Notes, CustomConsiderationsInTheDlPassesOnly) {
  // The snow load adds the temporary passes, so DLT exists beside DL. The consideration with empty
  // text produces no message, so each noted pass holds exactly one "U:" line, of kind 4. The
  // unnoted passes hold none.
  auto joist = joist_with(specs(custom("Field verify bearing."), custom("")));
  joist->add_load(advanced_fixture::snow_load());
  joist->regenerate("");
  for (const auto& pass : joist->passes()) {
    const bool noted = pass->name() == "DL" || pass->name() == "DLT";
    EXPECT_EQ(kinds_of(*pass, "U:Field verify bearing."), noted ? std::vector<int>{4} : std::vector<int>{})
        << pass->name();
    EXPECT_EQ(count_message(*pass, "U:"), noted ? 1 : 0) << pass->name();
  }
  EXPECT_EQ(joist->advanced(0)->description(), "Field verify bearing.");
}

TEST_F(Notes, CustomEditRunsItsInputBox) {
  brindlast::custom_design_consideration spec;
  spec.set_message("old");
  // With no hook registered, edit() returns false and leaves the message as "old". Registering a
  // hook under the kind's id makes edit() run it and return its result.
  EXPECT_FALSE(spec.edit());  // no hook: nothing shown, nothing changed
  brindlast::set_advanced_edit_hook(brindlast::custom_design_consideration::id,
                                    [](brindlast::advanced_spec& edited) {
                                      dynamic_cast<brindlast::custom_design_consideration&>(edited)
                                          .set_message("");
                                      return true;
                                    });
  EXPECT_TRUE(spec.edit());
  EXPECT_EQ(spec.message(), "");
  // Hooks are registered process-wide, so the test clears them to keep this hook out of later
  // tests. EXPECT failures do not stop the test early, so this line still runs.
  brindlast::clear_edit_hooks();
}

TEST_F(Notes, FileNameNoteBreaksThePathAfterEverySeparator) {
  struct row {
    const char* file_name;
    const char* note;
  };
  // Each path separator, '\' or '/', is followed by a tab in the note. A name without a separator
  // is printed as given. An empty name gives the not-saved note instead.
  const row table[] = {
      {"", "- File not yet saved."},
      {"C:\\Jobs\\Smith\\floor.jdf", "- File Name: C:\\\tJobs\\\tSmith\\\tfloor.jdf"},
      {"/home/ann/jobs/floor.jdf", "- File Name: /\thome/\tann/\tjobs/\tfloor.jdf"},
      {"floor.jdf", "- File Name: floor.jdf"},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.file_name);
    auto joist = joist_with(specs(std::make_unique<brindlast::filename_design_consideration>()));
    joist->add_load(advanced_fixture::snow_load());
    joist->set_file_name(r.file_name);
    joist->regenerate("");
    for (const auto& pass : joist->passes()) {
      const bool noted = pass->name() == "DL" || pass->name() == "DLT";
      EXPECT_EQ(kinds_of(*pass, r.note), noted ? std::vector<int>{3} : std::vector<int>{})
          << pass->name();
    }
  }
}

TEST_F(Notes, SingleInstanceKindsToggleAndTheDurationFactorReplaces) {
  brindlast::brindlast joist;
  // For a kind that allows one instance, a second add throws stdplus::silent and removes the
  // first, leaving 0. A third add puts it back, and the erase empties the joist for the next kind.
  const auto add_twice = [&](auto make) {
    joist.add_advanced(make());
    EXPECT_EQ(joist.advanced_count(), 1);
    EXPECT_THROW(joist.add_advanced(make()), stdplus::silent);
    EXPECT_EQ(joist.advanced_count(), 0);
    joist.add_advanced(make());
    EXPECT_EQ(joist.advanced_count(), 1);
    joist.erase_advanced(joist.advanced_begin());
  };
  add_twice([] { return std::make_unique<brindlast::filename_design_consideration>(); });
  add_twice([] { return std::make_unique<criteria>(); });
  // The joist is empty here. The first add succeeds and the second must throw this kind's own
  // exception type.
  EXPECT_THROW(
      {
        joist.add_advanced(std::make_unique<criteria>());
        joist.add_advanced(std::make_unique<criteria>());
      },
      brindlast::single_advanced_deflection_criteria);
  EXPECT_THROW(
      {
        joist.add_advanced(std::make_unique<brindlast::filename_design_consideration>());
        joist.add_advanced(std::make_unique<brindlast::filename_design_consideration>());
      },
      brindlast::single_filename_design_consideration);

  // A second duration factor replaces the first.
  auto first = std::make_unique<brindlast::CD>();
  first->set_cd(1.15);
  auto second = std::make_unique<brindlast::CD>();
  second->set_cd(1.25);
  // The duration factor does not toggle. The second CD replaces the first, so the count stays 1
  // with cd 1.25. The two custom considerations that follow raise the count to 3.
  joist.add_advanced(std::move(first));
  joist.add_advanced(std::move(second));
  ASSERT_EQ(joist.advanced_count(), 1);
  EXPECT_EQ(dynamic_cast<brindlast::CD&>(*joist.advanced(0)).cd(), 1.25);
  // Custom considerations may be many.
  joist.add_advanced(custom("a"));
  joist.add_advanced(custom("b"));
  EXPECT_EQ(joist.advanced_count(), 3);
}

TEST_F(Notes, DurationFactorTextAndNoEffectOnThePasses) {
  struct row {
    double cd;
    const char* text;
  };
  // The factor is printed with at most six significant digits: 1.0 prints as "1" and 1.33333333
  // prints as "1.33333".
  const row table[] = {{1.15, "Apply Duration Factor 1.15 per table 2.3.2 in NDS 2005."},
                       {1.0, "Apply Duration Factor 1 per table 2.3.2 in NDS 2005."},
                       {1.33333333, "Apply Duration Factor 1.33333 per table 2.3.2 in NDS 2005."}};
  for (const row& r : table) {
    brindlast::CD spec;
    spec.set_cd(r.cd);
    EXPECT_EQ(spec.description(), r.text);
  }

  auto plain = joist_with(specs());
  plain->regenerate("");
  auto cd = std::make_unique<brindlast::CD>();
  cd->set_cd(1.6);
  auto joist = joist_with(specs(std::move(cd)));
  joist->regenerate("");
  // Adding a CD of 1.6 must leave each pass's code and message count equal to those of the joist
  // without it.
  ASSERT_EQ(joist->passes().size(), plain->passes().size());
  for (std::size_t i = 0; i < joist->passes().size(); ++i) {
    EXPECT_EQ(joist->passes()[i]->pass_code(), plain->passes()[i]->pass_code());
    EXPECT_EQ(std::distance(joist->passes()[i]->messages_begin(), joist->passes()[i]->messages_end()),
              std::distance(plain->passes()[i]->messages_begin(), plain->passes()[i]->messages_end()));
  }
}

using DeflectionCriteria = Advanced;

TEST_F(DeflectionCriteria, DenominatorsByPass) {
  // A pass frame with a deflection check at L/240, given each pass code.
  struct row {
    const char* pass;
    structure::pass_code_type code;
    long double criterion;
  };
  const row table[] = {
      {"DL", brindlast::pass_code_dl, 300},
      {"DLT", brindlast::pass_code_dlt, 240},      // keeps its limit
      {"DLTCd", brindlast::pass_code_dltcd, 240},  // (has no check in a joist)
      {"DL beside T", brindlast::pass_code_dl_beside_temporary, 300},
      {"T", brindlast::pass_code_t, 400},
      {"D", brindlast::pass_code_d, 240},
      {"L", brindlast::pass_code_l, 500},
      {"CLL", brindlast::pass_code_cll, 300},
  };
  const auto spec = deflection(criteria::floor, 300, 400, 500);
  brindlast::brindlast joist;
  for (const row& r : table) {
    structure::plane_frame frame;
    // Each frame starts with a check at L/240, so a row that expects 240 shows that apply left the
    // limit unchanged.
    frame.add_post_processor(structure::post_processor_deflection_check(r.pass, 240));
    spec->apply(frame, joist, r.code, 6);
    EXPECT_EQ(criterion_of(frame), r.criterion) << r.pass;
    // Only stage 6 acts.
    structure::plane_frame early;
    early.add_post_processor(structure::post_processor_deflection_check(r.pass, 240));
    // Applying at stages 1 to 5 must change nothing, so the limit is still 240 after all five
    // calls.
    for (int stage = 1; stage <= 5; ++stage) spec->apply(early, joist, r.code, stage);
    EXPECT_EQ(criterion_of(early), 240) << r.pass;
  }

  structure::plane_frame unknown;
  // Pass code 0x3 is not one of the codes apply accepts. It throws, and the message lists d, dl,
  // dlt and l. The frame has no check, so after the CLL apply criterion_of still returns -1.
  EXPECT_EQ(error_text([&] { spec->apply(unknown, joist, 0x3, 6); }),
            "ERROR: While applying advanced_deflection_criteria - Expected pass to be one of : "
            "d,dl,dlt,l");
  // A pass without a deflection check stays without one.
  spec->apply(unknown, joist, brindlast::pass_code_cll, 6);
  EXPECT_EQ(criterion_of(unknown), -1);
}

TEST_F(DeflectionCriteria, RegeneratedPassesWithTheDefaults) {
  struct row {
    bool temporary;
    std::vector<std::pair<std::string, long double>> criteria;
    const char* noted;
  };
  // With the default criteria, DL and D are at L/240 and L is at L/360. With a snow load, DLT is
  // at 240, DLTCd has no check (-1) and T is at 0. The note goes to DL without snow and to DLT
  // with it.
  const row table[] = {
      {false, {{"DL", 240}, {"D", 240}, {"L", 360}}, "DL"},
      {true,
       {{"DLT", 240}, {"DLTCd", -1}, {"DL", 240}, {"T", 0}, {"D", 240}, {"L", 360}},
       "DLT"},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.temporary);
    auto joist = joist_with(specs(std::make_unique<criteria>()));
    if (r.temporary) joist->add_load(advanced_fixture::snow_load());
    joist->regenerate("");
    for (const auto& [name, expected] : r.criteria)
      EXPECT_EQ(criterion_of(pass_named(*joist, name)), expected) << name;
    // The special criteria are noted in the one pass of the conformance line.
    for (const auto& pass : joist->passes()) {
      const bool noted = pass->name() == r.noted;
      // Both the heading and the description line appear as kind 9, and only in the noted pass.
      EXPECT_EQ(kinds_of(*pass, "- Special Deflection Criteria:"),
                noted ? std::vector<int>{9} : std::vector<int>{})
          << pass->name();
      EXPECT_EQ(kinds_of(*pass, "Floor: L: L/360 DL: L/240"),
                noted ? std::vector<int>{9} : std::vector<int>{})
          << pass->name();
    }
    if (r.temporary) {  // a floor keeps the "T" pass's considerations out of the report
      // With the default criteria, the T pass carries the no-report-notes bit after regeneration.
      EXPECT_NE(pass_named(*joist, "T").pass_code() & brindlast::pass_no_report_notes, 0);
    }
  }
}

TEST_F(DeflectionCriteria, DescriptionsAndTheTPassConsiderationsByApplication) {
  struct row {
    int application;
    const char* description;
    bool t_notes_printed;
  };
  // Applications 1 to 4 print the T denominator and clear the T pass's no-report-notes bit.
  // Applications 0, 5 and -1 keep the bit. Values 5 and -1 print no application name, and only 1
  // to 3 add the roof-pitch line.
  const row table[] = {
      {0, "Floor: L: L/360 DL: L/240", false},
      {1, "Roof + Plaster Ceiling: L: L/360 DL: L/240 T: L/360\n- ROOF PITCH NOT TO EXCEED 1/2 INCH PER FOOT", true},
      {2, "Roof + Non-Plaster Ceiling: L: L/360 DL: L/240 T: L/360\n- ROOF PITCH NOT TO EXCEED 1/2 INCH PER FOOT", true},
      {3, "Roof + No Ceiling: L: L/360 DL: L/240 T: L/360\n- ROOF PITCH NOT TO EXCEED 1/2 INCH PER FOOT", true},
      {4, "Custom Application: L: L/360 DL: L/240 T: L/360", true},
      {5, ": L: L/360 DL: L/240 T: L/360", false},
      {-1, ": L: L/360 DL: L/240 T: L/360", false},
  };
  brindlast::brindlast joist;
  for (const row& r : table) {
    SCOPED_TRACE(r.application);
    const auto spec = deflection(r.application, 240, 360, 360);
    EXPECT_EQ(spec->description(), r.description);
    structure::plane_frame t_pass;
    t_pass.set_pass_code(brindlast::pass_code_t);
    spec->apply(t_pass, joist, brindlast::pass_code_t, 6);
    EXPECT_EQ((t_pass.pass_code() & brindlast::pass_no_report_notes) == 0, r.t_notes_printed);
    // OR-ing the bit back must give pass_code_t exactly. So pass_code_t itself carries the
    // no-report bit, and apply changes no other bit.
    EXPECT_EQ(t_pass.pass_code() | brindlast::pass_no_report_notes, brindlast::pass_code_t);
  }
  // Denominators are printed in short form: 240.5 prints as "240.5" and 1e6 prints as "1e+06". The
  // floor text omits the T denominator whatever its value.
  EXPECT_EQ(deflection(criteria::floor, 240.5L, 0, 1e6L)->description(),
            "Floor: L: L/1e+06 DL: L/240.5");
}

}  // namespace
