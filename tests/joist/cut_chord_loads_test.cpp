// Distributed loads over a chord that a missing member cuts: the floor over
// the cut spans it as a simple beam, so the load over the cut reaches the
// frame as joint loads at the chord nodes at the cut's two ends (half each
// for an even load, by the lever rule for a varying one), in every pass
// with that pass's parts, duration factor and spacing; the vertical
// reactions of every pass add up to the load applied.
//
// The joist is the README's sample floor (tests/data/sample_floor.jdf: 20'
// span, 16" deep, 16" o.c.) with the loads of each case; the cut runs from
// 8' to 9' (x 96" to 108") unless a case says otherwise.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "analysis/structure_loads.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/pass_codes.h"
#include "advanced_fixture.h"
#include "joist_fixture.h"

namespace {

using brindlast::chord_type;

constexpr double tolerance = 1e-9;

class CutChord : public advanced_fixture::Advanced {
 protected:
  void SetUp() override {
    Advanced::SetUp();
    joist_fixture::settings_guard::settings().set_snap_loads("1.5\"");
    joist_fixture::settings_guard::settings().set_snap_plate_loads(false);
  }
};

// The sample floor without loads.
std::unique_ptr<brindlast::brindlast> sample_floor() {
  auto joist = joist_fixture::make_joist("16\"", "20'");
  joist->set_spacing("16\"");
  joist->set_quantity(12);
  auto support = std::make_unique<brindlast::support_simple>();
  support->m_bearing = "3.5\"";
  joist->add_support(std::move(support));
  return joist;
}

std::unique_ptr<brindlast::load_standard> standard(double top_live, double top_dead,
                                                   double bottom_live, double bottom_dead) {
  auto load = std::make_unique<brindlast::load_standard>();
  load->set_top_live(top_live);
  load->set_top_dead(top_dead);
  load->set_bottom_live(bottom_live);
  load->set_bottom_dead(bottom_dead);
  return load;
}

// A uniform load in plf on the top chord.
std::unique_ptr<brindlast::load_uniform> top_plf(const std::string& from, const std::string& to) {
  auto load = std::make_unique<brindlast::load_uniform>();
  load->set_from(from);
  load->set_to(to);
  load->set_chord(chord_type::top);
  load->set_pounds_per_linear_foot(true);
  return load;
}

void cut(brindlast::brindlast& joist, chord_type chord, const std::string& from = "8'",
         const std::string& to = "9'") {
  auto missing = std::make_unique<brindlast::missing_member>();
  missing->set_from(from);
  missing->set_to(to);
  missing->set_chord(chord);
  joist.add_advanced(std::move(missing));
}

// The joint loads on the chord's node at x, added up (a chord node that
// must exist).
structure::load_joint joint_load(const structure::system& pass, double x, chord_type chord) {
  structure::load_joint total;
  for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n) {
    if (n->x() != x || (n->y() == 0) != (chord == chord_type::bottom)) continue;
    for (auto l = n->loads_begin(); l != n->loads_end(); ++l) {
      total.set_force_x(total.force_x() + l->force_x());
      total.set_force_y(total.force_y() + l->force_y());
    }
    return total;
  }
  ADD_FAILURE() << "no chord node at " << x;
  return total;
}

// What a pass carries: the load applied (lb, downward) and the joint loads
// at the cut's ends (lb, downward).
struct carried {
  double total;
  double at_start;
  double at_end;
};

// The cut's ends: its chord and their x.
struct cut_ends {
  chord_type chord;
  double start = 96;
  double end = 108;
};

void expect_carried(brindlast::brindlast& joist, cut_ends ends,
                    const std::map<std::string, carried>& by_pass) {
  joist.regenerate("");
  joist.analyze();
  ASSERT_EQ(joist.passes().size(), by_pass.size());
  for (const auto& pass : joist.passes()) {
    SCOPED_TRACE(pass->name());
    const carried& expected = by_pass.at(pass->name());
    EXPECT_NEAR(joint_load(*pass, ends.start, ends.chord).force_y(), -expected.at_start, tolerance);
    EXPECT_NEAR(joint_load(*pass, ends.end, ends.chord).force_y(), -expected.at_end, tolerance);
    EXPECT_NEAR(joist_fixture::total_vertical_reaction(*pass), expected.total, 1e-6);
  }
}

// The figures by statics, with w the load per inch on this joist (psf x
// 16 / 144, plf / 12) over the 240" joist and the 12" cut.
TEST_F(CutChord, TheFloorLoadOverTheCutGoesToTheCutsEnds) {
  {
    SCOPED_TRACE("standard loads, top chord cut");
    auto joist = sample_floor();
    joist->add_load(standard(40, 10, 0, 5));
    cut(*joist, chord_type::top);
    // Top 50 psf = 50/9 lb/in, 12" of it half to each end: 100/3 lb.
    expect_carried(*joist, {chord_type::top},
                   {{"DL", {4400.0 / 3, 100.0 / 3, 100.0 / 3}},
                    {"D", {400, 20.0 / 3, 20.0 / 3}},
                    {"L", {3200.0 / 3, 80.0 / 3, 80.0 / 3}}});
  }
  {
    SCOPED_TRACE("a bottom load, bottom chord cut");
    auto joist = sample_floor();
    joist->add_load(standard(0, 0, 20, 10));
    cut(*joist, chord_type::bottom);
    // 30 psf = 10/3 lb/in: 800 lb, 40 lb over the cut.
    expect_carried(*joist, {chord_type::bottom},
                   {{"DL", {800, 20, 20}},
                    {"D", {800.0 / 3, 20.0 / 3, 20.0 / 3}},
                    {"L", {1600.0 / 3, 40.0 / 3, 40.0 / 3}}});
  }
  {
    SCOPED_TRACE("linearly variable load from 6' to 11' across a top cut");
    auto joist = sample_floor();
    auto load = std::make_unique<brindlast::load_linearly_variable>();
    load->set_from("6'");
    load->set_to("11'");
    load->set_chord(chord_type::top);
    load->set_pounds_per_linear_foot(true);
    load->set_start_live_magnitude(0);
    load->set_end_live_magnitude(300);
    load->set_start_dead_magnitude(0);
    load->set_end_dead_magnitude(100);
    joist->add_load(std::move(load));
    cut(*joist, chord_type::top);
    // 0 to 400 plf over 5': 1000 lb. Over the cut 160 to 240 plf: a 160
    // lb block (80 to each end) and a 40 lb triangle peaking at 9' (1/3 to
    // 8', 2/3 to 9'): 93 1/3 and 106 2/3 lb; dead 1/4, live 3/4 of it.
    expect_carried(*joist, {chord_type::top},
                   {{"DL", {1000, 280.0 / 3, 320.0 / 3}},
                    {"D", {250, 70.0 / 3, 80.0 / 3}},
                    {"L", {750, 70, 80}}});
  }
  {
    SCOPED_TRACE("uniform load from 2' to 8'6\", its end over the cut");
    auto joist = sample_floor();
    auto load = top_plf("2'", "8'6\"");
    load->set_live_magnitude(30);
    joist->add_load(std::move(load));
    cut(*joist, chord_type::top);
    // 30 plf over 6'6": 195 lb; its 15 lb over 8' to 8'6" act 3" from 8'.
    expect_carried(*joist, {chord_type::top},
                   {{"DL", {195, 11.25, 3.75}}, {"D", {0, 0, 0}}, {"L", {195, 11.25, 3.75}}});
  }
}

// A duration load wholly over the cut acts in the passes that take
// temporary loads, divided by its Cd where Cd applies, and its Cd reaches
// the NDS check as it would from a chord member.
TEST_F(CutChord, ADurationLoadOverTheCutKeepsItsPasses) {
  auto joist = sample_floor();
  joist->add_load(standard(40, 10, 0, 5));
  auto snow = top_plf("8'3\"", "8'9\"");
  snow->set_live_magnitude(30);
  snow->set_cd_text("1.15");
  joist->add_load(std::move(snow));
  cut(*joist, chord_type::top);
  // 30 plf over 6" in the middle of the cut: 7.5 lb to each end.
  const double snow_end = 7.5;
  const double top_end = 100.0 / 3;
  expect_carried(
      *joist, {chord_type::top},
      {{"DLT", {4400.0 / 3 + 15, top_end + snow_end, top_end + snow_end}},
       {"DLTCd", {4400.0 / 3 + 15 / 1.15, top_end + snow_end / 1.15, top_end + snow_end / 1.15}},
       {"DL", {4400.0 / 3, top_end, top_end}},
       {"T", {15, snow_end, snow_end}},
       {"D", {400, 20.0 / 3, 20.0 / 3}},
       {"L", {3200.0 / 3, 80.0 / 3, 80.0 / 3}}});

  joist->passes().clear();
  joist->create_pass(*joist->base_frame(), brindlast::pass_code_dltcd, "DLTCd");
  EXPECT_EQ(joist->largest_cd(), 1.15L);
}

// Cuts that meet are one span from the first one's start to the last
// one's end: the load over it goes to those two nodes, none to the web node
// between them, where no chord is left to carry the floor. A load measured
// from the right end carries the same.
TEST_F(CutChord, CutsThatMeetAreOneSpan) {
  auto joist = sample_floor();
  auto load = top_plf("0", "20'");
  load->set_end(brindlast::end_type::right);
  load->set_dead_magnitude(60);
  joist->add_load(std::move(load));
  cut(*joist, chord_type::top, "7'", "8'");
  cut(*joist, chord_type::top, "8'", "9'");
  // 60 plf over 20': 1200 lb; 120 lb over the 24" from 7' to 9', 60 to
  // each end.
  expect_carried(*joist, {chord_type::top, 84, 108},
                 {{"DL", {1200, 60, 60}}, {"D", {1200, 60, 60}}, {"L", {0, 0, 0}}});
  for (const auto& pass : joist->passes())
    EXPECT_EQ(joint_load(*pass, 96, chord_type::top).force_y(), 0);
}

// A load along the chord over the cut is shared by its ends the same way,
// and the horizontal reactions hold all of it.
TEST_F(CutChord, ALoadAlongTheChordIsCarriedToo) {
  auto joist = sample_floor();
  auto load = top_plf("0", "20'");
  load->set_horizontal_live_magnitude(12);
  joist->add_load(std::move(load));
  cut(*joist, chord_type::top);
  joist->regenerate("");
  joist->analyze();
  const structure::plane_frame& dl = advanced_fixture::pass_named(*joist, "DL");
  // 12 plf over 20': 240 lb; 12 lb over the cut, 6 to each end.
  EXPECT_NEAR(joint_load(dl, 96, chord_type::top).force_x(), 6, tolerance);
  EXPECT_NEAR(joint_load(dl, 108, chord_type::top).force_x(), 6, tolerance);
  double held = 0;
  for (auto n = dl.nodes_begin(); n != dl.nodes_end(); ++n) held += n->reaction_x();
  EXPECT_NEAR(held, -240, 1e-6);
}

// A load along the chord that ends inside the cut: 12 plf from 2' to 8'6"
// over the cut from 8' to 9'. Its 6 lb over the cut's first 6" act 3" from
// the cut's start, so the 12" span over the cut gives 4.5 lb to its start
// and 1.5 lb to its end; the horizontal reactions hold all 78 lb.
TEST_F(CutChord, ALoadAlongTheChordEndingInsideTheCut) {
  auto joist = sample_floor();
  auto load = top_plf("2'", "8'6\"");
  load->set_horizontal_live_magnitude(12);
  joist->add_load(std::move(load));
  cut(*joist, chord_type::top);
  joist->regenerate("");
  joist->analyze();
  for (const char* name : {"DL", "L"}) {
    SCOPED_TRACE(name);
    const structure::plane_frame& pass = advanced_fixture::pass_named(*joist, name);
    EXPECT_NEAR(joint_load(pass, 96, chord_type::top).force_x(), 4.5, tolerance);
    EXPECT_NEAR(joint_load(pass, 108, chord_type::top).force_x(), 1.5, tolerance);
    double held = 0;
    for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n) held += n->reaction_x();
    EXPECT_NEAR(held, -78, 1e-6);
  }
}

// Joists without a cut get no joint load from their distributed loads.
TEST_F(CutChord, WithoutACutNoJointLoadIsMade) {
  auto joist = sample_floor();
  joist->add_load(standard(40, 10, 0, 5));
  auto load = std::make_unique<brindlast::load_linearly_variable>();
  load->set_from("6'");
  load->set_to("11'");
  load->set_chord(chord_type::top);
  load->set_end_live_magnitude(40);
  joist->add_load(std::move(load));
  joist->regenerate("");
  for (const auto& pass : joist->passes())
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n)
      EXPECT_EQ(n->loads_begin(), n->loads_end()) << pass->name() << " node " << n->index();
}

}  // namespace
