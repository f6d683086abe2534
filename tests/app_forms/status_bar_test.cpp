// The status panels show their widest texts whole, and side by side, at the
// main window's minimum width, whatever the interface font: a proportional
// font, and monospace fonts, whose digits and capitals run wider.

#include <QApplication>
#include <QFont>
#include <QFontInfo>
#include <QLabel>
#include <QTest>
#include <memory>

#include "common/app_font.h"
#include "main_window_fixture.h"

namespace {

using StatusBar = test_support::MainWindowTest;

void expect_whole_and_apart(TformMain& main, const char* font) {
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  main.resize(main.minimumSizeHint().width(), main.height());
  const char* const widest[7] = {"Selected Model:", "J1830", "Span:", "120.00 ft", "Cursor:", "-1111.0\",-222.2\"",
                                 "Message:"};
  for (int i = 0; i < 7; ++i) main.StatusPanel(i)->setText(QString::fromLatin1(widest[i]));
  QApplication::processEvents();
  for (int i = 0; i < 7; ++i) {
    const QLabel* panel = main.StatusPanel(i);
    // A label's size hint is the room its text needs, frame and indent in.
    EXPECT_LE(panel->sizeHint().width(), panel->width()) << font << ": panel " << i << " clips " << widest[i];
    EXPECT_LT(panel->geometry().right(), main.StatusPanel(i + 1)->geometry().left()) << font << ": panel " << i;
  }
  EXPECT_LE(main.StatusPanel(7)->geometry().right(), main.StatusBar->width()) << font;
  EXPECT_GE(main.StatusPanel(7)->width(), 50) << font;
}

TEST_F(StatusBar, PanelsHoldTheirTextsInEveryFont) {
  expect_whole_and_apart(*window, "the default font");
  for (const char* family : test_support::monospace_families) {
    const test_support::scoped_app_font app_font(test_support::monospace_font(family));
    // The face itself, not a fallback for a font that is not installed.
    ASSERT_EQ(QFontInfo(QApplication::font()).family().toStdString(), family);
    TformMain main(nullptr, settings.get());
    expect_whole_and_apart(main, family);
  }
}

// A font chosen while the window shows sizes the panels again.
TEST_F(StatusBar, PanelsFollowAFontChange) {
  const int before = window->StatusPanel(0)->width();
  QFont wide(QStringLiteral("DejaVu Sans Mono"));
  wide.setPointSize(16);
  window->setFont(wide);
  EXPECT_GT(window->StatusPanel(0)->width(), before);
  expect_whole_and_apart(*window, "DejaVu Sans Mono, 16 points");
}

}  // namespace
