/*
 * Tests the simple, positioned and custom support dialogs against their specs. Each test builds a
 * spec, hands its address to a dialog, opens it through the fixture and drives its boxes. It
 * checks how the bearing text, its red or normal look and the enabled state of AlignedButton2 (the
 * OK button) follow the squash-block check boxes and typed text. It also checks what OK stores,
 * including fallbacks for empty fields, which controls each support kind shows, and that Cancel,
 * Escape and closing store nothing.
 */
#include <QCheckBox>

#include "app/dialogs/TformSimpleSupportEdit.h"
#include "app/dialogs/TformSupportCustomEdit.h"
#include "app/dialogs/TformSupportEdit.h"
#include "dialog_fixture.h"
#include "joist/support_custom.h"
#include "joist/support_fixed.h"
#include "joist/support_pin.h"
#include "joist/support_simple.h"

namespace {

using SupportDialogs = test_support::DialogTest;

// The bearing opens at 1.75" and checking the left squash block raises it to 3.5". With the block
// checked, 2" turns red and disables OK; unchecking makes that same 2" acceptable again, so the
// lowest bearing allowed depends on the squash block.
TEST_F(SupportDialogs, SimpleSupportBearingAndSquashBlocks) {
  brindlast::support_simple spec;
  TformSimpleSupportEdit dialog(&spec);
  open(dialog);
  auto* bearing = child<QComboBox>(dialog, "editBearing");
  auto* left = child<QCheckBox>(dialog, "CheckBox1");
  EXPECT_EQ(bearing->currentText(), "1.75\"");
  left->click();
  EXPECT_EQ(bearing->currentText(), "3.5\"");
  type(bearing, QStringLiteral("2\""));
  EXPECT_TRUE(red(bearing));
  EXPECT_FALSE(enabled(dialog, "AlignedButton2"));
  left->click();
  EXPECT_TRUE(normal(bearing));
  EXPECT_TRUE(enabled(dialog, "AlignedButton2"));

  // An empty bearing gets 3.5" from either box, checked or unchecked.
  for (QCheckBox* box : {left, child<QCheckBox>(dialog, "CheckBox2"), left}) {
    // The boxes run left, right, left: left is unchecked after the clicks above, so the first
    // click checks it, the second checks the right box, and the third unchecks left, covering both
    // directions.
    type(bearing, QString());
    EXPECT_TRUE(red(bearing));
    box->click();
    EXPECT_EQ(bearing->currentText(), "3.5\"");
    EXPECT_TRUE(normal(bearing));
    EXPECT_TRUE(enabled(dialog, "AlignedButton2"));
  }
}

TEST_F(SupportDialogs, SimpleSupportOkWithFallbacks) {
  brindlast::support_simple spec;
  {
    TformSimpleSupportEdit dialog(&spec);
    open(dialog);
    // 14'1" is refused, turning the inset red and disabling OK. Emptying the inset still leaves OK
    // disabled until another field is checked.
    type(child<vex_bcb::TVexLengthEdit>(dialog, "editInset"), QStringLiteral("14'1\""));
    EXPECT_TRUE(red(child<QWidget>(dialog, "editInset")));
    EXPECT_FALSE(enabled(dialog, "AlignedButton2"));
    type(child<vex_bcb::TVexLengthEdit>(dialog, "editInset"), QString());
    EXPECT_FALSE(enabled(dialog, "AlignedButton2"));
    // Each check sets OK from its own field: a valid bearing enables it
    // again, and so an empty inset can reach OK.
    type(child<QComboBox>(dialog, "editBearing"), QStringLiteral("2\""));
    EXPECT_TRUE(enabled(dialog, "AlignedButton2"));
    ASSERT_TRUE(press(dialog, "AlignedButton2"));
  }
  // The inset left empty is stored as 0".
  EXPECT_EQ(spec.m_inset, "0\"");
  EXPECT_EQ(spec.m_bearing, "2\"");
  {
    // And a valid inset typed after an empty bearing.
    TformSimpleSupportEdit dialog(&spec);
    open(dialog);
    type(child<QComboBox>(dialog, "editBearing"), QString());
    EXPECT_FALSE(enabled(dialog, "AlignedButton2"));
    type(child<vex_bcb::TVexLengthEdit>(dialog, "editInset"), QStringLiteral("1'"));
    ASSERT_TRUE(press(dialog, "AlignedButton2"));
  }
  EXPECT_EQ(spec.m_inset, "1'");
  // The bearing left empty is stored as 1.75", while the spec keeps the 1' inset.
  EXPECT_EQ(spec.m_bearing, "1.75\"");
}

// A squash block that a file gives beside a bearing below 3.5" (or none)
// opens beside that bearing, and OK keeps it; checking the box is the
// designer's move that raises the bearing.
TEST_F(SupportDialogs, ASquashBlockOpensBesideItsBearingAsGiven) {
  // One bearing below 3.5" and one empty, each opened beside a squash block that is already set.
  for (const char* bearing : {"1.75\"", ""}) {
    SCOPED_TRACE(bearing);
    brindlast::support_simple simple;
    simple.m_bearing = bearing;
    simple.set_squash_right(true);
    {
      TformSimpleSupportEdit dialog(&simple);
      open(dialog);
      // Shown exactly as the spec holds it, not raised to 3.5" because the block is checked.
      EXPECT_EQ(dialog.editBearing->currentText().toStdString(), bearing);
      EXPECT_TRUE(dialog.CheckBox2->isChecked());
      ASSERT_TRUE(press(dialog, "AlignedButton2"));
    }
    // An empty bearing is stored as 1.75", as OK always stores it.
    EXPECT_EQ(simple.m_bearing, "1.75\"");
    EXPECT_TRUE(simple.squash_right());

    // The positioned pin dialog gets the same two cases through its own setters.
    brindlast::support_pin pin;
    pin.set_position("0");
    pin.set_bearing(bearing);
    pin.set_squash(true);
    {
      TformSupportEdit dialog(&pin);
      open(dialog);
      EXPECT_EQ(dialog.editBearing->currentText().toStdString(), bearing);
      ASSERT_TRUE(press(dialog, "AlignedButton2"));
    }
    EXPECT_EQ(pin.bearing(), "1.75\"");
    EXPECT_TRUE(pin.squash());
  }
  {
    // With no squash block set, it is the click on the box that raises 1.75" to 3.5", and OK
    // stores the raised value.
    brindlast::support_simple simple;
    simple.m_bearing = "1.75\"";
    TformSimpleSupportEdit dialog(&simple);
    open(dialog);
    dialog.CheckBox1->click();
    EXPECT_EQ(dialog.editBearing->currentText(), "3.5\"");
    ASSERT_TRUE(press(dialog, "AlignedButton2"));
    EXPECT_EQ(simple.m_bearing, "3.5\"");
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

TEST_F(SupportDialogs, PositionedBearingSequences) {
  brindlast::support_pin spec;
  TformSupportEdit dialog(&spec);
  open(dialog);
  auto* bearing = child<QComboBox>(dialog, "editBearing");
  auto* squash = child<QCheckBox>(dialog, "CheckBox1");

  type(bearing, QString());
  squash->setChecked(true);
  squash->setChecked(false);  // unchecking with an empty bearing does nothing
  // The bearing is emptied again before the click, so the 3.5" seen next comes from this click
  // alone.
  type(bearing, QString());
  squash->click();
  EXPECT_EQ(bearing->currentText(), "3.5\"");
  squash->click();
  type(bearing, QStringLiteral("1\""));
  EXPECT_TRUE(red(bearing));
  EXPECT_FALSE(enabled(dialog, "AlignedButton2"));
  squash->click();
  EXPECT_EQ(bearing->currentText(), "3.5\"");
  EXPECT_TRUE(normal(bearing));
  EXPECT_TRUE(enabled(dialog, "AlignedButton2"));
  // Unchecking with 3.5" leaves the bearing at 3.5" and still valid.
  squash->click();
  EXPECT_EQ(bearing->currentText(), "3.5\"");
  EXPECT_TRUE(normal(bearing));

  // Each row gives the typed text, the squash block's state and whether the text should be
  // accepted. The rows show a minimum of 1.75" without a block and 3.5" with one, each tried just
  // below (1.7", 3.4"), plus empty, non-length and double-foot texts.
  struct row {
    const char* text;
    bool squash;
    bool valid;
  };
  const row rows[] = {
      {"1.75\"", false, true}, {"1.7\"", false, false}, {"3.5\"", true, true},  {"3.4\"", true, false},
      {"", false, false},      {"abc", false, false},   {"1'2'", false, false},
  };
  for (const row& r : rows) {
    {
      // Blocking the check box's signals sets its state without running the dialog's toggle
      // handling, such as raising the bearing. That way only the typed text below is judged.
      const QSignalBlocker quiet(squash);
      squash->setChecked(r.squash);
    }
    type(bearing, QString::fromLatin1(r.text));
    EXPECT_EQ(normal(bearing), r.valid) << r.text;
    EXPECT_EQ(enabled(dialog, "AlignedButton2"), r.valid) << r.text;
  }
  EXPECT_TRUE(dialogs.errors().empty());
}

// The fixed support's dialog hides the squash box and the chord choice even before it is opened.
// After the setting allowing top chord supports is turned on, a pin's dialog shows both.
TEST_F(SupportDialogs, PositionedOkAndShownControls) {
  brindlast::support_fixed fixed;
  {
    TformSupportEdit dialog(&fixed);
    EXPECT_TRUE(child<QCheckBox>(dialog, "CheckBox1")->isHidden());
    EXPECT_TRUE(child<QComboBox>(dialog, "cboChord")->isHidden());
  }
  settings->set_allow_top_chord_supports(true);
  brindlast::support_pin spec;
  TformSupportEdit dialog(&spec);
  open(dialog);
  EXPECT_FALSE(child<QComboBox>(dialog, "cboChord")->isHidden());
  EXPECT_FALSE(child<QCheckBox>(dialog, "CheckBox1")->isHidden());
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editLength"), QString());
  type(child<QComboBox>(dialog, "editBearing"), QString());
  // Index 1 of each box is what the checks below read back as the right end and the top chord.
  pick(child<QComboBox>(dialog, "cboFrom"), 1);
  pick(child<QComboBox>(dialog, "cboChord"), 1);
  child<QAbstractButton>(dialog, "AlignedButton2")->setEnabled(true);  // as a later valid field would
  ASSERT_TRUE(press(dialog, "AlignedButton2"));
  // With the length and bearing emptied, OK stores the fallbacks 0" and 1.75".
  EXPECT_EQ(spec.position(), "0\"");
  EXPECT_EQ(spec.bearing(), "1.75\"");
  EXPECT_EQ(spec.end(), brindlast::end_type::right);
  EXPECT_EQ(spec.chord(), brindlast::chord_type::top);
}

// The custom support shows the chord choice and never checks its bearing: 1" leaves OK enabled. An
// empty bearing is stored as the empty text, with no 1.75" fallback.
TEST_F(SupportDialogs, CustomSupportStoresWhatItIsGiven) {
  brindlast::support_custom spec;
  spec.set_fix_vertical(true);
  TformSupportCustomEdit dialog(&spec);
  open(dialog);
  EXPECT_FALSE(child<QComboBox>(dialog, "cboChord")->isHidden());
  EXPECT_TRUE(child<QCheckBox>(dialog, "ckVertical")->isChecked());
  type(child<QComboBox>(dialog, "editBearing"), QString());
  type(child<QComboBox>(dialog, "editBearing"), QStringLiteral("1\""));  // not checked
  EXPECT_TRUE(enabled(dialog, "AlignedButton2"));
  type(child<QComboBox>(dialog, "editBearing"), QString());
  child<QCheckBox>(dialog, "ckVertical")->setChecked(false);
  child<QCheckBox>(dialog, "ckRotation")->setChecked(true);
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editLength"), QStringLiteral("3'"));
  ASSERT_TRUE(press(dialog, "AlignedButton2"));
  EXPECT_EQ(spec.bearing(), "");
  EXPECT_EQ(spec.position(), "3'");
  EXPECT_FALSE(spec.fix_horizontal());
  EXPECT_FALSE(spec.fix_vertical());
  EXPECT_TRUE(spec.fix_rotation());
  EXPECT_FALSE(spec.squash());
}

// Cancel, Escape and the close box leave the spec as it was.
TEST_F(SupportDialogs, CancelEscapeAndCloseWriteNothing) {
  // The three passes close the dialog with the Cancel button, the Escape key and close() in turn.
  for (int how = 0; how < 3; ++how) {
    brindlast::support_pin spec;
    TformSupportEdit dialog(&spec);
    open(dialog);
    type(child<vex_bcb::TVexLengthEdit>(dialog, "editLength"), QStringLiteral("7'"));
    if (how == 0) press(dialog, "AlignedButton1");
    if (how == 1) QTest::keyClick(&dialog, Qt::Key_Escape);
    if (how == 2) dialog.close();
    EXPECT_FALSE(dialog.isVisible()) << how;
    EXPECT_EQ(dialog.result(), QDialog::Rejected) << how;
    // A new pin's position stays 0', so the 7' typed never reached the spec.
    EXPECT_EQ(spec.position(), "0'") << how;
  }
}

}  // namespace
