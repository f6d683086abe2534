// A dialog's rules act on the designer's moves, never on opening. A load
// that a file gives with a dead load beside a Cd other than 1 opens showing
// both, and OK with nothing changed keeps every line of it, so that the
// joist analyses as before: the concentrated load's Cd box shows the load's
// own Cd (locked while the dead loads are there) and takes the lock's 1.0
// only after the designer adds or changes a dead load; the uniform load's
// dead loads show read-only, so none can be raised beside that Cd.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTabWidget>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "app/dialogs/TformLoadConcentratedEdit.h"
#include "app/dialogs/TformLoadUniformEdit.h"
#include "app/forms/TListView.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/load_concentrated.h"
#include "joist/load_uniform.h"
#include "stdplus/ini_mem.h"
#include "vcl/qt/Action.h"

namespace {

using test_support::keys_of;

const QString lock_text = QStringLiteral("1.0 (Remove Dead Loads to Change)");

// Brings the tab page that holds the box to the front, as the designer
// would before typing into it.
void show_page_of(QTabWidget* tabs, const QWidget* box) {
  for (int i = 0; i < tabs->count(); ++i)
    if (tabs->widget(i)->isAncestorOf(box)) tabs->setCurrentIndex(i);
}

// A picture of the dialog as it stands, for a person to look at:
// review/dialogs/<name>.png in the build folder.
void review_picture(QDialog& dialog, const QString& name) {
  const QString folder = QStringLiteral(BRINDLAST_REVIEW_DIR "/dialogs");
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(dialog.grab().save(folder + "/" + name + ".png")) << name.toStdString();
}

class DeadLoadsBesideACd : public test_support::DialogTest {
 protected:
  // The README's sample with one more load, of the kind (its number in a
  // file) and with the lines given.
  std::string sample_with(const char* kind, const std::vector<std::string>& lines) const {
    std::string text = test_support::temp_folder::read_file(BRINDLAST_SAMPLE_JOIST);
    const std::string loads = "[Loads]\n0=0\n";
    const auto at = text.find(loads);
    EXPECT_NE(at, std::string::npos);
    text.replace(at, loads.size(), loads + "1=" + kind + "\n");
    text += "\n[Loads/1]\n";
    for (const std::string& line : lines) text += line + "\n";
    return text;
  }

  // The failure log of the file as a batch run (-analyze) writes it: the
  // file opened in the window, analysed and its failures written.
  std::string failure_log(const std::string& file) {
    window->LoadJoistFile(AnsiString(file), false);
    joist().analyze();
    const std::string log = folder.path("BrindlastSelector.failure.log");
    EXPECT_TRUE(joist().write_failures(log));
    return test_support::temp_folder::read_file(log);
  }

  // The load's Properties, its dialog left with OK as it opened.
  void ok_the_load() {
    test_support::modal_user user([](QDialog& dialog) { child<QAbstractButton>(dialog, "btnOk")->click(); });
    window->lvLoads->SetSelectedIndex(1);
    window->actLoadProperties->trigger();
    EXPECT_EQ(user.runs, 1);
  }
};

// Both dialogs, a Cd below and above 1, each kind of dead load: opened,
// left with OK and saved, the file keeps every line, and its analysis
// fails where it failed (the sample with a point load at mid-span beside a
// Cd of 0.9 fails at two plates).
TEST_F(DeadLoadsBesideACd, OkWithNothingChangedKeepsEveryLineAndTheFailures) {
  struct row {
    const char* kind;
    std::vector<std::string> lines;
  };
  std::vector<row> rows;
  for (const char* cd : {"0.9", "1.15 Snow Load"}) {
    for (const char* dead : {"DeadMagnitude=100", "HorizontalDeadMagnitude=100", "CoupleDeadMagnitude=100"})
      rows.push_back(
          {"3",
           {std::string("Cd_Text=") + cd, "Chord=1", dead, "End=0", "LiveMagnitude=500", "Point=1", "Position=10'"}});
    for (const char* dead : {"DeadMagnitude=150", "HorizontalDeadMagnitude=20"})
      rows.push_back(
          {"1", {std::string("Cd_Text=") + cd, "Chord=1", dead, "End=0", "From=0", "LiveMagnitude=40", "To=20'"}});
  }
  for (const row& r : rows) {
    const std::string given_text = sample_with(r.kind, r.lines);
    SCOPED_TRACE(given_text.substr(given_text.find("[Loads/1]")));
    const std::string file = folder.write("dead_beside_cd.jdf", given_text);
    const std::string failures = failure_log(file);
    if (r.lines[0] == "Cd_Text=0.9" && r.lines[2] == "DeadMagnitude=100") {
      EXPECT_NE(failures.find("Plate 8: Web Embedment Ratio = 1.02"), std::string::npos) << failures;
      EXPECT_NE(failures.find("Plate 16: Web Embedment Ratio = 1.02"), std::string::npos) << failures;
    }
    // The file as a save without the dialog writes it.
    window->actJoistSave->trigger();
    const std::string given = test_support::temp_folder::read_file(file);
    for (const auto& [key, value] : keys_of(given_text)) EXPECT_EQ(keys_of(given)[key], value) << key;

    ok_the_load();
    window->actJoistSave->trigger();
    const std::string saved = test_support::temp_folder::read_file(file);
    EXPECT_EQ(saved, given) << "every line, byte for byte";
    EXPECT_EQ(keys_of(saved), keys_of(given));
    EXPECT_EQ(failure_log(file), failures);
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// The concentrated load's Cd box shows the load's own Cd, locked while the
// dead loads are there; an edit of a live load leaves it. The lock's 1.0
// comes with the designer's edit of a dead load that leaves one; every
// dead load taken away frees the box, showing what it showed.
TEST_F(DeadLoadsBesideACd, TheConcentratedLoadsCdLocksAtOneOnlyWhenADeadLoadIsTyped) {
  struct row {
    const char* why;
    const char* dead_box;
    QString shown;
  };
  const row rows[] = {
      {"vertical, 0.9", "editDeadMagnitude", QStringLiteral("0.9")},
      {"horizontal, snow", "editHorzDeadMagnitude", QStringLiteral("1.15 Snow Load")},
      {"couple, snow", "editCoupleDeadMagnitude", QStringLiteral("1.15 Snow Load")},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    brindlast::load_concentrated load;
    load.set_position("6'");
    load.set_live_magnitude(500);
    const std::string cd_text = r.shown == QStringLiteral("0.9") ? "0.9" : "1.15 Snow Load";
    load.set_cd_text(cd_text);
    const std::string box(r.dead_box);
    if (box == "editDeadMagnitude") load.set_dead_magnitude(100);
    if (box == "editHorzDeadMagnitude") load.set_horizontal_dead_magnitude(100);
    if (box == "editCoupleDeadMagnitude") load.set_couple_dead_magnitude(100);
    {
      TformLoadConcentratedEdit dialog(&load);
      open(dialog);
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), r.shown.toStdString());
      EXPECT_FALSE(dialog.cboCd->isEnabled());
      auto* dead = child<QLineEdit>(dialog, r.dead_box);
      EXPECT_FALSE(dead->isHidden());
      EXPECT_EQ(dead->text(), "100");
      EXPECT_EQ(dialog.lblVertLiveLoad->text(), "Live Load");
      type(dialog.editLiveMagnitude, QStringLiteral("600"));
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), r.shown.toStdString());
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(load.cd_text(), cd_text);
    EXPECT_EQ(load.live_magnitude(), 600);
    EXPECT_EQ(load.dead_magnitude() + load.horizontal_dead_magnitude() + load.couple_dead_magnitude(), 100);
    {
      // Every dead load taken away: the box is free again, with the Cd it
      // showed.
      TformLoadConcentratedEdit dialog(&load);
      open(dialog);
      show_page_of(dialog.tabsLoadSet, child<QLineEdit>(dialog, r.dead_box));
      type(child<QLineEdit>(dialog, r.dead_box), QStringLiteral("0"));
      EXPECT_TRUE(dialog.cboCd->isEnabled());
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), r.shown.toStdString());
      // A dead load typed again: the lock holds the Cd at 1.0.
      type(child<QLineEdit>(dialog, r.dead_box), QStringLiteral("120"));
      EXPECT_FALSE(dialog.cboCd->isEnabled());
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), lock_text.toStdString());
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(load.cd(), 1);
    EXPECT_EQ(load.cd_text(), lock_text.toStdString());
    EXPECT_EQ(load.dead_magnitude() + load.horizontal_dead_magnitude() + load.couple_dead_magnitude(), 120);
  }
  {
    // A load given with Cd 1 and a dead load shows the lock and keeps its
    // own Cd text.
    brindlast::load_concentrated load;
    load.set_position("6'");
    load.set_live_magnitude(500);
    load.set_dead_magnitude(100);
    load.set_cd_text("1.00");
    TformLoadConcentratedEdit dialog(&load);
    open(dialog);
    EXPECT_FALSE(dialog.cboCd->isEnabled());
    EXPECT_EQ(dialog.cboCd->currentText().toStdString(), lock_text.toStdString());
    ASSERT_TRUE(press(dialog, "btnOk"));
    EXPECT_EQ(load.cd_text(), "1.00");
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// The uniform load's dead loads that a file gives beside a Cd other than 1
// show read-only: typed over, they stay as given. Cd 1 chosen makes them
// editable; another Cd chosen takes them away.
TEST_F(DeadLoadsBesideACd, AUniformLoadsGivenDeadLoadsCannotBeRaisedBesideItsCd) {
  struct row {
    const char* why;
    long double dead;
    long double horizontal_dead;
  };
  const row rows[] = {
      {"vertical", 150, 0},
      {"horizontal alone", 0, 20},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.why);
    brindlast::load_uniform load;
    load.set_from("0");
    load.set_to("13'");
    load.set_live_magnitude(40);
    load.set_dead_magnitude(r.dead);
    load.set_horizontal_dead_magnitude(r.horizontal_dead);
    load.set_cd_text("1.15 Snow Load");
    {
      TformLoadUniformEdit dialog(&load);
      open(dialog);
      for (QLineEdit* dead : {dialog.editDeadMagnitude, dialog.editHorzDeadMagnitude}) {
        show_page_of(dialog.tabsLoadSet, dead);
        EXPECT_TRUE(dead->isVisible());
        EXPECT_TRUE(dead->isReadOnly());
        EXPECT_FALSE(normal(dead)) << "in the button face";
        const QString given = dead->text();
        type(dead, QStringLiteral("200"));
        EXPECT_EQ(dead->text(), given);
      }
      EXPECT_FALSE(dialog.lblDeadMagnitude->isHidden());
      EXPECT_FALSE(dialog.lblHorzDeadMagnitude->isHidden());
      EXPECT_EQ(dialog.lblLiveMagnitude->text(), "Live Load");
      EXPECT_EQ(dialog.lblHorzLiveMagnitude->text(), "Live Load");
      EXPECT_EQ(dialog.cboCd->currentText(), "1.15 Snow Load");
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(load.dead_magnitude(), r.dead);
    EXPECT_EQ(load.horizontal_dead_magnitude(), r.horizontal_dead);
    EXPECT_EQ(load.cd_text(), "1.15 Snow Load");
    {
      // Another Cd other than 1 takes them away.
      TformLoadUniformEdit dialog(&load);
      open(dialog);
      pick(dialog.cboCd, QStringLiteral("1.25 Construction Load"));
      EXPECT_TRUE(dialog.editDeadMagnitude->isHidden());
      EXPECT_TRUE(dialog.editHorzDeadMagnitude->isHidden());
      EXPECT_EQ(dialog.lblLiveMagnitude->text(), "Load");
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(load.dead_magnitude(), 0);
    EXPECT_EQ(load.horizontal_dead_magnitude(), 0);
  }
  {
    // Cd 1 chosen makes them the designer's to type.
    brindlast::load_uniform load;
    load.set_from("0");
    load.set_to("13'");
    load.set_live_magnitude(40);
    load.set_dead_magnitude(150);
    load.set_cd_text("1.15 Snow Load");
    TformLoadUniformEdit dialog(&load);
    open(dialog);
    pick(dialog.cboCd, QStringLiteral("1.0 Occupancy Live Load"));
    EXPECT_FALSE(dialog.editDeadMagnitude->isReadOnly());
    EXPECT_TRUE(normal(dialog.editDeadMagnitude));
    EXPECT_TRUE(dialog.editDeadMagnitude->isEnabled());
    type(dialog.editDeadMagnitude, QStringLiteral("200"));
    ASSERT_TRUE(press(dialog, "btnOk"));
    EXPECT_EQ(load.dead_magnitude(), 200);
    EXPECT_EQ(load.cd(), 1);
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// The cap of a Cd above 1.6 is a change of Cd like any other: the rule
// goes on with the capped 1.6, which takes the dead loads away, whether
// the Cd is typed over at once or key by key (1.7 passes through 1, which
// offers the dead loads). A dead load typed afterwards goes nowhere, and
// OK stores Cd 1.6 without one.
TEST_F(DeadLoadsBesideACd, TheCapTakesTheDeadLoadsAwayAsAnyOtherCdDoes) {
  const QString cap = QStringLiteral("1.6 - Maximum Cd allowed");
  struct row {
    const char* why;
    const char* cd_text;
    long double dead;
    bool over;  // the whole text selected and typed over, else cleared and typed key by key
    const char* typed;
  };
  const row uniform_rows[] = {
      {"snow beside a dead load, 2 over it", "1.15 Snow Load", 150, true, "2"},
      {"snow beside a dead load, 1.7 key by key", "1.15 Snow Load", 150, false, "1.7"},
      {"Cd 1 with a dead load, 2 over it", "1.0", 150, true, "2"},
      {"Cd 1 with a dead load, 1.7 key by key", "1.0", 150, false, "1.7"},
  };
  const auto type_cd = [](QComboBox* box, const row& r) {
    if (r.over) {
      box->lineEdit()->selectAll();
      QTest::keyClicks(box->lineEdit(), QString::fromLatin1(r.typed));
    } else {
      type(box, QString::fromLatin1(r.typed));
    }
  };
  for (const row& r : uniform_rows) {
    SCOPED_TRACE(r.why);
    brindlast::load_uniform load;
    load.set_from("0");
    load.set_to("13'");
    load.set_live_magnitude(40);
    load.set_dead_magnitude(r.dead);
    load.set_horizontal_dead_magnitude(20);
    load.set_cd_text(r.cd_text);
    {
      TformLoadUniformEdit dialog(&load);
      open(dialog);
      type_cd(dialog.cboCd, r);
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), cap.toStdString());
      for (QLineEdit* dead : {dialog.editDeadMagnitude, dialog.editHorzDeadMagnitude}) {
        EXPECT_TRUE(dead->isHidden());
        EXPECT_FALSE(dead->isEnabled());
        EXPECT_EQ(dead->text(), "0");
      }
      EXPECT_TRUE(dialog.lblDeadMagnitude->isHidden());
      EXPECT_TRUE(dialog.lblHorzDeadMagnitude->isHidden());
      EXPECT_EQ(dialog.lblLiveMagnitude->text(), "Load");
      EXPECT_EQ(dialog.lblHorzLiveMagnitude->text(), "Load");
      if (&r == &uniform_rows[1]) review_picture(dialog, QStringLiteral("formLoadUniformEdit_snow_typed_over_1.7"));
      type(dialog.editDeadMagnitude, QStringLiteral("300"));
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(load.cd(), 1.6L);
    EXPECT_EQ(load.cd_text(), cap.toStdString());
    EXPECT_EQ(load.dead_magnitude(), 0);
    EXPECT_EQ(load.horizontal_dead_magnitude(), 0);
    EXPECT_EQ(load.live_magnitude(), 40);
  }
  // The concentrated load's Cd can be typed only without a dead load.
  const row concentrated_rows[] = {
      {"Cd 1, 2 over it", "1.0", 0, true, "2"},
      {"Cd 1, 1.7 key by key", "1.0", 0, false, "1.7"},
      {"Cd 0.9, 1.7 key by key", "0.9", 0, false, "1.7"},
  };
  for (const row& r : concentrated_rows) {
    SCOPED_TRACE(r.why);
    brindlast::load_concentrated load;
    load.set_position("6'");
    load.set_live_magnitude(500);
    load.set_cd_text(r.cd_text);
    {
      TformLoadConcentratedEdit dialog(&load);
      open(dialog);
      type_cd(dialog.cboCd, r);
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), cap.toStdString());
      for (QLineEdit* dead : {dialog.editDeadMagnitude, dialog.editHorzDeadMagnitude, dialog.editCoupleDeadMagnitude}) {
        EXPECT_TRUE(dead->isHidden());
        EXPECT_FALSE(dead->isEnabled());
        EXPECT_EQ(dead->text(), "0");
      }
      EXPECT_TRUE(dialog.lblDeadMagnitude->isHidden());
      EXPECT_EQ(dialog.lblVertLiveLoad->text(), "Load");
      EXPECT_EQ(dialog.lblHorzLiveLoad->text(), "Load");
      EXPECT_EQ(dialog.lblCoupleLiveLoad->text(), "Load (ft*lb)");
      if (&r == &concentrated_rows[1])
        review_picture(dialog, QStringLiteral("formLoadConcentratedEdit_cd_1_typed_over_1.7"));
      type(dialog.editDeadMagnitude, QStringLiteral("300"));
      EXPECT_TRUE(dialog.cboCd->isEnabled());
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(load.cd(), 1.6L);
    EXPECT_EQ(load.cd_text(), cap.toStdString());
    EXPECT_EQ(load.dead_magnitude(), 0);
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// The file of the case: a uniform snow load beside a dead load of
// 150, its Cd typed over with 2 in the load's Properties and the joist
// saved. The file then holds Cd 1.6 and no dead load, and analyses as a
// file written so.
TEST_F(DeadLoadsBesideACd, ACappedCdIsSavedWithoutTheDeadLoad) {
  const std::string given_text = sample_with(
      "1", {"Cd_Text=1.15 Snow Load", "Chord=1", "DeadMagnitude=150", "End=0", "From=0", "LiveMagnitude=40", "To=20'"});
  const std::string file = folder.write("capped.jdf", given_text);
  window->LoadJoistFile(AnsiString(file), false);
  {
    test_support::modal_user user([](QDialog& dialog) {
      auto* cd = child<QComboBox>(dialog, "cboCd");
      cd->lineEdit()->selectAll();
      QTest::keyClicks(cd->lineEdit(), QStringLiteral("2"));
      child<QAbstractButton>(dialog, "btnOk")->click();
    });
    window->lvLoads->SetSelectedIndex(1);
    window->actLoadProperties->trigger();
    EXPECT_EQ(user.runs, 1);
  }
  window->actJoistSave->trigger();
  const auto saved = keys_of(test_support::temp_folder::read_file(file));
  EXPECT_EQ(saved.at("[Loads/1] Cd_Text"), "1.6 - Maximum Cd allowed");
  EXPECT_EQ(saved.at("[Loads/1] DeadMagnitude"), "0");
  EXPECT_EQ(saved.at("[Loads/1] LiveMagnitude"), "40");
  const std::string failures = failure_log(file);
  const std::string written = folder.write(
      "written.jdf", sample_with("1", {"Cd_Text=1.6 - Maximum Cd allowed", "Chord=1", "DeadMagnitude=0", "End=0",
                                       "From=0", "LiveMagnitude=40", "To=20'"}));
  EXPECT_EQ(failure_log(written), failures);
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// The cap replaces the Cd's text: 99 typed key by key over a load's Cd
// (the first 9 capped, the second typed over the cap) leaves the cap's
// text alone, never "1.6 - Maximum Cd allowed9", and the save writes it so.
// Every dialog whose Cd box caps: the uniform and the concentrated load's.
TEST_F(DeadLoadsBesideACd, NinetyNineTypedKeyByKeyLeavesTheCapAlone) {
  const QString cap = QStringLiteral("1.6 - Maximum Cd allowed");
  struct row {
    const char* kind;
    std::vector<std::string> lines;
  };
  const row rows[] = {
      {"1", {"Cd_Text=1.0", "Chord=1", "End=0", "From=0", "LiveMagnitude=40", "To=20'"}},
      {"3", {"Cd_Text=1.0", "Chord=1", "End=0", "LiveMagnitude=500", "Point=1", "Position=10'"}},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.kind);
    const std::string file = folder.write("capped_" + std::string(r.kind) + ".jdf", sample_with(r.kind, r.lines));
    window->LoadJoistFile(AnsiString(file), false);
    std::vector<std::string> shown;
    test_support::modal_user user([&](QDialog& dialog) {
      QLineEdit* cd = child<QComboBox>(dialog, "cboCd")->lineEdit();
      cd->setFocus();
      cd->selectAll();
      for (const Qt::Key key : {Qt::Key_9, Qt::Key_9}) {
        QTest::keyClick(cd, key);
        shown.push_back(cd->text().toStdString());
      }
      if (r.kind == std::string("1")) review_picture(dialog, QStringLiteral("formLoadUniformEdit_99_typed_key_by_key"));
      child<QAbstractButton>(dialog, "btnOk")->click();
    });
    window->lvLoads->SetSelectedIndex(1);
    window->actLoadProperties->trigger();
    ASSERT_EQ(user.runs, 1);
    EXPECT_EQ(shown, (std::vector<std::string>{cap.toStdString(), cap.toStdString()}));
    window->actJoistSave->trigger();
    EXPECT_EQ(keys_of(test_support::temp_folder::read_file(file)).at("[Loads/1] Cd_Text"), cap.toStdString());
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// A Cd other than 1 is any Cd but exactly 1, in both dialogs as in the
// joist's passes (such a load is temporary). A Cd within 0.001 of 1 is
// shown as it is, not as the list's 1.0: the uniform load's dead loads
// that the file gives beside it stay read-only, the concentrated load's
// lock holds that Cd, and without dead loads both dialogs take them away.
TEST_F(DeadLoadsBesideACd, BothDialogsTakeACdNearOneAsOtherThanOne) {
  struct row {
    const char* cd_text;
    bool uniform_only;
  };
  // 1.0000001 shown as a magnitude would read 1.
  const row rows[] = {{"1.0005", false}, {"0.9995", false}, {"1.0000001", true}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.cd_text);
    const std::string shown = r.cd_text;
    brindlast::load_uniform load;
    load.set_from("0");
    load.set_to("13'");
    load.set_live_magnitude(40);
    load.set_dead_magnitude(150);
    load.set_cd_text(r.cd_text);
    ASSERT_TRUE(load.temporary());
    {
      TformLoadUniformEdit dialog(&load);
      open(dialog);
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), shown);
      EXPECT_TRUE(dialog.editDeadMagnitude->isReadOnly());
      if (&r == &rows[0]) review_picture(dialog, QStringLiteral("formLoadUniformEdit_dead_beside_cd_1.0005"));
      type(dialog.editDeadMagnitude, QStringLiteral("200"));
      EXPECT_EQ(dialog.editDeadMagnitude->text(), "150");
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(load.dead_magnitude(), 150);
    EXPECT_EQ(load.cd_text(), r.cd_text);
    load.set_dead_magnitude(0);
    {
      TformLoadUniformEdit dialog(&load);
      open(dialog);
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), shown);
      EXPECT_TRUE(dialog.editDeadMagnitude->isHidden());
      EXPECT_EQ(dialog.lblLiveMagnitude->text(), "Load");
    }
    if (r.uniform_only) continue;

    brindlast::load_concentrated point;
    point.set_position("6'");
    point.set_live_magnitude(500);
    point.set_dead_magnitude(150);
    point.set_cd_text(r.cd_text);
    ASSERT_TRUE(point.temporary());
    {
      TformLoadConcentratedEdit dialog(&point);
      open(dialog);
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), shown);
      EXPECT_FALSE(dialog.cboCd->isEnabled());
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(point.cd_text(), r.cd_text);
    EXPECT_EQ(point.dead_magnitude(), 150);
    {
      // A dead load typed: the lock's Cd 1 comes with it.
      TformLoadConcentratedEdit dialog(&point);
      open(dialog);
      type(dialog.editDeadMagnitude, QStringLiteral("200"));
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), lock_text.toStdString());
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(point.cd(), 1);
    EXPECT_EQ(point.dead_magnitude(), 200);
    point.set_dead_magnitude(0);
    point.set_cd_text(r.cd_text);
    {
      TformLoadConcentratedEdit dialog(&point);
      open(dialog);
      EXPECT_EQ(dialog.cboCd->currentText().toStdString(), shown);
      EXPECT_TRUE(dialog.cboCd->isEnabled());
      EXPECT_TRUE(dialog.editDeadMagnitude->isHidden());
      EXPECT_EQ(dialog.lblVertLiveLoad->text(), "Load");
      if (&r == &rows[0]) review_picture(dialog, QStringLiteral("formLoadConcentratedEdit_cd_1.0005"));
    }
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// Two dead loads given beside a Cd other than 1, one of them typed to 0:
// a dead load remains as given, so the file's Cd stands.
TEST_F(DeadLoadsBesideACd, OneOfTwoDeadLoadsTypedToZeroLeavesTheFilesCd) {
  for (const char* zeroed : {"editDeadMagnitude", "editHorzDeadMagnitude"}) {
    SCOPED_TRACE(zeroed);
    brindlast::load_concentrated load;
    load.set_position("6'");
    load.set_live_magnitude(500);
    load.set_dead_magnitude(150);
    load.set_horizontal_dead_magnitude(50);
    load.set_cd_text("1.15 Snow Load");
    {
      TformLoadConcentratedEdit dialog(&load);
      open(dialog);
      auto* box = child<QLineEdit>(dialog, zeroed);
      show_page_of(dialog.tabsLoadSet, box);
      type(box, QStringLiteral("0"));
      EXPECT_FALSE(dialog.cboCd->isEnabled());
      EXPECT_EQ(dialog.cboCd->currentText(), "1.15 Snow Load");
      ASSERT_TRUE(press(dialog, "btnOk"));
    }
    EXPECT_EQ(load.cd_text(), "1.15 Snow Load");
    EXPECT_EQ(load.cd(), 1.15L);
    EXPECT_EQ(load.dead_magnitude(), std::string(zeroed) == "editDeadMagnitude" ? 0 : 150);
    EXPECT_EQ(load.horizontal_dead_magnitude(), std::string(zeroed) == "editDeadMagnitude" ? 50 : 0);
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

}  // namespace
