// A distributed load carries its magnitude over the extent as typed,
// (w1 + w2) / 2 x (To - From), wherever its ends find their nodes: an end
// within the snap distance of a node moves to it, and the load over the
// stretch between the nodes found still adds up to the typed total. Every
// figure below is that product, worked by hand; the supports' vertical
// reactions of each solved pass must add up to it.
//
// The joists are built on the built-in templates: the 16' joist of 16"
// depth has its top chord nodes at 0, 12.75, 24, 48, ... 168, 179.25, 192
// (every 2' from 24) and its bottom chord nodes at 0, 12.75, 36, 60, ...
// 156, 179.25, 192; the 16' joist of 12" depth has a top chord node at 48.
// Loads snap by 1.5", by 0" within the end sections (12.75" at either end).

#include <gtest/gtest.h>

#include <cstdint>
#include <locale>
#include <map>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/load_cll.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/support_simple.h"
#include "joist_fixture.h"

namespace {

using brindlast::chord_type;
using brindlast::end_type;

class LoadTotals : public ::testing::Test {
 protected:
  void SetUp() override {
    auto& settings = joist_fixture::settings_guard::settings();
    settings.set_template_files("");
    settings.set_snap_end_section("0");
    settings.set_snap_loads("1.5\"");
    settings.set_snap_plate_loads(false);
    settings.set_snap_concentrated_live_loads("1.5\"");
    settings.set_snap_plate_concentrated_live_loads(false);
    settings.set_snap_missing_member("1.5\"");
    settings.set_snap_plate_missing_member(false);
  }
  joist_fixture::settings_guard m_settings;
};

// The kinds of distributed load a joist carries: uniform loads per linear
// foot or per square foot of floor, linearly variable loads of either
// unit, and the patch of the concentrated-live-load scan (psf, top chord,
// from the left end).
enum class kind { uniform_plf, uniform_psf, linear_plf, linear_psf, patch };

// One load as typed: positions in inches measured from its end, its start
// and end magnitudes (equal for a uniform load and the patch), dead only.
struct typed_load {
  kind what;
  chord_type chord;
  end_type end;
  double from;
  double to;
  double start;
  double finish;
};

constexpr double spacing = 16;

std::string inches(double value) {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  text.precision(10);
  text << value << '"';
  return text.str();
}

// (w1 + w2) / 2 over the length typed, in pounds on this joist.
double typed_total(const typed_load& load) {
  const double length = load.to > load.from ? load.to - load.from : load.from - load.to;
  const bool per_foot = load.what == kind::uniform_plf || load.what == kind::linear_plf;
  const double per_inch = per_foot ? 1.0 / 12 : spacing / 144;
  return (load.start + load.finish) / 2 * per_inch * length;
}

std::unique_ptr<brindlast::load_continuous> make_load(const typed_load& typed) {
  std::unique_ptr<brindlast::load_continuous> load;
  switch (typed.what) {
    case kind::uniform_plf:
    case kind::uniform_psf: {
      auto uniform = std::make_unique<brindlast::load_uniform>();
      uniform->set_dead_magnitude(typed.start);
      uniform->set_pounds_per_linear_foot(typed.what == kind::uniform_plf);
      load = std::move(uniform);
      break;
    }
    case kind::linear_plf:
    case kind::linear_psf: {
      auto varying = std::make_unique<brindlast::load_linearly_variable>();
      varying->set_start_dead_magnitude(typed.start);
      varying->set_end_dead_magnitude(typed.finish);
      varying->set_pounds_per_linear_foot(typed.what == kind::linear_plf);
      load = std::move(varying);
      break;
    }
    case kind::patch: {
      auto patch = std::make_unique<brindlast::load_cll>();
      patch->set_pressure(typed.start);
      load = std::move(patch);
      break;
    }
  }
  load->set_from(inches(typed.from));
  load->set_to(inches(typed.to));
  if (typed.what != kind::patch) {
    load->set_end(typed.end);
    load->set_chord(typed.chord);
  }
  return load;
}

// A 16' joist of the depth given, 16" o.c., on a simple support pair, with
// the loads given and nothing else.
std::unique_ptr<brindlast::brindlast> joist_with(const std::vector<typed_load>& loads,
                                                 const std::string& depth = "16\"") {
  auto joist = joist_fixture::make_joist(depth, "16'");
  joist->set_spacing(inches(spacing));
  joist->set_quantity(12);
  joist->add_support(std::make_unique<brindlast::support_simple>());
  for (const typed_load& load : loads) joist->add_load(make_load(load));
  return joist;
}

// Builds, analyses and checks that the vertical reactions of the passes
// with dead loads add up to the total, those of the live pass to nothing.
void expect_carried(brindlast::brindlast& joist, double total, double tolerance = 1e-6) {
  joist.regenerate("");
  std::string message;
  joist.validate(message);
  EXPECT_EQ(message, "");
  joist.analyze();
  const std::map<std::string, double> expected{{"DL", total}, {"D", total}, {"L", 0}};
  ASSERT_EQ(joist.passes().size(), expected.size());
  for (const auto& pass : joist.passes()) {
    SCOPED_TRACE(pass->name());
    EXPECT_NEAR(joist_fixture::total_vertical_reaction(*pass), expected.at(pass->name()),
                tolerance);
  }
}

// The three loads: each has one end within the snap distance of a
// node and the other where no node is near, so the stretch between the
// nodes found is shorter or longer than the load as typed.
TEST_F(LoadTotals, AShortLoadWithOneEndSnappedCarriesItsTypedTotal) {
  struct row {
    const char* name;
    const char* depth;
    typed_load load;
    double total;  // by hand
  };
  const row table[] = {
      // 6,000 plf = 500 lb/in over 3"; From moves 1.49" to the node at 144".
      {"3\" at 6,000 plf", "16\"",
       {kind::uniform_plf, chord_type::top, end_type::left, 142.51, 145.51, 6000, 6000}, 1500},
      // 500 lb/in over 0.51"; From moves 1" back to the node at 144".
      {"0.51\" at 6,000 plf", "16\"",
       {kind::uniform_plf, chord_type::top, end_type::left, 145, 145.51, 6000, 6000}, 255},
      // 4,000 plf = 333.33 lb/in over 3.1"; From moves 1.5" to 48".
      {"3.1\" at 4,000 plf on the 12\" joist", "12\"",
       {kind::uniform_plf, chord_type::top, end_type::left, 46.5, 49.6, 4000, 4000},
       4000.0 / 12 * 3.1},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    auto joist = joist_with({r.load}, r.depth);
    expect_carried(*joist, r.total);
  }
}

// Short loads near a node, with both, one or neither end snapping, from
// either end, per foot and per square foot, uniform, linearly variable and
// the scan's patch, over a cut and into the joist's end section: each
// carries (w1 + w2) / 2 x its typed length.
TEST_F(LoadTotals, ShortLoadsNearANodeCarryTheirTypedTotals) {
  struct row {
    const char* name;
    typed_load load;
  };
  const row table[] = {
      {"uniform, From snaps back to 48\"",
       {kind::uniform_plf, chord_type::top, end_type::left, 47, 50, 6000, 6000}},
      {"uniform, To snaps on to 48\"",
       {kind::uniform_plf, chord_type::top, end_type::left, 45, 47, 6000, 6000}},
      {"uniform, both ends snap to 48\"",
       {kind::uniform_plf, chord_type::top, end_type::left, 46.6, 49.4, 6000, 6000}},
      {"uniform, neither end snaps",
       {kind::uniform_plf, chord_type::top, end_type::left, 50, 53, 6000, 6000}},
      // 192 - 145 = 47, 192 - 142 = 50.
      {"uniform from the right, one end snaps",
       {kind::uniform_plf, chord_type::top, end_type::right, 145, 142, 6000, 6000}},
      {"uniform on the bottom chord, From snaps to 60\"",
       {kind::uniform_plf, chord_type::bottom, end_type::left, 59, 63, 3000, 3000}},
      {"psf, From snaps", {kind::uniform_psf, chord_type::top, end_type::left, 47, 50, 4500, 4500}},
      {"psf on the bottom chord from the right, To snaps to 60\"",
       {kind::uniform_psf, chord_type::bottom, end_type::right, 136, 131, 4500, 4500}},
      {"linearly variable, From snaps",
       {kind::linear_plf, chord_type::top, end_type::left, 47, 50, 3000, 9000}},
      {"linearly variable, To snaps",
       {kind::linear_plf, chord_type::top, end_type::left, 44, 46.8, 9000, 1000}},
      // From at x 50, To at x 47 (snaps to 48): the start magnitude at 50.
      {"linearly variable from the right",
       {kind::linear_plf, chord_type::top, end_type::right, 142, 145, 3000, 9000}},
      {"linearly variable entered backwards",
       {kind::linear_plf, chord_type::top, end_type::left, 50, 47, 3000, 9000}},
      {"linearly variable psf on the bottom chord",
       {kind::linear_psf, chord_type::bottom, end_type::left, 58.8, 62, 2000, 6000}},
      {"linearly variable of either sign",
       {kind::linear_plf, chord_type::top, end_type::left, 47, 51, -3000, 9000}},
      {"the scan's patch, From snaps",
       {kind::patch, chord_type::top, end_type::left, 47, 50, 9000, 9000}},
      {"the scan's patch, both ends snap",
       {kind::patch, chord_type::top, end_type::left, 47.5, 48.5, 9000, 9000}},
      // Over several members, both ends 1" outside the nodes at 24" and 72".
      {"uniform over two members, both ends snap outward",
       {kind::uniform_plf, chord_type::top, end_type::left, 25, 71, 1200, 1200}},
      {"linearly variable over two members, both ends snap inward",
       {kind::linear_plf, chord_type::top, end_type::left, 23, 73, 1200, 2400}},
      // 180" lies in the right end section: no snap there; 167" snaps to 168".
      {"uniform into the end section",
       {kind::uniform_plf, chord_type::top, end_type::left, 167, 180, 1200, 1200}},
      {"uniform to the joist's end",
       {kind::uniform_plf, chord_type::top, end_type::left, 167, 192, 1200, 1200}},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    auto joist = joist_with({r.load});
    expect_carried(*joist, typed_total(r.load));
  }
}

// A uniform load with a horizontal part (along the chord, toward the right
// end) whose one end snaps carries both its typed totals: the pin takes the
// horizontal one, so the horizontal reactions add up to minus it.
TEST_F(LoadTotals, AShortLoadsHorizontalPartCarriesItsTypedTotal) {
  struct row {
    const char* name;
    typed_load load;
    double horizontal_plf;
    double horizontal_total;  // by hand
  };
  const row table[] = {
      // 2,400 plf = 200 lb/in over 3" = 600 lb; From moves 1.49" to the node
      // at 144" (found 1.51").
      {"From snaps back",
       {kind::uniform_plf, chord_type::top, end_type::left, 142.51, 145.51, 6000, 6000}, 2400, 600},
      // 1,200 plf = 100 lb/in over 2" = 200 lb; To moves 1" to 48" (found 3").
      {"To snaps on",
       {kind::uniform_plf, chord_type::top, end_type::left, 45, 47, 6000, 6000}, 1200, 200},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    auto load = make_load(r.load);
    dynamic_cast<brindlast::load_uniform&>(*load).set_horizontal_dead_magnitude(r.horizontal_plf);
    auto joist = joist_with({});
    joist->add_load(std::move(load));
    expect_carried(*joist, typed_total(r.load));
    const std::map<std::string, double> expected{
        {"DL", -r.horizontal_total}, {"D", -r.horizontal_total}, {"L", 0}};
    for (const auto& pass : joist->passes()) {
      SCOPED_TRACE(pass->name());
      double horizontal = 0;
      for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) horizontal += n->reaction_x();
      EXPECT_NEAR(horizontal, expected.at(pass->name()), 1e-6);
    }
  }
}

// A load laid over a stretch its ends moved to, then edited so that both
// ends find one node, is built afresh: its typed total acts at the node,
// with nothing of the first stretch's fit.
TEST_F(LoadTotals, ALoadEditedToMeetAtOneNodeCarriesItsTypedTotalBothTimes) {
  struct row {
    const char* name;
    typed_load first;
    typed_load edited;
  };
  const row table[] = {
      // 500 lb/in over 3" (From snaps to 48"): 1,500 lb; then over 47.5" to
      // 48.5", both ends at 48": 500 lb.
      {"uniform",
       {kind::uniform_plf, chord_type::top, end_type::left, 47, 50, 6000, 6000},
       {kind::uniform_plf, chord_type::top, end_type::left, 47.5, 48.5, 6000, 6000}},
      // (3,000 + 9,000) / 2 / 12 x 3" = 1,500 lb; then x 1" = 500 lb.
      {"linearly variable",
       {kind::linear_plf, chord_type::top, end_type::left, 47, 50, 3000, 9000},
       {kind::linear_plf, chord_type::top, end_type::left, 47.5, 48.5, 3000, 9000}},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    auto joist = joist_with({r.first});
    expect_carried(*joist, typed_total(r.first));
    auto& load = dynamic_cast<brindlast::load_continuous&>(**joist->loads_begin());
    load.set_from(inches(r.edited.from));
    load.set_to(inches(r.edited.to));
    expect_carried(*joist, typed_total(r.edited));
  }
}

// A load over a missing member carries the part over the cut to the cut's
// end nodes and the rest on the chord: the top chord cut from 100" to 110"
// (nodes made at both). The loads' ends snap to a cut's end node, lie
// inside the cut, or reach past it.
TEST_F(LoadTotals, ALoadOverACutCarriesItsTypedTotal) {
  struct row {
    const char* name;
    typed_load load;
  };
  const row table[] = {
      // From snaps to 100", To makes a node at 112".
      {"across the cut", {kind::uniform_plf, chord_type::top, end_type::left, 99, 112, 1200, 1200}},
      // From snaps to 96"; To lies inside the cut and keeps its place.
      {"ending inside the cut",
       {kind::linear_plf, chord_type::top, end_type::left, 95, 105, 1200, 3600}},
      {"inside the cut", {kind::uniform_psf, chord_type::top, end_type::left, 102, 107, 900, 900}},
      // 192 - 83 = 109 (inside), 192 - 70 = 122 (snaps to 120).
      {"from the right",
       {kind::linear_plf, chord_type::top, end_type::right, 83, 70, 2400, 600}},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.name);
    auto joist = joist_with({r.load});
    auto cut = std::make_unique<brindlast::missing_member>();
    cut->set_from("100\"");
    cut->set_to("110\"");
    cut->set_chord(chord_type::top);
    joist->add_advanced(std::move(cut));
    expect_carried(*joist, typed_total(r.load));
  }
}

// On a joist trimmed 12" at its left end (span 15' on the 16' stock), the
// left end's position 0 is the first node that survives the trim (x 12.75);
// a load typed from it still carries its magnitude over its typed length.
TEST_F(LoadTotals, ALoadFromATrimmedEndCarriesItsTypedTotal) {
  const typed_load rows[] = {
      {kind::uniform_plf, chord_type::top, end_type::left, 0, 24, 1200, 1200},
      {kind::linear_psf, chord_type::bottom, end_type::left, 0, 30, 900, 0},
      {kind::uniform_plf, chord_type::top, end_type::right, 0, 2, 6000, 6000},
      // 0" is x 12.75, 0.5" is x 12.5 (before the first node, which both
      // find): 0.5" as typed, 500 lb/in x 0.5" = 250 lb at that node, not
      // the 0.25" between the two x.
      {kind::uniform_plf, chord_type::top, end_type::left, 0, 0.5, 6000, 6000},
      // (4,500 + 9,000) / 2 psf x 16 / 144 x 0.5" = 375 lb.
      {kind::linear_psf, chord_type::bottom, end_type::left, 0, 0.5, 4500, 9000},
  };
  for (const typed_load& load : rows) {
    SCOPED_TRACE(inches(load.from) + " to " + inches(load.to));
    auto joist = joist_fixture::make_joist("16\"", "15'");
    joist->set_left_trim("12\"");
    joist->set_right_trim("0\"");
    joist->set_spacing(inches(spacing));
    joist->set_quantity(12);
    joist->add_support(std::make_unique<brindlast::support_simple>());
    joist->add_load(make_load(load));
    expect_carried(*joist, typed_total(load));
  }
}

// Random loads on the 16' joist of 16" depth, alone and three together
// (their ends meeting at each other's nodes): the reactions add up to the
// typed totals. Ends lie on a 0.01" grid, so many fall near nodes; lengths
// run from 0.01" to 4', magnitudes to 3,000.
TEST_F(LoadTotals, RandomLoadsCarryTheirTypedTotals) {
  std::mt19937 random(57);
  const auto below = [&random](std::uint32_t n) { return random() % n; };
  const auto random_load = [&] {
    typed_load load{};
    load.what = static_cast<kind>(below(5));
    load.chord = below(2) ? chord_type::top : chord_type::bottom;
    load.end = below(2) ? end_type::right : end_type::left;
    if (load.what == kind::patch) {
      load.chord = chord_type::top;
      load.end = end_type::left;
    }
    // Short loads more often than long ones.
    const double length = (1 + below(below(4) ? 600 : 4800)) / 100.0;
    const double start = below(static_cast<std::uint32_t>((192 - length) * 100) + 1) / 100.0;
    load.from = start;
    load.to = start + length;
    if (below(2)) std::swap(load.from, load.to);
    load.start = 1 + below(3000);
    const bool linear = load.what == kind::linear_plf || load.what == kind::linear_psf;
    load.finish = linear ? below(3000) : load.start;
    return load;
  };
  for (int i = 0; i < 60; ++i) {
    const typed_load load = random_load();
    SCOPED_TRACE("load " + std::to_string(i) + ": kind " +
                 std::to_string(static_cast<int>(load.what)) + ", " + inches(load.from) + " to " +
                 inches(load.to) + (load.end == end_type::right ? " from right" : " from left") +
                 (load.chord == chord_type::top ? " on top" : " on btm"));
    auto joist = joist_with({load});
    expect_carried(*joist, typed_total(load));
  }
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE("joist " + std::to_string(i));
    std::vector<typed_load> loads;
    double total = 0;
    for (int j = 0; j < 3; ++j) {
      loads.push_back(random_load());
      total += typed_total(loads.back());
    }
    auto joist = joist_with(loads);
    expect_carried(*joist, total);
  }
}

}  // namespace
