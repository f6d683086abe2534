// The painter's fit of a frame into a rectangle, its transforms and its two
// hit tests, on frames built by hand.

#include <gtest/gtest.h>

#include <QImage>
#include <ostream>
#include <QPainter>
#include <limits>
#include <vector>

#include "painter_fixture.h"

namespace {

using painter_fixture::frame_builder;

constexpr double largest = std::numeric_limits<double>::max();

struct fit_case {
  const char* name;
  std::vector<std::pair<double, double>> nodes;
  TRect rect;
  double dpi;
  double scale_x, scale_y, offset_x, offset_y;
};

void PrintTo(const fit_case& c, std::ostream* os) { *os << c.name; }

// Inner rectangle: 0.25 in narrower at either side (24 px at 96 dpi, 48 at
// 192), 0.45 in shorter at the top and the bottom (43 px at 96 dpi, 86 at
// 192). Scales: inner size / frame size, then the smaller non-zero one for
// both. offset_x = inner.left + inner.w / 2 - W s / 2 - s min_x;
// offset_y = inner.bottom - inner.h / 2 - H s / 2.
const fit_case fit_cases[] = {
    // 1000 / 100 = 10 across, 414 / 10 = 41.4 down: 10 for both.
    {"WideFrameInTallRectangle", {{0, 0}, {100, 10}}, {0, 0, 1048, 500}, 96, 10, 10,
     24 + 500 - 500, 457 - 207 - 50},
    // 452 / 10 = 45.2 across, 1000 / 100 = 10 down.
    {"TallFrameInWideRectangle", {{0, 0}, {10, 100}}, {0, 0, 500, 1086}, 96, 10, 10,
     24 + 226 - 50, 1043 - 500 - 500},
    // The frame's left end is not at 0: it still lands on the inner left.
    {"ShiftedFrame", {{20, 0}, {60, 10}}, {10, 5, 538, 211}, 96, 12, 12,
     34 + 240 - 240 - 240, 168 - 60 - 60},
    {"NodesOnOneHorizontalLine", {{0, 5}, {40, 5}, {20, 5}}, {0, 0, 528, 206}, 96, 12, 1.0,
     24 + 240 - 240, 163 - 60 - 0},
    {"NodesOnOneVerticalLine", {{7, 0}, {7, 10}}, {0, 0, 528, 206}, 96, 1.0, 12,
     24 + 240 - 0 - 7, 163 - 60 - 60},
    {"SingleNode", {{3, 4}}, {0, 0, 528, 206}, 96, 1.0, 1.0, 24 + 240 - 0 - 3, 163 - 60},
    // 192 dpi: margins of 48 and 86 pixels.
    {"DoubleResolution", {{0, 0}, {40, 10}}, {0, 0, 1056, 412}, 192, 24, 24,
     48 + 480 - 480, 326 - 120 - 120},
};

class Fit : public ::testing::TestWithParam<fit_case> {};

TEST_P(Fit, ScalesAndOffsets) {
  const fit_case& c = GetParam();
  frame_builder b;
  for (const auto& [x, y] : c.nodes) b.node(x, y);
  frame_painter painter;
  painter.set_viewport(b.frame(), c.rect, c.dpi, c.dpi);
  EXPECT_EQ(painter.viewport(), c.rect);
  EXPECT_DOUBLE_EQ(painter.scale_x(), c.scale_x);
  EXPECT_DOUBLE_EQ(painter.scale_y(), c.scale_y);
  EXPECT_DOUBLE_EQ(painter.offset_x(), c.offset_x);
  EXPECT_DOUBLE_EQ(painter.offset_y(), c.offset_y);
}

INSTANTIATE_TEST_SUITE_P(Cases, Fit, ::testing::ValuesIn(fit_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(FitPlacement, WideFrameIsCentredWithItsBaseLineBelowTheMiddle) {
  // The wide frame: 100 x 10 in at 10 px/in in a 1048 x 500 rectangle.
  frame_builder b;
  b.node(0, 0);
  b.node(100, 10);
  frame_painter painter;
  painter.set_viewport(b.frame(), {0, 0, 1048, 500}, 96, 96);
  // Horizontally centred in the inner rectangle 24 .. 1024.
  EXPECT_DOUBLE_EQ(painter.screen_x(0), 24.0);
  EXPECT_DOUBLE_EQ(painter.screen_x(100), 1024.0);
  // y = 0 half the frame's height (5 in, 50 px) below the middle (250).
  EXPECT_DOUBLE_EQ(painter.screen_y(0), 300.0);
  EXPECT_DOUBLE_EQ(painter.screen_y(10), 200.0);
}

TEST(FitPlacement, MarginsAtNinetySixDpi) {
  // A frame that fills the inner rectangle both ways touches its edges: 24
  // pixels in from the left and right, 43 from the top and bottom.
  frame_builder b = frame_builder::grid();
  frame_painter painter;
  painter.set_viewport(b.frame(), {0, 0, 528, 206}, 96, 96);
  EXPECT_DOUBLE_EQ(painter.screen_x(0), 24.0);
  EXPECT_DOUBLE_EQ(painter.screen_x(40), 528.0 - 24);
  EXPECT_DOUBLE_EQ(painter.screen_y(10), 43.0);
  EXPECT_DOUBLE_EQ(painter.screen_y(0), 206.0 - 43);
}

TEST(FitPlacement, EmptyFrameZeroesTheScalesAndKeepsTheOffsets) {
  frame_builder grid = frame_builder::grid();
  frame_builder empty;
  frame_painter painter;
  painter.set_viewport(grid.frame(), {0, 0, 528, 206}, 96, 96);
  painter.set_viewport(empty.frame(), {5, 6, 100, 100}, 96, 96);
  EXPECT_EQ(painter.viewport(), (TRect{5, 6, 100, 100}));
  EXPECT_EQ(painter.scale_x(), 0.0);
  EXPECT_EQ(painter.scale_y(), 0.0);
  EXPECT_EQ(painter.offset_x(), 24.0);
  EXPECT_EQ(painter.offset_y(), 43.0);

  const frame_painter::hit_result node = painter.nearest_node(empty.frame(), 10, 10);
  const frame_painter::hit_result member = painter.nearest_member(empty.frame(), 10, 10);
  EXPECT_EQ(node.index, -1);
  EXPECT_EQ(node.distance, largest);
  EXPECT_EQ(member.index, -1);
  EXPECT_EQ(member.distance, largest);
}

// world(screen(v)) = v, also when the rectangle does not start at the
// device's origin and a paint has set its left edge.
TEST(Transforms, WorldOfScreenIsTheIdentity) {
  frame_builder b = frame_builder::grid();
  for (const TRect rect : {TRect{0, 0, 528, 206}, TRect{37, 11, 565, 217}, TRect{-20, 40, 508, 246}}) {
    frame_painter painter;
    painter.set_viewport(b.frame(), rect, 96, 96);
    QImage image = painter_fixture::paper_image(600, 260);
    QPainter qt_painter(&image);
    vcl::Canvas canvas(&qt_painter);
    painter.paint(b.frame(), nullptr, canvas, rect, 96, 96);
    for (const double v : {0.0, 12.0, 40.0}) {
      // Pixel points of whole inches: world of the screen point is exact.
      const long double sx = painter.screen_x(v);
      const long double sy = painter.screen_y(v / 4);
      EXPECT_DOUBLE_EQ(painter.world_x(static_cast<int>(sx)), v) << rect.left;
      EXPECT_DOUBLE_EQ(painter.world_y(static_cast<int>(sy)), v / 4) << rect.top;
    }
    EXPECT_DOUBLE_EQ(painter.screen_x(0), rect.left + 24.0);
    EXPECT_DOUBLE_EQ(painter.screen_y(10), rect.top + 43.0);
  }
}

// --- hit tests --------------------------------------------------------------------
// On the grid fit: X(x) = 24 + 12 x, Y(y) = 163 - 12 y.

class HitTests : public ::testing::Test {
 protected:
  void fit() { m_painter.set_viewport(m_b.frame(), {0, 0, 528, 206}, 96, 96); }
  frame_builder m_b = frame_builder::grid();
  frame_painter m_painter;
};

TEST_F(HitTests, NearestNodeHasNoRadius) {
  fit();
  // Node 0 at (24, 163), node 1 at (504, 43).
  const frame_painter::hit_result far = m_painter.nearest_node(m_b.frame(), -1000, 1000);
  EXPECT_EQ(far.index, 0);
  EXPECT_DOUBLE_EQ(far.distance, std::hypot(1024.0, 837.0));
  EXPECT_EQ(far.fraction, 0.0);
  EXPECT_EQ(m_painter.nearest_node(m_b.frame(), 600, -50).index, 1);
}

TEST_F(HitTests, NodesAtOneScreenPointGoToTheEarlierOne) {
  const std::uint32_t first = m_b.node(20, 5);
  m_b.node(20, 5);
  fit();
  const frame_painter::hit_result hit = m_painter.nearest_node(m_b.frame(), 264 + 3, 103 + 4);
  EXPECT_EQ(hit.index, static_cast<int>(first));
  EXPECT_DOUBLE_EQ(hit.distance, 5.0);
}

TEST_F(HitTests, NearestMemberWithTheFootOfThePerpendicular) {
  const std::uint32_t chord = m_b.member(5, 0, 35, 0);  // (84, 163) .. (444, 163)
  fit();
  const frame_painter::hit_result hit = m_painter.nearest_member(m_b.frame(), 264, 100);
  EXPECT_EQ(hit.index, static_cast<int>(chord));
  EXPECT_DOUBLE_EQ(hit.distance, 63.0);
  EXPECT_DOUBLE_EQ(hit.fraction, 0.5);
  // 90 px from the start of a 360 px member.
  EXPECT_DOUBLE_EQ(m_painter.nearest_member(m_b.frame(), 174, 170).fraction, 0.25);
}

TEST_F(HitTests, MemberBeyondItsEndDoesNotQualify) {
  const std::uint32_t chord = m_b.member(5, 0, 35, 0);     // (84, 163) .. (444, 163)
  const std::uint32_t web = m_b.member(30, 10, 39, 10);    // (384, 43) .. (492, 43)
  fit();
  // Right of the chord's end, on its line: only the far web qualifies.
  const frame_painter::hit_result hit = m_painter.nearest_member(m_b.frame(), 460, 163);
  EXPECT_EQ(hit.index, static_cast<int>(web));
  EXPECT_DOUBLE_EQ(hit.distance, 120.0);
  // Over the chord's end point itself (t2 = 0): still not the chord.
  EXPECT_EQ(m_painter.nearest_member(m_b.frame(), 444, 150).index, static_cast<int>(web));
  // Beyond both: nothing.
  const frame_painter::hit_result none = m_painter.nearest_member(m_b.frame(), 600, 300);
  EXPECT_EQ(none.index, -1);
  EXPECT_EQ(none.distance, largest);
  EXPECT_EQ(m_painter.nearest_member(m_b.frame(), 300, 170).index, static_cast<int>(chord));
}

TEST_F(HitTests, ZeroLengthMemberNeverQualifies) {
  const std::uint32_t n = m_b.node(20, 5);
  const std::uint32_t same = m_b.node(20, 5);
  m_b.connect(n, same);
  fit();
  const frame_painter::hit_result hit = m_painter.nearest_member(m_b.frame(), 264, 103);
  EXPECT_EQ(hit.index, -1);
  EXPECT_EQ(hit.distance, largest);
}

TEST_F(HitTests, EquallyNearMembersGoToTheEarlierOne) {
  const std::uint32_t lower = m_b.member(5, 0, 35, 0);
  m_b.member(5, 10, 35, 10);
  fit();
  // Row 103 is 60 px from both (163 and 43).
  const frame_painter::hit_result hit = m_painter.nearest_member(m_b.frame(), 200, 103);
  EXPECT_EQ(hit.index, static_cast<int>(lower));
  EXPECT_DOUBLE_EQ(hit.distance, 60.0);
}

}  // namespace
