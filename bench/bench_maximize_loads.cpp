// Maximize Loads of the standard loads dialog: 32 bisection steps, each a
// rebuild of the main window's joist and a full analysis, through the
// dialog's button with its progress bar and event pump. Measured on the
// longest joist (18" deep, 30 ft, J1830, the New joist's loads), and on the
// New joist (12 ft, J1212) with a concentrated-live-load scan of 300 lbs at
// the scan's default increment of 1" (115 positions at every step). Runs on
// Qt's offscreen platform.

#include <benchmark/benchmark.h>

#include <QComboBox>
#include <memory>

#include "app/dialogs/TformLoadsStandardEdit.h"
#include "app/forms/frmMain.h"
#include "app/forms/spec_dialogs.h"
#include "config/config.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "tests/common/temp_folder.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

// The window's standard load. A scan puts copies of the joist's loads back
// in its list, so it is looked up again after every search.
brindlast::load_standard& standard_load(TformMain& window) {
  return dynamic_cast<brindlast::load_standard&>(*window.m_joist->load(0));
}

// Runs the 32-step search on the window's standard load from 40 psf top
// live at every iteration.
void search(benchmark::State& state, TformMain& window) {
  for (auto _ : state) {
    state.PauseTiming();
    standard_load(window).set_top_live(40);
    TformLoadsStandardEdit dialog(&standard_load(window), true);
    dialog.m_rebuild = [&window] { window.UpdateJoistFromControls(); };
    dialog.spinMaxIterations->SetValue(32);
    state.ResumeTiming();
    dialog.btnMaximizeLoadsClick();
  }
  state.counters["top_live_psf"] = static_cast<double>(standard_load(window).top_live());
}

void BM_MaximizeLoadsLongestJoist(benchmark::State& state) {
  const test_support::temp_folder folder("bench_maximize");
  brindlast::config own_settings(folder.path("BrindlastSelector.ini"));
  TformMain window(nullptr, &own_settings);
  register_spec_dialogs();
  window.cboDepth->setCurrentIndex(3);
  emit window.cboDepth->activated(3);
  window.editSpan->setText(QStringLiteral("30'"));
  search(state, window);
  if (window.m_joist->stock_name() != "J1830") state.SkipWithError("not the longest joist");
}
BENCHMARK(BM_MaximizeLoadsLongestJoist)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MaximizeLoadsNewJoistWithScan(benchmark::State& state) {
  const test_support::temp_folder folder("bench_maximize");
  brindlast::config own_settings(folder.path("BrindlastSelector.ini"));
  TformMain window(nullptr, &own_settings);
  register_spec_dialogs();
  auto scan = std::make_unique<brindlast::advanced_concentrated_live_load>();
  scan->set_magnitude(300);
  window.m_joist->add_advanced(std::move(scan));
  search(state, window);
  if (window.m_joist->stock_name() != "J1212") state.SkipWithError("not the New joist");
}
BENCHMARK(BM_MaximizeLoadsNewJoistWithScan)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
