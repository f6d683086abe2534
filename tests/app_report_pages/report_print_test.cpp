// The report printed through the print preview onto a PDF file: as many
// pages as the preview shows, and each page, turned back into an image at
// 100 pixels per inch, with its frame where the preview draws it.

#include <gtest/gtest.h>

#include <QImage>
#include <QString>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/report_figure.h"
#include "page_image.h"
#include "report_page_fixture.h"
#include "vex_bcb/TVexPrintPreview.h"
#include "vex_bcb_print/print_fixture.h"

namespace {

// Where a page's frame lies, found in its pixels: ink is any pixel darker
// than mid-grey; the figure is whatever is drawn between the header and the
// product line.
struct frame_places {
  int header_left, header_right, header_top, header_bottom;
  QRect figure;
  std::vector<int> rules;  // rows dark from x 300 to 600 (product line, disclaimer)
  int column1_left, column2_left;
  int notice_right;
};

bool dark(const QImage& page, int x, int y) { return qGray(page.pixel(x, y)) < 128; }

bool drawn(const QImage& page, int x, int y) { return page.pixel(x, y) != qRgb(255, 255, 255); }

frame_places places_of(const QImage& page) {
  frame_places f{};
  // Pixels near the paper's edge are left out: the preview outlines its
  // pages there.
  f.header_left = 5;
  while (f.header_left < 100 && !dark(page, f.header_left, 35)) ++f.header_left;
  f.header_right = 840;
  while (f.header_right > 700 && !dark(page, f.header_right, 35)) --f.header_right;
  f.header_top = 5;
  while (f.header_top < 70 && !dark(page, 120, f.header_top)) ++f.header_top;
  f.header_bottom = 70;
  while (f.header_bottom > 5 && !dark(page, 400, f.header_bottom)) --f.header_bottom;
  for (int y = f.header_bottom + 1; y < 200; ++y)
    for (int x = 5; x < 845; ++x)
      if (drawn(page, x, y)) f.figure |= QRect(x, y, 1, 1);
  for (int y = 150; y < 1095; ++y) {
    bool full = true;
    for (int x = 300; x <= 600 && full; ++x) full = dark(page, x, y);
    if (full) f.rules.push_back(y);
  }
  f.column1_left = f.column2_left = 1000;
  for (int y = 230; y < 880; ++y)
    for (int x = 5; x < 845; ++x)
      if (dark(page, x, y)) {
        if (x < 425)
          f.column1_left = std::min(f.column1_left, x);
        else
          f.column2_left = std::min(f.column2_left, x);
      }
  f.notice_right = 0;
  if (!f.rules.empty())
    for (int y = f.rules.back() + 2; y < 1095; ++y)
      for (int x = 5; x < 845; ++x)
        if (dark(page, x, y)) f.notice_right = std::max(f.notice_right, x);
  return f;
}

class ReportPrint : public print_test::PrinterTest, public report_page_fixture::report_document {
 protected:
  // Prints the report through the preview onto a PDF file and compares
  // every printed page, turned into an image at 100 pixels per inch, with
  // the preview's page. Answers the page count.
  int print_and_compare(const std::string& name) {
    const std::string pdf = print_to_pdf(0, name + ".pdf");
    vex_bcb::TVexPrintPreview preview;
    preview.SetScreenDpi(100);
    preview.OnPrintPage = handler();
    preview.GeneratePages();
    preview.Print();
    EXPECT_EQ(pdf_pages(pdf), preview.PageCount());

    const std::string prefix = m_folder.path(name);
    const std::string command = "pdftoppm -r 100 -aa no -aaVector no -thinlinemode solid -png '" +
                                pdf + "' '" + prefix + "'";
    EXPECT_EQ(std::system(command.c_str()), 0) << command;
    for (int n = 1; n <= preview.PageCount(); ++n) {
      SCOPED_TRACE(name + " page " + std::to_string(n));
      const QImage printed(QString::fromStdString(prefix + "-" + std::to_string(n) + ".png"));
      EXPECT_EQ(printed.size(), QSize(850, 1100));
      if (printed.size() != QSize(850, 1100)) continue;
      if (n == 1) save(printed, ("report_" + name + "_printed_page1.png").c_str());
      const frame_places want = places_of(preview.Page(n));
      const frame_places got = places_of(printed);
      EXPECT_NEAR(got.header_left, want.header_left, 1);
      EXPECT_NEAR(got.header_right, want.header_right, 1);
      EXPECT_NEAR(got.header_top, want.header_top, 1);
      EXPECT_NEAR(got.header_bottom, want.header_bottom, 1);
      EXPECT_NEAR(got.figure.left(), want.figure.left(), 1);
      EXPECT_NEAR(got.figure.top(), want.figure.top(), 1);
      EXPECT_NEAR(got.figure.right(), want.figure.right(), 1);
      EXPECT_NEAR(got.figure.bottom(), want.figure.bottom(), 1);
      // The product line's rules and the two rules above the disclaimer.
      EXPECT_GE(got.rules.size(), 4u);
      EXPECT_GE(want.rules.size(), 4u);
      for (std::size_t i = 0; i < 4 && i < got.rules.size() && i < want.rules.size(); ++i)
        EXPECT_NEAR(got.rules[i], want.rules[i], 1) << i;
      EXPECT_NEAR(got.column1_left, want.column1_left, 1);
      EXPECT_NEAR(got.column2_left, want.column2_left, 1);
      EXPECT_NEAR(got.notice_right, want.notice_right, 1);
    }
    return preview.PageCount();
  }
};

TEST_F(ReportPrint, PrintedPagesMatchThePreview) {
  EXPECT_EQ(print_and_compare("matrix"), 2);
  m_joist = report_fixture::analysed_new_joist();
  m_sources.joist = m_joist.get();
  m_sources.figure = report_frame_figure(*m_joist);
  EXPECT_EQ(print_and_compare("new_joist"), 1);
}

}  // namespace
