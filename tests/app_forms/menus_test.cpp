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
  for (const row& r : rows)
    EXPECT_EQ(entries(r.holder).join(' ').toStdString(), r.names) << r.holder->objectName().toStdString();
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
  for (vcl::Action* hidden : {w.actJoistAnalyzeCancel, w.actDisplayZoomAll, w.actDisplayZoomIn, w.actDisplayZoomOut})
    EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
  EXPECT_TRUE(w.actDisplayZoomAll->isChecked());
  window->ShowCancelAction();
  EXPECT_TRUE(w.actJoistAnalyzeCancel->isVisible());
  window->HideCancelAction();
  EXPECT_FALSE(w.actJoistAnalyzeCancel->isVisible());
}

}  // namespace
