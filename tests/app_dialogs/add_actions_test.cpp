/*
 * These tests check that each add action on the main window asks for its new item the right way,
 * and that the matching list or joist grows only when the user accepts. Each run starts with
 * actJoistNew so the counts start from a fresh joist. A modal_user callback plays the user inside
 * the modal dialog. The fixture's dialogs recorder collects message boxes and input-box answers,
 * so each test can also check that no error was shown.
 */
#include <QCheckBox>
#include <QPushButton>

#include "app/forms/TListView.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/custom_design_consideration.h"
#include "vcl/qt/Action.h"

namespace {

using AddActions = test_support::DialogTest;

// Picks the button that Return would press and that the user would take as OK. It returns null
// when the dialog has no default button.
QPushButton* default_button(QDialog& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->isDefault()) return button;
  return nullptr;
}

// One table entry. It holds pointers to TformMain members for the action to trigger and the list
// it should fill, so one loop can reach a different action and list per row through the same
// window.
struct add_row {
  vcl::Action* TformMain::*action;
  TListView* TformMain::*list;
  // The row's expected window title.
  const char* caption;  // the dialog's, or "" for no dialog
};

using T = TformMain;
// Every row here opens a dialog. The pin, roller, fixed and custom supports share the title
// "Support Properties", so the list and action tell those rows apart.
const add_row dialog_rows[] = {
    {&T::actSupportSimple, &T::lvSupports, "Simple Support Properties"},
    {&T::actSupportPin, &T::lvSupports, "Support Properties"},
    {&T::actSupportRoller, &T::lvSupports, "Support Properties"},
    {&T::actSupportFixed, &T::lvSupports, "Support Properties"},
    {&T::actSupportCustom, &T::lvSupports, "Support Properties"},
    {&T::actLoadStandard, &T::lvLoads, "Standard Load Properties"},
    {&T::actLoadUniform, &T::lvLoads, "Uniform Load Properties"},
    {&T::actLoadLinearlyVariable, &T::lvLoads, "Linearly Variable Load Properties"},
    {&T::actLoadConcentrated, &T::lvLoads, "Concentrated Load Properties"},
    {&T::actAdvancedGusset, &T::lvAdvanced, "Gusset Properties"},
    {&T::actAdvancedMultiplePlies, &T::lvAdvanced, "Multiple Ply Settings"},
    {&T::actAdvancedDoubleMember, &T::lvAdvanced, "Double Member Properties"},
    {&T::actAdvancedMissingMember, &T::lvAdvanced, "Missing Member Properties"},
    {&T::actAdvancedMissingWeb, &T::lvAdvanced, "Missing Web Properties"},
    {&T::actAdvancedCd, &T::lvAdvanced, "Edit CD"},
    {&T::actAdvancedLOver, &T::lvAdvanced, "Deflection Criteria Properties"},
};

// Each add action opens its own dialog; OK adds the spec to its list,
// Cancel adds nothing.
TEST_F(AddActions, EachOpensItsDialog) {
  // Runs the whole table twice, accepting every dialog first and then cancelling every dialog, so
  // each kind is checked both ways.
  for (bool accept : {true, false}) {
    for (const add_row& r : dialog_rows) {
      // A new joist per row, so the item count is not affected by items that earlier rows added.
      window->actJoistNew->trigger();
      // Applies the row's member pointer to this window to reach its list.
      TListView* list = (*window).*(r.list);
      const int before = list->ItemsCount();
      QString caption;
      // Runs while the dialog is modal. It keeps the title in caption so the title can be compared
      // after the trigger returns.
      test_support::modal_user user([&](QDialog& dialog) {
        caption = dialog.windowTitle();
        if (accept) {
          // Dialogs without these edits skip them, because findChild returns null. Dialogs with
          // position boxes get 2' in both.
          for (const char* name : {"editFrom", "editTo"})
            if (auto* edit = dialog.findChild<vex_bcb::TVexLengthEdit*>(QString::fromLatin1(name)))
              type(edit, QStringLiteral("2'"));
          // To is raised to 4' so the From 2', To 4' pair spans some length instead of none.
          if (auto* to = dialog.findChild<vex_bcb::TVexLengthEdit*>(QStringLiteral("editTo")))
            type(to, QStringLiteral("4'"));
          // A custom support must fix at least one direction.
          if (auto* vertical = dialog.findChild<QCheckBox*>(QStringLiteral("ckVertical")))
            vertical->setChecked(true);
          // Clicking the default button, rather than calling accept(), lets the dialog's own OK
          // checks run. The visibility check confirms those checks let it close, and names the
          // clicked button if they did not.
          QPushButton* ok = default_button(dialog);
          ok->click();
          EXPECT_FALSE(dialog.isVisible()) << ok->objectName().toStdString();
        } else
          dialog.reject();
      });
      ((*window).*(r.action))->trigger();
      // Exactly one modal run shows that the action opened its dialog, and only once.
      EXPECT_EQ(user.runs, 1) << r.caption;
      // Reports each recorded error with the row's title, then clears the boxes so later rows
      // start empty.
      for (const std::string& e : error_texts()) ADD_FAILURE() << r.caption << ": " << e;
      dialogs.boxes.clear();
      EXPECT_EQ(caption, r.caption);
      // Accepting adds exactly one item and cancelling adds none; the failure message names the
      // row and the choice.
      EXPECT_EQ(list->ItemsCount(), before + (accept ? 1 : 0)) << r.caption << " " << accept;
    }
  }
  EXPECT_TRUE(dialogs.errors().empty());
}

// A new double member, missing member or missing web opens with empty
// positions, which would leave a joist that cannot be rebuilt: Enter and OK
// do not close the dialog until both are lengths, and then the joist still
// rebuilds.
TEST_F(AddActions, EmptyPositionsAreNotAdded) {
  // The three kinds whose positions start empty.
  for (vcl::Action* action :
       {window->actAdvancedDoubleMember, window->actAdvancedMissingMember, window->actAdvancedMissingWeb}) {
    // Empty first, to show the refusal; then filled with 2' and 4'.
    for (bool fill : {false, true}) {
      window->actJoistNew->trigger();
      bool stayed_open = false;
      std::string title;
      test_support::modal_user user([&](QDialog& dialog) {
        if (fill) {
          type(dialog.findChild<vex_bcb::TVexLengthEdit*>(QStringLiteral("editFrom")), QStringLiteral("2'"));
          type(dialog.findChild<vex_bcb::TVexLengthEdit*>(QStringLiteral("editTo")), QStringLiteral("4'"));
        }
        title = dialog.windowTitle().toStdString();
        // Return is tried first, and the default button only if Return left the dialog open, so
        // both ways to OK are tried on an empty dialog.
        QTest::keyClick(&dialog, Qt::Key_Return);
        if (dialog.isVisible()) default_button(dialog)->click();
        stayed_open = dialog.isVisible();
      });
      action->trigger();
      // Failure label such as "Double Member Properties empty".
      const std::string at = title + (fill ? " filled" : " empty");
      EXPECT_EQ(stayed_open, !fill) << at;
      // The refused dialog adds nothing and the filled one adds one spec.
      EXPECT_EQ(joist().advanced_count(), fill ? 1 : 0) << at;
      // Rebuilds the joist from the window's controls. Passes that are not empty show that the
      // joist still builds in both cases.
      window->UpdateJoistFromControls();
      EXPECT_FALSE(joist().passes().empty()) << at;
    }
  }
  EXPECT_TRUE(dialogs.errors().empty());
}

// The custom design consideration asks in an input box; OK stores the text,
// even empty, Cancel adds nothing.
TEST_F(AddActions, CustomDesignConsiderationAsksForItsText) {
  // Answers are taken in order, one per trigger: a text, an empty string, and no answer
  // (std::nullopt) for the third.
  dialogs.input_answers = {QStringLiteral("Check the bearing wall"), QString(), std::nullopt};
  for (int i = 0; i < 3; ++i) window->actAdvancedDesignConsideration->trigger();
  // Each trigger asked exactly once.
  ASSERT_EQ(dialogs.inputs.size(), 3u);
  EXPECT_EQ(dialogs.inputs[0].caption, "Custom Design Consideration");
  EXPECT_EQ(dialogs.inputs[0].prompt, "Design Consideration:");
  // The box opens with no preset text.
  EXPECT_EQ(dialogs.inputs[0].value, "");
  // Only two of the three triggers add: the empty answer counts, and the unanswered third does
  // not.
  ASSERT_EQ(joist().advanced_count(), 2);
  // The reference dynamic_cast throws std::bad_cast if the item is another kind, which fails the
  // test.
  EXPECT_EQ(dynamic_cast<brindlast::custom_design_consideration&>(*joist().advanced(0)).message(),
            "Check the bearing wall");
  EXPECT_EQ(dynamic_cast<brindlast::custom_design_consideration&>(*joist().advanced(1)).message(), "");
}

// Flip, Full Trim and Include FileName take no input; the concentrated live
// load asks the hook that the analysis windows register.
TEST_F(AddActions, KindsWithoutADialogOfTheirOwn) {
  // If any of these actions opened a dialog, this callback would cancel it and runs would count
  // it.
  test_support::modal_user user([](QDialog& dialog) { dialog.reject(); });
  for (vcl::Action* action :
       {window->actAdvancedFlipBrindlast, window->actAdvancedFullTrim, window->actAdvancedIncludeFileName})
    action->trigger();
  // No modal dialog ran, yet each of the three triggers added one item.
  EXPECT_EQ(user.runs, 0);
  EXPECT_EQ(joist().advanced_count(), 3);

  int asked = 0;
  // The hook counts its calls and returns false through the comma expression. The unchanged count
  // after the trigger shows that false leaves the spec unadded.
  brindlast::set_advanced_edit_hook(brindlast::advanced_concentrated_live_load::id,
                                    [&](brindlast::advanced_spec&) { return ++asked, false; });
  window->actCommercialLiveLoad->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(joist().advanced_count(), 3);
}

}  // namespace
