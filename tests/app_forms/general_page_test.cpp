/*
 * Tests the main window's General page through the MainWindowTest fixture, which builds a fresh
 * window over its own settings file for each test. Each test drives controls as a user or a signal
 * would, by setText, typed keys, emitted activated signals or triggered actions. It then reads
 * back the joist the window holds, the status bar panels and the base colours of the controls.
 * Some controls write into the joist at once (project, description, span, trims, spacing). The
 * quantity reaches it only on the next rebuild. Edit hooks set here are cleared by the fixture's
 * TearDown.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>

#include "app/forms/TListView.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

using MainWindow = test_support::MainWindowTest;

// A fresh window already holds a joist: the caption shows an empty file name in brackets, the
// General tab is current, and there is one support item, one load item and no advanced item.
TEST_F(MainWindow, TheNewJoist) {
  EXPECT_EQ(formMain, window.get());
  EXPECT_EQ(window->objectName(), "formMain");
  EXPECT_EQ(caption(), "Brindlast Selector []");
  EXPECT_EQ(window->Pages->currentWidget(), window->TabSheet4);
  EXPECT_EQ(window->Pages->tabText(0), "General");

  // The status panels come in label and value pairs: even indexes are labels, odd ones are values,
  // and panels 5 and 7 are empty until there is a cursor position or a message.
  const char* const panels[8] = {"Selected Model:", "J1212", "Span:", "12.00 ft", "Cursor:", "", "Message:", ""};
  for (int i = 0; i < 8; ++i) EXPECT_EQ(panel(i), panels[i]) << i;

  EXPECT_EQ(joist().span_text(), "12'");
  EXPECT_EQ(joist().depth_text(), "12\"");
  EXPECT_EQ(joist().quantity(), 3u);
  EXPECT_EQ(window->cboDepth->currentText(), "12\"");
  EXPECT_EQ(window->spinJoistCount->GetValue(), 3);
  EXPECT_FALSE(joist().passes().empty());

  ASSERT_EQ(joist().supports_count(), 1);
  ASSERT_EQ(joist().loads_count(), 1);
  EXPECT_EQ(joist().advanced_count(), 0);
  EXPECT_EQ(window->lvSupports->ItemsCount(), 1);
  EXPECT_EQ(window->lvLoads->ItemsCount(), 1);
  EXPECT_EQ(window->lvAdvanced->ItemsCount(), 0);
  const QAbstractItemModel* supports = window->lvSupports->model();
  EXPECT_EQ(supports->index(0, 0).data().toString(), "Simple Supports");
  EXPECT_EQ(supports->index(0, 2).data().toString(), "Pin @ Left , Roller @ Right");
  const QAbstractItemModel* loads = window->lvLoads->model();
  EXPECT_EQ(loads->index(0, 0).data().toString(), "Standard Loads");
  EXPECT_EQ(loads->index(0, 1).data().toString(), "Entire Span");

  // Every input control starts enabled; the list holds exactly 8, from editProject to
  // editTrimRight, so changes to its order show up here.
  for (QWidget* input : window->m_input_controls) EXPECT_TRUE(input->isEnabled()) << input->objectName().toStdString();
  ASSERT_EQ(window->m_input_controls.size(), 8u);
  EXPECT_EQ(window->m_input_controls[0], window->editProject);
  EXPECT_EQ(window->m_input_controls[7], window->editTrimRight);
  // isVisibleTo is taken relative to the window, so this holds even though the window itself is
  // never shown.
  EXPECT_FALSE(window->pnlFloorPosition->isVisibleTo(window.get()));
}

TEST_F(MainWindow, TheNewCommandOpensNoDialog) {
  int dialogs_opened = 0;
  // Both hooks count their calls and return false; with the count still 0 afterwards, New has
  // added its standard support and load without opening an edit dialog.
  brindlast::set_support_edit_hook(0, [&](brindlast::support_spec&) { return ++dialogs_opened, false; });
  brindlast::set_load_edit_hook(0, [&](brindlast::load_spec&, bool, std::function<void()>) {
    return ++dialogs_opened, false;
  });
  // The project text is typed first so the test can show that New empties it.
  type(window->editProject, "Old");
  window->actJoistNew->trigger();
  EXPECT_EQ(dialogs_opened, 0);
  EXPECT_EQ(joist().supports_count(), 1);
  EXPECT_EQ(joist().loads_count(), 1);
  EXPECT_EQ(window->editProject->text(), "");
}

// The span rule: the stock length is the span rounded up to even feet; a
// total trim of 12 inches or more is split, a smaller one goes right.
TEST_F(MainWindow, TheSpanSetsTheTrims) {
  struct row {
    const char* span;
    long double left, right;
    const char* stock;
    const char* feet;
  };
  // Worked examples: 13' rounds up to 14' stock (J1214), leaving 12 inches to split 6 and 6. 11'6"
  // rounds up to 12', and its 6 inches go to the right trim. 12'0.5 leaves 23.5 inches, split
  // 11.75 each, and shows 12.04 ft.
  const row rows[] = {
      {"11'6\"", 0, 6, "J1212", "11.50 ft"},
      {"9'", 6, 6, "J1210", "9.00 ft"},
      {"12'", 0, 0, "J1212", "12.00 ft"},
      {"13'", 6, 6, "J1214", "13.00 ft"},
      {"12'0.5", 11.75, 11.75, "J1214", "12.04 ft"},
  };
  for (const row& r : rows) {
    // setText alone runs the span's change handling, because the trims and panels are checked
    // straight after with no rebuild call.
    window->editSpan->setText(r.span);
    EXPECT_DOUBLE_EQ(static_cast<double>(window->editTrimLeft->GetLength()), static_cast<double>(r.left)) << r.span;
    EXPECT_DOUBLE_EQ(static_cast<double>(window->editTrimRight->GetLength()), static_cast<double>(r.right)) << r.span;
    EXPECT_TRUE(normal(window->editTrimLeft) && normal(window->editTrimRight)) << r.span;
    EXPECT_EQ(panel(1), r.stock) << r.span;
    EXPECT_EQ(panel(3), r.feet) << r.span;
    EXPECT_EQ(joist().span_text(), r.span);
    // Only the right trim is read back from the joist, as a number.
    EXPECT_DOUBLE_EQ(static_cast<double>(joist().right_trim()), static_cast<double>(r.right)) << r.span;
  }
  // No message box opened for any row, not even for the split trims.
  EXPECT_TRUE(dialogs.boxes.empty());
}

// The trim rule, on a total trim of 12 inches (span 9') and of 6 inches
// (span 11'6"): the other trim takes the rest within [0, 12]; a trim out
// of [0, 12] or a pair that does not add up shows red.
TEST_F(MainWindow, ATrimSetsTheOtherTrim) {
  struct row {
    const char* span;
    bool left;  // which trim is typed
    const char* typed;
    long double other;
    bool typed_red, other_red;
  };
  // Worked examples: span 9' leaves 12 inches, so left 8 gives right 4. Left 15 is over 12, so
  // right drops to 0 and both turn red. Span 11'6" leaves 6 inches, so left 8 gives right 0, which
  // does not add up, and both turn red.
  const row rows[] = {
      {"9'", true, "8", 4, false, false},       {"9'", true, "15", 0, true, true},
      {"9'", true, "12", 0, false, false},      {"9'", false, "0", 12, false, false},
      {"9'", false, "-1", 12, true, true},      {"11'6\"", true, "8", 0, true, true},
      {"11'6\"", false, "2", 4, false, false},
  };
  for (const row& r : rows) {
    window->editSpan->setText(r.span);
    window->editSpanChange(nullptr);  // also when the span text stays
    vex_bcb::TVexLengthEdit* typed = r.left ? window->editTrimLeft : window->editTrimRight;
    vex_bcb::TVexLengthEdit* other = r.left ? window->editTrimRight : window->editTrimLeft;
    typed->setText(r.typed);
    const std::string what = std::string(r.span) + " " + r.typed;
    EXPECT_DOUBLE_EQ(static_cast<double>(other->GetLength()), static_cast<double>(r.other)) << what;
    EXPECT_EQ(red(typed), r.typed_red) << what;
    EXPECT_EQ(red(other), r.other_red) << what;
    // Only the base colour marks an error; the text colour of the other trim stays black.
    EXPECT_EQ(other->palette().color(QPalette::Text), QColor(0, 0, 0)) << what;
  }
  // A good pair is in the joist.
  window->editSpan->setText("9'");
  window->editTrimLeft->setText("8");
  EXPECT_EQ(joist().left_trim_text(), "8");
  // The typed trim keeps its text, while the computed one is written with four decimals.
  EXPECT_EQ(joist().right_trim_text(), "4.0000");
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(MainWindow, NoneSpacingStandsAlone) {
  type(window->spinJoistCount, "5");
  // setCurrentIndex does not emit activated, so the test emits it itself. Item 0 ("NONE") stores a
  // 12" spacing and forces a quantity of 1, even though 5 was typed.
  window->cboSpacing->setCurrentIndex(0);
  emit window->cboSpacing->activated(0);
  EXPECT_EQ(joist().spacing_text(), "12\"");
  EXPECT_EQ(joist().quantity(), 1u);

  // Picking a real spacing, item 3, brings back the typed count of 5.
  window->cboSpacing->setCurrentIndex(3);
  emit window->cboSpacing->activated(3);
  EXPECT_EQ(joist().spacing_text(), "16\"");
  EXPECT_EQ(joist().quantity(), 5u);

  // Typed text is a spacing of its own, also while "NONE" is the item.
  window->cboSpacing->setCurrentIndex(0);
  window->cboSpacing->lineEdit()->clear();
  // Text typed into the combo's edit is stored as typed, without an inch mark, and the quantity
  // stays at 5.
  QTest::keyClicks(window->cboSpacing->lineEdit(), "30");
  EXPECT_EQ(joist().spacing_text(), "30");
  EXPECT_EQ(joist().quantity(), 5u);
}

// Typing a count changes only the spin edit; the joist still holds 3 until UpdateJoistFromControls
// reads the controls.
TEST_F(MainWindow, QuantityWaitsForTheNextRebuild) {
  type(window->spinJoistCount, "7");
  EXPECT_EQ(joist().quantity(), 3u);
  window->UpdateJoistFromControls();
  EXPECT_EQ(joist().quantity(), 7u);
}

TEST_F(MainWindow, ASpanThatDoesNotParse) {
  window->editSpan->setText("abc");
  // The parse error goes both to panel 7 and to the status bar's tooltip, wrapped as "<ERROR:
  // ...>".
  EXPECT_EQ(panel(7), "<ERROR: Span \"abc\" is not a length>");
  EXPECT_EQ(window->StatusBar->toolTip(), "<ERROR: Span \"abc\" is not a length>");
  EXPECT_TRUE(red(window->editSpan));
  EXPECT_TRUE(red(window->cboDepth));
  EXPECT_TRUE(dialogs.boxes.empty());

  // The next good rebuild clears it.
  window->editSpan->setText("10'");
  EXPECT_EQ(panel(7), "");
  EXPECT_TRUE(normal(window->editSpan));
  EXPECT_TRUE(normal(window->cboDepth));
}

// The rebuild throws on; its wrapper keeps the error in the status bar and
// answers its text, empty once the rebuild works.
TEST_F(MainWindow, TheRebuildThrowsAndItsWrapperDoesNot) {
  // With signals blocked, setText does not run the change handling, so 40' reaches the joist only
  // through the explicit call below.
  window->editSpan->blockSignals(true);
  window->editSpan->setText("40'");
  window->editSpan->blockSignals(false);
  EXPECT_ANY_THROW(window->UpdateJoistFromControls());
  const QString error = panel(7);
  EXPECT_TRUE(error.startsWith("<ERROR: ")) << error.toStdString();
  // Clearing the message first shows that the no-throw wrapper writes the message back itself. It
  // returns only the inner text, without "<ERROR: " and ">".
  window->ShowStatusMessage("");
  const std::string stopped = window->UpdateJoistFromControlsNoThrow();
  EXPECT_EQ(panel(7), error);
  EXPECT_EQ("<ERROR: " + stopped + ">", error.toStdString());
  window->editSpan->setText("12'");
  EXPECT_EQ(window->UpdateJoistFromControlsNoThrow(), "");
}

TEST_F(MainWindow, DepthChoosesTheTemplate) {
  // Index 3 is the 18" depth, and the template name follows the depth: J1812.
  window->cboDepth->setCurrentIndex(3);
  emit window->cboDepth->activated(3);
  EXPECT_EQ(joist().depth_text(), "18\"");
  EXPECT_EQ(panel(1), "J1812");
}

TEST_F(MainWindow, ProjectAndDescriptionGoStraightIntoTheJoist) {
  type(window->editProject, "Lake House");
  type(window->editDescription, "Floor 2");
  EXPECT_EQ(joist().project(), "Lake House");
  EXPECT_EQ(joist().description(), "Floor 2");
}

TEST_F(MainWindow, SetJoistFillsTheInputs) {
  // The joist is built outside the window and handed over by unique_ptr, so SetJoist takes
  // ownership.
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_span("9'");
  joist->set_left_trim("6");
  joist->set_right_trim("6");
  joist->set_depth("16\"");
  joist->set_spacing("");
  joist->set_quantity(4);
  joist->set_project("P");
  joist->set_file_name("/tmp/x.jdf");
  // An orientation of 45.9 shows as 45 in the whole-number spin edit.
  joist->set_orientation(45.9L);
  window->SetJoist(std::move(joist));
  EXPECT_EQ(caption(), "Brindlast Selector [/tmp/x.jdf]");
  // A 16" depth is index 2, and an empty spacing shows as the "NONE" item.
  EXPECT_EQ(window->cboDepth->currentIndex(), 2);
  EXPECT_EQ(window->cboSpacing->currentText(), "NONE");
  EXPECT_EQ(window->spinJoistCount->GetValue(), 4);
  EXPECT_EQ(window->editSpan->text(), "9'");
  EXPECT_EQ(window->editProject->text(), "P");
  EXPECT_EQ(window->spinFloorOrientation->GetValue(), 45);
  // Not set by the window: it rebuilds at once.
  EXPECT_EQ(panel(1), "J1610");
  // this-> picks the fixture's joist(), which the local variable named joist hides. The quantity
  // of 4 became 1 because the rebuild saw the "NONE" spacing.
  EXPECT_EQ(this->joist().quantity(), 1u);
}

}  // namespace
