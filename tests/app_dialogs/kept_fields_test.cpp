// A value that a field is filled with from a joist file stands until the
// designer's first edit of that field (typing, the arrows, the wheel, a
// choice from a list); from then on what the field shows is taken, also
// when it shows the same text as before. And a field shows what the joist
// holds, where the control can show it.

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <initializer_list>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "app/dialogs/TformAdvancedDeflectionCriteria.h"
#include "app/dialogs/TformAdvancedMultiplePlyEdit.h"
#include "app/forms/TListView.h"
#include "app/forms/frmAdvancedConcentratedLiveLoad.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/multiple_ply.h"
#include "stdplus/ini_mem.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

using KeptFields = test_support::DialogTest;
using lines = std::vector<std::string>;
using test_support::file_text;
using test_support::keys_of;

// Uses EXPECT rather than ASSERT, so a missing control is reported with its name and the null
// pointer is still handed back to the caller.
template <class T>
T* named(QWidget& parent, const char* name) {
  T* control = parent.findChild<T*>(QString::fromLatin1(name));
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// Brings the tab page that holds the control to the front.
void show_page_of(QWidget* control) {
  // Walks up from the control. Whenever a widget's parent is a QStackedWidget inside a QTabWidget,
  // that widget is a tab page and is made current. This puts every enclosing tab level in front,
  // innermost first.
  for (QWidget* w = control; w != nullptr; w = w->parentWidget())
    if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget()))
      if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
}

// Typed over the whole text, as the designer types.
void type_over(QLineEdit* edit, const QString& text) {
  // The field's page is put in front first, so the keys go to a field on the visible page.
  show_page_of(edit);
  // Select-all followed by Delete clears the field the way a keystroke does, rather than through
  // setText.
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  for (const QChar c : text) {
    if (c.unicode() < 128)
      QTest::keyClick(edit, static_cast<char>(c.unicode()));
    else
      QTest::sendKeyEvent(QTest::Click, edit, Qt::Key_unknown, QString(c), Qt::NoModifier);
  }
}

// Typed away and back to the text it showed.
std::function<void(QWidget&)> retype(const char* name, const QString& away, const QString& back) {
  // Captures by copy because the returned function is stored in a row and runs after this call has
  // returned.
  return [=](QWidget& form) {
    QWidget* field = named<QWidget>(form, name);
    auto* edit = qobject_cast<QLineEdit*>(field);
    // Finds the line edit behind the field: the field itself, a combo box's line edit, or a
    // TVexSpinCombo's Edit(), falling back to its combo's line edit.
    if (auto* box = qobject_cast<QComboBox*>(field)) edit = box->lineEdit();
    if (auto* spin = qobject_cast<vex_bcb::TVexSpinCombo*>(field))
      edit = spin->Edit() != nullptr ? spin->Edit() : spin->ComboBox()->lineEdit();
    ASSERT_NE(edit, nullptr) << name;
    // Typing some other text and then the shown text again makes the field edited, although it
    // ends on the text it opened with.
    type_over(edit, away);
    type_over(edit, back);
  };
}

// Keys pressed in the field: the spin controls' arrows.
std::function<void(QWidget&)> keys(const char* name, std::initializer_list<Qt::Key> pressed) {
  // The initializer_list's array lives only as long as this call, so its keys are copied into a
  // vector the lambda can own.
  const std::vector<Qt::Key> all(pressed);
  return [=](QWidget& form) {
    QWidget* field = named<QWidget>(form, name);
    // On a TVexSpinCombo, the keys go to its edit when it has one and otherwise to its combo box.
    if (auto* spin = qobject_cast<vex_bcb::TVexSpinCombo*>(field))
      field = spin->Edit() != nullptr ? static_cast<QWidget*>(spin->Edit()) : spin->ComboBox();
    for (Qt::Key key : all) QTest::keyClick(field, key);
  };
}

// Items chosen from the list, as the designer picks them.
std::function<void(QWidget&)> choose(const char* name, std::initializer_list<const char*> items) {
  const std::vector<const char*> all(items);
  return [=](QWidget& form) {
    QWidget* field = named<QWidget>(form, name);
    // A plain combo box or a TVexSpinCombo's combo can be chosen from.
    auto* box = qobject_cast<QComboBox*>(field);
    if (auto* spin = qobject_cast<vex_bcb::TVexSpinCombo*>(field)) box = spin->ComboBox();
    ASSERT_NE(box, nullptr) << name;
    for (const char* item : all) {
      // Item names are read as UTF-8, and a missing item stops the row.
      const int index = box->findText(QString::fromUtf8(item));
      ASSERT_GE(index, 0) << item;
      // setCurrentIndex does not emit activated, so the signal is emitted by hand, as a user's
      // pick would emit it.
      box->setCurrentIndex(index);
      emit box->activated(index);
    }
  };
}

// Wheel notches over the field's list (negative: down).
std::function<void(QWidget&)> wheel(const char* name, std::initializer_list<int> notches) {
  const std::vector<int> all(notches);
  return [=](QWidget& form) {
    auto* spin = named<vex_bcb::TVexSpinCombo>(form, name);
    QComboBox* box = spin->ComboBox();
    ASSERT_NE(box, nullptr);
    for (int notch : all) {
      const QPointF at(5, 5);
      // 120 units of angle delta make one standard wheel notch. With {-1, 1}, the combo gets -120
      // and then +120 at point (5, 5) of its own area.
      QWheelEvent event(at, box->mapToGlobal(at), QPoint(), QPoint(0, 120 * notch), Qt::NoButton, Qt::NoModifier,
                        Qt::NoScrollPhase, false);
      QApplication::sendEvent(box, &event);
    }
  };
}

// One case: a joist file, the field move to make, and the value that key must hold after saving.
struct row {
  const char* why;
  // The file's lines, joined with CR LF by file_text.
  lines file;
  // The list whose first item is opened, or null for the General page.
  TListView* TformMain::*list;
  // The main window's action that opens the selected item's dialog. It is null on General rows.
  vcl::Action* TformMain::*properties;
  // Runs on the main window for General rows, and on the opened dialog otherwise.
  std::function<void(QWidget&)> move;
  // A key as keys_of names it, "[section] key".
  std::string key;
  std::string saved;
};

// The given keys go straight after the section header. general({"Quantity=7"}) gives "[General]",
// "Quantity=7", "Spacing=16\"", "Span=12'".
lines general(lines given = {}) {
  lines all{"[General]", "Spacing=16\"", "Span=12'"};
  all.insert(all.begin() + 1, given.begin(), given.end());
  return all;
}

// item("Advanced", "1", {"Plies=5"}) gives "[Advanced]", "0=1", "", "[Advanced/0]", "Plies=5", "",
// followed by the three General lines.
lines item(const char* list, const char* kind, lines keys) {
  lines all{std::string("[") + list + "]", std::string("0=") + kind, "", std::string("[") + list + "/0]"};
  all.insert(all.end(), keys.begin(), keys.end());
  all.push_back("");
  const lines rest = general();
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

// The helper lambdas below each append rows to all by reference.
std::vector<row> rows() {
  std::vector<row> all;
  const auto page = [&](const char* why, lines given, std::function<void(QWidget&)> move, const char* key,
                        const char* saved) {
    all.push_back({why, general(std::move(given)), nullptr, nullptr, std::move(move), key, saved});
  };
  // 3000000000 is more than an int holds. Typing "5" and then 2147483647 must save that typed
  // value.
  page("quantity beyond a spin box", {"Quantity=3000000000"}, retype("spinJoistCount", "5", "2147483647"),
       "[General] Quantity", "2147483647");
  // 45.75 shows as 45, and typing 45 back saves "45".
  page("orientation not whole", {"Orientation=45.75"}, retype("spinFloorOrientation", "30", "45"),
       "[General] Orientation", "45");
  // The file holds the Windows-1252 byte for é. Once retyped, it is saved as the UTF-8 pair C3 A9.
  page("project in Windows-1252", {"Project=r\xE9sidence"},
       retype("editProject", "x", QStringLiteral("r\u00E9sidence")), "[General] Project", "r\xC3\xA9sidence");

  const auto advanced = [&](const char* why, const char* kind, lines keys, std::function<void(QWidget&)> move,
                            const char* key, const char* saved) {
    // Keys of these rows are prefixed with "[Advanced/0] ".
    all.push_back({why, item("Advanced", kind, std::move(keys)), &TformMain::lvAdvanced,
                   &TformMain::actAdvancedProperties, std::move(move), std::string("[Advanced/0] ") + key, saved});
  };
  advanced("five plies, down twice and up", "1", {"Plies=5"},
           keys("spinPlies", {Qt::Key_Down, Qt::Key_Down, Qt::Key_Up}), "Plies", "3");
  advanced("one ply, up twice and down", "1", {"Plies=1"}, keys("spinPlies", {Qt::Key_Up, Qt::Key_Up, Qt::Key_Down}),
           "Plies", "2");
  const lines floor{"application=0", "dl_denominator=240.5", "l_denominator=360.9", "t_denominator=0"};
  // The file's 240.5 is stepped up and back down, and the saved value is the whole "240".
  advanced("DL denominator", "10", floor, keys("editDLCriteria", {Qt::Key_Up, Qt::Key_Down}), "dl_denominator", "240");
  advanced("L denominator, a floor's list", "10", floor, keys("editLCriteria", {Qt::Key_Up, Qt::Key_Down}),
           "l_denominator", "360");
  advanced("T denominator of a roof", "10",
           {"application=1", "dl_denominator=240", "l_denominator=360", "t_denominator=360.5"},
           keys("editTCriteria", {Qt::Key_Up, Qt::Key_Down}), "t_denominator", "360");
  // The file has 360, but choosing Roof with no Ceiling and then Floor again must save 0.
  advanced("a floor's T limit, an application chosen and the floor again", "10",
           {"application=0", "dl_denominator=240", "l_denominator=360", "t_denominator=360"},
           choose("cbApplication", {"Roof with no Ceiling", "Floor"}), "t_denominator", "0");
  // The saved value is the 14-decimal text typed in, not the file's longer value.
  advanced("duration factor", "9", {"Cd=1.0123456789012345"}, retype("editCD", "1.1", "1.01234567890123"), "Cd",
           "1.01234567890123");
  const lines scan{"application_length=2\"", "magnitude=1116.959", "only_snapshot_position=0", "scan_increment=6\"",
                   "snapshot_position=-1"};
  advanced(
      "scan's magnitude, chosen and typed back", "11", scan,
      [](QWidget& form) {
        // A choice from the list and then typing back both act on the same box, and the text last
        // shown is saved.
        choose("spinMagnitude", {"1000"})(form);
        retype("spinMagnitude", "1", "1116")(form);
      },
      "magnitude", "1116");
  // One notch down and one up from 1000.5 saves "1000".
  advanced("scan's magnitude, the wheel", "11",
           {"application_length=2\"", "magnitude=1000.5", "only_snapshot_position=0", "scan_increment=6\"",
            "snapshot_position=-1"},
           wheel("spinMagnitude", {-1, 1}), "magnitude", "1000");

  // Every magnitude box, each typed away and back to what it showed of a
  // number of more digits.
  struct box {
    // The object name of the magnitude box.
    const char* name;
    const char* key;
    // What the box shows of the file's number in the default stream format of six significant
    // digits. That is also the value expected after retyping it: 1116.959 shows as "1116.96",
    // 12.3456789 as "12.3457", and 10.0000001 as "10".
    const char* shown;
  };
  const auto loads = [&](const char* why, const char* kind, lines keys, std::vector<box> boxes) {
    // Adds one row per box. Each row loads the same file and edits only its own box.
    for (const box& b : boxes)
      all.push_back({why, item("Loads", kind, keys), &TformMain::lvLoads, &TformMain::actLoadProperties,
                     retype(b.name, "1", QString::fromLatin1(b.shown)), std::string("[Loads/0] ") + b.key, b.shown});
  };
  loads("standard load", "0",
        {"BottomDead=2.3456789", "BottomLive=12.3456789", "TopDead=10.0000001", "TopLive=1116.959"},
        {{"editTopLive", "TopLive", "1116.96"},
         {"editTopDead", "TopDead", "10"},
         {"editBottomLive", "BottomLive", "12.3457"},
         {"editBottomDead", "BottomDead", "2.34568"}});
  loads("uniform load", "1",
        {"Cd_Text=1.0", "Chord=1", "DeadMagnitude=10.0000001", "End=0", "From=0", "HorizontalDeadMagnitude=2.3456789",
         "HorizontalLiveMagnitude=12.3456789", "LiveMagnitude=1116.959", "To=12'"},
        {{"editLiveMagnitude", "LiveMagnitude", "1116.96"},
         {"editDeadMagnitude", "DeadMagnitude", "10"},
         {"editHorzLiveMagnitude", "HorizontalLiveMagnitude", "12.3457"},
         {"editHorzDeadMagnitude", "HorizontalDeadMagnitude", "2.34568"}});
  loads("linearly variable load", "2",
        {"Chord=1", "End=0", "EndDeadMagnitude=2.3456789", "EndLiveMagnitude=12.3456789", "From=0",
         "StartDeadMagnitude=10.0000001", "StartLiveMagnitude=1116.959", "To=12'"},
        {{"editFromLiveMagnitude", "StartLiveMagnitude", "1116.96"},
         {"editToLiveMagnitude", "EndLiveMagnitude", "12.3457"},
         {"editFromDeadMagnitude", "StartDeadMagnitude", "10"},
         {"editToDeadMagnitude", "EndDeadMagnitude", "2.34568"}});
  // The concentrated load has six magnitude boxes, so it adds six rows.
  loads("concentrated load", "3",
        {"Cd_Text=1.0", "Chord=1", "CoupleDeadMagnitude=2.3456789", "CoupleLiveMagnitude=12.3456789",
         "DeadMagnitude=10.0000001", "End=0", "HorizontalDeadMagnitude=40.0000004", "HorizontalLiveMagnitude=1116.959",
         "LiveMagnitude=300.00001", "Point=1", "Position=6'"},
        {{"editLiveMagnitude", "LiveMagnitude", "300"},
         {"editDeadMagnitude", "DeadMagnitude", "10"},
         {"editHorzLiveMagnitude", "HorizontalLiveMagnitude", "1116.96"},
         {"editHorzDeadMagnitude", "HorizontalDeadMagnitude", "40"},
         {"editCoupleLiveMagnitude", "CoupleLiveMagnitude", "12.3457"},
         {"editCoupleDeadMagnitude", "CoupleDeadMagnitude", "2.34568"}});

  // The Cd boxes: a text shown as the list's item of its number, another
  // item chosen and that one again.
  const auto cd = [&](const char* why, const char* kind, lines keys) {
    // The file's "1.00" is shown as an item of the list. Picking Snow Load and then Occupancy Live
    // Load again must save the item's text.
    all.push_back({why, item("Loads", kind, std::move(keys)), &TformMain::lvLoads, &TformMain::actLoadProperties,
                   choose("cboCd", {"1.15 Snow Load", "1.0 Occupancy Live Load"}), "[Loads/0] Cd_Text",
                   "1.0 Occupancy Live Load"});
  };
  cd("uniform load's Cd", "1", {"Cd_Text=1.00", "Chord=1", "End=0", "From=0", "LiveMagnitude=40", "To=12'"});
  cd("concentrated load's Cd", "3", {"Cd_Text=1.00", "Chord=1", "LiveMagnitude=300", "Point=1", "Position=6'"});

  // A length shown in the field's own form.
  all.push_back({"simple support's inset", item("Supports", "0", {"Bearing=3.5\"", "Inset=0'0\""}),
                 &TformMain::lvSupports, &TformMain::actSupportProperties, retype("editInset", "1", "0"),
                 "[Supports/0] Inset", "0"});
  return all;
}

TEST_F(KeptFields, AFieldMovedAwayAndBackIsSavedAsItShows) {
  // Registered once before the loop, ahead of any row that opens a load dialog.
  register_concentrated_live_load_dialog();
  for (const row& r : rows()) {
    SCOPED_TRACE(r.why);
    // Each row overwrites kept.jdf in the fixture's folder and reloads it.
    const std::string file = folder.write("kept.jdf", file_text(r.file));
    window->LoadJoistFile(AnsiString(file), false);
    // A load that raised an error display would make the row's result meaningless, so the row
    // stops.
    ASSERT_EQ(error_texts(), std::vector<std::string>{});
    // General rows edit the main window's controls directly. No dialog is involved.
    if (r.list == nullptr) {
      r.move(*window);
    } else {
      // The scripted user makes the move and then clicks the first of btnOk or AlignedButton2 that
      // the dialog has. Dialogs name their OK button one way or the other.
      test_support::modal_user user([&](QDialog& dialog) {
        r.move(dialog);
        for (const char* ok : {"btnOk", "AlignedButton2"})
          if (auto* button = dialog.findChild<QAbstractButton*>(QString::fromLatin1(ok))) {
            button->click();
            return;
          }
      });
      (window.get()->*r.list)->SetSelectedIndex(0);
      (window.get()->*r.properties)->trigger();
      // Selecting the first item and triggering the properties action must open exactly one
      // dialog.
      EXPECT_EQ(user.runs, 1);
    }
    window->actJoistSave->trigger();
    // operator[] on a missing key yields an empty string, so a key absent from the saved file only
    // passes when "" is expected.
    EXPECT_EQ(keys_of(test_support::temp_folder::read_file(file))[r.key], r.saved);
    EXPECT_EQ(error_texts(), std::vector<std::string>{});
  }
}

// What each field shows of a number it cannot take as it is: the plies and
// the quantity as given, their arrows leading into their bounds; a number
// that is not whole as its whole part; a floor's T limit in its hidden row.
TEST_F(KeptFields, AFieldShowsWhatTheJoistHolds) {
  // Each case gives the file's ply count, the text shown, one arrow key, and the text after
  // pressing it once in a fresh dialog. Down from 5 and Up from 5 both give "3".
  for (const auto& [plies, shown, key, stepped] : std::vector<std::tuple<unsigned, const char*, Qt::Key, const char*>>{
           {5, "5", Qt::Key_Down, "3"}, {1, "1", Qt::Key_Up, "2"}, {5, "5", Qt::Key_Up, "3"}}) {
    // A file's count, which the spec takes as it is.
    brindlast::multiple_ply spec;
    stdplus::ini_mem document;
    // The spec reads the count from an in-memory ini document, not through the main window's file
    // loading.
    document.read("[Advanced/0]\r\nPlies=" + std::to_string(plies) + "\r\n");
    spec.read(document, "Advanced/0");
    TformAdvancedMultiplePlyEdit dialog(&spec);
    open(dialog);
    dialog.activateWindow();
    // Focus only moves inside an active window, so the hasFocus check below depends on this wait.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_EQ(dialog.spinPlies->text().toStdString(), shown);
    // The focus leaving the box for OK leaves the count as it shows.
    dialog.spinPlies->setFocus();
    ASSERT_TRUE(dialog.spinPlies->hasFocus());
    // Moving focus to OK must not rewrite the shown count.
    dialog.AlignedButton2->setFocus();
    EXPECT_EQ(dialog.spinPlies->text().toStdString(), shown);
    ASSERT_TRUE(press(dialog, "AlignedButton2"));
    // The count read from the file stays in the spec when the box was not edited.
    EXPECT_EQ(spec.plies(), plies) << "left as it is";
    // A second dialog over the same spec shows where one arrow press leads from the kept count.
    TformAdvancedMultiplePlyEdit again(&spec);
    open(again);
    QTest::keyClick(again.spinPlies, key);
    EXPECT_EQ(again.spinPlies->text().toStdString(), stepped);
  }

  brindlast::advanced_deflection_criteria criteria;
  criteria.set_application(brindlast::advanced_deflection_criteria::floor);
  // Not whole, so the field can show only 240.
  criteria.set_dl_denominator(240.5L);
  criteria.set_l_denominator(720);
  criteria.set_t_denominator(360);
  {
    TformAdvancedDeflectionCriteria dialog(&criteria);
    open(dialog);
    EXPECT_EQ(dialog.editDLCriteria->GetText().toStdString(), "240");
    EXPECT_EQ(dialog.editLCriteria->GetText().toStdString(), "720");
    EXPECT_EQ(dialog.editTCriteria->GetText().toStdString(), "360");
    // For a floor, the T row is hidden, but its value must still survive OK.
    EXPECT_FALSE(dialog.panelTEdit->isVisible());
    ASSERT_TRUE(press(dialog, "btnOk"));
  }
  // Untouched fields keep the spec's exact values, including the fraction.
  EXPECT_EQ(criteria.dl_denominator(), 240.5L);
  EXPECT_EQ(criteria.t_denominator(), 360);

  // The given lines are ordered Orientation first and Quantity second, which the substr calls
  // below depend on.
  for (const auto& [given, quantity, orientation] : std::vector<std::tuple<lines, const char*, const char*>>{
           {{"Orientation=-90", "Quantity=3000000000"}, "3000000000", "-90"},
           {{"Orientation=45.75", "Quantity=7"}, "7", "45"}}) {
    const std::string text = file_text(general(given));
    const std::string file = folder.write("general.jdf", text);
    window->LoadJoistFile(AnsiString(file), false);
    EXPECT_EQ(window->spinJoistCount->text().toStdString(), quantity);
    EXPECT_EQ(window->spinFloorOrientation->text().toStdString(), orientation);
    // The focus leaving the boxes leaves them as they are.
    window->spcFloorPosition->setVisible(true);
    window->pnlFloorPosition->setVisible(true);
    window->show();
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    window->spinFloorOrientation->setFocus();
    ASSERT_TRUE(window->spinFloorOrientation->hasFocus());
    window->spinJoistCount->setFocus();
    window->editProject->setFocus();
    // Passing the focus through both boxes must leave their texts as loaded.
    EXPECT_EQ(window->spinJoistCount->text().toStdString(), quantity);
    EXPECT_EQ(window->spinFloorOrientation->text().toStdString(), orientation);
    // Copies the controls into the joist before saving, so unedited boxes are saved through it
    // too.
    window->UpdateJoistFromControls();
    window->actJoistSave->trigger();
    const auto saved = keys_of(test_support::temp_folder::read_file(file));
    // substr(12) drops "Orientation=" and substr(9) drops "Quantity=". The saved values must equal
    // the file's own, such as "45.75" and "3000000000".
    EXPECT_EQ(saved.at("[General] Orientation"), given[0].substr(12));
    EXPECT_EQ(saved.at("[General] Quantity"), given[1].substr(9));
  }
  // Checked once at the end, covering every case's load and save.
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
}

}  // namespace
