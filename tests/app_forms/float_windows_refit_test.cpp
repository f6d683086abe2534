// The floating result windows follow a change of the interface font as the
// main window does: every caption, tab and status panel shows whole in the
// new font. And a floating window always opens wholly on the screen.
// Writes review/result_windows_after_font_change.png.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <string>

#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "common/app_font.h"
#include "common/watchdog.h"
#include "vcl/qt/text_fit.h"

namespace {

// Every label that shows, every tab and the status panels, whole.
void expect_whole(TformFloatResultsNode& node_window, TformFloatResultsMember& member_window, const std::string& name) {
  for (QWidget* window : {static_cast<QWidget*>(&node_window), static_cast<QWidget*>(&member_window)})
    for (QLabel* label : window->findChildren<QLabel*>()) {
      if (!label->isVisibleTo(window) || label == node_window.StatusPanel(0) || label == node_window.StatusPanel(1))
        continue;
      EXPECT_LE(label->sizeHint().width(), label->width()) << name << ": " << label->text().toStdString();
    }
  const QTabBar* tabs = node_window.PageControl1->tabBar();
  for (int i = 0; i < tabs->count(); ++i)
    EXPECT_LE(tabs->tabRect(i).right(), tabs->width()) << name << ": " << tabs->tabText(i).toStdString();
  QLabel& panel = *node_window.StatusPanel(0);
  EXPECT_GE(panel.width(), vcl::label_width_for(panel, QStringLiteral("Node:"))) << name;
  QLabel& number = *node_window.StatusPanel(1);
  EXPECT_GE(number.width(), vcl::label_width_for(number, QStringLiteral("0000"))) << name;
}

// What expect_whole asks, as one answer: for waiting until the windows
// have taken the new font.
bool whole(TformFloatResultsNode& node_window, TformFloatResultsMember& member_window) {
  for (QWidget* window : {static_cast<QWidget*>(&node_window), static_cast<QWidget*>(&member_window)})
    for (QLabel* label : window->findChildren<QLabel*>())
      if (label->isVisibleTo(window) && label != node_window.StatusPanel(0) && label != node_window.StatusPanel(1) &&
          label->sizeHint().width() > label->width())
        return false;
  const QTabBar* tabs = node_window.PageControl1->tabBar();
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->tabRect(i).right() > tabs->width()) return false;
  QLabel& panel = *node_window.StatusPanel(0);
  QLabel& number = *node_window.StatusPanel(1);
  return panel.width() >= vcl::label_width_for(panel, QStringLiteral("Node:")) &&
         number.width() >= vcl::label_width_for(number, QStringLiteral("0000"));
}

TEST(FloatResultWindows, FollowAFontChange) {
  const test_support::scoped_app_font kept(QApplication::font());
  QWidget owner;
  TformFloatResultsNode node_window(&owner);
  TformFloatResultsMember member_window(&owner);
  node_window.show();
  member_window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&node_window));
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&member_window));
  expect_whole(node_window, member_window, "before");

  // The interface font half as large again (as at 144 DPI), then a wide
  // monospace font at that size.
  QFont larger = QApplication::font();
  larger.setPointSizeF(larger.pointSizeF() * 1.5);
  QFont monospace = test_support::monospace_font();
  monospace.setPointSizeF(monospace.pointSizeF() * 1.5);
  for (const QFont& font : {larger, monospace}) {
    QApplication::setFont(font);
    static_cast<void>(QTest::qWaitFor([&] { return whole(node_window, member_window); }, test_support::far_wait_ms));
    expect_whole(node_window, member_window, font.family().toStdString());
  }

  // Both windows side by side, in the last font, for the review.
  const QPixmap node = node_window.grab();
  const QPixmap member = member_window.grab();
  QPixmap both(node.width() + member.width() + 10, std::max(node.height(), member.height()));
  both.fill(Qt::white);
  QPainter painter(&both);
  painter.drawPixmap(0, 0, node);
  painter.drawPixmap(node.width() + 10, 0, member);
  painter.end();
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(both.save(dir + QStringLiteral("/result_windows_after_font_change.png")));
}

// Placed partly below and beside the screen, or taller than it in a large
// font, a window still opens wholly on the screen.
TEST(FloatResultWindows, OpenWhollyOnTheScreen) {
  QFont large = test_support::monospace_font();
  large.setPointSizeF(24);
  const test_support::scoped_app_font app_font(large);
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget owner;
  TformFloatResultsNode node_window(&owner);
  TformFloatResultsMember member_window(&owner);
  for (QWidget* window : {static_cast<QWidget*>(&node_window), static_cast<QWidget*>(&member_window)}) {
    const std::string name = window->windowTitle().toStdString();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    static_cast<void>(
        QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }, test_support::far_wait_ms));
    EXPECT_TRUE(area.contains(window->frameGeometry())) << name << " at first";
    window->hide();
    window->move(area.right() - 40, area.bottom() - 15);
    window->show();
    static_cast<void>(
        QTest::qWaitFor([&] { return area.contains(window->frameGeometry()); }, test_support::far_wait_ms));
    EXPECT_TRUE(area.contains(window->frameGeometry())) << name << " moved off the screen";
  }
}

}  // namespace
