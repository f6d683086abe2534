#ifndef TESTS_APP_PAINTER_FIXTURE_H
#define TESTS_APP_PAINTER_FIXTURE_H

// Shared pieces of the frame painter's tests: frames built by hand, the
// settings with the painter's two drawing switches, and a 96-dpi image on
// a tinted paper with the painter's picture of a frame.
//
// The grid frame has its extents at x 0 .. 40 and y 0 .. 10 (two corner
// nodes hold them). Fitted into a 528 x 206 rectangle at 96 dpi (inner
// rectangle 480 x 120 after margins of 24 and 43 pixels), both scales are
// 12 pixels per inch and
//   X(x) = 24 + 12 x,   Y(y) = 163 - 12 y,
// so every multiple of 0.25 in lands on a whole pixel and 1/16 device inch
// is exactly 0.5 world inch (6 pixels).

#include <QImage>
#include <QPainter>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>

#include "analysis/structure_loads.h"
#include "analysis/structure_plane_frame.h"
#include "app/frame_painter.h"
#include "common/temp_folder.h"
#include "config/config.h"
#include "vcl/Graphics.h"
#include "vcl/qt/Canvas.h"
#include "vcl/qt/convert.h"

namespace painter_fixture {

// The background of the test images: no colour the painter uses.
constexpr TColor paper = color_rgb(200, 220, 240);

inline constexpr int grid_width = 528;
inline constexpr int grid_height = 206;
inline int X(double x) { return static_cast<int>(24 + 12 * x); }
inline int Y(double y) { return static_cast<int>(163 - 12 * y); }

// A plane frame built node by node and member by member.
class frame_builder {
 public:
  frame_builder() : m_frame(std::make_shared<structure::plane_frame>()) {}

  // The grid frame's two corner nodes, (0, 0) and (40, 10).
  static frame_builder grid() {
    frame_builder b;
    b.node(0, 0);
    b.node(40, 10);
    return b;
  }

  std::uint32_t node(double x, double y) {
    structure::node n;
    n.set_x(x);
    n.set_y(y);
    return m_frame->add_node(n).index();
  }
  structure::node& node_at(std::uint32_t i) { return m_frame->node_at(i); }

  // A member between two new nodes, with its direction cosines.
  std::uint32_t member(double x1, double y1, double x2, double y2,
                       const std::string& material = "web") {
    return connect(node(x1, y1), node(x2, y2), material);
  }
  std::uint32_t connect(std::uint32_t from, std::uint32_t to, const std::string& material = "web") {
    structure::member m;
    m.set_from(from);
    m.set_to(to);
    m.set_material_id(material);
    const structure::node& s = m_frame->node_at(from);
    const structure::node& e = m_frame->node_at(to);
    const double dx = e.x() - s.x();
    const double dy = e.y() - s.y();
    const double length = std::sqrt(dx * dx + dy * dy);
    if (length > 0) {
      m.set_direction_cosine_x(dx / length);
      m.set_direction_cosine_y(dy / length);
    }
    return m_frame->add_member(m).index();
  }
  structure::member& member_at(std::uint32_t i) { return m_frame->member_at(i); }

  void uniform(std::uint32_t member, double force_x, double force_y) {
    structure::load_uniform load;
    load.set_force_x(force_x);
    load.set_force_y(force_y);
    m_frame->member_at(member).add_load(load);
  }
  void linearly_variable(std::uint32_t member, double force_y) {
    structure::load_linearly_variable load;
    load.set_force_y(force_y);
    m_frame->member_at(member).add_load(load);
  }
  void joint(std::uint32_t node, double force_x, double force_y, double moment_z = 0) {
    structure::load_joint load;
    load.set_force_x(force_x);
    load.set_force_y(force_y);
    load.set_moment_z(moment_z);
    m_frame->node_at(node).add_load(load);
  }

  structure::plane_frame& frame() { return *m_frame; }
  std::shared_ptr<structure::plane_frame> shared() { return m_frame; }

 private:
  std::shared_ptr<structure::plane_frame> m_frame;
};

// Settings over a file of their own: the style of the distributed loads
// (load lines or hatching) and joint loads as components or resultants.
class settings_file {
 public:
  explicit settings_file(bool load_lines = true, bool hide_components = false)
      : m_folder("painter_settings") {
    std::ofstream(m_folder.path("BrindlastSelector.ini"))
        << "[5a02c062-3915-4f96-b600-a5a244570a18]\n"
        << "26FA1D46-C415-414F-8125-64D9E4B4A400=" << (load_lines ? 1 : 0) << "\n"
        << "0EACC20E-D7FA-46A4-B362-4D797DB16C97=" << (hide_components ? 1 : 0) << "\n";
    m_settings = std::make_unique<brindlast::config>(m_folder.path("BrindlastSelector.ini"));
  }
  const brindlast::config* get() const { return m_settings.get(); }

 private:
  test_support::temp_folder m_folder;
  std::unique_ptr<brindlast::config> m_settings;
};

// An image of the given size and resolution, filled with paper.
inline QImage paper_image(int width, int height, int dpi = 96) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(vcl::to_QColor(paper));
  const int dots_per_metre = static_cast<int>(dpi / 0.0254 + 0.5);
  image.setDotsPerMeterX(dots_per_metre);
  image.setDotsPerMeterY(dots_per_metre);
  return image;
}

// Fits the frame into the whole image at dpi and paints it there at
// paint_dpi (0.0: the image's own), by default at dpi too.
inline void paint(frame_painter& painter, structure::plane_frame& frame, QImage& image,
                  brindlast::brindlast* joist = nullptr, double dpi = 96, double paint_dpi = -1) {
  const TRect rect{0, 0, image.width(), image.height()};
  painter.set_viewport(frame, rect, dpi, dpi);
  QPainter qt_painter(&image);
  vcl::Canvas canvas(&qt_painter);
  if (paint_dpi < 0) paint_dpi = dpi;
  painter.paint(frame, joist, canvas, rect, paint_dpi, paint_dpi);
}

inline TColor at(const QImage& image, int x, int y) {
  return vcl::to_TColor(image.pixelColor(x, y));
}

// How many pixels of the colour lie in the column x between rows y1 and y2
// (inclusive), and in the row y between columns x1 and x2.
inline int count_in_column(const QImage& image, TColor colour, int x, int y1, int y2) {
  int n = 0;
  for (int y = y1; y <= y2; ++y) n += at(image, x, y) == colour;
  return n;
}
inline int count_in_row(const QImage& image, TColor colour, int y, int x1, int x2) {
  int n = 0;
  for (int x = x1; x <= x2; ++x) n += at(image, x, y) == colour;
  return n;
}

// The smallest rectangle holding every pixel of the colour (empty: none).
inline QRect bounds_of(const QImage& image, TColor colour) {
  QRect r;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (at(image, x, y) == colour) r |= QRect(x, y, 1, 1);
  return r;
}

}  // namespace painter_fixture

#endif
