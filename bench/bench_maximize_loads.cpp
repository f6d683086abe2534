// Maximize Loads of the standard loads dialog on the longest joist (18"
// deep, 30 ft, J1830, the New joist's loads): 32 bisection steps, each a
// rebuild of the main window's joist and a full analysis, through the
// dialog's button with its progress bar and event pump. Runs on Qt's
// offscreen platform.

#include <benchmark/benchmark.h>

#include <QComboBox>

#include "app/dialogs/TformLoadsStandardEdit.h"
#include "app/forms/frmMain.h"
#include "app/forms/spec_dialogs.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/load_standard.h"
#include "tests/common/temp_folder.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

void BM_MaximizeLoadsLongestJoist(benchmark::State& state) {
  const test_support::temp_folder folder("bench_maximize");
  brindlast::config settings(folder.path("BrindlastSelector.ini"));
  TformMain window(nullptr, &settings);
  register_spec_dialogs();
  window.cboDepth->setCurrentIndex(3);
  emit window.cboDepth->activated(3);
  window.editSpan->setText(QStringLiteral("30'"));
  auto& standard = dynamic_cast<brindlast::load_standard&>(*window.m_joist->load(0));
  for (auto _ : state) {
    state.PauseTiming();
    standard.set_top_live(40);
    TformLoadsStandardEdit dialog(&standard, true);
    dialog.m_rebuild = [&window] { window.UpdateJoistFromControlsNoThrow(); };
    dialog.spinMaxIterations->SetValue(32);
    state.ResumeTiming();
    dialog.btnMaximizeLoadsClick();
  }
  state.counters["top_live_psf"] = static_cast<double>(standard.top_live());
  if (window.m_joist->stock_name() != "J1830") state.SkipWithError("not the longest joist");
}
BENCHMARK(BM_MaximizeLoadsLongestJoist)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
