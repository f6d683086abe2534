// Pages of the printed report of the longest joist (18", 30 ft, six
// analysed passes, Verbose Output on), each with its figure: page 1 drawn
// into a letter-size preview image at 96 pixels per inch, which also
// composes the report as every rendering starts; and the whole report
// printed through the print preview onto a PDF file at the printer's 1200
// pixels per inch.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <cstdlib>

#include "app/report_figure.h"
#include "app/report_pages/report_page.h"
#include "report_joist.h"
#include "stdplus/files.h"
#include "vcl/qt/Canvas.h"
#include "vcl/qt/Printer.h"
#include "vex_bcb/TVexPrintPreview.h"

namespace {

// Text needs a font database and the printer an application: a
// display-less one.
QApplication& application() {
  static int argc = 1;
  static char name[] = "bench_report_page";
  static char* argv[] = {name, nullptr};
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static QApplication app(argc, argv);
  return app;
}

report_page_sources sources_of(brindlast::brindlast& joist) {
  report_page_sources sources;
  sources.joist = &joist;
  sources.joist_count = 1;
  sources.initials = "ABC";
  sources.verbose_output = true;
  sources.exe_name = QCoreApplication::applicationFilePath().toStdString();
  sources.now = stdplus::local_time();
  sources.figure = report_frame_figure(joist);
  return sources;
}

void BM_ReportPageOneAt96Dpi(benchmark::State& state) {
  application();
  const auto joist = analysed_longest_joist();
  const report_page_sources sources = sources_of(*joist);
  report_store store;
  const int dots_per_metre = static_cast<int>(96 / 0.0254 + 0.5);
  QImage page(816, 1056, QImage::Format_RGB32);
  page.setDotsPerMeterX(dots_per_metre);
  page.setDotsPerMeterY(dots_per_metre);
  bool more = false;
  for (auto _ : state) {
    page.fill(Qt::white);
    QPainter painter(&page);
    vcl::Canvas canvas(&painter);
    more = report_page(store, sources).draw(canvas, 1, page.width(), page.height());
    benchmark::DoNotOptimize(more);
  }
  state.counters["lines"] = static_cast<double>(store.m_report_lines.size());
  state.counters["more_pages"] = more;
}
BENCHMARK(BM_ReportPageOneAt96Dpi)->Unit(benchmark::kMillisecond);

void BM_ReportPrintToPdfAt1200Dpi(benchmark::State& state) {
  application();
  const auto joist = analysed_longest_joist();
  const report_page_sources sources = sources_of(*joist);
  report_store store;
  QPrinter& printer = vcl::Printer();
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QDir::temp().filePath("bench_report_page.pdf"));
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(0, 0, 0, 0), QPageLayout::Inch));
  vex_bcb::TVexPrintPreview preview;
  int pages = 0;
  preview.OnPrintPage = [&](QObject*, vcl::Canvas* canvas, int page, int width, int height,
                            bool& more_pages) {
    pages = page;
    more_pages = report_page(store, sources).draw(*canvas, page, width, height);
  };
  for (auto _ : state) preview.Print();
  QFile::remove(printer.outputFileName());
  state.counters["pages"] = pages;
  state.counters["dpi"] = printer.resolution();
}
BENCHMARK(BM_ReportPrintToPdfAt1200Dpi)->Unit(benchmark::kMillisecond);

}  // namespace
