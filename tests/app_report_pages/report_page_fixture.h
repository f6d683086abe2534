#ifndef TESTS_APP_REPORT_PAGES_REPORT_PAGE_FIXTURE_H
#define TESTS_APP_REPORT_PAGES_REPORT_PAGE_FIXTURE_H

// Report pages of the hand-built joist of the report tests, drawn at 100
// pixels per inch on a letter page (850 x 1100 pixels), with a fixed run
// time and a figure that fills its rectangle silver.

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <cmath>
#include <ctime>
#include <memory>

#include "app/report_pages/CanvasEx.h"
#include "app/report_pages/report_page.h"
#include "app_report/report_fixture.h"
#include "joist/brindlast.h"
#include "page_image.h"
#include "vcl/qt/Application.h"
#include "vex_bcb/TVexPrintPreview.h"

namespace report_page_fixture {

using page_image::blank;

constexpr int page_width = 850;
constexpr int page_height = 1100;

inline std::tm fixed_time() {
  std::tm t{};
  t.tm_year = 2024 - 1900;
  t.tm_mon = 2;
  t.tm_mday = 5;
  t.tm_hour = 14;
  t.tm_min = 7;
  t.tm_sec = 9;
  return t;
}

// The figure in these tests: its rectangle filled silver, and the font
// colour a painter's last labels leave.
inline void silver_figure(vcl::Canvas& canvas, const TRect& rect, double, double) {
  const TBrush brush = *canvas.Brush();
  canvas.Brush()->Color = clSilver;
  canvas.Brush()->Style = bsSolid;
  canvas.FillRect(rect);
  *canvas.Brush() = brush;
  canvas.Font()->Color = clGreen;
}

// The joist, the page sources and the report store of one document.
class report_document {
 public:
  report_document() : m_joist(report_fixture::matrix_joist()) {
    m_sources.joist = m_joist.get();
    m_sources.joist_count = 3;
    m_sources.initials = "ABC";
    m_sources.exe_name = vcl::exe_name().toStdString();
    m_sources.now = fixed_time();
    m_sources.figure = silver_figure;
  }

  // The page handler of the main window, delegating to report_page.
  vex_bcb::TPrintPageEvent handler() {
    return [this](QObject*, vcl::Canvas* canvas, int page, int width, int height, bool& more_pages) {
      more_pages = report_page(m_store, m_sources).draw(*canvas, page, width, height);
    };
  }

  // Draws the page into a fresh image; answers MorePages.
  bool render(QImage& image, int page) {
    image = blank(page_width, page_height, 100);
    bool more = false;
    page_image::draw(image, [&](vcl::Canvas& canvas) {
      more = report_page(m_store, m_sources).draw(canvas, page, page_width, page_height);
    });
    return more;
  }

  static void save(const QImage& image, const char* name) {
    QDir().mkpath(BRINDLAST_REVIEW_DIR);
    image.save(QString(BRINDLAST_REVIEW_DIR) + "/" + name);
  }

  // The height of one line of the face at the size, inches, as the report
  // canvas measures it (the same at every resolution).
  static long double line_height(const char* face, int points, TFontStyles style = TFontStyles()) {
    QImage image = blank(10, 10, 100);
    long double height = 0;
    page_image::draw(image, [&](vcl::Canvas& canvas) {
      canvas.Font()->Name = face;
      canvas.Font()->SetSize(points);
      canvas.Font()->Style = style;
      height = CanvasEx(&canvas).LineHeight();
    });
    return height;
  }

  // The pixel that y inches fall on at 100 pixels per inch.
  static int pixel(long double y) { return static_cast<int>(std::trunc(y * 100 + 1e-9L)); }

  std::unique_ptr<brindlast::brindlast> m_joist;
  report_page_sources m_sources;
  report_store m_store;
};

class report_page_test : public ::testing::Test, public report_document {};

}  // namespace report_page_fixture

#endif
