// What the printed report says, read back from the PDF that the preview's
// Print writes: on a landscape page chosen in the preview's page setup
// every line of the portrait report is printed, the disclaimer and the
// notice line on every page; and the initials under "By" are printed
// whole. Writes review/report_landscape_print_page*.png (the PDF's pages)
// and review/report_landscape_preview.png (the preview after the page
// setup).

#include <QDialogButtonBox>
#include <QDir>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <cstdio>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "common/command_output.h"
#include "common/event_passes.h"
#include "common/modal_user.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/Printer.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace {

using test_support::command_output;

// The lines of a PDF's text in the order they are drawn, blanks run
// together into one.
std::vector<std::string> pdf_lines(const std::string& pdf) {
  std::istringstream text(command_output("pdftotext -raw -enc UTF-8 '" + pdf + "' - 2>/dev/null"));
  std::vector<std::string> lines;
  for (std::string line; std::getline(text, line);) {
    const QString simple = QString::fromStdString(line).simplified();
    if (!simple.isEmpty()) lines.push_back(simple.toStdString());
  }
  return lines;
}

// A word of a PDF as pdftotext places it, in points from the page's top
// left corner, with its page's size.
struct pdf_word {
  std::string text;
  double x_min, y_min, x_max, y_max;
  int page;  // from 1
  double page_width, page_height;
};

std::vector<pdf_word> pdf_words(const std::string& pdf) {
  const std::string html = command_output("pdftotext -bbox '" + pdf + "' - 2>/dev/null");
  std::vector<pdf_word> words;
  double width = 0, height = 0;
  int number = 0;
  const QRegularExpression page(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
  const QRegularExpression word(QStringLiteral(
      "<word xMin=\"([0-9.-]+)\" yMin=\"([0-9.-]+)\" xMax=\"([0-9.-]+)\" yMax=\"([0-9.-]+)\">([^<]*)</word>"));
  for (const QString& line : QString::fromStdString(html).split(QLatin1Char('\n'))) {
    if (const auto m = page.match(line); m.hasMatch()) {
      width = m.captured(1).toDouble();
      height = m.captured(2).toDouble();
      ++number;
    } else if (const auto w = word.match(line); w.hasMatch()) {
      words.push_back({w.captured(5).toStdString(), w.captured(1).toDouble(), w.captured(2).toDouble(),
                       w.captured(3).toDouble(), w.captured(4).toDouble(), number, width, height});
    }
  }
  return words;
}

class ReportPrintWhole : public test_support::MainWindowTest {
 protected:
  ReportPrintWhole() : m_file(printer.outputFileName()), m_format(printer.outputFormat()) {}
  ~ReportPrintWhole() override {
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setOutputFormat(m_format);
    printer.setOutputFileName(m_file);
  }

  // Analyses the joist and prints the report from its preview onto the PDF
  // file; landscape: the page setup's Landscape chosen first, in the
  // preview.
  void print_report(const std::string& pdf, bool landscape = false) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromStdString(pdf));
    int setups = 0;
    test_support::modal_user user([&](QDialog& dialog) {
      if (auto* setup = qobject_cast<QPageSetupDialog*>(&dialog)) {
        ++setups;
        // The dialog's own run, which hands the page it accepts to the
        // printer; the user chooses Landscape in it and presses OK.
        QTimer::singleShot(0, setup, [setup] {
          auto* choice = setup->findChild<QRadioButton*>(QStringLiteral("landscape"));
          auto* buttons = setup->findChild<QDialogButtonBox*>();
          if (!choice || !buttons) return;
          // On its round mark (the button is as wide as its column).
          QTest::mouseClick(choice, Qt::LeftButton, Qt::NoModifier, QPoint(6, choice->height() / 2));
          QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        EXPECT_EQ(setup->exec(), QDialog::Accepted);
        return;
      }
      auto& preview = dynamic_cast<TfrmVexPrintPreview&>(dialog);
      if (landscape) {
        QTest::mouseClick(preview.ToolBar1->widgetForAction(preview.actConfigure), Qt::LeftButton);
        test_support::run_event_passes();
        const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
        QDir().mkpath(dir);
        EXPECT_TRUE(preview.grab().save(dir + QStringLiteral("/report_landscape_preview.png")));
      }
      QTest::mouseClick(preview.AlignedButton1, Qt::LeftButton);
    });
    window->actJoistAnalyzeExecute(window.get());
    EXPECT_EQ(setups, landscape ? 1 : 0);
    EXPECT_EQ(printer.pageLayout().orientation(), landscape ? QPageLayout::Landscape : QPageLayout::Portrait);
  }

  QPrinter& printer = vcl::Printer();

 private:
  QString m_file;
  QPrinter::OutputFormat m_format;
};

// The New joist's report with Verbose Output on, printed in portrait and
// then on landscape pages: every line of the portrait print is in the
// landscape print's text (but the run time, which is the new analysis's,
// and the titles of columns that continue a section, which fall where the
// columns break); every word lies on its page; and each page ends with the
// disclaimer and the notice line.
TEST_F(ReportPrintWhole, ALandscapePagePrintsTheWholeReport) {
  if (!window->actOptionVerboseOutput->isChecked()) window->actOptionVerboseOutput->trigger();
  const std::string portrait = folder.path("portrait.pdf");
  const std::string landscape = folder.path("landscape.pdf");
  print_report(portrait);
  print_report(landscape, true);

  std::string printed;
  for (const std::string& line : pdf_lines(landscape)) printed += line + " ";
  const QRegularExpression run_time(QStringLiteral("\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d"));
  const std::vector<std::string> lines = pdf_lines(portrait);
  ASSERT_GT(lines.size(), 40u);
  int compared = 0;
  for (const std::string& line : lines) {
    const QString text = QString::fromStdString(line);
    if (text.contains(run_time) || text.endsWith(QLatin1String("[cont'd]"))) continue;
    ++compared;
    EXPECT_NE(printed.find(line), std::string::npos) << "not in the landscape print: " << line;
  }
  EXPECT_GT(compared, 40);

  // Landscape letter pages, more than one; nothing off them; the notice
  // line at the foot of each.
  const std::vector<pdf_word> words = pdf_words(landscape);
  ASSERT_FALSE(words.empty());
  std::vector<int> notices(static_cast<std::size_t>(words.back().page) + 1, 0);
  for (const pdf_word& w : words) {
    EXPECT_GT(w.page_width, w.page_height) << "a portrait page";
    EXPECT_GE(w.x_min, 0) << w.text;
    EXPECT_GE(w.y_min, 0) << w.text;
    EXPECT_LE(w.x_max, w.page_width) << w.text;
    EXPECT_LE(w.y_max, w.page_height) << w.text;
    if (w.text != "unaltered") continue;
    ++notices[static_cast<std::size_t>(w.page)];
    EXPECT_GT(w.y_max, w.page_height - 36) << "the notice line is not at the page's foot";
  }
  EXPECT_GE(words.back().page, 2);
  for (int page = 1; page <= words.back().page; ++page)
    EXPECT_EQ(notices[static_cast<std::size_t>(page)], 1) << "page " << page;
  const std::string review = std::string(BRINDLAST_REVIEW_DIR) + "/report_landscape_print_page";
  static_cast<void>(command_output("pdftoppm -r 60 -png '" + landscape + "' '" + review + "' 2>/dev/null"));
}

// Initials longer than their cell holds at the header's size print whole,
// in smaller type, inside the cell under "By" (x 6.0 to 6.35 inches).
TEST_F(ReportPrintWhole, TheInitialsPrintWhole) {
  for (const char* initials : {"MWB", "JQ X"}) {
    SCOPED_TRACE(initials);
    dialogs.input_answers.push_back(QString::fromLatin1(initials));
    window->UpdateActions();  // the idle update after the last analysis
    window->actOptionInitials->trigger();
    const std::string pdf = folder.path("report.pdf");
    print_report(pdf);
    // The initials' words as printed, in the cell (from the corner of the
    // page's printable area, where the report's inches start).
    const QRectF area = printer.pageLayout().paintRect(QPageLayout::Point);
    std::string printed;
    for (const pdf_word& w : pdf_words(pdf)) {
      const double x = w.x_min - area.left();
      const double y = w.y_min - area.top();
      if (x < 6.0 * 72 - 1 || y < 0.3 * 72 || y > 0.55 * 72 || x > 6.35 * 72) continue;
      EXPECT_LE(w.x_max - area.left(), 6.35 * 72) << w.text;
      printed += (printed.empty() ? "" : " ") + w.text;
    }
    EXPECT_EQ(printed, initials);
  }
}

}  // namespace
