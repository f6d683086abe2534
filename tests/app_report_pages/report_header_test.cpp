// The header of a report page with long texts: every field stays inside its
// cell (up to the next field's start, or the box's right edge) and ends in
// an ellipsis where it is cut. Pages at 100 pixels per inch; writes
// review/report_header_long_texts.png.

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <functional>
#include <string>
#include <vector>

#include "page_image.h"
#include "report_page_fixture.h"

namespace {

using page_image::blank;
using page_image::ink_runs;

class ReportHeader : public report_page_fixture::report_page_test {
 protected:
  QImage page() {
    QImage image;
    render(image, 1);
    return image;
  }

  // The pixels that differ between two pages, as one rectangle.
  static QRect difference(const QImage& a, const QImage& b) {
    QRect r;
    for (int y = 0; y < a.height(); ++y)
      for (int x = 0; x < a.width(); ++x)
        if (a.pixel(x, y) != b.pixel(x, y)) r |= QRect(x, y, 1, 1);
    return r;
  }

  // Whether the field drawn in the area ends in three dots standing on one
  // line: its last three runs of ink small and level.
  static bool ends_in_an_ellipsis(const QImage& page, const QRect& area) {
    const std::vector<QRect> runs = ink_runs(page, area);
    if (runs.size() < 4) return false;
    for (std::size_t i = runs.size() - 3; i < runs.size(); ++i)
      if (runs[i].width() > 3 || runs[i].height() > 3 || runs[i].bottom() != runs.back().bottom()) return false;
    return true;
  }
};

TEST_F(ReportHeader, LongTextsStayInTheirCellsWithAnEllipsis) {
  const std::string long_text =
      "A text much longer than any header cell, which goes on and on past the end of its box";
  // A field set by the setter, its cell (pixels: left, top, right, bottom),
  // and whether its text is cut.
  struct field {
    const char* name;
    std::function<void(const std::string&)> set;
    std::string short_text;
    std::string long_text;
    QRect cell;
  };
  const int value_line = pixel(line_height("Times New Roman", 11, TFontStyles() << fsBold));
  const field fields[] = {
      {"project", [&](const std::string& t) { m_joist->set_project(t); }, "", long_text,
       QRect(QPoint(135, 17), QPoint(557, 17 + value_line))},
      {"description", [&](const std::string& t) { m_joist->set_description(t); }, "", long_text,
       QRect(QPoint(135, 35), QPoint(557, 35 + value_line))},
  };
  for (const field& f : fields) {
    SCOPED_TRACE(f.name);
    f.set(f.short_text);
    const QImage without = page();
    f.set(f.long_text);
    const QImage with = page();
    const QRect drawn = difference(without, with);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_TRUE(f.cell.contains(drawn)) << drawn.left() << "," << drawn.top() << " " << drawn.right() << ","
                                        << drawn.bottom();
    // Cut, not dropped: the text reaches the cell's end with the dots.
    EXPECT_GE(drawn.right(), f.cell.right() - 8);
    EXPECT_TRUE(ends_in_an_ellipsis(with, f.cell));
    f.set(f.short_text);
  }

  // All of them long at once, for the review.
  for (const field& f : fields) f.set(f.long_text);
  const QImage all = page();
  save(all.copy(0, 0, 850, 70).scaled(1700, 140), "report_header_long_texts.png");
  // The box's right edge stands and nothing lies beyond it.
  EXPECT_TRUE(page_image::all_of(all, QRect(QPoint(785, 15), QPoint(785, 54)), clBlack));
  EXPECT_TRUE(page_image::inked(all, QRect(QPoint(786, 0), QPoint(849, 70))).isNull());
}

// Initials that the cell under "By" does not hold at the header's size are
// drawn whole in smaller type, on the header values' baseline; only those
// that not even 4 points hold are cut, with an ellipsis. The cell runs
// from x 6.0 to 6.33 (short of "Run Time" at 6.35). (That the printed text
// is whole is read back from a PDF in tests/app_forms.)
TEST_F(ReportHeader, InitialsShowWholeInSmallerType) {
  const int value_line = pixel(line_height("Times New Roman", 11, TFontStyles() << fsBold));
  const QRect cell(QPoint(600, 35), QPoint(632, 35 + value_line));
  m_sources.initials = "";
  const QImage without = page();
  struct row {
    const char* initials;
    bool whole;
  };
  QImage review = blank(300, 40 * 4, 100);
  int at = 0;
  for (const row& r : {row{"ABC", true}, row{"MWB", true}, row{"JQ X", true}, row{"WWWWWWWWWWWWWWWWWWWW", false}}) {
    SCOPED_TRACE(r.initials);
    m_sources.initials = r.initials;
    const QImage with = page();
    const QRect drawn = difference(without, with);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_TRUE(cell.contains(drawn)) << drawn.left() << "," << drawn.top() << " " << drawn.right() << ","
                                      << drawn.bottom();
    // Standing on the baseline of the other values (the quantity's "3"),
    // where no letter reaches below it.
    const QRect quantity = page_image::inked(with, QRect(QPoint(570, 35), QPoint(597, 35 + value_line)));
    if (r.initials != std::string("JQ X")) {
      EXPECT_NEAR(drawn.bottom(), quantity.bottom(), 1);
    }
    if (r.whole) {
      EXPECT_FALSE(ends_in_an_ellipsis(with, cell));
    } else {
      EXPECT_GE(drawn.right(), cell.right() - 6) << "cut short of the cell's end";
    }
    QPainter(&review).drawImage(QPoint(0, at), with.copy(560, 15, 150, 40));
    at += 40;
  }
  save(review.scaled(900, 480), "report_header_initials.png");
}

// A quantity that the cell under "Qty" does not hold at the header's size
// is drawn whole in smaller type, as the initials are, never cut after its
// first digit. The cell runs from x 5.7 to 5.98.
TEST_F(ReportHeader, AQuantityShowsWholeInSmallerType) {
  const int value_line = pixel(line_height("Times New Roman", 11, TFontStyles() << fsBold));
  const QRect cell(QPoint(570, 35), QPoint(597, 35 + value_line));
  m_sources.joist_count = 1;
  const QImage without = page();
  for (const unsigned long long quantity : {12ULL, 1200ULL, 123456ULL, 123456789ULL}) {
    SCOPED_TRACE(quantity);
    m_sources.joist_count = quantity;
    const QImage with = page();
    const QRect drawn = difference(without, with);
    ASSERT_FALSE(drawn.isNull());
    EXPECT_TRUE(cell.contains(drawn)) << drawn.left() << "," << drawn.top() << " " << drawn.right() << ","
                                      << drawn.bottom();
    EXPECT_FALSE(ends_in_an_ellipsis(with, cell));
  }
}

// Texts that fit show whole, without an ellipsis.
TEST_F(ReportHeader, TextsThatFitShowWhole) {
  m_joist->set_project("Sample residence");
  m_sources.initials = "ABC";
  const QImage image = page();
  EXPECT_FALSE(ends_in_an_ellipsis(image, QRect(QPoint(135, 17), QPoint(557, 34))));
  EXPECT_FALSE(ends_in_an_ellipsis(image, QRect(QPoint(600, 35), QPoint(632, 52))));
}

}  // namespace
