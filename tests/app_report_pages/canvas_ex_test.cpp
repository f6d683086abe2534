// The report canvas: inches to pixels by truncation, the text cursor, the
// justified line, the paragraph and the clipped cell.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <string>
#include <vector>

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

// Text is measured with the font's design, whatever the device's rounded
// font size: "Courier New" is Liberation Mono, whose glyphs advance 1229
// and whose lines are 2320 (ascent 1705, descent 615) of 2048 units to the
// em; an em of 8 points is 8/72 inch.
constexpr long double mono_advance = 1229.0L / 2048;
constexpr long double mono_line = 2320.0L / 2048;

TEST(CanvasEx, TextStepsRightAndDown) {
  QImage image = blank(300, 100, 96);
  draw(image, [](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    // "ab": 2 x 0.6001 x 8/72 = 0.13336 in wide, 1.1328 x 8/72 = 0.12587 in
    // high.
    const long double w = 2 * mono_advance * 8 / 72;
    const long double h = mono_line * 8 / 72;
    c.TextAt(0.25L, 0.25L, std::string("ab"));
    EXPECT_EQ(c.X(), 36);  // 96 x 0.38336 = 36.80
    EXPECT_EQ(c.Y(), 36);  // 96 x 0.37587 = 36.08
    c.Text(std::string("cd"));
    EXPECT_EQ(c.X(), 49);  // 96 x 0.51671 = 49.60
    EXPECT_EQ(c.Y(), 48);  // 96 x 0.50174 = 48.17
    const CanvasEx::Extent inches = c.TextExtent(std::string("ab"));
    EXPECT_NEAR(static_cast<double>(inches.width), static_cast<double>(w), 1e-6);
    EXPECT_NEAR(static_cast<double>(inches.height), static_cast<double>(h), 1e-6);
    EXPECT_NEAR(static_cast<double>(c.LineHeight()), static_cast<double>(h), 1e-6);
  });
}

// The same text measures the same in inches at every resolution, though
// the device's font sizes round differently (8 points are 11 pixels at 96
// and at 100 per inch, 133 at 1200).
TEST(CanvasEx, MeasuresAreTheSameAtEveryResolution) {
  const std::string text = "Max. Axial Forces && CSIs, 0.85 @ 12";
  std::vector<CanvasEx::Extent> extents;
  std::vector<int> lines;
  for (int dpi : {72, 96, 100, 1200}) {
    QImage image = blank(10, 10, dpi);
    draw(image, [&](vcl::Canvas& canvas) {
      canvas.Font()->Name = "Times New Roman";
      canvas.Font()->SetSize(8);
      CanvasEx c(&canvas);
      extents.push_back(c.TextExtent(text));
      lines.push_back(c.ParagraphLines(0.5L, text, 1.5L));
    });
  }
  for (std::size_t i = 1; i < extents.size(); ++i) {
    EXPECT_DOUBLE_EQ(static_cast<double>(extents[i].width), static_cast<double>(extents[0].width)) << i;
    EXPECT_DOUBLE_EQ(static_cast<double>(extents[i].height), static_cast<double>(extents[0].height)) << i;
    EXPECT_EQ(lines[i], lines[0]) << i;
  }
  EXPECT_GT(lines[0], 1);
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
  // One cell of 10 point Liberation Mono: 0.6001 x 10/72 in, 8.33 pixels.
  const double cell = static_cast<double>(mono_advance * 10 / 72 * 100);
  draw(image, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    canvas.Font()->SetSize(10);
    CanvasEx c(&canvas);
    c.SetY(0.1L);
    c.JustifiedLine(0.2L, "a a  a", 2.0L);
    EXPECT_EQ(c.X(), 0);
    EXPECT_EQ(c.Y(), 25);  // 100 x (0.1 + 1.1328 x 10/72) = 25.73
  });
  const std::vector<QRect> glyphs = page_image::ink_runs(image, image.rect());
  ASSERT_EQ(glyphs.size(), 3u);
  // Six cells of text from x 20 to 200: 180 - 6 cells over three blanks.
  const double share = (180.0 - 6 * cell) / 3;
  EXPECT_NEAR(glyphs[1].left() - glyphs[0].left(), 2 * cell + share, 1.0);
  EXPECT_NEAR(glyphs[2].left() - glyphs[1].left(), 3 * cell + 2 * share, 1.0);
  EXPECT_NEAR(glyphs[2].left() - glyphs[0].left(), 180 - cell, 1.0);
}

TEST(CanvasEx, ParagraphWrapsAndShowsOneAmpersand) {
  QImage wrapped = blank(400, 200, 100);
  QImage single = blank(400, 200, 100);
  draw(wrapped, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    c.SetY(0.1L);
    // Three words of 9 cells in a box 12 cells wide.
    const long double cell = mono_advance * 8 / 72;
    c.Paragraph(0.5L, "aaaaaaaa bbbbbbbb cccccccc", 0.5L + 12 * cell);
    EXPECT_EQ(c.Y(), 47);  // 100 x (0.1 + 3 x 0.12587) = 47.76
    EXPECT_EQ(c.X(), 50);
    c.SetY(1.5L);
    c.Paragraph(0.5L, "Max. Axial Forces && CSIs", 3.5L);
  });
  draw(single, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx(&canvas).TextAt(0.5L, 1.5L, std::string("Max. Axial Forces & CSIs"));
  });
  // The third line starts 2 x 12.587 pixels below the first.
  EXPECT_GE(inked(wrapped, QRect(0, 0, 400, 100)).bottom(), 35);
  EXPECT_TRUE(page_image::same(wrapped, single, QRect(0, 140, 400, 60)));
}

// Drawing lines from the middle of a paragraph: the wrapped lines from the
// first asked for, at the current y, as many as asked.
TEST(CanvasEx, ParagraphDrawsARangeOfItsLines) {
  const std::string text = "one\ntwo\nthree\nfour";
  QImage whole = blank(300, 200, 100);
  QImage part = blank(300, 200, 100);
  long double line = 0;
  draw(whole, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    line = c.LineHeight();
    EXPECT_EQ(c.ParagraphLines(0.1L, text, 2.0L), 4);
    c.SetY(0.1L);
    c.Paragraph(0.1L, text, 2.0L);
  });
  draw(part, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    c.SetY(0.1L + line);
    c.Paragraph(0.1L, text, 2.0L, 1, 2);
    EXPECT_NEAR(static_cast<double>(c.YInches()), static_cast<double>(0.1L + 3 * line), 1e-12);
  });
  const int two = static_cast<int>((0.1L + line) * 100);
  const int four = static_cast<int>((0.1L + 3 * line) * 100);
  EXPECT_TRUE(page_image::same(whole, part, QRect(0, two + 1, 300, four - two - 1)));
  EXPECT_TRUE(inked(part, QRect(0, 0, 300, two)).isNull());
  EXPECT_TRUE(inked(part, QRect(0, four + 1, 300, 200 - four - 1)).isNull());
}

// A word wider than the box breaks at the box's edge instead of running
// past it.
TEST(CanvasEx, AWordWiderThanTheBoxBreaksAtItsEdge) {
  QImage image = blank(400, 200, 100);
  draw(image, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    c.SetY(0.1L);
    EXPECT_EQ(c.ParagraphLines(0.5L, std::string(60, 'x'), 2.5L), 3);
    c.Paragraph(0.5L, std::string(60, 'x'), 2.5L);
  });
  const QRect ink = inked(image, image.rect());
  EXPECT_GE(ink.left(), 50);
  EXPECT_LE(ink.right(), 249);
}

TEST(CanvasEx, ElidedTextEndsInAnEllipsisOnlyWhenCut) {
  QImage image = blank(10, 10, 100);
  draw(image, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    // Ten cells are 0.6669 in: they fit into 0.7 in, not into 0.5 in.
    EXPECT_EQ(c.ElidedText("0123456789", 0.7L), "0123456789");
    const std::string cut = c.ElidedText("0123456789", 0.5L);
    EXPECT_EQ(cut, "012345\u2026");
    EXPECT_LE(c.TextExtent(cut).width, 0.5L);
  });
}

TEST(CanvasEx, TextRectCutsAtTheCellButAdvancesByTheWholeText) {
  QImage image = blank(300, 60, 100);
  draw(image, [](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    c.TextRect(0.1L, 0.1L, 0.5L, AnsiString("WWWWWWWWWWWWWWWWWWWW"));
    EXPECT_EQ(c.X(), 143);  // 100 x (0.1 + 20 x 0.06668) = 143.36
    EXPECT_EQ(c.Y(), 22);   // 100 x (0.1 + 0.12587) = 22.59
  });
  const QRect ink = inked(image, image.rect());
  EXPECT_LE(ink.right(), 49);
  EXPECT_GE(ink.right(), 45);
}

}  // namespace
