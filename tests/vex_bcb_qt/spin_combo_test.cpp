/*
 * Tests TVexSpinCombo, which holds either a combo box (csDropDown, csDropDownList) or a line edit
 * (csSimple) beside a TVexSpinButton. A fixture shows it in an active form, and a DialogRecorder
 * counts beeps. The tests check that style changes rebuild the inner control while carrying text,
 * colour and items, and that read-only forces the simple style. They check that arrows, keys and
 * the button step within the enforced bounds, and which texts give a held value. They also check
 * that a value given by a file, and the OnChange event, follow the user's edits but not the
 * program's writes.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWidget>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "common/dialog_recorder.h"
#include "vcl/qt/given_value.h"
#include "vcl/Graphics.h"
#include "vex_bcb/TTimerSpeedButton.h"
#include "vex_bcb/TVexSpinButton.h"
#include "vex_bcb/TVexSpinCombo.h"

namespace {

using vex_bcb::TVexSpinCombo;

class spin_combo : public ::testing::Test {
 protected:
  // The combo is a child of the form, so it is destroyed with the form.
  spin_combo() : combo(new TVexSpinCombo(&form)) {
    combo->setGeometry(10, 10, 120, 24);
    form.resize(200, 80);
    form.show();
    form.activateWindow();
    // A constructor cannot use ASSERT, so the wait's result is stored and asserted in SetUp; key
    // clicks need the window active.
    active = QTest::qWaitForWindowActive(&form);
  }
  void SetUp() override { ASSERT_TRUE(active); }

  // The control that takes the keys.
  QWidget* inner() const {
    // ComboBox() is null in the simple style, so the line edit takes the keys then.
    return combo->ComboBox() ? static_cast<QWidget*>(combo->ComboBox()) : combo->Edit();
  }

  QWidget form;
  TVexSpinCombo* combo;
  bool active = false;
  test_support::DialogRecorder user;
};

TEST_F(spin_combo, StartsAsADropDownShowingZero) {
  EXPECT_EQ(combo->GetStyle(), csDropDown);
  ASSERT_NE(combo->ComboBox(), nullptr);
  EXPECT_EQ(combo->Edit(), nullptr);
  EXPECT_EQ(combo->GetText(), "0");
  EXPECT_FALSE(combo->GetReadOnly());
  EXPECT_EQ(combo->Button()->width(), 15);
  EXPECT_GE(combo->minimumHeight(), 19);
  // The button's focus goes to whichever inner control exists; the style test checks this again
  // after a rebuild.
  EXPECT_EQ(combo->Button()->FocusControl(), combo->ComboBox());
}

TEST_F(spin_combo, StyleChangesCarryTextColourAndItems) {
  combo->SetItems({"240", "360", "480"});
  combo->SetValue(360);
  combo->SetColor(clRed);
  // Switching to csSimple replaces the combo box with an edit; text, colour and items must all
  // survive the swap.
  combo->SetStyle(csSimple);
  EXPECT_EQ(combo->GetStyle(), csSimple);
  EXPECT_EQ(combo->ComboBox(), nullptr);
  ASSERT_NE(combo->Edit(), nullptr);
  EXPECT_EQ(combo->GetText(), "360");
  EXPECT_EQ(combo->GetColor(), clRed);
  EXPECT_EQ(combo->GetItems(), (QStringList{"240", "360", "480"}));
  EXPECT_EQ(combo->Button()->FocusControl(), combo->Edit());

  combo->SetStyle(csDropDown);
  ASSERT_NE(combo->ComboBox(), nullptr);
  EXPECT_EQ(combo->GetText(), "360");
  EXPECT_EQ(combo->GetColor(), clRed);
  EXPECT_EQ(combo->GetItems(), (QStringList{"240", "360", "480"}));

  // csDropDownList still shows "360", an item of the list.
  combo->SetStyle(csDropDownList);
  EXPECT_EQ(combo->GetStyle(), csDropDownList);
  EXPECT_EQ(combo->GetText(), "360");
}

TEST_F(spin_combo, AnEmptyListKeepsTheTextAcrossStyles) {
  // The value is set while no combo box exists, yet the text still carries over into the new combo
  // box below.
  combo->SetStyle(csSimple);
  combo->SetValue(12);
  combo->SetStyle(csDropDown);
  EXPECT_EQ(combo->GetText(), "12");
  EXPECT_TRUE(combo->GetItems().isEmpty());
  combo->SetItems({"1", "2"});
  EXPECT_EQ(combo->GetItems(), (QStringList{"1", "2"}));
  EXPECT_EQ(combo->GetText(), "12");
}

TEST_F(spin_combo, ReadOnlyIsTheSimpleStyle) {
  combo->SetItems({"10", "20"});
  combo->SetValue(20);
  combo->SetReadOnly(true);
  EXPECT_EQ(combo->GetStyle(), csSimple);
  EXPECT_TRUE(combo->GetReadOnly());
  EXPECT_TRUE(combo->Edit()->isReadOnly());

  // The combo box is built and then replaced again, because read-only wins; text and items survive
  // both swaps.
  combo->SetStyle(csDropDown);  // built, then turned back
  EXPECT_EQ(combo->GetStyle(), csSimple);
  EXPECT_TRUE(combo->GetReadOnly());
  EXPECT_EQ(combo->GetText(), "20");
  EXPECT_EQ(combo->GetItems(), (QStringList{"10", "20"}));

  // Clearing read-only does not switch the style back; only SetStyle does.
  combo->SetReadOnly(false);
  EXPECT_EQ(combo->GetStyle(), csSimple);
  combo->SetStyle(csDropDown);
  combo->SetReadOnly(false);  // nothing to change on a combo style
  EXPECT_EQ(combo->GetStyle(), csDropDown);
}

TEST_F(spin_combo, ReadOnlyArrowsAndKeysBeep) {
  combo->SetValue(7);
  combo->SetReadOnly(true);
  // Three refused steps, by direct call, mouse and Up key, give three beeps and leave the value at
  // 7.
  combo->UpClick(combo);
  QTest::mouseClick(combo->Button()->DownButton(), Qt::LeftButton);
  QTest::keyClick(combo->Edit(), Qt::Key_Up);
  EXPECT_EQ(combo->GetValue(), 7);
  EXPECT_EQ(user.beeps, 3);
}

TEST_F(spin_combo, ArrowKeysStepUnlessTheListIsOpenOrAltIsHeld) {
  combo->SetItems({"1", "2", "3"});
  combo->SetValue(2);
  QTest::keyClick(combo->ComboBox(), Qt::Key_Up);
  // With the list closed, Up steps the value by the increment of 1: from 2 to 3.
  EXPECT_EQ(combo->GetValue(), 3);
  QTest::keyClick(combo->ComboBox(), Qt::Key_Down);
  EXPECT_EQ(combo->GetValue(), 2);

  // Alt+Up reaches the combo box, which moves to the item above.
  combo->ComboBox()->setCurrentIndex(1);
  // Index 1 is "2"; the Alt-modified key moves the selection to index 0, "1".
  QTest::keyClick(combo->ComboBox(), Qt::Key_Up, Qt::AltModifier);
  EXPECT_EQ(combo->GetText(), "1");

  combo->ComboBox()->setCurrentIndex(1);
  combo->ComboBox()->showPopup();
  ASSERT_TRUE(combo->ComboBox()->view()->isVisible());
  EXPECT_TRUE(combo->IsValidChar('a'));  // typing in the open list is never refused
  QTest::keyClick(combo->ComboBox(), Qt::Key_Up);
  // With the popup open, Up goes to the list and moves a row up instead of stepping to 3.
  EXPECT_EQ(combo->GetText(), "1");  // the combo box moved up a row; no step to 3
  combo->ComboBox()->hidePopup();
}

TEST_F(spin_combo, ValuesAndBounds) {
  combo->SetText("1.5");
  // "1.5" is not a whole number, so GetValue falls back to MinValue.
  EXPECT_EQ(combo->GetValue(), combo->MinValue());
  combo->SetMinValue(0);
  combo->SetMinValueEnforced(true);
  combo->SetIncrement(20);
  combo->SetValue(10);
  // 10 - 20 = -10, raised to the enforced minimum 0. Then two up steps give 20 and 40, capped at
  // 30.
  combo->DownClick(combo);
  EXPECT_EQ(combo->GetValue(), 0);
  combo->SetMaxValue(30);
  combo->SetMaxValueEnforced(true);
  combo->UpClick(combo);
  combo->UpClick(combo);
  EXPECT_EQ(combo->GetValue(), 30);
}

// As the spin edit's, in either style: a whole number within the enforced
// bounds, nothing for another text.
TEST_F(spin_combo, HeldValueIsAWholeNumberWithinTheEnforcedBounds) {
  combo->SetMinValue(360);
  combo->SetMinValueEnforced(true);
  for (const TComboBoxStyle style : {csDropDown, csSimple}) {
    combo->SetStyle(style);
    // 359 falls below the enforced minimum, "1500.0" is no whole-number text, and 3000000000
    // exceeds an int, so none of them is held.
    for (const auto& [text, held] : std::vector<std::pair<const char*, std::optional<int>>>{
             {"1500", 1500}, {"360", 360}, {"359", std::nullopt}, {"1500.5", std::nullopt},
             {"1500.0", std::nullopt}, {"3000000000", std::nullopt}, {"abc", std::nullopt}, {"", std::nullopt}}) {
      combo->SetText(QString::fromLatin1(text));
      EXPECT_EQ(combo->HeldValue(), held) << text << " in style " << style;
    }
  }
}

TEST_F(spin_combo, TypingIsLimitedAndRefusedKeysBeep) {
  combo->SetText("");
  // 'a' is dropped, leaving "12", with one beep.
  QTest::keyClicks(combo->ComboBox(), "12a");
  EXPECT_EQ(combo->GetText(), "12");
  EXPECT_EQ(user.beeps, 1);
  combo->ComboBox()->setEnabled(false);
  // On a disabled combo box, '5' and code 8 are refused but code 3 is accepted.
  EXPECT_FALSE(combo->IsValidChar('5'));
  EXPECT_FALSE(combo->IsValidChar(8));
  EXPECT_TRUE(combo->IsValidChar(3));
}

// A value that a file gave the spin combo stands until the user's edit:
// typing, choosing, the arrows, in either style; never the program's
// writes.
TEST_F(spin_combo, AGivenValueStandsUntilTheUsersEdit) {
  combo->SetItems({"100", "200"});
  struct row {
    const char* why;
    TComboBoxStyle style;
    std::function<void()> move;
    bool holds;
  };
  const row rows[] = {
      {"the program's writes", csDropDown,
       [this] {
         combo->SetValue(7);
         combo->SetText("100");
       },
       true},
      {"typed", csDropDown, [this] { QTest::keyClicks(combo->ComboBox(), "7"); }, false},
      {"chosen", csDropDown, [this] { emit combo->ComboBox()->activated(0); }, false},
      {"an arrow", csDropDown, [this] { QTest::keyClick(inner(), Qt::Key_Up); }, false},
      {"the program's writes, simple", csSimple, [this] { combo->SetValue(7); }, true},
      {"typed, simple", csSimple, [this] { QTest::keyClicks(combo->Edit(), "7"); }, false},
      {"an arrow button, simple", csSimple,
       [this] { QTest::mouseClick(combo->Button()->DownButton(), Qt::LeftButton); }, false},
  };
  for (const row& r : rows) {
    // Each row starts over: a style, the text "100", then a given 100.5 before the move under
    // test.
    combo->SetStyle(r.style);
    combo->SetText("100");
    vcl::give_number(combo, 100.5L);
    r.move();
    EXPECT_EQ(vcl::holds_given(combo), r.holds) << r.why;
    EXPECT_EQ(vcl::given_number(combo), r.holds ? std::optional<long double>(100.5L) : std::nullopt) << r.why;
  }
  // A change of style keeps what the spin combo holds.
  combo->SetStyle(csDropDown);
  // The value is given again after the rows, since the last row's arrow button let it go.
  vcl::give_number(combo, 100.5L);
  combo->SetStyle(csSimple);
  EXPECT_TRUE(vcl::holds_given(combo));
}

TEST_F(spin_combo, ChangeEventsFollowTheInnerControl) {
  int changes = 0;
  TVexSpinCombo* sender = nullptr;
  // The handler receives the spin combo itself, not its inner control.
  combo->OnChange = [&](TVexSpinCombo* s) {
    ++changes;
    sender = s;
  };
  // The program's writes to a combo box fire nothing ...
  combo->SetValue(5);
  combo->UpClick(combo);
  combo->SetItems({"100", "200"});
  // SetValue, UpClick and SetItems on the combo box style fire no OnChange.
  EXPECT_EQ(changes, 0);
  // ... the user's typing and choosing do.
  QTest::keyClicks(combo->ComboBox(), "7");
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(sender, combo);
  emit combo->ComboBox()->activated(1);
  EXPECT_EQ(changes, 2);

  // An edit reports every change of its text.
  combo->SetStyle(csSimple);
  changes = 0;
  combo->SetValue(8);
  QTest::keyClick(combo->Edit(), Qt::Key_Up);
  // In the simple style both writes count: SetValue(8), then the Up key stepping to 9.
  EXPECT_EQ(changes, 2);
  EXPECT_EQ(combo->GetValue(), 9);
}

}  // namespace
