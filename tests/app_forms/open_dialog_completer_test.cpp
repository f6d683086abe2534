// The Open dialog after a path typed into its name box: the completer's
// list, which pops up while the folder is read, closes with the dialog, so
// the next key reaches the main window.

#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include "common/modal_user.h"
#include "common/watchdog.h"
#include "joist/save_joist.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"

namespace {

using OpenDialog = test_support::MainWindowTest;

TEST_F(OpenDialog, TheCompletersListClosesWithTheDialog) {
  for (const char* name : {"floor_a.jdf", "floor_b.jdf"}) brindlast::save_joist(folder.path(name), joist(), false);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  bool list_shown = false;
  {
    test_support::modal_user user([&](QDialog& dialog) {
      auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setFocus();
      QTest::keyClicks(name, QString::fromStdString(folder.path("floor_a.jdf")));
      // The folder is read in the background; its names then pop up.
      list_shown =
          QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }, test_support::far_wait_ms);
      QTest::keyClick(name, Qt::Key_Return);
    });
    window->actJoistOpen->trigger();
    ASSERT_EQ(user.runs, 1);
  }
  ASSERT_TRUE(list_shown) << "the completer never showed its list";
  EXPECT_EQ(joist().file_name(), folder.path("floor_a.jdf"));

  static_cast<void>(
      QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }, test_support::far_wait_ms));
  EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
  // The next key, F9, runs Analyze (whose preview nobody sees here).
  QSignalSpy analyze(window->actJoistAnalyze, &QAction::triggered);
  QTest::keyClick(window.get(), Qt::Key_F9);
  EXPECT_EQ(analyze.count(), 1);
}

}  // namespace
