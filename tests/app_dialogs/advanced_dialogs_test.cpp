/*
 * These tests drive each advanced-spec edit dialog on its own. A dialog is built on a spec
 * pointer, the tests type, pick or press in it, and then check the boxes' colours, OK's state and
 * what the spec holds afterwards. The fixture's type, pick, press, normal, enabled and red helpers
 * do the input and the reading. press yields true only where the press accepted the dialog:
 * refused OKs and Cancel yield false. Blocks that scope a dialog end its life before the spec is
 * read, and later dialogs reopen the same spec to see what it stored.
 */
#include <QLabel>
#include <fstream>
#include <string>
#include <utility>

#include "app/dialogs/TformAdvancedDeflectionCriteria.h"
#include "app/dialogs/TformAdvancedDoubleMemberEdit.h"
#include "app/dialogs/TformAdvancedGussetEdit.h"
#include "app/dialogs/TformAdvancedMissingMemberEdit.h"
#include "app/dialogs/TformAdvancedMissingWebEdit.h"
#include "app/dialogs/TformAdvancedMultiplePlyEdit.h"
#include "app/dialogs/TformCD.h"
#include "dialog_fixture.h"
#include "joist/CD.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/double_member.h"
#include "joist/gusset.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/multiple_ply.h"
#include "stdplus/state_manager.h"
#include "vcl/SysUtils.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

// The gusset cases are stated on a 12 ft span (stock length 144 inches).
class AdvancedDialogs : public test_support::DialogTest {
 protected:
  // The span goes through the window's edit box. The assertion confirms 12' became 144 inches
  // before any gusset row relies on that limit.
  void SetUp() override {
    DialogTest::SetUp();
    window->editSpan->setText(QStringLiteral("12'"));
    ASSERT_EQ(joist().stock_length(), 144u);
  }
};

TEST_F(AdvancedDialogs, GussetValidation) {
  struct row {
    const char* from;
    const char* to;
    bool from_valid, to_valid, ok;
  };
  // "0"/"23.9" keeps both boxes valid but OK off, because the span is under the 24" minimum.
  // "30"/"6" passes because reversed ends still span 24". "145" is past the 144" stock length,
  // while "144" itself is allowed. An empty or unreadable To marks that box only.
  const row rows[] = {
      {"0", "24", true, true, true},      {"0", "23.9", true, true, false}, {"30", "6", true, true, true},
      {"145", "100", false, true, false}, {"144", "120", true, true, true}, {"0", "", true, false, false},
      {"0", "2x", true, false, false},
  };
  brindlast::gusset spec;
  TformAdvancedGussetEdit dialog(&spec);
  // The heading shows the default minimum of 24 inches.
  EXPECT_EQ(child<QLabel>(dialog, "lblMain")->text(), "Plywood Gusset Position [Min Length:24\"]");
  for (const row& r : rows) {
    type(child<vex_bcb::TVexLengthEdit>(dialog, "editFrom"), QString::fromLatin1(r.from));
    type(child<vex_bcb::TVexLengthEdit>(dialog, "editTo"), QString::fromLatin1(r.to));
    EXPECT_EQ(normal(child<QWidget>(dialog, "editFrom")), r.from_valid) << r.from << " " << r.to;
    EXPECT_EQ(normal(child<QWidget>(dialog, "editTo")), r.to_valid) << r.from << " " << r.to;
    EXPECT_EQ(enabled(dialog, "btnOk"), r.ok) << r.from << " " << r.to;
  }
}

TEST_F(AdvancedDialogs, GussetOkStoresThePositionsInOrder) {
  brindlast::gusset spec;
  TformAdvancedGussetEdit dialog(&spec);
  open(dialog);
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editFrom"), QStringLiteral("30"));
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editTo"), QStringLiteral("6"));
  // Index 1 of the end combo maps to end_type::right.
  pick(child<QComboBox>(dialog, "cboEnd"), 1);
  ASSERT_TRUE(press(dialog, "btnOk"));
  // OK stores the two positions in ascending order, so 30 and 6 become From 6 and To 30.
  EXPECT_EQ(spec.from(), "6");
  EXPECT_EQ(spec.to(), "30");
  EXPECT_EQ(spec.end(), brindlast::end_type::right);
}

TEST_F(AdvancedDialogs, GussetHeadingRoundsTheSetting) {
  const std::string file = folder.path("gusset.ini");
  // Writes a settings file holding 30.4 for the gusset's minimum. The section and key are the
  // names the config expects.
  std::ofstream(file) << "[5a02c062-3915-4f96-b600-a5a244570a18]\n"
                      << "C6F78830-A48D-460E-8CA1-82CAECB853C7=30.4\n";
  brindlast::config gusset_settings(file);
  // Points window->m_config at the file's settings through state_manager, so the dialog built
  // below reads them.
  stdplus::state_manager<brindlast::config*> use(window->m_config, &gusset_settings);
  brindlast::gusset spec;
  TformAdvancedGussetEdit dialog(&spec);
  // The minimum of 30.4 is shown as 30 inches.
  EXPECT_EQ(child<QLabel>(dialog, "lblMain")->text(), "Plywood Gusset Position [Min Length:30\"]");
}

// The three From/To kinds store their texts as typed, unchecked.
TEST_F(AdvancedDialogs, PositionKindsStoreTextsAsTyped) {
  brindlast::double_member doubled;
  {
    // The dialog is scoped so it is destroyed before the spec is read.
    TformAdvancedDoubleMemberEdit dialog(&doubled);
    open(dialog);
    EXPECT_EQ(child<QLabel>(dialog, "lblMain")->text(), "Double Member Position");
    type(child<vex_bcb::TVexLengthEdit>(dialog, "editFrom"), QStringLiteral("99'"));
    type(child<vex_bcb::TVexLengthEdit>(dialog, "editTo"), QStringLiteral("2'"));
    pick(child<QComboBox>(dialog, "cboChord"), 1);
    // AlignedButton2 is the button that stores the positions and closes these dialogs.
    ASSERT_TRUE(press(dialog, "AlignedButton2"));
  }
  // 99' is kept although it lies past a 12' span, and From above To is not reordered, unlike the
  // gusset.
  EXPECT_EQ(doubled.from(), "99'");
  EXPECT_EQ(doubled.to(), "2'");
  EXPECT_EQ(doubled.chord(), brindlast::chord_type::top);

  brindlast::missing_member missing;
  // The preset positions load into the dialog. Only the end is changed, so From comes back as it
  // was.
  missing.set_from("1'");
  missing.set_to("3'");
  {
    TformAdvancedMissingMemberEdit dialog(&missing);
    open(dialog);
    EXPECT_EQ(dialog.windowTitle(), "Missing Member Properties");
    pick(child<QComboBox>(dialog, "cboEnd"), 1);
    ASSERT_TRUE(press(dialog, "AlignedButton2"));
  }
  EXPECT_EQ(missing.from(), "1'");
  EXPECT_EQ(missing.end(), brindlast::end_type::right);

  brindlast::missing_web web;
  TformAdvancedMissingWebEdit dialog(&web);
  // The missing web dialog has no chord combo. Its heading says "Missing Member Position".
  EXPECT_EQ(dialog.findChild<QComboBox*>(QStringLiteral("cboChord")), nullptr);
  EXPECT_EQ(child<QLabel>(dialog, "lblMain")->text(), "Missing Member Position");

  // A stored text that is not a length cannot be opened.
  brindlast::missing_web broken;
  // The constructor parses the stored text, so "abc" throws EPropertyError before any dialog
  // exists.
  broken.set_from("abc");
  EXPECT_THROW(TformAdvancedMissingWebEdit{&broken}, EPropertyError);
}

// The three From/To kinds store their texts unparsed, so a text that no
// length reads, the empty text of a new spec included, turns red and keeps
// OK off; any readable length passes, as its value is the engine's to
// judge (beyond the joist, negative).
TEST_F(AdvancedDialogs, PositionKindsRefuseUnreadablePositions) {
  struct row {
    const char* from;
    const char* to;
    bool from_valid, to_valid;
  };
  // "1'2'" has two foot marks and a blank To is not a length, so both are unreadable. "99'", past
  // the span, and "-2", negative, are readable and pass.
  const row rows[] = {
      {"", "", false, false},       {"3'", "", true, false},       {"", "3'", false, true},
      {"2x", "3'", false, true},    {"1'2'", "3'", false, true},   {"3'", " ", true, false},
      {"1'", "6 1/2", true, true},  {"99'", "-2", true, true},     {"0", "2'6", true, true},
  };
  brindlast::double_member doubled;
  brindlast::missing_member missing;
  brindlast::missing_web web;
  TformAdvancedDoubleMemberEdit doubled_dialog(&doubled);
  TformAdvancedMissingMemberEdit missing_dialog(&missing);
  TformAdvancedMissingWebEdit web_dialog(&web);
  // The same rows run through all three dialogs. Each row types over both boxes, so no row depends
  // on the one before.
  for (QDialog* dialog : std::initializer_list<QDialog*>{&doubled_dialog, &missing_dialog, &web_dialog}) {
    const std::string title = dialog->windowTitle().toStdString();
    // A new spec opens with empty positions.
    EXPECT_FALSE(normal(child<QWidget>(*dialog, "editFrom"))) << title;
    EXPECT_FALSE(normal(child<QWidget>(*dialog, "editTo"))) << title;
    EXPECT_FALSE(enabled(*dialog, "AlignedButton2")) << title;
    for (const row& r : rows) {
      type(child<vex_bcb::TVexLengthEdit>(*dialog, "editFrom"), QString::fromLatin1(r.from));
      type(child<vex_bcb::TVexLengthEdit>(*dialog, "editTo"), QString::fromLatin1(r.to));
      const std::string at = title + ": '" + r.from + "' '" + r.to + "'";
      EXPECT_EQ(normal(child<QWidget>(*dialog, "editFrom")), r.from_valid) << at;
      EXPECT_EQ(normal(child<QWidget>(*dialog, "editTo")), r.to_valid) << at;
      // OK needs both positions readable.
      EXPECT_EQ(enabled(*dialog, "AlignedButton2"), r.from_valid && r.to_valid) << at;
    }
  }
  EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(AdvancedDialogs, DurationFactor) {
  struct row {
    const char* text;  // typed, or an item
    double stored;
    bool warned;
  };
  // Item text "1.15 - Snow Load" stores its leading 1.15. "2.5" is over 2.0, so it is reset to 1.0
  // with a warning. "2" is exactly at the limit and is kept. A leading space is tolerated.
  const row rows[] = {
      {"1.15 - Snow Load", 1.15, false},
      {"2.5", 1.0, true},
      {"2", 2.0, false},
      {" 1.33", 1.33, false},
  };
  for (const row& r : rows) {
    brindlast::CD spec;
    TformCD dialog(&spec);
    open(dialog);
    // A new CD spec opens showing "1".
    EXPECT_EQ(child<QComboBox>(dialog, "editCD")->currentText(), "1");
    type(child<QComboBox>(dialog, "editCD"), QString::fromLatin1(r.text));
    // Cleared after typing, so only boxes raised by OK are counted.
    dialogs.boxes.clear();
    ASSERT_TRUE(press(dialog, "btnOk")) << r.text;
    EXPECT_DOUBLE_EQ(spec.cd(), r.stored) << r.text;
    ASSERT_EQ(dialogs.boxes.size(), r.warned ? 1u : 0u) << r.text;
    if (r.warned) {
      EXPECT_EQ(dialogs.boxes[0].text,
                "CD cannot be higher than 2.0. It has been automatically reset to 1.0.");
      EXPECT_EQ(dialogs.boxes[0].caption, "Warning");
      EXPECT_EQ(dialogs.boxes[0].buttons, vcl::MsgButtons::Ok);
    }
  }
}

// A text without a number, and a factor of 0 or below, are refused: the
// dialog stays open, the spec keeps its factor.
TEST_F(AdvancedDialogs, DurationFactorRefusals) {
  struct row {
    const char* text;
    const char* error;
  };
  // Each refusal has its own message. The empty text is named as empty, not as "not a number".
  const row rows[] = {
      {"abc", "Duration Factor \"abc\" is not a number"},
      {"", "Duration Factor is empty"},
      {"0", "Cd values must be greater than zero."},
      {"-1.2", "Cd values must be greater than zero."},
  };
  for (const row& r : rows) {
    brindlast::CD spec;
    spec.set_cd(1.15);
    TformCD dialog(&spec);
    open(dialog);
    // The spec's factor of 1.15 is shown as "1.15".
    EXPECT_EQ(child<QComboBox>(dialog, "editCD")->currentText(), "1.15");
    type(child<QComboBox>(dialog, "editCD"), QString::fromLatin1(r.text));
    dialogs.boxes.clear();
    EXPECT_FALSE(press(dialog, "btnOk")) << r.text;
    EXPECT_TRUE(dialog.isVisible()) << r.text;
    EXPECT_EQ(spec.cd(), 1.15) << r.text;
    ASSERT_EQ(dialogs.errors().size(), 1u) << r.text;
    EXPECT_EQ(error_texts()[0], r.error);
  }
}

TEST_F(AdvancedDialogs, MultiplePly) {
  brindlast::multiple_ply spec;
  {
    TformAdvancedMultiplePlyEdit dialog(&spec);
    open(dialog);
    // A new spec opens at two plies. One Up key makes three, which OK stores.
    EXPECT_EQ(child<QLineEdit>(dialog, "spinPlies")->text(), "2");
    QTest::keyClick(child<vex_bcb::TVexSpinEdit>(dialog, "spinPlies"), Qt::Key_Up);
    ASSERT_TRUE(press(dialog, "AlignedButton2"));
  }
  EXPECT_EQ(spec.plies(), 3u);
  // A typed count outside 2 to 3, or none (the letter is refused), is red
  // and takes no OK; leaving the box bounds a whole number into 2 to 3,
  // which OK then stores.
  for (const auto& [typed, bound] : {std::pair<const char*, const char*>{"7", "3"}, {"1", "2"}, {"x", ""}}) {
    SCOPED_TRACE(typed);
    const unsigned before = spec.plies();
    TformAdvancedMultiplePlyEdit dialog(&spec);
    open(dialog);
    // The window must be active for the focus moves below to reach the box, because the bounding
    // happens only when focus leaves it.
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    auto* box = child<vex_bcb::TVexSpinEdit>(dialog, "spinPlies");
    type(box, QString::fromLatin1(typed));
    EXPECT_TRUE(red(box));
    EXPECT_FALSE(enabled(dialog, "AlignedButton2"));
    EXPECT_FALSE(press(dialog, "AlignedButton2"));
    EXPECT_EQ(spec.plies(), before);
    // Focus moves from the box to AlignedButton1, which makes the box bound its text.
    box->setFocus();
    dialog.AlignedButton1->setFocus();
    EXPECT_EQ(box->text().toStdString(), bound);
    // With nothing left in the box it stays red and there is no count to store, so OK is skipped.
    if (*bound == '\0') {
      EXPECT_TRUE(red(box));
      continue;
    }
    EXPECT_FALSE(red(box));
    ASSERT_TRUE(press(dialog, "AlignedButton2"));
    EXPECT_EQ(std::to_string(spec.plies()), bound);
  }
  // The "1" row stored 2 last, and the "x" row stored nothing.
  EXPECT_EQ(spec.plies(), 2u);
  EXPECT_TRUE(dialogs.errors().empty());
}

// The three denominators the dialog shows, read as whole numbers.
struct criteria {
  int dl, l, t;
};

// Reads the spin boxes' current values, not the spec.
criteria values(const TformAdvancedDeflectionCriteria& d) {
  return {d.editDLCriteria->GetValue(), d.editLCriteria->GetValue(), d.editTCriteria->GetValue()};
}

void expect(const criteria& got, const criteria& want, const char* where) {
  EXPECT_EQ(got.dl, want.dl) << where;
  EXPECT_EQ(got.l, want.l) << where;
  EXPECT_EQ(got.t, want.t) << where;
}

// Application 0 has four entries. The T panel is hidden, and L is a drop-down offering 480, 600
// and 720. Each spin box starts out following its minimum.
TEST_F(AdvancedDialogs, DeflectionCriteriaFollowTheirMinimums) {
  brindlast::advanced_deflection_criteria spec;
  TformAdvancedDeflectionCriteria dialog(&spec);
  open(dialog);
  auto* application = child<QComboBox>(dialog, "cbApplication");
  EXPECT_EQ(application->count(), 4);
  EXPECT_TRUE(child<QWidget>(dialog, "panelTEdit")->isHidden());
  EXPECT_EQ(dialog.editLCriteria->GetStyle(), csDropDown);
  EXPECT_EQ(dialog.editLCriteria->GetItems(), QStringList({"480", "600", "720"}));
  for (auto* spin : {dialog.editDLCriteria, dialog.editLCriteria, dialog.editTCriteria})
    EXPECT_TRUE(dialog.follows_minimum(spin));

  // Index 3 moves every following box to that application's minimums, shows T, and makes L a plain
  // box.
  pick(application, 3);
  expect(values(dialog), {120, 180, 180}, "roof with no ceiling");
  EXPECT_FALSE(child<QWidget>(dialog, "panelTEdit")->isHidden());
  EXPECT_EQ(dialog.editLCriteria->GetStyle(), csSimple);
  pick(application, 0);
  expect(values(dialog), {240, 360, 0}, "floor again");

  // A value the user set stays; typed below the minimum it is red and OK
  // waits.
  type(dialog.editLCriteria, QStringLiteral("600"));
  // Emitting activated acts as if the user chose from the list, so L stops following. The next
  // application change then leaves its 600 alone while DL and T move.
  emit dialog.editLCriteria->ComboBox()->activated(0);
  EXPECT_FALSE(dialog.follows_minimum(dialog.editLCriteria));
  pick(application, 3);
  expect(values(dialog), {120, 600, 180}, "user's L");
  pick(application, 0);
  type(dialog.editLCriteria, QStringLiteral("100"));
  // SpinChange is called directly to run the check: 100 is under the floor's minimum of 360, so
  // the box turns red and OK goes off.
  dialog.SpinChange(dialog.editLCriteria);
  EXPECT_EQ(dialog.editLCriteria->GetColor(), clRed);
  EXPECT_FALSE(enabled(dialog, "btnOk"));
  // OK is forced on to show that pressing it checks the values again instead of trusting the
  // button's state.
  child<QAbstractButton>(dialog, "btnOk")->setEnabled(true);
  EXPECT_FALSE(press(dialog, "btnOk"));  // validated again: stays open
  EXPECT_TRUE(dialog.isVisible());
  type(dialog.editLCriteria, QStringLiteral("360"));
  dialog.SpinChange(dialog.editLCriteria);
  EXPECT_EQ(dialog.editLCriteria->GetColor(), clWindow);
  pick(application, 1);
  // L keeps the user's 360, while DL and T take the values that application 1 set.
  ASSERT_TRUE(press(dialog, "btnOk"));
  EXPECT_EQ(spec.application(), 1);
  EXPECT_EQ(spec.l_denominator(), 360);
  EXPECT_EQ(spec.dl_denominator(), 240);
  EXPECT_EQ(spec.t_denominator(), 360);
  EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(AdvancedDialogs, DeflectionCriteriaOpening) {
  brindlast::advanced_deflection_criteria spec;
  // 250.9 is shown as 250, so the fraction is dropped rather than rounded up. A DL away from the
  // minimum counts as the user's own, while the untouched L still follows.
  spec.set_dl_denominator(250.9L);
  {
    TformAdvancedDeflectionCriteria dialog(&spec);
    EXPECT_EQ(dialog.editDLCriteria->GetValue(), 250);
    EXPECT_FALSE(dialog.follows_minimum(dialog.editDLCriteria));
    EXPECT_TRUE(dialog.follows_minimum(dialog.editLCriteria));
  }
  // The custom application gets an entry of its own, with minimums of 100.
  spec.set_application(brindlast::advanced_deflection_criteria::custom_application);
  spec.set_dl_denominator(150);
  spec.set_l_denominator(100);
  spec.set_t_denominator(400);
  TformAdvancedDeflectionCriteria dialog(&spec);
  open(dialog);
  auto* application = child<QComboBox>(dialog, "cbApplication");
  // The custom application adds a fifth entry, and OK stores index 4.
  ASSERT_EQ(application->count(), 5);
  EXPECT_EQ(application->currentText(), "Custom Application");
  expect(values(dialog), {150, 100, 400}, "custom");
  // An L of 100 sits at the custom minimum, so it still follows it.
  EXPECT_TRUE(dialog.follows_minimum(dialog.editLCriteria));
  ASSERT_TRUE(press(dialog, "btnOk"));
  EXPECT_EQ(spec.application(), 4);
  EXPECT_EQ(spec.t_denominator(), 400);
}

TEST_F(AdvancedDialogs, CancelLeavesTheSpec) {
  brindlast::advanced_deflection_criteria spec;
  TformAdvancedDeflectionCriteria dialog(&spec);
  open(dialog);
  pick(child<QComboBox>(dialog, "cbApplication"), 2);
  // Cancel returns false and stores nothing: the application picked in the dialog is lost, and L
  // keeps its default of 360.
  EXPECT_FALSE(press(dialog, "btnCancel"));
  EXPECT_EQ(spec.application(), 0);
  EXPECT_EQ(spec.l_denominator(), 360);
}

}  // namespace
