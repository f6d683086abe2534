// One load pass of the longest built-in template, "J1830" (18 in deep,
// 30 ft): the solve alone, and the solve with every check the joist model
// adds to its "DL" pass. Every member carries in-span result points at
// 0.1 in, about 14,000 points per pass.

#include <benchmark/benchmark.h>

#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/tpi_2007_post_processor.h"
#include "joist/chord_bracing.h"
#include "template_pass.h"

namespace {

constexpr structure::pass_code_type dl_pass = 0x078417E3;
constexpr double length = 360;

double general(const char* section) { return template_pass::general(section, 18); }

// The solver's log goes nowhere (a copy of a system has no log of its own).
std::ostream no_log(nullptr);

// The "DL" pass of a simply supported 30 ft joist under 40 psf live and
// 10 psf dead on the top chord and 5 psf on the bottom chord at 16 in.
std::unique_ptr<structure::plane_frame> make_pass(bool with_checks) {
  auto pass = template_pass::read_template("J1830");
  pass->reset_effective_lengths();
  pass->calculate_member_lengths();
  pass->set_pass_code(dl_pass);
  pass->set_name("DL");
  pass->set_spacing(16);
  double top_y = 0;
  for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) {
    top_y = std::max(top_y, n->y());
    if (n->y() == 0 && (n->x() == 0 || n->x() == length)) {
      n->set_restrain_y(true);
      n->set_restrain_x(n->x() == 0);
      n->set_bearing_length(3.5);
    }
  }
  for (auto m = pass->members_begin(); m != pass->members_end(); ++m) {
    if (m->category() != "chord") continue;
    structure::load_uniform load;
    load.set_force_y(m->from_node().y() == top_y ? -50.0 * 16 / 144 : -5.0 * 16 / 144);
    m->add_load(load);
  }
  brindlast::set_chord_unbraced_lengths(*pass);
  if (!with_checks) return pass;

  pass->add_post_processor(structure::post_processor_in_span());
  pass->add_post_processor(structure::post_processor_cantilever_check());
  pass->add_post_processor(structure::post_processor_concentrated_load_check());
  pass->add_post_processor(structure::post_processor_nds_2001(dl_pass, 1.0L));
  pass->add_post_processor(structure::tpi_2007_post_processor(true));
  structure::post_processor_end_section end(1.0L, 175.0L, 1.0L, 175.0L, 12.75L, length - 12.75L,
                                            general("osb_depth"), general("web_depth"),
                                            general("node_depth"), general("shear_flow_constant"),
                                            1);
  end.bearing_table() = {{1.75L, 3000.0L}, {3.5L, 3500.0L}, {5.5L, 4000.0L}, {7.25L, 4500.0L}};
  pass->add_post_processor(end);
  structure::post_processor_deflection_check deflection("DL", 240);
  deflection.set_length(length);
  pass->add_post_processor(deflection);
  return pass;
}

void analyze_copies(benchmark::State& state, bool with_checks) {
  const auto pass = make_pass(with_checks);
  std::size_t points = 0;
  for (auto _ : state) {
    state.PauseTiming();
    auto copy = std::make_unique<structure::plane_frame>(*pass);
    copy->set_log(&no_log);
    state.ResumeTiming();
    copy->analyze();
    state.PauseTiming();
    points = 0;
    for (auto m = copy->members_begin(); m != copy->members_end(); ++m)
      points += static_cast<std::size_t>(std::distance(m->in_spans_begin(), m->in_spans_end()));
    copy.reset();
    state.ResumeTiming();
  }
  state.counters["in_span_points"] = static_cast<double>(points);
}

void BM_J1830Solve(benchmark::State& state) { analyze_copies(state, false); }
BENCHMARK(BM_J1830Solve)->Unit(benchmark::kMillisecond);

void BM_J1830PassWithAllChecks(benchmark::State& state) { analyze_copies(state, true); }
BENCHMARK(BM_J1830PassWithAllChecks)->Unit(benchmark::kMillisecond);

}  // namespace
