// The analysis run: validation, the solving of every pass with the pass
// log, the XML dumps of the passes and the failure log.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <locale>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_failures.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "common/error_text.h"
#include "common/output_failures_seen.h"
#include "common/temp_folder.h"
#include "document_text.h"
#include "joist/brindlast.h"
#include "joist/full_trim.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/load_concentrated.h"
#include "joist/pass_document.h"
#include "joist/support_pin.h"
#include "joist/support_simple.h"
#include "joist_fixture.h"
#include "stdplus/ini_mem.h"
#include "stdplus/ptr_vector.h"

namespace {

namespace fs = std::filesystem;
using joist_fixture::make_joist;
using joist_fixture::make_new_joist;
using test_support::temp_folder;

const std::string xml_header =
    "<?xml version='1.0'?>\n<?xml-stylesheet type='text/xsl' href='view.xsl'?>\n";

// Runs with the data home in a fresh folder and the built-in templates.
class AnalysisRun : public joist_fixture::data_home_test {
 protected:
  AnalysisRun() : data_home_test("joist_analysis") {}

  std::string pass_log_path() const { return m_home.path("BrindlastSelector.pass.log"); }
  std::string output_folder() const { return m_home.path("BrindlastSelector"); }
};

// The log that solving a copy of the pass writes; an exception of the
// solver ends it as it ends the analysis.
std::string log_of(const structure::plane_frame& pass) {
  structure::results run(pass);
  std::ostringstream log;
  run.system()->set_log(&log);
  try {
    run.run();
  } catch (const std::runtime_error&) {
  }
  return log.str();
}

std::string compact_print(const structure::plane_frame& pass) {
  std::ostringstream text;
  stdplus::xml::print(pass, text, false);
  return text.str();
}

TEST_F(AnalysisRun, TheMainWindowsOrderWritesEveryOutput) {
  const auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  std::string message;
  joist->validate(message);
  EXPECT_EQ(message, "");

  const temp_folder dumps("joist_dumps");
  const std::string folder = dumps.path() + "/";  // a trailing separator, as the caller's
  joist->write_passes_xml(folder);
  ASSERT_EQ(joist->passes().size(), 3u);
  for (const auto& pass : joist->passes())
    EXPECT_EQ(temp_folder::read_file(dumps.path(pass->name() + ".in.xml")),
              xml_header + compact_print(*pass))
        << pass->name();
  EXPECT_TRUE(fs::is_regular_file(dumps.path("DL.in.xml")));
  const std::string expected_l_log = log_of(*joist->passes()[2]);

  EXPECT_FALSE(fs::exists(output_folder()));
  // A longer log of an earlier run is replaced whole.
  m_home.write("BrindlastSelector.pass.log", std::string(100000, 'x'));
  joist->analyze();
  EXPECT_TRUE(fs::is_directory(output_folder()));
  ASSERT_EQ(joist->passes().size(), 3u);
  for (const auto& pass : joist->passes()) EXPECT_TRUE(pass->analysed()) << pass->name();

  joist->write_passes_xml(folder);
  for (const auto& pass : joist->passes())
    EXPECT_EQ(temp_folder::read_file(dumps.path(pass->name() + ".out.xml")),
              xml_header + compact_print(*pass))
        << pass->name();

  const std::string failure_log = output_folder() + "/BrindlastSelector.failure.log";
  // Each write replaces the log whole: it holds one run.
  for (int run = 0; run < 2; ++run) {
    EXPECT_TRUE(joist->write_failures(failure_log));
    EXPECT_EQ(temp_folder::read_file(failure_log), "DL failures\nD failures\nL failures\n");
  }
  EXPECT_TRUE(joist->no_failures());

  // The pass log holds the log of the pass solved last, whole.
  ASSERT_FALSE(expected_l_log.empty());
  EXPECT_EQ(temp_folder::read_file(pass_log_path()), expected_l_log);
}

// An output that cannot be written is named with its reason, and what
// else there is to write is written; nothing is raised.
TEST_F(AnalysisRun, OutputsThatCannotBeWrittenAreNamedAndTheOthersWritten) {
  const test_support::output_failures_seen seen;
  const auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  const std::string missing = m_home.path("missing") + "/";
  EXPECT_NO_THROW(joist->write_passes_xml(missing));
  EXPECT_NO_THROW(brindlast::write_pass_stylesheet(missing));
  EXPECT_FALSE(joist->write_failures(missing + "failures.log"));
  EXPECT_FALSE(fs::exists(m_home.path("missing")));
  const std::string no_folder = "\": No such file or directory";
  EXPECT_EQ(seen.named(), (std::vector<std::string>{
                              "Could not write file \"" + missing + "/DL.in.xml" + no_folder,
                              "Could not write file \"" + missing + "/D.in.xml" + no_folder,
                              "Could not write file \"" + missing + "/L.in.xml" + no_folder,
                              "Could not write file \"" + missing + "view.xsl" + no_folder,
                              "Could not write file \"" + missing + "failures.log" + no_folder,
                          }));

  // One dump's place is taken by a folder; the others are written.
  const temp_folder dumps("joist_dumps");
  fs::create_directory(dumps.path("D.in.xml"));
  EXPECT_NO_THROW(joist->write_passes_xml(dumps.path()));
  EXPECT_TRUE(fs::is_directory(dumps.path("D.in.xml")));
  EXPECT_TRUE(fs::is_regular_file(dumps.path("DL.in.xml")));
  EXPECT_TRUE(fs::is_regular_file(dumps.path("L.in.xml")));
  EXPECT_EQ(seen.named().back(), "Could not write file \"" + dumps.path() + "/D.in.xml\": it is a folder");
  EXPECT_EQ(seen.counted(), 6u);
}

// The log is named once, though every pass fails to write it.
TEST_F(AnalysisRun, APassLogThatCannotBeWrittenIsNamedAndTheAnalysisGoesOn) {
  const test_support::output_failures_seen seen;
  fs::create_directory(pass_log_path());
  const auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  EXPECT_NO_THROW(joist->analyze());
  EXPECT_TRUE(joist->passes().back()->analysed());
  EXPECT_EQ(seen.named(),
            std::vector<std::string>{"Could not write file \"" + pass_log_path() + "\": it is a folder"});
  EXPECT_EQ(seen.counted(), 3u);
}

TEST_F(AnalysisRun, ASolverErrorEndsTheRunAndKeepsTheLogWrittenBeforeIt) {
  const auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  // The "D" pass gets a node that no member meets, with a load on it: the
  // load goes nowhere, though the supports hold the joist.
  structure::plane_frame& d = *joist->passes()[1];
  structure::node loose;
  loose.set_x(30);
  loose.set_y(5);
  structure::load_joint weight;
  weight.set_force_y(-100);
  loose.add_load(weight);
  d.add_node(loose);
  const std::string expected_log = log_of(d);
  const structure::plane_frame* unsolved_d = joist->passes()[1].get();

  const std::string error = test_support::error_text([&] { joist->analyze(); });
  EXPECT_EQ(error,
            "The joist cannot carry the load at the top chord node at 2'6\": no member meets it "
            "there.");
  EXPECT_TRUE(joist->passes()[0]->analysed());
  EXPECT_EQ(joist->passes()[1].get(), unsolved_d);
  EXPECT_FALSE(joist->passes()[1]->analysed());
  EXPECT_FALSE(joist->passes()[2]->analysed());
  ASSERT_FALSE(expected_log.empty());
  EXPECT_EQ(temp_folder::read_file(pass_log_path()), expected_log);
}

// Adds a copy of the first pass, named "X", before the passes are solved,
// and counts its calls.
class pass_adding_spec : public joist_fixture::probe_advanced {
 public:
  explicit pass_adding_spec(std::vector<std::string>* calls)
      : probe_advanced(1, "adder"), m_calls(calls) {}
  pass_adding_spec* clone() const override { return new pass_adding_spec(*this); }
  void before_analysis(brindlast::brindlast& joist) override {
    m_calls->push_back("before " + std::to_string(joist.passes()[0]->analysed()));
    auto extra = std::make_shared<structure::plane_frame>(*joist.passes()[0]);
    extra->set_name("X");
    joist.passes().push_back(extra);
  }

 private:
  std::vector<std::string>* m_calls;
};

TEST_F(AnalysisRun, HooksRunFirstAndPassesTheyAddAreSolved) {
  std::vector<std::string> calls;
  const auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  joist->add_advanced(std::make_unique<pass_adding_spec>(&calls));
  joist->analyze();
  EXPECT_EQ(calls, std::vector<std::string>{"before 0"});
  ASSERT_EQ(joist->passes().size(), 4u);
  EXPECT_EQ(joist->passes()[3]->name(), "X");
  EXPECT_TRUE(joist->passes()[3]->analysed());
}

TEST(Validate, AppendsTheLineOfEveryItemBeyondTheJoistInListOrder) {
  const auto joist = make_new_joist("12\"", "12'");
  std::string message;
  joist->validate(message);
  EXPECT_EQ(message, "");

  auto load = std::make_unique<brindlast::load_concentrated>();
  load->set_position("13'");
  joist->add_load(std::move(load));
  auto support = std::make_unique<brindlast::support_pin>();
  support->set_position("12'1\"");
  joist->add_support(std::move(support));
  message = "start";
  joist->validate(message);
  EXPECT_EQ(message,
            "start"
            "\n  One or more supports is beyond the length of the joist."
            "\n  One or more concentrated loads is beyond the length of the joist.");
}

// An archive is analysed on the frame it carries, so the frame must be the
// joist's: as long as its span and trims, as deep as its depth (the frame's
// depth, its chords' centre lines apart plus a chord, in whole inches).
// Otherwise a 30' joist would pass on a 12' model.
TEST(Validate, AnArchivesFrameMustBeTheJoists) {
  brindlast::register_spec_types();
  // The program's own archive of a 12' x 12" joist: its frame is J1212.
  auto saved = make_new_joist("12\"", "12'");
  saved->regenerate("");
  const std::string archive = document_text::text_of(*saved, true);
  struct row {
    const char* depth;
    const char* span;
    const char* right_trim;
    std::string line;  // "" when it fits
  };
  const row rows[] = {
      {"12\"", "12'", "0", ""},
      {"1'", "11'", "12", ""},
      {"12\"", "30'", "0",
       "\n  The joist file's template is 12' long and 12\" deep; the joist needs one 30' long "
       "(its span and trims) and 12\" deep."},
      {"12\"", "14'", "0",
       "\n  The joist file's template is 12' long and 12\" deep; the joist needs one 14' long "
       "(its span and trims) and 12\" deep."},
      {"18\"", "12'", "0",
       "\n  The joist file's template is 12' long and 12\" deep; the joist needs one 12' long "
       "(its span and trims) and 18\" deep."},
      // The frame's name would round this depth up to it: it is no frame of
      // this depth all the same.
      {"11 1/2\"", "12'", "0",
       "\n  The joist file's template is 12' long and 12\" deep; the joist needs one 12' long "
       "(its span and trims) and 11.5\" deep."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.depth) + " " + r.span);
    stdplus::ini_mem document = document_text::document_of(archive);
    document.set("General", "Depth", r.depth);
    document.set("General", "Span", r.span);
    document.set("General", "RightTrim", r.right_trim);
    const auto joist = brindlast::read_joist(document, true);
    joist->regenerate("");
    static_cast<void>(joist->depth());  // which, for 12", reads the passes
    std::string message;
    joist->validate(message);
    EXPECT_EQ(message, r.line);
  }

  // A full trim takes a frame two feet longer than the span's stock (J1212
  // for 10'): it fits, and the archive rebuilds on it.
  auto trimmed = make_new_joist("12\"", "10'");
  trimmed->add_advanced(std::make_unique<brindlast::full_trim>());
  trimmed->regenerate("");
  const auto reopened =
      brindlast::read_joist(document_text::document_of(document_text::text_of(*trimmed, true)), true);
  reopened->regenerate("");
  EXPECT_EQ(reopened->stock_length(), 144u);
  std::string message;
  reopened->validate(message);
  EXPECT_EQ(message, "");
}

// Supports and loads are placed from x = 0: an archive whose frame starts
// elsewhere is refused by where it starts, whatever its length. Lengths
// that differ below a hundredth of an inch are written to the digit that
// tells them apart.
TEST(Validate, AnArchivesFrameStartsAtZeroAndItsLengthIsNamedToTheDigit) {
  brindlast::register_spec_types();
  struct row {
    const char* name;
    double shift;        // added to every node's x
    double right_extra;  // added to the x of the nodes at the right end
    std::string line;
  };
  const row rows[] = {
      {"moved 6\" right", 6, 0,
       "\n  The joist file's template starts at x = 6\"; a joist's frame starts at its left end, x = 0."},
      {"moved 1' 6\" left", -18, 0,
       "\n  The joist file's template starts at x = -1'6\"; a joist's frame starts at its left end, x = 0."},
      {"moved 0.0002\"", 0.0002, 0,
       "\n  The joist file's template starts at x = 0.0002\"; a joist's frame starts at its left end, x = 0."},
      {"within the tolerance", 0.00009, 0.00009, ""},
      {"0.00011\" too long", 0, 0.00011,
       "\n  The joist file's template is 144.0001\" long and 12\" deep; the joist needs one 144\" long "
       "(its span and trims) and 12\" deep."},
      {"0.004\" too short", 0, -0.004,
       "\n  The joist file's template is 143.996\" long and 12\" deep; the joist needs one 144\" long "
       "(its span and trims) and 12\" deep."},
      {"0.03\" too long", 0, 0.03,
       "\n  The joist file's template is 12'0.03\" long and 12\" deep; the joist needs one 12' long "
       "(its span and trims) and 12\" deep."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    auto saved = make_new_joist("12\"", "12'");
    saved->regenerate("");
    const auto joist =
        brindlast::read_joist(document_text::document_of(document_text::text_of(*saved, true)), true);
    // The frame as a hand-edited archive gives it (a printed frame keeps
    // six significant digits, too few for 144.00011).
    structure::plane_frame& frame = *joist->base_frame();
    for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
      const bool right_end = n->x() > 143.9;
      n->set_x(n->x() + r.shift + (right_end ? r.right_extra : 0.0));
    }
    joist->regenerate("");
    std::string message;
    joist->validate(message);
    EXPECT_EQ(message, r.line);
  }
}

TEST(NoFailures, CountsEveryFailureReportedOrNot) {
  brindlast::brindlast joist;
  EXPECT_FALSE(joist.no_failures());  // no pass

  joist.passes().push_back(std::make_shared<structure::plane_frame>());
  joist.passes().push_back(std::make_shared<structure::plane_frame>());
  EXPECT_TRUE(joist.no_failures());
  joist.passes()[1]->add_failure(structure::cll_failure("not shown", false));
  EXPECT_FALSE(joist.no_failures());
}

TEST(FailureLog, WritesTheReportedFailuresOfEachKindUnderTheHeading) {
  structure::member member;
  member.set_index(7);
  structure::node node;
  stdplus::ptr_vector<structure::failure> failures;
  failures.push_back(std::make_unique<structure::member_failure>(member, 12.5L, 1.2L,
                                                                 "Bending exceeds", true));
  failures.push_back(std::make_unique<structure::member_failure>(member, 3.0L, 1.1L,
                                                                 "Not listed", false));
  failures.push_back(std::make_unique<structure::plate_failure>(node, 1.3L, "Plate shear"));
  failures.push_back(std::make_unique<structure::splice_plate_failure>(node, 1.3L, "Splice"));
  failures.push_back(std::make_unique<structure::cll_failure>("Scan failed", true));

  // The numbers are plain, whatever the stream's locale, which is kept.
  struct comma_point : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
  };
  std::ostringstream log;
  log.imbue(std::locale(std::locale::classic(), new comma_point));
  brindlast::brindlast::write_failure_list(log, "DL failures", failures.begin(), failures.end());
  // An empty list still gets its heading.
  brindlast::brindlast::write_failure_list(log, "D failures", failures.end(), failures.end());
  EXPECT_EQ(log.str(),
            "DL failures\n"
            "Member failure:7 local x:12.5 Bending exceeds\n"
            "Plate failure:Plate shear\n"
            "Failure:Splice\n"
            "Failure:Scan failed\n"
            "D failures\n");
  EXPECT_EQ(std::use_facet<std::numpunct<char>>(log.getloc()).decimal_point(), ',');
}

// A squash block over the right bearing carries a heavy point load straight
// to the bearing. A later load that splits a chord member left of it adds a
// node and renumbers the nodes behind it; the block's link must still name
// the bearing, so the bearing keeps its reaction and its bearing-length
// failure, whether the small load lands on a new node (10'1") or on an
// existing one (9').
TEST_F(AnalysisRun, ASquashLinkFollowsItsBearingWhenLaterLoadsAddNodes) {
  struct outcome {
    std::uint32_t bearing_index;
    double bearing_reaction;
    bool linked_to_bearing;
    bool free_nodes_carry_nothing;
    bool bearing_failure;
  };
  const auto analyse = [](const std::string& small_load_at) {
    const auto joist = make_joist("16\"", "20'");
    joist->set_spacing("16\"");
    joist->set_quantity(3);
    auto supports = std::make_unique<brindlast::support_simple>();
    supports->m_bearing = "3.5\"";
    supports->set_squash_right(true);
    joist->add_support(std::move(supports));
    joist->add_load(std::make_unique<brindlast::load_standard>());
    auto heavy = std::make_unique<brindlast::load_concentrated>();
    heavy->set_position("0'");
    heavy->set_end(brindlast::end_type::right);
    heavy->set_chord(brindlast::chord_type::top);
    heavy->set_point(true);
    heavy->set_dead_magnitude(9000);
    joist->add_load(std::move(heavy));
    auto small = std::make_unique<brindlast::load_concentrated>();
    small->set_position(small_load_at);
    small->set_chord(brindlast::chord_type::bottom);
    small->set_point(true);
    small->set_dead_magnitude(100);
    joist->add_load(std::move(small));
    joist->regenerate("");
    joist->analyze();

    const auto dl = std::find_if(joist->passes().begin(), joist->passes().end(),
                                 [](const auto& pass) { return pass->name() == "DL"; });
    EXPECT_NE(dl, joist->passes().end());
    const structure::plane_frame& pass = **dl;
    outcome out{};
    out.free_nodes_carry_nothing = true;
    const structure::node* bearing = nullptr;
    const structure::node* linked = nullptr;
    for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n) {
      if (n->squash_block()) bearing = &*n;
      if (n->squash_idx() != -1.0) linked = &*n;
      if (!n->restrain_y() && n->reaction_y() != 0.0) out.free_nodes_carry_nothing = false;
    }
    EXPECT_NE(bearing, nullptr);
    EXPECT_NE(linked, nullptr);
    if (bearing == nullptr || linked == nullptr) return out;
    EXPECT_EQ(bearing->x(), 240.0);
    EXPECT_EQ(bearing->y(), 0.0);
    EXPECT_EQ(linked->x(), 240.0);
    out.bearing_index = bearing->index();
    out.bearing_reaction = bearing->reaction_y();
    out.linked_to_bearing = linked->squash_idx() == bearing->index();
    const std::string failure = "NDS 2015, 3.10: Bearing Length at exterior node " +
                                std::to_string(bearing->index());
    out.bearing_failure =
        std::any_of(pass.failures_begin(), pass.failures_end(), [&](const structure::failure* f) {
          return f->message().rfind(failure, 0) == 0;
        });
    return out;
  };

  const outcome on_a_node = analyse("9'");
  const outcome between_nodes = analyse("10'1\"");
  // The 10'1" load makes one more bottom-chord node left of the bearing.
  EXPECT_EQ(between_nodes.bearing_index, on_a_node.bearing_index + 1);
  for (const outcome& o : {on_a_node, between_nodes}) {
    EXPECT_TRUE(o.linked_to_bearing);
    EXPECT_TRUE(o.free_nodes_carry_nothing);
    EXPECT_TRUE(o.bearing_failure);
    // Most of the 9,000 lb reaches the bearing, the block's 8,500 lb in full.
    EXPECT_GT(o.bearing_reaction, 9000.0);
  }
  EXPECT_NEAR(between_nodes.bearing_reaction, on_a_node.bearing_reaction,
              0.001 * on_a_node.bearing_reaction);
  // The reactions an independent frame program gives for the two joists.
  EXPECT_NEAR(on_a_node.bearing_reaction, 9778.33, 0.01);
  EXPECT_NEAR(between_nodes.bearing_reaction, 9783.75, 0.01);
}

}  // namespace
