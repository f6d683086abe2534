// The main window's analysis side: the Analyze command (filled in with the
// analysis run) and the commercial-live-load command.

#include "app/forms/frmMain.h"
#include "app/report_figure.h"
#include "app/report_pages/report_page.h"
#include "config/config.h"
#include "stdplus/files.h"
#include "vcl/qt/convert.h"
#include "vex_bcb/TVexSpinEdit.h"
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

void TformMain::VexPrintPreviewDialogPrintPage(QObject*, vcl::Canvas* canvas, int page, int width, int,
                                               bool& more) {
  more = false;
  if (m_programmatic_change) return;
  report_page_sources sources;
  sources.joist = m_joist.get();
  sources.joist_count = spinJoistCount->GetValue();
  sources.initials = m_config->initials();
  sources.verbose_output = m_config->verbose_output();
  sources.exe_name = vcl::to_AnsiString(vcl::exe_name()).str();
  sources.now = stdplus::local_time();
  sources.figure = report_frame_figure(*m_joist);
  more = report_page(m_report, sources).draw(*canvas, page, width);
}
