// The report's first preview, before anything was printed or chosen, is the
// page that prints: where no system printer is installed, the default file
// output's Letter page (8.5 by 11 inches less the 10-point margins of Qt's
// PDF output), and the report printed from it onto a file is drawn on the
// same page. The window, its preview and the preview's pages never make the
// global printer (making it asks the print service, which may not answer);
// a print does. Writes review/report_first_preview_page1.png.

#include <gtest/gtest.h>

#include <QDialogButtonBox>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "common/modal_user.h"
#include "main_window_fixture.h"
#include "vcl/qt/Canvas.h"
#include "vcl/qt/Printer.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexPrintPreview.h"
#include "vex_bcb/TVexPrintPreviewDialog.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace {

using test_support::modal_user;

// A page as drawn: its size in pixels and the pixels per inch it was drawn
// at, so that pages of the screen and of the printer compare in inches.
struct drawn_page {
  int width = 0;
  int height = 0;
  int dpi_x = 0;
  int dpi_y = 0;
  double width_inches() const { return static_cast<double>(width) / dpi_x; }
  double height_inches() const { return static_cast<double>(height) / dpi_y; }
};

class FirstPreview : public test_support::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    // Every page the report draws, on the screen or on the printer.
    vex_bcb::TVexPrintPreviewDialog& dialog = *window->VexPrintPreviewDialog;
    const vex_bcb::TPrintPageEvent report = dialog.OnPrintPage();
    dialog.SetOnPrintPage([this, report](QObject* sender, vcl::Canvas* canvas, int page, int width, int height,
                                         bool& more) {
      if (page == 1) pages.push_back({width, height, canvas->PixelsPerInchX(), canvas->PixelsPerInchY()});
      report(sender, canvas, page, width, height, more);
    });
  }

  // Analyses the joist; the preview is closed with Cancel, or with Print
  // and then, in the printer selection that opens, Print to File onto pdf.
  // Answers the preview's first page.
  QImage analyse(const std::string& pdf = "") {
    QImage first_page;
    modal_user user([&](QDialog& dialog) {
      if (auto* form = dynamic_cast<TfrmVexPrintPreview*>(&dialog)) {
        first_page = form->Preview->Page(1);
        QTest::mouseClick(pdf.empty() ? form->AlignedButton2 : form->AlignedButton1, Qt::LeftButton);
        return;
      }
      auto* selection = qobject_cast<QPrintDialog*>(&dialog);
      ASSERT_NE(selection, nullptr);
      auto* name = selection->findChild<QLineEdit*>(QStringLiteral("filename"));
      ASSERT_NE(name, nullptr);
      ASSERT_TRUE(name->isEnabled()) << "the selection does not offer Print to File";
      name->setText(QString::fromStdString(pdf));
      auto* buttons = selection->findChild<QDialogButtonBox*>();
      ASSERT_NE(buttons, nullptr);
      QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
    });
    window->actJoistAnalyzeExecute(window.get());
    return first_page;
  }

  std::vector<drawn_page> pages;
};

TEST_F(FirstPreview, ThePageShownBeforeAnyPrintIsThePageThatPrints) {
  // Each test runs in a program of its own: nothing has made the printer
  // yet but the window, which must not.
  EXPECT_FALSE(vcl::printer_made());
  const QImage first = analyse();
  EXPECT_FALSE(vcl::printer_made());
  ASSERT_EQ(pages.size(), 1u);
  ASSERT_FALSE(first.isNull());
  const drawn_page preview = pages[0];
  EXPECT_EQ(QSize(preview.width, preview.height), first.size());
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  first.save(dir + QStringLiteral("/report_first_preview_page1.png"));

  if (!QPrinterInfo::availablePrinters().isEmpty()) GTEST_SKIP() << "a printer is installed here";
  // Letter less 10 points on every side, at the screen's resolution.
  EXPECT_NEAR(preview.width_inches(), 8.5 - 20.0 / 72, 1.0 / preview.dpi_x);
  EXPECT_NEAR(preview.height_inches(), 11.0 - 20.0 / 72, 1.0 / preview.dpi_y);

  // Print from the first preview onto a file: the printed page is the
  // page of the preview, in the printer's pixels.
  pages.clear();
  const std::string pdf = folder.path("report.pdf");
  analyse(pdf);
  EXPECT_TRUE(vcl::printer_made());
  // The preview's, the preview's again once the selection is confirmed,
  // then the printer's.
  ASSERT_EQ(pages.size(), 3u);
  EXPECT_EQ(QSize(pages[0].width, pages[0].height), first.size());
  EXPECT_EQ(QSize(pages[1].width, pages[1].height), first.size());
  const drawn_page printed = pages[2];
  EXPECT_GT(printed.dpi_x, preview.dpi_x);
  EXPECT_NEAR(printed.width_inches(), preview.width_inches(), 1.0 / preview.dpi_x);
  EXPECT_NEAR(printed.height_inches(), preview.height_inches(), 1.0 / preview.dpi_y);
  EXPECT_EQ(test_support::temp_folder::read_file(pdf).rfind("%PDF", 0), 0u);

  // After the print the preview shows the same page as the first time.
  pages.clear();
  EXPECT_EQ(analyse().size(), first.size());
}

}  // namespace
