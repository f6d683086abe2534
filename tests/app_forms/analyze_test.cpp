// The Analyze command on the offscreen platform, with the data folder in a
// temporary folder: what it writes, what it opens and shows, the busy state
// while it runs and the state it leaves on every way out.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "analysis/structure_plane_frame.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "app/forms/frmProgressConcentratedLiveLoad.h"
#include "common/modal_user.h"
#include "common/scoped_env.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/chord_type.h"
#include "joist/exception_position_faults.h"
#include "joist/missing_member.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "main_window_fixture.h"
#include "stdplus/silent.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/Printer.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexPrintPreview.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/TVexSpinEdit.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace {

namespace fs = std::filesystem;
using test_support::modal_user;

// Every control's own cursor: whether it has one, and its shape.
struct cursor_state {
  const QWidget* control;
  bool own;
  Qt::CursorShape shape;
  bool operator==(const cursor_state&) const = default;
};

std::vector<cursor_state> cursors_of(const QWidget& window) {
  std::vector<cursor_state> states{{&window, window.testAttribute(Qt::WA_SetCursor), window.cursor().shape()}};
  for (const QWidget* w : window.findChildren<QWidget*>())
    if (!w->isWindow()) states.push_back({w, w->testAttribute(Qt::WA_SetCursor), w->cursor().shape()});
  return states;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class AnalyzeCommand : public test_support::MainWindowTest {
 protected:
  // The output folder as the data folder's path leads to it.
  std::string output(const std::string& name = "") const {
    return (fs::path(folder.path("data")) / "BrindlastSelector" / name).string();
  }
  std::string failure_log() const { return output("BrindlastSelector.failure.log"); }

  // The window shows none of the busy state, and every control has the
  // cursor it had before.
  void expect_idle(const std::vector<cursor_state>& cursors_before) const {
    EXPECT_FALSE(window->m_busy);
    EXPECT_EQ(window->actJoistAnalyze->ImageIndex(), 9);
    EXPECT_FALSE(window->actJoistAnalyzeCancel->isVisible());
    EXPECT_TRUE(window->editSpan->isEnabled());
    const std::vector<cursor_state> now = cursors_of(*window);
    ASSERT_EQ(now.size(), cursors_before.size());
    for (std::size_t i = 0; i < now.size(); ++i)
      EXPECT_TRUE(now[i] == cursors_before[i])
          << now[i].control->metaObject()->className() << " " << now[i].control->objectName().toStdString() << " own "
          << now[i].own << "/" << cursors_before[i].own << " shape " << now[i].shape << "/" << cursors_before[i].shape;
  }

  void add_cll(const std::string& increment = "1.0\"") {
    auto scan = std::make_unique<brindlast::advanced_concentrated_live_load>();
    scan->set_scan_increment(increment);
    joist().add_advanced(std::move(scan));
  }

  test_support::scoped_env data_home{"XDG_DATA_HOME", folder.path("data").c_str()};
};

TEST_F(AnalyzeCommand, ASupportBeyondTheSpanStopsWithTheWarningAndAnalysesNothing) {
  auto pin = std::make_unique<brindlast::support_pin>();
  pin->set_position("13'");
  joist().add_support(std::move(pin));
  const std::vector<cursor_state> before = cursors_of(*window);
  modal_user preview([](QDialog& dialog) { dialog.reject(); });

  window->actJoistAnalyzeExecute(window.get());

  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text,
            "Analysis cannot continue due to the following:\n  One or more supports is beyond the length of the joist.");
  EXPECT_EQ(dialogs.boxes[0].caption, "Warning");
  EXPECT_EQ(dialogs.boxes[0].buttons, vcl::MsgButtons::Ok);
  EXPECT_EQ(preview.runs, 0);
  EXPECT_EQ(dialogs.beeps, 0);
  EXPECT_FALSE(fs::exists(output()));
  for (const auto& pass : joist().passes()) EXPECT_FALSE(pass->analysed()) << pass->name();
  expect_idle(before);
}

// A support set that cannot hold the joist is refused the same way, with
// what it misses: here a single roller lets the joist slide and turn.
TEST_F(AnalyzeCommand, SupportsThatCannotHoldTheJoistStopWithTheWarning) {
  joist().erase_support(joist().supports_begin());
  auto roller = std::make_unique<brindlast::support_roller>();
  roller->set_position("6'");
  joist().add_support(std::move(roller));
  modal_user preview([](QDialog& dialog) { dialog.reject(); });

  window->actJoistAnalyzeExecute(window.get());

  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text,
            "Analysis cannot continue due to the following:"
            "\n  The supports do not hold the joist horizontally: at least one support must fix "
            "horizontal movement (a pin)."
            "\n  The supports do not stop the joist turning: two supports at different places must "
            "fix vertical movement, or one support must fix rotation (a fixed support).");
  EXPECT_EQ(dialogs.boxes[0].caption, "Warning");
  EXPECT_EQ(preview.runs, 0);
  for (const auto& pass : joist().passes()) EXPECT_FALSE(pass->analysed()) << pass->name();
}

// A cut that starts before the left end is named under the same warning
// whichever chord it cuts: on the bottom chord it takes out the chord the
// pin at the left end stands on, so no pass can be built; on the top chord
// the passes are built and the validation names it.
TEST_F(AnalyzeCommand, ACutBeforeTheLeftEndStopsWithTheWarningOnEitherChord) {
  for (const brindlast::chord_type chord : {brindlast::chord_type::bottom, brindlast::chord_type::top}) {
    SCOPED_TRACE(brindlast::chord_type_name(chord));
    auto cut = std::make_unique<brindlast::missing_member>();
    cut->set_from("-3\"");
    cut->set_to("2'");
    cut->set_chord(chord);
    // The window rebuilds the joist as the list changes; the bottom chord's
    // cut keeps the passes from being built there already.
    try {
      joist().add_advanced(std::move(cut));
    } catch (const brindlast::exception_position_faults&) {
      EXPECT_EQ(chord, brindlast::chord_type::bottom);
    }
    dialogs.boxes.clear();
    modal_user preview([](QDialog& dialog) { dialog.reject(); });

    window->actJoistAnalyzeExecute(window.get());

    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text,
              "Analysis cannot continue due to the following:\n  One or more missing members has a negative "
              "position.");
    EXPECT_EQ(dialogs.boxes[0].caption, "Warning");
    EXPECT_EQ(preview.runs, 0);
    EXPECT_FALSE(window->m_busy);
    joist().erase_advanced(joist().advanced_begin());
  }
}

TEST_F(AnalyzeCommand, FullOutputWritesTheDumpsAndTheStylesheetAndOpensTheDlDump) {
  window->actOptionFullOutput->setChecked(true);
  int preview_pages = 0;
  modal_user preview([&](QDialog& dialog) {
    preview_pages = dynamic_cast<TfrmVexPrintPreview&>(dialog).Preview->PageCount();
    dialog.reject();
  });

  window->actJoistAnalyzeExecute(window.get());

  EXPECT_TRUE(dialogs.boxes.empty());
  ASSERT_FALSE(joist().passes().empty());
  for (const auto& pass : joist().passes()) {
    EXPECT_TRUE(pass->analysed()) << pass->name();
    EXPECT_TRUE(fs::exists(output(pass->name() + ".in.xml"))) << pass->name();
    EXPECT_TRUE(fs::exists(output(pass->name() + ".out.xml"))) << pass->name();
  }
  // The stylesheet built into the program.
  EXPECT_EQ(read_file(output("view.xsl")), read_file(BRINDLAST_VIEW_XSL));
  EXPECT_NE(read_file(output("view.xsl")).find("xsl:stylesheet"), std::string::npos);
  EXPECT_EQ(dialogs.documents, std::vector<QString>{QString::fromStdString(output("DL.out.xml"))});
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_NE(read_file(failure_log()).find("DL failures"), std::string::npos);
  // The preview ran once, over the composed report.
  EXPECT_EQ(preview.runs, 1);
  EXPECT_GE(preview_pages, 1);
  EXPECT_FALSE(window->m_busy);
}

TEST_F(AnalyzeCommand, WithoutFullOutputAFreshDataFolderStillGetsTheFailureLog) {
  ASSERT_FALSE(fs::exists(folder.path("data")));
  window->actOptionFullOutput->setChecked(false);
  modal_user preview([](QDialog& dialog) { dialog.reject(); });

  window->actJoistAnalyzeExecute(window.get());

  EXPECT_NE(read_file(failure_log()).find("DL failures"), std::string::npos);
  EXPECT_TRUE(fs::exists(folder.path("data") + "/BrindlastSelector.pass.log"));
  for (const auto& entry : fs::directory_iterator(output()))
    EXPECT_NE(entry.path().extension(), ".xml") << entry.path();
  EXPECT_FALSE(fs::exists(output("view.xsl")));
  EXPECT_TRUE(dialogs.documents.empty());
  EXPECT_EQ(preview.runs, 1);
}

TEST_F(AnalyzeCommand, TheFailureLogIsRewrittenAndTheFloatingWindowsFollowTheirOptions) {
  fs::create_directories(output());
  { std::ofstream(failure_log()) << "an old analysis\n"; }
  window->actOptionDisplayMemberOutputs->setChecked(true);
  window->actOptionDisplayNodeOutputs->setChecked(false);
  modal_user preview([](QDialog& dialog) { dialog.reject(); });

  window->actJoistAnalyzeExecute(window.get());

  const std::string log = read_file(failure_log());
  EXPECT_EQ(log.find("an old analysis"), std::string::npos);
  EXPECT_NE(log.find("DL failures"), std::string::npos);
  // Closing the preview without printing still shows the chosen window.
  EXPECT_TRUE(window->m_member_window->isVisible());
  EXPECT_FALSE(window->m_node_window->isVisible());
}

// An output that cannot be written is named to the designer in one box
// after the analysis, with the file and the reason, and the report still
// shows; the outputs that could be written are. The window's own box stands
// in for the standard error that a run without a display names it on.
TEST_F(AnalyzeCommand, OutputsThatCannotBeWrittenAreNamedInOneBoxAndTheReportShows) {
  fs::create_directories(failure_log());  // a folder where the log goes
  window->actOptionFullOutput->setChecked(false);
  modal_user preview([](QDialog& dialog) { dialog.reject(); });
  testing::internal::CaptureStderr();

  window->actJoistAnalyzeExecute(window.get());

  EXPECT_EQ(testing::internal::GetCapturedStderr().find("Could not write"), std::string::npos);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text.toStdString(),
            "These files could not be written:\nCould not write file \"" + failure_log() +
                "\": it is a folder");
  EXPECT_EQ(dialogs.boxes[0].icon, vcl::MsgIcon::Warning);
  EXPECT_TRUE(fs::is_directory(failure_log()));
  EXPECT_TRUE(fs::exists(folder.path("data") + "/BrindlastSelector.pass.log"));
  EXPECT_EQ(preview.runs, 1);
  EXPECT_FALSE(window->m_busy);

  // A second run names it again: the box is the designer's only word of it.
  window->actJoistAnalyzeExecute(window.get());
  EXPECT_EQ(dialogs.boxes.size(), 2u);
}

// A print job that cannot start keeps the report: after the message the
// preview opens again, and its Cancel ends the command.
TEST_F(AnalyzeCommand, APrintThatCannotStartOpensThePreviewAgain) {
  QPrinter& printer = vcl::Printer();
  const QString former_file = printer.outputFileName();
  printer.setOutputFormat(QPrinter::PdfFormat);
  // A file in a folder that does not exist cannot be written.
  printer.setOutputFileName(QString::fromStdString(folder.path("missing/report.pdf")));
  int runs = 0;
  modal_user preview([&](QDialog& dialog) {
    auto& form = dynamic_cast<TfrmVexPrintPreview&>(dialog);
    QTest::mouseClick(++runs == 1 ? form.AlignedButton1 : form.AlignedButton2, Qt::LeftButton);
  });
  window->actJoistAnalyzeExecute(window.get());
  printer.setOutputFileName(former_file);

  EXPECT_EQ(runs, 2);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].caption, "Print");
  EXPECT_EQ(dialogs.boxes[0].text,
            "The print job could not be started. Choose a printer, or Print to File (PDF), with Select Printer, "
            "then press Print again.");
  EXPECT_EQ(dialogs.boxes[0].icon, vcl::MsgIcon::Warning);
  EXPECT_FALSE(window->m_busy);
}

TEST_F(AnalyzeCommand, AnErrorDuringTheAnalysisRestoresEveryState) {
  // The scan refuses an increment of 0 from inside the analysis.
  add_cll("0");
  const std::vector<cursor_state> before = cursors_of(*window);
  modal_user preview([](QDialog& dialog) { dialog.reject(); });

  EXPECT_THROW(window->actJoistAnalyzeExecute(window.get()), std::runtime_error);
  expect_idle(before);
  EXPECT_EQ(preview.runs, 0);

  // Through the action (enabled again when the loop goes idle) the error
  // reaches the error display.
  window->UpdateActions();
  window->actJoistAnalyze->trigger();
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_TRUE(dialogs.errors()[0].startsWith("Cannot run test because ")) << dialogs.errors()[0].toStdString();
  expect_idle(before);
}

TEST_F(AnalyzeCommand, WhileBusyTheInputsAreDisabledAndASecondAnalyzeIsIgnored) {
  const std::string span = joist().span_text();
  bool checked = false;
  modal_user preview([&](QDialog& dialog) {
    // The preview is modal inside the command: the window is busy.
    checked = true;
    EXPECT_TRUE(window->m_busy);
    EXPECT_EQ(window->actJoistAnalyze->ImageIndex(), 10);
    EXPECT_TRUE(window->actJoistAnalyzeCancel->isVisible());
    EXPECT_EQ(window->cursor().shape(), Qt::WaitCursor);
    EXPECT_EQ(window->editSpan->cursor().shape(), Qt::WaitCursor);
    for (QWidget* input : window->m_input_controls) EXPECT_FALSE(input->isEnabled()) << input->objectName().toStdString();
    window->UpdateActions();
    EXPECT_FALSE(window->actJoistAnalyze->isEnabled());
    EXPECT_TRUE(window->actJoistAnalyzeCancel->isEnabled());
    // A span typed meanwhile does not reach the joist being analysed.
    window->editSpan->setText("20'");
    EXPECT_EQ(joist().span_text(), span);
    window->actJoistAnalyzeExecute(window.get());
    dialog.reject();
  });

  window->actJoistAnalyzeExecute(window.get());

  EXPECT_TRUE(checked);
  EXPECT_EQ(preview.runs, 1);
  EXPECT_EQ(dialogs.beeps, 1);
  EXPECT_FALSE(window->m_busy);
  for (QWidget* input : window->m_input_controls) EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString();
}

TEST_F(AnalyzeCommand, CancelInTheProgressWindowEndsTheScanSilentlyAndRestoresTheJoist) {
  add_cll();
  const std::size_t loads = joist().loads_count();
  const std::vector<cursor_state> before = cursors_of(*window);
  modal_user preview([](QDialog& dialog) { dialog.reject(); });

  // Presses Cancel as soon as the scan shows its window, while it pumps.
  bool pressed = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (pressed) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* progress = dynamic_cast<TformProgressConcentratedLiveLoad*>(w);
      if (progress == nullptr || !progress->isVisible()) continue;
      // It opens at the main window's lower right corner.
      EXPECT_EQ(progress->frameGeometry().right(), window->frameGeometry().right());
      EXPECT_EQ(progress->frameGeometry().bottom(), window->frameGeometry().bottom());
      EXPECT_EQ(progress->spinMagnitude->GetValue(), 2000);
      EXPECT_EQ(progress->lengthApplication->text(), "2.5'");
      progress->btnCancel->click();
      pressed = true;
    }
  });
  user.start(0);

  window->actJoistAnalyze->trigger();
  user.stop();

  EXPECT_TRUE(pressed);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(preview.runs, 0);
  EXPECT_TRUE(window->IsCancelRequested());
  EXPECT_FALSE(fs::exists(failure_log()));
  // The joist has its own loads and passes back, unsolved.
  EXPECT_EQ(joist().loads_count(), loads);
  ASSERT_FALSE(joist().passes().empty());
  for (const auto& pass : joist().passes()) {
    EXPECT_NE(pass->name(), "CLL");
    EXPECT_FALSE(pass->analysed()) << pass->name();
  }
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_EQ(dynamic_cast<TformProgressConcentratedLiveLoad*>(w), nullptr);
  expect_idle(before);

  // The next Analyze clears the request and runs to its end.
  // A second scan toggles the first off.
  EXPECT_THROW(joist().add_advanced(std::make_unique<brindlast::advanced_concentrated_live_load>()),
               stdplus::silent);
  window->actJoistAnalyzeExecute(window.get());
  EXPECT_FALSE(window->IsCancelRequested());
  EXPECT_EQ(preview.runs, 1);
}

// A box typed during the scan with a text the joist refuses (the floor
// orientation, which stays open while the window is busy) stops the
// rebuild that ends the scan, which would give its results their passes:
// the analysis ends there naming the box, with no report of passes that
// were not rebuilt and no failure log.
TEST_F(AnalyzeCommand, AnOrientationRefusedDuringTheScanEndsTheAnalysisNamingIt) {
  add_cll("3'");
  window->pnlFloorPosition->setVisible(true);
  const std::vector<cursor_state> before = cursors_of(*window);
  modal_user preview([](QDialog& dialog) { dialog.reject(); });
  bool typed = false;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    if (typed) return;
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* progress = dynamic_cast<TformProgressConcentratedLiveLoad*>(w);
      if (progress == nullptr || !progress->isVisible()) continue;
      QLineEdit* box = window->spinFloorOrientation;
      ASSERT_TRUE(box->isEnabled());
      box->selectAll();
      QTest::keyClicks(box, QStringLiteral("-5"));
      typed = true;
    }
  });
  user.start(0);
  window->actJoistAnalyze->trigger();
  user.stop();

  EXPECT_TRUE(typed);
  EXPECT_EQ(preview.runs, 0);
  EXPECT_EQ(test_support::error_texts(dialogs),
            std::vector<std::string>{"The joist could not be rebuilt after the concentrated live load scan: "
                                     "Orientation \"-5\" is less than 0"});
  EXPECT_EQ(panel(7), "<ERROR: Orientation \"-5\" is less than 0>");
  EXPECT_TRUE(joist().passes().empty());
  EXPECT_FALSE(fs::exists(failure_log()));
  expect_idle(before);
}

TEST_F(AnalyzeCommand, StepPausesAfterEachPositionAndCancelWhilePausedEndsAfterTheNext) {
  add_cll();
  modal_user preview([](QDialog& dialog) { dialog.reject(); });

  // The user: Step as soon as the window shows, Step again when the scan
  // waits after position 0, Cancel when it waits after position 1.
  int stage = 0;
  long double last_position = -1;
  QTimer user;
  QObject::connect(&user, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* progress = dynamic_cast<TformProgressConcentratedLiveLoad*>(w);
      if (progress == nullptr || !progress->isVisible()) continue;
      last_position = progress->position();
      const bool waiting = progress->paused() && !progress->step_requested();
      if (stage == 0) {
        progress->btnStep->click();
        ++stage;
      } else if (stage == 1 && waiting && progress->position() == 0) {
        EXPECT_EQ(progress->btnPause->text(), "Continue");
        progress->btnStep->click();
        ++stage;
      } else if (stage == 2 && waiting && progress->position() == 1) {
        progress->btnCancel->click();
        EXPECT_EQ(progress->btnPause->text(), "Pause");
        ++stage;
      }
    }
  });
  user.start(0);
  window->actJoistAnalyze->trigger();
  user.stop();

  EXPECT_EQ(stage, 3);
  // Resumed by Cancel, the scan did one more position and then ended.
  EXPECT_EQ(last_position, 2);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(preview.runs, 0);
  EXPECT_FALSE(window->m_busy);
}

}  // namespace
