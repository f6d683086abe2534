/*
 * Checks how the main window's actions are laid out and set up. The menus, tool bars and pop-up
 * menus must hold fixed lists of action object names in order. Each of the window's own actions
 * must have the tabled category, caption, hint, image index and checkability. Shortcuts and the
 * actions that start hidden are checked too. Every check carries the holder's or action's object
 * name, so a failure says which one differs.
 */
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "main_window_fixture.h"
#include "vcl/qt/Action.h"

namespace {

using Menus = test_support::MainWindowTest;

// Object names of a menu's or tool bar's entries in order, "-" for a
// separator.
QStringList entries(const QWidget* holder) {
  QStringList names;
  // actions() lists entries in the order they were added, and that order is what the tests compare
  // against.
  for (const QAction* action : holder->actions())
    names << (action->isSeparator() ? QStringLiteral("-") : action->objectName());
  return names;
}

TEST_F(Menus, MenusAndToolBarsHoldTheirActionsInOrder) {
  struct row {
    const QWidget* holder;
    const char* names;
  };
  const TformMain& w = *window;
  // The menus and tool bars are checked separately because they differ. mnuAdvanced has
  // actAdvancedCd, which tbAdvanced lacks; tbAdvanced has actAdvancedMissingWeb and
  // actCommercialLiveLoad, which the menu lacks. tbSupports leaves out Fixed and Custom.
  const row rows[] = {
      {w.File1, "actJoistNew actJoistOpen actJoistSave actJoistSaveAs - actApplicationExit"},
      {w.Brindlast1, "actJoistAnalyze actJoistAnalyzeCancel actJoistRegenerate"},
      {w.mnuSupports,
       "actSupportSimple - actSupportPin actSupportRoller actSupportFixed actSupportCustom - "
       "actSupportProperties actSupportRemove"},
      {w.mnuLoads,
       "actLoadStandard - actLoadUniform actLoadLinearlyVariable actLoadConcentrated - actLoadProperties "
       "actLoadRemove"},
      {w.mnuAdvanced,
       "actAdvancedGusset actAdvancedMultiplePlies actAdvancedFlipBrindlast actAdvancedDoubleMember "
       "actAdvancedMissingMember actAdvancedFullTrim actAdvancedDesignConsideration actAdvancedIncludeFileName "
       "actAdvancedCd actAdvancedLOver - actAdvancedProperties actAdvancedRemove"},
      {w.mnuOptions,
       "actShowMemberNumbers actShowNodeNumbers actShowLoads actOptionInitials - actOptionDisplayMemberOutputs "
       "actOptionDisplayNodeOutputs actOptionDisplayConcentratedLoadComponents actOptionVerboseOutput - "
       "actOptionFullOutput actApplicationChangeTemplateFolder actOptionAdvancedLoadCommands "
       "actOptionDisplayEndSectionModel actOptionDeveloperOptions"},
      {w.Help1, "actApplicationUsersGuide - actApplicationAbout"},
      {w.tbGeneral, "actJoistOpen actJoistSave - actJoistAnalyze actJoistRegenerate actJoistAnalyzeCancel -"},
      {w.tbSupports, "actSupportSimple - actSupportPin actSupportRoller - actSupportProperties actSupportRemove"},
      {w.tbLoads,
       "actLoadStandard - actLoadUniform actLoadLinearlyVariable actLoadConcentrated - actLoadProperties "
       "actLoadRemove"},
      {w.tbAdvanced,
       "actAdvancedGusset actAdvancedMultiplePlies actAdvancedFlipBrindlast actAdvancedDoubleMember "
       "actAdvancedMissingMember actAdvancedMissingWeb actAdvancedFullTrim actAdvancedDesignConsideration "
       "actAdvancedIncludeFileName actAdvancedLOver actCommercialLiveLoad - actAdvancedProperties "
       "actAdvancedRemove"},
      {w.popSupports, "actSupportProperties actSupportRemove"},
      {w.popLoads, "actLoadProperties actLoadRemove"},
      {w.popAdvanced, "actAdvancedProperties actAdvancedRemove"},
  };
  // The names are joined with single spaces, so the trailing "-" expected for tbGeneral means that
  // tool bar ends with a separator.
  for (const row& r : rows)
    EXPECT_EQ(entries(r.holder).join(' ').toStdString(), r.names) << r.holder->objectName().toStdString();
}

// The window's own actions: category, caption, hint (empty for none),
// image (-1 for none) and whether it is checkable.
TEST_F(Menus, ActionTable) {
  struct row {
    // A pointer to member lets the table name each action without a window; it is applied to the
    // fixture's window at the first line of the loop.
    vcl::Action* TformMain::*action;
    const char* category;
    const char* caption;
    // The hint is compared with the action's statusTip.
    const char* hint;
    int image;
    bool checkable;
  };
  using T = TformMain;
  // actDisplayZoomAll is the only checkable action here that has an image and a hint.
  const row rows[] = {
      {&T::actJoistNew, "Joist", "&New", "", 29, false},
      {&T::actJoistOpen, "Joist", "Open", "Open File", 24, false},
      {&T::actJoistSave, "Joist", "Save", "Save File", 25, false},
      {&T::actJoistSaveAs, "Joist", "Save As", "", 26, false},
      {&T::actJoistAnalyze, "Joist", "Analyze", "Analyze Brindlast", 9, false},
      {&T::actJoistAnalyzeCancel, "Joist", "-Cancel-", "", -1, false},
      {&T::actJoistRegenerate, "Joist", "Regenerate",
       "Regenerate Brindlast [Clear Read-Only Flag And Use Current Brindlast Template]", 23, false},
      {&T::actApplicationExit, "Application", "E&xit", "Exit Brindlast Designer", 3, false},
      {&T::actApplicationAbout, "Application", "&About", "", 19, false},
      {&T::actApplicationUsersGuide, "Application", "User's Guide", "", 35, false},
      {&T::actApplicationChangeTemplateFolder, "Options", "Change Template Folder ...", "", -1, false},
      {&T::actOptionInitials, "Options", "Initials ...", "", -1, false},
      {&T::actOptionFullOutput, "Options", "&Full Output", "", -1, true},
      {&T::actOptionVerboseOutput, "Options", "&Verbose Output", "", -1, true},
      {&T::actOptionAdvancedLoadCommands, "Options", "Show Advanced Load Commands", "", -1, true},
      {&T::actOptionDisplayConcentratedLoadComponents, "Options", "Show Concentrated Loads as Components", "", -1,
       true},
      {&T::actOptionDisplayMemberOutputs, "Options", "Display Member Outputs", "", -1, true},
      {&T::actOptionDisplayNodeOutputs, "Options", "Display Node Outputs", "", -1, true},
      {&T::actOptionDisplayEndSectionModel, "Options", "Show End Section Model", "", -1, true},
      {&T::actOptionDeveloperOptions, "Options", "Developer Options ...", "", -1, false},
      {&T::actShowNodeNumbers, "Display", "Show Node Numbers", "", -1, true},
      {&T::actShowMemberNumbers, "Display", "Show Member Numbers", "", -1, true},
      {&T::actShowLoads, "Display", "Show Loads", "", -1, true},
      {&T::actDisplayZoomAll, "Display", "Zoom All", "Zoom All", 21, true},
      {&T::actDisplayZoomIn, "Display", "&Zoom In", "Zoom In", 22, false},
      {&T::actDisplayZoomOut, "Display", "Zoom &Out", "Zoom Out", 20, false},
  };
  for (const row& r : rows) {
    const vcl::Action* action = (*window).*(r.action);
    const std::string what = action->objectName().toStdString();
    EXPECT_EQ(action->Category(), r.category) << what;
    EXPECT_EQ(action->text(), r.caption) << what;
    EXPECT_EQ(action->statusTip(), r.hint) << what;
    // An image index of -1 means the action has no image.
    EXPECT_EQ(action->ImageIndex(), r.image) << what;
    EXPECT_EQ(action->isCheckable(), r.checkable) << what;
  }
}

TEST_F(Menus, ShortcutsAndHiddenActions) {
  struct row {
    vcl::Action* action;
    const char* keys;
  };
  const TformMain& w = *window;
  for (const row& r : {row{w.actJoistNew, "Ctrl+N"}, row{w.actJoistOpen, "Ctrl+O"}, row{w.actJoistSave, "Ctrl+S"},
                       row{w.actJoistSaveAs, "Ctrl+Alt+S"}, row{w.actJoistAnalyze, "F9"},
                       row{w.actJoistRegenerate, "F5"}})
    EXPECT_EQ(r.action->shortcut(), QKeySequence(QString::fromLatin1(r.keys))) << r.keys;
  // The cancel and zoom actions start hidden. actDisplayZoomAll is also checked while hidden.
  for (vcl::Action* hidden : {w.actJoistAnalyzeCancel, w.actDisplayZoomAll, w.actDisplayZoomIn, w.actDisplayZoomOut})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_TRUE(w.actDisplayZoomAll->isChecked());
  // ShowCancelAction and HideCancelAction only toggle the Cancel action's visibility, and can be
  // called on a window that is not shown.
  window->ShowCancelAction();
  EXPECT_TRUE(w.actJoistAnalyzeCancel->isVisible());
  window->HideCancelAction();
  EXPECT_FALSE(w.actJoistAnalyzeCancel->isVisible());
}

}  // namespace
