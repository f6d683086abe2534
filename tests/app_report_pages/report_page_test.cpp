// Report pages rendered at 100 pixels per inch on a letter page (850 x 1100
// pixels), probed at the places the page layout fixes.

#include <gtest/gtest.h>

#include <QFont>
#include <QFontMetrics>
#include <cmath>
#include <string>

#include "app/report_figure.h"
#include "app/report_pages/CanvasEx.h"
#include "page_image.h"
#include "report_page_fixture.h"

namespace {

using page_image::all_of;
using page_image::at;
using page_image::blank;
using page_image::inked;
using report_page_fixture::page_height;
using report_page_fixture::page_width;
using ReportPage = report_page_fixture::report_page_test;

// Probes of a page's frame and body at the places the layout fixes. The
// figure is the tests' silver one, or the frame painter's, which draws
// inside the figure's rectangle; the product line comes out in the colour
// that the figure leaves on the canvas font.
void expect_layout(const QImage& page, bool silver_figure, TColor product_colour) {
  using report_page_fixture::report_document;

  // Header box (0.15, 0.15) to (7.86, 0.55): outline on pixels 15 to 785
  // and 15 to 54 (labels and cells paint their background over its top).
  for (int y : {20, 35, 50}) {
    EXPECT_EQ(at(page, 15, y), clBlack) << y;
    EXPECT_EQ(at(page, 785, y), clBlack) << y;
    EXPECT_EQ(at(page, 14, y), clWhite) << y;
    EXPECT_EQ(at(page, 786, y), clWhite) << y;
  }
  for (int x : {120, 750}) {
    EXPECT_EQ(at(page, x, 15), clBlack) << x;
    EXPECT_EQ(at(page, x, 14), clWhite) << x;
  }
  EXPECT_TRUE(all_of(page, QRect(QPoint(16, 54), QPoint(784, 54)), clBlack));
  EXPECT_TRUE(all_of(page, QRect(QPoint(0, 55), QPoint(849, 74)), clWhite));

  // Figure (0.5, 0.75) to (W - 0.5, 2.0): pixels (50, 75) to (800, 200).
  if (silver_figure) {
    EXPECT_TRUE(all_of(page, QRect(QPoint(50, 75), QPoint(799, 199)), clSilver));
  }
  const QRect figure = inked(page, QRect(QPoint(0, 55), QPoint(849, 199)));
  EXPECT_FALSE(figure.isNull());
  EXPECT_TRUE(QRect(QPoint(50, 75), QPoint(799, 199)).contains(figure))
      << figure.left() << "," << figure.top() << " " << figure.right() << "," << figure.bottom();

  // Product line: rules from x 0.15 to 7.85 at y 2.0 and 2.0 + the build
  // text's height; its text in the figure's last font colour.
  const int rule = report_document::pixel(2.0L + report_document::line_height("Courier New", 11));
  for (int y : {200, rule}) {
    EXPECT_TRUE(all_of(page, QRect(QPoint(15, y), QPoint(784, y)), clBlack)) << y;
    EXPECT_EQ(at(page, 14, y), clWhite) << y;
    EXPECT_EQ(at(page, 785, y), clWhite) << y;
  }
  const QRect product(QPoint(15, 201), QPoint(784, rule - 1));
  EXPECT_FALSE(inked(page, product).isNull());
  for (int y = product.top(); y <= product.bottom(); ++y)
    for (int x = product.left(); x <= product.right(); ++x)
      ASSERT_TRUE(at(page, x, y) == clWhite || at(page, x, y) == product_colour) << x << "," << y;
  // The build text ends at x 7.85.
  EXPECT_LE(inked(page, product).right(), 784);
  EXPECT_GE(inked(page, product).right(), 775);

  // Body from y 2.3 to 8.8: column 1 from x 0.4 (headings; lines 0.1
  // further) to 4.15, column 2 from 4.35 to 8.1.
  const QRect column1 = inked(page, QRect(QPoint(0, 230), QPoint(424, 879)));
  const QRect column2 = inked(page, QRect(QPoint(425, 230), QPoint(849, 879)));
  EXPECT_GE(column1.left(), 40);
  EXPECT_LE(column1.left(), 42);
  EXPECT_LE(column1.right(), 414);
  EXPECT_GE(column2.left(), 435);
  EXPECT_LE(column2.left(), 437);
  EXPECT_LE(column2.right(), 809);
  EXPECT_GE(column1.top(), 230);
  EXPECT_TRUE(all_of(page, QRect(QPoint(0, rule + 1), QPoint(849, 229)), clWhite));

  // Disclaimer between rules at y 9.025 and 9.05, from x 0.25 to 7.85.
  for (int y : {902, 905}) {
    EXPECT_TRUE(all_of(page, QRect(QPoint(25, y), QPoint(784, y)), clBlack)) << y;
    EXPECT_EQ(at(page, 24, y), clWhite) << y;
    EXPECT_EQ(at(page, 785, y), clWhite) << y;
  }
  EXPECT_TRUE(all_of(page, QRect(QPoint(0, 903), QPoint(849, 904)), clWhite));
  // Nine lines of bold 7 point text; the end y is held in single precision.
  const float end_inches =
      static_cast<float>(9.05L + 9 * report_document::line_height("Times New Roman", 7, TFontStyles() << fsBold));
  const int rule1 = static_cast<int>(std::trunc(end_inches * 100.0L + 1e-9L));
  const int rule2 = static_cast<int>(std::trunc((end_inches + 0.025L) * 100.0L + 1e-9L));
  for (int y : {rule1, rule2}) {
    EXPECT_TRUE(all_of(page, QRect(QPoint(25, y), QPoint(784, y)), clBlack)) << y;
    EXPECT_EQ(at(page, 24, y), clWhite) << y;
  }
  // The disclaimer's lines but the last run from x 0.25 to 7.85.
  const QRect disclaimer = inked(page, QRect(QPoint(0, 906), QPoint(849, rule1 - 1)));
  EXPECT_GE(disclaimer.left(), 25);
  EXPECT_LE(disclaimer.left(), 27);
  EXPECT_LE(disclaimer.right(), 784);
  EXPECT_GE(disclaimer.right(), 780);

  // Notice line 0.05 below the disclaimer, ending at x 7.85.
  const int notice_top = static_cast<int>(std::trunc((end_inches + 0.05L) * 100.0L + 1e-9L));
  const QRect notice = inked(page, QRect(QPoint(0, rule2 + 1), QPoint(849, page_height - 1)));
  EXPECT_GE(notice.top(), notice_top);
  EXPECT_LE(notice.right(), 784);
  EXPECT_GE(notice.right(), 778);
}

TEST_F(ReportPage, PageOneFrameLiesWhereTheLayoutPutsIt) {
  QImage page;
  EXPECT_TRUE(render(page, 1));
  save(page, "report_matrix_page1.png");
  expect_layout(page, true, clGreen);
}

// The new joist's report, with its figure drawn by the frame painter: one
// page, the product line in the node numbers' blue. With failures the
// figure also numbers the members, in green, and so is the product line.
TEST_F(ReportPage, TheNewJoistsReportTakesOnePageUnderItsFigure) {
  m_joist = report_fixture::analysed_new_joist();
  m_sources.joist = m_joist.get();
  m_sources.figure = report_frame_figure(*m_joist);
  QImage page;
  EXPECT_FALSE(render(page, 1));
  save(page, "report_new_joist_page1.png");
  expect_layout(page, false, clBlue);

  m_joist = report_fixture::analysed_new_joist(1000);
  ASSERT_FALSE(m_joist->no_failures());
  m_sources.joist = m_joist.get();
  m_sources.figure = report_frame_figure(*m_joist);
  render(page, 1);
  save(page, "report_failing_joist_page1.png");
  expect_layout(page, false, clGreen);
}

TEST_F(ReportPage, ALongProjectIsCutAtItsCell) {
  m_joist->set_project(std::string(60, 'W'));
  QImage page;
  render(page, 1);
  const int bottom = pixel(0.15L + line_height("Times New Roman", 11));
  EXPECT_FALSE(inked(page, QRect(QPoint(540, 16), QPoint(559, bottom))).isNull());
  EXPECT_TRUE(inked(page, QRect(QPoint(560, 16), QPoint(569, bottom))).isNull());
}

// The report of the hand-built joist runs over two pages; page 2 goes on
// with the line page 1 stopped at, under its section's title and
// " [cont'd]" when that line is no heading.
TEST_F(ReportPage, ALongReportContinuesOnPageTwo) {
  QImage page1;
  QImage page2;
  ASSERT_TRUE(render(page1, 1));
  const std::int32_t first = m_store.m_report_line_index;
  ASSERT_GT(first, 0);
  const auto& lines = m_store.m_report_lines;
  EXPECT_FALSE(render(page2, 2));
  EXPECT_EQ(m_store.m_report_line_index, static_cast<std::int32_t>(lines.size()));
  save(page2, "report_matrix_page2.png");

  // The top of page 2's first column, drawn on its own.
  const text_entry& e = lines[static_cast<std::size_t>(first)];
  ASSERT_FALSE(e.heading()) << "the page break falls on a heading: " << e.text();
  std::int32_t h = first - 1;
  while (!lines[static_cast<std::size_t>(h)].heading()) --h;
  const text_entry& title = lines[static_cast<std::size_t>(h)];
  QImage expected = blank(page_width, page_height, 100);
  int bottom = 0;
  page_image::draw(expected, [&](vcl::Canvas& canvas) {
    CanvasEx c(&canvas);
    c.Font()->Name = "Courier New";
    c.Font()->Color = e.color();
    c.Font()->Style = title.style();
    c.Font()->SetSize(static_cast<int>(title.size()));
    c.SetY(2.3L);
    c.Paragraph(0.4L, title.text() + " [cont'd]", 4.15L);
    c.Font()->Style = e.style();
    c.Font()->SetSize(static_cast<int>(e.size()));
    c.Paragraph(0.5L, e.text(), 4.15L);
    bottom = c.Y();
  });
  EXPECT_TRUE(page_image::same(page2, expected, QRect(QPoint(0, 230), QPoint(424, bottom - 1))));
  // The frame is the same on every page.
  EXPECT_TRUE(page_image::same(page1, page2, QRect(QPoint(0, 0), QPoint(849, 229))));
  EXPECT_TRUE(page_image::same(page1, page2, QRect(QPoint(0, 880), QPoint(849, 1099))));
}

// Lines laid out by hand: page 2 draws the store as it stands.
class ReportBody : public report_page_fixture::report_page_test {
 protected:
  static text_entry plain(const std::string& text, float size = 8.0f) {
    return text_entry(text, TFontStyles(), size);
  }
  static text_entry heading(const std::string& text) {
    return text_entry(text, TFontStyles() << fsBold << fsItalic, 8.0f).set_heading(true);
  }
  QImage body_of(std::vector<text_entry> lines, std::int32_t index = 0) {
    m_store.m_report_lines = std::move(lines);
    m_store.m_report_line_index = index;
    QImage page;
    render(page, 2);
    return page;
  }
};

TEST_F(ReportBody, AHeadingInsideAColumnGetsHalfABlankAboveIt) {
  const QImage page = body_of({plain("first"), heading("Second"), plain("third")});
  QImage expected = blank(page_width, page_height, 100);
  page_image::draw(expected, [&](vcl::Canvas& canvas) {
    canvas.Font()->Name = "Courier New";
    CanvasEx c(&canvas);
    c.SetY(2.3L);
    c.Paragraph(0.5L, "first", 4.15L);
    c.SetY(2.3L + 1.5L * c.LineHeight());
    c.Font()->Style = TFontStyles() << fsBold << fsItalic;
    c.Paragraph(0.4L, "Second", 4.15L);
    c.Font()->Style = TFontStyles();
    c.Paragraph(0.5L, "third", 4.15L);
  });
  EXPECT_TRUE(page_image::same(page, expected, QRect(QPoint(0, 230), QPoint(849, 879))));
}

TEST_F(ReportBody, SizesDropTheirFraction) {
  const QImage eight = body_of({plain("Size", 8.0f)});
  const QImage eight_and_a_half = body_of({plain("Size", 8.5f)});
  const QImage thirty = body_of({plain("Size", 30.0f)});
  const QRect body(QPoint(0, 230), QPoint(849, 879));
  EXPECT_TRUE(page_image::same(eight, eight_and_a_half, body));
  EXPECT_GT(inked(thirty, body).height(), 3 * inked(eight, body).height());
}

TEST_F(ReportBody, PagesWithoutPageOneGoOnWhereTheLastStopped) {
  std::vector<text_entry> lines;
  for (int i = 0; i < 300; ++i) lines.push_back(plain("line " + std::to_string(i)));
  body_of(lines);
  const std::int32_t after_one = m_store.m_report_line_index;
  EXPECT_GT(after_one, 50);
  QImage page;
  EXPECT_TRUE(render(page, 2));
  EXPECT_EQ(m_store.m_report_line_index, 2 * after_one);
}

}  // namespace
