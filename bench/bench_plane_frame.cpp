// Time of one plane-frame solve (the twenty steps, reset to reactions) of
// a 30 ft parallel-chord floor truss: 60 nodes, 117 members, 2x4 flat
// chords (beta 1) and pin-ended webs (beta 0), pin and roller at the ends
// of the bottom chord, a uniform load on the top chord.

#include <cstdio>
#include <fstream>
#include <memory>
#include <ostream>
#include <streambuf>
#include <string>

#include <benchmark/benchmark.h>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_in_span.h"

namespace {

structure::plane_frame make_truss() {
  const int panels = 29;
  const double span = 360.0, depth = 12.5;
  const double panel = span / panels;

  structure::plane_frame f;
  for (const char* id : {"chord", "web"}) {
    structure::material_wood m;
    m.set_id(id);
    m.set_elastic_modulus(id[0] == 'c' ? 1.7e6 : 1.6e6);
    f.add_material(m);
  }
  structure::cross_section_rectangle s;
  s.set_id("2x4");
  s.set_area_cross_section(5.25);
  s.set_moment_of_inertia_z(0.984375);
  f.add_cross_section(s);

  // Node 2i on the bottom chord, 2i + 1 on the top chord, at panel point i.
  for (int i = 0; i <= panels; ++i) {
    for (int top = 0; top < 2; ++top) {
      structure::node n;
      n.set_x(i * panel);
      n.set_y(top ? depth : 0.0);
      if (!top && i == 0) {
        n.set_restrain_x(true);
        n.set_restrain_y(true);
      }
      if (!top && i == panels) n.set_restrain_y(true);
      f.add_node(n);
    }
  }
  const auto add = [&f](int from, int to, bool web, const char* category) {
    structure::member m;
    m.set_from(static_cast<std::uint32_t>(from));
    m.set_to(static_cast<std::uint32_t>(to));
    m.set_material_id(web ? "web" : "chord");
    m.set_cross_section_id("2x4");
    m.set_beta(web ? 0.0 : 1.0);
    m.set_category(category);
    return &f.add_member(m);
  };
  structure::load_uniform floor_load;
  floor_load.set_force_y(-40.0 / 12.0 * 16.0 / 12.0);  // 40 psf at 16 in, per inch
  for (int i = 0; i <= panels; ++i) {
    add(2 * i, 2 * i + 1, true, "webb");
    if (i == panels) break;
    add(2 * i, 2 * i + 2, false, "chord");
    add(2 * i + 1, 2 * i + 3, false, "chord")->add_load(floor_load);
    if (i % 2 == 0)
      add(2 * i, 2 * i + 3, true, "weba");
    else
      add(2 * i + 1, 2 * i + 2, true, "weba");
  }
  return f;
}

// A stream that formats everything and keeps nothing.
class discarding_buffer : public std::streambuf {
 protected:
  int overflow(int c) override { return c; }
  std::streamsize xsputn(const char*, std::streamsize n) override { return n; }
};

// The stream is in a failed state (no buffer): every write returns at once.
void BM_SolveNullLog(benchmark::State& state) {
  structure::plane_frame f = make_truss();
  std::ostream null_log(nullptr);
  f.set_log(&null_log);
  f.analyze();
  for (auto _ : state) {
    f.analyze();
    benchmark::DoNotOptimize(f.node_at(0).reaction_y());
  }
  state.counters["nodes"] = f.nodes_count();
  state.counters["members"] = f.members_count();
  state.counters["bandwidth"] = static_cast<double>(f.stiffness().columns());
}
BENCHMARK(BM_SolveNullLog)->Unit(benchmark::kMicrosecond);

// The solve followed by the in-span values check (points every inch).
void BM_SolveWithInSpanCheckNullLog(benchmark::State& state) {
  structure::plane_frame f = make_truss();
  f.add_post_processor(structure::post_processor_in_span());
  std::ostream null_log(nullptr);
  f.set_log(&null_log);
  f.analyze();
  for (auto _ : state) {
    f.analyze();
    benchmark::DoNotOptimize(f.node_at(0).reaction_y());
  }
}
BENCHMARK(BM_SolveWithInSpanCheckNullLog)->Unit(benchmark::kMicrosecond);

// The analysis run's path: a fresh clone of the unsolved frame, solved.
void BM_CloneAndSolveNullLog(benchmark::State& state) {
  const structure::plane_frame templ = make_truss();
  std::ostream null_log(nullptr);
  for (auto _ : state) {
    std::unique_ptr<structure::system> f(templ.clone());
    f->set_log(&null_log);
    f->analyze();
    benchmark::DoNotOptimize(f->node_at(0).reaction_y());
  }
}
BENCHMARK(BM_CloneAndSolveNullLog)->Unit(benchmark::kMicrosecond);

void BM_CloneOnly(benchmark::State& state) {
  const structure::plane_frame templ = make_truss();
  for (auto _ : state) {
    std::unique_ptr<structure::system> f(templ.clone());
    benchmark::DoNotOptimize(f.get());
  }
}
BENCHMARK(BM_CloneOnly)->Unit(benchmark::kMicrosecond);

// Every log line formatted, then dropped.
void BM_SolveFormattedLog(benchmark::State& state) {
  structure::plane_frame f = make_truss();
  discarding_buffer sink;
  std::ostream log(&sink);
  f.set_log(&log);
  for (auto _ : state) {
    f.analyze();
    benchmark::DoNotOptimize(f.node_at(0).reaction_y());
  }
}
BENCHMARK(BM_SolveFormattedLog)->Unit(benchmark::kMicrosecond);

// The log written to a file, flushed line by line as the solver does.
void BM_SolveFileLog(benchmark::State& state) {
  structure::plane_frame f = make_truss();
  const std::string path = "bench_plane_frame.pass.log";
  std::ofstream log(path, std::ios::trunc);
  f.set_log(&log);
  for (auto _ : state) {
    log.seekp(0);
    f.analyze();
    benchmark::DoNotOptimize(f.node_at(0).reaction_y());
  }
  log.close();
  std::remove(path.c_str());
}
BENCHMARK(BM_SolveFileLog)->Unit(benchmark::kMicrosecond);

}  // namespace
