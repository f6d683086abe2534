// The report canvas: inches to pixels by truncation, the text cursor, the
// justified line, the paragraph and the clipped cell.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>

#include "app/report_pages/CanvasEx.h"
#include "page_image.h"

namespace {

using page_image::at;
using page_image::blank;
using page_image::draw;
using page_image::inked;

TEST(ReportFonts, TheReportFacesResolveToTheirMetricTwins) {
  // Widths and line heights of the layout rest on these faces; another
  // fallback face would silently change every page.
  EXPECT_EQ(QFontInfo(QFont("Times New Roman")).family(), "Liberation Serif");
  EXPECT_EQ(QFontInfo(QFont("Courier New")).family(), "Liberation Mono");
}

TEST(CanvasEx, InchesBecomePixelsByTruncation) {
  QImage image = blank(100, 100, 96);
  draw(image, [](vcl::Canvas& canvas) {
    CanvasEx c(&canvas);
    EXPECT_EQ(c.PixelsPerInchX(), 96);
    EXPECT_EQ(c.DeviceCaps(CanvasEx::vertical_resolution), 96);
    EXPECT_EQ(c.ToPixelsX(0.55L), 52);  // 52.8
    EXPECT_EQ(c.ToPixelsY(0.5L), 48);
    // Decimal inches land on the pixel their decimal value names.
    c.SetY(0.15L * 100 / 96);
    EXPECT_EQ(c.Y(), 15);
    c.Line(0.5L, 0.55L, 0.75L, 0.55L);
  });
  EXPECT_EQ(inked(image, image.rect()), QRect(QPoint(48, 52), QPoint(71, 52)));
}

TEST(CanvasEx, TextStepsRightAndDown) {
  QImage image = blank(300, 100, 96);
  draw(image, [](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    c.TextAt(0.25L, 0.25L, std::string("ab"));
    const TSize extent = canvas.TextExtent("ab");
    EXPECT_EQ(c.X(), 24 + extent.cx);
    EXPECT_EQ(c.Y(), 24 + extent.cy);
    c.Text(std::string("cd"));
    EXPECT_EQ(c.X(), 24 + 2 * extent.cx);
    EXPECT_EQ(c.Y(), 24 + 2 * extent.cy);
    const CanvasEx::Extent inches = c.TextExtent(std::string("ab"));
    EXPECT_DOUBLE_EQ(static_cast<double>(inches.width), extent.cx / 96.0);
  });
}

TEST(CanvasEx, TextExtentIsInPixelsWhenTheResolutionReadsZero) {
  // One dot per metre reads as 0 pixels per inch.
  QImage image(100, 100, QImage::Format_RGB32);
  image.setDotsPerMeterX(1);
  image.setDotsPerMeterY(1);
  draw(image, [](vcl::Canvas& canvas) {
    CanvasEx c(&canvas);
    ASSERT_EQ(c.PixelsPerInchX(), 0);
    const TSize pixels = canvas.TextExtent("abc");
    const CanvasEx::Extent extent = c.TextExtent(std::string("abc"));
    EXPECT_EQ(extent.width, pixels.cx);
    EXPECT_EQ(extent.height, pixels.cy);
  });
}

TEST(CanvasEx, JustifiedLineSharesTheExtraWidthOverEveryBlank) {
  // "a a  a": three blanks, two side by side; every blank widens by the
  // same share, so the double blank takes two and the last glyph ends at
  // the right edge.
  QImage image = blank(400, 60, 100);
  int cell = 0;
  draw(image, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    canvas.Font()->SetSize(10);
    cell = canvas.TextExtent("a").cx;
    CanvasEx c(&canvas);
    c.SetY(0.1L);
    c.JustifiedLine(0.2L, "a a  a", 2.0L);
    EXPECT_EQ(c.X(), 0);
    EXPECT_EQ(c.Y(), 10 + canvas.TextExtent("a").cy);
  });
  const std::vector<QRect> glyphs = page_image::ink_runs(image, image.rect());
  ASSERT_EQ(glyphs.size(), 3u);
  // Six cells of text from x 20 to 200: 180 - 6 cells over three blanks.
  const double share = (180.0 - 6 * cell) / 3;
  EXPECT_NEAR(glyphs[1].left() - glyphs[0].left(), 2 * cell + share, 1.0);
  EXPECT_NEAR(glyphs[2].left() - glyphs[1].left(), 3 * cell + 2 * share, 1.0);
  EXPECT_NEAR(glyphs[2].left() - glyphs[0].left(), 180 - cell, 1.0);
}

TEST(CanvasEx, ParagraphWrapsBeyondItsBottomAndShowsOneAmpersand) {
  QImage wrapped = blank(400, 200, 100);
  QImage single = blank(400, 200, 100);
  int line = 0;
  draw(wrapped, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    line = canvas.TextExtent("x").cy;
    CanvasEx c(&canvas);
    c.SetY(0.1L);
    // Three words of 9 cells in a box 12 cells wide and one line high.
    const long double cell = canvas.TextExtent("x").cx / 100.0L;
    c.Paragraph(0.5L, "aaaaaaaa bbbbbbbb cccccccc", 0.5L + 12 * cell, 0.12L);
    EXPECT_EQ(c.Y(), 10 + 3 * line);
    EXPECT_EQ(c.X(), 50);
    c.SetY(1.5L);
    c.Paragraph(0.5L, "Max. Axial Forces && CSIs", 3.5L, 1.6L);
  });
  draw(single, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    canvas.TextOut(50, 150, "Max. Axial Forces & CSIs");
  });
  EXPECT_GE(inked(wrapped, QRect(0, 0, 400, 100)).bottom(), 10 + 2 * line);
  EXPECT_TRUE(page_image::same(wrapped, single, QRect(0, 140, 400, 60)));
}

TEST(CanvasEx, TextRectCutsAtTheCellButAdvancesByTheWholeText) {
  QImage image = blank(300, 60, 100);
  draw(image, [](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    c.TextRect(0.1L, 0.1L, 0.5L, AnsiString("WWWWWWWWWWWWWWWWWWWW"));
    EXPECT_EQ(c.X(), 10 + canvas.TextExtent("WWWWWWWWWWWWWWWWWWWW").cx);
    EXPECT_EQ(c.Y(), 10 + canvas.TextExtent("W").cy);
  });
  const QRect ink = inked(image, image.rect());
  EXPECT_LE(ink.right(), 49);
  EXPECT_GE(ink.right(), 45);
}

}  // namespace
