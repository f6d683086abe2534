// Pages for review of two reports: the new joist with a failing
// concentrated-live-load scan, which denies its conformance, and the
// joist of 20' with a pin at 10', whose deflection rows divide the span of
// 120 between the supports.

#include <gtest/gtest.h>

#include <QImage>

#include "app/report_figure.h"
#include "page_image.h"
#include "report_page_fixture.h"

namespace {

using ReportReviewPages = report_page_fixture::report_page_test;

TEST_F(ReportReviewPages, FailingScanAndInteriorPin) {
  struct review {
    std::unique_ptr<brindlast::brindlast> joist;
    const char* name;
  } reviews[] = {
      {report_fixture::analysed_new_joist_with_scan(), "report_failing_scan_page"},
      {report_fixture::analysed_twenty_foot_joist(true), "report_interior_pin_page"},
  };
  for (review& r : reviews) {
    SCOPED_TRACE(r.name);
    m_joist = std::move(r.joist);
    m_sources.joist = m_joist.get();
    m_sources.figure = report_frame_figure(*m_joist);
    QImage page;
    bool more = true;
    for (int number = 1; more && number <= 3; ++number) {
      more = render(page, number);
      EXPECT_FALSE(page_image::inked(page, page.rect()).isNull());
      save(page, (std::string(r.name) + std::to_string(number) + ".png").c_str());
    }
    EXPECT_FALSE(more);
  }
}

}  // namespace
