// Pixels of the joist's modifications at 96 dpi: double members, plywood
// gussets with their nails, and truss plates divided by the plies. The
// modifications are drawn with a joist, whatever the layers.

#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <memory>
#include <ostream>
#include <string>

#include "analysis/structure_plates.h"
#include "joist/brindlast.h"
#include "joist/double_member.h"
#include "joist/gusset.h"
#include "joist/multiple_ply.h"
#include "painter_fixture.h"

namespace {

using namespace painter_fixture;

constexpr TColor double_fill = color_rgb(255, 255, 128);

// A joist of the given depth and span (left trim 0) over a frame of
// nodes at its corners, painted into a rectangle of the given size.
class ModificationPicture : public ::testing::Test {
 protected:
  void make(const std::string& depth, const std::string& span, double width, double height) {
    m_joist.set_depth(depth);
    m_joist.set_span(span);
    m_b.node(0, 0);
    m_b.node(width, height);
    m_painter.set_settings(m_settings.get());
    m_painter.show_loads(false);
  }
  void draw(int width, int height) {
    m_image = paper_image(width, height);
    paint(m_painter, m_b.frame(), m_image, &m_joist);
  }
  TColor at(int x, int y) const { return painter_fixture::at(m_image, x, y); }

  brindlast::brindlast m_joist;
  frame_builder m_b;
  settings_file m_settings;
  frame_painter m_painter;
  QImage m_image;
};

// --- double members ------------------------------------------------------------------

class DoubleMember : public ModificationPicture {
 protected:
  // A 14" joist of 40 in (stock 48) over 0 .. 40 x 0 .. 12.5 in a 528 x 236
  // rectangle: X(x) = 24 + 12 x, Y(y) = 193 - 12 y.
  DoubleMember() { make("14\"", "40\"", 40, 12.5); }
  void add(brindlast::chord_type chord, brindlast::end_type end, const char* from, const char* to) {
    auto doubled = std::make_unique<brindlast::double_member>();
    doubled->set_chord(chord);
    doubled->set_end(end);
    doubled->set_from(from);
    doubled->set_to(to);
    m_joist.add_advanced(std::move(doubled));
  }
};

struct double_case {
  const char* name;
  brindlast::chord_type chord;
  brindlast::end_type end;
  const char* from;
  const char* to;
  int left, top, right, bottom;  // the block's pixels, right and bottom outside
};

void PrintTo(const double_case& c, std::ostream* os) { *os << c.name; }

const double_case double_cases[] = {
    // y 14 - 3.75 = 10.25 .. 11.75: rows Y(11.75) = 52 .. Y(10.25) = 70; x
    // 10 .. 30: columns 144 .. 384.
    {"TopChordOfAFourteenInchJoist", brindlast::chord_type::top, brindlast::end_type::left, "10\"",
     "2'6\"", 144, 52, 384, 70},
    // x 40 - 5 = 35 and 40 - 15 = 25: columns 324 .. 444; y 0.75 .. 2.25:
    // rows 166 .. 184.
    {"BottomChordFromTheRight", brindlast::chord_type::bottom, brindlast::end_type::right, "5\"",
     "15\"", 324, 166, 444, 184},
};

class DoubleMemberBlock : public DoubleMember, public ::testing::WithParamInterface<double_case> {};

TEST_P(DoubleMemberBlock, OutlinedAndFilled) {
  const double_case& c = GetParam();
  add(c.chord, c.end, c.from, c.to);
  draw(528, 236);
  const int x = (c.left + c.right) / 2;
  const int y = (c.top + c.bottom) / 2;
  EXPECT_EQ(at(x, y), double_fill);
  for (const auto& [px, py] : {std::pair{c.left, y}, {c.right - 1, y}, {x, c.top}, {x, c.bottom - 1}})
    EXPECT_EQ(at(px, py), clBlack) << px << "," << py;
  for (const auto& [px, py] : {std::pair{c.left - 1, y}, {c.right, y}, {x, c.top - 1}, {x, c.bottom}})
    EXPECT_EQ(at(px, py), paper) << px << "," << py;
}

INSTANTIATE_TEST_SUITE_P(Blocks, DoubleMemberBlock, ::testing::ValuesIn(double_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DoubleMember, LiesUnderTheMembers) {
  add(brindlast::chord_type::top, brindlast::end_type::left, "10\"", "2'6\"");
  m_b.member(20, 0, 20, 12.5, "post");  // X(19.25) = 255 .. X(20.75) = 273
  m_painter.show_members(true);
  draw(528, 236);
  EXPECT_EQ(at(264, 60), clWhite);
  EXPECT_EQ(at(240, 60), double_fill);
}

// In a frame built from the joist the block covers the chord members that
// were doubled: their ends are the nodes the typed positions snapped to.
// The bottom chord runs 0 .. 12 .. 24 .. 40 with 12 .. 24 doubled; typed 13"
// to 23" (both within the snap distance of the nodes) the block runs from
// X(12) = 168 to X(24) = 312. Where the ends snapped to one node nothing
// was doubled, and nothing is drawn.
TEST_F(DoubleMember, CoversTheMembersDoubledInTheFrame) {
  const auto chord = [&](double a, double b, bool doubled) {
    const std::uint32_t m = m_b.member(a, 0, b, 0, "chord");
    if (doubled) m_b.frame().member_at(m).set_cross_section_id(brindlast::double_member::section_id);
  };
  chord(0, 12, false);
  chord(12, 24, true);
  chord(24, 40, false);
  add(brindlast::chord_type::bottom, brindlast::end_type::left, "13\"", "23\"");
  add(brindlast::chord_type::bottom, brindlast::end_type::left, "33\"", "34\"");
  draw(528, 236);
  const int y = 175;  // y 0.75 .. 2.25: rows 166 .. 184
  EXPECT_EQ(at(167, y), paper);
  EXPECT_EQ(at(168, y), clBlack);
  EXPECT_EQ(at(174, y), double_fill);
  EXPECT_EQ(at(306, y), double_fill);
  EXPECT_EQ(at(311, y), clBlack);
  EXPECT_EQ(at(312, y), paper);
  // 33" .. 34": X = 420 .. 432.
  EXPECT_EQ(at(426, y), paper);
}

// --- gussets -------------------------------------------------------------------------

class Gusset : public ModificationPicture {
 protected:
  // A 12" joist of 4 ft (stock 48) over 0 .. 48 x 0 .. 10.5 in a 528 x 191
  // rectangle: X(x) = 24 + 10 x, Y(y) = 148 - 10 y.
  Gusset() { make("12\"", "4'", 48, 10.5); }
  void add(brindlast::end_type end, const char* from, const char* to) {
    auto plywood = std::make_unique<brindlast::gusset>();
    plywood->set_end(end);
    plywood->set_from(from);
    plywood->set_to(to);
    m_joist.add_advanced(std::move(plywood));
  }
  // A nail: a filled circle of radius 2 (0.001 in at 96 dpi is less) in
  // the 4 x 4 pixels left and above of (x, y).
  int nail_pixels(int x, int y) const {
    int n = 0;
    for (int dy = -2; dy < 2; ++dy)
      for (int dx = -2; dx < 2; ++dx) n += at(x + dx, y + dy) == clBlack;
    return n;
  }
};

TEST_F(Gusset, PanelWithNailsEveryThreeInchesOnBothChords) {
  add(brindlast::end_type::left, "0", "4'");
  draw(528, 191);
  // The panel from X(0) = 24 to X(48) = 504, from Y(12 - 0.75) = 35.5 down
  // to Y(-0.75) + 1 = 156.5.
  EXPECT_EQ(at(24, 100), clBlack);
  EXPECT_EQ(at(503, 100), clBlack);
  EXPECT_EQ(at(23, 100), paper);
  EXPECT_EQ(at(504, 100), paper);
  EXPECT_EQ(at(100, 35), clBlack);
  EXPECT_EQ(at(100, 155), clBlack);
  EXPECT_EQ(at(100, 34), paper);
  EXPECT_EQ(at(100, 156), paper);
  EXPECT_EQ(at(100, 100), clSilver);
  // Nails at x = 0.75, 3.75, ... 45.75 (the last not past 47.25): X = 31.5
  // + 30 i, on Y(0) = 148 and Y(10.5) = 43.
  for (int i = 0; i < 16; ++i) {
    const int x = 31 + 30 * i;
    EXPECT_GE(nail_pixels(x, 148), 8) << i;
    EXPECT_GE(nail_pixels(x, 43), 8) << i;
    EXPECT_EQ(at(x + 15, 148), clSilver) << i;
  }
  EXPECT_EQ(nail_pixels(511, 148), 0);
}

TEST_F(Gusset, NailsAlongTheWebsInsideIt) {
  // Web (12, 0) .. (24, 10.5), its ends pulled in to 0.75 and 9.75: 15 in
  // between, 13.5 nailed. Nails from t = 0.75 every 3 in: x 12 + 12 t /
  // 13.5, y 0.75 + 9 t / 13.5.
  m_b.member(12, 0, 24, 10.5);
  add(brindlast::end_type::left, "0", "4'");
  draw(528, 191);
  for (const auto& [x, y] : {std::pair{150, 135}, {177, 115}, {204, 95}, {230, 75}, {257, 55}})
    EXPECT_GE(nail_pixels(x, y), 8) << x << "," << y;
  EXPECT_EQ(nail_pixels(190, 105), 0);
}

TEST_F(Gusset, WebNailsOnlyStrictlyInsideTheGusset) {
  // Gusset 0 .. 30 and web (24, 0) .. (36, 10.5): nails at x 24.67 and 27.33;
  // the one at x = 30 and those beyond are left out.
  m_b.member(24, 0, 36, 10.5);
  add(brindlast::end_type::left, "0", "2'6\"");
  draw(528, 191);
  EXPECT_GE(nail_pixels(270, 135), 8);
  EXPECT_GE(nail_pixels(297, 115), 8);
  EXPECT_EQ(at(325, 95), paper);
  EXPECT_EQ(nail_pixels(350, 75), 0);
}

TEST_F(Gusset, HeldToTheStockAndPutInOrder) {
  // From the right, 0 .. 5 ft: x 48 .. -12, held to 0 .. 48 and swapped.
  add(brindlast::end_type::right, "0", "5'");
  draw(528, 191);
  EXPECT_EQ(at(24, 100), clBlack);
  EXPECT_EQ(at(503, 100), clBlack);
  EXPECT_EQ(at(23, 100), paper);
  EXPECT_EQ(at(100, 100), clSilver);
}

TEST_F(Gusset, FromTheEndSectionOfATwelveInchTrimStartsAtTwelve) {
  // Position 0 from the left of a 12 in trim is the end section's node at
  // 12.75; the panel starts at 12.0 (X = 144), not 151.5.
  m_joist.set_left_trim("12\"");
  add(brindlast::end_type::left, "0", "1'");
  draw(528, 191);
  EXPECT_EQ(at(144, 100), clBlack);
  EXPECT_EQ(at(143, 100), paper);
  EXPECT_EQ(at(148, 100), clSilver);
  // To: 12 + 12 = 24, X = 264.
  EXPECT_EQ(at(263, 100), clBlack);
  EXPECT_EQ(at(264, 100), paper);
}

// --- plies -----------------------------------------------------------------------------

TEST(Plies, TrussPlatesAreDividedByThePlies) {
  brindlast::brindlast joist;
  joist.set_depth("12\"");
  joist.set_span("40\"");
  frame_builder b = frame_builder::grid();
  const std::uint32_t n = b.node(20, 10);
  structure::plate_tpi95 plate;
  plate.set_left(-3);
  plate.set_top(-1);
  plate.set_width(6);
  plate.set_height(3);
  b.node_at(n).set_plate(plate);
  settings_file settings;
  frame_painter painter;
  painter.set_settings(settings.get());
  painter.show_nodes(true);
  // x from 17: 6 in wide alone (X 228 .. 300), 2 in of three plies
  // (X 228 .. 252).
  QImage single = paper_image(grid_width, grid_height);
  paint(painter, b.frame(), single, &joist);
  EXPECT_EQ(bounds_of(single, clBlack), QRect(QPoint(228, 31), QPoint(299, 67)));
  auto plies = std::make_unique<brindlast::multiple_ply>();
  plies->set_plies(3);
  joist.add_advanced(std::move(plies));
  QImage three = paper_image(grid_width, grid_height);
  paint(painter, b.frame(), three, &joist);
  EXPECT_EQ(bounds_of(three, clBlack), QRect(QPoint(228, 31), QPoint(251, 67)));
}

}  // namespace
