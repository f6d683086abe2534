// The caption "FAILED" under the frame and the node numbers under the
// bottom chord: while the numbers are shown, the caption stands between
// the chord and them and covers none of them, at a screen's and at a
// printer's resolution.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>

#include "analysis/structure_failures.h"
#include "painter_fixture.h"

namespace {

using namespace painter_fixture;

// Bottom chord nodes every 8 in from 0 to 40 (one under the middle, x 20,
// right under the caption) with the chord between them, and the grid's
// corner at (40, 10); with a plain node failure, which marks nothing but
// the caption.
QImage picture(int dpi, bool failed) {
  frame_builder b;
  std::uint32_t previous = b.node(0, 0);
  for (int x = 8; x <= 40; x += 8) {
    const std::uint32_t next = b.node(x, 0);
    b.connect(previous, next, "chord");
    previous = next;
  }
  b.node(40, 10);
  if (failed) b.frame().add_failure(structure::node_failure(b.frame().node_at(3), 3, "bearing"));
  frame_painter painter;
  painter.show_members(true);
  painter.show_nodes(true);
  painter.show_node_numbers(true);
  const settings_file settings;
  painter.set_settings(settings.get());
  const int scale = dpi / 96;
  QImage image = paper_image(grid_width * scale, grid_height * scale, dpi);
  paint(painter, b.frame(), image, nullptr, dpi);
  return image;
}

TEST(FailedCaption, CoversNoNodeNumber) {
  for (int dpi : {96, 288}) {
    SCOPED_TRACE(dpi);
    const QImage plain = picture(dpi, false);
    const QImage failed = picture(dpi, true);
    // The caption under the middle, between the chord's lower face and the
    // row of numbers under it.
    const QRect caption = bounds_of(failed, clRed);
    ASSERT_FALSE(caption.isEmpty());
    const double per_inch = dpi / 8.0;  // world inches: 12 pixels each at 96 dpi
    const int lower_face = static_cast<int>(163 * dpi / 96.0 + 0.75 * per_inch);
    const QRect numbers = bounds_of(plain.copy(0, lower_face, plain.width(), plain.height()), clBlue)
                              .translated(0, lower_face);
    EXPECT_GT(caption.top(), lower_face);
    EXPECT_LT(caption.bottom(), numbers.top());
    EXPECT_NEAR(caption.center().x(), 24 * dpi / 96.0 + 20 * per_inch, 2 * dpi / 96.0);
  }
}

}  // namespace
