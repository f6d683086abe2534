// The preview dialog and its form: Execute's answer, the paging buttons, the
// wheel, and printing what was previewed. Writes review/print_preview.png.

#include <gtest/gtest.h>

#include <QDir>
#include <QEventLoop>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "common/dialog_recorder.h"
#include "common/error_text.h"
#include "common/modal_user.h"
#include "print_fixture.h"
#include "vcl/Graphics.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/ActionList.h"
#include "vcl/qt/Canvas.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexPrintPreview.h"
#include "vex_bcb/TVexPrintPreviewDialog.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace {

using print_test::test_document;
using test_support::error_text;
using test_support::modal_user;
using vex_bcb::TVexPrintPreviewDialog;

// Runs the event loop for a while; it waits, so the application goes idle
// and the actions update.
void run_loop(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TfrmVexPrintPreview& form_of(QDialog& dialog) { return dynamic_cast<TfrmVexPrintPreview&>(dialog); }

class PreviewDialog : public print_test::PrinterTest {
 protected:
  PreviewDialog() {
    print_to_pdf();
    m_dialog.Form()->Preview->SetScreenDpi(100);
    m_dialog.SetOnPrintPage(m_document.handler());
  }

  test_document m_document;
  TVexPrintPreviewDialog m_dialog;
};

TEST_F(PreviewDialog, ExecuteAnswersWhetherTheUserChosePrint) {
  struct row {
    const char* how;
    std::function<void(TfrmVexPrintPreview&)> close;
    bool result;
  };
  const row rows[] = {
      {"Print button", [](TfrmVexPrintPreview& f) { QTest::mouseClick(f.AlignedButton1, Qt::LeftButton); }, true},
      {"Enter", [](TfrmVexPrintPreview& f) { QTest::keyClick(&f, Qt::Key_Return); }, true},
      {"Cancel button", [](TfrmVexPrintPreview& f) { QTest::mouseClick(f.AlignedButton2, Qt::LeftButton); }, false},
      {"Escape", [](TfrmVexPrintPreview& f) { QTest::keyClick(&f, Qt::Key_Escape); }, false},
      {"close box", [](TfrmVexPrintPreview& f) { f.close(); }, false},
  };
  for (const row& r : rows) {
    m_document.calls.clear();
    modal_user user([&](QDialog& dialog) { r.close(form_of(dialog)); });
    EXPECT_EQ(m_dialog.Execute(), r.result) << r.how;
    EXPECT_EQ(user.runs, 1) << r.how;
    // Every Execute renders the pages anew.
    EXPECT_EQ(m_document.calls.size(), 1u) << r.how;
  }
}

TEST_F(PreviewDialog, FormCaptionsAndButtons) {
  modal_user user([](QDialog& dialog) {
    TfrmVexPrintPreview& form = form_of(dialog);
    EXPECT_EQ(form.windowTitle(), "Print Preview");
    EXPECT_EQ(form.minimumSize(), QSize(400, 400));
    EXPECT_EQ(form.AlignedButton1->text(), "&Print");
    EXPECT_EQ(form.AlignedButton2->text(), "Cancel");
    EXPECT_TRUE(form.AlignedButton1->isDefault());
    EXPECT_EQ(form.AlignedButton1->size(), QSize(75, 25));
    // Print left of Cancel, both at the right.
    EXPECT_LT(form.AlignedButton1->x(), form.AlignedButton2->x());
    const struct {
      vcl::Action* action;
      const char* caption;
      const char* hint;
      int image;
    } actions[] = {{form.actPreviousPage, "&Previous Page", "Previous Page", 0},
                   {form.actNextPage, "&Next Page", "Next Page", 1},
                   {form.actSelectPrinter, "&Select Printer", "Select Printer", 2},
                   {form.actConfigure, "&Configure Printer", "Configure Printer", 3}};
    for (const auto& a : actions) {
      EXPECT_EQ(a.action->text(), a.caption);
      EXPECT_EQ(a.action->toolTip(), a.hint);
      EXPECT_EQ(a.action->ImageIndex(), a.image);
      EXPECT_FALSE(a.action->icon().isNull()) << a.caption;
    }
    form.close();
  });
  m_dialog.Execute();
}

TEST_F(PreviewDialog, PagingButtonsShowOnlyWhenTheyCanAct) {
  struct state {
    bool previous;
    bool next;
  };
  // Each action, its tool button and the separator after the two.
  const auto expect_paging = [](TfrmVexPrintPreview& form, state s, const char* where) {
    EXPECT_EQ(form.actPreviousPage->isVisible(), s.previous) << where;
    EXPECT_EQ(form.actPreviousPage->isEnabled(), s.previous) << where;
    EXPECT_EQ(form.actNextPage->isVisible(), s.next) << where;
    EXPECT_EQ(form.actNextPage->isEnabled(), s.next) << where;
    EXPECT_EQ(form.ToolBar1->widgetForAction(form.actPreviousPage)->isVisible(), s.previous) << where;
    EXPECT_EQ(form.ToolBar1->widgetForAction(form.actNextPage)->isVisible(), s.next) << where;
    EXPECT_EQ(form.tbSpacer->isVisible(), s.previous || s.next) << where;
    EXPECT_TRUE(form.ToolBar1->widgetForAction(form.actSelectPrinter)->isVisible()) << where;
  };

  m_document.pages = 3;
  modal_user three([&](QDialog& dialog) {
    TfrmVexPrintPreview& form = form_of(dialog);
    EXPECT_EQ(form.Preview->PageIndex(), 1);
    expect_paging(form, {false, true}, "page 1 of 3");
    form.actNextPage->trigger();
    run_loop(10);
    expect_paging(form, {true, true}, "page 2 of 3");
    form.actNextPage->trigger();
    run_loop(10);
    EXPECT_EQ(form.Preview->PageIndex(), 3);
    expect_paging(form, {true, false}, "page 3 of 3");
    form.actPreviousPage->trigger();
    EXPECT_EQ(form.Preview->PageIndex(), 2);
    form.close();
  });
  m_dialog.Execute();

  m_document.pages = 1;
  modal_user one([&](QDialog& dialog) {
    expect_paging(form_of(dialog), {false, false}, "one page");
    dialog.close();
  });
  m_dialog.Execute();
}

TEST_F(PreviewDialog, WheelScrollsFivePixelsANotch) {
  modal_user user([](QDialog& dialog) {
    TfrmVexPrintPreview& form = form_of(dialog);
    QScrollBar* bar = form.Preview->verticalScrollBar();
    ASSERT_GT(bar->maximum(), 20);  // the page is taller than the view
    const auto turn = [&](QWidget* target, int delta) {
      const QPointF at(target->width() / 2.0, target->height() / 2.0);
      QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(target, &wheel);
    };
    bar->setValue(0);
    // Towards the user: the page moves down by trunc(240 / 24).
    turn(form.Preview->viewport(), -240);
    EXPECT_EQ(bar->value(), 10);
    turn(form.Preview->viewport(), 120);
    EXPECT_EQ(bar->value(), 5);
    // Less than a tenth of a notch moves nothing.
    turn(form.Preview->viewport(), -23);
    EXPECT_EQ(bar->value(), 5);
    // Over the tool bar the form scrolls the page all the same.
    turn(form.ToolBar1, -120);
    EXPECT_EQ(bar->value(), 10);
    dialog.close();
  });
  m_dialog.Execute();
}

TEST_F(PreviewDialog, HandlerErrorPassesOnBeforeTheFormShows) {
  m_document.throw_on = 1;
  modal_user user(nullptr);
  EXPECT_EQ(error_text([&] { m_dialog.Execute(); }), "drawing failed");
  EXPECT_EQ(user.runs, 0);
}

// On the offscreen platform with nobody standing in for the user (a batch
// run without a display) no page is drawn, not even one whose drawing
// fails, and Execute answers Cancel.
TEST_F(PreviewDialog, WhereNobodyCanSeeItNoPageIsDrawn) {
  m_document.pages = 3;
  m_document.throw_on = 2;
  EXPECT_FALSE(m_dialog.Execute());
  EXPECT_TRUE(m_document.calls.empty());
  EXPECT_EQ(m_dialog.Form()->Preview->PageCount(), 0);
  EXPECT_FALSE(m_dialog.Form()->isVisible());
}

TEST_F(PreviewDialog, PrintGivesAsManyPagesAsThePreview) {
  const std::string pdf = print_to_pdf(0, "report.pdf");
  m_document.pages = 2;
  bool printed = false;
  {
    modal_user user([](QDialog& dialog) { QTest::mouseClick(form_of(dialog).AlignedButton1, Qt::LeftButton); });
    printed = m_dialog.Execute();
  }
  ASSERT_TRUE(printed);
  m_document.calls.clear();
  m_dialog.Print();
  EXPECT_EQ(m_document.page_numbers(), (std::vector<int>{1, 2}));
  EXPECT_EQ(m_dialog.Form()->Preview->PageCount(), 2);
  EXPECT_EQ(pdf_pages(pdf), 2);
}

// Print with nowhere to print opens the printer selection instead of
// closing the preview: a selection that leaves no printer keeps the preview
// open with a message saying what to do; one that picks a PDF file prints.
TEST_F(PreviewDialog, PrintWithNoPrinterKeepsThePreview) {
  if (!no_printer()) GTEST_SKIP() << "a printer is installed here";
  test_support::DialogRecorder boxes;
  const std::string pdf = m_folder.path("chosen.pdf");
  for (const bool choose_file : {false, true}) {
    const char* how = choose_file ? "a PDF file chosen" : "selection cancelled";
    boxes.boxes.clear();
    int selections = 0;
    bool open_after_print = false;
    modal_user user([&](QDialog& dialog) {
      if (auto* selection = dynamic_cast<QPrintDialog*>(&dialog)) {
        ++selections;
        if (!choose_file) return selection->reject();
        // What the selection does for Print to File: the printer gets the file.
        printer().setOutputFormat(QPrinter::PdfFormat);
        printer().setOutputFileName(QString::fromStdString(pdf));
        return selection->done(QDialog::Accepted);
      }
      TfrmVexPrintPreview& form = form_of(dialog);
      QTest::mouseClick(form.AlignedButton1, Qt::LeftButton);
      open_after_print = form.isVisible();
      if (open_after_print) QTest::mouseClick(form.AlignedButton2, Qt::LeftButton);
    });
    EXPECT_EQ(m_dialog.Execute(), choose_file) << how;
    EXPECT_EQ(selections, 1) << how;
    EXPECT_EQ(open_after_print, !choose_file) << how;
    if (!choose_file) {
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].text,
                "No printer is installed or selected, so nothing was printed. Choose a printer, or Print to File "
                "(PDF), with Select Printer, then press Print again.");
      EXPECT_EQ(boxes.boxes[0].icon, vcl::MsgIcon::Warning);
      continue;
    }
    EXPECT_TRUE(boxes.boxes.empty());
    m_dialog.Print();
    EXPECT_EQ(pdf_pages(pdf), 1);
  }
}

// A page of a small report, sized in inches so that it looks the same on
// screen and on paper.
void draw_review_page(vcl::Canvas* canvas, int page, int width, int height) {
  const int dpi = canvas->PixelsPerInchX();
  const int margin = dpi * 3 / 4;
  canvas->Pen()->Color = clBlack;
  canvas->Brush()->Style = bsClear;
  canvas->Rectangle(margin, margin, width - margin, height - margin);
  canvas->Font()->Name = "Liberation Serif";
  canvas->Font()->Style = TFontStyles() << fsBold;
  canvas->Font()->SetSize(16);
  canvas->TextOut(margin + dpi / 8, margin + dpi / 8, "Test Document");
  canvas->Font()->Style = TFontStyles();
  canvas->Font()->SetSize(10);
  const QString number = QStringLiteral("Page %1 of 2").arg(page);
  canvas->TextOut(width - margin - dpi / 8 - canvas->TextWidth(number), margin + dpi / 8, number);
  canvas->MoveTo(margin, margin + dpi / 2);
  canvas->LineTo(width - margin, margin + dpi / 2);
  const int line = canvas->TextHeight("Xg") * 3 / 2;
  int y = margin + dpi * 3 / 4;
  for (int i = 1; y + line < height - margin; ++i, y += line)
    canvas->TextOut(margin + dpi / 8, y, QStringLiteral("Line %1 of page %2: some text of the test document.").arg(i).arg(page));
  canvas->Brush()->Style = bsSolid;
  canvas->Brush()->Color = clSilver;
  canvas->FillRect({width / 2, margin + dpi, width - margin - dpi / 4, margin + 3 * dpi});
}

TEST_F(PreviewDialog, ReviewPicture) {
  m_dialog.Form()->Preview->SetScreenDpi(0);
  m_dialog.SetOnPrintPage([](QObject*, vcl::Canvas* canvas, int page, int width, int height, bool& more) {
    draw_review_page(canvas, page, width, height);
    more = page < 2;
  });
  modal_user user([](QDialog& dialog) {
    dialog.resize(880, 640);  // the whole width of a page at 96 per inch
    run_loop(20);
    const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(dialog.grab().save(dir + QStringLiteral("/print_preview.png")));
    dialog.close();
  });
  m_dialog.Execute();
  EXPECT_EQ(m_dialog.Form()->Preview->PageCount(), 2);
}

}  // namespace
