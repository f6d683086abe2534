// The page set up in the preview is the page printed, on every path through
// the print once the printer selection has been used (as the session's
// first print uses it where no printer is installed): the question whether
// to replace the file answered Yes, answered No with another file chosen in
// the selection, answered No with the selection cancelled (nothing printed),
// and the selection opened from the preview's tool bar after the page setup.
// Afterwards the page setup and the preview both show the printer's page.
// Writes review/printed_page_*.png (the first page of each print).

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QLineEdit>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPageSize>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <string>

#include "common/command_output.h"
#include "common/modal_user.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/Printer.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexPrintPreview.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace {

using test_support::command_output;
using test_support::modal_user;

// A PDF's first page in points as pdfinfo reads it, and its text.
struct pdf_page {
  double width = 0;
  double height = 0;
  std::string text;
};

pdf_page read_pdf(const std::string& pdf) {
  pdf_page page;
  const QRegularExpression size(QStringLiteral("Page size:\\s+([0-9.]+) x ([0-9.]+) pts"));
  const auto m = size.match(QString::fromStdString(command_output("pdfinfo '" + pdf + "' 2>/dev/null")));
  if (m.hasMatch()) {
    page.width = m.captured(1).toDouble();
    page.height = m.captured(2).toDouble();
  }
  const std::string text = command_output("pdftotext -l 1 '" + pdf + "' - 2>/dev/null");
  page.text = QString::fromStdString(text).simplified().toStdString();
  return page;
}

// A page as the page setup offers it: its size and orientation.
struct page_choice {
  const char* name;
  QPageSize::PageSizeId size;
  QPageLayout::Orientation orientation;
  // The page in points as it prints.
  double width() const {
    const QSizeF points = QPageSize(size).size(QPageSize::Point);
    return orientation == QPageLayout::Landscape ? points.height() : points.width();
  }
  double height() const {
    const QSizeF points = QPageSize(size).size(QPageSize::Point);
    return orientation == QPageLayout::Landscape ? points.width() : points.height();
  }
};

const page_choice letter_portrait{"Letter portrait", QPageSize::Letter, QPageLayout::Portrait};
const page_choice letter_landscape{"Letter landscape", QPageSize::Letter, QPageLayout::Landscape};
const page_choice legal_portrait{"Legal portrait", QPageSize::Legal, QPageLayout::Portrait};
const page_choice a4_landscape{"A4 landscape", QPageSize::A4, QPageLayout::Landscape};

// What the page setup's controls show.
struct setup_shows {
  QString size;
  bool landscape = false;
};

setup_shows shown_by(QPageSetupDialog& setup) {
  auto* size = setup.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
  auto* landscape = setup.findChild<QRadioButton*>(QStringLiteral("landscape"));
  EXPECT_NE(size, nullptr);
  EXPECT_NE(landscape, nullptr);
  if (!size || !landscape) return {};
  return {size->currentText(), landscape->isChecked()};
}

// The page setup as the user works it: the page's size chosen from the
// list, its orientation clicked, OK pressed; the dialog's own run hands the
// page to the printer.
void set_up(QPageSetupDialog& setup, const page_choice& page) {
  QTimer::singleShot(0, &setup, [&setup, page] {
    auto* size = setup.findChild<QComboBox*>(QStringLiteral("pageSizeCombo"));
    auto* orientation = setup.findChild<QRadioButton*>(
        page.orientation == QPageLayout::Landscape ? QStringLiteral("landscape") : QStringLiteral("portrait"));
    auto* buttons = setup.findChild<QDialogButtonBox*>();
    if (!size || !orientation || !buttons) return;
    const int index = size->findText(QPageSize::name(page.size), Qt::MatchStartsWith);
    if (index >= 0) size->setCurrentIndex(index);
    // On its round mark (the button is as wide as its column).
    QTest::mouseClick(orientation, Qt::LeftButton, Qt::NoModifier, QPoint(6, orientation->height() / 2));
    QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
  });
  EXPECT_EQ(setup.exec(), QDialog::Accepted);
}

// The printer selection as the user works it: Print to File onto the file,
// typed over the name shown, and Print; or Cancel for an empty name.
void select(QPrintDialog& selection, const std::string& pdf) {
  if (pdf.empty()) return selection.reject();
  auto* name = selection.findChild<QLineEdit*>(QStringLiteral("filename"));
  ASSERT_NE(name, nullptr);
  ASSERT_TRUE(name->isEnabled()) << "the selection does not offer Print to File";
  name->setText(QString::fromStdString(pdf));
  auto* buttons = selection.findChild<QDialogButtonBox*>();
  ASSERT_NE(buttons, nullptr);
  QTest::mouseClick(buttons->button(QDialogButtonBox::Ok), Qt::LeftButton);
}

bool landscape_page(const QImage& page) { return page.width() > page.height(); }

class PrintedPage : public test_support::MainWindowTest {
 protected:
  ~PrintedPage() override {
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setOutputFormat(m_format);
    printer.setOutputFileName(m_file);
  }

  // Analyses the joist; the preview and the dialogs that open over it are
  // handed to the functions given (a missing one closes the preview with
  // Cancel, the printer selection with Cancel).
  struct user_steps {
    std::function<void(TfrmVexPrintPreview&)> preview;
    std::function<void(QPageSetupDialog&)> setup;
    std::function<void(QPrintDialog&)> selection;
  };
  void analyse(const user_steps& steps) {
    modal_user user([&](QDialog& dialog) {
      if (auto* setup = qobject_cast<QPageSetupDialog*>(&dialog)) {
        if (steps.setup) steps.setup(*setup);
        return;
      }
      if (auto* selection = qobject_cast<QPrintDialog*>(&dialog)) {
        if (steps.selection)
          steps.selection(*selection);
        else
          selection->reject();
        return;
      }
      auto& preview = dynamic_cast<TfrmVexPrintPreview&>(dialog);
      if (steps.preview) steps.preview(preview);
      if (preview.isVisible()) QTest::mouseClick(preview.AlignedButton2, Qt::LeftButton);
    });
    window->actJoistAnalyzeExecute(window.get());
  }

  // The first print of the session: no file chosen yet, so Print opens the
  // printer selection, where Print to File onto pdf is chosen.
  void first_print(const std::string& pdf) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
    analyse({.preview = [](TfrmVexPrintPreview& p) { QTest::mouseClick(p.AlignedButton1, Qt::LeftButton); },
             .selection = [&](QPrintDialog& s) { select(s, pdf); }});
  }

  // What the preview shows and the page setup offers, seen in a preview
  // of the next analysis, which is then closed.
  struct agreement {
    QImage page;
    setup_shows setup;
  };
  agreement shown_after() {
    agreement seen;
    analyse({.preview =
                 [&](TfrmVexPrintPreview& p) {
                   seen.page = p.Preview->Page(1);
                   QTest::mouseClick(p.ToolBar1->widgetForAction(p.actConfigure), Qt::LeftButton);
                 },
             .setup =
                 [&](QPageSetupDialog& s) {
                   seen.setup = shown_by(s);
                   s.reject();
                 }});
    return seen;
  }

  QPrinter& printer = vcl::Printer();
  QString m_file = printer.outputFileName();
  QPrinter::OutputFormat m_format = printer.outputFormat();
};

// The paths from the preview's Print (or its Select Printer) to the
// printed file, after the page setup: which file prints, and how.
enum class path { replace, another_file, cancelled, select_printer };

struct path_row {
  const char* name;
  path how;
  page_choice page;
};

TEST_F(PrintedPage, ThePageSetUpIsThePagePrintedOnEveryPath) {
  const path_row rows[] = {{"replace: Yes", path::replace, letter_landscape},
                           {"replace: No, another file", path::another_file, letter_landscape},
                           {"replace: No, another file (Legal)", path::another_file, legal_portrait},
                           {"replace: No, selection cancelled", path::cancelled, letter_landscape},
                           {"Select Printer after the page setup", path::select_printer, a4_landscape}};
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  int number = 0;
  for (const path_row& r : rows) {
    SCOPED_TRACE(r.name);
    ++number;
    printer.setPageSize(QPageSize(QPageSize::Letter));
    printer.setPageOrientation(QPageLayout::Portrait);
    const std::string first = folder.path("first" + std::to_string(number) + ".pdf");
    first_print(first);
    ASSERT_EQ(read_pdf(first).width, letter_portrait.width());
    const std::string first_text = test_support::temp_folder::read_file(first);

    const std::string other = folder.path("other" + std::to_string(number) + ".pdf");
    dialogs.boxes.clear();
    dialogs.box_answers = {r.how == path::replace ? vcl::MsgResult::Yes : vcl::MsgResult::No};
    bool preview_landscape = false;
    analyse({.preview =
                 [&](TfrmVexPrintPreview& p) {
                   QTest::mouseClick(p.ToolBar1->widgetForAction(p.actConfigure), Qt::LeftButton);
                   preview_landscape = landscape_page(p.Preview->Page(1));
                   if (r.how == path::select_printer)
                     QTest::mouseClick(p.ToolBar1->widgetForAction(p.actSelectPrinter), Qt::LeftButton);
                   QTest::mouseClick(p.AlignedButton1, Qt::LeftButton);
                 },
             .setup = [&](QPageSetupDialog& s) { set_up(s, r.page); },
             .selection = [&](QPrintDialog& s) { select(s, r.how == path::cancelled ? "" : other); }});
    EXPECT_EQ(preview_landscape, r.page.orientation == QPageLayout::Landscape);
    // The question comes on every path but the selection's, which chose a
    // new file.
    EXPECT_EQ(dialogs.boxes.size(), r.how == path::select_printer ? 0u : 1u);

    const std::string printed = r.how == path::replace || r.how == path::select_printer
                                    ? (r.how == path::replace ? first : other)
                                    : (r.how == path::another_file ? other : "");
    if (printed.empty()) {
      EXPECT_EQ(test_support::temp_folder::read_file(first), first_text) << "the first print was replaced";
      EXPECT_FALSE(QFile::exists(QString::fromStdString(other)));
    } else {
      const pdf_page page = read_pdf(printed);
      EXPECT_NEAR(page.width, r.page.width(), 0.5);
      EXPECT_NEAR(page.height, r.page.height(), 0.5);
      for (const char* line : {"Joist Data", "Reactions", "unaltered printout."})
        EXPECT_NE(page.text.find(line), std::string::npos) << line;
      static_cast<void>(command_output("pdftoppm -r 40 -png -f 1 -l 1 -singlefile '" + printed + "' '" +
                                       dir.toStdString() + "/printed_page_" + std::to_string(number) +
                                       "' 2>/dev/null"));
    }

    // The printer keeps the page set up, and the page setup and the
    // preview show it.
    EXPECT_EQ(printer.pageLayout().orientation(), r.page.orientation);
    EXPECT_EQ(printer.pageLayout().pageSize().id(), r.page.size);
    const agreement seen = shown_after();
    EXPECT_EQ(landscape_page(seen.page), r.page.orientation == QPageLayout::Landscape);
    EXPECT_EQ(seen.setup.landscape, r.page.orientation == QPageLayout::Landscape);
    EXPECT_TRUE(seen.setup.size.startsWith(QPageSize::name(r.page.size))) << seen.setup.size.toStdString();
  }
}

}  // namespace
