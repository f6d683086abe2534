// The joist object: its initial values, the general inputs with their
// parsing and refusals, the derived names and lengths, and the three lists
// with their callbacks and the insertion check of the advanced list.

#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/full_trim.h"
#include "joist_fixture.h"
#include "stdplus/length.h"
#include "stdplus/silent.h"

namespace {

using brindlast::brindlast;
using joist_fixture::make_joist;
using joist_fixture::probe_advanced;
using joist_fixture::probe_load;
using joist_fixture::probe_support;
using insertion = probe_advanced::insertion;

// Collects the tag of each advanced entry in list order. The reference dynamic_cast throws
// std::bad_cast on any entry that is not a probe_advanced, so use it only on joists whose advanced
// list holds nothing else.
std::vector<std::string> advanced_tags(const brindlast& joist) {
  std::vector<std::string> tags;
  for (auto it = joist.advanced_begin(); it != joist.advanced_end(); ++it)
    tags.push_back(dynamic_cast<const probe_advanced&>(**it).tag());
  return tags;
}

TEST(Joist, NewJoistHoldsTheInitialValues) {
  const brindlast joist;
  EXPECT_FALSE(joist.embedded_template());
  EXPECT_EQ(joist.floor_x(), "");
  EXPECT_EQ(joist.floor_y(), "");
  EXPECT_EQ(joist.orientation(), 0);
  EXPECT_EQ(joist.length_flag(), 0);
  // The constants are set by template selection; until then they hold 0.
  EXPECT_EQ(joist.perimeter_of_adhesion(), 0);
  EXPECT_EQ(joist.shear_stress_allowable(), 0);
  EXPECT_EQ(joist.osb_depth(), 0);
  EXPECT_EQ(joist.node_depth(), 0);
  EXPECT_EQ(joist.web_depth(), 0);
  EXPECT_EQ(joist.shear_flow_constant(), 0);
  EXPECT_EQ(joist.depth_text(), "");
  EXPECT_EQ(joist.depth(), 0);
  EXPECT_EQ(joist.span_text(), "");
  EXPECT_EQ(joist.span(), 0);
  EXPECT_EQ(joist.stock_length(), 0u);
  // The trims start as the text "0", while depth and span start empty.
  EXPECT_EQ(joist.left_trim_text(), "0");
  EXPECT_EQ(joist.right_trim_text(), "0");
  EXPECT_EQ(joist.left_trim(), 0);
  EXPECT_EQ(joist.right_trim(), 0);
  // Quantity 3 and spacing 12" are the starting values, the same ones make_new_joist sets again.
  EXPECT_EQ(joist.quantity(), 3u);
  EXPECT_EQ(joist.spacing_text(), "12\"");
  EXPECT_EQ(joist.spacing(), 12.0L);
  EXPECT_EQ(joist.project(), "");
  EXPECT_EQ(joist.description(), "");
  EXPECT_EQ(joist.file_name(), "");
  EXPECT_EQ(joist.supports_count(), 0);
  EXPECT_EQ(joist.loads_count(), 0);
  EXPECT_EQ(joist.advanced_count(), 0);
  EXPECT_EQ(joist.base_frame(), nullptr);
  EXPECT_TRUE(joist.passes().empty());
}

TEST(Joist, LengthSettersParseBeforeTheyStore) {
  brindlast joist;
  joist.set_depth("14\"");
  joist.set_span("10'6\"");
  joist.set_left_trim("3");
  joist.set_right_trim("1'");
  EXPECT_EQ(joist.depth_text(), "14\"");
  EXPECT_EQ(joist.depth(), 14.0L);
  // Span "10'6\"" parses to 10 × 12 + 6 = 126 inches. The stock length rounds that up to the next
  // multiple of 24, which is 144.
  EXPECT_EQ(joist.span(), 126.0L);
  EXPECT_EQ(joist.stock_length(), 144u);
  EXPECT_EQ(joist.left_trim(), 3.0L);
  EXPECT_EQ(joist.right_trim(), 12.0L);

  // A text that is no length changes neither the text nor the value.
  EXPECT_THROW(joist.set_depth("deep"), stdplus::invalid_length_specification);
  EXPECT_THROW(joist.set_span("10 feet and a bit"), stdplus::invalid_length_specification);
  EXPECT_THROW(joist.set_left_trim("x"), stdplus::invalid_length_specification);
  // An empty trim is refused, unlike spacing, which takes an empty text.
  EXPECT_THROW(joist.set_right_trim(""), stdplus::invalid_length_specification);
  EXPECT_EQ(joist.depth_text(), "14\"");
  EXPECT_EQ(joist.span_text(), "10'6\"");
  EXPECT_EQ(joist.span(), 126.0L);
  EXPECT_EQ(joist.stock_length(), 144u);
  EXPECT_EQ(joist.left_trim_text(), "3");
  EXPECT_EQ(joist.right_trim_text(), "1'");
}

TEST(Joist, SpacingTextIsKeptAndItsValueIsNeverZero) {
  brindlast joist;
  joist.set_spacing("16\"");
  EXPECT_EQ(joist.spacing(), 16.0L);
  // An empty spacing text is stored as given, but its value falls back to 12 inches.
  joist.set_spacing("");
  EXPECT_EQ(joist.spacing_text(), "");
  EXPECT_EQ(joist.spacing(), 12.0L);

  joist.set_spacing("19.5");
  // Zero, a zero written in feet and inches, and a negative length are all refused with the same
  // runtime_error. The earlier "19.5" stays as both text and value.
  for (const char* refused : {"0", "0'0\"", "-16\""}) {
    SCOPED_TRACE(refused);
    try {
      joist.set_spacing(refused);
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), "Spacing must be greater than zero");
    }
    EXPECT_EQ(joist.spacing_text(), "19.5");
    EXPECT_EQ(joist.spacing(), 19.5L);
  }
}

TEST(Joist, StockLengthRoundsUpToEvenFeet) {
  struct row {
    long double length;
    unsigned stock;
  };
  // Lengths round up to a multiple of 24 inches, for example 121 becomes 144 and 0.5 becomes 24.
  // Zero and negative lengths give 0. A length past the unsigned range gives the largest multiple
  // of 24 that fits.
  const row rows[] = {{120, 120}, {121, 144}, {96, 96}, {0.5L, 24}, {0, 0}, {-30, 0},
                      // Far beyond any template, still a defined value.
                      {1e12L, UINT_MAX / 24 * 24}};
  for (const row& r : rows) EXPECT_EQ(::brindlast::stock_length_of(r.length), r.stock) << r.length;

  brindlast joist;
  joist.set_span("-10'");
  EXPECT_EQ(joist.stock_length(), 0u);
}

TEST(Joist, TemplateNamesPrintDepthAndFeetWithTwoDigits) {
  struct row {
    const char* depth;
    long double length;
    bool two_feet;
    const char* name;
  };
  // The name is the prefix, the depth rounded up to whole inches, then the stock length in feet,
  // each padded to two digits. With two_feet, two feet are added. For example, depth 12 with
  // length 50 rounds to 72 inches, so 6 feet and J1206. Depth 16 with length 96 gives 8 + 2 feet,
  // so J1610.
  const row rows[] = {
      {"12\"", 48, false, "J1204"},  {"12\"", 48, true, "J1206"},  {"12\"", 50, false, "J1206"},
      {"11.875", 120, false, "J1210"}, {"18", 360, false, "J1830"}, {"1'4\"", 96, true, "J1610"},
      {"6", 24, false, "J0602"},
      // Outside the templates: a name that no template carries.
      {"-5", 48, false, "J-504"}, {"-0.5", 48, false, "J0004"}, {"12", -48, false, "J1200"},
      {"99999999999", 48, false, "J9999999999904"}};
  for (const row& r : rows)
    EXPECT_EQ(brindlast::template_name("J", r.depth, r.length, r.two_feet), r.name) << r.depth;

  // An empty depth text is not a length, so naming fails the same way the depth setter does.
  EXPECT_THROW(brindlast::template_name("J", "", 48, false), stdplus::invalid_length_specification);
}

TEST(Joist, StockNameFollowsDepthSpanAndFullTrim) {
  auto joist = make_joist("12\"", "10'");
  EXPECT_EQ(joist->stock_name(), "J1210");
  joist->add_advanced(std::make_unique<::brindlast::full_trim>());
  EXPECT_TRUE(joist->has_full_trim());
  // Adding a full_trim switches the name to the two-extra-feet form: 10 feet becomes 12.
  EXPECT_EQ(joist->stock_name(), "J1212");
  joist->set_span("10'1\"");
  // A span of 121 inches rounds to 144 inches, which is 12 feet; with the full trim that gives 14.
  EXPECT_EQ(joist->stock_name(), "J1214");
}

TEST(Joist, NominalDepthRoundsUpAndStaysWithinInt) {
  brindlast joist;
  joist.set_depth("11.875");
  // The nominal depth rounds up, so 11.875 gives 12.
  EXPECT_EQ(joist.nominal_depth(), 12);
  joist.set_depth("14");
  EXPECT_EQ(joist.nominal_depth(), 14);
  joist.set_depth("120");
  EXPECT_EQ(joist.nominal_depth(), 120);
  // A depth beyond what any truss is built to never reaches it.
  for (const char* depth : {"99999999999999999999", "-99999999999999999999"}) {
    // Depths too large to fit are refused when set, so the stored text and nominal depth keep
    // their last good values.
    EXPECT_ANY_THROW(joist.set_depth(depth)) << depth;
    EXPECT_EQ(joist.depth_text(), "120");
    EXPECT_EQ(joist.nominal_depth(), 120);
  }
}

// A pass whose highest node lies at the given y.
std::shared_ptr<structure::plane_frame> pass_with_top_at(double y) {
  // Builds a frame with a default node and a second node at x 24 and the given y, so the highest
  // node sits at y.
  auto pass = std::make_shared<structure::plane_frame>();
  structure::node bottom;
  pass->add_node(bottom);
  structure::node top;
  top.set_x(24);
  top.set_y(y);
  pass->add_node(top);
  return pass;
}

TEST(Joist, TwelveInchDepthIsTakenFromTheFirstPass) {
  auto joist = make_joist("12\"", "10'");
  EXPECT_EQ(joist->depth(), 12.0L);  // no pass yet

  // For a 12" joist the depth comes from the first pass's top node plus 1.5. Here that is 10.375 +
  // 1.5 = 11.875. The second pass is ignored.
  joist->passes().push_back(pass_with_top_at(10.375));
  joist->passes().push_back(pass_with_top_at(20));
  EXPECT_EQ(joist->depth(), 11.875L);
  // The answer is kept: a later pass list does not change it.
  joist->passes().front() = pass_with_top_at(3);
  EXPECT_EQ(joist->depth(), 11.875L);
  // Setting the depth again drops the kept answer, so it is worked out afresh from the replaced
  // first pass: 3 + 1.5 = 4.5.
  joist->set_depth("12");
  EXPECT_EQ(joist->depth(), 4.5L);

  auto deeper = make_joist("14\"", "10'");
  deeper->passes().push_back(pass_with_top_at(12.5));
  // Only a 12" joist reads its depth from a pass; this 14" joist keeps 14.
  EXPECT_EQ(deeper->depth(), 14.0L);
}

TEST(Joist, ListOperationsFireTheirOwnCallback) {
  brindlast joist;
  int supports = 0, loads = 0, advanced = 0;
  // The callbacks are called with a null sender.
  joist.set_on_supports_changed([&](void* sender) {
    EXPECT_EQ(sender, nullptr);
    ++supports;
  });
  joist.set_on_loads_changed([&](void*) { ++loads; });
  joist.set_on_advanced_changed([&](void*) { ++advanced; });

  joist.add_support(std::make_unique<probe_support>());
  joist.add_load(std::make_unique<probe_load>());
  joist.add_advanced(std::make_unique<probe_advanced>(1, "a"));
  EXPECT_EQ((std::vector{supports, loads, advanced}), (std::vector{1, 1, 1}));

  // Each add or erase fires only the callback of the list it changes, once per call.
  joist.erase_load(joist.loads_begin());
  EXPECT_EQ(joist.loads_count(), 0);
  EXPECT_EQ(loads, 2);
  joist.erase_support(joist.supports_begin());
  joist.erase_advanced(joist.advanced_begin());
  EXPECT_EQ((std::vector{supports, loads, advanced}), (std::vector{2, 2, 2}));

  // Without callbacks the lists still change.
  joist.set_on_loads_changed(nullptr);
  // A null callback is allowed; adding to the list still works.
  joist.add_load(std::make_unique<probe_load>());
  EXPECT_EQ(joist.loads_count(), 1);
}

TEST(Joist, AdvancedSpecsStayInApplicationOrder) {
  brindlast joist;
  // The list is kept sorted by ascending order(), whatever the order the entries are added in.
  joist.add_advanced(std::make_unique<probe_advanced>(4.0, "gusset"));
  joist.add_advanced(std::make_unique<probe_advanced>(1.0, "flip"));
  joist.add_advanced(std::make_unique<probe_advanced>(0.0, "ply"));
  EXPECT_EQ(advanced_tags(joist), (std::vector<std::string>{"ply", "flip", "gusset"}));

  // Equal orders keep their insertion order.
  joist.add_advanced(std::make_unique<probe_advanced>(1.0, "cd"));
  // An order of 0.9 lands between the entries with order 0 and order 1.
  joist.add_advanced(std::make_unique<probe_advanced>(0.9, "trim"));
  // An entry whose order equals existing ones goes after all of them.
  joist.add_advanced(std::make_unique<probe_advanced>(1.0, "flip2"));
  EXPECT_EQ(advanced_tags(joist),
            (std::vector<std::string>{"ply", "trim", "flip", "cd", "flip2", "gusset"}));
  EXPECT_EQ(joist.advanced(1)->order(), 0.9);
}

TEST(Joist, InsertionCheckCanReplaceOrRefuse) {
  brindlast joist;
  int fired = 0;
  joist.set_on_advanced_changed([&](void*) { ++fired; });
  joist.add_advanced(std::make_unique<probe_advanced>(2, "first"));
  // The replace rule's on_insert erases the earlier probe_advanced, so only the new one is left.
  joist.add_advanced(std::make_unique<probe_advanced>(2, "second", insertion::replace));
  // The erase and the add each fire.
  EXPECT_EQ(advanced_tags(joist), (std::vector<std::string>{"second"}));
  // The count is 3: one for the first add, one for the erase inside on_insert, and one for the
  // second add.
  EXPECT_EQ(fired, 3);

  EXPECT_THROW(
      {
        try {
          // The reject rule throws from on_insert. The exception reaches the caller unchanged, so
          // it is checked here and then rethrown for the outer type check.
          joist.add_advanced(std::make_unique<probe_advanced>(0, "third", insertion::reject));
        } catch (const std::runtime_error& e) {
          EXPECT_STREQ(e.what(), "refused third");
          throw;
        }
      },
      std::runtime_error);
  // After the refusal the new entry is absent and no callback has fired.
  EXPECT_EQ(advanced_tags(joist), (std::vector<std::string>{"second"}));
  EXPECT_EQ(fired, 3);
}

TEST(Joist, FullTrimIsAToggle) {
  brindlast joist;
  int fired = 0;
  joist.set_on_advanced_changed([&](void*) { ++fired; });
  joist.add_advanced(std::make_unique<probe_advanced>(0, "ply"));
  // Adding a full_trim to a list that holds none simply adds it.
  joist.add_advanced(std::make_unique<::brindlast::full_trim>());
  ASSERT_TRUE(joist.has_full_trim());
  EXPECT_EQ(joist.advanced(1)->name(), "Full Trim");

  // The second one takes the first away and ends quietly.
  EXPECT_THROW(joist.add_advanced(std::make_unique<::brindlast::full_trim>()),
               ::brindlast::single_full_trim);
  // The second full_trim removes the first and then throws. The list keeps only the probe, and
  // three callbacks have fired: two adds and the erase.
  EXPECT_FALSE(joist.has_full_trim());
  EXPECT_EQ(joist.advanced_count(), 1);
  EXPECT_EQ(fired, 3);

  joist.add_advanced(std::make_unique<::brindlast::full_trim>());
  EXPECT_TRUE(joist.has_full_trim());
  // The toggle-off is caught here as stdplus::silent with an empty message. If it were not
  // catchable that way, the exception would escape and fail the test.
  try {
    joist.add_advanced(std::make_unique<::brindlast::full_trim>());
  } catch (const stdplus::silent& quiet) {
    EXPECT_STREQ(quiet.what(), "");
  }
  EXPECT_FALSE(joist.has_full_trim());
}

TEST(Joist, CloneLoadsAppendsCopiesWithoutCallbacks) {
  brindlast joist;
  for (double magnitude : {10.0, 20.0}) {
    auto load = std::make_unique<probe_load>();
    load->magnitude = magnitude;
    joist.add_load(std::move(load));
  }
  int fired = 0;
  joist.set_on_loads_changed([&](void*) { ++fired; });

  ::brindlast::load_list kept;
  ::brindlast::clone_loads(joist.loads_begin(), joist.loads_end(), kept);
  // clone_loads appends one copy per load in the range to the given list.
  ASSERT_EQ(kept.size(), 2u);
  // The copies are separate objects that carry the same values, and the joist's load callback does
  // not fire.
  EXPECT_NE(kept[0], joist.load(0));
  EXPECT_EQ(dynamic_cast<probe_load&>(*kept[1]).magnitude, 20.0);
  EXPECT_EQ(fired, 0);
}

TEST(Joist, SetTemplateMakesTheJoistCarryItsOwnTemplate) {
  brindlast joist;
  auto frame = std::make_unique<structure::plane_frame>();
  structure::plane_frame* held = frame.get();
  // set_template takes ownership of the frame along with the constants: perimeter of adhesion,
  // allowable shear stress, shear flow constant, OSB depth, web depth, node depth and length flag.
  // It also marks the template as embedded.
  joist.set_template(std::move(frame), 1.0L, 175.0L, 0.1492L, 9.875L, 8.875L, 10.375L, 2);
  EXPECT_TRUE(joist.embedded_template());
  EXPECT_EQ(joist.base_frame(), held);
  EXPECT_EQ(joist.perimeter_of_adhesion(), 1.0L);
  EXPECT_EQ(joist.shear_stress_allowable(), 175.0L);
  EXPECT_EQ(joist.shear_flow_constant(), 0.1492L);
  EXPECT_EQ(joist.osb_depth(), 9.875L);
  EXPECT_EQ(joist.web_depth(), 8.875L);
  EXPECT_EQ(joist.node_depth(), 10.375L);
  EXPECT_EQ(joist.length_flag(), 2);

  // Clearing the embedded flag leaves the held frame in place.
  joist.set_embedded_template(false);
  EXPECT_FALSE(joist.embedded_template());
  EXPECT_EQ(joist.base_frame(), held);
}

}  // namespace
