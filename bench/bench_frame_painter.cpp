// The frame painter on the longest joist (longest_joist.h), every one of its
// six passes solved with its checks:
//  - both hit tests, as the main window runs them on every mouse move;
//  - a full paint of the first pass with loads, numbers and failure marks
//    into a 1600 x 400 image at 96 dpi, as the main window repaints;
//  - the same paint at 1200 dpi into the report's figure rectangle of an
//    8 x 2 in image, and into a PDF printer page, as the report prints.
// Runs on Qt's offscreen platform unless another is set.

#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <memory>
#include <ostream>

#include "analysis/structure_failures.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_results.h"
#include "app/frame_painter.h"
#include "joist/brindlast.h"
#include "longest_joist.h"
#include "vcl/qt/Canvas.h"

namespace {

// Fonts and the paint devices need the application object.
void ensure_application() {
  static int argc = 1;
  static char name[] = "bench_frame_painter";
  static char* argv[] = {name, nullptr};
  static const std::unique_ptr<QGuiApplication> app = [] {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    return std::make_unique<QGuiApplication>(argc, argv);
  }();
}

// The joist with every pass replaced by its solved copy, and a few more
// failures on the first pass so that every kind of mark is drawn.
std::unique_ptr<brindlast::brindlast> solved_longest_joist() {
  auto joist = longest_joist();
  joist->regenerate("");

  static std::ostream nowhere(nullptr);
  for (auto& pass : joist->passes()) {
    structure::results run(*pass);
    run.system()->set_log(&nowhere);
    run.run();
    pass.reset(static_cast<structure::plane_frame*>(run.system()->clone()));
  }
  structure::plane_frame& first = *joist->passes().front();
  for (std::uint32_t i = 0; i < first.members_count(); i += 7)
    first.add_failure(structure::member_failure(first.member_at(i), 1.0, 1.2, "bench", true));
  for (std::uint32_t i = 0; i < first.nodes_count(); i += 9) {
    first.add_failure(structure::plate_failure(first.node_at(i), 1.1, "bench"));
    first.add_failure(structure::splice_plate_failure(first.node_at(i), 1.1, "bench"));
  }
  return joist;
}

brindlast::brindlast& joist() {
  static const std::unique_ptr<brindlast::brindlast> j = solved_longest_joist();
  return *j;
}

void show_everything(frame_painter& painter) {
  painter.show_nodes(true);
  painter.show_members(true);
  painter.show_node_numbers(true);
  painter.show_member_numbers(true);
  painter.show_loads(true);
}

std::size_t failure_count() {
  std::size_t n = 0;
  for (const auto& pass : joist().passes()) n += pass->failures_end() - pass->failures_begin();
  return n;
}

void BM_HitTestsLongestJoist(benchmark::State& state) {
  ensure_application();
  structure::plane_frame& frame = *joist().passes().front();
  frame_painter painter;
  painter.set_viewport(frame, {0, 0, 1600, 400}, 96, 96);
  int x = 0, y = 0;
  for (auto _ : state) {
    // Mouse points spread over the drawing area.
    x = (x + 37) % 1600;
    y = (y + 13) % 400;
    benchmark::DoNotOptimize(painter.nearest_node(frame, x, y));
    benchmark::DoNotOptimize(painter.nearest_member(frame, x, y));
  }
  state.counters["nodes"] = frame.nodes_count();
  state.counters["members"] = frame.members_count();
}
BENCHMARK(BM_HitTestsLongestJoist)->Unit(benchmark::kMicrosecond);

void BM_PaintLongestJoistScreen(benchmark::State& state) {
  ensure_application();
  structure::plane_frame& frame = *joist().passes().front();
  QImage image(1600, 400, QImage::Format_RGB32);
  image.setDotsPerMeterX(3780);  // 96 dpi
  image.setDotsPerMeterY(3780);
  image.fill(Qt::white);
  const TRect rect{0, 0, 1600, 400};
  frame_painter painter;
  show_everything(painter);
  painter.set_viewport(frame, rect, 96, 96);
  for (auto _ : state) {
    QPainter qt_painter(&image);
    vcl::Canvas canvas(&qt_painter);
    painter.paint(frame, &joist(), canvas, rect, 0.0, 0.0);
  }
  state.counters["failures"] = static_cast<double>(failure_count());
}
BENCHMARK(BM_PaintLongestJoistScreen)->Unit(benchmark::kMillisecond);

// The report's figure rectangle on a page at dpi: 0.5 in from the sides,
// from 0.75 in to 2 in down.
TRect report_figure(int page_width, int dpi) {
  return {dpi / 2, dpi * 3 / 4, page_width - dpi / 2, dpi * 2};
}

void BM_PaintLongestJoistPrinterImage(benchmark::State& state) {
  ensure_application();
  structure::plane_frame& frame = *joist().passes().front();
  const int dpi = 1200;
  QImage image(8 * dpi, 2 * dpi, QImage::Format_RGB32);
  image.setDotsPerMeterX(47244);  // 1200 dpi
  image.setDotsPerMeterY(47244);
  image.fill(Qt::white);
  const TRect rect = report_figure(image.width(), dpi);
  frame_painter painter;
  show_everything(painter);
  painter.set_viewport(frame, rect, dpi, dpi);
  for (auto _ : state) {
    QPainter qt_painter(&image);
    vcl::Canvas canvas(&qt_painter);
    painter.paint(frame, &joist(), canvas, rect, dpi, dpi);
  }
}
BENCHMARK(BM_PaintLongestJoistPrinterImage)->Unit(benchmark::kMillisecond);

void BM_PaintLongestJoistPdfPage(benchmark::State& state) {
  ensure_application();
  structure::plane_frame& frame = *joist().passes().front();
  QTemporaryDir folder;
  const QString file = folder.filePath("figure.pdf");
  frame_painter painter;
  show_everything(painter);
  for (auto _ : state) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    QPainter qt_painter(&printer);
    vcl::Canvas canvas(&qt_painter);
    const int dpi = canvas.PixelsPerInchX();
    const TRect rect = report_figure(printer.width(), dpi);
    painter.set_viewport(frame, rect, dpi, canvas.PixelsPerInchY());
    painter.paint(frame, &joist(), canvas, rect, dpi, canvas.PixelsPerInchY());
  }
}
BENCHMARK(BM_PaintLongestJoistPdfPage)->Unit(benchmark::kMillisecond);

}  // namespace
