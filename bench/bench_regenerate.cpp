// Regeneration of the longest joist, 18" deep and 30 ft long, with a simple
// support, the standard load, a uniform load of Cd 1.15 and a concentrated
// load: six passes built from the built-in template "J1830". Every change of
// an input regenerates, so this runs at typing speed. The same from a
// template folder, and the template alone, are measured beside it; and the
// New joist with a long list of modifications.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/double_member.h"
#include "joist/load_standard.h"
#include "joist/support_simple.h"
#include "longest_joist.h"

namespace {

void BM_RegenerateLongestJoist(benchmark::State& state) {
  brindlast::config::instance().set_template_files("");
  const auto joist = longest_joist();
  for (auto _ : state) {
    joist->regenerate("");
    benchmark::DoNotOptimize(joist->passes().data());
  }
  state.counters["passes"] = static_cast<double>(joist->passes().size());
}
BENCHMARK(BM_RegenerateLongestJoist)->Unit(benchmark::kMicrosecond);

// The same with the template folder of the build, whose template is read
// at every regeneration: the difference is the reading of the XML.
void BM_RegenerateLongestJoistFromTemplateFolder(benchmark::State& state) {
  brindlast::config::instance().set_template_files(BRINDLAST_TEMPLATE_DIR);
  const auto joist = longest_joist();
  for (auto _ : state) {
    joist->regenerate(BRINDLAST_TEMPLATE_DIR);
    benchmark::DoNotOptimize(joist->passes().data());
  }
  brindlast::config::instance().set_template_files("");
}
BENCHMARK(BM_RegenerateLongestJoistFromTemplateFolder)->Unit(benchmark::kMicrosecond);

// What template selection costs of it: the frame of "J1830" as
// regeneration obtains it, a copy of the frame read once.
void BM_LoadTemplateJ1830(benchmark::State& state) {
  for (auto _ : state) {
    auto frame = brindlast::brindlast::load_frame("J1830", brindlast::source_resource);
    benchmark::DoNotOptimize(frame.get());
  }
}
BENCHMARK(BM_LoadTemplateJ1830)->Unit(benchmark::kMicrosecond);

// One copy of the template frame, as every pass starts.
void BM_CopyTemplateJ1830(benchmark::State& state) {
  const auto frame = brindlast::brindlast::load_frame("J1830", brindlast::source_resource);
  for (auto _ : state) {
    auto copy = std::make_unique<structure::plane_frame>(*frame);
    benchmark::DoNotOptimize(copy.get());
  }
}
BENCHMARK(BM_CopyTemplateJ1830)->Unit(benchmark::kMicrosecond);

// The 12' New joist (a simple support pair and the standard load) with n
// double members of the top chord from 2' to 4' (the list that
// bench_joist_file reads): its three passes, each double member finding
// its two nodes and doubling the members between them in each.
void BM_RegenerateWithDoubleMembers(benchmark::State& state) {
  brindlast::config::instance().set_template_files("");
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_depth("12\"");
  joist->set_span("12'");
  joist->add_support(std::make_unique<brindlast::support_simple>());
  joist->add_load(std::make_unique<brindlast::load_standard>());
  for (std::int64_t i = 0; i < state.range(0); ++i) {
    auto doubled = std::make_unique<brindlast::double_member>();
    doubled->set_from("2'");
    doubled->set_to("4'");
    doubled->set_chord(brindlast::chord_type::top);
    joist->add_advanced(std::move(doubled));
  }
  for (auto _ : state) {
    joist->regenerate("");
    benchmark::DoNotOptimize(joist->passes().data());
  }
  state.counters["passes"] = static_cast<double>(joist->passes().size());
}
BENCHMARK(BM_RegenerateWithDoubleMembers)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace
