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

// The symbols frame with its members, nodes and loads shown and the pin
// hovered.
class Devices : public ::testing::Test {
 protected:
  Devices() {
    m_painter.set_settings(m_settings.get());
    m_painter.show_members(true);
    m_painter.show_nodes(true);
    m_painter.set_hovered_node(2);
  }
  frame_builder m_b = symbols_frame();
  settings_file m_settings;
  frame_painter m_painter;
};

TEST_F(Devices, ResolutionZeroIsTheDevices) {
  QImage asked = paper_image(1056, 412, 192);
  QImage given = paper_image(1056, 412, 192);
  QImage other = paper_image(1056, 412, 192);
  paint(m_painter, m_b.frame(), asked, nullptr, 192, 0.0);
  paint(m_painter, m_b.frame(), given, nullptr, 192);
  paint(m_painter, m_b.frame(), other, nullptr, 192, 96);
  EXPECT_EQ(asked, given);
  EXPECT_NE(asked, other);
}

TEST_F(Devices, GivenResolutionIsUsedUnchanged) {
  // Painted at 96 dpi on a 192-dpi image: the same pixels as on a 96-dpi
  // image.
  QImage fine = paper_image(grid_width, grid_height, 192);
  QImage coarse = paper_image(grid_width, grid_height, 96);
  paint(m_painter, m_b.frame(), fine);
  paint(m_painter, m_b.frame(), coarse);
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

TEST_F(Devices, Widget) {
  frame_widget widget(m_painter, m_b.frame());
  widget.resize(grid_width, grid_height);
  m_painter.set_viewport(m_b.frame(), {0, 0, grid_width, grid_height}, widget.logicalDpiX(),
                         widget.logicalDpiY());
  const QImage image = widget.grab().toImage();
  // The bottom chord's faces, 0.75 in above and below its centre line.
  const int x = static_cast<int>(m_painter.screen_x(30));
  EXPECT_EQ(at(image, x, static_cast<int>(m_painter.screen_y(-0.75))), clBlack);
  EXPECT_EQ(at(image, x, static_cast<int>(m_painter.screen_y(0.75))), clBlack);
  EXPECT_EQ(at(image, x, static_cast<int>(m_painter.screen_y(0))), clWhite);
}

TEST_F(Devices, PrinterAtItsOwnResolution) {
  test_support::temp_folder folder("painter_printer");
  const std::string path = folder.path("frame.pdf");
  frame_painter& painter = m_painter;
  frame_builder& b = m_b;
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
