// Modal runs taken over by a test, and the global printer.

#include <gtest/gtest.h>

#include <QDialog>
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
