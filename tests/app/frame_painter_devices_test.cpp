// The painter on every kind of paint device: an image, a widget and a
// printer, at the device's resolution or at one given by the caller.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QWidget>
#include <filesystem>
#include <functional>

#include "common/temp_folder.h"
#include "painter_fixture.h"

namespace {

using namespace painter_fixture;

// A frame whose symbols and marks depend on the resolution only: a chord,
// a pin, a hovered node and a joint load; no text.
frame_builder symbols_frame() {
  frame_builder b = frame_builder::grid();
  b.member(5, 0, 35, 0, "bottom_chord");
  b.member(5, 10, 35, 10, "top_chord");
  structure::node& pin = b.node_at(b.node(10, 0));
  pin.set_restrain_x(true);
  pin.set_restrain_y(true);
  b.joint(b.node(20, 0), 0, -10);
  return b;
}

void show_symbols(frame_painter& painter) {
  painter.show_members(true);
  painter.show_nodes(true);
  painter.set_hovered_node(2);
}

// Fits to rect at fit_dpi and paints with paint_dpi on the image.
void paint_at(frame_painter& painter, structure::plane_frame& frame, QImage& image, double fit_dpi,
              double paint_dpi) {
  const TRect rect{0, 0, image.width(), image.height()};
  painter.set_viewport(frame, rect, fit_dpi, fit_dpi);
  QPainter qt_painter(&image);
  vcl::Canvas canvas(&qt_painter);
  painter.paint(frame, nullptr, canvas, rect, paint_dpi, paint_dpi);
}

TEST(Devices, ResolutionZeroIsTheDevices) {
  frame_builder b = symbols_frame();
  settings_file settings;
  frame_painter painter;
  painter.set_settings(settings.get());
  show_symbols(painter);
  QImage asked = paper_image(1056, 412, 192);
  QImage given = paper_image(1056, 412, 192);
  QImage other = paper_image(1056, 412, 192);
  paint_at(painter, b.frame(), asked, 192, 0.0);
  paint_at(painter, b.frame(), given, 192, 192);
  paint_at(painter, b.frame(), other, 192, 96);
  EXPECT_EQ(asked, given);
  EXPECT_NE(asked, other);
}

TEST(Devices, GivenResolutionIsUsedUnchanged) {
  // Painted at 96 dpi on a 192-dpi image: the same pixels as on a 96-dpi
  // image.
  frame_builder b = symbols_frame();
  settings_file settings;
  frame_painter painter;
  painter.set_settings(settings.get());
  show_symbols(painter);
  QImage fine = paper_image(grid_width, grid_height, 192);
  QImage coarse = paper_image(grid_width, grid_height, 96);
  paint_at(painter, b.frame(), fine, 96, 96);
  paint_at(painter, b.frame(), coarse, 96, 96);
  for (int y = 0; y < grid_height; ++y)
    for (int x = 0; x < grid_width; ++x) ASSERT_EQ(at(fine, x, y), at(coarse, x, y)) << x << "," << y;
}

// A widget that paints a frame at the device's resolution.
class frame_widget : public QWidget {
 public:
  frame_widget(frame_painter& painter, structure::plane_frame& frame)
      : m_painter(painter), m_frame(frame) {}

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter qt_painter(this);
    qt_painter.fillRect(rect(), vcl::to_QColor(paper));
    vcl::Canvas canvas(&qt_painter);
    m_painter.paint(m_frame, nullptr, canvas, {0, 0, width(), height()}, 0.0, 0.0);
  }

 private:
  frame_painter& m_painter;
  structure::plane_frame& m_frame;
};

TEST(Devices, Widget) {
  frame_builder b = symbols_frame();
  settings_file settings;
  frame_painter painter;
  painter.set_settings(settings.get());
  painter.show_members(true);
  frame_widget widget(painter, b.frame());
  widget.resize(grid_width, grid_height);
  painter.set_viewport(b.frame(), {0, 0, grid_width, grid_height}, widget.logicalDpiX(),
                       widget.logicalDpiY());
  const QImage image = widget.grab().toImage();
  // The bottom chord's faces, 0.75 in above and below its centre line.
  const int x = static_cast<int>(painter.screen_x(30));
  EXPECT_EQ(at(image, x, static_cast<int>(painter.screen_y(-0.75))), clBlack);
  EXPECT_EQ(at(image, x, static_cast<int>(painter.screen_y(0.75))), clBlack);
  EXPECT_EQ(at(image, x, static_cast<int>(painter.screen_y(0))), clWhite);
}

TEST(Devices, PrinterAtItsOwnResolution) {
  test_support::temp_folder folder("painter_printer");
  const std::string path = folder.path("frame.pdf");
  frame_builder b = symbols_frame();
  settings_file settings;
  frame_painter painter;
  painter.set_settings(settings.get());
  show_symbols(painter);
  painter.show_node_numbers(true);
  {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(path));
    QPainter qt_painter(&printer);
    vcl::Canvas canvas(&qt_painter);
    const int dpi = canvas.PixelsPerInchX();
    EXPECT_EQ(dpi, printer.resolution());
    // The report's figure: 0.5 in from the sides, from 0.75 to 2 in down.
    const TRect rect{dpi / 2, dpi * 3 / 4, printer.width() - dpi / 2, dpi * 2};
    painter.set_viewport(b.frame(), rect, dpi, dpi);
    painter.paint(b.frame(), nullptr, canvas, rect, 0.0, 0.0);
    // The frame's 10 in of height fill the inner rectangle's height, 0.45 in
    // less at the top and the bottom; it is centred across.
    const int inner_height = rect.Height() - 2 * static_cast<int>(0.45 * dpi);
    EXPECT_DOUBLE_EQ(painter.scale_y(), inner_height / 10.0);
    EXPECT_DOUBLE_EQ(painter.scale_x(), inner_height / 10.0);
    EXPECT_DOUBLE_EQ(painter.screen_x(20), (rect.left + rect.right) / 2.0);
  }
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
}

}  // namespace
