#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <climits>
#include <functional>
#include <optional>
#include <string>
#include <stdexcept>
#include <vector>

#include "common/dialog_recorder.h"
#include "common/watchdog.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TTimerSpeedButton.h"
#include "vex_bcb/TVexSpinButton.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

using vex_bcb::TVexSpinEdit;

// Runs the event loop until a timer started now for the milliseconds has
// fired. Qt fires due timers in the order they fall due, so a repeat that
// still runs with a shorter interval has fired before it, however busy
// the machine: a wait that shows no step comes, without a clock.
void outlast(int ms) {
  bool fired = false;
  QTimer::singleShot(ms, Qt::PreciseTimer, [&] { fired = true; });
  EXPECT_TRUE(QTest::qWaitFor([&] { return fired; }, test_support::far_wait_ms));
}

// A shown form holding one spin edit and a second control to move the
// focus to.
class spin_form : public ::testing::Test {
 protected:
  spin_form() : spin(new TVexSpinEdit(&form)), other(new QLineEdit(&form)) {
    spin->setObjectName("spinJoistCount");
    spin->setGeometry(10, 10, 80, 24);
    other->setGeometry(10, 50, 80, 24);
    form.resize(200, 100);
    form.show();
    form.activateWindow();
    active = QTest::qWaitForWindowActive(&form);
    spin->setFocus();
  }
  void SetUp() override { ASSERT_TRUE(active); }

  QWidget form;
  TVexSpinEdit* spin;
  QLineEdit* other;
  bool active = false;
  test_support::DialogRecorder user;
};

TEST_F(spin_form, Defaults) {
  EXPECT_EQ(spin->text(), "0");
  EXPECT_EQ(spin->GetValue(), 0);
  EXPECT_EQ(spin->Increment(), 1);
  EXPECT_TRUE(spin->EditorEnabled());
  EXPECT_FALSE(spin->MinValueEnforced());
  EXPECT_FALSE(spin->MaxValueEnforced());
  EXPECT_EQ(form.findChild<TVexSpinEdit*>("spinJoistCount"), spin);
}

TEST_F(spin_form, BoundsApplyOnlyOnEnforcedSides) {
  struct row {
    bool min_enforced, max_enforced;
    int min, max, value, shown;
  };
  const row rows[] = {
      {false, false, 0, 10, -5, -5},     // never bounded
      {true, false, 1, 0, -5, 1},        // raised to the minimum
      {true, false, 1, 0, 1000000, 1000000},  // large values stay
      {false, true, 0, 3, 12, 3},
      {true, true, 5, 2, 3, 5},          // minimum above maximum: always the minimum
      {true, true, 5, 2, 100, 5},
      {true, true, 0, 10, 7, 7},
  };
  for (const row& r : rows) {
    spin->SetMinValueEnforced(r.min_enforced);
    spin->SetMaxValueEnforced(r.max_enforced);
    spin->SetMinValue(r.min);
    spin->SetMaxValue(r.max);
    spin->SetValue(r.value);
    EXPECT_EQ(spin->text().toInt(), r.shown) << r.value << " in " << r.min << ".." << r.max;
  }
}

TEST_F(spin_form, TextThatIsNoIntegerReadsAsTheMinimum) {
  spin->SetMinValue(4);
  for (const char* text : {"", "abc", "1.5", "12x"}) {
    spin->setText(text);
    EXPECT_EQ(spin->GetValue(), 4) << text;
  }
  spin->setText("-17");
  EXPECT_EQ(spin->GetValue(), -17);  // unbounded when reading
}

// The value a text gives the edit, which forms store: a whole number an
// int holds, within the enforced bounds; nothing for any other text, where
// GetValue still reads the minimum for the arrows to step from.
TEST_F(spin_form, HeldValueIsAWholeNumberWithinTheEnforcedBounds) {
  struct row {
    const char* text;
    bool min_enforced, max_enforced;
    std::optional<int> held;
  };
  const row rows[] = {
      {"1500", true, false, 1500},
      {" +42 ", true, false, 42},
      {"2147483647", true, false, INT_MAX},
      {"-5", false, false, -5},
      {"-2147483648", false, false, INT_MIN},
      {"-5", true, false, std::nullopt},          // below the minimum 2
      {"5", true, true, std::nullopt},            // above the maximum 3
      {"5", true, false, 5},                      // the maximum not enforced
      {"3", true, true, 3},
      {"1500.5", false, false, std::nullopt},
      {"1500.0", false, false, std::nullopt},
      {"1500.", false, false, std::nullopt},
      {"3000000000", false, false, std::nullopt},
      {"-2147483649", false, false, std::nullopt},
      {"99999999999999999999", false, false, std::nullopt},
      {"abc", false, false, std::nullopt},
      {"$10", false, false, std::nullopt},
      {"0x10", false, false, std::nullopt},
      {"1e3", false, false, std::nullopt},
      {"-", false, false, std::nullopt},
      {"", false, false, std::nullopt},
      {"  ", false, false, std::nullopt},
  };
  spin->SetMinValue(2);
  spin->SetMaxValue(3);
  for (const row& r : rows) {
    spin->SetMinValueEnforced(r.min_enforced);
    spin->SetMaxValueEnforced(r.max_enforced);
    spin->setText(QString::fromLatin1(r.text));
    EXPECT_EQ(spin->HeldValue(), r.held) << '"' << r.text << '"';
  }
  spin->setText("1500.5");
  EXPECT_EQ(spin->GetValue(), 2);
}

TEST_F(spin_form, LeavingTheEditWritesTheBoundedValueBack) {
  spin->SetMaxValue(3);
  spin->SetMaxValueEnforced(true);
  spin->setText("12");
  QSignalSpy changes(spin, &QLineEdit::textChanged);
  other->setFocus();
  EXPECT_EQ(spin->text(), "3");
  EXPECT_EQ(changes.count(), 1);

  // Letters stay when the minimum passes the check.
  spin->setFocus();
  spin->setText("letters");
  other->setFocus();
  EXPECT_EQ(spin->text(), "letters");
}

TEST_F(spin_form, ArrowsAndArrowKeysStep) {
  spin->SetIncrement(5);
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->GetValue(), 5);
  QTest::keyClick(spin, Qt::Key_Down);
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(spin->GetValue(), -5);
  QTest::mouseClick(spin->Button()->UpButton(), Qt::LeftButton);
  EXPECT_EQ(spin->GetValue(), 0);
  QTest::mouseClick(spin->Button()->DownButton(), Qt::LeftButton);
  EXPECT_EQ(spin->GetValue(), -5);

  // Without typing the arrows still work; read-only they beep.
  spin->SetEditorEnabled(false);
  spin->UpClick(spin);
  EXPECT_EQ(spin->GetValue(), 0);
  EXPECT_EQ(user.beeps, 0);
  spin->setReadOnly(true);
  spin->UpClick(spin);
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(spin->GetValue(), 0);
  EXPECT_EQ(user.beeps, 2);
}

// A step runs into the integer range's ends and stops there, the down step
// of the most negative increment included.
TEST_F(spin_form, StepsStopAtTheIntegerRange) {
  struct row {
    int value;
    int increment;
    bool up;
    int expected;
  };
  const row rows[] = {
      {INT_MAX - 1, 5, true, INT_MAX},
      {INT_MIN + 1, 5, false, INT_MIN},
      {0, INT_MIN, false, INT_MAX},
      {-1, INT_MIN, true, INT_MIN},
  };
  for (const row& r : rows) {
    spin->SetValue(r.value);
    spin->SetIncrement(r.increment);
    r.up ? spin->UpClick(spin) : spin->DownClick(spin);
    EXPECT_EQ(spin->GetValue(), r.expected) << r.value << (r.up ? " up " : " down ") << r.increment;
  }
}

// A value that a file gave stands, outside the bounds too, until the
// user's edit: the focus leaving keeps it, the arrows and the keys step
// from it into the bounds (from the nearest int for a whole number beyond
// one), typing lets it go alike.
TEST_F(spin_form, AGivenValueStandsUntilTheUsersEdit) {
  spin->SetMinValue(2);
  spin->SetMaxValue(3);
  spin->SetMinValueEnforced(true);
  spin->SetMaxValueEnforced(true);
  struct row {
    const char* given;
    std::function<void()> move;
    const char* shown;
    bool holds;
  };
  const row rows[] = {
      {"5", [] {}, "5", true},
      {"5", [this] { QTest::keyClick(spin, Qt::Key_Down); }, "3", false},
      {"1", [this] { QTest::mouseClick(spin->Button()->UpButton(), Qt::LeftButton); }, "2", false},
      {"5", [this] { QTest::mouseClick(spin->Button()->UpButton(), Qt::LeftButton); }, "3", false},
      {"3", [this] { QTest::keyClicks(spin, "3"); }, "3", false},
  };
  for (const row& r : rows) {
    spin->setFocus();
    spin->setText(r.given);
    vcl::give_number(spin, 7.5L);
    r.move();
    other->setFocus();
    EXPECT_EQ(spin->text().toStdString(), r.shown) << r.given;
    EXPECT_EQ(vcl::holds_given(spin), r.holds) << r.given;
  }

  spin->SetMaxValueEnforced(false);
  spin->setText("3000000000");
  QTest::keyClick(spin, Qt::Key_Down);
  EXPECT_EQ(spin->GetValue(), INT_MAX - 1);
  spin->setText("-3000000000");
  spin->SetMinValue(INT_MIN);
  QTest::keyClick(spin, Qt::Key_Up);
  EXPECT_EQ(spin->GetValue(), INT_MIN + 1);
}

TEST_F(spin_form, TypingIsLimitedAndRefusedKeysBeep) {
  spin->clear();
  QTest::keyClicks(spin, "-1.5+x");
  EXPECT_EQ(spin->text(), "-1.5+");
  EXPECT_EQ(user.beeps, 1);

  struct row {
    int key;
    bool editor_enabled;
    bool valid;
  };
  const row rows[] = {
      {'7', true, true},   {'.', true, true},  {'a', true, false}, {' ', true, false}, {13, true, false},
      {8, true, true},     {3, true, true},    {27, true, true},   {0xE9, true, false}, {'2', false, false},
      {8, false, false},   {3, false, true},   {9, false, true},   {13, false, false},
  };
  for (const row& r : rows) {
    spin->SetEditorEnabled(r.editor_enabled);
    EXPECT_EQ(spin->IsValidChar(r.key), r.valid) << r.key << (r.editor_enabled ? "" : " without editor");
  }
}

TEST_F(spin_form, WithoutEditorDigitsBeepButCopyWorks) {
  QGuiApplication::clipboard()->setText("clipboard");
  spin->SetValue(42);
  spin->SetEditorEnabled(false);
  QTest::keyClick(spin, Qt::Key_2);
  EXPECT_EQ(spin->text(), "42");
  EXPECT_EQ(user.beeps, 1);

  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_C, Qt::ControlModifier);
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "42");
  EXPECT_EQ(user.beeps, 1);

  QGuiApplication::clipboard()->setText("99");
  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);  // no paste
  QTest::keyClick(spin, Qt::Key_X, Qt::ControlModifier);  // no cut
  EXPECT_EQ(spin->text(), "42");
  spin->SetEditorEnabled(true);
  spin->selectAll();
  QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(spin->text(), "99");
}

TEST_F(spin_form, EnterIsSwallowedBeforeOnKeyDown) {
  std::vector<int> keys;
  spin->OnKeyDown = [&](TVexSpinEdit*, int& key, Qt::KeyboardModifiers) { keys.push_back(key); };
  QTest::keyClick(spin, Qt::Key_Return);
  QTest::keyClick(spin, Qt::Key_Enter);
  QTest::keyClick(spin, Qt::Key_Home);
  EXPECT_EQ(keys, std::vector<int>{Qt::Key_Home});
  EXPECT_EQ(user.beeps, 0);

  // A handler that clears the key swallows it.
  spin->OnKeyDown = [](TVexSpinEdit*, int& key, Qt::KeyboardModifiers) { key = 0; };
  spin->setText("1");
  spin->end(false);
  QTest::keyClick(spin, Qt::Key_5);
  EXPECT_EQ(spin->text(), "1");
}

TEST_F(spin_form, FocusFromTheKeyboardSelectsAll) {
  spin->setText("123");
  other->setFocus();
  QTest::keyClick(other, Qt::Key_Backtab, Qt::ShiftModifier);
  ASSERT_TRUE(spin->hasFocus());
  EXPECT_EQ(spin->selectedText(), "123");
}

TEST_F(spin_form, NeverLowerThanItsMinimumHeight) {
  ASSERT_GT(spin->GetMinHeight(), 5);
  spin->resize(80, 5);
  EXPECT_EQ(spin->height(), spin->GetMinHeight());
  // The arrows sit inside the right edge.
  const QRect arrows = spin->Button()->geometry();
  EXPECT_TRUE(spin->rect().contains(arrows));
  EXPECT_GE(arrows.right(), spin->width() - 4);
  EXPECT_EQ(arrows.width(), 15);
}

TEST(SpinButton, BoundsAndButtonLayout) {
  vex_bcb::TVexSpinButton button;
  button.SetBounds(3, 4, 10, 25);
  EXPECT_EQ(button.geometry(), QRect(3, 4, 15, 25));
  EXPECT_EQ(button.UpButton()->geometry(), QRect(0, 0, 15, 12));
  EXPECT_EQ(button.DownButton()->geometry(), QRect(0, 11, 15, 14));
  button.SetBounds(0, 0, 20, 17);
  EXPECT_EQ(button.UpButton()->geometry(), QRect(0, 0, 20, 8));
  EXPECT_EQ(button.DownButton()->geometry(), QRect(0, 7, 20, 10));
}

TEST(SpinButton, NullGlyphBringsBackTheBuiltInArrow) {
  vex_bcb::TVexSpinButton button;
  const QImage built_in = button.GetUpGlyph().toImage();
  EXPECT_EQ(built_in.size(), QSize(9, 6));
  EXPECT_EQ(built_in.pixelColor(4, 1), QColor(Qt::black));  // the tip
  EXPECT_EQ(built_in.pixelColor(0, 0).alpha(), 0);          // olive is transparent
  QPixmap other(9, 6);
  other.fill(Qt::red);
  button.SetUpGlyph(other);
  EXPECT_EQ(button.GetUpGlyph().toImage().pixelColor(0, 0), QColor(Qt::red));
  button.SetUpGlyph(QPixmap());
  EXPECT_EQ(button.GetUpGlyph().toImage(), built_in);
  EXPECT_EQ(button.GetDownGlyph().toImage().pixelColor(4, 4), QColor(Qt::black));
}

TEST(SpinButton, KeysClickTheButtonsWhenItHasTheFocus) {
  QWidget form;
  auto* button = new vex_bcb::TVexSpinButton(&form);
  button->SetTabStop(true);
  int ups = 0, downs = 0;
  button->OnUpClick = [&](vex_bcb::TVexSpinButton*) { ++ups; };
  button->OnDownClick = [&](vex_bcb::TVexSpinButton*) { ++downs; };
  form.show();
  form.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  button->setFocus();
  QTest::keyClick(button, Qt::Key_Down);
  EXPECT_EQ(button->FocusedButton(), button->DownButton());
  QTest::keyClick(button, Qt::Key_Space);  // clicks the focused (lower) button
  QTest::keyClick(button, Qt::Key_Up);
  EXPECT_EQ(ups, 1);
  EXPECT_EQ(downs, 2);
  EXPECT_TRUE(button->UpButton()->ButtonFlags() & vex_bcb::TTimerSpeedButton::ShowFocusRect);
}

TEST(SpinButton, HoldingAButtonRepeatsAfterTheDelayThenAtTheInterval) {
  QWidget form;
  auto* spin = new TVexSpinEdit(&form);
  spin->setGeometry(0, 0, 80, 24);
  form.show();
  vex_bcb::TTimerSpeedButton* up = spin->Button()->UpButton();
  EXPECT_EQ(up->autoRepeatDelay(), 400);
  EXPECT_EQ(up->autoRepeatInterval(), 100);

  // The time of each step from before the press. A busy machine only makes
  // the steps later: the test waits for them, and bounds only how soon
  // they come. Each repeat's timer starts when the one before has fired, so
  // the i-th step comes no sooner than the delay and i intervals after the
  // press (Qt's timers may come up to 5% early).
  QElapsedTimer clock;
  std::vector<qint64> steps;
  QObject::connect(spin, &QLineEdit::textChanged, [&] { steps.push_back(clock.elapsed()); });
  clock.start();
  QTest::mousePress(up, Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return steps.size() >= 3; }, test_support::far_wait_ms));
  for (std::size_t i = 0; i < steps.size(); ++i)
    EXPECT_GE(steps[i], 380 + 95 * static_cast<qint64>(i)) << "step " << i << " at 400 + " << i << " * 100 ms";
  const int held = spin->GetValue();
  EXPECT_EQ(held, static_cast<int>(steps.size()));
  QTest::mouseRelease(up, Qt::LeftButton);
  const int released = spin->GetValue();
  // The ordinary click on release (a repeat due just then may come first).
  EXPECT_GE(released, held + 1);
  EXPECT_LE(released, held + 2);
  outlast(3 * vex_bcb::TTimerSpeedButton::RepeatInterval);
  EXPECT_EQ(spin->GetValue(), released) << "no steps after the release";
}

TEST(SpinButton, ARepeatedClickThatFailsStopsTheRepeat) {
  test_support::DialogRecorder user;
  QWidget form;
  auto* button = new vex_bcb::TVexSpinButton(&form);
  form.show();
  int clicks = 0;
  button->OnUpClick = [&](vex_bcb::TVexSpinButton*) {
    ++clicks;
    throw std::runtime_error("step failed");
  };
  QTest::mousePress(button->UpButton(), Qt::LeftButton);
  ASSERT_TRUE(QTest::qWaitFor([&] { return clicks > 0; }, test_support::far_wait_ms));
  outlast(4 * vex_bcb::TTimerSpeedButton::RepeatInterval);  // would hold several repeats
  QTest::mouseRelease(button->UpButton(), Qt::LeftButton);
  EXPECT_EQ(clicks, 2);  // the first repeat, then the click on release
  EXPECT_EQ(user.errors(), (std::vector<QString>(2, "step failed")));
}

}  // namespace
