// How the load kinds act on a pass frame: which parts of a load each pass
// code admits, the two rounds of a pass, duration loads and their Cd, the
// members a continuous load picks, the trapezoid of a linearly variable
// load, and the joint load of a concentrated load.

#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/load_concentrated.h"
#include "joist/load_continuous.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist_fixture.h"

namespace {

using brindlast::chord_type;
using brindlast::end_type;
using joist_fixture::make_joist;
using joist_fixture::settings_guard;

constexpr structure::pass_code_type round_one = 0x10000000;

// A frame of horizontal chord members only: the bottom chord at y 0 and the
// top chord at y 10 from x 0 to 48 in 12 in pieces, a member at each of y
// 0.5 and y 2 (off y 0: on the top chord's line, where a shallow frame's
// top chord runs), and one sloped member, which no chord load may reach.
struct chords {
  settings_guard settings;
  std::unique_ptr<brindlast::brindlast> joist = make_joist("12\"", "48");
  structure::plane_frame frame;
  std::uint32_t odd_low, odd_mid, sloped;

  chords() {
    settings.settings().set_snap_end_section("0");
    settings.settings().set_snap_loads("1.5\"");
    settings.settings().set_snap_plate_loads(false);
    joist->set_spacing("16\"");
    for (double y : {0.0, 10.0})
      for (double x = 0; x <= 48; x += 12) add_node(x, y);
    // The odd members come first: of the members that hold a position, the
    // search for a chord member takes the last.
    odd_low = add_member(add_node(0, 0.5), add_node(48, 0.5));
    odd_mid = add_member(add_node(0, 2), add_node(48, 2));
    sloped = add_member(0, 9);
    for (std::uint32_t chord : {0u, 5u})
      for (std::uint32_t i = 0; i < 4; ++i) add_member(chord + i, chord + i + 1);
  }
  std::uint32_t add_node(double x, double y) {
    structure::node n;
    n.set_x(x);
    n.set_y(y);
    return frame.add_node(n).index();
  }
  std::uint32_t add_member(std::uint32_t from, std::uint32_t to) {
    structure::member m;
    m.set_from(from);
    m.set_to(to);
    return frame.add_member(m).index();
  }
  // The force_y of every uniform load on the member, in order.
  std::vector<double> uniform_y(std::uint32_t member) const {
    std::vector<double> out;
    const structure::member& m = frame.member_at(member);
    for (auto l = m.loads_begin(); l != m.loads_end(); ++l)
      if (const auto* u = dynamic_cast<const structure::load_uniform*>(*l))
        out.push_back(u->force_y());
    return out;
  }
  std::size_t load_count(std::uint32_t member) const {
    const structure::member& m = frame.member_at(member);
    return static_cast<std::size_t>(std::distance(m.loads_begin(), m.loads_end()));
  }
  const structure::node* node_at(double x, double y) const {
    for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
      if (n->x() == x && n->y() == y) return &*n;
    return nullptr;
  }
  std::vector<structure::load_joint> joint_loads(double x, double y) const {
    const structure::node* n = node_at(x, y);
    if (!n) return {};
    return {n->loads_begin(), n->loads_end()};
  }
  static constexpr std::uint32_t bottom_member = 3;  // bottom chord, x 0 to 12
  static constexpr std::uint32_t top_member = 7;     // top chord, x 0 to 12
};

TEST(LoadsApply, PassCodeBitsSelectThePartsOfEveryKind) {
  // Loads of live 40 and dead 10 (psf, or lbs for the point load): which
  // total acts under each code, or -1 where the kind does not act at all in
  // that round.
  struct row {
    structure::pass_code_type code;
    double standard, uniform, linear, concentrated;
  };
  const row table[] = {
      {0x3, 50, 50, 50, -1},
      {0x1, 10, 10, 10, -1},
      {0x2, 40, 40, 40, -1},
      {0x4, 0, 40, 40, -1},  // the standard load takes its live part from 0x2 alone
      {0x8, 0, 0, 0, -1},
      {0x13, 50, 50, 50, -1},  // Cd 1.0: nothing is divided
      {round_one | 0x3, -1, -1, -1, 50},
      {round_one | 0x4, -1, -1, -1, 40},
      {round_one | 0x1, -1, -1, -1, 10},
      {round_one, -1, -1, -1, 0},
  };
  const double per_psf = 16.0 / 144;
  for (const row& r : table) {
    SCOPED_TRACE(r.code);
    long double largest_cd = 0;

    chords standard;
    brindlast::load_standard floor;
    floor.set_top_live(40);
    floor.set_top_dead(10);
    floor.set_bottom_live(40);
    floor.set_bottom_dead(10);
    floor.apply(standard.frame, *standard.joist, r.code, largest_cd);
    if (r.standard < 0) {
      EXPECT_EQ(standard.load_count(chords::top_member), 0u);
    } else {
      EXPECT_EQ(standard.uniform_y(chords::top_member), std::vector<double>{-r.standard * per_psf});
      EXPECT_EQ(standard.uniform_y(chords::bottom_member),
                std::vector<double>{-r.standard * per_psf});
    }

    chords uniform;
    brindlast::load_uniform spread;
    spread.set_to("4'");
    spread.set_live_magnitude(40);
    spread.set_dead_magnitude(10);
    spread.apply(uniform.frame, *uniform.joist, r.code, largest_cd);
    if (r.uniform < 0)
      EXPECT_EQ(uniform.load_count(chords::top_member), 0u);
    else
      EXPECT_EQ(uniform.uniform_y(chords::top_member), std::vector<double>{-r.uniform * per_psf});

    chords linear;
    brindlast::load_linearly_variable rising;
    rising.set_to("4'");
    rising.set_start_live_magnitude(40);
    rising.set_end_live_magnitude(40);
    rising.set_start_dead_magnitude(10);
    rising.set_end_dead_magnitude(10);
    rising.apply(linear.frame, *linear.joist, r.code, largest_cd);
    if (r.linear < 0) {
      EXPECT_EQ(linear.load_count(chords::top_member), 0u);
    } else {
      // A constant line: the uniform part alone carries it (none at 0), and
      // the triangular part is zero.
      EXPECT_EQ(linear.uniform_y(chords::top_member),
                r.linear == 0 ? std::vector<double>{} : std::vector<double>{-r.linear * per_psf});
      EXPECT_EQ(linear.load_count(chords::top_member), r.linear == 0 ? 1u : 2u);
    }

    chords point;
    brindlast::load_concentrated weight;
    weight.set_position("2'");
    weight.set_point(true);
    weight.set_live_magnitude(40);
    weight.set_dead_magnitude(10);
    weight.apply(point.frame, *point.joist, r.code, largest_cd);
    const auto joint = point.joint_loads(24, 10);
    if (r.concentrated < 0) {
      EXPECT_TRUE(joint.empty());
    } else {
      ASSERT_EQ(joint.size(), 1u);
      EXPECT_EQ(joint[0].force_y(), -r.concentrated);
    }
    EXPECT_EQ(largest_cd, 0);
  }
}

TEST(LoadsApply, StandardLoadPutsOneLoadOnEveryChordMemberOnly) {
  chords c;
  long double largest_cd = 3;
  brindlast::load_standard().apply(c.frame, *c.joist, 0x3, largest_cd);
  for (std::uint32_t m = chords::bottom_member; m < chords::bottom_member + 8; ++m) {
    SCOPED_TRACE(m);
    // The defaults: bottom 5 dead, top 40 + 10.
    const double psf = m < chords::top_member ? 5 : 50;
    EXPECT_EQ(c.uniform_y(m), std::vector<double>{-psf * 16 / 144});
  }
  // Every horizontal member off y 0 is a top chord member, however low.
  EXPECT_EQ(c.uniform_y(c.odd_low), std::vector<double>{-50.0 * 16 / 144});
  EXPECT_EQ(c.uniform_y(c.odd_mid), std::vector<double>{-50.0 * 16 / 144});
  EXPECT_EQ(c.load_count(c.sloped), 0u);
  EXPECT_EQ(largest_cd, 3);
}

TEST(LoadsApply, DurationLoadsActOnlyInTemporaryPassesAndAreDividedByCd) {
  struct row {
    structure::pass_code_type code;
    bool acts;
    double divisor;
  };
  const row table[] = {{0x3, false, 1}, {0xB, true, 1}, {0x1B, true, 1.15}, {0x2C, true, 1}};
  for (const row& r : table) {
    SCOPED_TRACE(r.code);
    chords c;
    brindlast::load_uniform snow;
    snow.set_to("4'");
    snow.set_live_magnitude(30);
    snow.set_pounds_per_linear_foot(true);
    snow.set_cd_text("1.15 Snow Load");
    EXPECT_TRUE(snow.temporary());
    long double largest_cd = 0;
    snow.apply(c.frame, *c.joist, r.code, largest_cd);
    if (!r.acts) {
      EXPECT_EQ(c.load_count(chords::top_member), 0u);
    } else {
      ASSERT_EQ(c.uniform_y(chords::top_member).size(), 1u);
      EXPECT_DOUBLE_EQ(c.uniform_y(chords::top_member)[0], -30 / r.divisor / 12);
    }
    EXPECT_EQ(largest_cd, r.divisor == 1 ? 0 : 1.15L);
  }

  // A larger Cd already recorded stays.
  chords c;
  brindlast::load_uniform snow;
  snow.set_to("4'");
  snow.set_cd_text("1.15");
  long double largest_cd = 1.25L;
  snow.apply(c.frame, *c.joist, 0x1B, largest_cd);
  EXPECT_EQ(largest_cd, 1.25L);

  // The concentrated load makes its node also where it does not act.
  chords point;
  brindlast::load_concentrated wind;
  wind.set_position("1'6\"");
  wind.set_point(true);
  wind.set_live_magnitude(300);
  wind.set_couple_live_magnitude(10);
  wind.set_cd_text("1.25");
  largest_cd = 0;
  wind.apply(point.frame, *point.joist, round_one | 0x3, largest_cd);
  ASSERT_NE(point.node_at(18, 10), nullptr);
  EXPECT_TRUE(point.joint_loads(18, 10).empty());
  wind.apply(point.frame, *point.joist, round_one | 0x1B, largest_cd);
  const auto joint = point.joint_loads(18, 10);
  ASSERT_EQ(joint.size(), 1u);
  EXPECT_DOUBLE_EQ(joint[0].force_y(), -300 / 1.25);
  EXPECT_DOUBLE_EQ(joint[0].moment_z(), 10 / 1.25 * 12);
  EXPECT_EQ(largest_cd, 1.25L);

  // A Cd of 1.005 is temporary and a duration load, though its text shows
  // no Cd.
  chords near_one;
  brindlast::load_uniform close;
  close.set_to("4'");
  close.set_live_magnitude(30);
  close.set_cd_text("1.005");
  EXPECT_TRUE(close.temporary());
  EXPECT_EQ(close.magnitude_text(), "Live:30 Dead:0 psf");
  close.apply(near_one.frame, *near_one.joist, 0x3, largest_cd);
  EXPECT_EQ(near_one.load_count(chords::top_member), 0u);
}

// A continuous load that records the members it is handed.
class recording_continuous : public brindlast::load_continuous {
 public:
  std::vector<std::pair<double, double>> members;  // start and end x

  recording_continuous* clone() const override { return new recording_continuous(*this); }
  std::string magnitude_text() const override { return ""; }
  bool edit(bool, std::function<void()>) override { return false; }
  int type_id() const override { return 99; }
  bool temporary() const override { return false; }
  void apply_to_member(structure::member& m, brindlast::brindlast&, structure::pass_code_type,
                       long double&) override {
    members.emplace_back(m.from_node().x(), m.to_node().x());
  }
  std::optional<brindlast::chord_load> load_at(brindlast::brindlast&, structure::pass_code_type,
                                               long double&, long double) override {
    return std::nullopt;
  }
};

TEST(LoadsApply, ContinuousLoadDividesTheChordAndPicksTheMembersOfItsExtent) {
  settings_guard settings;
  settings.settings().set_template_files("");
  settings.settings().set_snap_loads("1.5\"");
  settings.settings().set_snap_plate_loads(false);
  auto joist = make_joist("12\"", "12'");
  // From 2' to 6' and back: the same members, on the top chord, between the
  // nodes at 24 and 72 (nodes already), none beyond them.
  for (const auto& [from, to] : {std::pair{"2'", "6'"}, std::pair{"6'", "2'"}}) {
    std::unique_ptr<structure::plane_frame> frame;
    joist->build_model("", frame);
    recording_continuous load;
    load.set_from(from);
    load.set_to(to);
    long double largest_cd = 0;
    load.apply(*frame, *joist, 0x3, largest_cd);
    EXPECT_EQ(load.members, (std::vector<std::pair<double, double>>{{24, 48}, {48, 72}}));
  }

  // On the bottom chord from 1' to 4' the chord gets nodes at 12 and 48;
  // the piece from 12 to 12.75 counts (its start lies on the extent).
  std::unique_ptr<structure::plane_frame> frame;
  joist->build_model("", frame);
  const auto before = frame->nodes_count();
  recording_continuous bottom;
  bottom.set_from("1'");
  bottom.set_to("4'");
  bottom.set_chord(chord_type::bottom);
  long double largest_cd = 0;
  bottom.apply(*frame, *joist, round_one | 0x3, largest_cd);
  EXPECT_EQ(frame->nodes_count(), before);  // the first round changes nothing
  EXPECT_TRUE(bottom.members.empty());
  bottom.apply(*frame, *joist, 0x3, largest_cd);
  EXPECT_EQ(frame->nodes_count(), before + 2);
  // In member order: the pieces split off last come last.
  std::sort(bottom.members.begin(), bottom.members.end());
  EXPECT_EQ(bottom.members,
            (std::vector<std::pair<double, double>>{{12, 12.75}, {12.75, 36}, {36, 48}}));
}

TEST(LoadsApply, ContinuousLoadsNeverReachMembersOffTheirChord) {
  for (chord_type chord : {chord_type::bottom, chord_type::top}) {
    chords c;
    recording_continuous load;
    load.set_to("4'");
    load.set_chord(chord);
    long double largest_cd = 0;
    load.apply(c.frame, *c.joist, 0x3, largest_cd);
    // The four chord pieces of the chosen chord, on the top chord also the
    // members at y 0.5 and 2 (its line, as for the standard load), never
    // the sloped member.
    EXPECT_EQ(load.members.size(), chord == chord_type::top ? 6u : 4u);
    for (auto m = c.frame.members_begin(); m != c.frame.members_end(); ++m)
      EXPECT_EQ(m->loads_begin(), m->loads_end());
  }
}

TEST(LoadsApply, ContinuousLoadKeepsTheSnapSettingsOfItsMaking) {
  chords c;
  c.settings.settings().set_snap_loads("3\"");
  brindlast::load_uniform early;
  early.set_from("1'2\"");  // 2 in from the top chord node at 12
  early.set_to("4'");
  c.settings.settings().set_snap_loads("0");
  brindlast::load_uniform late = early;  // a copy keeps the snap of the original
  brindlast::load_uniform fresh;
  fresh.set_from("1'2\"");
  fresh.set_to("4'");

  const auto nodes = c.frame.nodes_count();
  long double largest_cd = 0;
  early.apply(c.frame, *c.joist, 0x3, largest_cd);
  late.apply(c.frame, *c.joist, 0x3, largest_cd);
  EXPECT_EQ(c.frame.nodes_count(), nodes);
  fresh.apply(c.frame, *c.joist, 0x3, largest_cd);
  EXPECT_EQ(c.frame.nodes_count(), nodes + 1);
  EXPECT_NE(c.node_at(14, 10), nullptr);
}

TEST(LoadsApply, LinearlyVariableLoadIsATrapezoidOnEachMember) {
  settings_guard settings;
  settings.settings().set_snap_end_section("0");
  auto joist = make_joist("12\"", "10'");
  const auto member_loads = [&](brindlast::load_linearly_variable& load, double xi, double xj) {
    structure::plane_frame frame;
    structure::node a, b;
    a.set_x(xi);
    a.set_y(10);
    b.set_x(xj);
    b.set_y(10);
    frame.add_node(a);
    frame.add_node(b);
    structure::member m;
    m.set_from(0);
    m.set_to(1);
    structure::member& added = frame.add_member(m);
    long double largest_cd = 0;
    load.apply_to_member(added, *joist, 0x2, largest_cd);
    std::vector<std::pair<std::string, double>> out;
    for (auto l = added.loads_begin(); l != added.loads_end(); ++l) {
      if (const auto* u = dynamic_cast<const structure::load_uniform*>(*l))
        out.emplace_back("uniform", u->force_y());
      if (const auto* v = dynamic_cast<const structure::load_linearly_variable*>(*l))
        out.emplace_back("linear", v->force_y());
    }
    return out;
  };
  using loads = std::vector<std::pair<std::string, double>>;

  brindlast::load_linearly_variable falling;
  falling.set_from("0'");
  falling.set_to("10'");
  falling.set_start_live_magnitude(100);
  falling.set_end_live_magnitude(0);
  falling.set_pounds_per_linear_foot(true);
  // 80 plf at x 24 and 60 plf at x 48.
  const loads trapezoid = member_loads(falling, 24, 48);
  ASSERT_EQ(trapezoid.size(), 2u);
  EXPECT_EQ(trapezoid[0].first, "uniform");
  EXPECT_DOUBLE_EQ(trapezoid[0].second, -80.0 / 12);
  EXPECT_EQ(trapezoid[1].first, "linear");
  EXPECT_DOUBLE_EQ(trapezoid[1].second, 20.0 / 12);

  // Rising from 0: no uniform part.
  brindlast::load_linearly_variable rising = falling;
  rising.set_start_live_magnitude(0);
  rising.set_end_live_magnitude(120);
  const loads triangle = member_loads(rising, 0, 24);
  ASSERT_EQ(triangle.size(), 1u);
  EXPECT_EQ(triangle[0].first, "linear");
  EXPECT_DOUBLE_EQ(triangle[0].second, -24.0 / 12);

  // From and To at one place: the start total everywhere.
  brindlast::load_linearly_variable point = falling;
  point.set_to("0'");
  const loads flat = member_loads(point, 24, 48);
  ASSERT_EQ(flat.size(), 2u);
  EXPECT_DOUBLE_EQ(flat[0].second, -100.0 / 12);
  EXPECT_DOUBLE_EQ(flat[1].second, 0);

  // Nothing at all: a zero triangular load still.
  brindlast::load_linearly_variable zero;
  zero.set_to("10'");
  EXPECT_EQ(member_loads(zero, 24, 48), (loads{{"linear", 0}}));

  // Measured from the right end, From lies right of To in frame x; the
  // start magnitude stays at From (x 120), the line falls towards To (x 0).
  brindlast::load_linearly_variable from_right = falling;
  from_right.set_end(end_type::right);
  const loads mirrored = member_loads(from_right, 24, 48);
  ASSERT_EQ(mirrored.size(), 2u);
  EXPECT_DOUBLE_EQ(mirrored[0].second, -20.0 / 12);
  EXPECT_DOUBLE_EQ(mirrored[1].second, -20.0 / 12);

  // In psf the spacing shares the floor load out.
  joist->set_spacing("16\"");
  brindlast::load_linearly_variable area = falling;
  area.set_pounds_per_linear_foot(false);
  const loads per_area = member_loads(area, 24, 48);
  EXPECT_DOUBLE_EQ(per_area[0].second, -80.0 * 16 / 144);
}

TEST(LoadsApply, ConcentratedLoadPutsAJointLoadOnItsChordNode) {
  struct row {
    bool point;
    const char* spacing;
    double live, dead, horizontal_live, couple_live;
    double force_x, force_y, moment_z;
  };
  const row table[] = {
      {true, "16\"", 300, 100, 0, 0, 0, -400, 0},
      {false, "16\"", 300, 100, 0, 0, 0, -400.0 * 16 / 12, 0},
      {true, "16\"", 0, 0, 75, 0, 75, 0, 0},
      {false, "24\"", 0, 0, 100, 0, 200, 0, 0},
      {true, "16\"", 0, 0, 0, 50, 0, 0, 600},
      {false, "19.2\"", 0, 0, 0, 50, 0, 0, 960},
  };
  for (const row& r : table) {
    chords c;
    c.joist->set_spacing(r.spacing);
    brindlast::load_concentrated load;
    load.set_position("2'");
    load.set_point(r.point);
    load.set_live_magnitude(r.live);
    load.set_dead_magnitude(r.dead);
    load.set_horizontal_live_magnitude(r.horizontal_live);
    load.set_couple_live_magnitude(r.couple_live);
    long double largest_cd = 0;
    load.apply(c.frame, *c.joist, round_one | 0x3, largest_cd);
    const auto joint = c.joint_loads(24, 10);
    ASSERT_EQ(joint.size(), 1u);
    EXPECT_DOUBLE_EQ(joint[0].force_x(), r.force_x);
    EXPECT_DOUBLE_EQ(joint[0].force_y(), r.force_y);
    EXPECT_DOUBLE_EQ(joint[0].moment_z(), r.moment_z);
  }

  // Two loads at one place share the node, each with its own joint load;
  // on the bottom chord between nodes the member is split.
  chords c;
  const auto nodes = c.frame.nodes_count();
  for (int i = 0; i < 2; ++i) {
    brindlast::load_concentrated load;
    load.set_position("1'6\"");
    load.set_chord(chord_type::bottom);
    load.set_point(true);
    load.set_dead_magnitude(10 + i);
    long double largest_cd = 0;
    load.apply(c.frame, *c.joist, round_one | 0x1, largest_cd);
  }
  EXPECT_EQ(c.frame.nodes_count(), nodes + 1);
  const auto joint = c.joint_loads(18, 0);
  ASSERT_EQ(joint.size(), 2u);
  EXPECT_EQ(joint[0].force_y(), -10);
  EXPECT_EQ(joint[1].force_y(), -11);
}

}  // namespace
