// The spec families: the answers of the three bases, the factories and
// their registration, the end and chord enumerations, the shared helpers,
// and the edit hooks through which a spec reaches its dialog.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "joist/chord_type.h"
#include "joist/edit_hooks.h"
#include "joist/end_type.h"
#include "joist/full_trim.h"
#include "joist/interpolate.h"
#include "joist/register_spec_types.h"
#include "common/error_text.h"
#include "joist_fixture.h"
#include "stdplus/to_string.h"

namespace {

using test_support::error_text;
using brindlast::chord_type;
using brindlast::end_type;
using joist_fixture::probe_advanced;
using joist_fixture::probe_load;
using joist_fixture::probe_support;

// The qualified call to advanced_spec::name bypasses any override in the probe, so the base's own
// answer is what gets checked.
TEST(SpecFamilies, BasesGiveTheirDefaultAnswers) {
  const probe_support support;
  const probe_load load;
  probe_advanced advanced(3, "x");
  EXPECT_EQ(support.name(), "support_spec");
  EXPECT_EQ(load.name(), "load_spec");
  EXPECT_EQ(advanced.brindlast::advanced_spec::name(), "advanced_spec");
  EXPECT_EQ(advanced.description(), "n/a");

  // The hooks of the advanced base do nothing.
  brindlast::brindlast joist;
  // The joist is new, so the range handed to on_insert is empty; the count checked below shows
  // that none of the three base hooks added anything to it.
  advanced.brindlast::advanced_spec::on_insert(joist, joist.advanced_begin(), joist.advanced_end());
  advanced.before_analysis(joist);
  advanced.on_regenerate();
  EXPECT_EQ(joist.advanced_count(), 0);
}

TEST(SpecFamilies, FactoriesCreateByTypeIdAndRefuseUnknownIds) {
  brindlast::register_spec_types();
  brindlast::register_spec_types();  // a second call changes nothing

  // Type id 5 is the full trim's registered id; the dynamic_cast proves the factory built that
  // exact class and not just some advanced spec.
  auto trim = CreateAdvancedSpec(AdvancedSpecFactory(), 5);
  ASSERT_NE(dynamic_cast<brindlast::full_trim*>(trim.get()), nullptr);
  EXPECT_EQ(trim->type_id(), 5);

  // An unregistered id is refused with an exception whose text carries the id, here 12.
  EXPECT_EQ(error_text([] { CreateAdvancedSpec(AdvancedSpecFactory(), 12); }),
            "Unknown object type id (12) passed to factory");
  // The try/catch inspects the exception itself: ADD_FAILURE fires only if no exception came, and
  // a catch of the support factory's own type checks both id() and what().
  try {
    CreateSupportSpec(SupportSpecFactory(), -1);
    ADD_FAILURE() << "created";
  } catch (const brindlast::support_spec_factory::exception& e) {
    EXPECT_EQ(e.id(), -1);
    EXPECT_STREQ(e.what(), "Unknown object type id (-1) passed to factory");
  }
  // Each family's factory throws its own exception type, so the load factory's is named here.
  EXPECT_THROW(CreateLoadSpec(LoadSpecFactory(), 99), brindlast::load_spec_factory::exception);
}

// Both creators use the same id, and the factory is shared by every test, so this registration
// stays for the rest of the run.
TEST(SpecFamilies, RegistrationKeepsTheFirstCreator) {
  SupportSpecFactory().add_creator(probe_support::id, [] {
    auto spec = std::make_unique<probe_support>();
    spec->position = "first";
    return spec;
  });
  SupportSpecFactory().add_creator(probe_support::id, [] {
    auto spec = std::make_unique<probe_support>();
    spec->position = "second";
    return spec;
  });
  // The probe's description reports its position, so "first" shows that the second add_creator was
  // ignored and the first creator kept.
  EXPECT_EQ(CreateSupportSpec(SupportSpecFactory(), probe_support::id)->description(), "first");
}

TEST(SpecFamilies, FullTrimAnswers) {
  brindlast::full_trim trim;
  EXPECT_EQ(trim.name(), "Full Trim");
  EXPECT_EQ(trim.description(), "N/A");
  // The exact comparison with 0.9 holds only because both sides come from the same literal.
  EXPECT_EQ(trim.order(), 0.9);
  EXPECT_EQ(trim.type_id(), 5);
  // No dialog: true without any hook.
  EXPECT_TRUE(trim.edit());
  std::unique_ptr<brindlast::advanced_spec> copy(trim.clone());
  EXPECT_NE(dynamic_cast<brindlast::full_trim*>(copy.get()), nullptr);
}

TEST(SpecFamilies, EnumerationTexts) {
  EXPECT_EQ(brindlast::end_type_name(end_type::left), "left");
  EXPECT_EQ(brindlast::end_type_name(end_type::right), "right");
  EXPECT_EQ(brindlast::chord_type_name(chord_type::bottom), "btm");
  EXPECT_EQ(brindlast::chord_type_name(chord_type::top), "top");
  std::ostringstream out;
  out << end_type::right << ' ' << chord_type::bottom;
  EXPECT_EQ(out.str(), "right btm");

  // A value read from a file may be anything.
  EXPECT_EQ(error_text([] { brindlast::end_type_name(static_cast<end_type>(2)); }),
            "unrecognized end_type");
  // Streaming an out-of-range chord_type throws the same way, so operator<< goes through the same
  // check as the name function.
  EXPECT_EQ(error_text([] {
              std::ostringstream s;
              s << static_cast<chord_type>(255);
            }),
            "unrecognized chord_type");
}

TEST(SpecFamilies, InterpolateAlongTheLine) {
  EXPECT_EQ(brindlast::interpolate(0, 10, 0, 20, 5), 10);
  // Fifteen lies past the second point, so the line is extended: the line through 0,0 and 10,100
  // gives 150 at 15.
  EXPECT_EQ(brindlast::interpolate(0, 0, 10, 100, 15), 150);
  EXPECT_EQ(brindlast::interpolate(0, 0, 10, 100, 2.5L), 25);
  // Giving the two points in the other order gives the same 25.
  EXPECT_EQ(brindlast::interpolate(10, 100, 0, 0, 2.5L), 25);
}

// The text of the integer keys (End, Chord, Plies).
TEST(SpecFamilies, IntegerKeyTextIsPlainDecimal) {
  EXPECT_EQ(stdplus::to_string(0u), "0");
  EXPECT_EQ(stdplus::to_string(1u), "1");
  EXPECT_EQ(stdplus::to_string(1234567u), "1234567");
  // The largest 32-bit unsigned value prints in full, with no sign and no digit grouping.
  EXPECT_EQ(stdplus::to_string(4294967295u), "4294967295");
}

// Edit hooks are set through free functions and outlive any one spec, so the destructor clears
// them and no test's hooks reach the next.
class EditHooksTest : public ::testing::Test {
 protected:
  ~EditHooksTest() override { brindlast::clear_edit_hooks(); }
};

TEST_F(EditHooksTest, WithoutAHookEditAnswersFalseAndChangesNothing) {
  probe_support support;
  probe_load load;
  probe_advanced advanced(1, "x");
  EXPECT_FALSE(support.edit());
  EXPECT_FALSE(load.edit(true, [] {}));
  EXPECT_FALSE(advanced.edit());
  // Position "0" is the probe's default, left as it was by the failed edit.
  EXPECT_EQ(support.position, "0");
}

TEST_F(EditHooksTest, EditRunsTheHookOfItsFamilyAndTypeId) {
  int other_kind = 0;
  // A hook for the neighbouring id is set first; the zero count checked below proves that edit
  // picks its hook by the spec's exact type id.
  brindlast::set_support_edit_hook(probe_support::id + 1, [&](brindlast::support_spec&) {
    ++other_kind;
    return true;
  });
  brindlast::set_support_edit_hook(probe_support::id, [](brindlast::support_spec& spec) {
    dynamic_cast<probe_support&>(spec).position = "2'";
    return true;
  });
  probe_support support;
  EXPECT_TRUE(support.edit());
  EXPECT_EQ(support.position, "2'");
  EXPECT_EQ(other_kind, 0);

  // The load hook gets the show-advanced flag and the rebuild callback.
  int rebuilt = 0;
  // The hook returns the show-advanced flag it was given, so edit answers true and then false
  // below, while each call runs rebuild once, two in all.
  brindlast::set_load_edit_hook(probe_load::id, [](brindlast::load_spec& spec, bool show_advanced,
                                                   std::function<void()> rebuild) {
    dynamic_cast<probe_load&>(spec).magnitude = 40;
    rebuild();
    return show_advanced;
  });
  probe_load load;
  EXPECT_TRUE(load.edit(true, [&] { ++rebuilt; }));
  EXPECT_FALSE(load.edit(false, [&] { ++rebuilt; }));
  EXPECT_EQ(load.magnitude, 40);
  EXPECT_EQ(rebuilt, 2);

  // A cancelled dialog answers false; an empty hook removes the hook.
  brindlast::set_advanced_edit_hook(probe_advanced::id, [](brindlast::advanced_spec&) { return false; });
  probe_advanced advanced(1, "x");
  EXPECT_FALSE(advanced.edit());
  // Setting a null hook removes the one that made edit answer true above.
  brindlast::set_support_edit_hook(probe_support::id, nullptr);
  EXPECT_FALSE(support.edit());
}

// Each id starts without a hook, so edit answers false, then edits through the hook set for that
// id; the hook sees the spec's own type_id, which shows the factory built the kind of that id.
TEST_F(EditHooksTest, EverySupportAndLoadKindEditsThroughTheHookOfItsId) {
  brindlast::register_spec_types();
  for (int id = 0; id <= 4; ++id) {
    SCOPED_TRACE(id);
    auto spec = CreateSupportSpec(SupportSpecFactory(), id);
    EXPECT_FALSE(spec->edit());
    int seen = -1;
    brindlast::set_support_edit_hook(id, [&](brindlast::support_spec& edited) {
      seen = edited.type_id();
      return true;
    });
    EXPECT_TRUE(spec->edit());
    EXPECT_EQ(seen, id);
  }
  for (int id = 0; id <= 3; ++id) {
    SCOPED_TRACE(id);
    auto spec = CreateLoadSpec(LoadSpecFactory(), id);
    EXPECT_FALSE(spec->edit(true, [] {}));
    int seen = -1;
    int rebuilt = 0;
    brindlast::set_load_edit_hook(
        id, [&](brindlast::load_spec& edited, bool show_advanced, std::function<void()> rebuild) {
          seen = edited.type_id();
          rebuild();
          return show_advanced;
        });
    EXPECT_TRUE(spec->edit(true, [&] { ++rebuilt; }));
    EXPECT_EQ(seen, id);
    EXPECT_EQ(rebuilt, 1);
  }
}

}  // namespace
