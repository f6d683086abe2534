// The result windows under a window manager (openbox on a virtual X
// server): dragged by the designer, they come back where they were left
// after a change and a new analysis, and after their option is turned off
// and on, not where the window manager places new windows. Where the X
// server has them is asked of the server itself. Writes
// review/result_windows_window_manager.png, the virtual screen.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <string>

#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "app_forms/main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "window_manager/virtual_screen.h"

namespace {

constexpr int wait_ms = test_support::window_manager_wait_ms;

std::string where(const QPoint& place) { return std::to_string(place.x()) + ", " + std::to_string(place.y()); }

class ResultWindowsUnderAWindowManager : public test_support::MainWindowTest {
 protected:
  void SetUp() override {
    if (!test_support::virtual_screen_failed().empty())
      GTEST_SKIP() << "no virtual screen with a window manager here: " << test_support::virtual_screen_failed();
    MainWindowTest::SetUp();
    // A large main window, as the designer's: the window manager's place
    // for a new window lies over its page tabs and status panels.
    window->setGeometry(40, 60, 1800, 980);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), wait_ms));
    for (vcl::Action* option : {window->actOptionDisplayNodeOutputs, window->actOptionDisplayMemberOutputs})
      if (!option->isChecked()) option->trigger();
  }

  const test_support::virtual_screen& screen() const { return test_support::the_virtual_screen(); }
  QWidget* result(int i) const {
    return i == 0 ? static_cast<QWidget*>(window->m_node_window) : static_cast<QWidget*>(window->m_member_window);
  }
  QPoint on_server(int i) const { return screen().where(static_cast<unsigned>(result(i)->winId())); }

  // F9 in the main window; the report's preview is closed.
  void analyse_with_f9() {
    test_support::modal_user preview([](QDialog& dialog) { dialog.reject(); });
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), wait_ms));
    // The idle update enables Analyze again after an analysis.
    ASSERT_TRUE(QTest::qWaitFor(
        [&] {
          window->UpdateActions();
          return window->actJoistAnalyze->isEnabled();
        },
        wait_ms));
    QTest::keyClick(window.get(), Qt::Key_F9);
    ASSERT_EQ(preview.runs, 1);
  }

  // Until both windows show and the X server has them where the window
  // manager put them, the same for a while.
  void wait_until_placed() {
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(QTest::qWaitForWindowExposed(result(i), wait_ms)) << i;
    QPoint last[2] = {on_server(0), on_server(1)};
    for (int still = 0, rounds = 0; still < 5 && rounds < wait_ms / 50; ++rounds) {
      QTest::qWait(50);
      const QPoint now[2] = {on_server(0), on_server(1)};
      still = now[0] == last[0] && now[1] == last[1] ? still + 1 : 0;
      last[0] = now[0];
      last[1] = now[1];
    }
  }

  // Both windows are where the designer left them, on the server: the test
  // waits until they are (the window manager may be slow to move them on a
  // busy machine), then that they stay.
  void expect_at(const QPoint (&places)[2], const char* after) {
    EXPECT_TRUE(QTest::qWaitFor([&] { return on_server(0) == places[0] && on_server(1) == places[1]; }, wait_ms))
        << after;
    wait_until_placed();
    for (int i = 0; i < 2; ++i) {
      EXPECT_TRUE(result(i)->isVisible()) << after << ", window " << i;
      EXPECT_EQ(where(on_server(i)), where(places[i])) << after << ", window " << i;
    }
  }
};

TEST_F(ResultWindowsUnderAWindowManager, ComeBackWhereTheDesignerLeftThem) {
  analyse_with_f9();
  wait_until_placed();
  // Where the window manager places them (the same place as they show
  // for the first time, again).
  const QPoint first[2] = {on_server(0), on_server(1)};

  // The designer drags them aside, through the window manager.
  const QPoint places[2] = {QPoint(1294, 161), QPoint(1296, 531)};
  for (int i = 0; i < 2; ++i) {
    ASSERT_NE(where(first[i]), where(places[i]));
    EXPECT_TRUE(QTest::qWaitFor(
        [&] {
          if (on_server(i) == places[i]) return true;
          screen().move_as_user(static_cast<unsigned>(result(i)->winId()), places[i]);
          QTest::qWait(50);
          return on_server(i) == places[i];
        },
        wait_ms))
        << "the window manager did not move window " << i;
  }
  expect_at(places, "dragged");

  // A change hides them; F9 analyses and shows them again.
  window->editSpan->setText("14'");
  ASSERT_EQ(joist().span_text(), "14'");
  EXPECT_FALSE(result(0)->isVisible());
  EXPECT_FALSE(result(1)->isVisible());
  analyse_with_f9();
  expect_at(places, "a span change and F9");

  // Each option turned off and on.
  for (int i = 0; i < 2; ++i) {
    vcl::Action* option = i == 0 ? window->actOptionDisplayNodeOutputs : window->actOptionDisplayMemberOutputs;
    option->trigger();
    // Hidden on the server (Qt hears of the unmapping) before it shows again.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !result(i)->windowHandle()->isExposed(); }, wait_ms)) << i;
    option->trigger();
  }
  expect_at(places, "the options turned off and on");

  // The virtual screen as the designer sees it.
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(QGuiApplication::primaryScreen()->grabWindow(0).save(dir + "/result_windows_window_manager.png"));
}

}  // namespace
