// The printed report is the preview's report: printed through the preview
// onto a PDF file with margins, at two printer resolutions, every word of
// the body lies where the preview at its own resolution has drawn it, the
// preview draws nothing in the body that is not printed, and neither page
// breaks the header's top rule with a label. Writes
// review/report_long_at_*_printed_page1.png.

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QRect>
#include <cmath>
#include <cstdio>
#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "app/report_figure.h"
#include "long_reports.h"
#include "page_image.h"
#include "report_page_fixture.h"
#include "vex_bcb/TVexPrintPreview.h"
#include "vex_bcb_print/print_fixture.h"

namespace {

// A word of a PDF page as pdftotext places it: inches from the paper's
// corner.
struct printed_word {
  std::string text;
  double left, top, right, bottom;
};

// The words of every page of the PDF file, page by page.
std::vector<std::vector<printed_word>> words_of(const std::string& pdf) {
  const std::string command = "pdftotext -bbox '" + pdf + "' - 2>/dev/null";
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
  std::vector<std::vector<printed_word>> pages;
  if (!pipe) return pages;
  static const std::regex word(
      R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">(.*)</word>)re");
  char line[2048];
  while (std::fgets(line, sizeof line, pipe.get())) {
    const std::string text = line;
    if (text.find("<page ") != std::string::npos) pages.emplace_back();
    std::smatch m;
    if (!pages.empty() && std::regex_search(text, m, word))
      pages.back().push_back({m[5], std::stod(m[1]) / 72, std::stod(m[2]) / 72, std::stod(m[3]) / 72,
                              std::stod(m[4]) / 72});
  }
  return pages;
}

// The header's top rule at y 0.15 from x 0.15 to 7.86: whole on the row
// (of the two nearest) that holds most of it, and no label's ink on the
// row below it.
testing::AssertionResult top_rule_whole(const QImage& page, int dpi) {
  const int left = static_cast<int>(0.15 * dpi) + 1;
  const int right = static_cast<int>(7.86 * dpi) - 2;
  auto dark = [&](int x, int y) { return qGray(page.pixel(x, y)) < 128; };
  int best_row = -1;
  int best = -1;
  for (int y = static_cast<int>(0.15 * dpi) - 1; y <= static_cast<int>(0.15 * dpi) + 1; ++y) {
    int count = 0;
    for (int x = left; x <= right; ++x) count += dark(x, y);
    if (count > best) best = count, best_row = y;
  }
  for (int x = left; x <= right; ++x) {
    if (!dark(x, best_row)) return testing::AssertionFailure() << "the rule is broken at x " << x;
    if (dark(x, best_row + 1) && !dark(x, best_row - 1))
      return testing::AssertionFailure() << "ink under the rule at x " << x;
  }
  return testing::AssertionSuccess();
}

class ReportPrintMatch : public print_test::PrinterTest, public report_page_fixture::report_document {
 protected:
  ~ReportPrintMatch() override { printer().setResolution(m_resolution); }

  // Prints through a preview at the given resolutions and compares every
  // page.
  void print_and_compare(const std::string& name, int preview_dpi, int printer_dpi) {
    constexpr double margin = 0.25;
    const std::string pdf = print_to_pdf(margin, name + ".pdf");
    printer().setResolution(printer_dpi);
    vex_bcb::TVexPrintPreview preview;
    preview.SetScreenDpi(preview_dpi);
    preview.OnPrintPage = handler();
    preview.GeneratePages();
    preview.Print();
    ASSERT_EQ(pdf_pages(pdf), preview.PageCount());
    const auto words = words_of(pdf);
    ASSERT_EQ(static_cast<int>(words.size()), preview.PageCount());

    const std::string prefix = m_folder.path(name);
    const std::string command = "pdftoppm -r " + std::to_string(preview_dpi) +
                                " -aa no -aaVector no -thinlinemode solid -png '" + pdf + "' '" + prefix + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    const int offset = static_cast<int>(std::lround(margin * preview_dpi));
    const int body_top = static_cast<int>(2.3 * preview_dpi);
    const int body_bottom = static_cast<int>(8.8 * preview_dpi);
    for (int n = 1; n <= preview.PageCount(); ++n) {
      SCOPED_TRACE(name + " page " + std::to_string(n));
      const QImage& shown = preview.Page(n);
      const QImage printed = QImage(QString::fromStdString(prefix + "-" + std::to_string(n) + ".png"))
                                 .copy(offset, offset, shown.width(), shown.height());
      if (n == 1) save(printed, ("report_long_" + name + "_printed_page1.png").c_str());
      EXPECT_TRUE(top_rule_whole(shown, preview_dpi)) << "preview";
      EXPECT_TRUE(top_rule_whole(printed, preview_dpi)) << "printed";

      // The printed body's words, in the preview's pixels from the
      // printable area's corner, each grown by two pixels.
      std::vector<QRect> boxes;
      for (const printed_word& w : words[static_cast<std::size_t>(n - 1)]) {
        const QRect box(QPoint(static_cast<int>((w.left - margin) * preview_dpi) - 2,
                               static_cast<int>((w.top - margin) * preview_dpi) - 2),
                        QPoint(static_cast<int>((w.right - margin) * preview_dpi) + 2,
                               static_cast<int>((w.bottom - margin) * preview_dpi) + 2));
        if (box.center().y() < body_top || box.center().y() >= body_bottom) continue;
        boxes.push_back(box);
        EXPECT_FALSE(page_image::inked(shown, box & shown.rect()).isNull())
            << "printed \"" << w.text << "\" at " << box.left() << "," << box.top() << " is not in the preview";
      }
      EXPECT_GT(boxes.size(), 50u);
      // Every pixel the preview draws in the body is printed (the preview's
      // outline of the page, at its edges, left out).
      int stray = 0;
      for (int y = body_top; y < body_bottom; ++y)
        for (int x = 5; x < shown.width() - 5; ++x) {
          if (page_image::at(shown, x, y) == clWhite) continue;
          bool printed_there = false;
          for (const QRect& box : boxes) printed_there = printed_there || box.contains(x, y);
          if (!printed_there && ++stray <= 3) ADD_FAILURE() << "preview ink not printed at " << x << "," << y;
        }
      EXPECT_EQ(stray, 0);
    }
  }

  int m_resolution = printer().resolution();
};

TEST_F(ReportPrintMatch, ThePrintedBodyIsThePreviewsAtTwoResolutions) {
  m_joist = long_reports::twenty_foot_joist_with_scan(true);
  m_sources.joist = m_joist.get();
  m_sources.figure = report_frame_figure(*m_joist);
  m_sources.verbose_output = true;
  print_and_compare("at_100", 100, 1200);
  print_and_compare("at_144", 144, 300);
}

}  // namespace
