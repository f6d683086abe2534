// Print on the preview form when the printer check itself fails: the error
// is shown and the preview stays open, so the report is not lost and Print
// is not reported as chosen.

#include <gtest/gtest.h>

#include <QPrintDialog>
#include <QTest>
#include <stdexcept>

#include "common/dialog_recorder.h"
#include "common/modal_user.h"
#include "print_fixture.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexPrintPreview.h"
#include "vex_bcb/TVexPrintPreviewDialog.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace {

using PrintCheck = print_test::PrinterTest;

TEST_F(PrintCheck, AnErrorInsideTheCheckKeepsThePreviewOpen) {
  if (!no_printer()) GTEST_SKIP() << "a printer is installed here";
  test_support::DialogRecorder boxes;
  print_test::test_document document;
  vex_bcb::TVexPrintPreviewDialog dialog;
  dialog.Form()->Preview->SetScreenDpi(100);
  dialog.SetOnPrintPage(document.handler());

  bool open_after_print = false;
  test_support::modal_user user([&](QDialog& shown) {
    // The printer selection that the check opens fails.
    if (dynamic_cast<QPrintDialog*>(&shown)) throw std::runtime_error("the printer list cannot be read");
    auto& form = dynamic_cast<TfrmVexPrintPreview&>(shown);
    QTest::mouseClick(form.AlignedButton1, Qt::LeftButton);
    open_after_print = form.isVisible();
    if (open_after_print) QTest::mouseClick(form.AlignedButton2, Qt::LeftButton);
  });
  EXPECT_FALSE(dialog.Execute());
  EXPECT_TRUE(open_after_print);
  ASSERT_EQ(boxes.errors().size(), 1u);
  EXPECT_EQ(boxes.errors()[0].toStdString(), "the printer list cannot be read");
}

}  // namespace
