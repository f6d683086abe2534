// The report's body on its pages: every line is measured as it is drawn,
// all its wrapped lines in its own font, and goes to the next column or
// page when it does not fit; nothing of the body lands on the disclaimer,
// between the columns or off the page. Pages at 100 pixels per inch on a
// letter page; writes review/report_long_*.png.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <string>
#include <vector>

#include "app/report_figure.h"
#include "app/report_pages/CanvasEx.h"
#include "long_reports.h"
#include "page_image.h"
#include "report_page_fixture.h"

namespace {

using page_image::blank;
using page_image::inked;
using report_page_fixture::page_height;
using report_page_fixture::page_width;

// The body's two columns on a letter page at 100 per inch: x 0.4 to 4.15
// and 4.35 to 8.1, y 2.3 to 8.8. A glyph may reach a pixel past its advance
// (italic), so each column is allowed two more on its right.
const QRect columns[2] = {QRect(QPoint(40, 230), QPoint(416, 879)), QRect(QPoint(435, 230), QPoint(811, 879))};

class BodyFit : public report_page_fixture::report_page_test {
 protected:
  static text_entry plain(const std::string& text) { return text_entry(text, TFontStyles(), 8.0f); }
  static text_entry heading(const std::string& text) {
    return text_entry(text, TFontStyles() << fsBold << fsItalic, 8.0f).set_heading(true);
  }

  // The page with the store's lines as they stand, from page 2 on (no new
  // composition).
  QImage page_of_store() {
    QImage page;
    render(page, 2);
    return page;
  }

  // The page with no line of the body: what every page shows besides it.
  QImage frame_only() {
    const report_store kept = m_store;
    m_store.m_report_line_index = static_cast<std::int32_t>(m_store.m_report_lines.size());
    m_store.m_report_line_part = 0;
    QImage page;
    render(page, 2);
    m_store = kept;
    return page;
  }

  // Every page of the document from page 1, and the frame alone.
  std::vector<QImage> all_pages() {
    std::vector<QImage> pages(1);
    bool more = render(pages[0], 1);
    while (more && pages.size() < 20) more = render(pages.emplace_back(), static_cast<int>(pages.size()) + 1);
    EXPECT_FALSE(more) << "more than 20 pages";
    return pages;
  }

  // The body's pixels: those that differ from the frame alone.
  static std::vector<QPoint> body_pixels(const QImage& page, const QImage& frame) {
    std::vector<QPoint> pixels;
    for (int y = 0; y < page.height(); ++y)
      for (int x = 0; x < page.width(); ++x)
        if (page.pixel(x, y) != frame.pixel(x, y)) pixels.emplace_back(x, y);
    return pixels;
  }

  // The body's pixels outside both columns (none is what is wanted), with
  // the first few named.
  static testing::AssertionResult body_inside_columns(const QImage& page, const QImage& frame) {
    int outside = 0;
    std::string where;
    for (const QPoint& p : body_pixels(page, frame))
      if (!columns[0].contains(p) && !columns[1].contains(p) && ++outside <= 5)
        where += " (" + std::to_string(p.x()) + "," + std::to_string(p.y()) + ")";
    if (outside == 0) return testing::AssertionSuccess();
    return testing::AssertionFailure() << outside << " body pixels outside the columns:" << where;
  }
};

// A line of many rows (as the scan's table of maxima is) that would run
// past the column's end below the lines before it starts the next column,
// under its section's title.
TEST_F(BodyFit, ATallLineThatDoesNotFitGoesWholeToTheNextColumn) {
  std::vector<text_entry> lines{heading("Design Considerations [DL]")};
  for (int i = 0; i < 45; ++i) lines.push_back(plain("- note " + std::to_string(i)));
  std::string table = "- CLL Selected Maxima:";
  for (int row = 0; row < 12; ++row) table += "\n  Row " + std::to_string(row) + "     113\"   0.61";
  lines.push_back(plain(table));
  lines.push_back(plain("- after the table"));
  m_store.m_report_lines = lines;
  m_store.m_report_line_index = 0;
  const QImage frame = frame_only();
  const QImage page = page_of_store();
  EXPECT_TRUE(body_inside_columns(page, frame));
  EXPECT_EQ(m_store.m_report_line_index, static_cast<std::int32_t>(lines.size()));

  // Column 2 begins with the title and the whole table, as drawn on their
  // own.
  QImage expected = blank(page_width, page_height, 100);
  int bottom = 0;
  page_image::draw(expected, [&](vcl::Canvas& canvas) {
    CanvasEx c(&canvas);
    c.Font()->Name = "Courier New";
    c.Font()->Style = TFontStyles() << fsBold << fsItalic;
    c.SetY(2.3L);
    c.Paragraph(4.35L, "Design Considerations [DL] [cont'd]", 8.1L);
    c.Font()->Style = TFontStyles();
    c.Paragraph(4.45L, table, 8.1L);
    bottom = c.Y();
  });
  EXPECT_TRUE(page_image::same(page, expected, QRect(QPoint(425, 230), QPoint(849, bottom - 1))));
  // Column 1 holds the heading and the 45 notes and nothing of the table,
  // which would have begun right under them.
  const int notes_end = pixel(2.3L + 46 * line_height("Courier New", 8));
  EXPECT_FALSE(inked(page, QRect(QPoint(0, notes_end - 12), QPoint(424, notes_end - 1))).isNull());
  EXPECT_TRUE(inked(page, QRect(QPoint(0, notes_end), QPoint(424, 879))).isNull());
}

// A line taller than a whole column fills columns and pages, going on under
// its section's title; every row is printed once, and nothing leaves the
// columns.
TEST_F(BodyFit, ALineTallerThanAColumnGoesOnInTheNextColumns) {
  std::string rows = "row 0";
  for (int row = 1; row < 150; ++row) rows += "\nrow " + std::to_string(row);
  m_store.m_report_lines = {heading("Long"), plain(rows), plain("last")};
  m_store.m_report_line_index = 0;
  const QImage frame = frame_only();
  std::vector<QImage> pages;
  bool more = true;
  while (more && pages.size() < 5) {
    pages.emplace_back();
    more = render(pages.back(), 2);
    EXPECT_TRUE(body_inside_columns(pages.back(), frame)) << "page " << pages.size();
  }
  EXPECT_FALSE(more);
  // 150 rows of 0.12587 in in columns of 6.5 in: 51 rows under the
  // heading, then 50 under each title; four columns on two pages.
  EXPECT_EQ(pages.size(), 2u);
  EXPECT_EQ(m_store.m_report_line_index, 3);
  EXPECT_EQ(m_store.m_report_line_part, 0);
  // Column 2 of page 2 holds the rest and "last".
  EXPECT_FALSE(inked(pages[1], QRect(QPoint(435, 230), QPoint(811, 400))).isNull());
}

// A line taller than a column, below other lines of its section: placing
// it measures the section's title (bold italic), and the line is still
// drawn in its own plain type, from where the lines before it end.
TEST_F(BodyFit, ALineTallerThanAColumnUnderATitleIsDrawnInItsOwnFont) {
  std::string rows = "row 0";
  for (int row = 1; row < 60; ++row) rows += "\nrow " + std::to_string(row);
  m_store.m_report_lines = {heading("Section"), plain("first"), plain(rows)};
  m_store.m_report_line_index = 0;
  const QImage page = page_of_store();

  QImage expected = blank(page_width, page_height, 100);
  int bottom = 0;
  page_image::draw(expected, [&](vcl::Canvas& canvas) {
    CanvasEx c(&canvas);
    c.Font()->Name = "Courier New";
    c.Font()->Style = TFontStyles() << fsBold << fsItalic;
    c.SetY(2.3L);
    c.Paragraph(0.4L, "Section", 4.15L);
    c.Font()->Style = TFontStyles();
    c.Paragraph(0.5L, "first", 4.15L);
    c.Paragraph(0.5L, rows, 4.15L, 0, 5);
    bottom = c.Y();
  });
  EXPECT_TRUE(page_image::same(page, expected, QRect(QPoint(0, 230), QPoint(424, bottom - 1))));
}

// A column that continues a section whose title (50 lines of 8 points,
// 6.29 inches) leaves less room than one wrapped line of a 24-point line
// (0.38 inches): the column still takes that line, cut at the column's
// end; the next column repeats the title, and the line after it fits
// there.
TEST_F(BodyFit, ALineTallerThanTheRoomOfAnEmptyColumnIsCutAtTheColumnsEnd) {
  std::string title = "T";
  for (int line = 1; line < 50; ++line) title += "\nT";
  m_store.m_report_lines = {heading(title), text_entry("gjpqy", TFontStyles(), 24.0f), plain("after")};
  m_store.m_report_line_index = 1;
  const QImage frame = frame_only();
  const QImage page = page_of_store();
  save(page, "report_line_taller_than_an_empty_column.png");
  EXPECT_TRUE(body_inside_columns(page, frame));
  // The line reaches the column's end; "after" ends column 2 under the
  // title again.
  const int title_end = pixel(2.3L + 50 * line_height("Courier New", 8, TFontStyles() << fsBold << fsItalic));
  EXPECT_FALSE(inked(page, QRect(QPoint(40, title_end + 1), QPoint(416, 879))).isNull());
  EXPECT_FALSE(inked(page, QRect(QPoint(435, title_end), QPoint(811, 879))).isNull());
  EXPECT_EQ(m_store.m_report_line_index, 3);
}

// The 20 ft joist with a scan, and with a pin at 10 ft, as Verbose Output
// prints them: long tables and failure lists over both columns and several
// pages, all inside the columns.
TEST_F(BodyFit, LongReportsOfAnalysedJoistsStayInsideTheColumns) {
  struct row {
    const char* name;
    bool pin_at_ten;
    long double top_live;
  };
  for (const row& r : {row{"scan", false, 40}, row{"pin_at_ten", true, 40}, row{"failing", true, 400}}) {
    SCOPED_TRACE(r.name);
    m_joist = long_reports::twenty_foot_joist_with_scan(r.pin_at_ten, r.top_live);
    ASSERT_FALSE(m_joist->no_failures());
    m_sources.joist = m_joist.get();
    m_sources.figure = report_frame_figure(*m_joist);
    m_sources.verbose_output = true;
    const std::vector<QImage> pages = all_pages();
    EXPECT_GE(pages.size(), 2u);
    const QImage frame = frame_only();
    for (std::size_t n = 0; n < pages.size(); ++n) {
      EXPECT_TRUE(body_inside_columns(pages[n], frame)) << "page " << n + 1;
      const std::string name = std::string("report_long_") + r.name + "_page" + std::to_string(n + 1) + ".png";
      save(pages[n], name.c_str());
    }
    // Every page but the last fills its second column.
    for (std::size_t n = 0; n + 1 < pages.size(); ++n)
      EXPECT_FALSE(inked(pages[n], QRect(QPoint(435, 230), QPoint(811, 300))).isNull()) << "page " << n + 1;
  }
}

}  // namespace
