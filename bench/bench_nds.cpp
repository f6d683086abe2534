// Solve and NDS wood member checks of a 60-node parallel-chord truss (a
// 30-foot joist of 29 panels, 89 members, about 1,500 in-span points).
//
//   BM_Solve          analysis with the in-span values check (the points the
//                     NDS check judges), no NDS check
//   BM_NdsCheck       the NDS check alone on a solved copy
//   BM_SolveAndChecks analysis with the in-span values and NDS checks
//
// Clones of the prepared frame are made outside the timed region; the
// analysis run clones its system too, but that is not what is measured.
// Loads: "light" passes every check, "heavy" fails the chords (every
// failure text is then formatted).

#include <benchmark/benchmark.h>

#include <memory>
#include <ostream>

#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"

namespace {

constexpr int panels = 29;
constexpr double panel_length = 360.0 / panels;
constexpr double top_y = 14.5;       // 16-inch joist, flat 2x4 chords
constexpr int dl_pass = 0x078417E3;  // the joist model's "DL" pass

std::ostream quiet(nullptr);

// Nodes 2i at (x_i, 0) and 2i + 1 at (x_i, 14.5); chords continuous, webs
// pinned; a pin under node 0 and a roller under the last bottom node; a
// uniform load w (pounds per inch, downwards) on the top chord.
std::unique_ptr<structure::plane_frame> make_truss(double w, bool with_nds) {
  auto f = std::make_unique<structure::plane_frame>();
  f->set_log(&quiet);

  structure::material_wood wood;
  wood.set_id("wood");
  wood.set_elastic_modulus(1.7e6);
  wood.set_allowable_bending_stress(2500);
  wood.set_allowable_tensile_stress(1300);
  wood.set_allowable_compression_parallel_to_grain(1850);
  wood.set_allowable_compression_perpendicular_to_grain(565);
  wood.set_allowable_shear_parallel_to_grain(175);
  wood.set_Kbe(0.439);
  wood.set_Emin(620000);
  f->add_material(wood);

  structure::cross_section_rectangle section;
  section.set_id("2x4");
  section.set_area_cross_section(5.25);
  section.set_moment_of_inertia_z(0.984375);
  section.set_sx(1.3125);
  section.set_height(1.5);
  section.set_nominal_height(2);
  section.set_width(3.5);
  section.set_nominal_width(4);
  f->add_cross_section(section);

  for (int i = 0; i <= panels; ++i) {
    structure::node bottom;
    bottom.set_x(panel_length * i);
    structure::node top = bottom;
    top.set_y(top_y);
    f->add_node(bottom);
    f->add_node(top);
  }
  const int last_bottom = 2 * panels;
  f->node_at(0).set_restrain_x(true);
  f->node_at(0).set_restrain_y(true);
  f->node_at(0).set_bearing_length(3.5);
  f->node_at(last_bottom).set_restrain_y(true);
  f->node_at(last_bottom).set_bearing_length(3.5);

  auto add = [&](int from, int to, const char* category, double beta) -> structure::member& {
    structure::member m;
    m.set_from(from);
    m.set_to(to);
    m.set_category(category);
    m.set_beta(beta);
    m.set_material_id("wood");
    m.set_cross_section_id("2x4");
    return f->add_member(m);
  };
  structure::load_uniform load;
  load.set_force_y(-w);
  for (int i = 0; i < panels; ++i) {
    add(2 * i, 2 * i + 2, "chord", 1.0);
    add(2 * i + 1, 2 * i + 3, "chord", 1.0).add_load(load);
    if (i % 2 == 0)
      add(2 * i, 2 * i + 3, "weba", 0.0);
    else
      add(2 * i + 1, 2 * i + 2, "webb", 0.0);
  }
  add(0, 1, "webc", 0.0);
  add(last_bottom, last_bottom + 1, "webc", 0.0);

  f->set_name("DL");
  f->set_pass_code(dl_pass);
  f->set_count(3);
  f->set_spacing(16.0L);
  f->add_post_processor(structure::post_processor_in_span());
  if (with_nds) f->add_post_processor(structure::post_processor_nds_2001(dl_pass, 1.0L));
  return f;
}

constexpr double light = 3.0;   // passes
constexpr double heavy = 30.0;  // fails

void BM_Solve(benchmark::State& state) {
  const auto frame = make_truss(light, false);
  std::unique_ptr<structure::system> copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy.reset(frame->clone());
    copy->set_log(&quiet);  // a copy has no log of its own
    state.ResumeTiming();
    copy->analyze();
    benchmark::DoNotOptimize(copy.get());
  }
}
BENCHMARK(BM_Solve)->Unit(benchmark::kMicrosecond);

void BM_NdsCheck(benchmark::State& state) {
  const auto frame = make_truss(state.range(0) ? heavy : light, false);
  frame->analyze();  // fills the in-span points
  long failures = 0;
  std::unique_ptr<structure::system> copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy.reset(frame->clone());
    copy->set_log(&quiet);  // a copy has no log of its own
    structure::post_processor_nds_2001 check(dl_pass, 1.0L);
    state.ResumeTiming();
    check.process(*copy);
    benchmark::DoNotOptimize(copy.get());
  }
  failures = std::distance(copy->failures_begin(), copy->failures_end());
  state.counters["failures"] = static_cast<double>(failures);
}
BENCHMARK(BM_NdsCheck)->ArgName("heavy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_SolveAndChecks(benchmark::State& state) {
  const auto frame = make_truss(state.range(0) ? heavy : light, true);
  std::unique_ptr<structure::system> copy;
  for (auto _ : state) {
    state.PauseTiming();
    copy.reset(frame->clone());
    copy->set_log(&quiet);  // a copy has no log of its own
    state.ResumeTiming();
    copy->analyze();
    benchmark::DoNotOptimize(copy.get());
  }
}
BENCHMARK(BM_SolveAndChecks)->ArgName("heavy")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
