// The report on pages that are not letter portrait: everything drawn lies
// on the page, the disclaimer and the notice line move up to end at a short
// page's bottom, the body ends above them and its lines flow onto further
// pages; a page too small for the layout gets the whole drawing made
// smaller. Pages at 100 pixels per inch, drawn on an image larger than the
// page, so that whatever falls beside the page shows; writes
// review/report_landscape_page1.png.

#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <algorithm>
#include <cmath>
#include <string>

#include "app/report_figure.h"
#include "long_reports.h"
#include "page_image.h"
#include "report_page_fixture.h"

namespace {

using page_image::all_of;
using page_image::blank;
using page_image::inked;

class ReportPageSize : public report_page_fixture::report_page_test {
 protected:
  // Page page_number of a page of width x height pixels, on a larger image.
  bool render_on(QImage& image, int page_number, int width, int height) {
    image = blank(1300, 1300, 100);
    bool more = false;
    page_image::draw(image, [&](vcl::Canvas& canvas) {
      more = report_page(m_store, m_sources).draw(canvas, page_number, width, height);
    });
    return more;
  }

  // The height of the disclaimer and notice lines, inches.
  static long double footer_line() { return line_height("Times New Roman", 7, TFontStyles() << fsBold); }
  // Where the letter layout needs the page to end: the notice line's foot
  // below the disclaimer's nine lines from 9.05 inches.
  static long double letter_foot() { return 9.05L + 9 * footer_line() + 0.05L + footer_line(); }
};

// Letter landscape, 11 x 8.5 inches: the letter layout in the page's
// middle, 1.25 inches in from either side; the frame's top as on a
// portrait page; the disclaimer's rules, the disclaimer and the notice line moved up by
// what the page lacks, so that the notice line ends at the page's foot; the
// body between 2.3 inches and the body's end moved up as much; the long
// report of the 20 ft joist goes on over pages to its last line.
TEST_F(ReportPageSize, ALandscapePageMovesTheDisclaimerUpAndFlowsTheBody) {
  m_joist = long_reports::twenty_foot_joist_with_scan(true);
  m_sources.joist = m_joist.get();
  m_sources.figure = report_frame_figure(*m_joist);
  m_sources.verbose_output = true;
  const long double shift = 8.5L - letter_foot();
  ASSERT_LT(shift, -1.5L);
  const int margin = 125;  // (11 - 8.5) / 2 inches

  QImage page;
  int pages = 0;
  bool more = true;
  QImage first;
  while (more && pages < 40) {
    ++pages;
    more = render_on(page, pages, 1100, 850);
    SCOPED_TRACE(pages);
    // Nothing beside or below the page.
    EXPECT_TRUE(inked(page, QRect(QPoint(1100, 0), QPoint(1299, 1299))).isNull());
    EXPECT_TRUE(inked(page, QRect(QPoint(0, 850), QPoint(1299, 1299))).isNull());
    // The double rule above the disclaimer, from x 0.25 to 7.85 of the
    // layout, and nothing of it left or right of that.
    for (long double y : {9.025L + shift, 9.05L + shift}) {
      const int row = pixel(y);
      EXPECT_TRUE(all_of(page, QRect(QPoint(margin + 25, row), QPoint(margin + 784, row)), clBlack))
          << static_cast<double>(y);
      EXPECT_TRUE(inked(page, QRect(QPoint(0, row), QPoint(margin + 20, row))).isNull());
      EXPECT_TRUE(inked(page, QRect(QPoint(margin + 790, row), QPoint(1099, row))).isNull());
    }
    // The notice line ends within the page's last line height.
    const QRect notice = inked(page, QRect(QPoint(0, pixel(8.5L - footer_line())), QPoint(1099, 849)));
    EXPECT_FALSE(notice.isNull());
    EXPECT_LE(notice.right(), margin + 784);
    if (pages == 1) first = page;
  }
  EXPECT_FALSE(more);
  EXPECT_EQ(m_store.m_report_line_index, static_cast<std::int32_t>(m_store.m_report_lines.size()));
  EXPECT_GE(pages, 2);
  save(first.copy(0, 0, 1100, 850), "report_landscape_page1.png");

  // The body of page 1 ends above the disclaimer's rules: its columns run
  // from x 0.4 to 4.15 and from 4.35 to 8.1 of the layout.
  QImage frame;
  const report_store kept = m_store;
  m_store.m_report_line_index = static_cast<std::int32_t>(m_store.m_report_lines.size());
  render_on(frame, 2, 1100, 850);
  m_store = kept;
  QRect body;
  for (int y = 0; y < 850; ++y)
    for (int x = 0; x < 1100; ++x)
      if (first.pixel(x, y) != frame.pixel(x, y)) body |= QRect(x, y, 1, 1);
  ASSERT_FALSE(body.isNull());
  EXPECT_GE(body.top(), 230);
  EXPECT_LT(body.bottom(), pixel(8.8L + shift));
  EXPECT_GE(body.left(), margin + 40);
  EXPECT_LE(body.right(), margin + 810 + 2);
}

// Pages smaller than the layout (narrower than its header box, or too
// short for a body of 1.5 inches) hold the whole drawing, made smaller;
// larger ones the letter layout. Every line of the report is printed.
TEST_F(ReportPageSize, EveryPageHoldsTheWholeReport) {
  struct row {
    const char* name;
    int width, height;  // pixels at 100 per inch
  };
  const row rows[] = {
      {"A4 landscape", 1169, 827}, {"A5 landscape", 827, 583}, {"A6 landscape", 583, 413},
      {"A5 portrait", 583, 827},   {"a strip", 300, 1100},     {"legal", 850, 1400},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    int pages = 0;
    bool more = true;
    QImage page;
    while (more && pages < 60) {
      ++pages;
      more = render_on(page, pages, r.width, r.height);
      ASSERT_TRUE(inked(page, QRect(QPoint(r.width, 0), QPoint(1299, 1299))).isNull()) << "page " << pages;
      ASSERT_TRUE(inked(page, QRect(QPoint(0, r.height), QPoint(1299, 1299))).isNull()) << "page " << pages;
    }
    EXPECT_FALSE(more);
    EXPECT_EQ(m_store.m_report_line_index, static_cast<std::int32_t>(m_store.m_report_lines.size()));
    if (r.height >= 1100) {
      EXPECT_EQ(pages, 2) << "as on letter portrait";
    }
  }
}

// On A6 landscape (5.83 x 4.13 inches) the drawing is made smaller by the
// larger of the two shortfalls: the width of 7.9 inches that the header box
// needs, and the height that a body of 1.5 inches needs above the
// disclaimer moved up. The header box's right edge, at 7.86 inches on the
// layout's page, lies at 7.86 x that scale.
TEST_F(ReportPageSize, ASmallPageHasTheLayoutMadeSmaller) {
  const long double least_height = letter_foot() - (8.8L - 2.3L - 1.5L);
  const long double scale = std::min(5.83L / 7.9L, 4.13L / least_height);
  QImage page;
  render_on(page, 1, 583, 413);
  save(page.copy(0, 0, 583, 413), "report_a6_landscape_page1.png");
  const QRect header = inked(page, QRect(QPoint(0, 0), QPoint(582, pixel(0.15L * scale) + 3)));
  ASSERT_FALSE(header.isNull());
  const int right = static_cast<int>(std::lround(static_cast<double>(7.86L * scale * 100)));
  EXPECT_NEAR(header.right(), right, 1);
  EXPECT_NEAR(header.left(), static_cast<int>(std::lround(static_cast<double>(0.15L * scale * 100))), 1);
}

}  // namespace
