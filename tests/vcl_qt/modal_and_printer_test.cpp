// Modal runs taken over by a test, and the global printer.

#include <gtest/gtest.h>

#include <QDialog>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <stdexcept>

#include "vcl/SysUtils.h"
#include "vcl/qt/Printer.h"
#include "vcl/qt/dialogs.h"

namespace {

TEST(ModalHook, RunsInsteadOfTheDialogAndNests) {
  QDialog dialog;
  int outer_runs = 0;
  vcl::ScopedModalHook outer([&](QDialog& d) {
    ++outer_runs;
    d.show();  // left open: the run hides it
    return 7;
  });
  EXPECT_EQ(vcl::exec_modal(dialog), 7);
  EXPECT_FALSE(dialog.isVisible());
  {
    vcl::ScopedModalHook inner([](QDialog& d) {
      d.show();
      d.accept();
      return d.result();
    });
    EXPECT_EQ(vcl::exec_modal(dialog), int(QDialog::Accepted));
  }
  // The outer hook is back; a hook that throws still ends the run.
  EXPECT_EQ(vcl::exec_modal(dialog), 7);
  EXPECT_EQ(outer_runs, 2);
  vcl::ScopedModalHook failing([](QDialog& d) -> int {
    d.show();
    throw std::runtime_error("user gone");
  });
  EXPECT_THROW(vcl::exec_modal(dialog), std::runtime_error);
  EXPECT_FALSE(dialog.isVisible());
}

// A modal run gives a dialog a close box only, stated so that no window
// manager adds minimise or maximise buttons; a dialog that chose its own
// buttons keeps them.
TEST(ModalHook, DialogsGetACloseBoxOnly) {
  struct row {
    const char* what;
    Qt::WindowFlags flags;
    bool keeps;
  };
  const row rows[] = {
      {"a dialog", Qt::Dialog, false},
      {"a dialog made as a plain window", Qt::Window, false},
      {"a dialog with its own maximise button",
       Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMaximizeButtonHint |
           Qt::WindowCloseButtonHint,
       true},
  };
  for (const row& r : rows) {
    QDialog dialog(nullptr, r.flags);
    const Qt::WindowFlags before = dialog.windowFlags();
    Qt::WindowFlags shown;
    vcl::ScopedModalHook user([&](QDialog& d) {
      shown = d.windowFlags();
      return int(QDialog::Rejected);
    });
    vcl::exec_modal(dialog);
    if (r.keeps) {
      EXPECT_EQ(shown, before) << r.what;
      continue;
    }
    EXPECT_EQ(shown & Qt::WindowType_Mask, before & Qt::WindowType_Mask) << r.what;
    EXPECT_TRUE(shown & Qt::CustomizeWindowHint) << r.what;
    EXPECT_TRUE(shown & Qt::WindowCloseButtonHint) << r.what;
    EXPECT_TRUE(shown & Qt::WindowTitleHint) << r.what;
    EXPECT_FALSE(shown & Qt::WindowMinMaxButtonsHint) << r.what;
  }
}

TEST(GlobalPrinter, OneLetterPortraitPrinterDrawingInsideItsMargins) {
  QPrinter& printer = vcl::Printer();
  EXPECT_EQ(&printer, &vcl::Printer());
  EXPECT_EQ(printer.pageLayout().pageSize().id(), QPageSize::Letter);
  EXPECT_EQ(printer.pageLayout().orientation(), QPageLayout::Portrait);
  EXPECT_FALSE(printer.fullPage());
  // High resolution: the printer's own, not the screen's.
  EXPECT_GE(printer.resolution(), 300);
}

// Making the printer asks the print service for its printers, so its page
// is known without it: before it is made, the page it is made with on the
// default file output, Letter (8.5 by 11 inches) less the 10-point margins
// of Qt's PDF output, at that output's 1200 dots per inch. Once made, the
// printer's own page: the same while nothing is chosen (and no system
// printer is installed), another once its layout changes.
TEST(GlobalPrinter, ThePrintablePageIsKnownWithoutMakingThePrinter) {
  long double width = 0;
  long double height = 0;
  const bool made_before = vcl::printer_made();
  if (!made_before) {
    vcl::printable_inches(width, height);
    EXPECT_FALSE(vcl::printer_made());
    EXPECT_NEAR(static_cast<double>(width), 8.5 - 20.0 / 72, 1.0 / 1200);
    EXPECT_NEAR(static_cast<double>(height), 11.0 - 20.0 / 72, 1.0 / 1200);
  }
  QPrinter& printer = vcl::Printer();
  EXPECT_TRUE(vcl::printer_made());
  long double made_width = 0;
  long double made_height = 0;
  if (!made_before && QPrinterInfo::availablePrinters().isEmpty()) {
    vcl::printable_inches(made_width, made_height);
    EXPECT_EQ(made_width, width);
    EXPECT_EQ(made_height, height);
  }
  const QPageLayout former = printer.pageLayout();
  printer.setPageLayout(QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait,
                                    QMarginsF(0.5, 0.5, 0.5, 0.5), QPageLayout::Inch));
  vcl::printable_inches(made_width, made_height);
  EXPECT_NEAR(static_cast<double>(made_width), 7.5, 1e-9);
  EXPECT_NEAR(static_cast<double>(made_height), 10.0, 1e-9);
  printer.setPageLayout(former);
}

TEST(GlobalPrinter, NowhereToPrintRaisesEPrinter) {
  QPrinter& printer = vcl::Printer();
  const QString former = printer.outputFileName();
  printer.setOutputFileName(QStringLiteral("/tmp/brindlast_check.pdf"));
  EXPECT_NO_THROW(vcl::check_printer(printer));
  printer.setOutputFileName(QString());
  if (QPrinterInfo::availablePrinters().isEmpty()) {
    EXPECT_THROW(vcl::check_printer(printer), EPrinter);
  }
  printer.setOutputFileName(former);
}

}  // namespace
