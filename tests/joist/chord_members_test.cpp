// The double member, the missing member and the missing web: which members
// they choose in regenerated joists and in small frames, the doubled
// section, the removal from the highest index down with the member plates
// renumbered, and their length checks.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "common/error_text.h"
#include "joist/apply_double.h"
#include "joist/chord_cuts.h"
#include "joist/double_member.h"
#include "joist/flip.h"
#include "joist/missing_member.h"
#include "joist/missing_member_aux.h"
#include "joist/missing_web.h"
#include "joist/missing_web_aux.h"
#include "joist/pass_codes.h"
#include "advanced_fixture.h"

namespace {

using advanced_fixture::add_member;
using advanced_fixture::add_node;
using advanced_fixture::add_plate;
using advanced_fixture::Advanced;
using advanced_fixture::count_message;
using advanced_fixture::joist_with;
using advanced_fixture::kinds_of;
using advanced_fixture::pass_named;
using advanced_fixture::specs;
using brindlast::chord_type;
using brindlast::end_type;
using test_support::error_text;

// Builds a heap-owned spec of the given kind over the stretch from `from` to `to`, measured from
// `end`. It defaults to the bottom chord from the left. The chord is set only for kinds other than
// missing_web.
template <class Kind>
std::unique_ptr<Kind> stretch(const std::string& from, const std::string& to,
                              chord_type chord = chord_type::bottom,
                              end_type end = end_type::left) {
  auto spec = std::make_unique<Kind>();
  spec->set_from(from);
  spec->set_to(to);
  spec->set_end(end);
  // The `if constexpr` discards the call when compiling for missing_web, so that kind never needs
  // a `set_chord` member.
  if constexpr (!std::is_same_v<Kind, brindlast::missing_web>) spec->set_chord(chord);
  return spec;
}

// Both ends must share one y, compared exactly. The bottom chord is the line at y 0, and the top
// is any other horizontal line. For example, a member from (0,5) to (10,5) is on the top chord but
// not on the bottom.
bool horizontal_on(const structure::member& m, chord_type chord) {
  const double y = m.from_node().y();
  if (m.to_node().y() != y) return false;
  return chord == chord_type::bottom ? y == 0 : y != 0;
}

// Both end x values must lie in the closed range. A member from 10 to 20.01 is outside [0, 20],
// while one ending exactly at 20 is inside.
bool within(const structure::member& m, double start, double end) {
  const auto in = [&](double x) { return start <= x && x <= end; };
  return in(m.from_node().x()) && in(m.to_node().x());
}

// The members of the chord inside [start, end] have "double2x4", every
// other one "2x4"; answers how many were doubled.
int expect_doubled(const structure::system& pass, chord_type chord, double start, double end) {
  // Every member is checked, not just chord members, so a stray "double2x4" on a web also fails
  // the test.
  int doubled = 0;
  for (auto m = pass.members_begin(); m != pass.members_end(); ++m) {
    const bool chosen = horizontal_on(*m, chord) && within(*m, start, end);
    EXPECT_EQ(m->cross_section_id(), chosen ? "double2x4" : "2x4") << "member " << m->index();
    doubled += chosen;
  }
  return doubled;
}

// Exact comparison: this finds the node a spec inserts at a position, such as the node at x 48, y
// 0 that a stretch ending at 4' must make.
bool has_chord_node(const structure::system& pass, double x, double y) {
  return std::any_of(pass.nodes_begin(), pass.nodes_end(),
                     [&](const structure::node& n) { return n.x() == x && n.y() == y; });
}

// Every member plate grips a member that ends at the plate's node.
void expect_plates_grip_their_members(const structure::system& pass) {
  // Nodes without a plate are skipped. The ASSERT stops this helper before `member_at` is given an
  // index that a removal has left past the end of the list.
  for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n) {
    const structure::plate* plate = n->plate();
    if (!plate) continue;
    for (auto p = plate->member_plates_begin(); p != plate->member_plates_end(); ++p) {
      ASSERT_LT((*p)->member_id(), pass.members_count());
      const structure::member& m = pass.member_at((*p)->member_id());
      EXPECT_TRUE(m.from() == n->index() || m.to() == n->index())
          << "node " << n->index() << " member " << m.index();
    }
  }
}

using DoubleMember = Advanced;

// Positions are in inches, so 0' to 4' is x 0 to 48 on the bottom chord.
TEST_F(DoubleMember, DoublesTheChordMembersInsideInEveryPass) {
  auto joist = joist_with(specs(stretch<brindlast::double_member>("0'", "4'")));
  joist->regenerate("");
  for (const auto& pass : joist->passes()) {
    SCOPED_TRACE(pass->name());
    EXPECT_TRUE(has_chord_node(*pass, 48, 0));
    // At least three chord members fall inside [0, 48] once the chord is split at 48.
    EXPECT_GE(expect_doubled(*pass, chord_type::bottom, 0, 48), 3);
    const auto& section = dynamic_cast<const structure::cross_section_rectangle&>(
        *pass->find_cross_section("double2x4"));
    // The section dimensions give area 3.5 * 3 = 10.5, I = b h^3 / 12 = 3.5 * 27 / 12, and section
    // modulus b h^2 / 6 = 3.5 * 9 / 6.
    EXPECT_EQ(section.name(), "double 2x4");
    EXPECT_EQ(section.width(), 3.5);
    EXPECT_EQ(section.height(), 3.0);
    EXPECT_DOUBLE_EQ(section.area_cross_section(), 10.5);
    EXPECT_DOUBLE_EQ(section.moment_of_inertia_z(), 3.5 * 27 / 12);
    EXPECT_DOUBLE_EQ(section.sx(), 3.5 * 9 / 6);
    // The note is written once, into the DL pass only; every other pass has none.
    EXPECT_EQ(count_message(*pass, "- Double members have been considered"),
              pass->name() == "DL" ? 1 : 0);
  }
  // The DL pass holds exactly one entry with this text, and its kind is 7.
  EXPECT_EQ(kinds_of(pass_named(*joist, "DL"), "- Double members have been considered"),
            std::vector<int>{7});
}

TEST_F(DoubleMember, PositionsInEitherOrderOnEitherChord) {
  // `start` and `end_x` are the x range whose chord members must end up doubled.
  struct row {
    const char* from;
    const char* to;
    chord_type chord;
    end_type end;
    double start;
    double end_x;
  };
  // Reversed positions give the same range, here 2' to 6' (x 24 to 72). From the right end, 0 to
  // 3' lands on x 84 to 120, which means the fixture's joist is 120 long: 120 - 36 = 84.
  const row table[] = {
      {"6'", "2'", chord_type::bottom, end_type::left, 24, 72},
      {"2'", "6'", chord_type::bottom, end_type::left, 24, 72},
      {"2'", "6'", chord_type::top, end_type::left, 24, 72},
      {"0", "3'", chord_type::top, end_type::right, 84, 120},
  };
  for (const row& r : table) {
    SCOPED_TRACE(std::string(r.from) + " to " + r.to);
    auto joist = joist_with(specs(stretch<brindlast::double_member>(r.from, r.to, r.chord, r.end)));
    joist->regenerate("");
    // Only a positive count is asked for, since how the chord splits inside the range is not fixed
    // here.
    for (const auto& pass : joist->passes())
      EXPECT_GT(expect_doubled(*pass, r.chord, r.start, r.end_x), 0) << pass->name();
  }
}

// The stretches 0–48 and 24–72 overlap, so every bottom chord member within their union, [0, 72],
// must carry the doubled section.
TEST_F(DoubleMember, OverlappingStretchesShareOneSection) {
  auto joist = joist_with(specs(stretch<brindlast::double_member>("0", "4'"),
                                stretch<brindlast::double_member>("2'", "6'")));
  joist->regenerate("");
  for (const auto& pass : joist->passes()) {
    int doubled = 0;
    for (auto m = pass->members_begin(); m != pass->members_end(); ++m) {
      const bool chosen = horizontal_on(*m, chord_type::bottom) && within(*m, 0, 72);
      EXPECT_EQ(m->cross_section_id(), chosen ? "double2x4" : "2x4");
      doubled += chosen;
    }
    EXPECT_GT(doubled, 0);
    // The section found under "double2x4" still has the height 3.0 of the doubled 2x4.
    EXPECT_EQ(pass->find_cross_section("double2x4")->height(), 3.0);
  }
}

TEST_F(DoubleMember, AfterAFlipTheBottomChordIsTheLineAtZero) {
  auto joist = joist_with(specs(stretch<brindlast::double_member>("0'", "4'"),
                                std::make_unique<brindlast::flip>()));
  joist->regenerate("");
  const auto& dl = pass_named(*joist, "DL");
  // The doubling follows the flipped geometry: the chosen members are the ones on the line at y 0
  // after the flip.
  EXPECT_GE(expect_doubled(dl, chord_type::bottom, 0, 48), 3);
  // The line at y 0 is the template's top chord: its members end at 24
  // and 48, where the bottom chord has none before the flip.
  EXPECT_TRUE(has_chord_node(dl, 24, 0));
}

TEST_F(DoubleMember, ApplyDoubleChoosesChordMembersInside) {
  // This is a hand-built frame. b2 sits at 20.01, just past the end 20, so `past` is never chosen.
  // `web` rises from y 0 to y 5 and is never chosen either.
  structure::plane_frame frame;
  const std::uint32_t b0 = add_node(frame, 0, 0);
  const std::uint32_t b1 = add_node(frame, 10, 0);
  const std::uint32_t b2 = add_node(frame, 20.01, 0);
  const std::uint32_t t0 = add_node(frame, 0, 5);
  const std::uint32_t t1 = add_node(frame, 10, 5);
  const std::uint32_t bottom = add_member(frame, b0, b1);
  const std::uint32_t past = add_member(frame, b1, b2);
  const std::uint32_t web = add_member(frame, b0, t1, "weba");
  const std::uint32_t top = add_member(frame, t0, t1);
  struct row {
    chord_type chord;
    std::vector<std::uint32_t> chosen;
  };
  // With the out-of-range chord value 2, both horizontal members inside [0, 20] are chosen, at y 0
  // and at y 5. The diagonal `web` is still left out, so the horizontal test applies whatever the
  // chord.
  const row table[] = {
      {chord_type::bottom, {bottom}},
      {chord_type::top, {top}},
      {static_cast<chord_type>(2), {bottom, top}},  // no chord test
  };
  for (const row& r : table) {
    // The arguments are the section id, the chord, and the stretch 0 to 20. Each row builds its
    // own functor and asks only `selects`, without changing the frame.
    const brindlast::apply_double functor("double2x4", r.chord, 0, 20);
    std::vector<std::uint32_t> chosen;
    for (std::uint32_t m : {bottom, past, web, top})
      if (functor.selects(frame.member_at(m))) chosen.push_back(m);
    EXPECT_EQ(chosen, r.chosen) << static_cast<int>(r.chord);
  }
  // Applying the functor to every member changes only the selected member's section. `past` and
  // `web` keep "2x4".
  std::for_each(frame.members_begin(), frame.members_end(),
                brindlast::apply_double("double2x4", chord_type::bottom, 0, 20));
  EXPECT_EQ(frame.member_at(bottom).cross_section_id(), "double2x4");
  EXPECT_EQ(frame.member_at(past).cross_section_id(), "2x4");
  EXPECT_EQ(frame.member_at(web).cross_section_id(), "2x4");
}

TEST_F(DoubleMember, WithoutARectangular2x4TheNodesAreMadeAndTheApplyFails) {
  // The ladder frame loses its "2x4" section before the apply.
  auto joist = joist_fixture::make_joist("12\"", "4'");
  auto frame = advanced_fixture::ladder();
  frame->remove_cross_section_id("2x4");
  auto spec = stretch<brindlast::double_member>("0", "1'");
  // The apply throws the rectangular-section message. The check below shows the node at 12 was
  // inserted before the failure, so the frame is left split.
  EXPECT_EQ(error_text([&] { spec->apply(*frame, *joist, brindlast::pass_code_dl, 2); }),
            "Double Member may only be applied to rectangular cross sections");
  EXPECT_TRUE(has_chord_node(*frame, 12, 0));
}

// `check_length` appends a line starting with a newline and two spaces for each problem, and
// leaves the message empty when the stretch fits the 10' joist. "10'1" runs 1 past 120.
TEST_F(DoubleMember, CheckLengthAlsoReportsNegativePositions) {
  auto joist = joist_fixture::make_joist("12\"", "10'");
  struct row {
    const char* from;
    const char* to;
    const char* reported;
  };
  const row table[] = {
      {"0", "10'", ""},
      {"-1", "2'", "\n  One or more double members has a negative position."},
      {"0", "10'1", "\n  One or more double members extends beyond the length of the joist."}};
  for (const row& r : table) {
    std::string message;
    stretch<brindlast::double_member>(r.from, r.to)->check_length(*joist, message);
    EXPECT_EQ(message, r.reported) << r.from;
  }
}

using MissingMember = Advanced;

// The missing member is compared pass by pass with a double member over the same stretch. The
// members the double member marks are exactly the ones the missing member must remove.
TEST_F(MissingMember, RemovesTheChordMembersInsideAndRenumbersThePlates) {
  // The double member over the same stretch chooses the same members. (The
  // supports at the ends need their chord.)
  auto doubled = joist_with(specs(stretch<brindlast::double_member>("2'", "4'")));
  doubled->regenerate("");
  auto joist = joist_with(specs(stretch<brindlast::missing_member>("2'", "4'")));
  joist->regenerate("");
  ASSERT_EQ(joist->passes().size(), doubled->passes().size());
  const std::string note =
      "- Cut chord(s) have been considered.  Cutting chords is not endorsed by Brindlast "
      "Corporation.";
  for (std::size_t i = 0; i < joist->passes().size(); ++i) {
    const structure::plane_frame& pass = *joist->passes()[i];
    const structure::plane_frame& reference = *doubled->passes()[i];
    SCOPED_TRACE(pass.name());
    // The count of "double2x4" members in the reference pass is the number of members removed from
    // the matching pass.
    const int chosen = static_cast<int>(
        std::count_if(reference.members_begin(), reference.members_end(),
                      [](const structure::member& m) { return m.cross_section_id() == "double2x4"; }));
    EXPECT_GE(chosen, 2);
    EXPECT_EQ(pass.members_count(), reference.members_count() - chosen);
    // Both specs split the chord at 24 and 48 in the same way, so node counts match; only members
    // differ.
    EXPECT_EQ(pass.nodes_count(), reference.nodes_count());
    for (auto m = pass.members_begin(); m != pass.members_end(); ++m)
      EXPECT_FALSE(horizontal_on(*m, chord_type::bottom) && within(*m, 24, 48));
    // After the removal every plate must still point at a member that ends at its node, which
    // needs plate member ids to have been renumbered.
    expect_plates_grip_their_members(pass);
    EXPECT_EQ(count_message(pass, note), pass.name() == "DL" ? 1 : 0);
  }
  EXPECT_EQ(kinds_of(pass_named(*joist, "DL"), note), std::vector<int>{7});
}

TEST_F(MissingMember, RemovalRunsFromTheHighestIndexDown) {
  // Members 9 and 14 are bottom-chord members inside [0, 20]; every other
  // one is vertical. Member 24 moves to 22, and so does its plate's grip.
  structure::plane_frame frame;
  for (std::uint32_t i = 0; i < 25; ++i) {
    const bool chord = i == 9 || i == 14;
    const double x = chord ? i : 30 + i;
    const std::uint32_t a = add_node(frame, x, 0);
    const std::uint32_t b = add_node(frame, chord ? x + 1 : x, chord ? 0 : 5);
    add_member(frame, a, b, "m" + std::to_string(i));
  }
  // The plate sits at the from node of member 24 and grips that member.
  add_plate(frame, frame.member_at(24).from(), 3, {24});

  // `std::for_each` returns its functor after visiting every member, so the collected indexes are
  // read from the returned copy, not from the temporary passed in.
  const auto set = std::for_each(frame.members_begin(), frame.members_end(),
                                 brindlast::missing_member_aux::missing_set(chord_type::bottom, 0, 20));
  EXPECT_EQ(set.indexes(), (std::set<std::uint32_t>{9, 14}));
  // Removing 14 before 9 keeps index 9 valid. Removing 9 first would shift the old 14 down to 13,
  // and index 14 would then name the old member 15.
  set.remove_from(frame);
  ASSERT_EQ(frame.members_count(), 23u);
  // After both removals, old 10 is at 9, old 15 is at 13 (two below), and old 24 is at 22.
  EXPECT_EQ(frame.member_at(9).category(), "m10");
  EXPECT_EQ(frame.member_at(13).category(), "m15");
  EXPECT_EQ(frame.member_at(22).category(), "m24");
  const structure::plate& plate = *frame.member_at(22).from_node().plate();
  // The plate's grip was renumbered from 24 to 22 along with the member.
  EXPECT_EQ((*plate.member_plates_begin())->member_id(), 22u);
}

TEST_F(MissingMember, EqualPositionsMakeTheNodeAndRemoveNothing) {
  auto joist = joist_fixture::make_joist("12\"", "4'");
  auto frame = advanced_fixture::ladder();
  // "1'" and "12\"" are the same position, x 12, so the stretch is empty.
  stretch<brindlast::missing_member>("1'", "12\"")->apply(*frame, *joist, brindlast::pass_code_dl, 2);
  EXPECT_TRUE(has_chord_node(*frame, 12, 0));
  // The chord is still split at 12, adding a node and a member, but no member lies inside an empty
  // stretch to be removed.
  EXPECT_EQ(frame->nodes_count(), 7u);
  EXPECT_EQ(frame->members_count(), 5u);  // the split, nothing removed
  // The cut-chord note is written even though nothing was removed.
  EXPECT_EQ(kinds_of(*frame,
                     "- Cut chord(s) have been considered.  Cutting chords is not endorsed by "
                     "Brindlast Corporation."),
            std::vector<int>{7});
}

using MissingWeb = Advanced;

TEST_F(MissingWeb, RemovesTheWebsTouchingTheStretchAndNoChord) {
  // The joist with no specs is the reference for each pass's counts.
  auto plain = joist_with(specs());
  plain->regenerate("");
  auto joist = joist_with(specs(stretch<brindlast::missing_web>("2'", "3'")));
  joist->regenerate("");
  const std::string note =
      "- Cut webs have been considered.  Cutting Webs is not endorsed by Brindlast Corporation.";
  for (std::size_t i = 0; i < joist->passes().size(); ++i) {
    const structure::plane_frame& pass = *joist->passes()[i];
    const structure::plane_frame& reference = *plain->passes()[i];
    SCOPED_TRACE(pass.name());
    // A web is any non-horizontal member not in category "osb" or "post" whose x extent meets [24,
    // 36] (2' to 3'), ends included.
    const auto touches = [](const structure::member& m) {
      const double low = std::min(m.from_node().x(), m.to_node().x());
      const double high = std::max(m.from_node().x(), m.to_node().x());
      return m.from_node().y() != m.to_node().y() && m.category() != "osb" &&
             m.category() != "post" && low <= 36 && high >= 24;
    };
    const auto webs = std::count_if(reference.members_begin(), reference.members_end(), touches);
    EXPECT_GT(webs, 0);
    // Exactly the touching webs are gone from each pass, and none are left.
    EXPECT_EQ(pass.members_count(), reference.members_count() - webs);
    EXPECT_EQ(std::count_if(pass.members_begin(), pass.members_end(), touches), 0);
    EXPECT_EQ(pass.nodes_count(), reference.nodes_count());  // no nodes made
    const auto horizontal = [](const structure::member& m) {
      return m.from_node().y() == m.to_node().y();
    };
    // Horizontal members keep their count, so no chord member was removed alongside the webs.
    EXPECT_EQ(std::count_if(pass.members_begin(), pass.members_end(), horizontal),
              std::count_if(reference.members_begin(), reference.members_end(), horizontal));
    expect_plates_grip_their_members(pass);
    EXPECT_EQ(count_message(pass, note), pass.name() == "DL" ? 1 : 0);
  }
  EXPECT_EQ(kinds_of(pass_named(*joist, "DL"), note), std::vector<int>{7});
}

TEST_F(MissingWeb, ChoosesByCategoryAndTouchingExtent) {
  structure::plane_frame frame;
  struct row {
    double x1, y1, x2, y2;
    const char* category;
    bool removed;
  };
  // The stretch is [10, 20].
  const row table[] = {
      {12, 0, 12, 5, "post", false},     {14, 0, 14, 5, "endpost", true},
      {16, 0, 18, 5, "osb", false},      {0, 0, 10, 5, "weba", true},  // touches at 10
      {25, 0, 15, 5, "weba", true},      // only its top inside
      {20, 0, 28, 5, "weba", true},      // touches at 20
      {21, 0, 30, 5, "weba", false},     {11, 0, 19, 0, "chord", false},
      {11, 5, 19, 5, "weba", false},     // horizontal whatever its category
  };
  for (const row& r : table)
    add_member(frame, add_node(frame, r.x1, r.y1), add_node(frame, r.x2, r.y2), r.category);
  // The bounds 10 and 20 are exact, and the set from them is the reference for the row flags and
  // for the shifted bounds below.
  const auto set = std::for_each(frame.members_begin(), frame.members_end(),
                                 brindlast::missing_web_aux::missing_set(10, 20));
  for (std::uint32_t i = 0; i < std::size(table); ++i)
    EXPECT_EQ(set.indexes().count(i) == 1, table[i].removed) << i;
  // Bounds typed at 10 and 20 that binary sums of decimal positions and
  // trims leave a few units in the last place inside take the same webs.
  const auto typed = std::for_each(frame.members_begin(), frame.members_end(),
                                   brindlast::missing_web_aux::missing_set(10 + 7e-15L, 20 - 7e-15L));
  EXPECT_EQ(typed.indexes(), set.indexes());
  set.remove_from(frame);
  // 9 members less the 4 removed leave 5.
  EXPECT_EQ(frame.members_count(), 5u);
}

TEST_F(MissingWeb, PositionsFromTheRightAndTheLengthChecks) {
  // From the right end the same webs go as over the mirrored stretch.
  auto left = joist_with(specs(stretch<brindlast::missing_web>("7'", "8'")));
  left->regenerate("");
  auto right = joist_with(specs(stretch<brindlast::missing_web>("3'", "2'", chord_type::bottom,
                                                                end_type::right)));
  right->regenerate("");
  // Only the DL member counts are compared between the two joists.
  EXPECT_EQ(pass_named(*left, "DL").members_count(), pass_named(*right, "DL").members_count());

  auto joist = joist_fixture::make_joist("12\"", "10'");
  // A negative position is reported too, in a line of its own.
  struct row {
    const char* from;
    const char* to;
    const char* reported;  // the end of the line after the kind's name
  };
  // A null `reported` means both messages must stay empty.
  const row table[] = {{"-1", "2'", " has a negative position."},
                       {"0", "10'", nullptr},
                       {"0", "11'", " extends beyond the length of the joist."}};
  for (const row& r : table) {
    std::string web_message;
    std::string chord_message;
    stretch<brindlast::missing_web>(r.from, r.to)->check_length(*joist, web_message);
    stretch<brindlast::missing_member>(r.from, r.to)->check_length(*joist, chord_message);
    // The two kinds use the same wording after their own name, each line starting with a newline
    // and two spaces.
    EXPECT_EQ(web_message,
              r.reported ? std::string("\n  One or more missing webs") + r.reported : "");
    EXPECT_EQ(chord_message,
              r.reported ? std::string("\n  One or more missing members") + r.reported : "");
  }
}

// An edit of the frame being built, made by a modification of its own at
// stage 2 between two asks for the top chord's uncovered stretches (after
// a first change, when there is one). Each edit changes the stretches, and
// most keep the frame's counts of nodes and members and its first node:
// the stretches kept from the first ask must be found anew, as a frame
// never built would give them.
class frame_edit : public brindlast::advanced_spec {
 public:
  // This value is returned by `type_id`.
  static constexpr int id = 43;
  using edit_type = std::function<void(structure::plane_frame&)>;
  // Holds one ask's results. `before` and `after` come from the joist's pass-level query around
  // the edit; `before_fresh` and `fresh` come from computing the stretches directly on the frame.
  struct seen {
    std::vector<brindlast::chord_cut> before, before_fresh, after, fresh;
  };

  // The record vector is shared, so the test still sees what any clone of this spec pushes.
  frame_edit(edit_type first, edit_type edit, std::shared_ptr<std::vector<seen>> asks)
      : m_first(std::move(first)), m_edit(std::move(edit)), m_asks(std::move(asks)) {}
  // The copy keeps the same shared vector, so records from clones land in the test's list.
  frame_edit* clone() const override { return new frame_edit(*this); }
  bool edit() override { return true; }
  double order() const override { return 10; }
  void apply(structure::plane_frame& frame, brindlast::brindlast& joist, structure::pass_code_type,
             int stage) override {
    // Only stage 2 asks and edits; every other stage leaves the frame alone.
    if (stage != 2) return;
    seen ask;
    // The optional first change runs before the first ask, so that ask already sees it.
    if (m_first) m_first(frame);
    ask.before = joist.pass_uncovered_stretches(frame, chord_type::top);
    // The direct computation on the frame is the reference the joist's answer must match.
    ask.before_fresh = brindlast::uncovered_stretches(frame, chord_type::top);
    m_edit(frame);
    ask.after = joist.pass_uncovered_stretches(frame, chord_type::top);
    ask.fresh = brindlast::uncovered_stretches(frame, chord_type::top);
    // The record is pushed only after both asks. An edit that throws leaves nothing recorded, and
    // the empty check in the test catches that.
    m_asks->push_back(ask);
  }
  // Reading, writing and the length check do nothing for this spec.
  void read(const stdplus::ini_mem&, const std::string&) override {}
  int type_id() const override { return id; }
  void write(stdplus::ini_mem&, const std::string&) const override {}
  void check_length(const brindlast::brindlast&, std::string&) const override {}

 private:
  edit_type m_first;
  edit_type m_edit;
  std::shared_ptr<std::vector<seen>> m_asks;
};

// Reduces cuts to their start and end pairs, so the comparisons below look at positions only.
std::vector<std::pair<long double, long double>> ends(const std::vector<brindlast::chord_cut>& cuts) {
  std::vector<std::pair<long double, long double>> list;
  for (const brindlast::chord_cut& cut : cuts) list.emplace_back(cut.start, cut.end);
  return list;
}

// The top chord member of the frame from x 48 to x 72 (the 12' New joist's
// top chord runs at y 10.375 with nodes every 2').
structure::member& top_member_48_72(structure::plane_frame& frame) {
  // A top chord member is horizontal at a non-zero y. It may run in either direction between x 48
  // and 72.
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m)
    if (m->from_node().y() != 0 && m->to_node().y() == m->from_node().y() &&
        std::min(m->from_node().x(), m->to_node().x()) == 48 && std::max(m->from_node().x(), m->to_node().x()) == 72)
      return *m;
  // Throwing inside an edit aborts that ask before it is recorded.
  throw std::runtime_error("no top chord member from x 48 to x 72");
}

// `top` chooses between a node off y 0 and one at y 0. The first match in node order is returned.
structure::node& node_at_x(structure::plane_frame& frame, double x, bool top) {
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    if (n->x() == x && (n->y() != 0) == top) return *n;
  throw std::runtime_error("no node at x " + std::to_string(x));
}

TEST_F(Advanced, TheUncoveredStretchesFollowEveryChangeOfTheFrameBeingBuilt) {
  struct row {
    const char* what;
    frame_edit::edit_type first;  // before the first ask; none when null
    frame_edit::edit_type edit;
  };
  // This removes the top member from 48 to 72 by its current index.
  const auto remove_top_48_72 = [](structure::plane_frame& frame) {
    frame.remove_member(top_member_48_72(frame).index());
  };
  const row rows[] = {
      // A chord member taken out and a web put in its place in the list.
      {"a chord member replaced by a web", nullptr,
       [](structure::plane_frame& frame) {
         structure::member& chord = top_member_48_72(frame);
         const std::uint32_t from = chord.from();
         frame.remove_member(chord.index());
         // The web copies member 0's other properties, and its ends are then set from the chord's
         // start to the bottom node at 60.
         structure::member web(frame.member_at(0));
         web.set_from(from);
         web.set_to(node_at_x(frame, 60, false).index());
         frame.add_member(web);
       }},
      // A chord member turned into a web by one of its ends.
      {"a chord member's end moved to the other chord", nullptr,
       [](structure::plane_frame& frame) {
         structure::member& chord = top_member_48_72(frame);
         // `to()` gives an assignable index, so the member keeps its place in the list while its
         // end moves to the bottom chord.
         chord.to() = node_at_x(frame, 60, false).index();
       }},
      {"a chord member's start moved to the other chord", nullptr,
       [](structure::plane_frame& frame) {
         structure::member& chord = top_member_48_72(frame);
         chord.from() = node_at_x(frame, 60, false).index();
       }},
      // A top chord node moved down onto the bottom chord's line.
      {"a top chord node moved off its chord", nullptr,
       [](structure::plane_frame& frame) { node_at_x(frame, 72, true).y() = 0; }},
      // The stretch from 48 to 72 that the member's removal left follows
      // its end node from 72 to 70.
      {"a top node moved along its chord beside a member taken out", remove_top_48_72,
       [](structure::plane_frame& frame) { node_at_x(frame, 72, true).x() = 70; }},
      // The top member from 48 to 72 put last in the list, then the last
      // member taken out.
      {"the last member of the list removed",
       [](structure::plane_frame& frame) {
         // The member is copied before removal, because a reference into the list would not
         // outlive the removal. Re-adding the copy puts it last.
         const structure::member last(top_member_48_72(frame));
         frame.remove_member(last.index());
         frame.add_member(last);
       },
       [](structure::plane_frame& frame) { frame.remove_member(frame.members_count() - 1); }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    auto asks = std::make_shared<std::vector<frame_edit::seen>>();
    // Each row gets a fresh 12' joist and its own record vector.
    auto joist = joist_fixture::make_new_joist("12\"", "12'");
    joist->add_advanced(std::make_unique<frame_edit>(r.first, r.edit, asks));
    try {
      // Later stages may fail on the edited frame; only what was recorded at stage 2 is checked.
      joist->regenerate("");
    } catch (const std::exception&) {
      // What the later stages make of the edited frame does not matter here.
    }
    ASSERT_FALSE(asks->empty());
    for (const frame_edit::seen& ask : *asks) {
      // Before the edit, the joist's stretches equal a direct computation on the same frame.
      EXPECT_EQ(ends(ask.before), ends(ask.before_fresh));
      // The edit changes the stretches: what was kept may not serve.
      EXPECT_NE(ends(ask.fresh), ends(ask.before_fresh));
      // After the edit, the joist's answer must match a fresh computation and not a result kept
      // from the first ask.
      EXPECT_EQ(ends(ask.after), ends(ask.fresh));
    }
  }
}

}  // namespace
