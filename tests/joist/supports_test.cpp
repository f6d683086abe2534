// The support kinds: their constant answers and texts, their application
// to a pass frame (restraints, bearing, squash block and its note), the
// length check, and their keys in a joist file.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "common/error_text.h"
#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/register_spec_types.h"
#include "joist/support_custom.h"
#include "joist/support_fixed.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist/support_simple.h"
#include "joist_fixture.h"
#include "stdplus/ini_mem.h"
#include "stdplus/length.h"

namespace {

using brindlast::chord_type;
using brindlast::end_type;
using joist_fixture::make_joist;
using joist_fixture::settings_guard;
using test_support::error_text;

const std::string squash_note =
    "- Apply #2 or better S.Y.P. squash block matching depth of joice to both faces as shown.";

// The built-in J1212 for a 12", 12 ft joist, its nodes on the bottom chord
// at 0, 12.75, 36, 60 ... and on the top chord at 0, 12.75, 24, 48 ...
struct j1212 {
  settings_guard settings;
  std::unique_ptr<brindlast::brindlast> joist = make_joist("12\"", "12'");
  std::unique_ptr<structure::plane_frame> frame;
  explicit j1212(structure::pass_code_type code = 0x3) {
    settings.settings().set_template_files("");
    joist->build_model("", frame);
    frame->set_pass_code(code);
  }
  // The nodes that the supports restrained or gave a bearing length.
  std::vector<const structure::node*> supported() const {
    std::vector<const structure::node*> out;
    for (auto n = frame->nodes_begin(); n != frame->nodes_end(); ++n)
      if (n->bearing_length() != 0) out.push_back(&*n);
    return out;
  }
  const structure::node* node_at(double x, double y) const {
    for (auto n = frame->nodes_begin(); n != frame->nodes_end(); ++n)
      if (n->x() == x && n->y() == y) return &*n;
    return nullptr;
  }
  // The support applied to the frame as a pass applies the joist's
  // supports (at their places, in order of place), as the joist's only one.
  void apply(const brindlast::support_spec& support) {
    while (joist->supports_count() > 0) joist->erase_support(joist->supports_begin());
    joist->add_support(std::unique_ptr<brindlast::support_spec>(support.clone()));
    joist->apply_support_specs(*frame);
  }
  int messages(const std::string& text) const {
    int count = 0;
    for (auto m = frame->messages_begin(); m != frame->messages_end(); ++m)
      if (m->second == text) ++count;
    return count;
  }
};

TEST(Supports, KindsGiveTheirConstantAnswers) {
  brindlast::register_spec_types();
  struct kind {
    int id;
    const char* name;
    const char* restraint;
    bool x, y, rotation, squash_allowed;
  };
  const kind table[] = {
      {1, "Pin", "Horizontal and Vertical", true, true, false, true},
      {2, "Roller", "Vertical", false, true, false, true},
      {3, "Fixed", "Translation and Rotation", true, true, true, false},
      {4, "Custom", "", false, false, false, true},
  };
  for (const kind& k : table) {
    SCOPED_TRACE(k.name);
    auto made = CreateSupportSpec(SupportSpecFactory(), k.id);
    auto* spec = dynamic_cast<brindlast::support_positioned*>(made.get());
    ASSERT_NE(spec, nullptr);
    EXPECT_EQ(spec->type_id(), k.id);
    EXPECT_EQ(spec->name(), k.name);
    EXPECT_EQ(spec->restraint_text(), k.restraint);
    EXPECT_EQ(spec->fix_horizontal(), k.x);
    EXPECT_EQ(spec->fix_vertical(), k.y);
    EXPECT_EQ(spec->fix_rotation(), k.rotation);
    EXPECT_EQ(spec->squash_allowed(), k.squash_allowed);
    EXPECT_EQ(spec->description(), "Brg:1.75\",@:0' {left/btm}");

    spec->set_position("3'");
    spec->set_bearing("3.5\"");
    spec->set_end(end_type::right);
    spec->set_chord(chord_type::top);
    spec->set_squash(true);
    EXPECT_EQ(spec->description(), "Brg:3.5\",@:3' {right/top}");
    std::unique_ptr<brindlast::support_spec> copy(spec->clone());
    EXPECT_EQ(copy->description(), spec->description());
    EXPECT_TRUE(static_cast<brindlast::support_positioned&>(*copy).squash());
  }

  auto simple = CreateSupportSpec(SupportSpecFactory(), 0);
  EXPECT_EQ(simple->type_id(), 0);
  EXPECT_EQ(simple->name(), "Simple Supports");
  EXPECT_EQ(simple->restraint_text(), "Pin @ Left , Roller @ Right");
  EXPECT_EQ(simple->description(), "Brg:1.75\",Inset: 0\"");
}

TEST(Supports, CustomRestraintTextNamesTheFlagsAlphabetically) {
  struct flags {
    bool x, y, rotation;
    const char* text;
  };
  const flags table[] = {
      {false, false, false, ""},
      {false, false, true, "rotation"},
      {true, true, false, "horizontal, vertical"},
      {false, true, true, "rotation, vertical"},
      {true, true, true, "horizontal, rotation, vertical"},
  };
  for (const flags& f : table) {
    brindlast::support_custom custom;
    custom.set_fix_horizontal(f.x);
    custom.set_fix_vertical(f.y);
    custom.set_fix_rotation(f.rotation);
    EXPECT_EQ(custom.restraint_text(), f.text);
    EXPECT_EQ(custom.fix_horizontal(), f.x);
    EXPECT_EQ(custom.fix_vertical(), f.y);
    EXPECT_EQ(custom.fix_rotation(), f.rotation);
  }
}

TEST(Supports, SimpleSupportPinsTheLeftEndAndRollsTheRightEnd) {
  j1212 t;
  const auto node_count = t.frame->nodes_count();
  t.apply(brindlast::support_simple());
  EXPECT_EQ(t.frame->nodes_count(), node_count);
  const auto supported = t.supported();
  ASSERT_EQ(supported.size(), 2u);
  const structure::node& pin = *supported[0];
  const structure::node& roller = *supported[1];
  EXPECT_EQ(pin.x(), 0);
  EXPECT_EQ(pin.y(), 0);
  EXPECT_TRUE(pin.restrain_x());
  EXPECT_TRUE(pin.restrain_y());
  EXPECT_FALSE(pin.restrain_rotate_z());
  EXPECT_EQ(pin.bearing_length(), 1.75);
  EXPECT_EQ(roller.x(), 144);
  EXPECT_EQ(roller.y(), 0);
  EXPECT_FALSE(roller.restrain_x());
  EXPECT_TRUE(roller.restrain_y());
  EXPECT_FALSE(roller.restrain_rotate_z());
  EXPECT_EQ(roller.bearing_length(), 1.75);
  EXPECT_FALSE(pin.squash_block());
  EXPECT_EQ(t.messages(squash_note), 0);

  // An inset is measured from each support's own end.
  j1212 inset;
  brindlast::support_simple simple;
  simple.m_inset = "2'";
  simple.m_bearing = "3.5\"";
  simple.set_squash_right(true);
  inset.apply(simple);
  const structure::node* left = inset.node_at(24, 0);
  const structure::node* right = inset.node_at(120, 0);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  EXPECT_TRUE(left->restrain_x());
  EXPECT_EQ(left->bearing_length(), 3.5);
  EXPECT_FALSE(left->squash_block());
  EXPECT_FALSE(right->restrain_x());
  EXPECT_TRUE(right->squash_block());

  // An inset that is no length is named as the inset, not as the position
  // the pair is placed at; a bearing as the bearing; both with the support.
  j1212 bad;
  simple.m_inset = "abc";
  EXPECT_EQ(error_text([&] { bad.apply(simple); }), "[Supports/0] (Simple Supports) Inset \"abc\" is not a length");
  simple.m_inset = "0\"";
  simple.m_bearing = "wide";
  EXPECT_EQ(error_text([&] { bad.apply(simple); }),
            "[Supports/0] (Simple Supports) Bearing \"wide\" is not a length");
}

// A negative bearing would be taken as none (the node's bearing is the
// longest of its supports', from 0) and fail every bearing check: it is
// refused by name, read from a file or set in code; 0 itself is a length.
TEST(Supports, ANegativeBearingIsRefusedByName) {
  for (const char* bearing : {"-3.5\"", "-1/2", "- 1'", "-0.001"}) {
    SCOPED_TRACE(bearing);
    const std::string error = std::string("Bearing \"") + bearing + "\" is less than 0\"";
    stdplus::ini_mem document;
    document.set("Supports/0", "Bearing", bearing);
    brindlast::support_simple simple;
    EXPECT_EQ(error_text([&] { simple.read(document, "Supports/0"); }), error);
    brindlast::support_pin pin;
    EXPECT_EQ(error_text([&] { pin.read(document, "Supports/0"); }), error);

    j1212 t;
    simple.m_bearing = bearing;
    EXPECT_EQ(error_text([&] { t.apply(simple); }), error);
    pin.set_position("0");
    pin.set_bearing(bearing);
    EXPECT_EQ(error_text([&] { pin.apply(*t.frame, *t.joist); }), error);
  }
  // Zero, and a text that is no length, read (the analysis names the
  // latter as before).
  for (const char* bearing : {"0", "-0", "wide", ""}) {
    stdplus::ini_mem document;
    document.set("Supports/0", "Bearing", bearing);
    brindlast::support_simple simple;
    EXPECT_NO_THROW(simple.read(document, "Supports/0")) << bearing;
  }
}

TEST(Supports, KindsSetTheirRestraintsAndBearing) {
  struct kind {
    std::unique_ptr<brindlast::support_positioned> (*make)();
    bool x, y, rotation;
  };
  const kind table[] = {
      {[]() -> std::unique_ptr<brindlast::support_positioned> {
         return std::make_unique<brindlast::support_pin>();
       },
       true, true, false},
      {[]() -> std::unique_ptr<brindlast::support_positioned> {
         return std::make_unique<brindlast::support_roller>();
       },
       false, true, false},
      {[]() -> std::unique_ptr<brindlast::support_positioned> {
         return std::make_unique<brindlast::support_fixed>();
       },
       true, true, true},
      // A custom support sets its own flags, cleared ones included (one
      // with no flag at all is refused when it is applied).
      {[]() -> std::unique_ptr<brindlast::support_positioned> {
         auto custom = std::make_unique<brindlast::support_custom>();
         custom->set_fix_horizontal(true);
         return custom;
       },
       true, false, false},
  };
  for (const kind& k : table) {
    j1212 t;
    auto spec = k.make();
    spec->set_position("5'");
    spec->set_bearing("5.5\"");
    spec->apply(*t.frame, *t.joist);
    const structure::node& node = *t.node_at(60, 0);
    SCOPED_TRACE(spec->name());
    EXPECT_EQ(node.restrain_x(), k.x);
    EXPECT_EQ(node.restrain_y(), k.y);
    EXPECT_EQ(node.restrain_rotate_z(), k.rotation);
    EXPECT_EQ(node.bearing_length(), 5.5);
  }
}

// Supports that land on one node (within the 1.5" snap distance of the
// template node at 5', or beyond the joist's left end and moved onto its
// end node) hold it together in either order: in every direction either
// fixes, on the longer bearing, with a squash block (and its note, once)
// when either asks.
TEST(Supports, SupportsOnOneNodeAddUpInEitherOrder) {
  struct support_at {
    const char* kind;  // pin, roller, fixed, custom-x (horizontal only)
    const char* position;
    end_type end;
    const char* bearing;
    bool squash;
  };
  struct pair_case {
    const char* label;
    support_at first, second;
    double x;  // the node both land on
    bool held_x, held_y, held_rotation;
    double bearing;
  };
  const pair_case cases[] = {
      {"pin and roller", {"pin", "5'", end_type::left, "1.75\"", true},
       {"roller", "5'1\"", end_type::left, "5.5\"", false}, 60, true, true, false, 5.5},
      {"fixed and roller", {"fixed", "5'", end_type::left, "3.5\"", false},
       {"roller", "4'11\"", end_type::left, "1.75\"", false}, 60, true, true, true, 3.5},
      {"horizontal hold and roller", {"custom-x", "5'", end_type::left, "1.75\"", true},
       {"roller", "5'", end_type::left, "1.75\"", true}, 60, true, true, false, 1.75},
      // 13' from the right end of the 12' joist lies beyond its left end.
      {"pin and roller beyond the end", {"pin", "0\"", end_type::left, "3.5\"", false},
       {"roller", "13'", end_type::right, "1.75\"", false}, 0, true, true, false, 3.5},
  };
  const auto make = [](const support_at& s) -> std::unique_ptr<brindlast::support_positioned> {
    std::unique_ptr<brindlast::support_positioned> spec;
    const std::string kind = s.kind;
    if (kind == "pin") spec = std::make_unique<brindlast::support_pin>();
    if (kind == "roller") spec = std::make_unique<brindlast::support_roller>();
    if (kind == "fixed") spec = std::make_unique<brindlast::support_fixed>();
    if (kind == "custom-x") {
      auto custom = std::make_unique<brindlast::support_custom>();
      custom->set_fix_horizontal(true);
      spec = std::move(custom);
    }
    spec->set_position(s.position);
    spec->set_end(s.end);
    spec->set_bearing(s.bearing);
    spec->set_squash(s.squash);
    return spec;
  };
  for (const pair_case& c : cases) {
    for (const bool swapped : {false, true}) {
      SCOPED_TRACE(std::string(c.label) + (swapped ? ", swapped" : ""));
      j1212 t;
      const auto node_count = t.frame->nodes_count();
      make(swapped ? c.second : c.first)->apply(*t.frame, *t.joist);
      make(swapped ? c.first : c.second)->apply(*t.frame, *t.joist);
      const auto supported = t.supported();
      ASSERT_EQ(supported.size(), 1u);
      const structure::node& node = *supported[0];
      EXPECT_EQ(node.x(), c.x);
      EXPECT_EQ(node.y(), 0);
      EXPECT_EQ(node.restrain_x(), c.held_x);
      EXPECT_EQ(node.restrain_y(), c.held_y);
      EXPECT_EQ(node.restrain_rotate_z(), c.held_rotation);
      EXPECT_EQ(node.bearing_length(), c.bearing);
      const bool squash = c.first.squash || c.second.squash;
      EXPECT_EQ(node.squash_block(), squash);
      // A squash block adds the top node above the bottom one at 5'.
      EXPECT_EQ(t.frame->nodes_count(), node_count + (squash ? 1 : 0));
      if (squash) {
        EXPECT_EQ(t.node_at(c.x, 10.375)->squash_idx(), node.index());
      }
      // One block, one note, also when both ask for it.
      EXPECT_EQ(t.messages(squash_note), squash ? 1 : 0);
    }
  }
}

// Two supports within the 1.5" snap distance of each other on the 16' new
// joist (its simple pair and standard load, 40 + 10 psf on the top chord
// and 5 psf on the bottom chord at 12" spacing), where the bottom chord has
// no node: they meet at the place of the one nearer the left end, in
// either order of the list, and the passes solve the same. Statics of each
// pass from its loads: the reactions carry (top + bottom psf) * 16', and
// their moments about x = 0 that load at its middle, 96".
TEST(Supports, SupportsWithinTheSnapDistanceMeetAtOnePlaceInEitherOrder) {
  brindlast::register_spec_types();
  const settings_guard guard;
  guard.settings().set_template_files("");
  guard.settings().set_snap_supports("1.5\"");
  guard.settings().set_snap_plate_supports(false);
  const test_support::temp_folder home("supports_order");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());

  struct support_at {
    const char* kind;  // pin, roller, fixed
    const char* position;
    end_type end;
  };
  struct pair_case {
    const char* label;
    support_at first, second;
    double x;  // where both act
    bool held_x, held_rotation;
  };
  const pair_case cases[] = {
      {"fixed at 6', roller at 6'1\"", {"fixed", "6'", end_type::left},
       {"roller", "6'1\"", end_type::left}, 72, true, true},
      // 9'11" from the right end of the 16' joist is 6'1" from its left.
      {"fixed at 6', roller at 6'1\" measured from the right", {"fixed", "6'", end_type::left},
       {"roller", "9'11\"", end_type::right}, 72, true, true},
      // The second 1.5" from the first: the first's node is within the
      // snap distance, the template's at 60" and 84" are not.
      // 10' from the right end is 6' from the left: the fixed support,
      // measured from the right, comes first by its place.
      {"fixed at 10' from the right, roller at 6'1\"", {"fixed", "10'", end_type::right},
       {"roller", "6'1\"", end_type::left}, 72, true, true},
      {"roller at 5'11\", pin at 6'0.5\"", {"roller", "5'11\"", end_type::left},
       {"pin", "6'0.5\"", end_type::left}, 71, true, false},
  };
  const auto make = [](const support_at& s) -> std::unique_ptr<brindlast::support_positioned> {
    std::unique_ptr<brindlast::support_positioned> spec;
    const std::string kind = s.kind;
    if (kind == "pin") spec = std::make_unique<brindlast::support_pin>();
    if (kind == "roller") spec = std::make_unique<brindlast::support_roller>();
    if (kind == "fixed") spec = std::make_unique<brindlast::support_fixed>();
    spec->set_position(s.position);
    spec->set_end(s.end);
    return spec;
  };
  for (const pair_case& c : cases) {
    SCOPED_TRACE(c.label);
    std::vector<double> reactions[2];
    for (const bool swapped : {false, true}) {
      SCOPED_TRACE(swapped ? "listed second first" : "listed first first");
      auto joist = joist_fixture::make_new_joist("12\"", "16'");
      joist->add_support(make(swapped ? c.second : c.first));
      joist->add_support(make(swapped ? c.first : c.second));
      joist->regenerate("");
      joist->analyze();
      for (const auto& pass : joist->passes()) {
        SCOPED_TRACE(pass->name());
        std::vector<const structure::node*> held;
        for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n)
          if (n->restrain_y()) held.push_back(&*n);
        ASSERT_EQ(held.size(), 3u);
        std::sort(held.begin(), held.end(), [](const structure::node* a, const structure::node* b) {
          return a->x() < b->x();
        });
        const structure::node& met = *held[1];
        EXPECT_EQ(met.x(), c.x);
        EXPECT_EQ(met.y(), 0);
        EXPECT_EQ(met.restrain_x(), c.held_x);
        EXPECT_EQ(met.restrain_rotate_z(), c.held_rotation);

        const structure::pass_code_type code = pass->pass_code();
        const double load = ((code & 0x2 ? 40 : 0) + (code & 0x1 ? 10 + 5 : 0)) * 16.0;
        double vertical = 0, moment = 0;
        for (const structure::node* n : held) {
          vertical += n->reaction_y();
          moment += n->reaction_y() * n->x() + n->reaction_moment_z();
          reactions[swapped].push_back(n->reaction_y());
          reactions[swapped].push_back(n->reaction_moment_z());
        }
        EXPECT_NEAR(vertical, load, 1e-6);
        EXPECT_NEAR(moment, load * 96, 1e-4);
      }
    }
    ASSERT_EQ(reactions[0].size(), reactions[1].size());
    for (std::size_t i = 0; i < reactions[0].size(); ++i)
      EXPECT_NEAR(reactions[0][i], reactions[1][i], 1e-9 * (1 + std::fabs(reactions[0][i]))) << i;
  }
}

TEST(Supports, SquashBlockLinksTheChordsAndNotesTheDlPassOnly) {
  struct pass {
    structure::pass_code_type code;
    int notes;
  };
  const pass table[] = {{0x078417E3, 1}, {0x018815AB, 1}, {0x0610025B, 0},
                        {0x06011921, 0}, {0x06021922, 0}, {0x0820102C, 0}};
  for (const pass& p : table) {
    SCOPED_TRACE(p.code);
    j1212 t(p.code);
    const auto node_count = t.frame->nodes_count();
    // A fixed support honours a squash flag from a file; at 5' the top
    // chord has no node yet, so one is made above the support.
    brindlast::support_fixed fixed;
    fixed.set_position("5'");
    fixed.set_squash(true);
    fixed.apply(*t.frame, *t.joist);
    EXPECT_EQ(t.frame->nodes_count(), node_count + 1);
    const structure::node* bottom = t.node_at(60, 0);
    const structure::node* top = t.node_at(60, 10.375);
    ASSERT_NE(bottom, nullptr);
    ASSERT_NE(top, nullptr);
    EXPECT_TRUE(bottom->squash_block());
    EXPECT_FALSE(top->squash_block());
    EXPECT_EQ(top->squash_idx(), bottom->index());
    EXPECT_EQ(bottom->squash_idx(), -1);
    EXPECT_TRUE(bottom->restrain_rotate_z());
    EXPECT_EQ(t.messages(squash_note), p.notes);
  }

  // On the top chord the block links the other way round.
  j1212 t;
  brindlast::support_pin pin;
  pin.set_position("2'");
  pin.set_chord(chord_type::top);
  pin.set_squash(true);
  pin.apply(*t.frame, *t.joist);
  EXPECT_TRUE(t.node_at(24, 10.375)->squash_block());
  EXPECT_EQ(t.node_at(24, 0)->squash_idx(), t.node_at(24, 10.375)->index());
  EXPECT_EQ(t.messages(squash_note), 1);
}

TEST(Supports, LengthCheckNamesSupportsBeyondTheSpan) {
  const std::string line = "\n  One or more supports is beyond the length of the joist.";
  auto joist = make_joist("12\"", "12'");
  struct place {
    const char* position;
    end_type end;
    bool beyond;
  };
  const place table[] = {{"12'", end_type::left, false},
                         {"13'", end_type::left, true},
                         {"13'", end_type::right, true},
                         {"0", end_type::right, false}};
  for (const place& p : table) {
    brindlast::support_roller roller;
    roller.set_position(p.position);
    roller.set_end(p.end);
    std::string message = "before";
    roller.check_length(*joist, message);
    EXPECT_EQ(message, p.beyond ? "before" + line : "before") << p.position;
  }

  // The simple pair on the 12' joist: its pin and roller meet at an inset
  // of 6' and cross over beyond it.
  const std::string below = "\n  One or more simple supports has an inset below 0.";
  const std::string past =
      "\n  One or more simple supports has an inset at or past half the length of the joist.";
  struct inset {
    const char* text;
    std::string line;
  };
  const inset insets[] = {{"0\"", ""},       {"5'11.99\"", ""}, {"6'", past},     {"15'", past},
                          {"1e300'", past}, {"-5\"", below},   {"-0.01", below}};
  for (const inset& i : insets) {
    brindlast::support_simple simple;
    simple.m_inset = i.text;
    std::string message = "before";
    simple.check_length(*joist, message);
    EXPECT_EQ(message, "before" + i.line) << i.text;
  }
  brindlast::support_simple no_length;
  no_length.m_inset = "deep";
  std::string message;
  EXPECT_EQ(error_text([&] { no_length.check_length(*joist, message); }), "Inset \"deep\" is not a length");

  brindlast::support_pin bad;
  bad.set_position("left end");
  EXPECT_THROW(bad.check_length(*joist, message), stdplus::invalid_length_specification);
  j1212 t;
  EXPECT_THROW(bad.apply(*t.frame, *t.joist), stdplus::invalid_length_specification);
  brindlast::support_simple bad_bearing;
  bad_bearing.m_bearing = "wide";
  EXPECT_THROW(t.apply(bad_bearing), stdplus::invalid_length_specification);
}

// Every kind before its end (a negative position) is refused by name, as
// one past the span is, measured from either end: a pin at -6" is not
// moved onto the end node and analysed as a pin at 0". The simple pair's
// inset is judged by its own rule.
TEST(Supports, SupportsOffTheJoistAreRefusedByName) {
  brindlast::register_spec_types();
  const settings_guard guard;
  guard.settings().set_template_files("");
  const std::string negative = "\n  One or more supports has a negative position.";
  const std::string beyond = "\n  One or more supports is beyond the length of the joist.";
  const std::string below = "\n  One or more simple supports has an inset below 0.";
  const std::string past =
      "\n  One or more simple supports has an inset at or past half the length of the joist.";
  struct place {
    const char* position;
    std::string positioned;  // the line of every positioned kind
    std::string simple;      // the line of the simple pair at that inset
  };
  const place places[] = {{"-6\"", negative, below},
                          {"-0.01\"", negative, below},
                          {"12'1\"", beyond, past},
                          {"0", "", ""},
                          {"12'", "", past}};
  for (int id = 0; id <= 4; ++id) {
    for (end_type end : {end_type::left, end_type::right}) {
      for (const place& p : places) {
        auto made = CreateSupportSpec(SupportSpecFactory(), id);
        SCOPED_TRACE(made->name() + (end == end_type::left ? " from the left at " : " from the right at ") +
                     p.position);
        if (id == 0) {
          if (end == end_type::right) continue;
          static_cast<brindlast::support_simple&>(*made).m_inset = p.position;
        } else {
          auto& positioned = static_cast<brindlast::support_positioned&>(*made);
          positioned.set_position(p.position);
          positioned.set_end(end);
          if (auto* custom = dynamic_cast<brindlast::support_custom*>(&positioned))
            custom->set_fix_vertical(true);
        }
        auto joist = joist_fixture::make_new_joist("12\"", "12'");
        joist->add_support(std::move(made));
        ASSERT_EQ(error_text([&] { joist->regenerate(""); }), "no exception");
        std::string message;
        joist->validate(message);
        EXPECT_EQ(message, id == 0 ? p.simple : p.positioned);
      }
    }
  }
}

TEST(Supports, KeysAreWrittenAndReadBack) {
  brindlast::support_custom custom;
  custom.set_position("2'6\"");
  custom.set_bearing("3.5\"");
  custom.set_end(end_type::right);
  custom.set_chord(chord_type::top);
  custom.set_squash(true);
  custom.set_fix_rotation(true);
  stdplus::ini_mem document;
  custom.write(document, "Supports/0");
  const stdplus::ini_mem::key_map expected{
      {"Bearing", "3.5\""}, {"Chord", "1"},       {"End", "1"},          {"FixHorizontal", "0"},
      {"FixRotation", "1"}, {"FixVertical", "0"}, {"Position", "2'6\""}, {"Squash", "1"}};
  EXPECT_EQ(document.section("Supports/0"), expected);
  brindlast::support_custom back;
  back.read(document, "Supports/0");
  EXPECT_EQ(back.description(), custom.description());
  EXPECT_EQ(back.restraint_text(), "rotation");
  EXPECT_TRUE(back.squash());

  brindlast::support_simple simple;
  simple.m_inset = "6\"";
  simple.set_squash_left(true);
  simple.write(document, "Supports/1");
  const stdplus::ini_mem::key_map simple_keys{
      {"Bearing", "1.75\""}, {"Inset", "6\""}, {"SquashLeft", "1"}, {"SquashRight", "0"}};
  EXPECT_EQ(document.section("Supports/1"), simple_keys);
  brindlast::support_simple simple_back;
  simple_back.read(document, "Supports/1");
  EXPECT_EQ(simple_back.m_inset, "6\"");
  EXPECT_TRUE(simple_back.squash_left());
  EXPECT_FALSE(simple_back.squash_right());
}

TEST(Supports, KeysFromAFileTakeTheirDefaultsAndBadValuesStayRefused) {
  stdplus::ini_mem document;
  brindlast::support_pin empty;
  empty.read(document, "Supports/0");
  EXPECT_EQ(empty.position(), "");  // no Position key: not "0'"
  EXPECT_EQ(empty.bearing(), "1.75\"");
  EXPECT_EQ(empty.end(), end_type::left);
  EXPECT_EQ(empty.chord(), chord_type::bottom);
  EXPECT_FALSE(empty.squash());

  brindlast::support_simple simple;
  simple.read(document, "Supports/1");
  EXPECT_EQ(simple.m_inset, "0\"");
  EXPECT_EQ(simple.m_bearing, "1.75\"");

  document.set("Supports/2", "Chord", "1");
  document.set("Supports/2", "End", "1");
  document.set("Supports/2", "Squash", "1");
  brindlast::support_roller roller;
  roller.read(document, "Supports/2");
  EXPECT_EQ(roller.chord(), chord_type::top);
  EXPECT_EQ(roller.end(), end_type::right);
  EXPECT_TRUE(roller.squash());

  // A flag is 0 or 1 (blanks around it allowed).
  struct text {
    const char* value;
    bool squash;
  };
  for (const text& t : {text{"0", false}, text{" 1", true}, text{"1\t", true}}) {
    document.set("Supports/3", "Squash", t.value);
    brindlast::support_pin pin;
    pin.read(document, "Supports/3");
    EXPECT_EQ(pin.squash(), t.squash) << t.value;
  }

  // Any other text, and an End or Chord other than 0 and 1, is refused as
  // it is read: none is read as another value, none wrapped onto a valid
  // one.
  struct refusal {
    const char* key;
    const char* value;
  };
  for (const refusal& r : {refusal{"Squash", "yes"}, refusal{"Squash", "2"}, refusal{"Squash", ""},
                           refusal{"End", "2"}, refusal{"End", "256"}, refusal{"End", "-1"},
                           refusal{"End", "right"}, refusal{"End", "99999999999999999999"},
                           refusal{"Chord", "2"}, refusal{"Chord", "1.0"}}) {
    SCOPED_TRACE(std::string(r.key) + "=" + r.value);
    stdplus::ini_mem bad;
    bad.set("Supports/4", r.key, r.value);
    brindlast::support_pin pin;
    EXPECT_EQ(error_text([&] { pin.read(bad, "Supports/4"); }),
              std::string(r.key) + " \"" + r.value + "\" is not 0 or 1");
  }

  // An end made in code that is neither is still refused where it is used.
  j1212 t;
  brindlast::support_pin pin;
  pin.set_position("2'");
  pin.set_end(static_cast<end_type>(2));
  EXPECT_EQ(error_text([&] { pin.description(); }), "unrecognized end_type");
  EXPECT_EQ(error_text([&] { pin.apply(*t.frame, *t.joist); }), "position off joist");
  pin.set_end(end_type::left);
  pin.set_chord(static_cast<chord_type>(2));
  EXPECT_EQ(error_text([&] { pin.description(); }), "unrecognized chord_type");
}

}  // namespace
