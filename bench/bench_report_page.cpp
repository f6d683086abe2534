// One page of the printed report of the longest joist (18", 30 ft, six
// solved passes, Verbose Output on) drawn into a letter-size preview image
// at 96 pixels per inch: page 1, which also composes the report, as every
// rendering starts.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdlib>

#include "app/report_pages/report_page.h"
#include "report_joist.h"
#include "stdplus/files.h"
#include "vcl/qt/Canvas.h"

namespace {

// The text needs a font database: a display-less application.
QGuiApplication& application() {
  static int argc = 1;
  static char name[] = "bench_report_page";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QGuiApplication app(argc, argv);
  return app;
}

void BM_ReportPageOneAt96Dpi(benchmark::State& state) {
  application();
  const auto joist = solved_report_joist();
  report_store store;
  report_page_sources sources;
  sources.joist = joist.get();
  sources.joist_count = 1;
  sources.initials = "ABC";
  sources.verbose_output = true;
  sources.exe_name = QCoreApplication::applicationFilePath().toStdString();
  sources.now = stdplus::local_time();
  const int dots_per_metre = static_cast<int>(96 / 0.0254 + 0.5);
  QImage page(816, 1056, QImage::Format_RGB32);
  page.setDotsPerMeterX(dots_per_metre);
  page.setDotsPerMeterY(dots_per_metre);
  bool more = false;
  for (auto _ : state) {
    page.fill(Qt::white);
    QPainter painter(&page);
    vcl::Canvas canvas(&painter);
    more = report_page(store, sources).draw(canvas, 1, page.width());
    benchmark::DoNotOptimize(more);
  }
  state.counters["lines"] = static_cast<double>(store.m_report_lines.size());
  state.counters["more_pages"] = more;
}
BENCHMARK(BM_ReportPageOneAt96Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
