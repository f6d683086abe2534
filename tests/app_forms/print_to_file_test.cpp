// Print of the report onto a file that exists asks first: Yes replaces it,
// No opens the printer selection to choose another file and keeps the
// preview open; a file that does not exist yet is written at once.

#include <QFile>
#include <QPrintDialog>
#include <QPrinter>
#include <QTest>
#include <string>

#include "common/modal_user.h"
#include "main_window_fixture.h"
#include "vcl/qt/Printer.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace {

using PrintToFile = test_support::MainWindowTest;

// Prints the report onto the printer's file in use: the preview's Print is
// pressed, and a printer selection (after No) is cancelled. The preview
// runs and the printer selections seen.
struct print_run {
  int previews = 0;
  int selections = 0;
};

print_run print_report(TformMain& window) {
  print_run run;
  test_support::modal_user user([&](QDialog& dialog) {
    if (auto* preview = dynamic_cast<TfrmVexPrintPreview*>(&dialog)) {
      ++run.previews;
      QTest::mouseClick(preview->AlignedButton1, Qt::LeftButton);
    } else {
      ASSERT_NE(qobject_cast<QPrintDialog*>(&dialog), nullptr);
      ++run.selections;
      dialog.reject();
    }
  });
  window.actJoistAnalyzeExecute(&window);
  return run;
}

bool is_pdf(const std::string& file) { return test_support::temp_folder::read_file(file).rfind("%PDF", 0) == 0; }

TEST_F(PrintToFile, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
  QPrinter& printer = vcl::Printer();
  const QString former_file = printer.outputFileName();
  printer.setOutputFormat(QPrinter::PdfFormat);
  const std::string report = folder.write("report.pdf", "an earlier report");
  printer.setOutputFileName(QString::fromStdString(report));
  const QString question = QString::fromStdString("The file \"" + report +
                                                  "\" exists already. Replace it?\n\nNo: choose another file.");

  dialogs.box_answers = {vcl::MsgResult::No};
  print_run run = print_report(*window);
  EXPECT_EQ(run.previews, 1);
  EXPECT_EQ(run.selections, 1);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, question);
  EXPECT_EQ(dialogs.boxes[0].buttons, vcl::MsgButtons::YesNo);
  EXPECT_EQ(test_support::temp_folder::read_file(report), "an earlier report");

  dialogs.box_answers = {vcl::MsgResult::Yes};
  run = print_report(*window);
  EXPECT_EQ(run.selections, 0);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[1].text, question);
  EXPECT_TRUE(is_pdf(report));

  // A new file: no question.
  const std::string fresh = folder.path("fresh.pdf");
  printer.setOutputFileName(QString::fromStdString(fresh));
  run = print_report(*window);
  EXPECT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_TRUE(is_pdf(fresh));
  printer.setOutputFileName(former_file);
}

}  // namespace
