#include <QCheckBox>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <QMenu>
#include <QDir>
#include <QPushButton>
#include <QTableWidget>
#include <QTreeView>
#include <QDesktopServices>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QUrl>
#include <cerrno>
#include <functional>

#include "app/forms/TPaintBox.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "app/forms/frmPrivateMain.h"
#include "common/modal_user.h"
#include "common/utf16_text.h"
#include "common/watchdog.h"
#include "main_window_fixture.h"
#include "stdplus/file_replace.h"
#include "stdplus/scope_exit.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/Application.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexBrowseFolder.h"
#include "vex_bcb/TvexfrmAboutDlg.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

using Commands = test_support::MainWindowTest;

// Closes a window as its close box does: the close comes from the window
// system to the window's platform window.
void close_by_user(QWidget* window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
}

// Every option command stores its action's new state and writes the file.
TEST_F(Commands, OptionCommandsWriteTheirKeys) {
  struct row {
    vcl::Action* TformMain::*action;
    bool (brindlast::config::*stored)() const;
    bool inverted;
  };
  const row rows[] = {
      {&TformMain::actOptionFullOutput, &brindlast::config::full_output, false},
      {&TformMain::actOptionVerboseOutput, &brindlast::config::verbose_output, false},
      {&TformMain::actOptionAdvancedLoadCommands, &brindlast::config::advanced_load_commands, false},
      {&TformMain::actOptionDisplayConcentratedLoadComponents,
       &brindlast::config::hide_concentrated_load_components, true},
      {&TformMain::actOptionDisplayMemberOutputs, &brindlast::config::display_member_outputs, false},
      {&TformMain::actOptionDisplayNodeOutputs, &brindlast::config::display_node_outputs, false},
  };
  for (const row& r : rows) {
    vcl::Action* action = (*window).*(r.action);
    const std::string what = action->objectName().toStdString();
    for (int round = 0; round < 2; ++round) {
      const bool before = action->isChecked();
      action->trigger();
      EXPECT_EQ(action->isChecked(), !before) << what;
      EXPECT_EQ((saved().*(r.stored))(), r.inverted ? before : !before) << what;
    }
  }
  // The end-section model state is only written.
  QFile::remove(QString::fromStdString(settings_file()));
  window->actOptionDisplayEndSectionModel->trigger();
  EXPECT_TRUE(window->actOptionDisplayEndSectionModel->isChecked());
  EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(settings_file())));
}

TEST_F(Commands, OptionsAreReadAtConstruction) {
  settings->set_full_output(true);
  settings->set_display_node_outputs(true);
  settings->set_hide_concentrated_load_components(true);
  settings->update_file();
  window.reset();
  window = std::make_unique<TformMain>(nullptr, settings.get());
  EXPECT_TRUE(window->actOptionFullOutput->isChecked());
  EXPECT_TRUE(window->actOptionDisplayNodeOutputs->isChecked());
  EXPECT_FALSE(window->actOptionDisplayMemberOutputs->isChecked());
  EXPECT_FALSE(window->actOptionDisplayConcentratedLoadComponents->isChecked());
  EXPECT_FALSE(window->actOptionVerboseOutput->isChecked());
  // The display switches keep the form's states.
  EXPECT_TRUE(window->actShowNodeNumbers->isChecked());
  EXPECT_TRUE(window->actShowLoads->isChecked());
  EXPECT_FALSE(window->actShowMemberNumbers->isChecked());
  EXPECT_FALSE(window->actOptionDisplayEndSectionModel->isChecked());
}

TEST_F(Commands, DisplaySwitchesToggle) {
  window->actShowMemberNumbers->trigger();
  EXPECT_TRUE(window->actShowMemberNumbers->isChecked());
  window->actShowLoads->trigger();
  EXPECT_FALSE(window->actShowLoads->isChecked());
}

TEST_F(Commands, Initials) {
  dialogs.input_answers.push_back(QStringLiteral("XY"));
  window->actOptionInitials->trigger();
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].caption, "New Initials");
  EXPECT_EQ(dialogs.inputs[0].prompt, "Please provide your initials");
  EXPECT_EQ(dialogs.inputs[0].value, "???");
  EXPECT_EQ(saved().initials(), "XY");

  // Cancel stores the shown value again.
  dialogs.input_answers.push_back(std::nullopt);
  window->actOptionInitials->trigger();
  EXPECT_EQ(dialogs.inputs[1].value, "XY");
  EXPECT_EQ(saved().initials(), "XY");
}

TEST_F(Commands, RegenerateAsksOnlyForAReadOnlyJoist) {
  joist().set_file_name("/tmp/a.jdf");
  window->actJoistRegenerate->trigger();
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(joist().file_name(), "");

  joist().set_embedded_template(true);
  joist().set_file_name("/tmp/a.jaf");
  window->UpdateInputsEnabled();
  dialogs.box_answers.push_back(vcl::MsgResult::No);
  window->actJoistRegenerate->trigger();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "Confirm");
  EXPECT_EQ(dialogs.boxes[0].caption, "Are you sure?");
  EXPECT_EQ(dialogs.boxes[0].buttons, vcl::MsgButtons::YesNo);
  EXPECT_TRUE(joist().embedded_template());
  EXPECT_EQ(joist().file_name(), "/tmp/a.jaf");
  EXPECT_FALSE(window->editSpan->isEnabled());

  dialogs.box_answers.push_back(vcl::MsgResult::Yes);
  window->actJoistRegenerate->trigger();
  EXPECT_FALSE(joist().embedded_template());
  EXPECT_EQ(joist().file_name(), "");
  EXPECT_TRUE(window->editSpan->isEnabled());
}

// While an analysis runs the idle update disables the commands that test
// the busy flag; Exit, Cancel, the User's Guide, the result-window and
// end-section options and the display switches stay available.
TEST_F(Commands, ActionsWhileAnAnalysisRuns) {
  struct row {
    vcl::Action* TformMain::*action;
    bool enabled_while_busy;
  };
  const row rows[] = {
      {&TformMain::actJoistNew, false},
      {&TformMain::actJoistOpen, false},
      {&TformMain::actJoistSave, false},
      {&TformMain::actJoistSaveAs, false},
      {&TformMain::actJoistAnalyze, false},
      {&TformMain::actJoistRegenerate, false},
      {&TformMain::actApplicationAbout, false},
      {&TformMain::actApplicationChangeTemplateFolder, false},
      {&TformMain::actOptionInitials, false},
      {&TformMain::actOptionFullOutput, false},
      {&TformMain::actOptionVerboseOutput, false},
      {&TformMain::actOptionAdvancedLoadCommands, false},
      {&TformMain::actOptionDisplayConcentratedLoadComponents, false},
      {&TformMain::actOptionDeveloperOptions, false},
      {&TformMain::actSupportSimple, false},
      {&TformMain::actLoadUniform, false},
      {&TformMain::actAdvancedGusset, false},
      {&TformMain::actJoistAnalyzeCancel, true},
      {&TformMain::actApplicationExit, true},
      {&TformMain::actApplicationUsersGuide, true},
      {&TformMain::actOptionDisplayMemberOutputs, true},
      {&TformMain::actOptionDisplayNodeOutputs, true},
      {&TformMain::actOptionDisplayEndSectionModel, true},
      {&TformMain::actShowNodeNumbers, true},
      {&TformMain::actShowMemberNumbers, true},
      {&TformMain::actShowLoads, true},
  };
  // Qt keeps a hidden action disabled: Cancel is shown, as during an
  // analysis.
  window->ShowCancelAction();
  for (const bool busy : {true, false}) {
    window->m_busy = busy;
    window->UpdateActions();
    for (const row& r : rows) {
      vcl::Action* action = (*window).*(r.action);
      EXPECT_EQ(action->isEnabled(), !busy || r.enabled_while_busy)
          << action->objectName().toStdString() << (busy ? " busy" : " idle");
    }
  }
}

// The commands themselves refuse while busy, also when run directly; the
// ones that stay available act.
TEST_F(Commands, CommandsThatRefuseWhileBusy) {
  test_support::modal_user nobody([](QDialog&) {});
  window->m_busy = true;
  const brindlast::brindlast* before = window->m_joist.get();
  window->actJoistNewExecute(nullptr);
  window->actJoistOpenExecute(nullptr);
  window->actJoistSaveExecute(nullptr);
  window->actJoistSaveAsExecute(nullptr);
  window->actApplicationAboutExecute(nullptr);
  window->actApplicationChangeTemplateFolderExecute(nullptr);
  window->actOptionDeveloperOptionsExecute(nullptr);
  window->actOptionInitialsExecute(nullptr);
  window->actApplicationUsersGuideExecute(nullptr);
  joist().set_embedded_template(true);
  window->actJoistRegenerateExecute(nullptr);
  window->actOptionFullOutputExecute(nullptr);
  window->actOptionVerboseOutputExecute(nullptr);
  window->actOptionAdvancedLoadCommandsExecute(nullptr);
  EXPECT_EQ(nobody.runs, 0);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_TRUE(dialogs.inputs.empty());
  EXPECT_EQ(window->m_joist.get(), before);
  EXPECT_TRUE(joist().embedded_template());
  EXPECT_FALSE(window->actOptionFullOutput->isChecked());
  EXPECT_FALSE(window->actOptionVerboseOutput->isChecked());
  EXPECT_FALSE(window->actOptionAdvancedLoadCommands->isChecked());
  EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(settings_file())));

  window->actOptionDisplayEndSectionModelExecute(window->actOptionDisplayEndSectionModel);
  window->actOptionDisplayNodeOutputsExecute(window->actOptionDisplayNodeOutputs);
  EXPECT_TRUE(window->actOptionDisplayEndSectionModel->isChecked());
  EXPECT_TRUE(window->m_node_window->isVisible());
  EXPECT_TRUE(saved().display_node_outputs());
  window->m_busy = false;
}

// The guide is opened through the desktop's URL handling next to the
// program; a missing file and a refused open are the shell's errors.
class UrlCatcher : public QObject {
  Q_OBJECT

 public:
  QList<QUrl> urls;

 public slots:
  void open(const QUrl& url) { urls.append(url); }
};

TEST_F(Commands, UsersGuide) {
  const QString guide = QFileInfo(vcl::exe_name()).absolutePath() + "/users_guide.pdf";
  QFile::remove(guide);
  window->actApplicationUsersGuide->trigger();
  ASSERT_EQ(dialogs.errors().size(), 1u);
  // The box shows the message alone.
  EXPECT_EQ(dialogs.errors()[0], "The specified file was not found: \"" + guide +
                                     "\". The User's Guide is the file users_guide.pdf beside the program.");

  {
    QFile file(guide);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  }
  window->actApplicationUsersGuide->trigger();
  ASSERT_EQ(dialogs.errors().size(), 2u);
  EXPECT_EQ(dialogs.errors()[1], "There is no application associated with the given filename extension:pdf");

  UrlCatcher catcher;
  QDesktopServices::setUrlHandler("file", &catcher, "open");
  window->actApplicationUsersGuide->trigger();
  QDesktopServices::unsetUrlHandler("file");
  QFile::remove(guide);
  EXPECT_EQ(dialogs.errors().size(), 2u);
  ASSERT_EQ(catcher.urls.size(), 1);
  EXPECT_EQ(catcher.urls[0], QUrl::fromLocalFile(guide));
}

// A settings file that could not be read holds the user's settings all the
// same: an option changed through the Options menu holds for the session,
// the file stays byte for byte as it was, and the first write says why;
// later changes (a result window closed by its close box) say nothing more.
TEST_F(Commands, ASettingsFileThatWasNotReadIsLeftAsItIs) {
  const std::string text = "[Folders]\r\nTemplateFiles=/home/me/my templates/\r\n\r\n[UserName]\r\nInitials=MWB\r\n";
  const std::string utf16 = test_support::utf16_text(text);
  folder.write("BrindlastSelector.ini", utf16);
  window.reset();
  settings = std::make_unique<brindlast::config>(settings_file());
  window = std::make_unique<TformMain>(nullptr, settings.get());

  QAction* full_output = nullptr;
  for (QAction* entry : window->mnuOptions->actions())
    if (entry->objectName() == QLatin1String("actOptionFullOutput")) full_output = entry;
  ASSERT_NE(full_output, nullptr);
  full_output->trigger();
  EXPECT_TRUE(window->actOptionFullOutput->isChecked());
  EXPECT_TRUE(settings->full_output());
  EXPECT_EQ(test_support::error_texts(dialogs),
            std::vector<std::string>{"Could not write file \"" + settings_file() +
                                     "\": it could not be read (it is UTF-16 text, not 8-bit text), so it is left as "
                                     "it is; the changed settings last until the program ends"});

  window->actOptionDisplayNodeOutputs->trigger();
  ASSERT_TRUE(window->m_node_window->isVisible());
  close_by_user(window->m_node_window);
  EXPECT_FALSE(window->actOptionDisplayNodeOutputs->isChecked());
  EXPECT_EQ(test_support::error_texts(dialogs).size(), 1u);
  EXPECT_TRUE(test_support::temp_folder::read_file(settings_file()) == utf16) << "the settings file was written over";
}

// A settings file whose section lines have blanks around them (as a copy
// from an indented text leaves them) is read whole: its template folder (a
// folder that is not there, named at start in a box and in the status bar)
// and its initials (offered by the Initials command). The file stays as it
// is until a setting changes; the first change writes it whole.
TEST_F(Commands, SettingsLinesWithBlanksAroundThemAreReadAndKeptWhole) {
  const std::string gone = folder.path("gone folder");
  const std::string text =
      "[Folders] \r\nTemplateFiles=" + gone + "\r\n\r\n  [UserName]\r\n  Initials=MWB\r\n";
  folder.write("BrindlastSelector.ini", text);
  window.reset();
  settings = std::make_unique<brindlast::config>(settings_file());
  window = std::make_unique<TformMain>(nullptr, settings.get());

  const std::string refusal = "The template folder \"" + gone + "\" does not exist.";
  const std::string remedy(brindlast::template_folder_remedy);
  EXPECT_EQ(test_support::error_texts(dialogs), std::vector<std::string>{refusal + "\n" + remedy});
  EXPECT_EQ(panel(7).toStdString(), "<ERROR: " + refusal + " " + remedy + ">");
  EXPECT_EQ(window->StatusBar->toolTip().toStdString(), "<ERROR: " + refusal + "\n" + remedy + ">");
  EXPECT_TRUE(test_support::temp_folder::read_file(settings_file()) == text) << "the settings file was written";

  dialogs.input_answers.push_back(QStringLiteral("XY"));
  window->actOptionInitials->trigger();
  ASSERT_EQ(dialogs.inputs.size(), 1u);
  EXPECT_EQ(dialogs.inputs[0].value, "MWB");
  EXPECT_EQ(test_support::error_texts(dialogs).size(), 1u);
  EXPECT_EQ(test_support::temp_folder::read_file(settings_file()),
            "[Folders]\r\nTemplateFiles=" + gone + "\r\n\r\n[UserName]\r\nInitials=XY\r\n\r\n");
  EXPECT_EQ(saved().template_files(), gone);
}

// A command that changes a setting does all its work whether or not the
// settings can be written: the result window shows at once, and a new
// template folder is used at once (here one whose J1212.frame is another
// joist's frame, which turns the span red). The write that failed is named
// after the command, once: for a file that was not read, once in the
// session; for a disk that is full, once a command.
TEST_F(Commands, AnOptionChangeDoesItsWholeWorkWhenTheSettingsCannotBeWritten) {
  const std::string unread_file = test_support::utf16_text("[UserName]\r\nInitials=MWB\r\n");
  const std::string unread = "Could not write file \"" + settings_file() +
                             "\": it could not be read (it is UTF-16 text, not 8-bit text), so it is left as it is; "
                             "the changed settings last until the program ends";
  const std::string full = "Could not write file \"" + settings_file() + "\": No space left on device";
  struct row {
    const char* what;
    bool disk_full;
    std::vector<std::string> after_each;  // the messages after each of the three commands
  };
  const row rows[] = {
      {"a settings file that was not read", false, {unread, unread, unread}},
      {"a disk that is full", true, {full, full + "|" + full, full + "|" + full + "|" + full}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    window.reset();
    QFile::remove(QString::fromStdString(settings_file()));
    if (!r.disk_full) folder.write("BrindlastSelector.ini", unread_file);
    settings = std::make_unique<brindlast::config>(settings_file());
    window = std::make_unique<TformMain>(nullptr, settings.get());
    dialogs.boxes.clear();
    const stdplus::scope_exit room_again([] { stdplus::set_file_replace_calls({}); });
    if (r.disk_full) {
      stdplus::file_replace_calls calls;
      calls.write = [](int, const void*, std::size_t) -> ssize_t {
        errno = ENOSPC;
        return -1;
      };
      stdplus::set_file_replace_calls(calls);
    }
    const auto messages = [&] {
      std::string joined;
      for (const std::string& text : test_support::error_texts(dialogs)) joined += (joined.empty() ? "" : "|") + text;
      return joined;
    };

    window->actOptionDisplayNodeOutputs->trigger();
    EXPECT_TRUE(window->actOptionDisplayNodeOutputs->isChecked());
    EXPECT_TRUE(window->m_node_window->isVisible());
    EXPECT_EQ(messages(), r.after_each[0]);

    window->actOptionDisplayMemberOutputs->trigger();
    EXPECT_TRUE(window->m_member_window->isVisible());
    EXPECT_EQ(messages(), r.after_each[1]);

    const std::string odd = template_folder("odd", {"general.ini"});
    QFile::remove(QString::fromStdString(odd + "/J1212.frame"));
    QFile::copy(QString::fromLatin1(BRINDLAST_TEMPLATE_DIR) + "/J1620.frame",
                QString::fromStdString(odd + "/J1212.frame"));
    settings->set_template_files(odd);
    test_support::modal_user user([](QDialog& modal) { modal.findChild<QPushButton*>("btnOk")->click(); });
    window->actApplicationChangeTemplateFolder->trigger();
    EXPECT_EQ(user.runs, 1);
    EXPECT_EQ(settings->template_files(), odd + "\\");
    EXPECT_TRUE(panel(7).startsWith("<ERROR: The template file ")) << panel(7).toStdString();
    EXPECT_NE(panel(7).indexOf("J1212.frame\" is 20' long and 16\" deep"), -1) << panel(7).toStdString();
    EXPECT_TRUE(red(window->editSpan));
    // One line in the status bar; the tool tip as the message is written.
    EXPECT_EQ(panel(7).indexOf('\n'), -1) << panel(7).toStdString();
    EXPECT_TRUE(window->StatusBar->toolTip().contains(QStringLiteral("deep.\nChoose another template folder")));
    EXPECT_EQ(messages(), r.after_each[2]);

    if (!r.disk_full) {
      EXPECT_TRUE(test_support::temp_folder::read_file(settings_file()) == unread_file)
          << "the settings file was written over";
      // For review: the window with the new folder's refusal in its status
      // bar and the span red, and the node window shown.
      const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
      QDir().mkpath(dir);
      window->resize(1100, 700);
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
      EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/settings_unwritten_main_window.png")));
      EXPECT_TRUE(window->m_node_window->grab().save(dir + QStringLiteral("/settings_unwritten_node_window.png")));
    }
  }
}

TEST_F(Commands, ClosingAResultWindowTurnsItsOptionOff) {
  window->actOptionDisplayNodeOutputs->trigger();
  window->actOptionDisplayMemberOutputs->trigger();
  ASSERT_TRUE(window->m_node_window->isVisible());
  ASSERT_TRUE(window->m_member_window->isVisible());

  // A close that the program makes (as the application's end does) is no
  // choice of the user's.
  window->m_node_window->close();
  EXPECT_FALSE(window->m_node_window->isVisible());
  EXPECT_TRUE(window->actOptionDisplayNodeOutputs->isChecked());
  EXPECT_TRUE(saved().display_node_outputs());

  window->m_node_window->show();
  close_by_user(window->m_node_window);
  EXPECT_FALSE(window->m_node_window->isVisible());
  EXPECT_FALSE(window->actOptionDisplayNodeOutputs->isChecked());
  EXPECT_FALSE(saved().display_node_outputs());
  EXPECT_TRUE(window->actOptionDisplayMemberOutputs->isChecked());
  EXPECT_TRUE(saved().display_member_outputs());
  EXPECT_TRUE(window->m_member_window->isVisible());

  // A rebuild hides both; the option stays.
  window->UpdateJoistFromControls();
  EXPECT_FALSE(window->m_member_window->isVisible());
  EXPECT_TRUE(window->actOptionDisplayMemberOutputs->isChecked());
}

// The application closes every window as it ends: the result windows'
// options stay as the user left them, for the main window's close box and
// for Exit, each a real end of the event loop. (Exit's request to end the
// program stays for the rest of this process.)
TEST_F(Commands, EndingTheProgramKeepsTheResultWindowsOptions) {
  const std::function<void()> exits[] = {[this] { close_by_user(window.get()); },
                                         [this] { window->actApplicationExit->trigger(); }};
  for (const auto& exit : exits) {
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    // Off (from the earlier round) and on again: both windows show.
    for (vcl::Action* option : {window->actOptionDisplayNodeOutputs, window->actOptionDisplayMemberOutputs}) {
      if (option->isChecked()) option->trigger();
      option->trigger();
    }
    ASSERT_TRUE(window->m_node_window->isVisible());
    ASSERT_TRUE(window->m_member_window->isVisible());
    ASSERT_TRUE(saved().display_node_outputs());

    QTimer::singleShot(0, window.get(), exit);
    QTimer too_late;  // ends the loop should the exit not end it
    too_late.setSingleShot(true);
    QObject::connect(&too_late, &QTimer::timeout, [] { QCoreApplication::exit(1); });
    too_late.start(test_support::far_wait_ms);
    ASSERT_EQ(QCoreApplication::exec(), 0);

    EXPECT_FALSE(window->isVisible());
    EXPECT_FALSE(window->m_member_window->isVisible());
    EXPECT_TRUE(window->actOptionDisplayNodeOutputs->isChecked());
    EXPECT_TRUE(window->actOptionDisplayMemberOutputs->isChecked());
    EXPECT_TRUE(saved().display_node_outputs());
    EXPECT_TRUE(saved().display_member_outputs());
  }
}

TEST_F(Commands, TheResultWindowsAreToolWindowsOfTheMainWindow) {
  for (QWidget* w : {static_cast<QWidget*>(window->m_node_window), static_cast<QWidget*>(window->m_member_window)}) {
    EXPECT_EQ(w->windowType(), Qt::Tool);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(w->parentWidget(), window.get());
    EXPECT_FALSE(w->isVisible());
  }
  EXPECT_EQ(window->m_node_window->windowTitle(), "Results [Node]");
  EXPECT_EQ(window->m_member_window->windowTitle(), "Results [Member]");
}

TEST_F(Commands, TheSplitterKeepsTheBottomPanel) {
  int size = 100;
  bool accept = false;
  window->SplitterCanResize(window->Splitter, size, accept);
  EXPECT_EQ(size, 196);
  EXPECT_TRUE(accept);
  size = 250;
  window->SplitterCanResize(window->Splitter, size, accept);
  EXPECT_EQ(size, 250);

  window->show();
  window->resize(800, 700);
  QApplication::processEvents();
  const int total = window->Splitter->sizes()[0] + window->Splitter->sizes()[1];
  window->Splitter->setSizes({total - 50, 50});
  QApplication::processEvents();
  EXPECT_GE(window->pnlBottom->height(), 196);
  window->Splitter->setSizes({total - 300, 300});
  QApplication::processEvents();
  EXPECT_EQ(window->pnlBottom->height(), 300);
}

// The developers' options: defaults, OK writing all seventeen settings,
// and a typed snap length kept as typed.
TEST_F(Commands, DeveloperOptionsRoundTrip) {
  EXPECT_EQ(window->actOptionDeveloperOptions->text(), "Developer Options ...");
  EXPECT_EQ(window->mnuOptions->actions().back(), window->actOptionDeveloperOptions);
  {
    test_support::modal_user user([](QDialog& modal) {
    auto* dialog = qobject_cast<TformPrivateMain*>(&modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->windowTitle(), "Developer Options");
    EXPECT_EQ(dialog->PageControl1->currentWidget(), dialog->TabSheet2);
    EXPECT_EQ(dialog->editMinimumShearTestMemberLength->text(), "1.0");
    EXPECT_TRUE(dialog->ckShowCLLSnapshotPosition->isChecked());
    EXPECT_FALSE(dialog->ckAllowTopChordSupports->isChecked());
    EXPECT_EQ(dialog->editSnapEndSection->text(), "0");
    EXPECT_FALSE(dialog->ckLongOutput->isChecked());
    dialog->editSnapSupports->setText("2'");
    dialog->ckLongOutput->setChecked(true);
    dialog->btnOk->click();
  });
  window->actOptionDeveloperOptions->trigger();
  EXPECT_EQ(user.runs, 1);
  }
  const brindlast::config file = saved();
  EXPECT_EQ(file.snap_supports(), "2'");
  EXPECT_TRUE(file.full_output());
  // The Full Output action follows.
  EXPECT_TRUE(window->actOptionFullOutput->isChecked());

  test_support::modal_user user([](QDialog& modal) {
    auto* dialog = qobject_cast<TformPrivateMain*>(&modal);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(dialog->editSnapSupports->text(), "2'");
    dialog->ckAllowTopChordSupports->setChecked(true);
    dialog->btnCancel->click();
  });
  window->actOptionDeveloperOptions->trigger();
  EXPECT_FALSE(saved().allow_top_chord_supports());
}

// The about box shows the program's version information.
TEST_F(Commands, AboutRows) {
  QStringList keys;
  test_support::modal_user user([&](QDialog& modal) {
    auto* about = qobject_cast<TvexfrmAboutDlg*>(&modal);
    ASSERT_NE(about, nullptr);
    for (int row = 0; row < about->vlVersionInfo->rowCount(); ++row)
      keys << about->vlVersionInfo->item(row, 0)->text();
    EXPECT_FALSE(about->lblProductName->text().isEmpty());
    EXPECT_FALSE(about->Image->pixmap().isNull());
    about->btnOk->click();
  });
  window->actApplicationAbout->trigger();
  EXPECT_EQ(user.runs, 1);
  EXPECT_EQ(keys, QStringList({"File Version", "Copyright", "Comments"}));
  EXPECT_TRUE(dialogs.errors().empty());
}

// The dialog opens on the stored folder, and the confirmed folder, ending
// in a separator, goes into the settings. Cancel changes nothing.
TEST_F(Commands, ChangeTemplateFolder) {
  const std::string templates = template_folder("templates");
  settings->set_template_files(templates);
  test_support::modal_user user([](QDialog& modal) { modal.findChild<QPushButton*>("btnOk")->click(); });
  window->actApplicationChangeTemplateFolder->trigger();
  EXPECT_EQ(user.runs, 1);
  EXPECT_EQ(window->dlgBrowseForTemplateFolder->InitialFolder().str(), templates);
  EXPECT_EQ(saved().template_files(), templates + "\\");

  settings->set_template_files("");
  test_support::modal_user cancel([](QDialog& modal) { modal.findChild<QPushButton*>("btnCancel")->click(); });
  window->actApplicationChangeTemplateFolder->trigger();
  EXPECT_EQ(cancel.runs, 1);
  EXPECT_EQ(saved().template_files(), templates + "\\");
}

}  // namespace

#include "commands_test.moc"
