// Regeneration of the longest joist, 18" deep and 30 ft long, with a simple
// support, the standard load, a uniform load of Cd 1.15 and a concentrated
// load: six passes built from the built-in template "J1830". Every change of
// an input regenerates, so this runs at typing speed. The same from a
// template folder, and the template alone, are measured beside it; so is
// the New joist with a long list of modifications, and the refusal of a
// span that has no template, whose message lists what the templates cover:
// a keystroke in the window that lands on such a span costs it, and it must
// cost no more than the regeneration. The chord members' unbraced lengths
// of one pass are measured alone too.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/chord_bracing.h"
#include "joist/double_member.h"
#include "joist/exception_template_not_found.h"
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

// The longest joist at a span of 50 ft, which no template has: refused with
// what the templates cover, from the built-in templates and from a
// template folder.
void refuse_span_without_template(benchmark::State& state, const std::string& folder) {
  brindlast::config::instance().set_template_files(folder);
  const auto joist = longest_joist();
  joist->set_span("50'");
  for (auto _ : state) {
    try {
      joist->regenerate(folder);
      state.SkipWithError("the span was not refused");
    } catch (const brindlast::exception_template_not_found& e) {
      benchmark::DoNotOptimize(e.what());
    }
  }
  brindlast::config::instance().set_template_files("");
}

void BM_RefuseSpanWithoutTemplate(benchmark::State& state) { refuse_span_without_template(state, ""); }
BENCHMARK(BM_RefuseSpanWithoutTemplate)->Unit(benchmark::kMicrosecond);

void BM_RefuseSpanWithoutTemplateFromTemplateFolder(benchmark::State& state) {
  refuse_span_without_template(state, BRINDLAST_TEMPLATE_DIR);
}
BENCHMARK(BM_RefuseSpanWithoutTemplateFromTemplateFolder)->Unit(benchmark::kMicrosecond);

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

// The unbraced lengths of the chord members of the longest joist's first
// pass, found in one pass over its members and one walk along each chord
// (what every pass build adds).
// The function reads the effective lengths the pass build gives the
// members, so every call starts from those: putting them back is timed
// with it (a loop over the members, a small part of it).
void BM_ChordUnbracedLengthsLongestJoist(benchmark::State& state) {
  brindlast::config::instance().set_template_files("");
  const auto joist = longest_joist();
  joist->regenerate("");
  structure::plane_frame pass(*joist->passes().front());
  std::vector<double> given;
  for (auto m = pass.members_begin(); m != pass.members_end(); ++m) given.push_back(m->effective_length());
  for (auto _ : state) {
    auto length = given.begin();
    for (auto m = pass.members_begin(); m != pass.members_end(); ++m) m->set_effective_length(*length++);
    brindlast::set_chord_unbraced_lengths(pass);
    benchmark::DoNotOptimize(pass.members_begin()->effective_length());
  }
  state.counters["members"] = static_cast<double>(pass.members_count());
}
BENCHMARK(BM_ChordUnbracedLengthsLongestJoist)->Unit(benchmark::kMicrosecond);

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
