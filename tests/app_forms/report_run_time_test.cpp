// The report's Run Time: what is printed from the preview shows the time
// the preview showed, even when Print is pressed seconds later.

#include <QPrinter>
#include <QTest>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>

#include "common/command_output.h"
#include "common/modal_user.h"
#include "common/scoped_env.h"
#include "common/watchdog.h"
#include "main_window_fixture.h"
#include "vcl/qt/Printer.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace {

// The text of a PDF file as pdftotext reads it.
std::string pdf_text(const std::string& pdf) {
  return test_support::command_output("pdftotext '" + pdf + "' - 2>/dev/null");
}

class ReportRunTime : public test_support::MainWindowTest {
 protected:
  ReportRunTime() : m_file(vcl::Printer().outputFileName()), m_format(vcl::Printer().outputFormat()) {}
  ~ReportRunTime() override {
    vcl::Printer().setOutputFormat(m_format);
    vcl::Printer().setOutputFileName(m_file);
  }

  test_support::scoped_env data_home{"XDG_DATA_HOME", folder.path("data").c_str()};

 private:
  QString m_file;
  QPrinter::OutputFormat m_format;
};

TEST_F(ReportRunTime, ThePrintedRunTimeIsThePreviews) {
  const std::string pdf = folder.path("report.pdf");
  vcl::Printer().setOutputFormat(QPrinter::PdfFormat);
  vcl::Printer().setOutputFileName(QString::fromStdString(pdf));
  int previews = 0;
  test_support::modal_user user([&](QDialog& dialog) {
    ++previews;
    // The user reads the preview until the clock shows a later second than
    // the report's, then prints.
    ASSERT_TRUE(window->m_report_time.has_value());
    std::tm shown = *window->m_report_time;
    const std::time_t report = std::mktime(&shown);
    EXPECT_TRUE(QTest::qWaitFor([&] { return std::time(nullptr) > report; }, test_support::far_wait_ms));
    QTest::mouseClick(dynamic_cast<TfrmVexPrintPreview&>(dialog).AlignedButton1, Qt::LeftButton);
  });
  window->actJoistAnalyzeExecute(window.get());
  ASSERT_EQ(previews, 1);
  ASSERT_TRUE(window->m_report_time.has_value());
  char shown[32];
  std::strftime(shown, sizeof shown, "%Y-%m-%d %H:%M:%S", &*window->m_report_time);
  EXPECT_NE(pdf_text(pdf).find(shown), std::string::npos) << "no " << shown << " in\n" << pdf_text(pdf);
}

}  // namespace
