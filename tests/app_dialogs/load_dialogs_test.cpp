/*
 * Tests of the four load edit dialogs (uniform, linearly variable, concentrated and standard),
 * each driven through the DialogTest fixture. A test builds a spec, builds the dialog over it, and
 * may open it. It then types or picks in child widgets found by object name, presses a named
 * button, and checks both the spec and the error texts the fixture collected from dialogs.boxes. A
 * refused OK shows as press returning false while the dialog stays visible, and in that case the
 * spec must be left as it was. Cancel also returns false, but it closes the dialog.
 */
#include <QDir>
#include <QLabel>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>
#include <QTabWidget>
#include <memory>
#include <string>

#include "app/dialogs/TformLoadConcentratedEdit.h"
#include "app/dialogs/TformLoadLinearlyVariableEdit.h"
#include "app/dialogs/TformLoadUniformEdit.h"
#include "app/dialogs/TformLoadsStandardEdit.h"
#include "app/dialogs/tab_icons.h"
#include "dialog_fixture.h"
#include "vcl/qt/dialogs.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"

namespace {

using LoadDialogs = test_support::DialogTest;

// snow and wind are item texts of the Cd list that pick selects by text. lock_text is what the
// concentrated dialog's Cd box shows while its dead loads hold the Cd at 1.0.
const QString snow = QStringLiteral("1.15 Snow Load");
const QString wind = QStringLiteral("1.33 Wind/Seismic Load - some state and local building codes");
const QString lock_text = QStringLiteral("1.0 (Remove Dead Loads to Change)");

// isHidden reflects only an explicit hide on the widget itself, so this check gives the same
// answer whether or not the dialog window is on screen.
bool shown(const QWidget* w) { return !w->isHidden(); }

// The Cd list comes from the resource; a spec's text is matched ignoring
// case, else its value within 0.001, else shown as it is (the uniform
// dialog shows the value).
TEST_F(LoadDialogs, CdListAndSelection) {
  // Pairs the Cd text stored in the spec with the text the Cd box shows once the dialog is built.
  struct row {
    const char* cd_text;
    const char* shown;
  };
  // One row for each matching rule: "1.15 snow load" finds its item ignoring case, "1.6" finds the
  // NDS item by value, and "1.2 my own" finds no item, so the uniform dialog shows only its value,
  // "1.2".
  const row rows[] = {
      {"1.0", "1.0 Occupancy Live Load"},
      {"1.15 snow load", "1.15 Snow Load"},
      {"1.6", "1.6 Wind/Seismic Load - NDS 2015, IBC 2012"},
      {"1.2 my own", "1.2"},
  };
  for (const row& r : rows) {
    brindlast::load_uniform spec;
    spec.set_cd_text(r.cd_text);
    TformLoadUniformEdit dialog(&spec);
    auto* cd = child<QComboBox>(dialog, "cboCd");
    // The resource list has five items, and the wind item sits at index 3.
    EXPECT_EQ(cd->count(), 5);
    EXPECT_EQ(cd->itemText(3), "1.33 Wind/Seismic Load - some state and local building codes");
    EXPECT_EQ(cd->currentText(), r.shown) << r.cd_text;
  }
  // The same unmatched text in the concentrated dialog is shown word for word rather than cut down
  // to its value.
  brindlast::load_concentrated spec;
  spec.set_cd_text("1.2 my own");
  TformLoadConcentratedEdit dialog(&spec);
  EXPECT_EQ(child<QComboBox>(dialog, "cboCd")->currentText(), "1.2 my own");
}

TEST_F(LoadDialogs, UniformCdRuleTakesTheDeadLoadsAway) {
  brindlast::load_uniform spec;
  spec.set_dead_magnitude(10);
  spec.set_horizontal_dead_magnitude(4);
  TformLoadUniformEdit dialog(&spec);
  open(dialog);
  auto* cd = child<QComboBox>(dialog, "cboCd");
  auto* dead = child<QLineEdit>(dialog, "editDeadMagnitude");
  auto* horizontal_dead = child<QLineEdit>(dialog, "editHorzDeadMagnitude");
  EXPECT_TRUE(shown(dead) && dead->isEnabled());
  EXPECT_EQ(dead->text(), "10");

  // Any Cd other than 1.0 sets both dead boxes and their labels to 0, disables and hides them, and
  // relabels the live boxes as plain "Load".
  pick(cd, snow);
  for (QLineEdit* box : {dead, horizontal_dead}) {
    EXPECT_EQ(box->text(), "0");
    EXPECT_FALSE(box->isEnabled());
    EXPECT_FALSE(shown(box));
  }
  EXPECT_FALSE(shown(child<QLabel>(dialog, "lblDeadMagnitude")));
  EXPECT_FALSE(shown(child<QLabel>(dialog, "lblHorzDeadMagnitude")));
  EXPECT_EQ(child<QLabel>(dialog, "lblLiveMagnitude")->text(), "Load");
  EXPECT_EQ(child<QLabel>(dialog, "lblHorzLiveMagnitude")->text(), "Load");

  // Going back to 1.0 brings the dead box back but not its old 10: it keeps the 0 that the snow
  // pick wrote.
  pick(cd, QStringLiteral("1.0 Occupancy Live Load"));
  EXPECT_TRUE(shown(dead) && dead->isEnabled());
  EXPECT_EQ(dead->text(), "0");
  EXPECT_EQ(child<QLabel>(dialog, "lblLiveMagnitude")->text(), "Live Load");

  // OK writes the item's whole text as the Cd text and 1.15 as the Cd, together with the zeroed
  // dead load.
  pick(cd, snow);
  ASSERT_TRUE(press(dialog, "btnOk"));
  EXPECT_EQ(spec.dead_magnitude(), 0);
  EXPECT_EQ(spec.cd_text(), "1.15 Snow Load");
  EXPECT_EQ(spec.cd(), 1.15L);
}

// Typing a Cd above 1.6 caps it; OK stores the cap.
TEST_F(LoadDialogs, TypedCdAboveTheMaximumIsCapped) {
  brindlast::load_uniform spec;
  TformLoadUniformEdit dialog(&spec);
  open(dialog);
  auto* cd = child<QComboBox>(dialog, "cboCd");
  // 2 is above the 1.6 maximum, so the box text is replaced by the cap's own item text rather than
  // by "1.6".
  type(cd, QStringLiteral("2"));
  EXPECT_EQ(cd->currentText(), "1.6 - Maximum Cd allowed");
  ASSERT_TRUE(press(dialog, "btnOk"));
  EXPECT_EQ(spec.cd(), 1.6L);
  EXPECT_EQ(spec.cd_text(), "1.6 - Maximum Cd allowed");
}

// A Cd text without a number reads as 0: the dead loads go, and OK is
// refused naming the text, leaving the spec and the dialog as they were.
TEST_F(LoadDialogs, CdWithoutANumberIsRefusedOnOk) {
  brindlast::load_uniform spec;
  spec.set_live_magnitude(30);
  TformLoadUniformEdit dialog(&spec);
  open(dialog);
  // "abc" reads as a Cd of 0, which is not 1.0, so the dead boxes hide just as they do for snow.
  type(child<QComboBox>(dialog, "cboCd"), QStringLiteral("abc"));
  EXPECT_FALSE(shown(child<QLineEdit>(dialog, "editDeadMagnitude")));
  type(child<QLineEdit>(dialog, "editLiveMagnitude"), QStringLiteral("50"));
  // The typed 50 is not written: the spec keeps its live load of 30 and its default Cd text of
  // "1.0".
  EXPECT_FALSE(press(dialog, "btnOk"));
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(spec.live_magnitude(), 30);
  EXPECT_EQ(spec.cd_text(), "1.0");
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_EQ(error_texts()[0], "Cd \"abc\" is not a number");

  // The box as the user sees it: the message alone.
  const auto& box = dialogs.boxes.back();
  // Rebuilds the recorded box as a real QMessageBox and waits until its window is exposed before
  // grabbing it. The image is saved under BRINDLAST_REVIEW_DIR/dialogs, which mkpath creates if it
  // is missing.
  const std::unique_ptr<QMessageBox> shown = vcl::make_message_box(box.text, box.caption, box.buttons, box.icon);
  shown->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.get()));
  const QString folder = QStringLiteral(BRINDLAST_REVIEW_DIR "/dialogs");
  QDir().mkpath(folder);
  EXPECT_TRUE(shown->grab().save(folder + QStringLiteral("/error_cd_not_a_number.png")));
}

TEST_F(LoadDialogs, UniformOpeningTabAndMarks) {
  struct row {
    long double live, dead, horizontal_live;
    const char* tab;
    int vertical_mark, horizontal_mark;
  };
  // The opening tab is the horizontal one only when there is a horizontal load and neither
  // vertical live nor dead load; a dead load of 5 alone is enough for the vertical tab. tab_mark
  // gives 0 or 1 on the vertical page and 2 or 3 on the horizontal page, the higher number when
  // the page holds a load.
  const row rows[] = {
      {0, 0, 20, "tabHorizontalLoad", 0, 3},
      {0, 0, 0, "tabVerticalLoad", 0, 2},
      {0, 5, 20, "tabVerticalLoad", 1, 3},
  };
  for (const row& r : rows) {
    brindlast::load_uniform spec;
    spec.set_live_magnitude(r.live);
    spec.set_dead_magnitude(r.dead);
    spec.set_horizontal_live_magnitude(r.horizontal_live);
    TformLoadUniformEdit dialog(&spec);
    auto* tabs = child<QTabWidget>(dialog, "tabsLoadSet");
    EXPECT_EQ(tabs->currentWidget()->objectName(), r.tab);
    EXPECT_EQ(tab_mark(tabs, dialog.tabVerticalLoad), r.vertical_mark);
    EXPECT_EQ(tab_mark(tabs, dialog.tabHorizontalLoad), r.horizontal_mark);
  }
  // The marks follow typing at once, with no OK and without opening the dialog.
  brindlast::load_uniform spec;
  TformLoadUniformEdit dialog(&spec);
  auto* tabs = child<QTabWidget>(dialog, "tabsLoadSet");
  type(child<QLineEdit>(dialog, "editLiveMagnitude"), QStringLiteral("12"));
  EXPECT_EQ(tab_mark(tabs, dialog.tabVerticalLoad), 1);
  type(child<QLineEdit>(dialog, "editLiveMagnitude"), QStringLiteral("0"));
  EXPECT_EQ(tab_mark(tabs, dialog.tabVerticalLoad), 0);
}

TEST_F(LoadDialogs, UniformOkStoresEveryField) {
  brindlast::load_uniform spec;
  TformLoadUniformEdit dialog(&spec);
  open(dialog);
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editFrom"), QStringLiteral("2'"));
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editTo"), QStringLiteral("10'"));
  type(child<QLineEdit>(dialog, "editLiveMagnitude"), QStringLiteral("40"));
  type(child<QLineEdit>(dialog, "editDeadMagnitude"), QStringLiteral("10"));
  type(child<QLineEdit>(dialog, "editHorzLiveMagnitude"), QStringLiteral("3"));
  type(child<QLineEdit>(dialog, "editHorzDeadMagnitude"), QStringLiteral("1.5"));
  // Index 1 of cboFrom is stored as end_type::right and index 0 of cboChord as chord_type::bottom,
  // and radPlf sets pounds_per_linear_foot.
  pick(child<QComboBox>(dialog, "cboFrom"), 1);
  pick(child<QComboBox>(dialog, "cboChord"), 0);
  child<QRadioButton>(dialog, "radPlf")->setChecked(true);
  ASSERT_TRUE(press(dialog, "btnOk"));
  EXPECT_EQ(spec.from(), "2'");
  EXPECT_EQ(spec.to(), "10'");
  EXPECT_EQ(spec.live_magnitude(), 40);
  EXPECT_EQ(spec.dead_magnitude(), 10);
  EXPECT_EQ(spec.horizontal_live_magnitude(), 3);
  EXPECT_EQ(spec.horizontal_dead_magnitude(), 1.5L);
  EXPECT_EQ(spec.end(), brindlast::end_type::right);
  EXPECT_EQ(spec.chord(), brindlast::chord_type::bottom);
  EXPECT_TRUE(spec.pounds_per_linear_foot());
  // The Cd box, which shows the list's item for the Cd, was left alone: the
  // spec keeps its own text.
  EXPECT_EQ(spec.cd_text(), "1.0");
}

// A text that is not one number stops OK before anything is written; the
// dialog stays open.
TEST_F(LoadDialogs, RejectedMagnitudeWritesNothing) {
  brindlast::load_uniform spec;
  TformLoadUniformEdit dialog(&spec);
  open(dialog);
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editFrom"), QStringLiteral("2'"));
  type(child<QLineEdit>(dialog, "editLiveMagnitude"), QStringLiteral("40"));
  // The leading blank makes " 1" fail as a number, even though 1 alone would be accepted.
  type(child<QLineEdit>(dialog, "editHorzDeadMagnitude"), QStringLiteral(" 1"));
  EXPECT_FALSE(press(dialog, "btnOk"));
  EXPECT_TRUE(dialog.isVisible());
  // The valid From and live fields typed earlier are not written either, so the spec keeps its
  // defaults of "0'" and 0.
  EXPECT_EQ(spec.from(), "0'");
  EXPECT_EQ(spec.live_magnitude(), 0);
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_EQ(error_texts()[0], "Horizontal Dead Load \" 1\" is not a number");
  // Cancel also answers false, but the dialog closes and the spec still holds nothing typed.
  EXPECT_FALSE(press(dialog, "btnCancel"));
  EXPECT_FALSE(dialog.isVisible());
  EXPECT_EQ(spec.live_magnitude(), 0);
}

// A magnitude that does not read as a number (a decimal comma, nothing
// typed), or lies beyond the joist's limits, stops OK with an error that
// names the box's field, in every load dialog.
TEST_F(LoadDialogs, RejectedMagnitudeNamesItsField) {
  enum kind { standard, uniform, variable, concentrated };
  struct row {
    kind dialog;
    const char* box;
    const char* field;
  };
  // Each row names a dialog, the object name of a magnitude box and the field name that the error
  // text must quote.
  const row rows[] = {
      {standard, "editTopLive", "Top Chord Live Load"},
      {standard, "editTopDead", "Top Chord Dead Load"},
      {standard, "editBottomLive", "Bottom Chord Live Load"},
      {standard, "editBottomDead", "Bottom Chord Dead Load"},
      {uniform, "editLiveMagnitude", "Vertical Live Load"},
      {uniform, "editDeadMagnitude", "Vertical Dead Load"},
      {uniform, "editHorzLiveMagnitude", "Horizontal Live Load"},
      {uniform, "editHorzDeadMagnitude", "Horizontal Dead Load"},
      {variable, "editFromLiveMagnitude", "Live Load From"},
      {variable, "editToLiveMagnitude", "Live Load To"},
      {variable, "editFromDeadMagnitude", "Dead Load From"},
      {variable, "editToDeadMagnitude", "Dead Load To"},
      {concentrated, "editLiveMagnitude", "Vertical Live Load"},
      {concentrated, "editDeadMagnitude", "Vertical Dead Load"},
      {concentrated, "editHorzLiveMagnitude", "Horizontal Live Load"},
      {concentrated, "editHorzDeadMagnitude", "Horizontal Dead Load"},
      {concentrated, "editCoupleLiveMagnitude", "Couple Live Load"},
      {concentrated, "editCoupleDeadMagnitude", "Couple Dead Load"},
  };
  // Builds the expected error. An empty text gives "<field> is empty" with no quotes. 2e6 is over
  // the 1000000 limit and -1e308 is under -1000000. "1,500", with its decimal comma, is not a
  // number; for example "Live Load From \"1,500\" is not a number".
  const auto field_error = [](const char* field, const std::string& typed) {
    if (typed.empty()) return std::string(field) + " is empty";
    const std::string quoted = std::string(field) + " \"" + typed + "\" ";
    if (typed == "2e6") return quoted + "is more than 1000000";
    if (typed == "-1e308") return quoted + "is less than -1000000";
    return quoted + "is not a number";
  };
  for (const row& r : rows) {
    // Four texts for each of the 18 boxes, so 72 runs, each with a freshly built spec and dialog.
    for (const char* typed : {"1,500", "", "2e6", "-1e308"}) {
      SCOPED_TRACE(std::string(r.box) + " \"" + typed + "\"");
      // All four specs are made on every run; only the one that the switch hands to a dialog is
      // used.
      brindlast::load_standard standard_spec;
      brindlast::load_uniform uniform_spec;
      brindlast::load_linearly_variable variable_spec;
      brindlast::load_concentrated concentrated_spec;
      std::unique_ptr<QDialog> dialog;
      const char* ok = "btnOk";
      switch (r.dialog) {
        case standard:
          dialog = std::make_unique<TformLoadsStandardEdit>(&standard_spec, false);
          break;
        case uniform:
          dialog = std::make_unique<TformLoadUniformEdit>(&uniform_spec);
          break;
        case variable:
          dialog = std::make_unique<TformLoadLinearlyVariableEdit>(&variable_spec);
          // The linearly variable dialog's OK button is named AlignedButton2 rather than btnOk.
          ok = "AlignedButton2";
          break;
        case concentrated:
          dialog = std::make_unique<TformLoadConcentratedEdit>(&concentrated_spec);
          break;
      }
      open(*dialog);
      // Cleared after opening, so that the count of exactly one error covers only this press.
      dialogs.boxes.clear();
      type(child<QLineEdit>(*dialog, r.box), QString::fromUtf8(typed));
      EXPECT_FALSE(press(*dialog, ok));
      EXPECT_TRUE(dialog->isVisible());
      ASSERT_EQ(dialogs.errors().size(), 1u);
      EXPECT_EQ(error_texts()[0], field_error(r.field, typed));
    }
  }
}

TEST_F(LoadDialogs, ConcentratedCdLock) {
  brindlast::load_concentrated spec;
  spec.set_live_magnitude(100);
  spec.set_dead_magnitude(5);
  {
    // With dead loads in the spec, the Cd box is disabled and shows the lock's words, and OK
    // stores a Cd of 1.0.
    TformLoadConcentratedEdit dialog(&spec);
    open(dialog);
    auto* cd = child<QComboBox>(dialog, "cboCd");
    EXPECT_FALSE(cd->isEnabled());
    EXPECT_EQ(cd->currentText(), lock_text);
    ASSERT_TRUE(press(dialog, "btnOk"));
    EXPECT_EQ(spec.cd(), 1.0L);
    // The lock's words stand for the Cd of 1 that the spec's text gives.
    EXPECT_EQ(spec.cd_text(), "1.0");
  }
  // The second dialog works on the same spec, which still holds its dead load of 5. Typing a dead
  // load of 0 enables the Cd box at once, without OK.
  TformLoadConcentratedEdit dialog(&spec);
  open(dialog);
  auto* cd = child<QComboBox>(dialog, "cboCd");
  type(child<QLineEdit>(dialog, "editDeadMagnitude"), QStringLiteral("0"));
  EXPECT_TRUE(cd->isEnabled());
  // Wind hides all three dead boxes, the couple's among them; the couple label keeps its unit,
  // giving "Load (ft*lb)".
  pick(cd, wind);
  for (const char* dead : {"editDeadMagnitude", "editHorzDeadMagnitude", "editCoupleDeadMagnitude"})
    EXPECT_FALSE(shown(child<QLineEdit>(dialog, dead))) << dead;
  EXPECT_EQ(child<QLabel>(dialog, "lblVertLiveLoad")->text(), "Load");
  EXPECT_EQ(child<QLabel>(dialog, "lblHorzLiveLoad")->text(), "Load");
  EXPECT_EQ(child<QLabel>(dialog, "lblCoupleLiveLoad")->text(), "Load (ft*lb)");
  // OK stores 1.33 and a dead magnitude of 0, which the hidden dead box held after the typed 0.
  ASSERT_TRUE(press(dialog, "btnOk"));
  EXPECT_EQ(spec.cd(), 1.33L);
  EXPECT_EQ(spec.dead_magnitude(), 0);
}

// The concentrated dialog refuses a Cd of 0 or below, and one above 1.6
// typed past the cap cannot happen; nothing is written on a refusal.
TEST_F(LoadDialogs, ConcentratedRefusesCdZero) {
  brindlast::load_concentrated spec;
  TformLoadConcentratedEdit dialog(&spec);
  open(dialog);
  type(child<QLineEdit>(dialog, "editLiveMagnitude"), QStringLiteral("250"));
  // A typed Cd of "0" passes as a number but is refused with a fixed message that does not quote
  // the text.
  type(child<QComboBox>(dialog, "cboCd"), QStringLiteral("0"));
  EXPECT_FALSE(press(dialog, "btnOk"));
  EXPECT_EQ(spec.live_magnitude(), 0);
  EXPECT_EQ(spec.cd_text(), "1.0");
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_EQ(error_texts()[0], "Cd values must be greater than zero.");
}

TEST_F(LoadDialogs, ConcentratedOpeningTabAndCouplePage) {
  struct row {
    long double live, horizontal, couple;
    bool advanced;
    const char* tab;
    bool couple_page;
  };
  // The opening tab is the first of vertical, horizontal and couple that holds a load. The couple
  // page, index 2, is visible when it holds a load or when advanced load commands are on. The
  // marks are 5 or 4 for the couple page and 3 or 2 for the horizontal page.
  const row rows[] = {
      {0, 0, 30, false, "tabCoupleLoad", true},
      {0, 0, 0, false, "tabVerticalLoad", false},
      {0, 8, 0, true, "tabHorizontalLoad", true},
      {5, 8, 30, false, "tabVerticalLoad", true},
  };
  for (const row& r : rows) {
    // Set before each dialog is built, so each row runs under its own setting.
    settings->set_advanced_load_commands(r.advanced);
    brindlast::load_concentrated spec;
    spec.set_live_magnitude(r.live);
    spec.set_horizontal_live_magnitude(r.horizontal);
    spec.set_couple_live_magnitude(r.couple);
    TformLoadConcentratedEdit dialog(&spec);
    open(dialog);
    auto* tabs = child<QTabWidget>(dialog, "tabsLoadSet");
    EXPECT_EQ(tabs->currentWidget()->objectName(), r.tab) << r.tab;
    EXPECT_EQ(tabs->isTabVisible(2), r.couple_page) << r.tab;
    EXPECT_EQ(tab_mark(tabs, dialog.tabCoupleLoad), r.couple != 0 ? 5 : 4);
    EXPECT_EQ(tab_mark(tabs, dialog.tabHorizontalLoad), r.horizontal != 0 ? 3 : 2);
  }
}

TEST_F(LoadDialogs, ConcentratedOkStoresEveryField) {
  brindlast::load_concentrated spec;
  TformLoadConcentratedEdit dialog(&spec);
  open(dialog);
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editLength"), QStringLiteral("6'6\""));
  const char* const boxes[] = {"editLiveMagnitude",     "editDeadMagnitude",       "editHorzLiveMagnitude",
                               "editHorzDeadMagnitude", "editCoupleLiveMagnitude", "editCoupleDeadMagnitude"};
  // Each box gets the next of 1 to 6, so each stored magnitude shows which box it came from.
  for (int i = 0; i < 6; ++i) type(child<QLineEdit>(dialog, boxes[i]), QString::number(i + 1));
  // radPoint sets point() and index 1 of cboFrom means the right end; the chord box is left
  // untouched, so the spec keeps chord_type::top.
  child<QRadioButton>(dialog, "radPoint")->setChecked(true);
  pick(child<QComboBox>(dialog, "cboFrom"), 1);
  ASSERT_TRUE(press(dialog, "btnOk"));
  EXPECT_EQ(spec.position(), "6'6\"");
  EXPECT_EQ(spec.live_magnitude(), 1);
  EXPECT_EQ(spec.dead_magnitude(), 2);
  EXPECT_EQ(spec.horizontal_live_magnitude(), 3);
  EXPECT_EQ(spec.horizontal_dead_magnitude(), 4);
  EXPECT_EQ(spec.couple_live_magnitude(), 5);
  EXPECT_EQ(spec.couple_dead_magnitude(), 6);
  EXPECT_TRUE(spec.point());
  EXPECT_EQ(spec.end(), brindlast::end_type::right);
  EXPECT_EQ(spec.chord(), brindlast::chord_type::top);
}

// The From column is the start intensity, the To column the end one,
// whatever the positions' order; the labels keep "lbs/sq ft.".
TEST_F(LoadDialogs, LinearlyVariableColumnsAndLabels) {
  brindlast::load_linearly_variable spec;
  TformLoadLinearlyVariableEdit dialog(&spec);
  open(dialog);
  // From is typed larger than To, yet the typed positions are stored as they are, with no swap.
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editFrom"), QStringLiteral("10'"));
  type(child<vex_bcb::TVexLengthEdit>(dialog, "editTo"), QStringLiteral("2'"));
  type(child<QLineEdit>(dialog, "editFromLiveMagnitude"), QStringLiteral("10"));
  type(child<QLineEdit>(dialog, "editToLiveMagnitude"), QStringLiteral("20"));
  type(child<QLineEdit>(dialog, "editFromDeadMagnitude"), QStringLiteral("3"));
  type(child<QLineEdit>(dialog, "editToDeadMagnitude"), QStringLiteral("4"));
  child<QRadioButton>(dialog, "radPlf")->setChecked(true);
  // The labels are read after radPlf is checked, and they still read "lbs/sq ft.".
  EXPECT_EQ(child<QLabel>(dialog, "Label2")->text(), "Live Load (lbs/sq ft.)");
  EXPECT_EQ(child<QLabel>(dialog, "Label7")->text(), "Dead Load (lbs/sq ft.)");
  ASSERT_TRUE(press(dialog, "AlignedButton2"));
  EXPECT_EQ(spec.from(), "10'");
  EXPECT_EQ(spec.to(), "2'");
  EXPECT_EQ(spec.start_live_magnitude(), 10);
  EXPECT_EQ(spec.end_live_magnitude(), 20);
  EXPECT_EQ(spec.start_dead_magnitude(), 3);
  EXPECT_EQ(spec.end_dead_magnitude(), 4);
  EXPECT_TRUE(spec.pounds_per_linear_foot());
}

}  // namespace
