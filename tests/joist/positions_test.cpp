// Positions on the joist: position texts to frame x, load
// conversions, the chord member and chord node at a position (snapping,
// splitting, clamping), plate cover, the extreme chord nodes and the
// bounding box of a frame.

#include <gtest/gtest.h>

#include <cfloat>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "joist/chord_member_at.h"
#include "joist/double_member.h"
#include "joist/exception_no_member_available.h"
#include "joist/frame_extents.h"
#include "joist/gusset.h"
#include "joist/left_most_bottom_node.h"
#include "joist/left_most_top_node.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/plate_covers.h"
#include "joist/right_most_bottom_node.h"
#include "joist/right_most_top_node.h"
#include "common/error_text.h"
#include "joist_fixture.h"
#include "stdplus/length.h"

namespace {

using test_support::error_text;
using brindlast::chord_type;
using brindlast::end_type;
using joist_fixture::make_joist;
using joist_fixture::settings_guard;

// A frame of the given nodes and members (from, to).
std::unique_ptr<structure::plane_frame> frame_of(
    const std::vector<std::pair<double, double>>& nodes,
    const std::vector<std::pair<std::uint32_t, std::uint32_t>>& members) {
  auto frame = std::make_unique<structure::plane_frame>();
  for (const auto& [x, y] : nodes) {
    structure::node n;
    n.set_x(x);
    n.set_y(y);
    frame->add_node(n);
  }
  for (const auto& [from, to] : members) {
    structure::member m;
    m.set_from(from);
    m.set_to(to);
    frame->add_member(m);
  }
  return frame;
}

// Bottom chord 0-10-20, a gap, 30-40-50; a top chord 0 to 50 at y 5.
std::unique_ptr<structure::plane_frame> gapped_frame() {
  return frame_of({{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}, {50, 0}, {0, 5}, {50, 5}},
                  {{0, 1}, {1, 2}, {3, 4}, {4, 5}, {6, 7}});
}

// The built-in J1210 as template selection reads it for a 12", 10' joist.
struct j1210 {
  std::unique_ptr<brindlast::brindlast> joist = make_joist("12\"", "10'");
  std::unique_ptr<structure::plane_frame> frame;
  j1210() { joist->build_model("", frame); }
  std::uint32_t node_count() const { return frame->nodes_count(); }
};

TEST(Positions, PositionToFrameX) {
  auto joist = make_joist("12\"", "200");
  joist->set_left_trim("3");
  EXPECT_EQ(joist->position_x_value(10, end_type::left), 13);
  EXPECT_EQ(joist->position_x_value(10, end_type::right), 193);
  EXPECT_EQ(joist->position_x("2'6\"", end_type::left), 33);
  EXPECT_THROW(joist->position_x("here", end_type::left), stdplus::invalid_length_specification);
  EXPECT_EQ(error_text([&] { joist->position_x("here", end_type::left); }),
            "Position \"here\" is not a length");
  EXPECT_EQ(error_text([&] { joist->position_x("2 ft x", end_type::right, "To"); }),
            "To \"2 ft x\" is not a length");
  EXPECT_EQ(error_text([&] { joist->position_x_value(10, static_cast<end_type>(2)); }),
            "position off joist");

  // Position 0 of a 12 in trimmed end is the first surviving node.
  joist->set_left_trim("12");
  EXPECT_EQ(joist->position_x_value(0, end_type::left), 12.75);
  EXPECT_EQ(joist->position_x_value(0.5L, end_type::left), 12.5);
  EXPECT_EQ(joist->position_x_value(0, end_type::right), 212);
}

TEST(Positions, LoadConversionsUseTheSpacing) {
  brindlast::brindlast joist;
  joist.set_spacing("16");
  EXPECT_EQ(joist.psf_to_pli(40), 40.0L * 16 / 144);
  EXPECT_NEAR(static_cast<double>(joist.psf_to_pli(40)), 4.4444444, 1e-7);
  joist.set_spacing("24");
  EXPECT_EQ(joist.plf_to_lbs(100), 200);
}

TEST(Positions, ExtremeChordNodes) {
  const j1210 t;
  EXPECT_EQ(brindlast::left_most_bottom_node(*t.frame), 0);
  EXPECT_EQ(brindlast::left_most_top_node(*t.frame), 1);
  EXPECT_EQ(brindlast::right_most_bottom_node(*t.frame), 13);
  EXPECT_EQ(brindlast::right_most_top_node(*t.frame), 14);

  // Equal nodes: the right-most queries take the last, the left-most the first.
  const auto twins = frame_of({{5, 0}, {5, 0}, {5, 3}, {5, 3}}, {});
  EXPECT_EQ(brindlast::right_most_bottom_node(*twins), 1);
  EXPECT_EQ(brindlast::left_most_bottom_node(*twins), 0);
  EXPECT_EQ(brindlast::right_most_top_node(*twins), 3);
  EXPECT_EQ(brindlast::left_most_top_node(*twins), 2);

  // A top node lower than the one found does not replace it.
  const auto sloped = frame_of({{10, 3}, {5, 2}, {20, 1}}, {});
  EXPECT_EQ(brindlast::left_most_top_node(*sloped), 0);
  EXPECT_EQ(brindlast::right_most_top_node(*sloped), 0);

  const auto bottom_only = frame_of({{0, 0}, {10, 0}}, {{0, 1}});
  EXPECT_EQ(brindlast::right_most_top_node(*bottom_only), -1);
  EXPECT_EQ(brindlast::left_most_top_node(*bottom_only), -1);
  const auto empty = frame_of({}, {});
  EXPECT_EQ(brindlast::right_most_bottom_node(*empty), -1);
  EXPECT_EQ(brindlast::left_most_bottom_node(*empty), -1);
}

TEST(Positions, FrameExtents) {
  const brindlast::extents one = brindlast::frame_extents(*frame_of({{5, 2}}, {}));
  EXPECT_EQ(one.max_x, 5);
  EXPECT_EQ(one.min_x, 5);
  EXPECT_EQ(one.max_y, 2);
  EXPECT_EQ(one.min_y, 2);

  const brindlast::extents none = brindlast::frame_extents(*frame_of({}, {}));
  EXPECT_EQ(none.max_x, -DBL_MAX);
  EXPECT_EQ(none.min_x, DBL_MAX);
  EXPECT_EQ(none.max_y, -DBL_MAX);
  EXPECT_EQ(none.min_y, DBL_MAX);

  const brindlast::extents box = brindlast::frame_extents(*gapped_frame());
  EXPECT_EQ((std::vector{box.max_x, box.min_x, box.max_y, box.min_y}),
            (std::vector<double>{50, 0, 5, 0}));
}

TEST(Positions, ChordMemberSearch) {
  const auto frame = gapped_frame();
  struct row {
    long double x;
    chord_type chord;
    end_type end;
    int member;
  };
  const row rows[] = {
      {5, chord_type::bottom, end_type::left, 0},
      // On the node between two members: the later member.
      {10, chord_type::bottom, end_type::left, 1},
      // In the gap: the nearest member beyond the point, seen from the end.
      {25, chord_type::bottom, end_type::left, 2},
      {25, chord_type::bottom, end_type::right, 1},
      {25, chord_type::bottom, static_cast<end_type>(2), -1},
      {60, chord_type::bottom, end_type::left, -1},
      {60, chord_type::bottom, end_type::right, 3},
      {-5, chord_type::bottom, end_type::left, 0},
      {25, chord_type::top, end_type::left, 4},
      // Any other chord value takes every horizontal member.
      {45, static_cast<chord_type>(2), end_type::left, 4},
  };
  for (const row& r : rows)
    EXPECT_EQ(brindlast::chord_member_at(*frame, r.x, r.chord, r.end, 0, 0, 50), r.member)
        << "x " << r.x << " chord " << static_cast<int>(r.chord) << " end "
        << static_cast<int>(r.end);
}

TEST(Positions, ChordMemberSearchOnATwelveInchTrim) {
  const j1210 t;
  // Top chord members 10 (0 to 12.75) and 11 (12.75 to 24).
  EXPECT_EQ(brindlast::chord_member_at(*t.frame, 12, chord_type::top, end_type::left, 0, 0, 120), 10);
  // With 12 in trimmed, x 12 is searched at the surviving node, 12.75.
  EXPECT_EQ(brindlast::chord_member_at(*t.frame, 12, chord_type::top, end_type::left, 12, 0, 108), 11);
}

TEST(Positions, ChordNodeSnapsToANearbyNodeOrSplitsTheMember) {
  j1210 t;
  const std::uint32_t nodes = t.node_count();
  bool created = false;

  // 1 in from the top node at x 24: that node, nothing made.
  structure::node& near = t.joist->chord_node_at(*t.frame, 23, end_type::left, chord_type::top,
                                                 false, "1.5\"", &created);
  EXPECT_EQ(near.x(), 24);
  EXPECT_EQ(near.y(), 10.375);
  EXPECT_FALSE(created);
  EXPECT_EQ(t.frame->nodes_count(), nodes);

  // 6 in from it: the member 24 to 48 is split at x 30.
  structure::node& split = t.joist->chord_node_at(*t.frame, 30, end_type::left, chord_type::top,
                                                  false, "1.5\"", &created);
  EXPECT_EQ(split.x(), 30);
  EXPECT_EQ(split.y(), 10.375);
  EXPECT_TRUE(created);
  EXPECT_EQ(t.frame->nodes_count(), nodes + 1);

  // Measured from the right end, on the bottom chord: x 120 - 61 = 59,
  // 1 in from the bottom node at 60.
  created = false;
  structure::node& right = t.joist->chord_node_at(*t.frame, 61, end_type::right,
                                                  chord_type::bottom, false, "1.5\"", nullptr);
  EXPECT_EQ(right.x(), 60);
  EXPECT_EQ(right.y(), 0);
  EXPECT_EQ(t.frame->nodes_count(), nodes + 1);
}

TEST(Positions, ChordNodePastTheEndsIsClamped) {
  j1210 t;
  const std::uint32_t nodes = t.node_count();
  bool created = false;
  structure::node& right = t.joist->chord_node_at(*t.frame, 200, end_type::left, chord_type::top,
                                                  false, "1.5\"", &created);
  EXPECT_EQ(right.x(), 120);
  EXPECT_EQ(right.y(), 10.375);
  structure::node& bottom_right = t.joist->chord_node_at(
      *t.frame, 0, end_type::right, chord_type::bottom, false, "1.5\"", &created);
  EXPECT_EQ(bottom_right.x(), 120);
  EXPECT_EQ(bottom_right.y(), 0);
  structure::node& left = t.joist->chord_node_at(*t.frame, -50, end_type::left,
                                                 chord_type::bottom, false, "1.5\"", &created);
  EXPECT_EQ(left.x(), 0);
  EXPECT_EQ(left.y(), 0);
  EXPECT_FALSE(created);
  EXPECT_EQ(t.frame->nodes_count(), nodes);
}

TEST(Positions, EndSectionsUseTheirOwnSnap) {
  const settings_guard guard;
  // Default end-section snap "0": only an exact hit snaps near the ends.
  {
    j1210 t;
    bool created = false;
    structure::node& n = t.joist->chord_node_at(*t.frame, 12, end_type::left, chord_type::top,
                                                false, "1.5\"", &created);
    EXPECT_EQ(n.x(), 12);
    EXPECT_TRUE(created);
    // x 12.75 is past the end section: the kind's own snap applies again.
    created = false;
    structure::node& end = t.joist->chord_node_at(*t.frame, 12.75L, end_type::left,
                                                  chord_type::top, false, "0.5\"", &created);
    EXPECT_EQ(end.x(), 12.75);
    EXPECT_FALSE(created);
  }
  guard.settings().set_snap_end_section("1\"");
  {
    j1210 t;
    bool created = false;
    structure::node& n = t.joist->chord_node_at(*t.frame, 12, end_type::left, chord_type::top,
                                                false, "0", &created);
    EXPECT_EQ(n.x(), 12.75);
    EXPECT_FALSE(created);
    // The right end section likewise (x 120 - 12.5 = 107.5 > 107.25).
    structure::node& r = t.joist->chord_node_at(*t.frame, 12.5L, end_type::right,
                                                chord_type::bottom, false, "0", &created);
    EXPECT_EQ(r.x(), 107.25);
    EXPECT_FALSE(created);
  }
  guard.settings().set_snap_end_section("far");
  j1210 t;
  EXPECT_THROW(t.joist->chord_node_at(*t.frame, 5, end_type::left, chord_type::top, false,
                                      "1.5\"", nullptr),
               stdplus::invalid_length_specification);
}

// A place typed exactly at the end post (12.75" from either end of the
// stock) acts at its foot and head, whatever the binary sum of a decimal
// position and trim comes to: 12.05" from the left with a 0.7" trim is
// 12.75" + 7e-16 in binary, 12.45" with 0.3" is 12.75" - 7e-16. Every
// one-decimal trim of the 16" x 12' stock, measured from the trimmed end
// (x = position + left trim, or span - position), and from the right with
// the trim at the left (x = span - 12.75" + left trim); every snap 0, so
// that no snap distance hides a miss. And a place typed in decimals
// exactly a snap distance (1.5") outside the foot takes the foot.
TEST(Positions, APlaceTypedAtTheEndPostInDecimalsActsAtIt) {
  const settings_guard guard;
  const auto decimal = [](int hundredths) {
    const std::string cents = std::to_string(100 + hundredths % 100).substr(1);
    return std::to_string(hundredths / 100) + "." + cents;
  };
  for (int tenths = 1; tenths < 120; ++tenths) {
    const std::string trim = decimal(tenths * 10);
    const std::string span = decimal(14400 - tenths * 10);
    struct row {
      end_type end;
      bool left_trimmed;
      std::string at_foot;      // typed
      std::string snap_away;    // typed 1.5" outside the foot
      double foot;              // frame x
    };
    const row rows[] = {{end_type::left, true, decimal(1275 - tenths * 10), decimal(1425 - tenths * 10), 12.75},
                        {end_type::right, false, decimal(1275 - tenths * 10), decimal(1425 - tenths * 10), 131.25},
                        {end_type::right, true, "12.75", "14.25", 131.25}};
    for (const row& r : rows)
      for (const chord_type chord : {chord_type::bottom, chord_type::top}) {
        SCOPED_TRACE(r.at_foot + "\" from the " + (r.end == end_type::left ? "left" : "right") + ", " +
                     (r.left_trimmed ? "left" : "right") + " trim " + trim + "\", span " + span + "\", " +
                     (chord == chord_type::top ? "top" : "bottom") + " chord");
        auto joist = make_joist("16\"", span);
        if (r.left_trimmed)
          joist->set_left_trim(trim);
        else
          joist->set_right_trim(trim);
        std::unique_ptr<structure::plane_frame> frame;
        joist->build_model("", frame);
        const std::uint32_t nodes = frame->nodes_count();
        bool created = false;
        const structure::node& foot =
            joist->chord_node_at(*frame, stdplus::parse_length_specification(r.at_foot), r.end, chord, false,
                                 "0", &created);
        EXPECT_EQ(foot.x(), r.foot);
        EXPECT_EQ(foot.y() != 0, chord == chord_type::top);
        const structure::node& snapped =
            joist->chord_node_at(*frame, stdplus::parse_length_specification(r.snap_away), r.end, chord, false,
                                 "1.5\"", &created);
        EXPECT_EQ(snapped.index(), foot.index());
        EXPECT_FALSE(created);
        EXPECT_EQ(frame->nodes_count(), nodes);
      }
  }
}

// A place typed in decimals midway between two bottom-chord nodes, both
// within the snap (every snap 12"), goes to the node nearer the end it is
// measured from, so that a joist and its mirror image find mirrored nodes,
// whichever way the binary sum of the position and the trim falls. On the
// 16" x 10' stock with a 0.7" trim, 23.675" from the trimmed end is frame x
// 24.375" + 6.7e-16 from the left (midway between 12.75" and 36") and
// 95.625" - 3.6e-15 from the right (between 84" and 107.25"): each a hair
// nearer the node farther from its end.
TEST(Positions, APlaceTypedMidwayInDecimalsGoesToTheNodeNearerItsEnd) {
  const settings_guard guard;
  guard.settings().set_snap_end_section("12\"");
  struct row {
    end_type end;
    double node;  // frame x
  };
  for (const row& r : {row{end_type::left, 12.75}, row{end_type::right, 107.25}}) {
    SCOPED_TRACE(r.end == end_type::left ? "from the left, left trim" : "from the right, right trim");
    auto joist = make_joist("16\"", "119.3");
    if (r.end == end_type::left)
      joist->set_left_trim("0.7");
    else
      joist->set_right_trim("0.7");
    std::unique_ptr<structure::plane_frame> frame;
    joist->build_model("", frame);
    bool created = false;
    const structure::node& taken = joist->chord_node_at(*frame, stdplus::parse_length_specification("23.675"), r.end,
                                                        chord_type::bottom, false, "12\"", &created);
    EXPECT_EQ(taken.x(), r.node);
    EXPECT_EQ(taken.y(), 0);
    EXPECT_FALSE(created);
  }
}

// A position typed at the span's end is on the joist, however the span was
// typed: 11'11.3" is 132" + 11.3" in binary, 1.1e-14 below 143.3".
TEST(Positions, APositionTypedAtTheSpansEndIsOnTheJoist) {
  auto joist = make_joist("16\"", "11'11.3\"");
  EXPECT_FALSE(joist->beyond_span(stdplus::parse_length_specification("143.3")));
  EXPECT_FALSE(joist->beyond_span(stdplus::parse_length_specification("11'11.3\"")));
  EXPECT_TRUE(joist->beyond_span(stdplus::parse_length_specification("143.31")));
}

TEST(Positions, PlateSnap) {
  // Bottom chord 0-24-48 with a plate 6 in wide centred on the middle node.
  auto frame = frame_of({{0, 0}, {24, 0}, {48, 0}, {0, 10}, {48, 10}}, {{0, 1}, {1, 2}, {3, 4}});
  structure::plate_tpi95 plate;
  plate.set_left(-3);
  plate.set_width(6);
  frame->node_at(1).set_plate(plate);
  EXPECT_TRUE(brindlast::plate_covers(21, frame->node_at(1)));
  EXPECT_TRUE(brindlast::plate_covers(27, frame->node_at(1)));
  EXPECT_FALSE(brindlast::plate_covers(27.01L, frame->node_at(1)));
  EXPECT_FALSE(brindlast::plate_covers(0, frame->node_at(0)));

  auto joist = make_joist("12\"", "48");
  bool created = false;
  // 2.5 in from the node: beyond the snap distance, inside the plate.
  structure::node& on_plate = joist->chord_node_at(*frame, 26.5L, end_type::left,
                                                   chord_type::bottom, true, "1.5\"", &created);
  EXPECT_EQ(on_plate.index(), 1u);
  EXPECT_FALSE(created);
  structure::node& off_plate = joist->chord_node_at(*frame, 26.5L, end_type::left,
                                                    chord_type::bottom, false, "1.5\"", &created);
  EXPECT_EQ(off_plate.x(), 26.5);
  EXPECT_TRUE(created);
}

// A position in a gap of the chord (a missing member) is refused with the
// position, from either end, and the frame is left as it was; near the
// gap's end it goes to the node there, from either end alike.
TEST(Positions, ChordCutWhereTheItemActs) {
  auto joist = make_joist("12\"", "50");
  for (const end_type end : {end_type::left, end_type::right}) {
    auto frame = gapped_frame();
    EXPECT_EQ(error_text([&] {
                joist->chord_node_at(*frame, 25, end, chord_type::bottom, false, "1.5\"", nullptr);
              }),
              std::string("A loading, support, or advanced command specifies position 25\"") +
                  (end == end_type::right ? " from the right end" : "") +
                  ", where the chord has no member (a missing member cuts it there)");
    EXPECT_EQ(frame->nodes_count(), 8u);
    EXPECT_EQ(frame->members_count(), 5u);
  }
  // 1 in inside the gap, from either end: the node at its start, within the
  // snap distance; nothing is made.
  for (const auto& [position, end] : {std::pair{21.0L, end_type::left},
                                      std::pair{29.0L, end_type::right}}) {
    auto frame = gapped_frame();
    const structure::node& n =
        joist->chord_node_at(*frame, position, end, chord_type::bottom, false, "1.5\"", nullptr);
    EXPECT_EQ(n.x(), 20);
    EXPECT_EQ(frame->nodes_count(), 8u);
  }
  // Beside the gap the member is split as before.
  auto frame = gapped_frame();
  EXPECT_EQ(joist->chord_node_at(*frame, 35, end_type::left, chord_type::bottom, false, "1.5\"",
                                 nullptr).x(),
            35);
}

TEST(Positions, NoChordToActOn) {
  auto joist = make_joist("12\"", "50");
  // Top chord members only: nothing serves the bottom chord.
  auto top_only = frame_of({{0, 0}, {50, 0}, {0, 5}, {50, 5}}, {{2, 3}});
  try {
    joist->chord_node_at(*top_only, 25, end_type::left, chord_type::bottom, false, "1.5\"",
                         nullptr);
    ADD_FAILURE() << "placed";
  } catch (const brindlast::exception_no_member_available& e) {
    EXPECT_STREQ(e.what(),
                 "A loading, support, or advanced command specifies position 25\", which is "
                 "past the end of the Brindlast");
  }
  EXPECT_STREQ(brindlast::exception_no_member_available(12.3456789L).what(),
               "A loading, support, or advanced command specifies position 12.3457\", which is "
               "past the end of the Brindlast");

  // A frame without a top chord gives a clear error instead of node -1.
  auto bottom_only = frame_of({{0, 0}, {50, 0}}, {{0, 1}});
  EXPECT_EQ(error_text([&] {
              joist->chord_node_at(*bottom_only, 25, end_type::left, chord_type::bottom, false,
                                   "1.5\"", nullptr);
            }),
            "The top chord of the frame has no node");
}

}  // namespace

// A position before the end it is measured from is refused by name for
// every load and modification kind, from either end, as one past the span
// is, in one line for a stretch with both ends off; a stretch with both
// faults names both.
TEST(Positions, EveryKindRefusesANegativePosition) {
  const settings_guard guard;
  auto joist = make_joist("12\"", "10'");
  using check = std::function<void(const std::string&, const std::string&, end_type,
                                   std::string&)>;
  // Each kind's check of a stretch From-To (a concentrated load: of From).
  const auto stretch_kind = [&](auto made) -> check {
    return [&joist, made](const std::string& from, const std::string& to, end_type end,
                          std::string& message) {
      auto spec = made();
      spec->set_from(from);
      spec->set_to(to);
      spec->set_end(end);
      spec->check_length(*joist, message);
    };
  };
  struct kind {
    const char* name;  // as the lines name it
    check check_length;
    bool stretch;  // From and To (else one position)
  };
  const kind kinds[] = {
      {"distributed loads",
       stretch_kind([] { return std::make_unique<brindlast::load_uniform>(); }), true},
      {"distributed loads",
       stretch_kind([] { return std::make_unique<brindlast::load_linearly_variable>(); }), true},
      {"concentrated loads",
       [&joist](const std::string& from, const std::string&, end_type end, std::string& message) {
         brindlast::load_concentrated load;
         load.set_position(from);
         load.set_end(end);
         load.check_length(*joist, message);
       },
       false},
      {"double members", stretch_kind([] { return std::make_unique<brindlast::double_member>(); }),
       true},
      {"missing members",
       stretch_kind([] { return std::make_unique<brindlast::missing_member>(); }), true},
      {"missing webs", stretch_kind([] { return std::make_unique<brindlast::missing_web>(); }),
       true},
      {"gussets", stretch_kind([] { return std::make_unique<brindlast::gusset>(); }), true},
  };
  for (const kind& k : kinds) {
    SCOPED_TRACE(k.name);
    const std::string verb = std::string(k.name) == "concentrated loads" ? "is" : "extends";
    const std::string negative =
        "\n  One or more " + std::string(k.name) + " has a negative position.";
    const std::string beyond =
        "\n  One or more " + std::string(k.name) + " " + verb + " beyond the length of the joist.";
    for (end_type end : {end_type::left, end_type::right}) {
      SCOPED_TRACE(end == end_type::left ? "from the left" : "from the right");
      struct row {
        const char* from;
        const char* to;  // a concentrated load has none
        std::string expected;
        bool stretch_only = false;
      };
      const row rows[] = {
          {"0", "10'", ""},
          {"-1\"", "4'", negative},
          {"4'", "-1\"", negative, true},
          {"-6'", "-1'", negative},
          {"10'1\"", "4'", beyond},
      };
      for (const row& r : rows) {
        if (r.stretch_only && !k.stretch) continue;
        std::string message;
        k.check_length(r.from, r.to, end, message);
        EXPECT_EQ(message, r.expected) << r.from << " to " << r.to;
      }
    }
    // Both faults in one stretch: both lines.
    if (k.stretch) {
      std::string both;
      k.check_length("-1'", "11'", end_type::left, both);
      EXPECT_EQ(both, beyond + negative);
    }
  }
}

// The loads before the left end: the analysis does not start.
TEST(Positions, LoadsBeforeTheLeftEndStopTheAnalysis) {
  const settings_guard guard;
  guard.settings().set_template_files("");
  auto joist = joist_fixture::make_new_joist("12\"", "16'");
  auto uniform = std::make_unique<brindlast::load_uniform>();
  uniform->set_from("-6'");
  uniform->set_to("12'");
  uniform->set_live_magnitude(16);
  uniform->set_pounds_per_linear_foot(true);
  joist->add_load(std::move(uniform));
  auto point = std::make_unique<brindlast::load_concentrated>();
  point->set_position("-10'");
  point->set_point(true);
  point->set_live_magnitude(100);
  joist->add_load(std::move(point));
  joist->regenerate("");
  std::string message;
  joist->validate(message);
  EXPECT_EQ(message,
            "\n  One or more distributed loads has a negative position."
            "\n  One or more concentrated loads has a negative position.");
}
