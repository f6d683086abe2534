// Pixels of the frame, its results and failures, painted at 96 dpi on the
// grid fit of painter_fixture.h: X(x) = 24 + 12 x, Y(y) = 163 - 12 y, 1/16
// device inch = 0.5 world inch = 6 px. Lines leave out their end pixel;
// rectangles their right column and bottom row.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QImage>
#include <ostream>
#include <QPainter>
#include <memory>
#include <string>

#include "analysis/structure_failures.h"
#include "analysis/structure_plates.h"
#include "joist/brindlast.h"
#include "painter_fixture.h"

namespace {

using namespace painter_fixture;

class FramePicture : public ::testing::Test {
 protected:
  FramePicture() {
    m_painter.set_settings(m_settings.get());
    m_painter.show_loads(false);
  }

  void draw(brindlast::brindlast* joist = nullptr) {
    m_image = paper_image(grid_width, grid_height);
    paint(m_painter, m_b.frame(), m_image, joist);
  }
  TColor at(int x, int y) const { return painter_fixture::at(m_image, x, y); }

  frame_builder m_b = frame_builder::grid();
  settings_file m_settings;
  frame_painter m_painter;
  QImage m_image;
};

// --- members ---------------------------------------------------------------------

TEST_F(FramePicture, ChordFacesEndCapsAndTheWhiteThatCoversWhatLiesBelow) {
  m_b.member(5, 0, 35, 0, "bottom_chord");
  m_b.member(5, 10, 35, 10, "top_chord");
  m_b.member(30, 0, 30, 10, "pseudo_member");  // drawn before the chords
  m_painter.show_members(true);
  draw();
  // Bottom chord: faces on Y(-0.75) = 172 and Y(0.75) = 154 from X(5) = 84
  // to X(35) = 444 (end pixel left out), white between.
  EXPECT_EQ(at(200, 172), clBlack);
  EXPECT_EQ(at(200, 154), clBlack);
  EXPECT_EQ(at(200, 163), clWhite);
  EXPECT_EQ(at(200, 173), paper);
  EXPECT_EQ(at(200, 153), paper);
  // Top chord: faces on Y(9.25) = 52 and Y(10.75) = 34.
  EXPECT_EQ(at(200, 52), clBlack);
  EXPECT_EQ(at(200, 34), clBlack);
  EXPECT_EQ(at(200, 43), clWhite);
  // End caps at the chords' outer ends, x = 84 and 444, across each chord
  // from its lower face up to (not including) its upper face.
  for (const int x : {84, 444}) {
    EXPECT_EQ(count_in_column(m_image, clBlack, x, 155, 172), 18) << x;
    EXPECT_EQ(count_in_column(m_image, clBlack, x, 35, 52), 18) << x;
  }
  EXPECT_EQ(at(445, 163), paper);
  EXPECT_EQ(at(83, 163), paper);
  // The pseudo member at X(30) = 384 shows between the chords only.
  EXPECT_EQ(at(384, 100), clBlack);
  EXPECT_EQ(at(384, 163), clWhite);
  EXPECT_EQ(at(384, 43), clWhite);
}

TEST_F(FramePicture, DiagonalWebsArePolygonsBetweenTheChordFaces) {
  m_b.member(0, 0, 40, 0, "bottom_chord");
  m_b.member(0, 10, 40, 10, "top_chord");
  m_b.member(10, 0, 20, 10);  // rising
  m_b.member(20, 10, 30, 0);  // falling
  m_painter.show_members(true);
  draw();
  // Rising web: ends pulled in to y 0.75 and 9.25, a = b = 0.75 / cos 45.
  // Its edges (144, 141)-(251, 52) and (264, 64)-(156, 154) cross row 103
  // (y = 5) at x 189.7 and 217.2.
  EXPECT_EQ(at(195, 103), clWhite);
  EXPECT_EQ(at(212, 103), clWhite);
  EXPECT_EQ(at(185, 103), paper);
  EXPECT_EQ(at(222, 103), paper);
  EXPECT_GT(count_in_row(m_image, clBlack, 103, 188, 191), 0);
  EXPECT_GT(count_in_row(m_image, clBlack, 103, 216, 219), 0);
  // Falling web, its mirror: edges (276, 52)-(384, 141) and
  // (264, 64)-(371, 154), at x 337.9 and 310.4 on row 103.
  EXPECT_EQ(at(316, 103), clWhite);
  EXPECT_EQ(at(332, 103), clWhite);
  EXPECT_EQ(at(306, 103), paper);
  EXPECT_EQ(at(342, 103), paper);
  // The webs end on the chords' inner faces.
  EXPECT_EQ(at(150, 154), clBlack);
  EXPECT_EQ(at(150, 160), clWhite);
}

TEST_F(FramePicture, EndSectionIsCrossHatchedInOneSixteenthInchSteps) {
  m_b.member(0, 0, 12.75, 10, "end_section");
  m_b.member(0, 0, 40, 0, "bottom_chord");
  m_b.member(0, 10, 40, 10, "top_chord");
  m_painter.show_members(true);
  draw();
  // x 0 .. 12.0 (12.75 less 0.75): sides at X = 24 and 168.
  EXPECT_EQ(at(24, 103), clBlack);
  EXPECT_EQ(at(168, 103), clBlack);
  EXPECT_EQ(at(172, 103), paper);
  EXPECT_EQ(at(20, 103), paper);
  // 45-degree lines every 6 px: rising ones where x + y = 1 (mod 6), exact
  // (their far ends move 0.75 px right, which truncation takes back);
  // falling ones near y - x = 1 (mod 6), their far ends a pixel further
  // left (0.75 px left of a whole pixel), so one step of each is flat.
  EXPECT_EQ(at(84, 103), clBlack);  // x + y = 187
  EXPECT_EQ(at(84, 106), paper);    // x + y = 190, y - x = 22
  EXPECT_EQ(at(87, 103), paper);    // x + y = 190, y - x = 16
  int falling = 0;
  for (int y = 60; y < 150; ++y)
    for (int x = 30; x < 160; ++x) {
      const bool rising = (x + y) % 6 == 1;
      const int across = ((y - x) % 6 + 6) % 6;
      if (rising) {
        ASSERT_EQ(at(x, y), clBlack) << x << "," << y;
      } else if (at(x, y) == clBlack) {
        ASSERT_TRUE(across == 1 || across == 2) << x << "," << y;
        ++falling;
      }
    }
  // About 21 falling lines cross each row, away from the rising ones in
  // two rows of three: some 1300 pixels.
  EXPECT_GT(falling, 1000);
  // The chords drawn later cover it within 0.75 of their centre lines.
  EXPECT_EQ(at(84, 157), clWhite);  // x + y = 241
  EXPECT_EQ(at(84, 49), clWhite);   // x + y = 133
}

TEST_F(FramePicture, VerticalsAreOutlinedRectanglesAndPseudoMembersLines) {
  m_b.member(30, 0, 30, 10, "post");
  m_b.member(36, 0, 36, 10, "pseudo_member");
  m_painter.show_members(true);
  draw();
  // Post: X(29.25) = 375 .. X(30.75) = 393, Y(9.25) = 52 .. Y(0.75) + 1 = 155.
  EXPECT_EQ(at(375, 100), clBlack);
  EXPECT_EQ(at(392, 100), clBlack);
  EXPECT_EQ(at(384, 100), clWhite);
  EXPECT_EQ(at(393, 100), paper);
  EXPECT_EQ(at(374, 100), paper);
  EXPECT_EQ(at(384, 52), clBlack);
  EXPECT_EQ(at(384, 154), clBlack);
  EXPECT_EQ(at(384, 51), paper);
  EXPECT_EQ(at(384, 155), paper);
  // Pseudo member: the line X(36) = 456 from Y(0) up to Y(10).
  EXPECT_EQ(count_in_column(m_image, clBlack, 456, 44, 163), 120);
  EXPECT_EQ(at(447, 100), paper);
  EXPECT_EQ(at(456, 43), paper);
}

// --- nodes -----------------------------------------------------------------------

TEST_F(FramePicture, TrussPlateKeepsItsLastRow) {
  const std::uint32_t n = m_b.node(20, 10);
  structure::plate_tpi95 plate;
  plate.set_left(-2);
  plate.set_top(-1);
  plate.set_width(4);
  plate.set_height(3);
  m_b.node_at(n).set_plate(plate);
  m_painter.show_nodes(true);
  draw();
  // x 18 .. 22, y 11 .. 8: columns 240 .. 287, rows Y(11) = 31 .. Y(8) = 67.
  EXPECT_EQ(bounds_of(m_image, clBlack), QRect(QPoint(240, 31), QPoint(287, 67)));
  EXPECT_EQ(at(264, 50), clBlack);
}

TEST_F(FramePicture, SplicePlateBarsOnBothFacesAndItsJoint) {
  const std::uint32_t n = m_b.node(20, 0);
  structure::splice_plate_tpi95 splice;
  splice.set_length(6);
  m_b.node_at(n).set_splice_plate(splice);
  m_painter.show_nodes(true);
  draw();
  // x 17 .. 23: columns 228 .. 299. Upper bar from min(Y(0.85), Y(0.75) - 1)
  // = 152.8 to Y(0.75) = 154: rows 152, 153. Lower bar from Y(-0.75) + 1 =
  // 173 to max(Y(-0.85), 174) = 174: row 173.
  for (const int row : {152, 153, 173}) {
    EXPECT_EQ(count_in_row(m_image, clBlack, row, 200, 320), 72) << row;
    EXPECT_EQ(at(228, row), clBlack);
    EXPECT_EQ(at(299, row), clBlack);
  }
  EXPECT_EQ(at(230, 151), paper);
  EXPECT_EQ(at(230, 154), paper);
  EXPECT_EQ(at(230, 172), paper);
  EXPECT_EQ(at(230, 174), paper);
  // The joint at X(20) = 264 from the upper face down to the lower bar.
  EXPECT_EQ(count_in_column(m_image, clBlack, 264, 154, 172), 19);
}

struct support_case {
  const char* name;
  double x, y;
  bool restrain_x, restrain_y, restrain_rotate;
  std::vector<std::pair<int, int>> black;
  std::vector<std::pair<int, int>> clear;
};

void PrintTo(const support_case& c, std::ostream* os) { *os << c.name; }

// rx = ry = 0.075 in = 7.2 px. Lower face sy = Y(y - 0.75), upper face
// su = Y(y + 0.75).
const support_case support_cases[] = {
    // Triangle (84, 172), (76.8, 186.4), (91.2, 186.4).
    {"PinOnTheBottomChord", 5, 0, true, true, false, {{84, 172}, {84, 186}, {78, 186}}, {{84, 187}, {84, 179}, {84, 170}}},
    // Triangle (84, 34), (76.8, 19.6), (91.2, 19.6).
    {"PinOnTheTopChord", 5, 10, true, true, false, {{84, 34}, {84, 19}}, {{84, 18}, {84, 27}, {84, 36}}},
    // Circle in 196.8 .. 211.2 x 172 .. 186.4, line on row 186.
    {"RollerUnderTheBottomChord", 15, 0, false, true, false, {{204, 186}, {197, 186}, {210, 186}}, {{204, 187}, {204, 179}, {212, 186}}},
    // Circle in 196.8 .. 211.2 x 19.6 .. 34, line on row 19.
    {"RollerOnTheTopChord", 15, 10, false, true, false, {{204, 19}, {210, 19}}, {{204, 18}, {204, 26}}},
    // Circle in 309.6 .. 324 x 164.8 .. 179.2, line on column 309.
    {"HorizontalOnly", 25, 0, true, false, false, {{309, 165}, {309, 171}, {309, 178}}, {{308, 171}, {316, 171}, {309, 179}}},
    // Hatched bar 436.8 .. 451.2 x 142.48 .. 183.52.
    {"Fixed", 35, 0, false, false, true, {{436, 160}, {450, 160}, {443, 142}, {443, 182}}, {{451, 160}, {435, 160}, {443, 183}, {443, 141}}},
    // The same bar whatever the x and y restraints; on the top chord
    // 22.48 .. 63.52.
    {"FixedPinned", 35, 10, true, true, true, {{436, 40}, {450, 40}, {443, 22}, {443, 62}}, {{451, 40}, {443, 63}, {443, 21}}},
};

class SupportSymbol : public FramePicture, public ::testing::WithParamInterface<support_case> {};

TEST_P(SupportSymbol, Pixels) {
  const support_case& c = GetParam();
  structure::node& n = m_b.node_at(m_b.node(c.x, c.y));
  n.set_restrain_x(c.restrain_x);
  n.set_restrain_y(c.restrain_y);
  n.set_restrain_rotate_z(c.restrain_rotate);
  m_painter.show_nodes(true);
  draw();
  for (const auto& [x, y] : c.black) EXPECT_EQ(at(x, y), clBlack) << x << "," << y;
  for (const auto& [x, y] : c.clear) EXPECT_EQ(at(x, y), paper) << x << "," << y;
  if (c.restrain_rotate) {
    // Hatched inside: some black, some paper.
    const int sy = c.y == 0 ? 160 : 40;
    const int black = count_in_row(m_image, clBlack, sy, 437, 449);
    EXPECT_GT(black, 0);
    EXPECT_LT(black, 13);
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, SupportSymbol, ::testing::ValuesIn(support_cases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FramePicture, UnrestrainedNodeHasNoSymbol) {
  m_b.node(20, 5);
  m_b.node(25, 10);
  m_painter.show_nodes(true);
  draw();
  EXPECT_TRUE(bounds_of(m_image, clBlack).isEmpty());
}

TEST_F(FramePicture, HoveredNodesSymbolIsFourPixelsWideUnlessSquashed) {
  // Pins on the bottom chord: the base line on row 186.4 crosses column
  // X(x) with nothing else of the symbol near it.
  const std::uint32_t plain = m_b.node(5, 0);
  const std::uint32_t hovered = m_b.node(15, 0);
  const std::uint32_t squashed = m_b.node(25, 0);
  for (const std::uint32_t i : {plain, hovered, squashed}) {
    m_b.node_at(i).set_restrain_x(true);
    m_b.node_at(i).set_restrain_y(true);
  }
  m_b.node_at(squashed).set_squash_block(true);
  m_painter.show_nodes(true);
  m_painter.set_hovered_node(static_cast<int>(hovered));
  draw();
  EXPECT_EQ(count_in_column(m_image, clBlack, 84, 178, 195), 1);
  EXPECT_EQ(count_in_column(m_image, clBlack, 204, 178, 195), 4);
  m_painter.set_hovered_node(static_cast<int>(squashed));
  draw();
  EXPECT_EQ(count_in_column(m_image, clBlack, 324, 178, 195), 1);
}

TEST_F(FramePicture, SquashBlocksStayWithinTheFramesEnds) {
  // Without a joist the block keeps within the frame's x extent 0 .. 40 and
  // rises to its top chord's upper face (10 + 0.75).
  m_b.node_at(m_b.node(1, 0)).set_squash_block(true);     // x 0 .. 3.5
  m_b.node_at(m_b.node(39.5, 0)).set_squash_block(true);  // x 36.5 .. 40
  m_painter.show_nodes(true);
  draw();
  // Rows Y(10.75) + 1 = 35 .. Y(-0.75) = 172 (left out).
  for (const auto& [left, right] : {std::pair{24, 66}, std::pair{462, 504}}) {
    EXPECT_EQ(at(left, 100), clBlack) << left;
    EXPECT_EQ(at(right - 1, 100), clBlack) << left;
    EXPECT_EQ(at(left - 1, 100), paper) << left;
    EXPECT_EQ(at(right, 100), paper) << left;
    EXPECT_EQ(at(left + 10, 100), clWhite) << left;
    EXPECT_EQ(at(left + 10, 35), clBlack) << left;
    EXPECT_EQ(at(left + 10, 34), paper) << left;
    EXPECT_EQ(at(left + 10, 171), clBlack) << left;
    EXPECT_EQ(at(left + 10, 172), paper) << left;
  }
}

TEST(JoistFrame, SquashBlocksStayWithinTheStockAndRiseToTheJoistsDepth) {
  // A 12" joist of 10 ft (stock 120 in) over a frame of 0 .. 120 x 0 .. 10.5
  // in a 528 x 128 rectangle: 4 px per inch, X(x) = 24 + 4 x, Y(y) = 85 - 4 y.
  brindlast::brindlast joist;
  joist.set_depth("12\"");
  joist.set_span("10'");
  frame_builder b;
  b.node(0, 0);
  b.node(120, 10.5);
  b.node_at(b.node(1, 0)).set_squash_block(true);    // 0 .. 3.5
  b.node_at(b.node(119, 0)).set_squash_block(true);  // 116.5 .. 120
  settings_file settings;
  frame_painter painter;
  painter.set_settings(settings.get());
  painter.show_nodes(true);
  QImage image = paper_image(528, 128);
  paint(painter, b.frame(), image, &joist);
  // Rows Y(12 - 0.75) + 1 = 41 .. Y(-0.75) = 88 (left out).
  for (const auto& [left, right] : {std::pair{24, 38}, std::pair{490, 504}}) {
    EXPECT_EQ(at(image, left, 60), clBlack) << left;
    EXPECT_EQ(at(image, right - 1, 60), clBlack) << left;
    EXPECT_EQ(at(image, left - 1, 60), paper) << left;
    EXPECT_EQ(at(image, right, 60), paper) << left;
    EXPECT_EQ(at(image, left + 5, 41), clBlack) << left;
    EXPECT_EQ(at(image, left + 5, 40), paper) << left;
    EXPECT_EQ(at(image, left + 5, 87), clBlack) << left;
    EXPECT_EQ(at(image, left + 5, 88), paper) << left;
  }
}

// --- failures --------------------------------------------------------------------

// The horizontal extent of the colour on a row: first and last column.
std::pair<int, int> row_extent(const QImage& image, TColor colour, int y) {
  int first = -1, last = -1;
  for (int x = 0; x < image.width(); ++x)
    if (at(image, x, y) == colour) {
      if (first < 0) first = x;
      last = x;
    }
  return {first, last};
}

// Width and height of a text in a font on a 96-dpi canvas.
TSize text_extent(const QString& text, const TFont& font) {
  QImage scratch = paper_image(10, 10);
  QPainter qt_painter(&scratch);
  vcl::Canvas canvas(&qt_painter);
  *canvas.Font() = font;
  return canvas.TextExtent(text);
}

TSize failed_caption_extent() {
  TFont font;
  font.PixelsPerInch = 96;
  font.SetSize(12);
  return text_extent("FAILED", font);
}

TEST_F(FramePicture, FailureMarksAreSizedByTheirRatios) {
  const std::uint32_t small = m_b.member(10, 5, 30, 5);  // centre at local x 10: (264, 103)
  const std::uint32_t large = m_b.member(2, 8, 12, 8);   // centre at local x 5: (108, 67)
  const std::uint32_t plate = m_b.node(32, 5);           // (408, 103)
  structure::plane_frame& f = m_b.frame();
  f.add_failure(structure::member_failure(f.member_at(small), 10, 0.5, "bending", true));
  f.add_failure(structure::member_failure(f.member_at(large), 5, 7, "shear", false));
  f.add_failure(structure::plate_failure(f.node_at(plate), 2, "plate"));
  draw();
  // Ratio 0.5 gives 1.5 in across: half-axes trunc(1.5 x 12 / 2) = 9 around
  // (264, 103); ratio 7 gives 3 in: 18 around (108, 67). A 2-px pen on
  // Ellipse(cx - a, cy - b, cx + a, cy + b).
  const int l1 = row_extent(m_image, clRed, 103).first;
  EXPECT_TRUE(l1 == 255 || l1 == 254) << l1;
  auto [l2, r2] = row_extent(m_image, clRed, 67);
  EXPECT_TRUE(l2 == 90 || l2 == 89) << l2;
  EXPECT_TRUE(r2 == 125 || r2 == 126) << r2;
  EXPECT_TRUE(at(272, 103) == clRed || at(273, 103) == clRed);
  EXPECT_EQ(at(275, 103), paper);
  // Ratio 2 is held at 5 in: an X of half-size trunc(5 x 12 / 2) = 30.
  EXPECT_EQ(at(408 - 20, 103 - 20), clRed);
  EXPECT_EQ(at(408 + 20, 103 + 20), clRed);
  EXPECT_EQ(at(408 - 20, 103 + 20), clRed);
  EXPECT_EQ(at(408 + 20, 103 - 20), clRed);
  EXPECT_EQ(at(408 - 28, 103 - 28), clRed);
  EXPECT_EQ(at(408 - 33, 103 - 33), paper);
  EXPECT_EQ(at(408 + 33, 103 - 33), paper);
  EXPECT_EQ(at(408, 103 - 20), paper);
}

TEST_F(FramePicture, SplicePlateFailureIsAnXInAnEllipse) {
  const std::uint32_t n = m_b.node(20, 5);  // (264, 103)
  m_b.frame().add_failure(structure::splice_plate_failure(m_b.frame().node_at(n), 12, "splice"));
  draw();
  // Ratio 12 is held at 10 in: half-size 60.
  const auto [left, right] = row_extent(m_image, clRed, 103);
  EXPECT_TRUE(left == 204 || left == 203) << left;
  EXPECT_TRUE(right == 323 || right == 324) << right;
  EXPECT_EQ(at(264 - 40, 103 - 40), clRed);
  EXPECT_EQ(at(264 + 40, 103 + 40), clRed);
}

TEST_F(FramePicture, FailedCaptionUnderTheMiddleWithoutMarksForPlainNodeFailures) {
  const std::uint32_t n = m_b.node(20, 5);
  m_b.frame().add_failure(structure::node_failure(m_b.frame().node_at(n), 3, "bearing"));
  draw();
  // "FAILED", 12 points, its left edge at X(20) - w / 2, its top at
  // Y(-1.25) = 178; no mark anywhere else.
  const TSize extent = failed_caption_extent();
  const QRect caption(264 - extent.cx / 2, 178, extent.cx, extent.cy);
  const QRect red = bounds_of(m_image, clRed);
  EXPECT_FALSE(red.isEmpty());
  EXPECT_TRUE(caption.contains(red)) << red.x() << "," << red.y() << " " << red.width() << "x"
                                     << red.height();
}

TEST_F(FramePicture, NoFailuresNoCaption) {
  m_b.member(10, 5, 30, 5);
  draw();
  EXPECT_TRUE(bounds_of(m_image, clRed).isEmpty());
}

TEST_F(FramePicture, JoistFailuresOfEveryPassAreMarked) {
  const std::uint32_t member = m_b.member(10, 5, 30, 5);
  const std::uint32_t plate = m_b.node(32, 5);
  auto second = std::make_shared<structure::plane_frame>(m_b.frame());
  m_b.frame().add_failure(structure::member_failure(m_b.frame().member_at(member), 10, 3, "m", true));
  second->add_failure(structure::plate_failure(second->node_at(plate), 5, "p"));
  brindlast::brindlast joist;
  joist.set_span("40\"");
  joist.passes().push_back(m_b.shared());
  joist.passes().push_back(second);
  draw(&joist);
  // The first pass's circle (3 in: 18 px around (264, 103)) and the second
  // pass's X (5 in: 30 px around (408, 103)); the caption under X(20).
  const int left = row_extent(m_image, clRed, 103).first;
  EXPECT_TRUE(left == 246 || left == 245) << left;
  EXPECT_EQ(at(408 - 20, 103 - 20), clRed);
  const TSize extent = failed_caption_extent();
  const QRect caption(264 - extent.cx / 2, 178, extent.cx, extent.cy);
  QRect caption_red;
  for (int y = 150; y < grid_height; ++y)
    for (int x = 0; x < grid_width; ++x)
      if (at(x, y) == clRed) caption_red |= QRect(x, y, 1, 1);
  EXPECT_FALSE(caption_red.isEmpty());
  EXPECT_TRUE(caption.contains(caption_red));
}

TEST_F(FramePicture, MissingMemberOfAFailureEndsThePaintWithTheModelsError) {
  m_b.member(10, 5, 30, 5);
  structure::plane_frame other;
  structure::node n;
  other.add_node(n);
  other.add_node(n);
  structure::member m;
  m.set_from(0);
  m.set_to(1);
  for (int i = 0; i < 5; ++i) other.add_member(m);
  m_b.frame().add_failure(structure::member_failure(other.member_at(4), 1, 1, "gone", true));
  EXPECT_THROW(draw(), std::runtime_error);
  // The painter paints the next frame as usual.
  frame_builder fine = frame_builder::grid();
  fine.member(5, 0, 35, 0, "bottom_chord");
  m_painter.show_members(true);
  QImage image = paper_image(grid_width, grid_height);
  paint(m_painter, fine.frame(), image);
  EXPECT_EQ(painter_fixture::at(image, 200, 154), clBlack);
}

// --- hover marks -------------------------------------------------------------------

TEST_F(FramePicture, HoveredNodeDotOnTheNodesLayer) {
  const std::uint32_t n = m_b.node(20, 5);  // (264, 103)
  m_painter.set_hovered_node(static_cast<int>(n));
  draw();
  EXPECT_EQ(at(264, 103), paper);  // nodes layer off
  m_painter.show_nodes(true);
  draw();
  // Ellipse of 0.025 in (2.4 px) around the node, pen 4 px.
  EXPECT_EQ(at(264, 103), clBlue);
  EXPECT_EQ(at(262, 101), clBlue);
  EXPECT_EQ(at(264, 96), paper);
  EXPECT_EQ(at(271, 103), paper);
}

TEST_F(FramePicture, HoveredMembersAreTracedInBlue) {
  const std::uint32_t web = m_b.member(10, 0, 20, 10);
  const std::uint32_t chord = m_b.member(0, 0, 40, 0, "bottom_chord");
  m_painter.show_members(true);
  m_painter.set_hovered_member(static_cast<int>(web));
  draw();
  // The web's pulled-in ends (144, 154) .. (264, 52), 4 px wide.
  EXPECT_EQ(at(204, 103), clBlue);
  EXPECT_EQ(at(205, 103), clBlue);
  EXPECT_EQ(at(212, 103), clWhite);
  // A chord along its centre line Y(0) = 163.
  m_painter.set_hovered_member(static_cast<int>(chord));
  draw();
  EXPECT_EQ(count_in_column(m_image, clBlue, 300, 155, 171), 4);
  EXPECT_EQ(at(300, 163), clBlue);
  EXPECT_EQ(at(204, 103), clWhite);
}

TEST_F(FramePicture, HoveredEndSectionIsHatchedInBlueWithItsModelLineOnRequest) {
  const std::uint32_t end = m_b.member(0, 0, 12.75, 10, "end_section");
  m_painter.show_members(true);
  m_painter.set_hovered_member(static_cast<int>(end));
  draw();
  EXPECT_EQ(at(84, 103), clBlue);  // a rising hatch line
  EXPECT_EQ(at(168, 103), clBlue);
  EXPECT_TRUE(bounds_of(m_image, clBlack).isEmpty());
  // The model line from S (24, 163) to E (177, 43) crosses row 103 at
  // x = 100.5.
  EXPECT_EQ(at(100, 103), paper);
  m_painter.show_end_section_model(true);
  draw();
  EXPECT_EQ(at(100, 103), clBlue);
  EXPECT_EQ(at(101, 103), clBlue);
}

// --- numbers ---------------------------------------------------------------------

TFont label_font(TColor colour) {
  TFont font;
  font.Name = "Courier New";
  font.Height = -12;  // 1/8 in at 96 dpi
  font.Style << fsBold;
  font.Color = colour;
  return font;
}

// The smallest rectangle of the colour within a region.
QRect bounds_in(const QImage& image, TColor colour, const QRect& region) {
  QRect r;
  for (int y = region.top(); y <= region.bottom(); ++y)
    for (int x = region.left(); x <= region.right(); ++x)
      if (at(image, x, y) == colour) r |= QRect(x, y, 1, 1);
  return r;
}

TEST(LabelFont, CourierNewIsLiberationMono) {
  EXPECT_EQ(QFontInfo(QFont("Courier New")).family(), QStringLiteral("Liberation Mono"));
}

TEST_F(FramePicture, NodeNumbersAboveTheTopChordAndBelowTheBottomChord) {
  const std::uint32_t top = m_b.node(20, 10);
  const std::uint32_t bottom = m_b.node(20, 0);
  m_painter.show_node_numbers(true);
  draw();
  const QString top_text = QString::number(top);
  const QString bottom_text = QString::number(bottom);
  const TSize t = text_extent(top_text, label_font(clBlue));
  const TSize b = text_extent(bottom_text, label_font(clBlue));
  ASSERT_GT(t.cy, 0);
  // Top: left X(20) - w/2, top Y(10.75) - 2h. Bottom: top Y(-0.75) + h.
  const QRect top_box(264 - t.cx / 2, 34 - 2 * t.cy, t.cx, t.cy);
  const QRect bottom_box(264 - b.cx / 2, 172 + b.cy, b.cx, b.cy);
  const QRect top_blue = bounds_in(m_image, clBlue, QRect(200, 0, 130, 103));
  const QRect bottom_blue = bounds_in(m_image, clBlue, QRect(200, 103, 130, 103));
  EXPECT_FALSE(top_blue.isEmpty());
  EXPECT_FALSE(bottom_blue.isEmpty());
  EXPECT_TRUE(top_box.contains(top_blue));
  EXPECT_TRUE(bottom_box.contains(bottom_blue));
  // Every node is numbered: the corner nodes 0 and 1 too.
  EXPECT_FALSE(bounds_in(m_image, clBlue, QRect(0, 103, 60, 103)).isEmpty());
  EXPECT_FALSE(bounds_in(m_image, clBlue, QRect(470, 0, 58, 103)).isEmpty());
}

TEST_F(FramePicture, MemberNumbersInBoxesButNotOnEndSectionsOrPseudoMembers) {
  const std::uint32_t web = m_b.member(10, 5, 30, 5);  // midpoint (264, 103)
  m_b.member(0, 0, 3, 10, "end_section");              // midpoint (42, 103)
  m_b.member(36, 0, 36, 10, "pseudo_member");          // midpoint (456, 103)
  m_painter.show_member_numbers(true);
  draw();
  const TSize e = text_extent(QString::number(web), label_font(clGreen));
  const int x0 = 264 - e.cx / 2;
  const int y0 = 103 - e.cy / 2;
  // The box (x0, y0) .. (x0 + w + 1, y0 + h + 1); the text's background
  // covers its top row and left column.
  EXPECT_EQ(at(x0 + e.cx, y0 + e.cy / 2), clBlack);
  EXPECT_EQ(at(x0 + e.cx / 2, y0 + e.cy), clBlack);
  EXPECT_EQ(at(x0 + e.cx + 1, y0 + e.cy / 2), paper);
  EXPECT_EQ(at(x0 + e.cx / 2, y0 + e.cy + 1), paper);
  EXPECT_EQ(at(x0, y0), clInfoBk);
  const QRect box(x0, y0, e.cx, e.cy);
  EXPECT_FALSE(bounds_in(m_image, clGreen, box).isEmpty());
  EXPECT_TRUE(box.contains(bounds_of(m_image, clGreen)));
  EXPECT_TRUE(bounds_of(m_image, clInfoBk).intersects(box));
  EXPECT_TRUE(QRect(x0, y0, e.cx + 1, e.cy + 1).contains(bounds_of(m_image, clInfoBk)));
}

// --- a joist's template ---------------------------------------------------------------

TEST(TemplateFrame, EndBlocksOfATenFootJoistAreHatchedToTwelveInchesFromEachEnd) {
  // J1210: end sections from (0, 0) to (12.75, 10.375) and from (107.25,
  // 10.375) to (120, 0), end posts 1.5 in wide at 12.75 and 107.25. The
  // hatch covers x 0 .. 12.0 and, with the joist (stock 120), 108.0 ..
  // 120.0: its inner side is a full line at X(108), one pixel right of the
  // post's outline. Without the joist it starts at 107.25, under the post.
  brindlast::brindlast joist;
  joist.set_depth("12\"");
  joist.set_span("10'");
  joist.regenerate("");
  structure::plane_frame& pass = *joist.passes().front();
  settings_file settings;
  frame_painter painter;
  painter.set_settings(settings.get());
  painter.show_loads(false);
  painter.show_members(true);
  auto inner_side = [&](brindlast::brindlast* with) {
    QImage image = paper_image(800, 300);
    paint(painter, pass, image, with);
    // Between the bottom chord's upper face and the top chord's lower face.
    const int x = static_cast<int>(painter.screen_x(108.0));
    const int top = static_cast<int>(painter.screen_y(10.375 - 0.75)) + 1;
    const int bottom = static_cast<int>(painter.screen_y(0.75)) - 1;
    int hatch = 0;
    for (int c = static_cast<int>(painter.screen_x(1)); c < painter.screen_x(11); ++c)
      hatch += at(image, c, (top + bottom) / 2) == clBlack;
    EXPECT_GT(hatch, 0);
    return std::pair{count_in_column(image, clBlack, x, top, bottom), bottom - top + 1};
  };
  const auto [with_joist, rows] = inner_side(&joist);
  EXPECT_EQ(with_joist, rows);
  const auto [without_joist, same_rows] = inner_side(nullptr);
  EXPECT_LT(without_joist, same_rows / 2);
}

// The painter takes places as the template rules do: J1210's end post
// heads moved 1e-10" right (x = 12.7500000001" and 107.2500000001") leave
// the posts upright, and the end blocks that reach them stop 0.75" short
// of the limits: the picture is the one of the frame written to six
// digits. (A head so moved drew its post as a slanting web, a white strip
// from far above the picture to far below it, and the end blocks hatched
// up to the posts.)
TEST(TemplateFrame, PlacesARoundingsWidthApartArePaintedAsOne) {
  brindlast::brindlast joist;
  joist.set_depth("12\"");
  joist.set_span("10'");
  joist.regenerate("");
  structure::plane_frame& pass = *joist.passes().front();
  settings_file settings;
  frame_painter painter;
  painter.set_settings(settings.get());
  painter.show_loads(false);
  painter.show_members(true);
  const auto picture = [&] {
    QImage image = paper_image(800, 300);
    paint(painter, pass, image, &joist);
    return image;
  };
  const QImage as_written = picture();
  int moved = 0;
  for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n)
    if (n->y() != 0 && (n->x() == 12.75 || n->x() == 107.25)) {
      n->set_x(n->x() + 1e-10);
      ++moved;
    }
  ASSERT_EQ(moved, 2);
  EXPECT_TRUE(picture() == as_written);
}

}  // namespace
