// Whether a joist can be analysed at all: the support set is checked before
// a pass is solved, supports at one place hold together, a squash block
// moves load only onto a support that holds it vertically, a custom support
// that fixes nothing is refused, a node that only pin-ended members meet or
// that no member meets is analysed, and a frame that is still unstable is
// reported by its place on the joist.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <iomanip>
#include <locale>
#include <sstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "common/error_text.h"
#include "config/config.h"
#include "joist/copy_plane_frame.h"
#include "joist/double_member.h"
#include "joist/find_post_processor.h"
#include "joist/flip.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/stability.h"
#include "joist/support_custom.h"
#include "joist/support_fixed.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist/support_simple.h"
#include "joist_fixture.h"
#include "stdplus/ini_mem.h"

namespace {

using brindlast::chord_type;
using brindlast::end_type;
using joist_fixture::make_joist;
using joist_fixture::make_new_joist;
using test_support::error_text;

const std::string sliding =
    "The supports do not hold the joist horizontally: at least one support must fix horizontal "
    "movement (a pin).";
const std::string lifting =
    "The supports do not hold the joist vertically: at least one support must fix vertical "
    "movement (a pin or a roller).";
const std::string turning =
    "The supports do not stop the joist turning: two supports at different places must fix "
    "vertical movement, or one support must fix rotation (a fixed support).";
const std::string squash_note =
    "- Apply #2 or better S.Y.P. squash block matching depth of joice to both faces as shown.";

// Runs with the built-in templates and the data home in a fresh folder.
class JoistStability : public joist_fixture::data_home_test {
 protected:
  JoistStability() : data_home_test("joist_stability") {}
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
};

template <class Support>
std::unique_ptr<Support> support(const std::string& position, end_type end = end_type::left,
                                 chord_type chord = chord_type::bottom) {
  auto spec = std::make_unique<Support>();
  spec->set_position(position);
  spec->set_end(end);
  spec->set_chord(chord);
  return spec;
}

std::unique_ptr<brindlast::support_custom> custom(const std::string& position, bool x, bool y,
                                                  bool rotation,
                                                  chord_type chord = chord_type::bottom) {
  auto spec = support<brindlast::support_custom>(position, end_type::left, chord);
  spec->set_fix_horizontal(x);
  spec->set_fix_vertical(y);
  spec->set_fix_rotation(rotation);
  return spec;
}

// A 1000 lb dead point load on the chord at the position.
std::unique_ptr<brindlast::load_concentrated> point_load(const std::string& position,
                                                         chord_type chord = chord_type::top) {
  auto load = std::make_unique<brindlast::load_concentrated>();
  load->set_position(position);
  load->set_chord(chord);
  load->set_point(true);
  load->set_dead_magnitude(1000);
  return load;
}

const structure::node& node_at(const structure::system& pass, double x, double y) {
  for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n)
    if (n->x() == x && n->y() == y) return *n;
  throw std::runtime_error("no node at " + std::to_string(x) + ", " + std::to_string(y));
}

bool has_message(const structure::system& pass, const std::string& text) {
  for (auto m = pass.messages_begin(); m != pass.messages_end(); ++m)
    if (m->second == text) return true;
  return false;
}

// The 12'11" joist trimmed 1" at the left and 12" at the right, on its
// simple support pair, its top chord cut from 3'5" to 4'1": the top node at
// 3'11" is left between the two webs that meet it.
std::unique_ptr<brindlast::brindlast> trimmed_joist_cut_at_3_11(
    std::unique_ptr<brindlast::brindlast> joist) {
  joist->set_left_trim("1\"");
  joist->set_right_trim("12\"");
  auto cut = std::make_unique<brindlast::missing_member>();
  cut->set_from("3'5\"");
  cut->set_to("4'1\"");
  cut->set_chord(chord_type::top);
  joist->add_advanced(std::move(cut));
  return joist;
}

// The pin and the roller of a pass on the simple support pair.
std::pair<const structure::node*, const structure::node*> pin_and_roller(
    const structure::system& pass) {
  const structure::node* pin = nullptr;
  const structure::node* roller = nullptr;
  for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n) {
    if (n->restrain_x())
      pin = &*n;
    else if (n->restrain_y())
      roller = &*n;
  }
  return {pin, roller};
}

// The reactions of P at frame x on the pin and roller, by statics:
// R = P (x - a) / (b - a) at the roller and the rest at the pin, a and b the
// support nodes' x.
void expect_statics(const structure::system& pass, double P, double x) {
  const auto [pin, roller] = pin_and_roller(pass);
  ASSERT_NE(pin, nullptr);
  ASSERT_NE(roller, nullptr);
  const double a = pin->x(), b = roller->x();
  EXPECT_NEAR(roller->reaction_y(), P * (x - a) / (b - a), 1e-6);
  EXPECT_NEAR(pin->reaction_y(), P * (b - x) / (b - a), 1e-6);
}

// Each support set of a 12 ft joist with the standard loads: the sets that
// cannot hold the joist are refused, before the Analyze command goes on
// (validate) and before any pass is solved, with what they miss; the others
// are analysed.
TEST_F(JoistStability, SupportSetsThatCannotHoldTheJoistAreRefused) {
  struct set_case {
    const char* name;
    std::function<void(brindlast::brindlast&)> add;
    std::vector<std::string> missing;
  };
  using brindlast::support_fixed;
  using brindlast::support_pin;
  using brindlast::support_roller;
  const auto two_rollers = [](brindlast::brindlast& j) {
    j.add_support(support<support_roller>("0'"));
    j.add_support(support<support_roller>("0'", end_type::right));
  };
  const set_case cases[] = {
      {"two rollers", two_rollers, {sliding}},
      {"two rollers and a horizontal load",
       [&](brindlast::brindlast& j) {
         two_rollers(j);
         auto push = std::make_unique<brindlast::load_uniform>();
         push->set_from("0'");
         push->set_to("12'");
         push->set_chord(chord_type::top);
         push->set_horizontal_dead_magnitude(20);
         j.add_load(std::move(push));
       },
       {sliding}},
      {"one roller", [](brindlast::brindlast& j) { j.add_support(support<support_roller>("0'")); },
       {sliding, turning}},
      {"a pin alone", [](brindlast::brindlast& j) { j.add_support(support<support_pin>("6'")); },
       {turning}},
      {"a custom support that fixes both directions, alone",
       [](brindlast::brindlast& j) { j.add_support(custom("6'", true, true, false)); }, {turning}},
      {"a pin and a custom vertical support above it",
       [](brindlast::brindlast& j) {
         j.add_support(support<support_pin>("4'"));
         j.add_support(custom("4'", false, true, false, chord_type::top));
       },
       {turning}},
      {"a custom support that fixes rotation alone",
       [](brindlast::brindlast& j) { j.add_support(custom("6'", false, false, true)); },
       {sliding, lifting}},
      {"no support", [](brindlast::brindlast&) {}, {sliding, lifting, turning}},
      // Sets that hold the joist.
      {"a pin and a roller",
       [](brindlast::brindlast& j) { j.add_support(std::make_unique<brindlast::support_simple>()); },
       {}},
      {"a fixed end alone, the joist a cantilever",
       [](brindlast::brindlast& j) { j.add_support(support<support_fixed>("0'")); }, {}},
      {"a fixed end and a roller",
       [](brindlast::brindlast& j) {
         j.add_support(support<support_fixed>("0'"));
         j.add_support(support<support_roller>("0'", end_type::right));
       },
       {}},
      {"interior supports",
       [](brindlast::brindlast& j) {
         j.add_support(std::make_unique<brindlast::support_simple>());
         j.add_support(support<support_roller>("6'"));
         j.add_support(support<support_roller>("9'"));
       },
       {}},
      // Held horizontally at two heights: the couple stops the turning.
      {"a pin and a horizontal hold above it",
       [](brindlast::brindlast& j) {
         j.add_support(support<support_pin>("4'"));
         j.add_support(custom("4'", true, false, false, chord_type::top));
       },
       {}},
  };
  for (const set_case& c : cases) {
    SCOPED_TRACE(c.name);
    auto joist = make_joist("12\"", "12'");
    joist->set_spacing("16\"");
    joist->add_load(std::make_unique<brindlast::load_standard>());
    c.add(*joist);
    joist->regenerate("");

    std::string reasons, refusal;
    for (const std::string& line : c.missing) {
      reasons += "\n  " + line;
      refusal += (refusal.empty() ? "" : "\n") + line;
    }
    std::string message;
    joist->validate(message);
    EXPECT_EQ(message, reasons);
    if (c.missing.empty()) {
      EXPECT_NO_THROW(joist->analyze());
      for (const auto& pass : joist->passes()) EXPECT_TRUE(pass->analysed()) << pass->name();
    } else {
      EXPECT_EQ(error_text([&] { joist->analyze(); }), refusal);
      for (const auto& pass : joist->passes()) EXPECT_FALSE(pass->analysed()) << pass->name();
    }
  }
}

// A squash block on a custom support that fixes horizontal movement but not
// vertical: there is no support below to take the load, so the 1000 lb over
// it stays in the frame and the pin and the roller carry it, 500 lb each by
// statics (the load at mid-span; both horizontal holds lie on the bottom
// chord, so they add no moment). The report still notes the block.
TEST_F(JoistStability, ASquashBlockOverASupportThatFixesNothingVerticallyMovesNoLoad) {
  for (const bool vertical : {false, true}) {
    SCOPED_TRACE(vertical);
    auto joist = make_joist("12\"", "12'");
    joist->set_spacing("16\"");
    joist->add_support(std::make_unique<brindlast::support_simple>());
    auto block = custom("6'", true, vertical, false);
    block->set_squash(true);
    joist->add_support(std::move(block));
    joist->add_load(point_load("6'"));
    joist->regenerate("");
    joist->analyze();

    const structure::plane_frame& dl = *joist->passes().front();
    ASSERT_EQ(dl.name(), "DL");
    const structure::node& pin = node_at(dl, 0, 0);
    const structure::node& roller = node_at(dl, 144, 0);
    const structure::node& bearing = node_at(dl, 72, 0);
    const structure::node& over = node_at(dl, 72, 10.375);
    EXPECT_TRUE(bearing.squash_block());
    EXPECT_EQ(over.squash_idx(), bearing.index());
    EXPECT_TRUE(has_message(dl, squash_note));
    if (!vertical) {
      EXPECT_EQ(over.total_load_y(), -1000);
      EXPECT_EQ(bearing.surcharge_y(), 0);
      EXPECT_EQ(bearing.reaction_y(), 0);
      EXPECT_NEAR(pin.reaction_y(), 500, 1e-6);
      EXPECT_NEAR(roller.reaction_y(), 500, 1e-6);
    } else {
      // A block on a support that holds vertically carries the load to it.
      EXPECT_EQ(over.total_load_y(), 0);
      EXPECT_EQ(bearing.surcharge_y(), 1000);
      EXPECT_NEAR(bearing.reaction_y(), 1000, 1e-6);
      EXPECT_NEAR(pin.reaction_y(), 0, 1e-6);
      EXPECT_NEAR(roller.reaction_y(), 0, 1e-6);
    }
  }
}

// A custom support that fixes nothing carries nothing: a file that holds
// one opens, but the joist is not rebuilt from it.
TEST_F(JoistStability, ACustomSupportThatFixesNothingIsRefusedWhenTheJoistIsRebuilt) {
  auto joist = make_new_joist("12\"", "12'");
  joist->add_support(custom("6'", false, false, false));
  stdplus::ini_mem document;
  brindlast::write_joist(document, *joist, false);
  const auto reopened = brindlast::read_joist(document, false);
  ASSERT_EQ(reopened->supports_count(), 2);
  EXPECT_EQ(error_text([&] { reopened->regenerate(""); }),
            "The custom support \"Brg:1.75\",@:6' {left/btm}\" fixes nothing: a support must fix "
            "horizontal movement, vertical movement or rotation.");
  EXPECT_TRUE(reopened->passes().empty());

  // One fixed direction is enough for the support itself.
  dynamic_cast<brindlast::support_custom&>(*reopened->support(1)).set_fix_rotation(true);
  EXPECT_NO_THROW(reopened->regenerate(""));
}

// Supports within the snap distance (1.5") of each other meet at one node,
// which holds every direction that any of them fixes, whatever their order
// in the file. The 12' joist at 12" o.c. carries in its DL pass the
// standard loads, (50 + 5) psf * 12 / 144 = 4.583 lb/in over 144": W = 660
// lb at mid-span (72"). The supports meet at the template's bottom node at
// 7' (84"). By statics:
// - a roller at 0" and the pin at 84": 660 * (84 - 72) / 84 = 94.29 lb at
//   the roller, the rest, 565.71 lb, at the pin;
// - the fixed support alone: all 660 lb and the moment of the load about
//   it, 660 * (84 - 72) = 7920 lb-in (clockwise, so negative).
TEST_F(JoistStability, SupportsAtOnePlaceHoldTogetherInEitherOrder) {
  using brindlast::support_fixed;
  using brindlast::support_pin;
  using brindlast::support_roller;
  const double W = 55.0 * 12 / 144 * 144;
  struct pair_case {
    const char* name;
    std::function<std::unique_ptr<brindlast::support_spec>()> first, second;
    bool roller_at_zero;
    double y_at_zero, y_at_node, moment_at_node;
    bool rotation_held;
  };
  const pair_case cases[] = {
      {"a pin and a roller", [] { return support<support_pin>("7'"); },
       [] { return support<support_roller>("7'1\""); }, true, W * 12 / 84, W * 72 / 84, 0, false},
      {"a fixed support and a roller", [] { return support<support_fixed>("7'"); },
       [] { return support<support_roller>("7'1\""); }, false, 0, W, -W * 12, true},
  };
  for (const pair_case& c : cases) {
    std::vector<double> reactions[2];
    for (const bool swapped : {false, true}) {
      SCOPED_TRACE(std::string(c.name) + (swapped ? ", swapped" : ""));
      auto joist = make_joist("12\"", "12'");
      joist->set_spacing("12\"");
      joist->add_load(std::make_unique<brindlast::load_standard>());
      if (c.roller_at_zero) joist->add_support(support<support_roller>("0\""));
      joist->add_support(swapped ? c.second() : c.first());
      joist->add_support(swapped ? c.first() : c.second());
      joist->regenerate("");
      std::string message;
      joist->validate(message);
      EXPECT_EQ(message, "");
      ASSERT_NO_THROW(joist->analyze());

      const structure::plane_frame& dl = *joist->passes().front();
      ASSERT_EQ(dl.name(), "DL");
      const structure::node& at = node_at(dl, 84, 0);
      EXPECT_TRUE(at.restrain_x());
      EXPECT_TRUE(at.restrain_y());
      EXPECT_EQ(at.restrain_rotate_z(), c.rotation_held);
      EXPECT_NEAR(at.reaction_y(), c.y_at_node, 1e-6);
      EXPECT_NEAR(at.reaction_x(), 0, 1e-6);
      EXPECT_NEAR(at.reaction_moment_z(), c.moment_at_node, 1e-6);
      if (c.roller_at_zero) {
        EXPECT_NEAR(node_at(dl, 0, 0).reaction_y(), c.y_at_zero, 1e-6);
      }
      int supported = 0;
      for (auto n = dl.nodes_begin(); n != dl.nodes_end(); ++n) {
        supported += n->is_restrained();
        reactions[swapped].insert(reactions[swapped].end(),
                                  {n->reaction_x(), n->reaction_y(), n->reaction_moment_z()});
      }
      EXPECT_EQ(supported, c.roller_at_zero ? 2 : 1);
    }
    EXPECT_EQ(reactions[0], reactions[1]) << c.name;
  }

  // A support beyond the joist is moved onto its end node and adds to the
  // support there (the length check still names it): the pin at the left
  // end keeps its horizontal hold, the simple span its reactions, W / 2.
  for (const bool swapped : {false, true}) {
    SCOPED_TRACE(swapped ? "beyond, first" : "beyond, last");
    auto joist = make_joist("12\"", "12'");
    joist->set_spacing("12\"");
    joist->add_load(std::make_unique<brindlast::load_standard>());
    if (swapped) joist->add_support(support<support_roller>("13'", end_type::right));
    joist->add_support(std::make_unique<brindlast::support_simple>());
    if (!swapped) joist->add_support(support<support_roller>("13'", end_type::right));
    joist->regenerate("");
    std::string message;
    joist->validate(message);
    EXPECT_EQ(message, "\n  One or more supports is beyond the length of the joist.");
    ASSERT_NO_THROW(joist->analyze());
    const structure::plane_frame& dl = *joist->passes().front();
    const structure::node& left = node_at(dl, 0, 0);
    EXPECT_TRUE(left.restrain_x());
    EXPECT_TRUE(left.restrain_y());
    EXPECT_NEAR(left.reaction_y(), W / 2, 1e-6);
    EXPECT_NEAR(node_at(dl, 144, 0).reaction_y(), W / 2, 1e-6);
  }
}

// A top-chord double member from 4' to 5'2" and a top-chord missing member
// from 5' to 5'4": the cut takes both members at the double member's end
// node (5'2"), which no member meets any more. It carries nothing and is
// left out of the solve (held), so the joist is analysed: with 1000 lb dead
// at 3' on the bottom chord of the 12' joist on its pin at 0" and roller at
// 12', statics gives 1000 * 36 / 144 = 250 lb at the roller and 750 lb at
// the pin, and every member carries what it carries in the same frame
// without that node.
TEST_F(JoistStability, ANodeThatNoMemberMeetsIsLeftOut) {
  auto joist = make_joist("12\"", "12'");
  joist->set_spacing("12\"");
  joist->add_support(std::make_unique<brindlast::support_simple>());
  auto doubled = std::make_unique<brindlast::double_member>();
  doubled->set_from("4'");
  doubled->set_to("5'2\"");
  doubled->set_chord(chord_type::top);
  joist->add_advanced(std::move(doubled));
  auto cut = std::make_unique<brindlast::missing_member>();
  cut->set_from("5'");
  cut->set_to("5'4\"");
  cut->set_chord(chord_type::top);
  joist->add_advanced(std::move(cut));
  joist->add_load(point_load("3'", chord_type::bottom));
  joist->regenerate("");
  ASSERT_NO_THROW(joist->analyze());

  for (const auto& pass : joist->passes()) {
    SCOPED_TRACE(pass->name());
    const structure::node& lone = node_at(*pass, 62, 10.375);
    for (auto m = pass->members_begin(); m != pass->members_end(); ++m)
      EXPECT_TRUE(m->from() != lone.index() && m->to() != lone.index()) << m->index();
    const std::uint32_t d = 3 * lone.index();
    EXPECT_EQ(pass->held_freedoms(), (std::vector<std::uint32_t>{d, d + 1, d + 2}));
    const double P = pass->name() == "L" ? 0 : 1000;
    EXPECT_NEAR(node_at(*pass, 144, 0).reaction_y(), P * 36 / 144, 1e-6);
    EXPECT_NEAR(node_at(*pass, 0, 0).reaction_y(), P * 108 / 144, 1e-6);

    auto without = brindlast::copy_plane_frame(*pass);
    without->remove_node(lone.index());
    const auto solved = joist_fixture::solve(*without);
    ASSERT_TRUE(solved->system()->analysed());
    ASSERT_EQ(solved->system()->members_count(), pass->members_count());
    for (std::uint32_t m = 0; m < pass->members_count(); ++m) {
      const structure::member& a = pass->member_at(m);
      const structure::member& b = solved->system()->member_at(m);
      EXPECT_NEAR(a.end_action_i_force_x(), b.end_action_i_force_x(), 1e-6) << m;
      EXPECT_NEAR(a.end_action_i_force_y(), b.end_action_i_force_y(), 1e-6) << m;
      EXPECT_NEAR(a.end_action_j_moment_z(), b.end_action_j_moment_z(), 1e-6) << m;
    }
  }

  // The 12'11" joist of the pin-ended node below, its webs at that node
  // (3'11") cut as well: the node meets no member, the joist is analysed,
  // 1000 lb at 3'11" on the bottom chord shared by statics.
  auto webless = trimmed_joist_cut_at_3_11(make_joist("12\"", "12'11\""));
  webless->set_spacing("16\"");
  webless->add_support(std::make_unique<brindlast::support_simple>());
  auto webs = std::make_unique<brindlast::missing_web>();
  webs->set_from("3'11\"");
  webs->set_to("3'11\"");
  webless->add_advanced(std::move(webs));
  webless->add_load(point_load("3'11\"", chord_type::bottom));
  webless->regenerate("");
  ASSERT_NO_THROW(webless->analyze());
  for (const auto& pass : webless->passes()) {
    SCOPED_TRACE("webless " + pass->name());
    const structure::node& top = node_at(*pass, 48, 10.375);
    const std::uint32_t d = 3 * top.index();
    EXPECT_EQ(pass->held_freedoms(), (std::vector<std::uint32_t>{d, d + 1, d + 2}));
    expect_statics(*pass, pass->name() == "L" ? 0 : 1000, 48);
  }

  // No load of the joist model reaches such a node (a position in the cut
  // is refused); were one to, it is refused by the node's place.
  const structure::plane_frame& dl = *joist->passes().front();
  const structure::node& lone = node_at(dl, 62, 10.375);
  const structure::unstable_freedom load("Node carries a load", lone.index(), 1,
                                         structure::unstable_freedom::cause::unconnected_load);
  EXPECT_EQ(brindlast::unstable_joist_message(*joist, dl, load),
            "The joist cannot carry the load at the top chord node at 5'2\": no member meets it "
            "there. The Missing Member (5' to 5'4\" from left end on top chord) cuts the chord "
            "there.");
}

// The 12'11" joist trimmed 1" at the left and 12" at the right, its top
// chord cut from 3'5" to 4'1": the top node at 3'11" is left between two
// pin-ended webs. Its rotation has no stiffness and carries no load, so the
// joist is analysed; the node is no support anywhere. With 1000 lb on the
// bottom chord below it (the cut top chord takes no load there), statics
// gives the reactions: R = P (x - a) / (b - a) at the roller and the rest
// at the pin, a and b the support nodes' x.
TEST_F(JoistStability, ANodeThatOnlyPinEndedMembersMeetIsAnalysed) {
  auto joist = trimmed_joist_cut_at_3_11(make_joist("12\"", "12'11\""));
  joist->set_spacing("16\"");
  joist->add_support(std::make_unique<brindlast::support_simple>());
  joist->add_load(point_load("3'11\"", chord_type::bottom));
  joist->regenerate("");
  ASSERT_NO_THROW(joist->analyze());

  for (const auto& pass : joist->passes()) {
    SCOPED_TRACE(pass->name());
    const structure::node& web_node = node_at(*pass, 48, 10.375);
    EXPECT_EQ(web_node.absolute_x(), 47);  // 3'11"
    EXPECT_FALSE(web_node.is_restrained());
    EXPECT_EQ(pass->held_freedoms(), std::vector<std::uint32_t>{3 * web_node.index() + 2});
    EXPECT_EQ(web_node.displacement_theta_z(), 0);

    expect_statics(*pass, pass->name() == "L" ? 0 : 1000, 48);
    // The checks see two supports, as before.
    const auto [pin, roller] = pin_and_roller(*pass);
    const auto* nds = find_post_processor<structure::post_processor_nds_2001>(*pass);
    ASSERT_NE(nds, nullptr);
    EXPECT_EQ(nds->supported_nodes(), (std::vector<int>{static_cast<int>(pin->index()),
                                                        static_cast<int>(roller->index())}));
  }
}

// The shortest chord member of the pass frame.
double shortest_chord_member(const structure::system& pass) {
  double shortest = INFINITY;
  for (auto m = pass.members_begin(); m != pass.members_end(); ++m) {
    const structure::node& a = pass.node_at(m->from());
    const structure::node& b = pass.node_at(m->to());
    if (a.y() == b.y()) shortest = std::min(shortest, std::fabs(b.x() - a.x()));
  }
  return shortest;
}

// A 12' joist of the depth on a pin at its left end and a roller at its
// right end (frame x 0 and 144), without the standard loads.
std::unique_ptr<brindlast::brindlast> pin_and_roller_joist(const std::string& depth) {
  auto joist = make_joist(depth, "12'");
  joist->add_support(support<brindlast::support_pin>("0"));
  joist->add_support(support<brindlast::support_roller>("0", end_type::right));
  return joist;
}

// A live point load of P lb on the chord at the position from the end.
void add_live_point_load(brindlast::brindlast& joist, const std::string& position, chord_type chord,
                         end_type end, double P) {
  auto load = point_load(position, chord);
  load->set_end(end);
  load->set_dead_magnitude(0);
  load->set_live_magnitude(P);
  joist.add_load(std::move(load));
}

// Every snap distance of the settings at 0 (the settings are put back
// after each test).
void no_snaps() {
  brindlast::config& settings = joist_fixture::settings_guard::settings();
  settings.set_snap_end_section("0");
  settings.set_snap_supports("0");
  settings.set_snap_loads("0");
  settings.set_snap_concentrated_live_loads("0");
  settings.set_snap_gussets("0");
  settings.set_snap_double_member("0");
  settings.set_snap_missing_member("0");
}

// A 500 lb live point load a hair from a chord node, at either end and on
// either chord of a 12' joist on a pin at its left end and a roller at its
// right end (frame x 0 and 144), without the standard loads. A place
// within 1/16" of a node acts at the node (a member shorter than that would
// leave the frame's stiffness too ill conditioned to be solved), except
// that no place is carried onto the end post's foot (12.75" from either
// end of the stock, the end section's limit) or across it: a hair inside
// the end section acts inside, 1/16" from the foot (12.6875" from the
// end). Rows at an interior node (the bottom chord's at 36", the top
// chord's at 24" from either end) with every snap distance at 0, so that
// the 1/16" itself governs there: 0.05" and exactly 1/16" from it act at
// it, 0.07" makes a chord member 0.07" long. By statics the roller takes 500 x / 144, x the
// frame x where the load acts, and the pin the rest; the typed place is
// within 1/16" of it, so the reactions differ from those of the typed place
// by no more than 500 lb x 1/16" / 144".
TEST_F(JoistStability, ALoadAHairFromANodeActsThereAtEitherEndOnEitherChord) {
  constexpr double P = 500, L = 144, hair = 1.0 / 16;
  struct row {
    double node;    // the node's distance from the end
    double offset;  // towards the end
    double acts;    // the distance from the end where the load acts
    bool snaps;     // the settings' snap distances, else every one 0
  };
  std::vector<row> rows;
  for (const double offset : {0.0001, 0.001, 0.01, 0.02, 0.0625})
    rows.push_back({12.75, offset, 12.75 - hair, true});
  for (const double offset : {0.05, -0.05, hair, -hair}) rows.push_back({0, offset, 0, false});  // filled in per chord
  for (const double offset : {0.07, -0.07}) rows.push_back({0, offset, 0, false});
  for (const char* depth : {"12\"", "14\"", "16\"", "18\""})
    for (const chord_type chord : {chord_type::bottom, chord_type::top})
      for (const end_type end : {end_type::left, end_type::right})
        for (row r : rows) {
          if (!r.snaps) {
            r.node = chord == chord_type::bottom ? 36 : 24;
            r.acts = std::fabs(r.offset) <= hair ? r.node : r.node - r.offset;
          }
          const double typed = r.node - r.offset;
          std::ostringstream position;
          position.imbue(std::locale::classic());
          position << std::setprecision(10) << typed << '"';
          SCOPED_TRACE(std::string(depth) + " joist, " + position.str() + " from the " +
                       (end == end_type::left ? "left" : "right") + " end on the " +
                       (chord == chord_type::top ? "top" : "bottom") + " chord" + (r.snaps ? "" : ", no snaps"));
          const joist_fixture::settings_guard settings;
          if (!r.snaps) no_snaps();
          auto joist = pin_and_roller_joist(depth);
          add_live_point_load(*joist, position.str(), chord, end, P);
          joist->regenerate("");
          std::string message;
          joist->validate(message);
          EXPECT_EQ(message, "");
          ASSERT_NO_THROW(joist->analyze());
          const auto frame_x = [&](double from_end) { return end == end_type::left ? from_end : L - from_end; };
          for (const auto& pass : joist->passes()) {
            if (pass->name() != "L") continue;
            expect_statics(*pass, P, frame_x(r.acts));
            const auto [pin, roller] = pin_and_roller(*pass);
            EXPECT_NEAR(roller->reaction_y(), P * frame_x(typed) / L, P * hair / L + 1e-9);
            const double shortest = shortest_chord_member(*pass);
            EXPECT_GE(shortest, hair);
            if (std::fabs(r.offset) == 0.07) {
              EXPECT_NEAR(shortest, 0.07, 1e-9);
            }
          }
        }
}

// Two 500 lb point loads on the bottom chord near its node at 36" from the
// left (the settings' 1.5" snap): the first, at 34", is 2" from the node and
// makes its own; the second, at 35.4", is within the snap of both and acts
// at the nearer, 36" (not at the start of the member it lies on, 34"). The
// roller takes 500 lb x (34 + 36) / 144 = 243.06 lb, the pin 756.94 lb;
// from the right end, mirrored. With a 12" snap a load at 48" lies midway
// between the nodes at 36" and 60", both within the snap: it acts at the
// node nearer the end it is measured from (36" from it), so the mirror
// image finds the mirrored node (roller 125 lb, pin 375 lb).
TEST_F(JoistStability, ALoadNearTwoNodesActsAtTheNearerOne) {
  struct row {
    const char* snap;
    std::vector<const char*> typed;
    std::vector<double> acts;  // from the end
  };
  for (const row& r : {row{"1.5\"", {"34\"", "35.4\""}, {34, 36}}, row{"12\"", {"48\""}, {36}}})
    for (const end_type end : {end_type::left, end_type::right}) {
      SCOPED_TRACE(std::string(r.typed.back()) + " from the " + (end == end_type::left ? "left" : "right") +
                   " end, snap " + r.snap);
      const joist_fixture::settings_guard settings;
      settings.settings().set_snap_loads(r.snap);
      auto joist = pin_and_roller_joist("16\"");
      for (const char* typed : r.typed) add_live_point_load(*joist, typed, chord_type::bottom, end, 500);
      joist->regenerate("");
      ASSERT_NO_THROW(joist->analyze());
      for (const auto& pass : joist->passes()) {
        if (pass->name() != "L") continue;
        const auto [pin, roller] = pin_and_roller(*pass);
        // The reaction at the far support, from the loads' distances from
        // the near one.
        double far = 0;
        for (const double acts : r.acts) far += 500 * acts / 144;
        EXPECT_NEAR((end == end_type::left ? roller : pin)->reaction_y(), far, 1e-6);
        EXPECT_NEAR((end == end_type::left ? pin : roller)->reaction_y(), 500.0 * r.acts.size() - far, 1e-6);
      }
    }
}

// Two point loads 0.01" apart: the second acts at the node the first made,
// 5" from the left end; statics with both there: the roller takes
// 1000 lb x 5 / 144 = 34.722 lb, the pin 965.278 lb (at their typed places
// 34.757 and 965.243 lb, within 500 lb x 0.01" / 144" of those).
TEST_F(JoistStability, TwoLoadsAHairApartAreAnalysed) {
  for (const chord_type chord : {chord_type::bottom, chord_type::top}) {
    SCOPED_TRACE(chord == chord_type::top ? "top chord" : "bottom chord");
    auto joist = pin_and_roller_joist("16\"");
    for (const char* position : {"5\"", "5.01\""}) add_live_point_load(*joist, position, chord, end_type::left, 500);
    joist->regenerate("");
    ASSERT_NO_THROW(joist->analyze());
    for (const auto& pass : joist->passes()) {
      if (pass->name() != "L") continue;
      expect_statics(*pass, 1000, 5);
      const auto [pin, roller] = pin_and_roller(*pass);
      EXPECT_NEAR(pin->reaction_y(), 965.243, 500 * 0.01 / 144 + 0.001);
      EXPECT_NEAR(roller->reaction_y(), 34.757, 500 * 0.01 / 144 + 0.001);
      EXPECT_GE(shortest_chord_member(*pass), 1.0 / 16);
    }
  }
}

// A flipped 14" x 20' joist on its simple supports, with a linearly
// variable live load on the top chord from 12.74" to 6' from the right end,
// 120 plf to 240 plf: it is analysed, and the supports take the typed
// total, (120 + 240) / 2 plf x (72" - 12.74") / 12 = 888.9 lb.
TEST_F(JoistStability, AFlippedJoistWithALoadFromAHairBesideANodeIsAnalysed) {
  auto joist = make_joist("14\"", "20'");
  joist->add_support(std::make_unique<brindlast::support_simple>());
  joist->add_advanced(std::make_unique<brindlast::flip>());
  auto load = std::make_unique<brindlast::load_linearly_variable>();
  load->set_from("12.74\"");
  load->set_to("6'");
  load->set_end(end_type::right);
  load->set_chord(chord_type::top);
  load->set_pounds_per_linear_foot(true);
  load->set_start_live_magnitude(120);
  load->set_end_live_magnitude(240);
  joist->add_load(std::move(load));
  joist->regenerate("");
  ASSERT_NO_THROW(joist->analyze());
  for (const auto& pass : joist->passes()) {
    if (pass->name() != "L") continue;
    EXPECT_NEAR(-joist_fixture::total_vertical_reaction(*pass), -888.9, 1e-6);
    EXPECT_GE(shortest_chord_member(*pass), 1.0 / 16);
  }
}

// Where the frame is still unstable, the message names the node by its
// place on the joist and the modifications that took its members, never
// the decomposition's text.
TEST_F(JoistStability, AFrameStillUnstableIsReportedByItsPlaceOnTheJoist) {
  const std::string cut_chord =
      " The Missing Member (3'5\" to 4'1\" from left end on top chord) cuts the chord there.";
  struct unstable_case {
    const char* name;
    std::function<void(brindlast::brindlast&)> add;
    std::string message;
  };
  const unstable_case cases[] = {
      {"one web cut as well",
       [](brindlast::brindlast& j) {
         auto web = std::make_unique<brindlast::missing_web>();
         web->set_from("4'6\"");
         web->set_to("4'8\"");
         j.add_advanced(std::move(web));
       },
       "The joist is not stable at the top chord node at 3'11\": the members there do not hold "
       "it vertically." +
           cut_chord + " The Missing Member (4'6\" to 4'8\") cuts a web there."},
  };
  for (const unstable_case& c : cases) {
    SCOPED_TRACE(c.name);
    auto joist = trimmed_joist_cut_at_3_11(make_new_joist("12\"", "12'11\""));
    c.add(*joist);
    joist->regenerate("");
    std::string message;
    joist->validate(message);
    EXPECT_EQ(message, "");
    EXPECT_EQ(error_text([&] { joist->analyze(); }), c.message);
  }

  // The same chord taken out by two cuts whose typed positions stop short
  // of the node at 3'11" (frame x 48): 3'5" to 3'10" ends 1" from it and
  // 4' to 4'1" begins 1" past it, both move to it, and the chord is gone
  // from 3'5" to 4'1" as before. Both are named.
  {
    auto joist = make_new_joist("12\"", "12'11\"");
    joist->set_left_trim("1\"");
    joist->set_right_trim("12\"");
    for (const auto& [from, to] : {std::pair{"3'5\"", "3'10\""}, std::pair{"4'", "4'1\""}}) {
      auto cut = std::make_unique<brindlast::missing_member>();
      cut->set_from(from);
      cut->set_to(to);
      cut->set_chord(chord_type::top);
      joist->add_advanced(std::move(cut));
    }
    auto web = std::make_unique<brindlast::missing_web>();
    web->set_from("4'6\"");
    web->set_to("4'8\"");
    joist->add_advanced(std::move(web));
    joist->regenerate("");
    std::string message;
    joist->validate(message);
    EXPECT_EQ(message, "");
    EXPECT_EQ(error_text([&] { joist->analyze(); }),
              "The joist is not stable at the top chord node at 3'11\": the members there do "
              "not hold it vertically. The Missing Member (3'5\" to 3'10\" from left end on top "
              "chord) cuts the chord there. The Missing Member (4' to 4'1\" from left end on "
              "top chord) cuts the chord there. The Missing Member (4'6\" to 4'8\") cuts a web "
              "there.");
  }

  // A moment on a rotation that no member resists (no load of the joist
  // model can reach such a node: the chord that would carry it is gone).
  auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  const structure::plane_frame& dl = *joist->passes().front();
  const structure::node& top = node_at(dl, 48, 10.375);
  const structure::unstable_freedom moment("Node carries a moment", top.index(), 2,
                                           structure::unstable_freedom::cause::unresisted_load);
  EXPECT_EQ(brindlast::unstable_joist_message(*joist, dl, moment),
            "The joist cannot carry the moment at the top chord node at 4': only pin-ended "
            "members meet there, and none of them resists turning.");
}

}  // namespace
