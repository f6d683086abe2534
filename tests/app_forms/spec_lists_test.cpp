/*
 * Checks the main window's three spec lists (supports, loads and advanced items) and the actions
 * that feed them, each test starting from the fixture's window and its joist. Table-driven tests
 * fix each action's tag, image, category, caption and hint. Other tests install lambdas as the
 * per-kind edit hooks in brindlast to accept, cancel or probe. They then trigger actions or send
 * keys and read back the joist's counts, the list model's rows, the selection and status panel 7.
 * The hooks are installed before the action runs, because the results are read straight after the
 * trigger.
 */
#include <QMenu>
#include <QTabWidget>
#include <QTest>
#include <exception>
#include <string>

#include "app/forms/TListView.h"
#include "joist/load_standard.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

using SpecLists = test_support::MainWindowTest;

// Each add action carries its kind's type id.
TEST_F(SpecLists, AddActionTags) {
  // One expectation per action: its Tag and ImageIndex. The tag restarts at 0 in each group
  // (supports 0–4, loads 0–3, advanced 0–11 with the concentrated live load at 11), so a tag names
  // a kind only together with its list.
  struct row {
    vcl::Action* action;
    int tag;
    int image;
  };
  TformMain& w = *window;
  const row rows[] = {
      {w.actSupportSimple, 0, 4},         {w.actSupportPin, 1, 0},
      {w.actSupportRoller, 2, 1},         {w.actSupportFixed, 3, 2},
      {w.actSupportCustom, 4, 11},        {w.actLoadStandard, 0, 8},
      {w.actLoadUniform, 1, 5},           {w.actLoadLinearlyVariable, 2, 6},
      {w.actLoadConcentrated, 3, 7},      {w.actAdvancedGusset, 0, 12},
      {w.actAdvancedMultiplePlies, 1, 13}, {w.actAdvancedFlipBrindlast, 2, 14},
      {w.actAdvancedDoubleMember, 3, 15}, {w.actAdvancedMissingMember, 4, 16},
      {w.actAdvancedFullTrim, 5, 27},     {w.actAdvancedMissingWeb, 6, 28},
      {w.actAdvancedDesignConsideration, 7, 30}, {w.actAdvancedIncludeFileName, 8, 31},
      {w.actAdvancedCd, 9, 32},           {w.actAdvancedLOver, 10, 33},
      {w.actCommercialLiveLoad, 11, 34},
  };
  for (const row& r : rows) {
    // The object name is streamed into the failure message so that a mismatch names the action and
    // not just the two numbers.
    EXPECT_EQ(r.action->Tag(), r.tag) << r.action->objectName().toStdString();
    EXPECT_EQ(r.action->ImageIndex(), r.image) << r.action->objectName().toStdString();
  }
}

// Captions and hints of the list actions (empty for no hint).
TEST_F(SpecLists, ListActionCaptionsAndHints) {
  // An empty hint means the action's status tip must be empty, as in the Cd and concentrated live
  // load rows.
  struct row {
    vcl::Action* action;
    const char* category;
    const char* caption;
    const char* hint;
  };
  TformMain& w = *window;
  const row rows[] = {
      {w.actSupportSimple, "Support", "Simple Supports [Pin/Roller]", "Simple Supports [Pin/Roller] ..."},
      {w.actSupportPin, "Support", "Pin", "Pin Support ..."},
      {w.actSupportRoller, "Support", "Roller", "Roller Support ..."},
      {w.actSupportFixed, "Support", "Fixed", "Fixed Support ..."},
      {w.actSupportCustom, "Support", "Custom", "Custom Support ..."},
      {w.actLoadStandard, "Load", "Standard Loads [Floor/Ceiling]", "Standard Loads [Floor/Ceiling] ..."},
      {w.actLoadUniform, "Load", "Uniform", "Uniform Load ..."},
      {w.actLoadLinearlyVariable, "Load", "Linearly Variable", "Linearly Variable Load ..."},
      {w.actLoadConcentrated, "Load", "Concentrated", "Concentrated Load ..."},
      {w.actAdvancedGusset, "Advanced", "Plywood Gusset", "Plywood Gusset ..."},
      {w.actAdvancedMultiplePlies, "Advanced", "Multiple Plies", "Multiple Plies ..."},
      {w.actAdvancedFlipBrindlast, "Advanced", "Flip Brindlast", "Flip Brindlast"},
      {w.actAdvancedDoubleMember, "Advanced", "Double Member", "Double Member"},
      {w.actAdvancedMissingMember, "Advanced", "Missing Chord", "Missing Member"},
      {w.actAdvancedFullTrim, "Advanced", "Full Trim", "Full Trim"},
      {w.actAdvancedMissingWeb, "Advanced", "Missing Web", "Missing Web"},
      {w.actAdvancedDesignConsideration, "Advanced", "Design Consideration", "Design Consideration"},
      {w.actAdvancedIncludeFileName, "Advanced", "Include FileName", "Include File Name in Design Considerations"},
      {w.actAdvancedCd, "Advanced", "Duration Factor (Cd)", ""},
      {w.actAdvancedLOver, "Advanced", "Custom Deflection Criteria", "Change Deflection Criteria"},
      {w.actCommercialLiveLoad, "Advanced", "Concentrated Live Load", ""},
      {w.actSupportProperties, "Support", "Properties", "Support Properties"},
      {w.actSupportRemove, "Support", "Remove", "Remove Support"},
      {w.actLoadProperties, "Load", "Properties", "Load Properties"},
      {w.actLoadRemove, "Load", "Remove", "Remove Load"},
      {w.actAdvancedProperties, "Advanced", "Properties", "Advanced Item Properties ..."},
      {w.actAdvancedRemove, "Advanced", "Remove", "Remove Advanced Item"},
  };
  for (const row& r : rows) {
    const std::string what = r.action->objectName().toStdString();
    EXPECT_EQ(r.action->Category(), r.category) << what;
    EXPECT_EQ(r.action->text(), r.caption) << what;
    EXPECT_EQ(r.action->statusTip(), r.hint) << what;
  }
  // Properties and Remove use one image per role across all three lists: 18 to edit, 17 to remove.
  for (vcl::Action* edit : {w.actSupportProperties, w.actLoadProperties, w.actAdvancedProperties})
    EXPECT_EQ(edit->ImageIndex(), 18);
  for (vcl::Action* remove : {w.actSupportRemove, w.actLoadRemove, w.actAdvancedRemove})
    EXPECT_EQ(remove->ImageIndex(), 17);
}

// Scans column 0 of the list's model row by row for an exact, case-sensitive match of the shown
// name. An empty model gives false, and text in other columns is never looked at.
bool lists(const TListView* list, const QString& name) {
  for (int row = 0; row < list->model()->rowCount(); ++row)
    if (list->model()->index(row, 0).data().toString() == name) return true;
  return false;
}

// Every add action makes its own kind, which its list then shows (the
// editors accept; a rebuild that the default spec upsets may show its
// error, the spec stays).
TEST_F(SpecLists, EveryAddActionAddsItsKind) {
  // Installs accepting hooks for ids 0 to 11 in all three hook tables, so that no add below is
  // stopped by an editor. The load hook ignores its option flag and rebuild callback.
  for (int id = 0; id < 12; ++id) {
    brindlast::set_support_edit_hook(id, [](brindlast::support_spec&) { return true; });
    brindlast::set_load_edit_hook(id, [](brindlast::load_spec&, bool, std::function<void()>) { return true; });
    brindlast::set_advanced_edit_hook(id, [](brindlast::advanced_spec&) { return true; });
  }
  // Pointers to members of TformMain, applied to *window with .* on each pass.
  struct row {
    vcl::Action* TformMain::*action;
    TListView* TformMain::*list;
    const char* name;
  };
  using T = TformMain;
  // The expected names are what the list shows, not the action captions. For example, Flip
  // Brindlast lists as "Flip Joist", and both Missing Member and Missing Web show "Missing
  // Member".
  const row rows[] = {
      {&T::actSupportSimple, &T::lvSupports, "Simple Supports"},
      {&T::actSupportPin, &T::lvSupports, "Pin"},
      {&T::actSupportRoller, &T::lvSupports, "Roller"},
      {&T::actSupportFixed, &T::lvSupports, "Fixed"},
      {&T::actSupportCustom, &T::lvSupports, "Custom"},
      {&T::actLoadStandard, &T::lvLoads, "Standard Loads"},
      {&T::actLoadUniform, &T::lvLoads, "Uniform"},
      {&T::actLoadLinearlyVariable, &T::lvLoads, "Linearly Variable"},
      {&T::actLoadConcentrated, &T::lvLoads, "concentrated"},
      {&T::actAdvancedGusset, &T::lvAdvanced, "Plywood Gusset"},
      {&T::actAdvancedMultiplePlies, &T::lvAdvanced, "Multiple Ply"},
      {&T::actAdvancedFlipBrindlast, &T::lvAdvanced, "Flip Joist"},
      {&T::actAdvancedDoubleMember, &T::lvAdvanced, "Double Member"},
      {&T::actAdvancedMissingMember, &T::lvAdvanced, "Missing Member"},
      {&T::actAdvancedFullTrim, &T::lvAdvanced, "Full Trim"},
      {&T::actAdvancedMissingWeb, &T::lvAdvanced, "Missing Member"},
      {&T::actAdvancedDesignConsideration, &T::lvAdvanced, "Custom Design Consideration"},
      {&T::actAdvancedIncludeFileName, &T::lvAdvanced, "File Name Design Consideration"},
      {&T::actAdvancedCd, &T::lvAdvanced, "Duration Factor (Cd)"},
      {&T::actAdvancedLOver, &T::lvAdvanced, "Change Deflection Criteria"},
  };
  for (const row& r : rows) {
    // New resets the joist before each row, so the count taken next is the default joist's and
    // adds do not pile up across rows.
    window->actJoistNew->trigger();
    TListView* list = (*window).*(r.list);
    const int before = list->ItemsCount();
    ((*window).*(r.action))->trigger();
    EXPECT_EQ(list->ItemsCount(), before + 1) << r.name;
    EXPECT_TRUE(lists(list, r.name)) << r.name;
  }
}

// The default joist has one support, so the accepted pin becomes row 1 and the count becomes 2.
// Column 2 of that row holds the pin's restraint text.
TEST_F(SpecLists, AddWithAnEditorThatAccepts) {
  brindlast::set_support_edit_hook(1, [](brindlast::support_spec&) { return true; });
  window->actSupportPin->trigger();
  ASSERT_EQ(joist().supports_count(), 2);
  EXPECT_EQ(window->lvSupports->ItemsCount(), 2);
  EXPECT_EQ(window->lvSupports->model()->index(1, 0).data().toString(), "Pin");
  EXPECT_EQ(window->lvSupports->model()->index(1, 2).data().toString(), "Horizontal and Vertical");
}

TEST_F(SpecLists, AddWithAnEditorThatCancels) {
  int asked = 0;
  // The hook counts its calls with the comma operator and returns false, standing in for an editor
  // the user cancelled.
  brindlast::set_support_edit_hook(2, [&](brindlast::support_spec&) { return ++asked, false; });
  // A status message set beforehand detects a rebuild: had the cancelled add rebuilt, panel 7
  // would no longer read "before".
  window->ShowStatusMessage("before");
  window->actSupportRoller->trigger();
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(joist().supports_count(), 1);
  EXPECT_EQ(window->lvSupports->ItemsCount(), 1);
  EXPECT_EQ(panel(7), "before");  // no rebuild
}

// A kind without a dialog answers false: nothing is added.
TEST_F(SpecLists, AddOfAKindWithoutADialogAddsNothing) {
  // The default joist has one load, so a count of 1 means the trigger added nothing.
  window->actLoadUniform->trigger();
  EXPECT_EQ(joist().loads_count(), 1);
}

// A load's editor gets the Show Advanced Load Commands option and the
// window's rebuild, which tells the editor when it stopped and why (the
// search of the standard loads dialog must not go on from passes that
// were not rebuilt).
TEST_F(SpecLists, LoadEditorGetsTheOptionAndARebuildThatSaysItStopped) {
  bool shown_advanced = false;
  std::string stopped;
  // The hook spoils the span text with signals blocked, so the edit itself starts no rebuild. The
  // rebuild it is handed then throws on "abc", and the hook keeps the message and cancels.
  brindlast::set_load_edit_hook(1, [&](brindlast::load_spec&, bool show_advanced, std::function<void()> rebuild) {
    shown_advanced = show_advanced;
    formMain->editSpan->blockSignals(true);
    formMain->editSpan->setText("abc");
    formMain->editSpan->blockSignals(false);
    try {
      rebuild();
    } catch (const std::exception& e) {
      stopped = e.what();
    }
    return false;
  });
  // Turning the Show Advanced Load Commands option on first is what makes show_advanced true
  // inside the hook.
  window->actOptionAdvancedLoadCommands->trigger();
  window->actLoadUniform->trigger();
  EXPECT_TRUE(shown_advanced);
  EXPECT_EQ(stopped, "Span \"abc\" is not a length");
  // The error reaches panel 7 wrapped in <ERROR: ...>, and no error dialog is raised.
  EXPECT_EQ(panel(7), "<ERROR: Span \"abc\" is not a length>");
  EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(SpecLists, PropertiesEditsTheSelectedSpecAndRebuilds) {
  brindlast::load_spec* edited = nullptr;
  // Id 0 is the standard load kind. The hook casts the spec to load_standard and changes it, so
  // that accepting has an effect, and records which spec it received.
  brindlast::set_load_edit_hook(0, [&](brindlast::load_spec& spec, bool, std::function<void()>) {
    edited = &spec;
    dynamic_cast<brindlast::load_standard&>(spec).set_top_live(0);
    return true;
  });
  window->ShowStatusMessage("before");
  window->actLoadProperties->trigger();  // nothing selected
  EXPECT_EQ(edited, nullptr);

  window->lvLoads->SetSelectedIndex(0);
  window->actLoadProperties->trigger();
  // The pointer comparison shows that the hook received the joist's own load 0.
  EXPECT_EQ(edited, joist().load(0));
  EXPECT_EQ(panel(7), "");  // rebuilt

  // The rebuild keeps the selection.
  EXPECT_EQ(window->lvLoads->SelectedIndex(), 0);

  // A double-click and Enter are Properties too.
  edited = nullptr;
  window->lvLoads->SetSelectedIndex(0);
  // Return on the list runs Properties in the same way as the action does.
  QTest::keyClick(window->lvLoads, Qt::Key_Return);
  EXPECT_EQ(edited, joist().load(0));
}

TEST_F(SpecLists, DeleteRemovesTheSelectedSpec) {
  // Delete with nothing selected must leave the joist's single default support in place.
  window->lvSupports->clearSelection();
  QTest::keyClick(window->lvSupports, Qt::Key_Delete);
  EXPECT_EQ(joist().supports_count(), 1);

  window->lvSupports->SetSelectedIndex(0);
  QTest::keyClick(window->lvSupports, Qt::Key_Delete);
  EXPECT_EQ(joist().supports_count(), 0);
  EXPECT_EQ(window->lvSupports->ItemsCount(), 0);
  // Once the list is empty, the selection reads -1.
  EXPECT_EQ(window->lvSupports->SelectedIndex(), -1);
}

// The selection is an index: it stays while the index is in the list, so
// the next Delete removes the spec that moved up into its place.
TEST_F(SpecLists, TheSelectionFollowsTheIndexThroughARebuild) {
  brindlast::set_support_edit_hook(1, [](brindlast::support_spec&) { return true; });
  window->actSupportPin->trigger();
  ASSERT_EQ(joist().supports_count(), 2);
  window->lvSupports->SetSelectedIndex(0);
  // Setting the span text triggers a rebuild; the selected index 0 must survive it.
  window->editSpan->setText("10'");
  EXPECT_EQ(window->lvSupports->SelectedIndex(), 0);

  // Deleting row 0 removes the default support, so the pin moves up to index 0 and stays selected.
  QTest::keyClick(window->lvSupports, Qt::Key_Delete);
  ASSERT_EQ(joist().supports_count(), 1);
  EXPECT_EQ(window->lvSupports->SelectedIndex(), 0);
  EXPECT_EQ(window->lvSupports->model()->index(0, 0).data().toString(), "Pin");

  // An index beyond the shorter list goes.
  window->actSupportPin->trigger();
  // With two supports and index 1 selected, the delete leaves one row. Index 1 is then past the
  // end, so the selection clears to -1.
  window->lvSupports->SetSelectedIndex(1);
  QTest::keyClick(window->lvSupports, Qt::Key_Delete);
  EXPECT_EQ(window->lvSupports->SelectedIndex(), -1);
}

// Full Trim is held once: adding it again takes it away, quietly.
TEST_F(SpecLists, TheAdvancedAddSwallowsTheQuietAbort) {
  // The default joist has no advanced items. The first add therefore makes the count 1, and the
  // second makes it 0 again with no message box.
  window->actAdvancedFullTrim->trigger();
  ASSERT_EQ(joist().advanced_count(), 1);
  EXPECT_EQ(window->lvAdvanced->model()->index(0, 0).data().toString(), "Full Trim");
  window->actAdvancedFullTrim->trigger();
  EXPECT_EQ(joist().advanced_count(), 0);
  EXPECT_EQ(window->lvAdvanced->ItemsCount(), 0);
  EXPECT_TRUE(dialogs.boxes.empty());
}

TEST_F(SpecLists, BlankRowsWhileTheWindowFillsItsControls) {
  // While m_programmatic_change is set, the model answers empty text for a row that holds a spec.
  // Clearing the flag makes the same row read its name again.
  window->m_programmatic_change = true;
  EXPECT_EQ(window->lvSupports->model()->index(0, 0).data().toString(), "");
  window->m_programmatic_change = false;
  EXPECT_EQ(window->lvSupports->model()->index(0, 0).data().toString(), "Simple Supports");
}

// Enabling: the add actions need a joist that is not read-only; Properties
// and Remove also a selection.
TEST_F(SpecLists, EnablingFollowsReadOnlyAndSelection) {
  window->lvLoads->SetSelectedIndex(0);
  // UpdateActions is called by hand after each change of selection or state, because isEnabled is
  // read straight afterwards.
  window->UpdateActions();
  EXPECT_TRUE(window->actLoadUniform->isEnabled());
  EXPECT_TRUE(window->actLoadProperties->isEnabled());
  EXPECT_FALSE(window->actSupportProperties->isEnabled());

  // An embedded template makes the joist read-only, which disables the adds, Properties and Remove
  // alike.
  joist().set_embedded_template(true);
  window->UpdateActions();
  for (vcl::Action* action : {window->actSupportSimple, window->actLoadUniform, window->actAdvancedGusset,
                              window->actLoadProperties, window->actLoadRemove})
    EXPECT_FALSE(action->isEnabled()) << action->objectName().toStdString();

  // Enter, Delete and a double-click do nothing.
  int asked = 0;
  brindlast::set_load_edit_hook(0, [&](brindlast::load_spec&, bool, std::function<void()>) { return ++asked, true; });
  QTest::keyClick(window->lvLoads, Qt::Key_Return);
  QTest::keyClick(window->lvLoads, Qt::Key_Delete);
  // OnDblClick is called directly. None of these three paths may reach the hook or remove the only
  // load.
  window->lvLoads->OnDblClick(window->lvLoads);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(joist().loads_count(), 1);

  // m_busy on its own, with the joist writable again, still disables the adds and Open, while Exit
  // stays enabled.
  window->m_busy = true;
  joist().set_embedded_template(false);
  window->UpdateActions();
  EXPECT_FALSE(window->actLoadUniform->isEnabled());
  EXPECT_FALSE(window->actJoistOpen->isEnabled());
  EXPECT_TRUE(window->actApplicationExit->isEnabled());
  window->m_busy = false;
}

TEST_F(SpecLists, TheMenuOfTheActivePageShows) {
  struct row {
    QWidget* page;
    bool supports, loads, advanced;
  };
  // TabSheet4 is a page with none of the three menus; each other page shows only its own menu.
  const row rows[] = {{window->tabSupports, true, false, false},
                      {window->tabLoads, false, true, false},
                      {window->tabAdvanced, false, false, true},
                      {window->TabSheet4, false, false, false}};
  for (const row& r : rows) {
    // Changing the current page alone must update the menus' visibility, with no UpdateActions
    // call.
    window->Pages->setCurrentWidget(r.page);
    EXPECT_EQ(window->mnuSupports->menuAction()->isVisible(), r.supports);
    EXPECT_EQ(window->mnuLoads->menuAction()->isVisible(), r.loads);
    EXPECT_EQ(window->mnuAdvanced->menuAction()->isVisible(), r.advanced);
  }
}

}  // namespace
