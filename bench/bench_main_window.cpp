// A typed span change in the main window on the longest joist (18" deep,
// 29'6" and 30' long, J1830): from the edit's change to the queued repaint
// of the drawing, the span rule, the trims, the regeneration of every pass,
// the status panels, the lists and the fit included. Measured for the New
// joist's loads (three passes) and with a temporary uniform load and a
// concentrated load (six passes). Runs on Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <cstdlib>
#include <filesystem>
#include <memory>

#include "app/forms/frmMain.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/load_concentrated.h"
#include "joist/load_uniform.h"
#include "joist/register_spec_types.h"
#include "stdplus/state_manager.h"
#include "vcl/qt/Application.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

void type_spans(benchmark::State& state, bool six_passes) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "brindlast_bench_main";
  std::filesystem::create_directories(folder);
  brindlast::config settings((folder / "BrindlastSelector.ini").string());
  TformMain window(nullptr, &settings);
  window.resize(1200, 800);
  window.show();
  vcl::process_messages();
  window.cboDepth->setCurrentIndex(3);
  emit window.cboDepth->activated(3);
  if (six_passes) {
    stdplus::state_manager<bool> programmatic(window.m_programmatic_change, true);
    auto snow = std::make_unique<brindlast::load_uniform>();
    snow->set_from("0'");
    snow->set_to("30'");
    snow->set_live_magnitude(20);
    snow->set_cd_text("1.15 Snow Load");
    window.m_joist->add_load(std::move(snow));
    auto point = std::make_unique<brindlast::load_concentrated>();
    point->set_position("15'");
    point->set_point(true);
    point->set_live_magnitude(300);
    point->set_dead_magnitude(100);
    window.m_joist->add_load(std::move(point));
  }
  bool long_span = false;
  for (auto _ : state) {
    long_span = !long_span;
    window.editSpan->setText(long_span ? QStringLiteral("30'") : QStringLiteral("29'6\""));
    state.PauseTiming();
    vcl::process_messages();  // the repaint itself is not part of the keystroke
    state.ResumeTiming();
  }
  state.counters["passes"] = static_cast<double>(window.m_joist->passes().size());
  if (window.m_joist->stock_name() != "J1830") state.SkipWithError("not the longest joist");
}

void BM_TypedSpanChangeNewJoist(benchmark::State& state) { type_spans(state, false); }
BENCHMARK(BM_TypedSpanChangeNewJoist)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TypedSpanChangeSixPasses(benchmark::State& state) { type_spans(state, true); }
BENCHMARK(BM_TypedSpanChangeSixPasses)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  if (!std::getenv("QT_QPA_PLATFORM")) ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
  vcl::Application application(argc, argv);
  brindlast::register_spec_types();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
