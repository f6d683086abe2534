// A typed span change in the main window on the longest joist (18" deep,
// J1830): from the keystroke to the queued repaint of the drawing, the span
// rule, the trims, the regeneration of every pass, the status panels, the
// lists and the fit included. Each iteration is one key event sent to the
// span edit: "6" after "29'" gives 29'6", Backspace gives 29' again, both
// cut from the 30-foot stock. Measured for the New joist's loads (three
// passes) and with a temporary uniform load and a concentrated load (six
// passes), with the templates read from a template folder at every
// regeneration (six passes), and, for comparison, with the whole text set
// at once (30' and 29'6" in turn). The repaint itself runs between
// iterations, untimed.
// Runs on Qt's offscreen platform unless another is set.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <memory>
#include <string>

#include "app/forms/frmMain.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/load_concentrated.h"
#include "joist/load_uniform.h"
#include "stdplus/state_manager.h"
#include "tests/common/temp_folder.h"
#include "vcl/qt/Application.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

// The settings of the benchmark's window, in a temporary folder of their
// own (removed at exit), with the template folder given.
std::string settings_file(const std::string& template_folder) {
  static const test_support::temp_folder folder("bench_main_window");
  const std::string file = folder.path("BrindlastSelector.ini");
  brindlast::config settings(file);
  settings.set_template_files(template_folder);
  settings.update_file();
  return file;
}

// The main window on the 18" joist with the span "29'"; with six_passes a
// uniform load of Cd 1.15 and a concentrated load are added.
struct window_fixture {
  explicit window_fixture(bool six_passes, const std::string& template_folder = std::string())
      : settings(settings_file(template_folder)), window(nullptr, &settings) {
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
    window.editSpan->setText(QStringLiteral("29'"));
    window.editSpan->setFocus();
    window.editSpan->end(false);
    vcl::process_messages();
  }

  brindlast::config settings;
  TformMain window;
};

void report(benchmark::State& state, const TformMain& window) {
  state.counters["passes"] = static_cast<double>(window.m_joist->passes().size());
  if (window.m_joist->stock_name() != "J1830") state.SkipWithError("not the longest joist");
}

void type_keys(benchmark::State& state, bool six_passes, const std::string& template_folder = std::string()) {
  window_fixture fixture(six_passes, template_folder);
  TformMain& window = fixture.window;
  bool append = false;
  for (auto _ : state) {
    append = !append;
    const Qt::Key key = append ? Qt::Key_6 : Qt::Key_Backspace;
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, append ? QStringLiteral("6") : QString());
    QApplication::sendEvent(window.editSpan, &press);
    state.PauseTiming();
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, append ? QStringLiteral("6") : QString());
    QApplication::sendEvent(window.editSpan, &release);
    vcl::process_messages();  // the repaint itself is not part of the keystroke
    state.ResumeTiming();
  }
  if (window.editSpan->text() != QStringLiteral("29'") && window.editSpan->text() != QStringLiteral("29'6"))
    state.SkipWithError("the keys did not reach the span");
  report(state, window);
}

void set_texts(benchmark::State& state, bool six_passes) {
  window_fixture fixture(six_passes);
  TformMain& window = fixture.window;
  bool long_span = false;
  for (auto _ : state) {
    long_span = !long_span;
    window.editSpan->setText(long_span ? QStringLiteral("30'") : QStringLiteral("29'6\""));
    state.PauseTiming();
    vcl::process_messages();
    state.ResumeTiming();
  }
  report(state, window);
}

void BM_TypedSpanKeyNewJoist(benchmark::State& state) { type_keys(state, false); }
BENCHMARK(BM_TypedSpanKeyNewJoist)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TypedSpanKeySixPasses(benchmark::State& state) { type_keys(state, true); }
BENCHMARK(BM_TypedSpanKeySixPasses)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_TypedSpanKeyTemplateFolder(benchmark::State& state) { type_keys(state, true, BRINDLAST_TEMPLATE_DIR); }
BENCHMARK(BM_TypedSpanKeyTemplateFolder)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpanTextSetNewJoist(benchmark::State& state) { set_texts(state, false); }
BENCHMARK(BM_SpanTextSetNewJoist)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_SpanTextSetSixPasses(benchmark::State& state) { set_texts(state, true); }
BENCHMARK(BM_SpanTextSetSixPasses)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
