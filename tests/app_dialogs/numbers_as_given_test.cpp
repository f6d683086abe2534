// A number that the window fills from a joist file is saved as the file
// gave it while the designer leaves its field alone, whatever the field
// shows of it (six digits of a magnitude, the whole part in a spin box); a
// field the designer edits is saved as it shows. A load that a file gives
// with a dead load beside a Cd other than 1 keeps both until the designer
// changes them.

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <map>
#include <string>
#include <vector>

#include "app/dialogs/TformLoadConcentratedEdit.h"
#include "app/dialogs/TformLoadUniformEdit.h"
#include "app/forms/TListView.h"
#include "app/forms/frmAdvancedConcentratedLiveLoad.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/load_concentrated.h"
#include "joist/load_uniform.h"
#include "stdplus/ini_mem.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

using NumbersAsGiven = test_support::DialogTest;
using test_support::file_text;
using test_support::keys_of;

// Runs Properties on each item of a list, the dialog left with OK.
void ok_each(TListView* list, vcl::Action* properties, int count) {
  test_support::modal_user user([](QDialog& dialog) {
    for (const char* ok : {"btnOk", "AlignedButton2"})
      if (auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(ok))) {
        button->click();
        return;
      }
  });
  for (int i = 0; i < count; ++i) {
    list->SetSelectedIndex(i);
    properties->trigger();
  }
  EXPECT_EQ(user.runs, count);
}

TEST_F(NumbersAsGiven, AFileOpenedEachDialogLeftWithOkAndSavedKeepsEveryLine) {
  register_concentrated_live_load_dialog();
  // Numbers with more digits than the fields show, or beyond what a spin
  // box holds: the orientation and the quantity of the General page, load
  // magnitudes of seven digits, the deflection criteria's denominators, a
  // duration factor, a scan's magnitude and one ply.
  const std::vector<std::vector<std::string>> files{
      {"[Advanced]", "0=1", "1=10", "2=11", "3=9", "", "[Advanced/0]", "Plies=1", "", "[Advanced/1]",
       "application=0", "dl_denominator=240.5", "l_denominator=360.9", "t_denominator=0", "",
       "[Advanced/2]", "application_length=2\"", "magnitude=1116.959", "only_snapshot_position=0",
       "scan_increment=6\"", "snapshot_position=-1", "", "[Advanced/3]", "Cd=1.0123456789", "",
       "[General]", "Depth=12\"", "Description=", "FloorX=0", "FloorY=0", "LeftTrim=0", "Orientation=45.75",
       "Project=", "Quantity=3000000000", "RightTrim=0", "Spacing=16\"", "Span=12'", "", "[Loads]", "0=1",
       "1=2", "2=3", "", "[Loads/0]", "Cd_Text=1.0", "Chord=1", "DeadMagnitude=10.0000001", "End=0",
       "From=0", "HorizontalDeadMagnitude=0", "HorizontalLiveMagnitude=0", "HorizontalXLoad=0",
       "LiveMagnitude=1116.959", "PoundsPerLinearFoot=0", "To=12'", "", "[Loads/1]", "Chord=1", "End=0",
       "EndDeadMagnitude=0", "EndLiveMagnitude=12.3456789", "From=0", "HorizontalXLoad=0", "PoundsPerLinearFoot=0",
       "StartDeadMagnitude=0", "StartLiveMagnitude=40.0000004", "To=12'", "", "[Loads/2]", "Cd_Text=1.0",
       "Chord=1", "CoupleDeadMagnitude=0", "CoupleLiveMagnitude=0", "DeadMagnitude=0", "End=0",
       "HorizontalDeadMagnitude=0", "HorizontalLiveMagnitude=0", "HorizontalXLoad=0", "LiveMagnitude=1116.959",
       "Point=1", "Position=6'", ""},
      {"[General]", "Depth=12\"", "Description=", "FloorX=0", "FloorY=0", "LeftTrim=0", "Orientation=-90",
       "Project=", "Quantity=7", "RightTrim=0", "Spacing=16\"", "Span=12'", ""},
      // More digits than a double holds in the orientation (a long
      // double), a duration factor of 17 digits, and seven-digit
      // magnitudes in boxes of each kind: a couple's dead load, a linearly
      // variable load's end dead load, a horizontal live load.
      {"[Advanced]", "0=9", "", "[Advanced/0]", "Cd=1.0123456789012344", "", "[General]", "Depth=12\"",
       "Description=", "FloorX=0", "FloorY=0", "LeftTrim=0", "Orientation=45.123456789012345677", "Project=",
       "Quantity=7", "RightTrim=0", "Spacing=16\"", "Span=12'", "", "[Loads]", "0=3", "1=2", "2=1", "",
       "[Loads/0]", "Cd_Text=1.0", "Chord=1", "CoupleDeadMagnitude=2.3456789", "CoupleLiveMagnitude=0",
       "DeadMagnitude=0", "End=0", "HorizontalDeadMagnitude=0", "HorizontalLiveMagnitude=12.3456789",
       "HorizontalXLoad=0", "LiveMagnitude=300", "Point=1", "Position=6'", "", "[Loads/1]", "Chord=1", "End=0",
       "EndDeadMagnitude=2.3456789", "EndLiveMagnitude=0", "From=0", "HorizontalXLoad=0", "PoundsPerLinearFoot=0",
       "StartDeadMagnitude=0", "StartLiveMagnitude=40", "To=12'", "", "[Loads/2]", "Cd_Text=1.0", "Chord=1",
       "DeadMagnitude=0", "End=0", "From=0", "HorizontalDeadMagnitude=0", "HorizontalLiveMagnitude=12.3456789",
       "HorizontalXLoad=0", "LiveMagnitude=0", "PoundsPerLinearFoot=0", "To=12'", ""},
      // A floor whose T limit the file gives: the dialog shows it in its
      // hidden T row, and the "T" pass is still checked at L/360.
      {"[Advanced]", "0=10", "", "[Advanced/0]", "application=0", "dl_denominator=240", "l_denominator=360",
       "t_denominator=360", "", "[General]", "Depth=12\"", "Description=", "FloorX=0", "FloorY=0", "LeftTrim=0",
       "Orientation=0", "Project=", "Quantity=1", "RightTrim=0", "Spacing=16\"", "Span=12'", ""},
  };
  for (const auto& lines : files) {
    const std::string given = file_text(lines);
    SCOPED_TRACE(given);
    const std::string file = folder.write("numbers.jdf", given);
    window->LoadJoistFile(AnsiString(file), false);
    ASSERT_EQ(error_texts(), std::vector<std::string>{});
    ok_each(window->lvLoads, window->actLoadProperties, joist().loads_count());
    ok_each(window->lvAdvanced, window->actAdvancedProperties, joist().advanced_count());
    EXPECT_EQ(error_texts(), std::vector<std::string>{});
    window->actJoistSave->trigger();
    const std::string saved = test_support::temp_folder::read_file(file);
    EXPECT_EQ(keys_of(saved), keys_of(given));
    EXPECT_EQ(saved, given);
  }
}

// A field the designer changes is saved as it shows; the others keep the
// file's numbers.
TEST_F(NumbersAsGiven, AnEditedFieldIsSavedAsShown) {
  const std::string file = folder.write(
      "edited.jdf", file_text({"[Advanced]", "0=10", "", "[Advanced/0]", "application=0", "dl_denominator=240.5",
                               "l_denominator=360.9", "t_denominator=0", "", "[General]", "Orientation=45.75",
                               "Quantity=3000000000", "Spacing=16\"", "Span=12'", ""}));
  window->LoadJoistFile(AnsiString(file), false);
  // What the spin boxes show: the whole number, the quantity as given.
  EXPECT_EQ(window->spinFloorOrientation->text(), "45");
  EXPECT_EQ(window->spinJoistCount->text(), "3000000000");
  window->UpdateJoistFromControls();
  EXPECT_EQ(joist().orientation(), 45.75L);
  EXPECT_EQ(joist().quantity(), 3000000000u);

  test_support::modal_user user([](QDialog& dialog) {
    auto* l = dialog.findChild<vex_bcb::TVexSpinCombo*>(QStringLiteral("editLCriteria"));
    EXPECT_EQ(l->GetText(), "360");
    type(l, QStringLiteral("400"));
    dialog.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
  });
  window->lvAdvanced->SetSelectedIndex(0);
  window->actAdvancedProperties->trigger();
  type(window->spinJoistCount, QStringLiteral("12"));
  type(window->spinFloorOrientation, QStringLiteral("30"));
  window->actJoistSave->trigger();
  const auto saved = keys_of(test_support::temp_folder::read_file(file));
  EXPECT_EQ(saved.at("[Advanced/0] l_denominator"), "400");
  EXPECT_EQ(saved.at("[Advanced/0] dl_denominator"), "240.5");
  EXPECT_EQ(saved.at("[General] Quantity"), "12");
  EXPECT_EQ(saved.at("[General] Orientation"), "30");
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// A floor's T limit that a file gives shows in its hidden row and is the
// designer's to change: the application changed to a roof and back to a
// floor sets it to 0, as a floor's T row does.
TEST_F(NumbersAsGiven, AFloorsTLimitGoesOnlyWithAnApplicationChosen) {
  const std::string file = folder.write(
      "floor.jdf", file_text({"[Advanced]", "0=10", "", "[Advanced/0]", "application=0", "dl_denominator=240",
                              "l_denominator=360", "t_denominator=360", "", "[General]", "Spacing=16\"",
                              "Span=12'", ""}));
  window->LoadJoistFile(AnsiString(file), false);
  test_support::modal_user user([](QDialog& dialog) {
    auto* application = dialog.findChild<QComboBox*>(QStringLiteral("cbApplication"));
    auto* t = dialog.findChild<vex_bcb::TVexSpinCombo*>(QStringLiteral("editTCriteria"));
    EXPECT_EQ(t->GetText(), "360");
    application->setCurrentIndex(3);
    EXPECT_EQ(t->GetText(), "180");
    application->setCurrentIndex(0);
    EXPECT_EQ(t->GetText(), "0");
    dialog.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
  });
  window->lvAdvanced->SetSelectedIndex(0);
  window->actAdvancedProperties->trigger();
  EXPECT_EQ(user.runs, 1);
  window->actJoistSave->trigger();
  const auto saved = keys_of(test_support::temp_folder::read_file(file));
  EXPECT_EQ(saved.at("[Advanced/0] t_denominator"), "0");
  EXPECT_EQ(saved.at("[Advanced/0] l_denominator"), "360");
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// A uniform load given with a dead load beside a Cd other than 1 shows its
// dead loads and keeps them on OK; a Cd the designer picks clears them.
TEST_F(NumbersAsGiven, AUniformLoadsDeadLoadBesideAnotherCdIsKeptUntilACdIsChosen) {
  brindlast::load_uniform load;
  load.set_from("0");
  load.set_to("13'");
  load.set_live_magnitude(40);
  load.set_dead_magnitude(150);
  load.set_horizontal_dead_magnitude(20);
  load.set_cd_text("1.15 Snow Load");
  {
    TformLoadUniformEdit dialog(&load);
    open(dialog);
    EXPECT_TRUE(dialog.editDeadMagnitude->isVisible());
    EXPECT_TRUE(dialog.editDeadMagnitude->isEnabled());
    EXPECT_EQ(dialog.editDeadMagnitude->text(), "150");
    EXPECT_EQ(dialog.editHorzDeadMagnitude->text(), "20");
    EXPECT_EQ(dialog.lblLiveMagnitude->text(), "Live Load");
    ASSERT_TRUE(press(dialog, "btnOk"));
  }
  EXPECT_EQ(load.dead_magnitude(), 150);
  EXPECT_EQ(load.horizontal_dead_magnitude(), 20);
  EXPECT_EQ(load.cd_text(), "1.15 Snow Load");
  {
    TformLoadUniformEdit dialog(&load);
    open(dialog);
    pick(dialog.cboCd, QStringLiteral("1.15 Snow Load"));
    EXPECT_FALSE(dialog.editDeadMagnitude->isVisible());
    EXPECT_EQ(dialog.lblLiveMagnitude->text(), "Load");
    ASSERT_TRUE(press(dialog, "btnOk"));
  }
  EXPECT_EQ(load.dead_magnitude(), 0);
  EXPECT_EQ(load.horizontal_dead_magnitude(), 0);
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// The concentrated load's dialog shows the Cd beside a given dead load,
// locked while the dead load is there: OK keeps both.
TEST_F(NumbersAsGiven, AConcentratedLoadsDeadLoadBesideAnotherCdIsKept) {
  brindlast::load_concentrated load;
  load.set_position("6'");
  load.set_live_magnitude(300);
  load.set_dead_magnitude(150);
  load.set_cd_text("1.15 Snow Load");
  {
    TformLoadConcentratedEdit dialog(&load);
    open(dialog);
    EXPECT_TRUE(dialog.editDeadMagnitude->isVisible());
    EXPECT_FALSE(dialog.cboCd->isEnabled());
    ASSERT_TRUE(press(dialog, "btnOk"));
  }
  EXPECT_EQ(load.dead_magnitude(), 150);
  EXPECT_EQ(load.cd_text(), "1.15 Snow Load");
  {
    // With the dead load taken away, a Cd picked hides the dead rows.
    TformLoadConcentratedEdit dialog(&load);
    open(dialog);
    type(dialog.editDeadMagnitude, QStringLiteral("0"));
    ASSERT_TRUE(dialog.cboCd->isEnabled());
    pick(dialog.cboCd, QStringLiteral("1.15 Snow Load"));
    EXPECT_FALSE(dialog.editDeadMagnitude->isVisible());
    ASSERT_TRUE(press(dialog, "btnOk"));
  }
  EXPECT_EQ(load.dead_magnitude(), 0);
  EXPECT_NE(load.cd(), 1);
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

// The sample joist with a heavy dead load beside a snow Cd over the whole
// span fails; the load's dialog left with OK leaves it failing.
TEST_F(NumbersAsGiven, ASampleThatFailsStillFailsAfterTheLoadsDialog) {
  std::string text = test_support::temp_folder::read_file(BRINDLAST_SAMPLE_JOIST);
  const std::string loads = "[Loads]\n0=0\n";
  const auto at = text.find(loads);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, loads.size(), "[Loads]\n0=0\n1=1\n");
  text += "\n[Loads/1]\nCd_Text=1.15 Snow Load\nDeadMagnitude=150\nFrom=0\nLiveMagnitude=0\nTo=20'\n";
  const std::string file = folder.write("sample_snow.jdf", text);
  window->LoadJoistFile(AnsiString(file), false);
  joist().analyze();
  ASSERT_FALSE(joist().no_failures());

  test_support::modal_user user([](QDialog& dialog) {
    dialog.findChild<QAbstractButton*>(QStringLiteral("btnOk"))->click();
  });
  window->lvLoads->SetSelectedIndex(1);
  window->actLoadProperties->trigger();
  window->actJoistSave->trigger();
  EXPECT_EQ(keys_of(test_support::temp_folder::read_file(file)).at("[Loads/1] DeadMagnitude"), "150");
  joist().analyze();
  EXPECT_FALSE(joist().no_failures());
}

}  // namespace
