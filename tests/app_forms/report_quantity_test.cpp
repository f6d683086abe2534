// The report's Qty is the joist file's quantity, also one beyond what the
// quantity box can show or an int can hold: a file with
// Quantity=3000000000 prints the joist's 3000000000, neither wrapped to a
// negative number nor cut to the box's largest value, 2147483647. Its
// header cell holds three digits in the header's type: a longer number is
// printed whole in smaller type, as the initials beside it are.

#include <QPrinter>
#include <QTest>
#include <fstream>
#include <string>

#include "common/command_output.h"
#include "common/modal_user.h"
#include "common/scoped_env.h"
#include "main_window_fixture.h"
#include "vcl/qt/Printer.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace {

class ReportQuantity : public test_support::MainWindowTest {
 protected:
  ReportQuantity() : m_file(vcl::Printer().outputFileName()), m_format(vcl::Printer().outputFormat()) {}
  ~ReportQuantity() override {
    vcl::Printer().setOutputFormat(m_format);
    vcl::Printer().setOutputFileName(m_file);
  }

  // The words of the report printed from the preview of the analysis of
  // the joist file with the quantity given, as pdftotext reads them.
  std::string printed(const std::string& quantity) {
    const std::string path = folder.path("run.jdf");
    std::ofstream(path, std::ios::binary)
        << "[General]\r\nDepth=12\"\r\nQuantity=" << quantity
        << "\r\nSpacing=16\"\r\nSpan=12'\r\n\r\n[Loads]\r\n0=0\r\n\r\n[Loads/0]\r\nTopLive=40\r\n\r\n"
           "[Supports]\r\n0=0\r\n\r\n";
    window->LoadJoistFile(AnsiString(path), false);
    const std::string pdf = folder.path("report_" + quantity + ".pdf");
    vcl::Printer().setOutputFormat(QPrinter::PdfFormat);
    vcl::Printer().setOutputFileName(QString::fromStdString(pdf));
    test_support::modal_user user([](QDialog& dialog) {
      QTest::mouseClick(dynamic_cast<TfrmVexPrintPreview&>(dialog).AlignedButton1, Qt::LeftButton);
    });
    window->actJoistAnalyzeExecute(window.get());
    // The header of the longest for review: the page's top at 150 dpi.
    if (quantity == "3000000000")
      static_cast<void>(test_support::command_output(
          "pdftoppm -r 150 -png -f 1 -l 1 -singlefile -x 0 -y 0 -W 1275 -H 100 '" + pdf + "' '" +
          std::string(BRINDLAST_REVIEW_DIR) + "/report_header_long_quantity' 2>/dev/null"));
    return " " + QString::fromStdString(test_support::command_output("pdftotext '" + pdf + "' - 2>/dev/null"))
                     .simplified()
                     .toStdString() +
           " ";
  }

  test_support::scoped_env data_home{"XDG_DATA_HOME", folder.path("data").c_str()};

 private:
  QString m_file;
  QPrinter::OutputFormat m_format;
};

TEST_F(ReportQuantity, TheFilesQuantityIsPrintedAsGiven) {
  struct row {
    std::string quantity;
    std::string cell;  // the Qty cell as printed
  };
  for (const row& r : {row{"12", "12"}, row{"1200", "1200"}, row{"3000000000", "3000000000"}, row{"4294967295", "4294967295"}}) {
    SCOPED_TRACE(r.quantity);
    const std::string text = printed(r.quantity);
    // The header's values follow its labels.
    EXPECT_NE(text.find(" Description " + r.cell + " "), std::string::npos) << text.substr(0, 120);
    EXPECT_EQ(joist().quantity(), std::stoull(r.quantity));
    // A run of joists: the report reads the spacing.
    EXPECT_NE(text.find(" Spacing: 16.00 "), std::string::npos) << text.substr(0, 400);
  }
}

}  // namespace
