// Print of the report onto a file that exists asks first: Yes replaces it,
// No opens the printer selection to choose another file (its Print prints
// there, its Cancel keeps the preview open); a file that does not exist yet
// is written at once.

#include <QDialogButtonBox>
#include <QFile>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPushButton>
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

// The printer prints to a PDF file, "report.pdf", that exists already.
class PrintToFile : public test_support::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(report));
  }
  void TearDown() override {
    printer.setOutputFileName(former_file);
    MainWindowTest::TearDown();
  }

  QPrinter& printer = vcl::Printer();
  const QString former_file = printer.outputFileName();
  const std::string report = folder.write("report.pdf", "an earlier report");
};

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
}

// No to the question opens the printer selection: a new file chosen there
// and its Print pressed print the report to that file and close the
// preview; the earlier file stays as it was.
TEST_F(PrintToFile, NoThenANewFileChosenInThePrinterSelectionPrintsThere) {
  const std::string chosen = folder.path("chosen.pdf");

  dialogs.box_answers = {vcl::MsgResult::No};
  int selections = 0;
  bool preview_open_after_print = false;
  test_support::modal_user user([&](QDialog& dialog) {
    if (auto* preview = dynamic_cast<TfrmVexPrintPreview*>(&dialog)) {
      QTest::mouseClick(preview->AlignedButton1, Qt::LeftButton);
      preview_open_after_print = preview->isVisible();
      // Closes a preview left open, so that the command ends.
      if (preview_open_after_print) QTest::mouseClick(preview->AlignedButton2, Qt::LeftButton);
      return;
    }
    // The printer selection as the user works it: the file name typed over
    // the one shown, then its Print button.
    ++selections;
    auto* selection = qobject_cast<QPrintDialog*>(&dialog);
    ASSERT_NE(selection, nullptr);
    auto* name = selection->findChild<QLineEdit*>(QStringLiteral("filename"));
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->isEnabled());
    EXPECT_EQ(name->text().toStdString(), report);
    name->setText(QString::fromStdString(chosen));
    auto* buttons = selection->findChild<QDialogButtonBox*>();
    ASSERT_NE(buttons, nullptr);
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  window->actJoistAnalyzeExecute(window.get());

  EXPECT_EQ(user.runs, 2);
  EXPECT_EQ(selections, 1);
  EXPECT_FALSE(preview_open_after_print);
  EXPECT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_TRUE(is_pdf(chosen));
  EXPECT_EQ(test_support::temp_folder::read_file(report), "an earlier report");
  EXPECT_EQ(printer.outputFileName().toStdString(), chosen);
}

}  // namespace
