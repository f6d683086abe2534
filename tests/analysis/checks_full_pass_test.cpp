// One load pass of a small joist, solved and judged by every check in the
// order a pass receives them: in-span values, the cantilever and
// concentrated-load notes, NDS, truss plates, end section and deflection.

#include <algorithm>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/structure_results.h"
#include "analysis/tpi_2007_post_processor.h"
#include "nds_fixture.h"
#include "stdplus/round_to_multiple.h"

namespace {

// The joist model's "DL" pass: dead and live loads, conformance lines
// (0x80) and a deflection check (0x1000).
constexpr int dl_pass = nds_fixture::joist_dl_pass;
static_assert((dl_pass & 0x1080) == 0x1080 && structure::is_dl_pass(dl_pass));

constexpr double span = 96;         // stock length, in
constexpr double depth = 10.375;    // chord centre lines of the 12 in joist
constexpr double w = 2;             // lb/in down on the top chord
constexpr double P = 50;            // lb down at the top chord's mid node
constexpr double end_section = 12.75;

// The 12 in joist's glue and section constants.
constexpr long double perimeter = 1.0L, glue_allowable = 175.0L;
constexpr long double osb_depth = 9.875L, web_depth = 8.875L, node_depth = 10.375L;
constexpr long double shear_flow_constant = 0.14919982991499L;

// Bottom nodes 0-4 and top nodes 5-9 at x 0, 12.75, 48, 83.25, 96; posts at
// every x, diagonals from the bottom middle node 2, which carries the one
// truss plate, to the tops of the inner posts. Pin at node 0, roller at 4.
void build_joist(structure::plane_frame& f) {
  f.add_material(nds_fixture::make_lumber());
  f.add_cross_section(nds_fixture::make_flat_2x4());
  const double xs[] = {0, end_section, span / 2, span - end_section, span};
  for (double y : {0.0, depth})
    for (double x : xs) {
      structure::node n;
      n.set_x(x);
      n.set_y(y);
      f.add_node(n);
    }
  f.node_at(0).set_restrain_x(true);
  f.node_at(0).set_restrain_y(true);
  f.node_at(4).set_restrain_y(true);
  f.node_at(0).set_bearing_length(3.5);
  f.node_at(4).set_bearing_length(3.5);

  auto add = [&f](std::uint32_t from, std::uint32_t to, const char* category) -> structure::member& {
    structure::member m;
    m.set_from(from);
    m.set_to(to);
    m.set_category(category);
    m.set_material_id("wood");
    m.set_cross_section_id("2x4");
    return f.add_member(m);
  };
  structure::load_uniform uniform;
  uniform.set_force_y(-w);
  for (std::uint32_t i = 0; i < 4; ++i) add(i, i + 1, "chord");                    // 0-3
  for (std::uint32_t i = 5; i < 9; ++i) add(i, i + 1, "chord").add_load(uniform);  // 4-7
  for (std::uint32_t i = 0; i < 5; ++i) add(i, i + 5, "post");                     // 8-12
  add(2, 6, "weba");                                                               // 13
  add(2, 8, "weba");                                                               // 14
  structure::load_joint point;
  point.set_force_y(-P);
  f.node_at(7).add_load(point);

  structure::plate_tpi95 plate;
  plate.set_width(3);
  plate.set_height(3);
  plate.set_left(-1.5);
  plate.set_top(-1.5);
  plate.set_V_LRAA(116);
  plate.set_V_LRAE(86);
  plate.set_V_LREA(80);
  plate.set_V_LREE(86);
  plate.set_chord_embedment_area(7.5);
  plate.set_shear_value(709);
  plate.set_tension_value(979);
  for (std::uint32_t m : {13u, 10u, 14u}) {
    structure::member_plate mp;
    mp.set_member_id(m);
    mp.set_embedment_area(6.0);
    plate.add_member_plate(mp);
  }
  f.node_at(2).set_plate(plate);

  f.set_name("DL");
  f.set_pass_code(dl_pass);
  f.set_count(3);
  f.set_spacing(16.0L);
}

// The checks in the order the joist model adds them to a DL pass.
void add_checks(structure::plane_frame& f, long double deflection_criterion) {
  f.add_post_processor(structure::post_processor_in_span());
  f.add_post_processor(structure::post_processor_cantilever_check());
  f.add_post_processor(structure::post_processor_concentrated_load_check());
  f.add_post_processor(structure::post_processor_nds_2001(dl_pass, 1.0L));
  f.add_post_processor(structure::tpi_2007_post_processor((dl_pass & 0x80) != 0));
  structure::post_processor_end_section end(perimeter, glue_allowable, perimeter, glue_allowable,
                                            end_section, span - end_section, osb_depth, web_depth,
                                            node_depth, shear_flow_constant, 1);
  end.bearing_table()[1.75L] = 3000;
  end.bearing_table()[3.5L] = 3500;
  end.bearing_table()[5.5L] = 4000;
  end.bearing_table()[7.25L] = 4500;
  f.add_post_processor(end);
  structure::post_processor_deflection_check deflection(f.name(), (dl_pass & 0x01) ? 240 : 360);
  deflection.set_length(span);
  f.add_post_processor(deflection);

  // A custom deflection criterion replaces the one of the first held check.
  for (auto p = f.post_processors_begin(); p != f.post_processors_end(); ++p)
    if (auto* d = dynamic_cast<structure::post_processor_deflection_check*>(*p)) {
      d->set_criterion(deflection_criterion);
      break;
    }
}

// Solves a copy of the pass, as an analysis run does, with its log quiet.
structure::results solve(const structure::plane_frame& pass) {
  static std::ostream quiet(nullptr);
  structure::results run(pass);
  run.system()->set_log(&quiet);
  run.run();
  return run;
}

template <class Check>
const Check& find_check(const structure::system& s) {
  for (auto p = s.post_processors_begin(); p != s.post_processors_end(); ++p)
    if (auto* c = dynamic_cast<const Check*>(*p)) return *c;
  throw std::logic_error("check missing");
}

TEST(full_pass, every_check_runs_in_pass_order_on_the_solved_copy) {
  structure::plane_frame pass;
  build_joist(pass);
  // L/100000: the solved joist surely deflects more than 96/100000 in at
  // mid-span (bending of the chords alone gives about 0.005 in).
  add_checks(pass, 100000);

  const structure::results run = solve(pass);
  const structure::system& s = *run.system();
  EXPECT_TRUE(s.analysed());
  EXPECT_EQ(pass.messages_begin(), pass.messages_end());  // the caller's pass is untouched

  // Messages as added, each check adding its own when it runs.
  const std::vector<std::pair<int, std::string>> added = {
      {8, "- No Cantilevers have been considered"},
      {8, "- Concentrated Load(s) have been considered"},
      {9, "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fb): 1.15"},
      {9, "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Ft): 1.10"},
      {9, "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fc): 1.10"},
      {5, "- Product application conforms to NDS 2015"},
      {5, "- Product application conforms to IBC 2012 for residential construction"},
      {5, "- Product application conforms to ANSI/TPI 1-2014 (Truss Plate Institute)"},
      {9, "Deflection Criteria: L/100000"},
  };
  std::vector<std::pair<int, std::string>> got;
  for (auto m = s.messages_begin(); m != s.messages_end(); ++m) got.emplace_back(m->first, m->second);
  EXPECT_EQ(got, added);

  // Printed by kind, then in insertion order.
  std::stable_sort(got.begin(), got.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  const std::vector<std::string> printed = {
      "- Product application conforms to NDS 2015",
      "- Product application conforms to IBC 2012 for residential construction",
      "- Product application conforms to ANSI/TPI 1-2014 (Truss Plate Institute)",
      "- No Cantilevers have been considered",
      "- Concentrated Load(s) have been considered",
      "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fb): 1.15",
      "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Ft): 1.10",
      "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fc): 1.10",
      "Deflection Criteria: L/100000"};
  std::vector<std::string> printed_got;
  for (const auto& m : got) printed_got.push_back(m.second);
  EXPECT_EQ(printed_got, printed);

  // Statics: the pin and the roller each take half of w * span + P.
  const double reaction = (w * span + P) / 2;
  EXPECT_NEAR(s.node_at(0).reaction_y(), reaction, 1e-6);
  EXPECT_NEAR(s.node_at(4).reaction_y(), reaction, 1e-6);

  // End sections: the reaction less the top chord load inside each zone
  // (member 4 on the left, member 7 on the right) enters the glue joint.
  const auto& end = find_check<structure::post_processor_end_section>(s);
  const double v = reaction - w * end_section;
  EXPECT_NEAR(end.left_v(), v, 1e-6);
  EXPECT_NEAR(end.right_v(), v, 1e-6);
  EXPECT_NEAR(s.member_at(4).total_load(), -w * end_section, 1e-9);
  EXPECT_NEAR(s.member_at(7).total_load(), -w * end_section, 1e-9);
  EXPECT_NEAR(s.member_at(5).total_load(), 0.0, 1e-12);  // outside the zones
  const double I = 2 * (5.25 * (10.375 / 2) * (10.375 / 2) + 0.98) + 0.71875 * std::pow(8.875, 3) / 12;
  const double q = v * 9.875 / (8 * I) * (31.5 + 0.71875 * 9.875);
  EXPECT_NEAR(end.left_I(), I, 1e-9);
  EXPECT_NEAR(end.left_q(), q, 1e-6);
  EXPECT_NEAR(end.left_glue_ratio(), 0.08, 1e-12);  // 13.94 psi of 175
  EXPECT_NEAR(end.right_glue_ratio(), 0.08, 1e-12);

  // The plate at node 2 was judged: its web embedments carry ratios.
  const auto& plate = dynamic_cast<const structure::plate_tpi95&>(*s.node_at(2).plate());
  for (auto mp = plate.member_plates_begin(); mp != plate.member_plates_end(); ++mp)
    EXPECT_GE((*mp)->output_force_ratio(), 0.0) << "member " << (*mp)->member_id();
  EXPECT_EQ(find_check<structure::tpi_2007_post_processor>(s).max_web_embedment_ratio_node(), 2);

  // The only failures are the deflection check's: at every point whose
  // whole L/ ratio is below the criterion, and per member the largest is
  // reported. This needs the points that the in-span check filled first.
  std::map<std::uint32_t, std::vector<const structure::member_failure*>> by_member;
  for (auto f = s.failures_begin(); f != s.failures_end(); ++f) {
    const auto* mf = dynamic_cast<const structure::member_failure*>(*f);
    ASSERT_NE(mf, nullptr) << (*f)->message();
    ASSERT_EQ(mf->message().rfind("DL deflection exceeds L/100000 (Actual: L/", 0), 0u)
        << mf->message();
    by_member[mf->member_index()].push_back(mf);
  }
  EXPECT_FALSE(by_member.empty());
  for (auto m = s.members_begin(); m != s.members_end(); ++m) {
    SCOPED_TRACE(m->index());
    std::vector<double> failing;
    double largest = 0;
    for (auto p = m->in_spans_begin(); p != m->in_spans_end(); ++p) {
      const double d = std::fabs(p->dy());
      if (d != 0 && stdplus::round_to_multiple(span / d, 1.0L) < 100000) {
        failing.push_back(p->local_x());
        largest = std::max(largest, d);
      }
    }
    const auto& recorded = by_member[m->index()];
    ASSERT_EQ(recorded.size(), failing.size());
    int reported = 0;
    for (std::size_t i = 0; i < recorded.size(); ++i) {
      EXPECT_EQ(recorded[i]->local_x(), failing[i]);
      if (recorded[i]->reported()) {
        ++reported;
        EXPECT_NEAR(static_cast<double>(recorded[i]->ratio()), largest / (span / 100000), 1e-9);
      }
    }
    EXPECT_EQ(reported, recorded.empty() ? 0 : 1);
  }
}

TEST(full_pass, at_the_pass_criterion_the_light_joist_passes_every_check) {
  structure::plane_frame pass;
  build_joist(pass);
  add_checks(pass, 240);
  const structure::results run = solve(pass);
  const structure::system& s = *run.system();
  EXPECT_EQ(s.failures_begin(), s.failures_end());
  EXPECT_EQ((s.messages_end() - 1)->second, "Deflection Criteria: L/240");
}

}  // namespace
