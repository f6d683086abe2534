// A changed joist is not lost: the caption marks the change, and New, Open,
// Exit and the close box ask whether to save it first.

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QPainter>
#include <QPixmap>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/forms/TListView.h"
#include "common/event_passes.h"
#include "common/modal_user.h"
#include "common/watchdog.h"
#include "joist/save_joist.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/convert.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

using UnsavedChanges = test_support::MainWindowTest;
using vcl::MsgResult;

// Closes a window as its close box does: the close comes from the window
// system to the window's platform window. Whether the window took it.
bool close_by_user(QWidget* window) {
  QCloseEvent close;
  QCoreApplication::sendEvent(window->windowHandle(), &close);
  return close.isAccepted();
}

// Whether the program's end has been asked for: the event loop ends with
// the program's quit (0), or, once it has gone idle without one, with the
// test's (1). Idle is a pass of the loop in which nothing but the test's
// own check happened: whatever the program queued or set due at once (the
// question of an exit asked during an analysis comes on a zero timer, its
// quit queued after it) has been handled by then. The order of the events
// decides, not the clock. A quit that a window refuses leaves the loop
// running: it goes idle again and the test ends it.
class quit_watch : public QObject {
 public:
  quit_watch() {
    QCoreApplication::instance()->installEventFilter(this);
    QObject::connect(&m_check, &QTimer::timeout, this, [this] { check(); });
    m_check.start(0);
  }
  ~quit_watch() override { QCoreApplication::instance()->removeEventFilter(this); }
  quit_watch(const quit_watch&) = delete;
  quit_watch& operator=(const quit_watch&) = delete;

  // Sees every event of the application.
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() == QEvent::Quit)
      m_quit = true;
    else if (receiver != &m_check)
      m_busy = true;
    return false;
  }

 private:
  void check() {
    if (m_quit || m_busy) {
      m_quit = m_busy = false;
      return;
    }
    QCoreApplication::exit(1);
  }

  QTimer m_check;
  bool m_quit = false;
  bool m_busy = true;
};

bool program_ends() {
  quit_watch watch;
  QTimer never_idle;  // a far net, should the loop never go idle
  never_idle.setSingleShot(true);
  QObject::connect(&never_idle, &QTimer::timeout, [] { QCoreApplication::exit(1); });
  never_idle.start(test_support::far_wait_ms);
  return QCoreApplication::exec() == 0;
}

std::string text_of(const std::string& file) { return test_support::temp_folder::read_file(file); }

struct answer_row {
  bool changed;
  MsgResult answer;
};

const answer_row answer_rows[] = {{false, MsgResult::Save}, {true, MsgResult::Save},   {true, MsgResult::Discard},
                                  {true, MsgResult::Cancel}};

const char* answer_name(MsgResult answer) {
  return answer == MsgResult::Save ? "Save" : answer == MsgResult::Discard ? "Discard" : "Cancel";
}

class AskToSave : public UnsavedChanges {
 protected:
  // A fresh window whose joist has a file; changed: its project typed in.
  void prepare(const answer_row& r) {
    window = std::make_unique<TformMain>(nullptr, settings.get());
    QFile::remove(QString::fromStdString(work));
    brindlast::save_joist(work, joist(), false);
    window->LoadJoistFile(AnsiString(work), false);
    if (r.changed) type(window->editProject, "Changed");
    dialogs.boxes.clear();
    dialogs.box_answers = {r.answer};
  }

  // The question asked (with the file's name) or none; the file saved or
  // not; whether the command may have gone on.
  void expect_question(const answer_row& r) {
    if (!r.changed) {
      EXPECT_TRUE(dialogs.boxes.empty());
    } else {
      ASSERT_EQ(dialogs.boxes.size(), 1u);
      EXPECT_EQ(dialogs.boxes[0].text, "Save changes to work.jdf?");
      EXPECT_EQ(dialogs.boxes[0].caption, vcl::application_title());
      EXPECT_EQ(dialogs.boxes[0].buttons, vcl::MsgButtons::SaveDiscardCancel);
    }
    const bool saved = r.changed && r.answer == MsgResult::Save;
    EXPECT_EQ(text_of(work).find("Project=Changed") != std::string::npos, saved);
  }
  static bool goes_on(const answer_row& r) { return !r.changed || r.answer != MsgResult::Cancel; }

  const std::string work = folder.path("work.jdf");
};

TEST_F(AskToSave, New) {
  for (const answer_row& r : answer_rows) {
    SCOPED_TRACE(std::string(answer_name(r.answer)) + (r.changed ? " changed" : " unchanged"));
    prepare(r);
    const brindlast::brindlast* before = window->m_joist.get();
    window->actJoistNew->trigger();
    expect_question(r);
    EXPECT_EQ(window->m_joist.get() != before, goes_on(r));
    EXPECT_EQ(joist().file_name(), goes_on(r) ? "" : work);
    EXPECT_EQ(window->Modified(), !goes_on(r));
  }
}

TEST_F(AskToSave, Open) {
  const std::string other = folder.path("other.jdf");
  brindlast::save_joist(other, joist(), false);
  for (const answer_row& r : answer_rows) {
    SCOPED_TRACE(std::string(answer_name(r.answer)) + (r.changed ? " changed" : " unchanged"));
    prepare(r);
    auto user = test_support::choose(other);
    window->actJoistOpen->trigger();
    expect_question(r);
    // Cancel leaves everything as it was: no dialog, the changed joist.
    EXPECT_EQ(user.runs, goes_on(r) ? 1 : 0);
    EXPECT_EQ(joist().file_name(), goes_on(r) ? other : work);
    EXPECT_EQ(window->editProject->text(), goes_on(r) ? "" : "Changed");
  }
}

TEST_F(AskToSave, Exit) {
  for (const answer_row& r : answer_rows) {
    SCOPED_TRACE(std::string(answer_name(r.answer)) + (r.changed ? " changed" : " unchanged"));
    prepare(r);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    window->actApplicationExit->trigger();
    expect_question(r);
    EXPECT_EQ(program_ends(), goes_on(r));
    // The application's closing of its windows asks nothing more.
    EXPECT_EQ(dialogs.boxes.size(), r.changed ? 1u : 0u);
    EXPECT_EQ(window->isVisible(), !goes_on(r));
  }
}

TEST_F(AskToSave, CloseBox) {
  // Each row's window is the only one: its close must not end the test.
  QGuiApplication::setQuitOnLastWindowClosed(false);
  for (const answer_row& r : answer_rows) {
    SCOPED_TRACE(std::string(answer_name(r.answer)) + (r.changed ? " changed" : " unchanged"));
    prepare(r);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_EQ(close_by_user(window.get()), goes_on(r));
    expect_question(r);
    EXPECT_EQ(window->isVisible(), !goes_on(r));
  }
  QGuiApplication::setQuitOnLastWindowClosed(true);
}

// Exit during an analysis (here from its preview) cancels it; the question
// comes when the analysis has ended, and then the program ends.
TEST_F(UnsavedChanges, ExitDuringAnAnalysisAsksWhenItHasEnded) {
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  type(window->editProject, "Changed");
  std::size_t asked_while_busy = 0;
  test_support::modal_user preview([&](QDialog& dialog) {
    window->actApplicationExitExecute(window->actApplicationExit);
    asked_while_busy = dialogs.boxes.size();
    dialog.reject();
  });
  dialogs.box_answers = {MsgResult::Discard};
  window->actJoistAnalyzeExecute(window.get());
  EXPECT_EQ(preview.runs, 1);
  EXPECT_EQ(asked_while_busy, 0u);
  EXPECT_TRUE(window->IsCancelRequested());
  EXPECT_TRUE(program_ends());
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text, "Save changes to Untitled?");
}

// A joist never saved asks for a name; cancelling that dialog, or a save
// that fails, cancels the command too.
TEST_F(UnsavedChanges, ASaveThatIsCancelledOrFailsCancelsTheCommand) {
  type(window->editProject, "Changed");
  const brindlast::brindlast* before = window->m_joist.get();
  dialogs.box_answers = {MsgResult::Save};
  {
    test_support::modal_user cancel([](QDialog& modal) { modal.close(); });
    window->actJoistNew->trigger();
    EXPECT_EQ(cancel.runs, 1);
  }
  EXPECT_EQ(dialogs.boxes.back().text, "Save changes to Untitled?");
  EXPECT_EQ(window->m_joist.get(), before);
  EXPECT_TRUE(window->Modified());

  // A folder cannot be written over.
  joist().set_file_name(folder.path());
  dialogs.box_answers = {MsgResult::Save};
  window->actJoistNew->trigger();
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_TRUE(dialogs.errors()[0].startsWith(QString::fromStdString("Could not write file \"" + folder.path() + "\"")))
      << dialogs.errors()[0].toStdString();
  EXPECT_EQ(window->m_joist.get(), before);
  EXPECT_TRUE(window->Modified());
}

// A template folder whose J1212.frame holds another joist's frame: the
// changed New joist cannot be rebuilt, so it is not saved, by Save As or by
// Save on closing; the box says so, and why, and the template's message
// says what to do. The window stays open with the joist as it was.
TEST_F(UnsavedChanges, ASaveThatTheTemplateRefusesSaysTheJoistWasNotSaved) {
  const std::string templates = folder.path("odd");
  QDir().mkpath(QString::fromStdString(templates));
  for (const char* file : {"general.ini", "J1620.frame"})
    QFile::copy(QString::fromLatin1(BRINDLAST_TEMPLATE_DIR) + "/" + file,
                QString::fromStdString(templates + "/" + (std::string(file) == "general.ini" ? file : "J1212.frame")));
  const std::string frame = templates + "/J1212.frame";
  const std::string why = "the template file \"" + frame +
                          "\" is 20' long and 16\" deep; the joist needs one 12' long (its stock length) and 12\" "
                          "deep.\nChoose another template folder, or the built-in templates, under Options > Change "
                          "Template Folder.";
  settings->set_template_files(templates);
  window = std::make_unique<TformMain>(nullptr, settings.get());
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_EQ(dialogs.errors()[0].toStdString(), "T" + why.substr(1));
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  type(window->editProject, "Changed");
  ASSERT_TRUE(window->Modified());

  const std::string saved_as = folder.path("saved_as.jdf");
  {
    auto user = test_support::choose(saved_as, 1);
    window->actJoistSaveAs->trigger();
    EXPECT_EQ(user.runs, 1);
  }
  ASSERT_EQ(dialogs.errors().size(), 2u);
  EXPECT_EQ(dialogs.errors()[1].toStdString(), "Could not save \"" + saved_as + "\": " + why);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(saved_as)));

  const std::string on_closing = folder.path("on_closing.jdf");
  QGuiApplication::setQuitOnLastWindowClosed(false);
  dialogs.boxes.clear();
  dialogs.box_answers = {MsgResult::Save};
  {
    auto user = test_support::choose(on_closing, 1);
    EXPECT_FALSE(close_by_user(window.get()));
    EXPECT_EQ(user.runs, 1);
  }
  QGuiApplication::setQuitOnLastWindowClosed(true);
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[0].text, "Save changes to Untitled?");
  EXPECT_EQ(dialogs.boxes[1].text.toStdString(), "Could not save \"" + on_closing + "\": " + why);
  EXPECT_FALSE(QFile::exists(QString::fromStdString(on_closing)));
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(window->Modified());
  EXPECT_EQ(joist().file_name(), "");

  // For review: the box as the user sees it.
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  const auto& refused = dialogs.boxes[1];
  const std::unique_ptr<QMessageBox> box =
      vcl::make_message_box(refused.text, refused.caption, refused.buttons, refused.icon);
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  test_support::run_event_passes();
  EXPECT_TRUE(box->grab().save(dir + QStringLiteral("/save_refused_by_template.png")));
}

// Every change of the joist by the user marks it, and the caption shows
// it; the analysis, the view options and the program's own writes do not.
TEST_F(UnsavedChanges, WhatCountsAsAChange) {
  for (int id = 0; id < 12; ++id) {
    brindlast::set_support_edit_hook(id, [](brindlast::support_spec&) { return true; });
    brindlast::set_advanced_edit_hook(id, [](brindlast::advanced_spec&) { return true; });
  }
  brindlast::set_load_edit_hook(0, [](brindlast::load_spec&, bool, std::function<void()>) { return true; });
  struct row {
    const char* what;
    std::function<void(TformMain&)> act;
    bool change;
  };
  const row rows[] = {
      {"project", [](TformMain& w) { type(w.editProject, "P"); }, true},
      {"description", [](TformMain& w) { type(w.editDescription, "D"); }, true},
      {"quantity", [](TformMain& w) { type(w.spinJoistCount, "5"); }, true},
      {"depth", [](TformMain& w) { QTest::keyClick(w.cboDepth, Qt::Key_Down); }, true},
      {"spacing", [](TformMain& w) { QTest::keyClick(w.cboSpacing, Qt::Key_Down); }, true},
      {"span", [](TformMain& w) { w.editSpan->setText("11'"); }, true},
      {"left trim", [](TformMain& w) { w.editTrimLeft->setText("6\""); }, true},
      {"add a pin", [](TformMain& w) { w.actSupportPin->trigger(); }, true},
      {"support properties", [](TformMain& w) {
         w.lvSupports->SetSelectedIndex(0);
         w.actSupportProperties->trigger();
       }, true},
      {"remove a support", [](TformMain& w) {
         w.lvSupports->SetSelectedIndex(0);
         w.actSupportRemove->trigger();
       }, true},
      {"load properties", [](TformMain& w) {
         w.lvLoads->SetSelectedIndex(0);
         w.actLoadProperties->trigger();
       }, true},
      {"flip", [](TformMain& w) { w.actAdvancedFlipBrindlast->trigger(); }, true},
      {"analysis", [](TformMain& w) { w.actJoistAnalyzeExecute(&w); }, false},
      {"rebuild", [](TformMain& w) { w.UpdateJoistFromControls(); }, false},
      {"view switches",
       [](TformMain& w) {
         w.actShowNodeNumbers->trigger();
         w.actShowLoads->trigger();
         w.actOptionVerboseOutput->trigger();
         w.actOptionDisplayNodeOutputs->trigger();
       },
       false},
      {"properties cancelled", [](TformMain& w) {
         brindlast::set_support_edit_hook(0, [](brindlast::support_spec&) { return false; });
         w.lvSupports->SetSelectedIndex(0);
         w.actSupportProperties->trigger();
         brindlast::set_support_edit_hook(0, [](brindlast::support_spec&) { return true; });
       }, false},
  };
  test_support::modal_user nobody([](QDialog& dialog) { dialog.reject(); });
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    window = std::make_unique<TformMain>(nullptr, settings.get());
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    EXPECT_FALSE(window->Modified());
    r.act(*window);
    EXPECT_EQ(window->Modified(), r.change);
    EXPECT_EQ(caption(), r.change ? "Brindlast Selector [*]" : "Brindlast Selector []");
  }

  // Saving takes the mark away; so do Open and New. A name holding the
  // text of Qt's placeholder shows as it stands.
  const std::string file = folder.path("plan [*].jdf");
  joist().set_file_name(file);
  type(window->editProject, "Saved");
  EXPECT_EQ(caption(), "Brindlast Selector [" + file + "*]");
  window->actJoistSave->trigger();
  EXPECT_FALSE(window->Modified());
  EXPECT_EQ(caption(), "Brindlast Selector [" + file + "]");
  type(window->editProject, "Again");
  window->LoadJoistFile(AnsiString(file), false);
  EXPECT_FALSE(window->Modified());
  type(window->editProject, "Again");
  dialogs.box_answers = {MsgResult::Discard};
  window->actJoistNew->trigger();
  EXPECT_FALSE(window->Modified());
}

// A read-only joist (an archive) never asks.
TEST_F(UnsavedChanges, AReadOnlyJoistNeverAsks) {
  const std::string archive = folder.path("archive.jaf");
  brindlast::save_joist(archive, joist(), true);
  window->LoadJoistFile(AnsiString(archive));
  ASSERT_TRUE(joist().embedded_template());
  // The floor inputs stay enabled for an archive.
  type(window->editFloorX, "3'");
  EXPECT_FALSE(window->Modified());
  EXPECT_EQ(caption(), "Brindlast Selector [" + archive + "]");
  window->actJoistNew->trigger();
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_FALSE(joist().embedded_template());
}

// The window under a bar with its caption, as a window manager draws it.
QPixmap with_caption_bar(QWidget& window, const std::string& caption) {
  const QPixmap body = window.grab();
  const int bar = 28;
  QPixmap picture(body.width(), body.height() + bar);
  picture.fill(QColor(60, 60, 70));
  QPainter painter(&picture);
  painter.setPen(Qt::white);
  QFont font = painter.font();
  font.setBold(true);
  painter.setFont(font);
  painter.drawText(QRect(8, 0, body.width() - 16, bar), Qt::AlignVCenter | Qt::AlignLeft,
                   QString::fromStdString(caption));
  painter.drawPixmap(0, bar, body);
  return picture;
}

// Regenerate of an archive leaves the joist without a name and changed (the
// current template in place of the file's): the caption says so, Save
// asks for a name, and New asks before it drops the joist.
TEST_F(UnsavedChanges, RegenerateOfAnArchiveLeavesAnUnnamedChangedJoist) {
  const std::string archive = folder.path("archive.jaf");
  brindlast::save_joist(archive, joist(), true);
  window->LoadJoistFile(AnsiString(archive));
  ASSERT_TRUE(joist().embedded_template());
  dialogs.box_answers = {MsgResult::Yes};
  window->actJoistRegenerate->trigger();
  EXPECT_TRUE(window->Modified());
  EXPECT_EQ(caption(), "Brindlast Selector [*]");
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(with_caption_bar(*window, caption()).save(dir + QStringLiteral("/main_window_regenerated_caption.png")));

  const std::string saved_as = folder.path("regenerated.jdf");
  {
    auto user = test_support::choose(saved_as);
    window->actJoistSave->trigger();
    EXPECT_EQ(user.runs, 1) << "Save asked for no name";
  }
  EXPECT_EQ(joist().file_name(), saved_as);
  EXPECT_EQ(caption(), "Brindlast Selector [" + saved_as + "]");

  // A joist that is no archive: its name goes, the change mark comes.
  window->actJoistRegenerate->trigger();
  EXPECT_EQ(caption(), "Brindlast Selector [*]");
  dialogs.box_answers = {MsgResult::Cancel};
  window->actJoistNew->trigger();
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[1].text, "Save changes to Untitled?");
}

// Pictures for review: the caption with its mark above the window (as a
// window manager draws it), and the question as the user sees it.
TEST_F(UnsavedChanges, ReviewPictures) {
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  const std::string file = folder.path("floor 2.jdf");
  brindlast::save_joist(file, joist(), false);
  window->LoadJoistFile(AnsiString(file), false);
  type(window->editProject, "Changed");
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  test_support::run_event_passes();
  EXPECT_TRUE(with_caption_bar(*window, caption()).save(dir + QStringLiteral("/main_window_changed_caption.png")));

  dialogs.box_answers = {MsgResult::Cancel};
  window->actJoistNew->trigger();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  const auto& asked = dialogs.boxes[0];
  const std::unique_ptr<QMessageBox> box = vcl::make_message_box(asked.text, asked.caption, asked.buttons, asked.icon);
  box->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(box.get()));
  test_support::run_event_passes();
  EXPECT_TRUE(box->grab().save(dir + QStringLiteral("/ask_to_save.png")));
  ASSERT_NE(box->button(QMessageBox::Save), nullptr);
  EXPECT_EQ(static_cast<QAbstractButton*>(box->defaultButton()), box->button(QMessageBox::Save));
  EXPECT_NE(box->button(QMessageBox::Discard), nullptr);
  EXPECT_NE(box->button(QMessageBox::Cancel), nullptr);
}

}  // namespace
