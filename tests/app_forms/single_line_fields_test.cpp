// The main window's text fields that end in one line of the joist file:
// a line break pasted into them becomes a blank, so that the file saved
// from the window reopens as the joist it shows (a project of three lines
// once reopened as a 4' joist at 12" spacing).

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "joist/open_joist.h"
#include "main_window_fixture.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

using SingleLineFields = test_support::MainWindowTest;

// The program's sample floor: 20' of 16" joists at 16".
const char* const sample_floor =
    "[General]\r\nDepth=16\"\r\nDescription=Living room floor\r\nProject=Sample residence\r\n"
    "Quantity=12\r\nSpacing=16\"\r\nSpan=20'\r\n\r\n[Loads]\r\n0=0\r\n\r\n[Loads/0]\r\nBottomDead=5\r\n"
    "TopDead=10\r\nTopLive=40\r\n\r\n[Supports]\r\n0=0\r\n\r\n[Supports/0]\r\nBearing=3.5\"\r\n\r\n";

// Pastes the text over the field's whole text with the keyboard, as a user
// does.
void paste_over(QLineEdit* edit, const QString& text) {
  QGuiApplication::clipboard()->setText(text);
  edit->setFocus();
  edit->selectAll();
  QTest::keySequence(edit, QKeySequence::Paste);
}

TEST_F(SingleLineFields, PastedLineBreaksBecomeBlanksAndTheFileReopensAsTheJoist) {
  const std::string opened = folder.write("sample_floor.jdf", sample_floor);
  window->LoadJoistFile(AnsiString(opened.c_str()), false);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));

  struct field {
    QLineEdit* edit;
    QString pasted;
    QString kept;
  };
  const field fields[] = {
      {window->editProject, QStringLiteral("Smith residence\r\n[Notes]\r\nLot 12"),
       QStringLiteral("Smith residence [Notes] Lot 12")},
      {window->editDescription, QStringLiteral("Kitchen\r\n[General]\r\nSpan=4'"),
       QStringLiteral("Kitchen [General] Span=4'")},
      {window->editFloorX, QStringLiteral("3'\n6\""), QStringLiteral("3' 6\"")},
      {window->editFloorY, QStringLiteral("2'\r4\""), QStringLiteral("2' 4\"")},
  };
  for (const field& f : fields) {
    SCOPED_TRACE(f.edit->objectName().toStdString());
    paste_over(f.edit, f.pasted);
    EXPECT_EQ(f.edit->text().toStdString(), f.kept.toStdString());
    EXPECT_EQ(f.edit->cursorPosition(), f.kept.size());
  }
  // Text set in code keeps to one line as well.
  window->editProject->setText(QStringLiteral("Smith residence\nLot 12"));
  EXPECT_EQ(window->editProject->text().toStdString(), "Smith residence Lot 12");
  paste_over(window->editProject, fields[0].pasted);
  QApplication::processEvents();
  const QString review = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(review);
  EXPECT_TRUE(window->grab().save(review + QStringLiteral("/main_window_pasted_lines.png")));

  const std::string saved = folder.path("saved.jdf");
  ASSERT_TRUE(window->SaveJoistFile(saved));
  EXPECT_TRUE(dialogs.errors().empty());
  const auto reopened = brindlast::open_joist(saved, false);
  EXPECT_EQ(reopened->project(), "Smith residence [Notes] Lot 12");
  EXPECT_EQ(reopened->description(), "Kitchen [General] Span=4'");
  EXPECT_EQ(reopened->floor_x(), "3' 6\"");
  EXPECT_EQ(reopened->floor_y(), "2' 4\"");
  EXPECT_EQ(reopened->span_text(), "20'");
  EXPECT_EQ(reopened->spacing_text(), "16\"");
  EXPECT_EQ(reopened->depth_text(), "16\"");
  EXPECT_EQ(reopened->supports_count(), 1);
  EXPECT_EQ(reopened->loads_count(), 1);
}

}  // namespace
