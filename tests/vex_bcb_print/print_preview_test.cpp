// The preview control: pages rendered through the handler, the page shown,
// the printer dialogs, and printing with its log.

#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QScreen>
#include <cmath>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/error_text.h"
#include "common/output_failures_seen.h"
#include "print_fixture.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TVexPrintPreview.h"

namespace {

using print_test::test_document;
using test_support::error_text;
using vex_bcb::TVexPrintPreview;

class PrintPreview : public print_test::PrinterTest {
 protected:
  PrintPreview() {
    m_preview.SetScreenDpi(100);
    m_preview.OnPrintPage = m_document.handler();
  }

  // The image that shows the page.
  QLabel* image() { return m_preview.widget()->findChild<QLabel*>(); }

  test_document m_document;
  TVexPrintPreview m_preview;
};

bool is_black(const QImage& page, int x, int y) { return page.pixel(x, y) == qRgb(0, 0, 0); }

TEST_F(PrintPreview, OnePageUntilTheHandlerAsksForMore) {
  print_to_pdf();
  for (int pages : {1, 4}) {
    m_document.pages = pages;
    m_document.calls.clear();
    m_preview.GeneratePages();
    ASSERT_EQ(m_preview.PageCount(), pages);
    EXPECT_EQ(m_preview.PageIndex(), 1);
    ASSERT_EQ(m_document.calls.size(), static_cast<std::size_t>(pages));
    for (int i = 0; i < pages; ++i) {
      const print_test::page_call& call = m_document.calls[static_cast<std::size_t>(i)];
      EXPECT_EQ(call.page, i + 1);
      EXPECT_EQ(call.sender, &m_preview);
      // 8.5 by 11 inches at 100 pixels per inch.
      EXPECT_EQ(call.width, 850);
      EXPECT_EQ(call.height, 1100);
    }
    // Each page is drawn on its own image: page n carries n squares.
    for (int n = 1; n <= pages; ++n) {
      EXPECT_TRUE(is_black(m_preview.Page(n), 15 + 20 * (n - 1), 15)) << "page " << n;
      EXPECT_FALSE(is_black(m_preview.Page(n), 15 + 20 * n, 15)) << "page " << n;
    }
  }
}

TEST_F(PrintPreview, WithoutHandlerOneBlankPageWithItsOutline) {
  print_to_pdf();
  m_preview.OnPrintPage = nullptr;
  m_preview.GeneratePages();
  ASSERT_EQ(m_preview.PageCount(), 1);
  const QImage& page = m_preview.Page(1);
  EXPECT_EQ(page.format(), QImage::Format_RGB32);
  EXPECT_EQ(page.size(), QSize(850, 1100));
  EXPECT_EQ(page.logicalDpiX(), 100);
  EXPECT_EQ(page.logicalDpiY(), 100);
  // The outline is the page's outer ring of pixels; the rest is white.
  for (const QPoint corner : {QPoint(0, 0), QPoint(849, 0), QPoint(0, 1099), QPoint(849, 1099), QPoint(425, 0),
                              QPoint(0, 550), QPoint(849, 550), QPoint(425, 1099)})
    EXPECT_TRUE(is_black(page, corner.x(), corner.y())) << corner.x() << "," << corner.y();
  for (const QPoint inside : {QPoint(1, 1), QPoint(848, 1098), QPoint(425, 550)})
    EXPECT_EQ(page.pixel(inside), qRgb(255, 255, 255)) << inside.x() << "," << inside.y();
}

TEST_F(PrintPreview, PageIsThePrintableAreaAtScreenResolution) {
  struct row {
    int dpi;
    double margin;  // inches on every side
    QSize page;
  };
  const row rows[] = {{100, 0, {850, 1100}},
                      {96, 0, {816, 1056}},
                      {100, 0.5, {750, 1000}},
                      // trunc(72 x 8.0) by trunc(72 x 10.5)
                      {72, 0.25, {576, 756}}};
  for (const row& r : rows) {
    print_to_pdf(r.margin);
    m_preview.SetScreenDpi(r.dpi);
    m_preview.GeneratePages();
    EXPECT_EQ(m_preview.Page(1).size(), r.page) << r.dpi << " dpi, margin " << r.margin;
    EXPECT_EQ(m_preview.Page(1).logicalDpiX(), r.dpi);
  }
  // By default the screen's logical resolution.
  m_preview.SetScreenDpi(0);
  print_to_pdf();
  m_preview.GeneratePages();
  const QScreen* screen = QGuiApplication::primaryScreen();
  ASSERT_NE(screen, nullptr);
  const auto dpi_x = std::lround(screen->logicalDotsPerInchX());
  const auto dpi_y = std::lround(screen->logicalDotsPerInchY());
  EXPECT_EQ(m_preview.Page(1).width(), static_cast<int>(dpi_x * 8.5L));
  EXPECT_EQ(m_preview.Page(1).height(), static_cast<int>(dpi_y * 11.0L));
}

// With nowhere to print yet, the preview shows the page that prints once a
// printer or file is chosen: the printer's page (here with margins of an
// inch), so that the first preview is the page that prints.
TEST_F(PrintPreview, NoPrinterPreviewsThePrintersPageAndCannotPrint) {
  print_to_pdf(1.0);
  if (!no_printer()) GTEST_SKIP() << "a printer is installed here";
  m_document.pages = 2;
  m_preview.GeneratePages();
  EXPECT_EQ(m_preview.PageCount(), 2);
  EXPECT_EQ(m_preview.Page(1).size(), QSize(650, 900));

  m_document.calls.clear();
  m_preview.SetTitle("No Printer");
  EXPECT_THROW(m_preview.Print(), EPrinter);
  EXPECT_TRUE(m_document.calls.empty());
  EXPECT_EQ(log_lines(), (std::vector<std::string>{"Setting Document Title No Printer", "BeginDoc"}));
}

TEST_F(PrintPreview, JobThatCannotStartRaisesEPrinter) {
  // A PDF file in a folder that does not exist cannot be written.
  print_to_pdf(0, "missing/out.pdf");
  m_preview.SetTitle("Nowhere");
  EXPECT_THROW(m_preview.Print(), EPrinter);
  EXPECT_TRUE(m_document.calls.empty());
  EXPECT_EQ(log_lines(), (std::vector<std::string>{"Setting Document Title Nowhere", "BeginDoc"}));
}

TEST_F(PrintPreview, PageIndexRules) {
  print_to_pdf();
  // No pages yet: 0 hides the image, any page is past the count.
  m_preview.SetPageIndex(0);
  EXPECT_EQ(m_preview.PageIndex(), 0);
  EXPECT_FALSE(image()->isVisibleTo(&m_preview));
  EXPECT_EQ(error_text([&] { m_preview.SetPageIndex(1); }), "Page Index > Page Count");

  m_document.pages = 3;
  m_preview.GeneratePages();
  m_preview.SetPageIndex(2);
  EXPECT_EQ(m_preview.PageIndex(), 2);
  EXPECT_TRUE(image()->isVisibleTo(&m_preview));
  // The image sits at (5, 5), 5 pixels larger than the page, so the page
  // has a 5-pixel margin on every side of the scrolled area.
  EXPECT_EQ(image()->geometry(), QRect(5, 5, 855, 1105));
  EXPECT_EQ(m_preview.widget()->size(), QSize(860, 1110));
  EXPECT_EQ(image()->pixmap().toImage().convertToFormat(QImage::Format_RGB32), m_preview.Page(2));

  struct bad {
    int index;
    const char* message;
  };
  for (const bad& b : {bad{4, "Page Index > Page Count"}, bad{-1, "Invalid Page Index"}}) {
    EXPECT_THROW(m_preview.SetPageIndex(b.index), EPropertyError);
    EXPECT_EQ(error_text([&] { m_preview.SetPageIndex(b.index); }), b.message);
    EXPECT_EQ(m_preview.PageIndex(), 2);
  }
  m_preview.SetPageIndex(0);
  EXPECT_EQ(m_preview.PageIndex(), 1);
}

TEST_F(PrintPreview, HandlerErrorKeepsTheFormerPages) {
  print_to_pdf();
  m_document.pages = 2;
  m_preview.GeneratePages();
  m_preview.SetPageIndex(2);
  const QImage former = m_preview.Page(2);
  m_document.pages = 5;
  m_document.throw_on = 3;
  EXPECT_EQ(error_text([&] { m_preview.GeneratePages(); }), "drawing failed");
  EXPECT_EQ(m_preview.PageCount(), 2);
  EXPECT_EQ(m_preview.PageIndex(), 2);
  EXPECT_EQ(m_preview.Page(2), former);
}

TEST_F(PrintPreview, PrintAsksForEveryPageAgainAndLogsIt) {
  const std::string pdf = print_to_pdf();
  m_document.pages = 4;
  m_preview.GeneratePages();
  m_document.calls.clear();
  m_preview.SetTitle("Joist Report");
  m_preview.Print();

  EXPECT_EQ(printer().docName(), "Joist Report");
  EXPECT_EQ(m_document.page_numbers(), (std::vector<int>{1, 2, 3, 4}));
  for (const print_test::page_call& call : m_document.calls) {
    EXPECT_EQ(call.sender, &m_preview);
    // The paper in printer pixels: 8.5 by 11 inches at 1200 per inch.
    EXPECT_EQ(call.width, 10200);
    EXPECT_EQ(call.height, 13200);
  }
  EXPECT_EQ(log_lines(), (std::vector<std::string>{"Setting Document Title Joist Report", "BeginDoc",
                                                   "Resolution:10200 x 13200", "Printing Page 1", "Printing Page 2",
                                                   "Printing Page 3", "Printing Page 4",
                                                   "PrinterDoc::~PrinterDoc - EndDoc"}));
  // Three new pages after the first: as many pages as the preview.
  EXPECT_EQ(pdf_pages(pdf), m_preview.PageCount());
}

TEST_F(PrintPreview, HandlerErrorWhilePrintingAbortsTheJob) {
  const std::string pdf = print_to_pdf();
  m_document.pages = 3;
  m_preview.Print();  // a full log first: the next print replaces it
  ASSERT_TRUE(std::filesystem::exists(pdf));
  std::filesystem::remove(pdf);

  m_document.throw_on = 2;
  EXPECT_EQ(error_text([&] { m_preview.Print(); }), "drawing failed");
  EXPECT_EQ(log_lines(), (std::vector<std::string>{"Setting Document Title Untitled Document", "BeginDoc",
                                                   "Resolution:10200 x 13200", "Printing Page 1", "Printing Page 2",
                                                   "PrinterDoc::~PrinterDoc - Abort"}));
  // Nothing is left of the aborted document.
  EXPECT_FALSE(std::filesystem::exists(pdf));
}

TEST_F(PrintPreview, WithoutHandlerPrintsOneEmptyPage) {
  const std::string pdf = print_to_pdf();
  m_preview.OnPrintPage = nullptr;
  m_preview.Print();
  EXPECT_EQ(pdf_pages(pdf), 1);
  const std::vector<std::string> log = log_lines();
  ASSERT_EQ(log.size(), 5u);
  EXPECT_EQ(log[3], "Printing Page 1");
  EXPECT_EQ(log[4], "PrinterDoc::~PrinterDoc - EndDoc");
}

// The print goes on without a log that cannot be written; the log is named.
TEST_F(PrintPreview, LogThatCannotBeWrittenIsLeftOut) {
  const test_support::output_failures_seen seen;
  const std::string pdf = print_to_pdf();
  std::filesystem::remove(log_path());
  // A folder where the log would go: no one can open it as a file.
  const std::string folder = log_path();
  std::filesystem::create_directory(folder);
  struct remove_folder {
    std::string path;
    ~remove_folder() { std::filesystem::remove(path); }
  } cleanup{folder};
  m_document.pages = 2;
  EXPECT_NO_THROW(m_preview.Print());
  EXPECT_EQ(pdf_pages(pdf), 2);
  EXPECT_EQ(seen.named(), std::vector<std::string>{"Could not write file \"" + folder + "\": it is a folder"});
}

TEST_F(PrintPreview, PrinterDialogsRenderAgainWhenConfirmed) {
  print_to_pdf();
  struct row {
    const char* name;
    std::function<void(TVexPrintPreview&)> open;
  };
  const row dialogs[] = {{"select", [](TVexPrintPreview& p) { p.SelectPrinter(); }},
                         {"configure", [](TVexPrintPreview& p) { p.ConfigurePrinter(); }}};
  for (const row& d : dialogs) {
    for (const int answer : {int(QDialog::Rejected), int(QDialog::Accepted)}) {
      m_document.calls.clear();
      // The dialogs shown, each checked while it runs (it lives no longer).
      int shown = 0;
      vcl::ScopedModalHook user([&](QDialog& dialog) {
        ++shown;
        if (auto* print = dynamic_cast<QPrintDialog*>(&dialog)) {
          EXPECT_STREQ(d.name, "select");
          EXPECT_EQ(print->printer(), &printer());
          // Pages are always asked for from page 1, in order.
          EXPECT_FALSE(print->testOption(QAbstractPrintDialog::PrintPageRange));
          EXPECT_FALSE(print->testOption(QAbstractPrintDialog::PrintSelection));
          EXPECT_FALSE(print->testOption(QAbstractPrintDialog::PrintCurrentPage));
        } else {
          auto* setup = dynamic_cast<QPageSetupDialog*>(&dialog);
          EXPECT_NE(setup, nullptr) << d.name;
          EXPECT_STREQ(d.name, "configure");
          if (setup) EXPECT_EQ(setup->printer(), &printer());
        }
        return answer;
      });
      d.open(m_preview);
      EXPECT_EQ(shown, 1) << d.name;
      EXPECT_EQ(m_document.calls.size(), answer == QDialog::Accepted ? 1u : 0u) << d.name;
    }
  }
}

}  // namespace
