// The caption "FAILED" under the frame, the node numbers and the support
// symbols under the bottom chord: while the numbers are shown, the caption
// stands between the chord and them and covers none of them, and it moves
// beside a support standing under the middle, at a screen's and at a
// printer's resolution.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <cstdlib>
#include <string>

#include "analysis/structure_failures.h"
#include "painter_fixture.h"

namespace {

using namespace painter_fixture;

struct restraint {
  const char* name;
  bool x, y, rotate;
};
constexpr restraint unheld{"none", false, false, false};

// Bottom chord nodes every step inches from 0 to 40 with the chord between
// them, a node at x 20 (right under the caption) held as given, and the
// grid's corner at (40, 10); with a plain node failure, which marks nothing
// but the caption.
QImage picture(int dpi, int step, const restraint& middle, bool failed) {
  frame_builder b;
  std::uint32_t previous = b.node(0, 0);
  for (int x = step; x <= 40; x += step) {
    const std::uint32_t next = b.node(x, 0);
    b.connect(previous, next, "chord");
    if (x == 20) {
      b.node_at(next).set_restrain_x(middle.x);
      b.node_at(next).set_restrain_y(middle.y);
      b.node_at(next).set_restrain_rotate_z(middle.rotate);
    }
    previous = next;
  }
  b.node(40, 10);
  if (failed) b.frame().add_failure(structure::node_failure(b.frame().node_at(1), 3, "bearing"));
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
    // Nodes every 8 in: none under the middle.
    const QImage plain = picture(dpi, 8, unheld, false);
    const QImage failed = picture(dpi, 8, unheld, true);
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

TEST(FailedCaption, StandsBesideASupportUnderTheMiddle) {
  const restraint kinds[] = {{"pin", true, true, false},
                             {"roller", false, true, false},
                             {"fixed", true, true, true},
                             {"horizontal only", true, false, false}};
  for (int dpi : {96, 288})
    for (const restraint& r : kinds) {
      SCOPED_TRACE(std::to_string(dpi) + " dpi, " + r.name);
      // The symbol: where the picture differs from the one without it.
      const QImage plain = picture(dpi, 10, r, false);
      const QImage bare = picture(dpi, 10, unheld, false);
      QRect symbol;
      for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
          if (plain.pixel(x, y) != bare.pixel(x, y)) symbol |= QRect(x, y, 1, 1);
      const QImage failed = picture(dpi, 10, r, true);
      const double per_inch = dpi / 8.0;
      ASSERT_FALSE(symbol.isEmpty());
      const QRect caption = bounds_of(failed, clRed);
      ASSERT_FALSE(caption.isEmpty());
      EXPECT_FALSE(caption.intersects(symbol))
          << "caption " << caption.left() << ".." << caption.right() << ", " << caption.top() << ".."
          << caption.bottom() << "; symbol " << symbol.left() << ".." << symbol.right() << ", "
          << symbol.top() << ".." << symbol.bottom();
      // Right beside it: no further from the middle than its own width and
      // the symbol's.
      const int middle = static_cast<int>(24 * dpi / 96.0 + 20 * per_inch);
      EXPECT_LE(std::abs(caption.center().x() - middle), caption.width() + symbol.width());
    }
}

}  // namespace
