// The status bar while the joist refuses the General page's inputs: the
// span field red, the reason in the message panel, and no model and no span
// in their panels from a text the user has not finished.

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTest>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinEdit.h"
#include "vcl/qt/Action.h"

namespace {

using RejectedInputs = test_support::MainWindowTest;

// 30' typed key by key on the 12" joist: 3" (no 2 ft stock), 30" (the 4 ft
// stock J1204, 2.50 ft) and 30' (no 30 ft stock of 12").
TEST_F(RejectedInputs, TheModelAndSpanPanelsAreEmptyWhileTheSpanIsRed) {
  struct step {
    Qt::Key key;
    const char* text;
    const char* model;  // "" while the span is refused
    const char* span;
  };
  const step steps[] = {
      {Qt::Key_3, "3", "", ""},
      {Qt::Key_0, "30", "J1204", "2.50 ft"},
      {Qt::Key_Apostrophe, "30'", "", ""},
      {Qt::Key_Backspace, "30", "J1204", "2.50 ft"},
  };
  window->editSpan->setFocus();
  window->editSpan->selectAll();
  for (const step& s : steps) {
    QTest::keyClick(window->editSpan, s.key);
    SCOPED_TRACE(s.text);
    ASSERT_EQ(window->editSpan->text().toStdString(), s.text);
    const bool refused = *s.model == '\0';
    EXPECT_EQ(red(window->editSpan), refused);
    EXPECT_EQ(panel(1).toStdString(), s.model);
    EXPECT_EQ(panel(3).toStdString(), s.span);
    EXPECT_EQ(panel(7).startsWith("<ERROR: "), refused) << panel(7).toStdString();
    EXPECT_EQ(joist().passes().empty(), refused);
  }
  EXPECT_TRUE(dialogs.boxes.empty());

  // For review: the window with the span refused.
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->resize(900, 480);
  QTest::keyClick(window->editSpan, Qt::Key_Apostrophe);
  QApplication::processEvents();
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/main_window_refused_span.png")));
}

// A trim that leaves the pair short of the stock length less the span: the
// message says what they must add up to, and the panels show no model.
TEST_F(RejectedInputs, ATrimThatDoesNotAddUpSaysWhatTheTrimsMustMake) {
  window->editSpan->setText(QStringLiteral("9'"));
  ASSERT_EQ(panel(1), "J1210");
  // 9' = 108" from the 10' stock (120"): 12" of trim; 15" leaves 0" for
  // the right trim.
  window->editTrimLeft->setText(QStringLiteral("15"));
  EXPECT_EQ(panel(7).toStdString(),
            "<ERROR: Trim does not add up: the left and right trims must add up to 12\" (the stock length 120\" "
            "of J1210 less the span 108\"), not 15\" + 0\" = 15\">");
  EXPECT_EQ(panel(1), "");
  EXPECT_EQ(panel(3), "");
  EXPECT_TRUE(red(window->editTrimLeft));
  EXPECT_TRUE(red(window->editSpan));

  window->editTrimLeft->setText(QStringLiteral("8"));
  EXPECT_EQ(panel(7), "");
  EXPECT_EQ(panel(1), "J1210");
  EXPECT_EQ(panel(3), "9.00 ft");
}

// A whole-number box holding a text it cannot hold: red at once with the
// reason as its hint, and the joist keeps its own number. The rebuild that
// meets it stops with the reason in the message panel and the box as the
// one at fault; once the box is whole again the rebuild runs, and the
// number is the joist's.
TEST_F(RejectedInputs, AWholeNumberBoxStopsTheRebuildUntilItIsWholeAgain) {
  vex_bcb::TVexSpinEdit* quantity = window->spinJoistCount;
  const QString hint = quantity->toolTip();
  ASSERT_EQ(hint, "Number of Joists in this Run");
  ASSERT_EQ(joist().quantity(), 3u);
  type(quantity, QStringLiteral("2.5"));
  EXPECT_TRUE(red(quantity));
  EXPECT_EQ(quantity->toolTip(), "Quantity \"2.5\" is not a whole number");
  EXPECT_EQ(panel(7), "");

  window->editSpan->setText(QStringLiteral("14'"));
  EXPECT_EQ(panel(7), "<ERROR: Quantity \"2.5\" is not a whole number>");
  EXPECT_EQ(panel(1), "");
  EXPECT_FALSE(red(window->editSpan));
  EXPECT_EQ(joist().quantity(), 3u);
  // A trim typed meanwhile that adds up (14' has no trim) is not the box
  // at fault: the quantity box stays the one named.
  type(window->editTrimLeft, QStringLiteral("0"));
  EXPECT_FALSE(red(window->editTrimLeft));
  EXPECT_FALSE(red(window->editTrimRight));
  EXPECT_TRUE(red(quantity));
  EXPECT_EQ(panel(7), "<ERROR: Quantity \"2.5\" is not a whole number>");

  // A number below the box's minimum is refused alike.
  type(quantity, QStringLiteral("-5"));
  EXPECT_EQ(quantity->toolTip(), "Quantity \"-5\" is less than 0");
  EXPECT_EQ(joist().quantity(), 3u);

  type(quantity, QStringLiteral("7"));
  EXPECT_FALSE(red(quantity));
  EXPECT_EQ(quantity->toolTip(), hint);
  EXPECT_EQ(panel(7), "");
  EXPECT_EQ(panel(1), "J1214");
  EXPECT_EQ(joist().quantity(), 7u);
  EXPECT_TRUE(dialogs.boxes.empty());

  // The analysis stops at the box too, naming it.
  type(quantity, QStringLiteral("1500.5"));
  window->actJoistAnalyze->trigger();
  EXPECT_EQ(test_support::error_texts(dialogs), std::vector<std::string>{"Quantity \"1500.5\" is not a whole number"});
  EXPECT_EQ(joist().quantity(), 7u);
}

}  // namespace
