// The General page's texts under a window manager, driven as a designer
// drives the window: a joist file opened with Ctrl+O and saved with Ctrl+S,
// nothing edited, keeps its Project and Description byte for byte: a
// Description longer than the field's 55 characters is not cut and shows
// its start, and a Project or Description written on an older system in
// Windows-1252 shows its characters (not replacement characters) and is
// saved as its own bytes. What the designer types still stops at 55
// characters, and a field the designer edits is saved as the window shows
// it, also when the edit keeps its length or is taken back. A floor
// position that is no length stops nothing and is saved as the file gave
// it; an empty one shows normal. Writes review/general_page_texts.png and
// review/floor_position_no_length.png.

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <fstream>
#include <string>

#include "app_forms/main_window_fixture.h"
#include "common/event_passes.h"
#include "common/modal_user.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "window_manager/virtual_screen.h"

namespace {

constexpr int wait_ms = test_support::window_manager_wait_ms;

using test_support::choose;

// Windows-1252: e9 is e acute, 93 and 94 the curly double quotes, 96 the en
// dash.
const std::string project_1252 = "Smith r\xE9sidence \x93Lot 12\x94 \x96 east wing";
const QString project_shown = QStringLiteral("Smith r\u00E9sidence \u201CLot 12\u201D \u2013 east wing");
// Seventy characters.
const std::string description_70 = "Living room floor over the garage, doubled under the bearing wall 8'6\"";

// The value of the key's line in the file, as its bytes.
std::string value_of(const std::string& file, const std::string& key) {
  const std::string text = test_support::temp_folder::read_file(file);
  const std::string start = "\n" + key + "=";
  const std::size_t at = text.find(start);
  if (at == std::string::npos) return "<no " + key + ">";
  const std::size_t begin = at + start.size();
  return text.substr(begin, text.find_first_of("\r\n", begin) - begin);
}

class TextsAsGiven : public test_support::MainWindowTest {
 protected:
  void SetUp() override {
    if (!test_support::virtual_screen_failed().empty())
      GTEST_SKIP() << "no virtual screen with a window manager here: " << test_support::virtual_screen_failed();
    MainWindowTest::SetUp();
    window->setGeometry(40, 60, 1000, 700);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get(), wait_ms));
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), wait_ms));
  }

  // A joist file with the project, description and floor position given,
  // written as an older system writes it (CR LF).
  std::string joist_file(const std::string& project, const std::string& description,
                         const std::string& floor_x = "0", const std::string& floor_y = "0") const {
    const std::string path = folder.path("floor.jdf");
    std::ofstream(path, std::ios::binary)
        << "[General]\r\nDepth=12\"\r\nDescription=" << description << "\r\nFloorX=" << floor_x
        << "\r\nFloorY=" << floor_y << "\r\nProject=" << project
        << "\r\nQuantity=3\r\nSpacing=12\"\r\nSpan=12'\r\n\r\n[Loads]\r\n0=0\r\n\r\n[Loads/0]\r\n\r\n"
           "[Supports]\r\n0=0\r\n\r\n[Supports/0]\r\n";
    return path;
  }

  void open_with_ctrl_o(const std::string& file) {
    auto user = choose(file);
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    ASSERT_EQ(user.runs, 1);
    ASSERT_EQ(joist().file_name(), file);
    // The window manager gives the window back its focus once the file
    // dialog has gone.
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), wait_ms));
  }

  void save_with_ctrl_s() {
    const QString before = panel(7);
    QTest::keyClick(window.get(), Qt::Key_S, Qt::ControlModifier);
    EXPECT_EQ(panel(7).toStdString(), "File Saved:" + joist().file_name()) << "after " << before.toStdString();
  }

  // Types at the end of the field, as the designer does after clicking it.
  static void type_at_end(QLineEdit* field, const QString& text) {
    field->setFocus();
    QTest::keyClick(field, Qt::Key_End);
    QTest::keyClicks(field, text);
  }
};

TEST_F(TextsAsGiven, OpenedAndSavedNothingEditedKeepsTheBytes) {
  ASSERT_EQ(description_70.size(), 70u);
  const std::string file = joist_file(project_1252, description_70);
  open_with_ctrl_o(file);
  EXPECT_EQ(window->editProject->text().toStdString(), project_shown.toStdString());
  EXPECT_EQ(window->editDescription->text().toStdString(), description_70);
  // Longer than its field, the Description shows its start.
  EXPECT_EQ(window->editDescription->cursorPosition(), 0);
  EXPECT_LT(window->editDescription->inputMethodQuery(Qt::ImCursorRectangle).toRect().left(), 10);
  EXPECT_EQ(joist().project(), project_1252);
  EXPECT_EQ(joist().description(), description_70);
  EXPECT_EQ(caption(), "Brindlast Selector [" + file + "]");

  // The page as the designer sees it.
  window->Pages->setCurrentWidget(window->TabSheet4);
  test_support::run_event_passes();
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().save(dir + "/general_page_texts.png"));

  save_with_ctrl_s();
  EXPECT_EQ(value_of(file, "Project"), project_1252);
  EXPECT_EQ(value_of(file, "Description"), description_70);
}

TEST_F(TextsAsGiven, TypingStopsAt55AndAnEditedFieldIsSavedAsShown) {
  // Typed into the New joist's empty field: the 56th character and on are
  // refused, as is a paste beyond the limit.
  const QString typed = QString(60, QLatin1Char('y'));
  type_at_end(window->editDescription, typed);
  EXPECT_EQ(window->editDescription->text(), QString(55, QLatin1Char('y')));
  EXPECT_EQ(joist().description(), std::string(55, 'y'));

  const std::string file = joist_file(project_1252, description_70);
  open_with_ctrl_o(file);
  // The longer text the file gave takes no more typing; what is taken out
  // goes, and typing still does not bring the text back over the limit.
  type_at_end(window->editDescription, QStringLiteral("x"));
  EXPECT_EQ(window->editDescription->text().toStdString(), description_70);
  QTest::keyClick(window->editDescription, Qt::Key_Backspace);
  QTest::keyClick(window->editDescription, Qt::Key_Backspace);
  QTest::keyClicks(window->editDescription, QStringLiteral("yz"));
  EXPECT_EQ(window->editDescription->text().toStdString(), description_70.substr(0, 68));
  // Undone, it is the file's text again.
  QTest::keyClick(window->editDescription, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(window->editDescription->text().toStdString(), description_70);
  // All of it replaced by typing: 55 characters.
  window->editDescription->selectAll();
  QTest::keyClicks(window->editDescription, typed);
  EXPECT_EQ(window->editDescription->text(), QString(55, QLatin1Char('y')));

  // The Windows-1252 project edited: saved as the window shows it, UTF-8.
  type_at_end(window->editProject, QStringLiteral(" B"));
  save_with_ctrl_s();
  EXPECT_EQ(value_of(file, "Project"), (project_shown + " B").toStdString());
  EXPECT_EQ(value_of(file, "Description"), std::string(55, 'y'));
}

// A Description written in Windows-1252 is kept as the Project is; a
// character typed over a selected one leaves the length as it was and is
// saved as the window shows it.
TEST_F(TextsAsGiven, AWindows1252DescriptionIsKeptAndAnEditOfTheSameLengthSaved) {
  // Windows-1252: 91 and 92 are the curly single quotes, e9 e acute, 97
  // the em dash.
  const std::string description_1252 = "Caf\xE9 \x91" "deck\x92 \x97 over the garage";
  const std::string file = joist_file("Lot 12", description_1252);
  open_with_ctrl_o(file);
  EXPECT_EQ(window->editDescription->text().toStdString(),
            "Caf\xC3\xA9 \xE2\x80\x98" "deck\xE2\x80\x99 \xE2\x80\x94 over the garage");
  save_with_ctrl_s();
  EXPECT_EQ(value_of(file, "Description"), description_1252);
  EXPECT_EQ(value_of(file, "Project"), "Lot 12");
  // The 2 selected and a 3 typed over it; the description, untouched,
  // stays as the file gave it.
  window->editProject->setFocus();
  window->editProject->setSelection(5, 1);
  QTest::keyClicks(window->editProject, QStringLiteral("3"));
  EXPECT_EQ(window->editProject->text().toStdString(), "Lot 13");
  save_with_ctrl_s();
  EXPECT_EQ(value_of(file, "Project"), "Lot 13");
  EXPECT_EQ(value_of(file, "Description"), description_1252);

  // A character typed and taken out again is the designer's edit: the
  // description is saved as the window shows it.
  type_at_end(window->editDescription, QStringLiteral("s"));
  QTest::keyClick(window->editDescription, Qt::Key_Backspace);
  save_with_ctrl_s();
  EXPECT_EQ(value_of(file, "Description"), "Caf\xC3\xA9 \xE2\x80\x98" "deck\xE2\x80\x99 \xE2\x80\x94 over the garage");
}

// The floor position is a text the joist keeps unparsed: one that is no
// length opens, analyses and is saved back as the file gave it. Shown (as
// -show-floor-parameters shows it), its field says that it is no length,
// as the span field does for a span, and nothing stops.
TEST_F(TextsAsGiven, AFloorPositionThatIsNoLengthStopsNothing) {
  window->spcFloorPosition->setVisible(true);
  window->pnlFloorPosition->setVisible(true);
  // Windows-1252: 96 is the en dash.
  const std::string floor_y = "3' \x96 from the [stair]";
  const std::string file = joist_file("Lake house", "Kitchen", "abc", floor_y);
  open_with_ctrl_o(file);
  EXPECT_EQ(error_texts(dialogs), std::vector<std::string>{});
  EXPECT_EQ(panel(7).toStdString(), "File Opened:" + file);
  EXPECT_EQ(panel(1), "J1212");
  EXPECT_EQ(window->editFloorX->text().toStdString(), "abc");
  EXPECT_EQ(window->editFloorY->text().toStdString(), "3' \xE2\x80\x93 from the [stair]");
  for (vex_bcb::TVexLengthEdit* field : {window->editFloorX, window->editFloorY}) EXPECT_TRUE(red(field));
  EXPECT_EQ(window->editFloorX->toolTip().toStdString(), "Floor X \"abc\" is not a length");
  EXPECT_EQ(window->editFloorY->toolTip().toStdString(),
            "Floor Y \"3' \xE2\x80\x93 from the [stair]\" is not a length");
  EXPECT_TRUE(normal(window->editSpan));

  // Analysed with F9: the report's preview shows (and is closed).
  {
    test_support::modal_user preview([](QDialog& dialog) { dialog.reject(); });
    QTest::keyClick(window.get(), Qt::Key_F9);
    EXPECT_EQ(preview.runs, 1);
  }
  EXPECT_EQ(error_texts(dialogs), std::vector<std::string>{});
  // The idle update enables Save again after an analysis.
  ASSERT_TRUE(QTest::qWaitFor(
      [&] {
        window->UpdateActions();
        return window->actJoistSave->isEnabled();
      },
      wait_ms));

  // The fields as the designer sees them.
  window->Pages->setCurrentWidget(window->TabSheet4);
  test_support::run_event_passes();
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().save(dir + "/floor_position_no_length.png"));

  window->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), wait_ms));
  save_with_ctrl_s();
  EXPECT_EQ(value_of(file, "FloorX"), "abc");
  EXPECT_EQ(value_of(file, "FloorY"), floor_y);

  // Typed over with a length, the field is normal again and the joist
  // takes the text at the next rebuild.
  window->editFloorX->selectAll();
  QTest::keyClicks(window->editFloorX, QStringLiteral("3'6\""));
  EXPECT_TRUE(normal(window->editFloorX));
  EXPECT_EQ(window->editFloorX->toolTip().toStdString(), "");
  save_with_ctrl_s();
  EXPECT_EQ(value_of(file, "FloorX"), "3'6\"");
  EXPECT_EQ(value_of(file, "FloorY"), floor_y);
}

// A floor position the file leaves empty (or blank) is no fault: its field
// shows normal, without a note, and the text is saved as given.
TEST_F(TextsAsGiven, AnEmptyFloorPositionShowsNormal) {
  window->spcFloorPosition->setVisible(true);
  window->pnlFloorPosition->setVisible(true);
  const std::string file = joist_file("Lake house", "Kitchen", "", "  ");
  open_with_ctrl_o(file);
  EXPECT_EQ(error_texts(dialogs), std::vector<std::string>{});
  for (vex_bcb::TVexLengthEdit* field : {window->editFloorX, window->editFloorY}) {
    SCOPED_TRACE(field->objectName().toStdString());
    EXPECT_TRUE(normal(field));
    EXPECT_EQ(field->toolTip().toStdString(), "");
  }
  save_with_ctrl_s();
  EXPECT_EQ(value_of(file, "FloorX"), "");
  EXPECT_EQ(value_of(file, "FloorY"), "  ");
}

}  // namespace

