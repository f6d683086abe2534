// Pixels of the load layer at 96 dpi on the grid fit of painter_fixture.h:
// X(x) = 24 + 12 x, Y(y) = 163 - 12 y, the fit rectangle's top at 0, 1/16
// device inch = 0.5 world inch = 6 px. The height of an intensity v on the
// base yb is H(yb, v) = Y(yb) + v (0 - Y(yb)) / max.

#include <gtest/gtest.h>

#include <QImage>
#include <ostream>
#include <cmath>
#include <string>
#include <vector>

#include "painter_fixture.h"

namespace {

using namespace painter_fixture;

class LoadPicture : public ::testing::Test {
 protected:
  void draw(bool load_lines = true, bool hide_components = false) {
    settings_file settings(load_lines, hide_components);
    m_painter.set_settings(settings.get());
    m_image = paper_image(grid_width, grid_height);
    paint(m_painter, m_b.frame(), m_image);
  }
  TColor at(int x, int y) const { return painter_fixture::at(m_image, x, y); }
  int green_in_column(int x, int y1, int y2) const {
    return count_in_column(m_image, clGreen, x, y1, y2);
  }

  frame_builder m_b = frame_builder::grid();
  frame_painter m_painter;
  QImage m_image;
};

// --- vertical diagrams -------------------------------------------------------------

TEST_F(LoadPicture, GrowingDownwardLoadWithLoadLines) {
  // Uniform -40 and linearly variable -20 on a chord from x 10 to 30:
  // e0 = -40, e1 = -60, max 60. Base Y(0 + 1.5) = 145.
  const std::uint32_t chord = m_b.member(10, 0, 30, 0, "bottom_chord");
  m_b.uniform(chord, 0, -40);
  m_b.linearly_variable(chord, -20);
  draw();
  // Lines at X(10 + 0.5 k) = 144 + 6 k up to trunc(145 - 145 |v| / 60 + 1):
  // 49 at x 10 (v -40), 25 at x 20 (v -50), 1 at x 30 (v -60); the end
  // pixel is left out.
  EXPECT_EQ(green_in_column(264, 30, 140), 111);
  EXPECT_EQ(at(264, 145), clGreen);
  EXPECT_EQ(at(264, 147), paper);
  EXPECT_EQ(at(264, 20), paper);
  EXPECT_EQ(green_in_column(144, 55, 145), 91);
  EXPECT_EQ(at(144, 44), paper);
  EXPECT_EQ(at(384, 5), clGreen);
  EXPECT_EQ(at(267, 100), paper);  // between two lines
  EXPECT_EQ(at(261, 100), paper);
  // Heads point down at the base: (262.5, 139) .. (264, 145) .. (265.5, 139).
  EXPECT_EQ(at(262, 139), clGreen);
  EXPECT_EQ(at(262, 31), paper);
  // The outline from (144, H(1.5, 40) + 1 = 49.3) to (384, H(1.5, 60) + 1 = 1)
  // passes (264, 25).
  EXPECT_EQ(at(264, 25), clGreen);
  EXPECT_EQ(at(204, 37), clGreen);
}

TEST_F(LoadPicture, GrowingDownwardLoadHatched) {
  const std::uint32_t chord = m_b.member(10, 0, 30, 0, "bottom_chord");
  m_b.uniform(chord, 0, -40);
  m_b.linearly_variable(chord, -20);
  draw(false);
  // Base Y(0) = 163. Top line from (144, H(0, 40) + 1 = 55.3) to (384, 1);
  // hatch lines at x 10, 10.5, ... 30 up to the straight line through
  // H(0, 40) = 54.3 and H(0, 60) = 0: 27.2 at x 20.
  EXPECT_EQ(green_in_column(264, 30, 163), 134);
  EXPECT_EQ(at(264, 164), paper);
  EXPECT_EQ(green_in_column(144, 60, 163), 104);
  EXPECT_EQ(at(144, 50), paper);
  EXPECT_EQ(at(267, 100), paper);
  EXPECT_EQ(at(384, 5), clGreen);
  // No arrowheads.
  EXPECT_EQ(at(262, 157), paper);
}

TEST_F(LoadPicture, DiagramsShrinkBy115WhenThereAreVerticalJointLoads) {
  const std::uint32_t chord = m_b.member(10, 0, 30, 0, "bottom_chord");
  m_b.uniform(chord, 0, -60);
  draw();
  // max 60: the line at x 30 reaches trunc(145 - 145 + 1) = 1.
  EXPECT_EQ(at(384, 5), clGreen);
  m_b.joint(1, 0, -1);  // on the far corner node
  draw();
  // max 69: trunc(145 - 145 x 60 / 69 + 1) = 19.
  EXPECT_EQ(at(384, 15), paper);
  EXPECT_EQ(at(384, 22), clGreen);
  EXPECT_EQ(green_in_column(384, 20, 145), 126);
}

TEST_F(LoadPicture, LoadChangingSignPointsBothWays) {
  // Uniform 10 and linearly variable -20: e0 = 10, e1 = -10, max 10, zero
  // at x 20.
  const std::uint32_t chord = m_b.member(10, 0, 30, 0, "bottom_chord");
  m_b.uniform(chord, 0, 10);
  m_b.linearly_variable(chord, -20);
  draw();
  // x 15 (v 5, column 204): up to trunc(145 - 72.5 + 1) = 73, head at the
  // top pointing up from (202.5, 79). x 25 (v -5, column 324): the same
  // line, head at the base pointing down from (322.5, 139).
  EXPECT_EQ(green_in_column(204, 74, 145), 72);
  EXPECT_EQ(green_in_column(324, 74, 145), 72);
  EXPECT_EQ(at(202, 79), clGreen);
  EXPECT_EQ(at(202, 139), paper);
  EXPECT_EQ(at(322, 139), clGreen);
  EXPECT_EQ(at(322, 79), paper);
  // The outline runs along the base to the zero, then rises to
  // (384, H(1.5, 10) + 1 = 1).
  EXPECT_EQ(at(230, 145), clGreen);
  EXPECT_EQ(at(380, 6), clGreen);
}

TEST_F(LoadPicture, HatchOfAChordWithHorizontalLoadLeavesRoomForTheRun) {
  // Uniform (5, -40) on the bottom chord: base offset -(1/16 in + 0.75)
  // = -1.25, so the hatch stands on Y(-1.25) = 178 and reaches H = 0.
  const std::uint32_t chord = m_b.member(10, 0, 30, 0, "bottom_chord");
  m_b.uniform(chord, 5, -40);
  draw(false);
  EXPECT_EQ(at(267, 178), paper);
  EXPECT_EQ(at(264, 178), clGreen);
  EXPECT_EQ(at(264, 179), paper);
  EXPECT_EQ(green_in_column(264, 5, 178), 174);
}

// --- horizontal runs ------------------------------------------------------------------

struct run_case {
  const char* name;
  std::vector<std::pair<double, double>> members;  // x from, x to on y = 0
  double force_x;
};

void PrintTo(const run_case& c, std::ostream* os) { *os << c.name; }

const run_case run_cases[] = {
    {"InOrder", {{5, 20}, {20, 35}}, 5},
    {"Reversed", {{20, 35}, {5, 20}}, 5},
    {"MergedAfterwards", {{5, 15}, {25, 35}, {15, 25}}, 5},
    {"PointingLeft", {{5, 20}, {20, 35}}, -5},
};

class HorizontalRun : public LoadPicture, public ::testing::WithParamInterface<run_case> {};

TEST_P(HorizontalRun, OneLineWithOneHalfArrowhead) {
  const run_case& c = GetParam();
  for (const auto& [from, to] : c.members) m_b.uniform(m_b.member(from, 0, to, 0, "bottom_chord"), c.force_x, 0);
  draw();
  // The run on y = -(1/16 in + 2) = -2.5, row 193, from X(5) = 84 to
  // X(35) = 444. The barb goes 12 px (1/8 in) back to Y(-2.5 + 1/32 in +
  // 0.75) = Y(-1.5) = 181.
  EXPECT_EQ(count_in_row(m_image, clGreen, 193, 86, 442), 357);
  const int tip = c.force_x > 0 ? 444 : 84;
  const int back = c.force_x > 0 ? -1 : 1;
  EXPECT_EQ(at(tip + back * 6, 187), clGreen);
  EXPECT_EQ(at(tip + back * 9, 184), clGreen);
  // Nothing at the other end, and one barb only.
  const int other = c.force_x > 0 ? 84 : 444;
  EXPECT_EQ(count_in_row(m_image, clGreen, 187, other - 15, other + 15), 0);
  const int top = bounds_of(m_image, clGreen).top();
  EXPECT_TRUE(top == 180 || top == 181) << top;
}

INSTANTIATE_TEST_SUITE_P(Orders, HorizontalRun, ::testing::ValuesIn(run_cases),
                         [](const auto& info) { return std::string(info.param.name); });

// --- joint loads -------------------------------------------------------------------------

struct arrow_case {
  const char* name;
  double fx, fy;
  bool resultant;
  std::vector<std::pair<int, int>> green;
  std::vector<std::pair<int, int>> clear;
};

void PrintTo(const arrow_case& c, std::ostream* os) { *os << c.name; }

// Node (20, 0): anchor X(20) = 264, Y(0.75) = 154. Heads 1/8 in (12 px)
// long, 1/16 in (6 px) to either side. Without vertical forces the tail is
// 96 px per unit of force.
const arrow_case arrow_cases[] = {
    // Tip at the anchor, tail 96 px left.
    {"RightwardComponent", 1, 0, false, {{170, 154}, {262, 154}, {255, 152}}, {{165, 154}, {267, 154}, {255, 146}}},
    // Tip at the anchor, tail 192 px right.
    {"LeftwardComponent", -2, 0, false, {{454, 154}, {270, 154}, {272, 151}}, {{459, 154}, {261, 154}, {272, 146}}},
    // fy = 0: angle -pi, the tail at the anchor, the tip 2 x 96 px right of
    // it. sin(-pi) is -1.2e-16 in floating point: the tail lands 2e-14 px
    // above row 154 and truncates to row 153.
    {"HorizontalResultant", 2, 0, true, {{270, 153}, {450, 154}, {446, 151}}, {{261, 153}, {459, 154}, {100, 153}}},
    {"BelowTheThreshold", 0.0005, 0, false, {}, {{200, 154}, {260, 154}}},
};

class JointArrow : public LoadPicture, public ::testing::WithParamInterface<arrow_case> {};

TEST_P(JointArrow, Pixels) {
  const arrow_case& c = GetParam();
  m_b.joint(m_b.node(20, 0), c.fx, c.fy);
  draw(true, c.resultant);
  for (const auto& [x, y] : c.green) EXPECT_EQ(at(x, y), clGreen) << x << "," << y;
  for (const auto& [x, y] : c.clear) EXPECT_EQ(at(x, y), paper) << x << "," << y;
  if (c.green.empty()) {
    EXPECT_TRUE(bounds_of(m_image, clGreen).isEmpty());
  }
}

INSTANTIATE_TEST_SUITE_P(Forces, JointArrow, ::testing::ValuesIn(arrow_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadPicture, LargestVerticalForceSpansFromTheTopToTenPixelsAboveTheTopChord) {
  // Top chord's lower face Y(9.25) = 52, rectangle top 0: the largest force
  // (100) is 52 - 0 - 10 = 42 px long, 0.42 px per pound.
  m_b.member(0, 10, 40, 10, "top_chord");
  m_b.joint(m_b.node(20, 0), 0, -100);  // tip on the anchor (264, 154), tail at 112
  m_b.joint(m_b.node(30, 0), 0, 50);    // tail on the anchor (384, 154), tip at 133
  m_painter.show_members(true);
  draw();
  EXPECT_EQ(green_in_column(264, 114, 152), 39);
  EXPECT_EQ(at(264, 108), paper);
  // Head of the downward arrow: (264, 154), (270, 142), (258, 142).
  EXPECT_EQ(at(262, 147), clGreen);
  EXPECT_EQ(at(256, 146), paper);
  // The upward one: tip (384, 133), barbs (378, 145) and (390, 145).
  EXPECT_EQ(green_in_column(384, 135, 152), 18);
  EXPECT_EQ(at(384, 129), paper);
  EXPECT_EQ(at(386, 140), clGreen);
}

TEST_F(LoadPicture, ResultantArrowAgainstItsComponents) {
  // (3, 4) with the largest vertical force 4: 42 / 4 = 10.5 px per pound.
  m_b.member(0, 10, 40, 10, "top_chord");
  m_b.joint(m_b.node(20, 0), 3, 4);
  m_painter.show_members(true);
  draw(true, true);
  // One arrow of 52.5 px along (3, 4): the tail on the anchor (264, 154),
  // the tip at (264 + 31.5, 154 - 42) = (295.5, 112).
  EXPECT_TRUE(at(279, 133) == clGreen || at(280, 133) == clGreen);
  EXPECT_EQ(at(240, 154), paper);
  EXPECT_EQ(at(264, 130), paper);
  draw(true, false);
  // Components: x 31.5 px left of the anchor, y 42 px above it.
  EXPECT_EQ(at(240, 154), clGreen);
  EXPECT_EQ(at(264, 130), clGreen);
  EXPECT_EQ(at(279, 133), paper);
}

struct moment_case {
  const char* name;
  double moment;
  bool drawn, mirrored;
};

void PrintTo(const moment_case& c, std::ostream* os) { *os << c.name; }

const moment_case moment_cases[] = {
    {"Small", 0.09, false, false},
    {"NegativeUnmirrored", -0.1, true, false},
    {"PositiveMirrored", 0.1, true, true},
};

class MomentSymbol : public LoadPicture, public ::testing::WithParamInterface<moment_case> {};

TEST_P(MomentSymbol, ArcOnTheOpenSideOfTheMirror) {
  const moment_case& c = GetParam();
  m_b.joint(m_b.node(20, 5), 0, 0, c.moment);  // centre (264, 103)
  draw();
  // The arc of radius 1/4 in (24 px) turned by -120 degrees covers 60 ..
  // 330 degrees (screen y down) and leaves a gap round 0 degrees: at 150
  // degrees the chord between its vertices passes (244.3, 115); at 30
  // degrees there is nothing. Mirroring swaps the sides.
  const TColor left = at(245, 115);
  const TColor right = at(283, 115);
  if (!c.drawn) {
    EXPECT_TRUE(bounds_of(m_image, clGreen).isEmpty());
    return;
  }
  EXPECT_EQ(left, c.mirrored ? paper : clGreen);
  EXPECT_EQ(right, c.mirrored ? clGreen : paper);
  // The top of the arc (270 degrees) is on both: (264, 79), pen 4 px.
  EXPECT_EQ(at(264, 79), clGreen);
  // The filled arrowhead at the arc's start, near (264 +- 27, 93).
  const int head_x = c.mirrored ? 264 - 24 : 264 + 24;
  EXPECT_EQ(at(head_x, 95), clGreen);
}

INSTANTIATE_TEST_SUITE_P(Moments, MomentSymbol, ::testing::ValuesIn(moment_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadPicture, LoadsLayerOffDrawsNoLoad) {
  const std::uint32_t chord = m_b.member(10, 0, 30, 0, "bottom_chord");
  m_b.uniform(chord, 5, -40);
  m_b.linearly_variable(chord, -20);
  m_b.joint(m_b.node(20, 5), 1, -3, 2);
  m_painter.show_loads(false);
  draw();
  EXPECT_TRUE(bounds_of(m_image, clGreen).isEmpty());
  m_painter.show_loads(true);
  draw();
  EXPECT_FALSE(bounds_of(m_image, clGreen).isEmpty());
}

}  // namespace
