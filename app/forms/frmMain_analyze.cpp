// The main window's analysis side: the Analyze command (filled in with the
// analysis run) and the commercial-live-load command.

#include "app/forms/frmMain.h"
#include "joist/brindlast.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/Application.h"
#include "vex_bcb/EnabledManager.h"
#include "vex_bcb/HourGlassTask.h"
#include "vex_bcb/ImageIndexManager.h"

void TformMain::actJoistAnalyzeExecute(QObject*) {
  if (m_busy) return;
}

void TformMain::actCommercialLiveLoadExecute(QObject*) {
  vex_bcb::HourGlassTask hourglass;
  vex_bcb::ImageIndexManager<vcl::Action> image(actJoistAnalyze, 10);
  vcl::process_messages();
  vex_bcb::EnabledManager<TformMain> disabled(this, false);
  m_joist->commercial_live_load();
}
