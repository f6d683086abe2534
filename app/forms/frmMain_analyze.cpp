// The main window's analysis side: the Analyze command with its busy state,
// the report's page handler and the commercial-live-load command.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/forms/ForEachChildControl.h"
#include "app/forms/auto_cursor.h"
#include "app/forms/cancel_show_manager.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "app/forms/frmMain.h"
#include "app/forms/main_window_scan_host.h"
#include "app/report_figure.h"
#include "app/report_pages/report_page.h"
#include "config/config.h"
#include "stdplus/files.h"
#include "stdplus/output_failures.h"
#include "vcl/qt/convert.h"
#include "vex_bcb/TVexSpinEdit.h"
#include "joist/brindlast.h"
#include "joist/exception_position_faults.h"
#include "joist/output_folder.h"
#include "joist/pass_document.h"
#include "joist/scan_host.h"
#include "stdplus/scope_exit.h"
#include "stdplus/state_manager.h"
#include "vcl/SysUtils.h"
#include "vcl/native_path.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TVexPrintPreviewDialog.h"
#include "vex_bcb/TfrmVexPrintPreview.h"
#include "vex_bcb/EnabledManager.h"
#include "vex_bcb/HourGlassTask.h"
#include "vex_bcb/ImageIndexManager.h"

// The guards are declared in the order of the steps, so that they are put
// back in reverse: the Cancel action hidden, the busy flag cleared (and the
// inputs enabled again), the Analyze image back, then every cursor.
void TformMain::actJoistAnalyzeExecute(QObject*) {
  if (m_busy) return;
  // An Exit or a close asked for meanwhile comes when every state below has
  // been put back.
  const stdplus::scope_exit exit_asked([this] { ExitAskedDuringAnalysis(); });
  m_cancel_requested = false;
  std::vector<std::shared_ptr<auto_cursor>> cursors;
  AddBusyCursors(this, cursors);
  vex_bcb::ImageIndexManager<vcl::Action> image(actJoistAnalyze, 10);
  vcl::process_messages();
  // The General page's inputs get their enabled state back when the busy
  // state has ended.
  const stdplus::scope_exit inputs([this] { UpdateInputsEnabled(); });
  stdplus::state_manager<bool> busy(m_busy, true);
  UpdateInputsEnabled();
  cancel_show_manager cancel(this);
  vcl::process_messages();
  UpdateActions();
  // A scan inside the analysis reaches this window through its host.
  main_window_scan_host host(*this);
  brindlast::scoped_scan_host installed(host);
  // Outputs that cannot be written (a full disk, a folder at a log's name)
  // are named where the user looks: in a box after the analysis, and after
  // a print for its log. Where nobody sees a box, the program's own
  // reporter names them on standard error as they happen.
  std::vector<std::string> unwritten;
  std::optional<stdplus::scoped_output_failure_reporter> collecting;
  if (!vcl::message_box_unseen())
    collecting.emplace([&unwritten](const std::string& message) { unwritten.push_back(message); });
  const auto name_unwritten = [&unwritten] {
    if (unwritten.empty()) return;
    std::string text = "These files could not be written:";
    for (const std::string& message : unwritten) text += "\n" + message;
    unwritten.clear();
    vcl::message_box(vcl::to_QString(text), QStringLiteral("Warning"), vcl::MsgButtons::Ok,
                     vcl::MsgIcon::Warning);
  };

  try {
    UpdateJoistFromControls();
  } catch (const brindlast::exception_position_faults&) {
    // Items off the joist kept the passes from being built: the validation
    // names them, as it does where the passes could be built.
  }
  std::string reasons;
  m_joist->validate(reasons);
  if (!reasons.empty()) {
    vcl::message_box(vcl::to_QString("Analysis cannot continue due to the following:" + reasons),
                     QStringLiteral("Warning"), vcl::MsgButtons::Ok);
    return;
  }

  const std::string folder = brindlast::output_folder();
  const bool full_output = actOptionFullOutput->isChecked();
  if (full_output) {
    stdplus::create_directory(folder, false);
    // The dumps' stylesheet comes from the program itself, so a copy of the
    // program anywhere writes it.
    brindlast::write_pass_stylesheet(folder);
    m_joist->write_passes_xml(folder);
  }
  m_joist->analyze();
  FillResultWindows();
  if (full_output) {
    m_joist->write_passes_xml(folder);
    // The dump writer names the file after the pass: "DL.out.xml". Without
    // a display it is not opened.
    vcl::open_document(vcl::to_QString(native_path(folder + "DL.out.xml")));
  }
  vcl::beep();

  // Replaces the log of an earlier run whole; a log that cannot be written
  // is named, and the report shows all the same.
  m_joist->write_failures(brindlast::failure_log_path());
  name_unwritten();

  // A print job that cannot start (a file that cannot be written, a printer
  // gone) keeps the report: the message says why, and the preview opens
  // again.
  while (PreviewReport()) {
    try {
      VexPrintPreviewDialog->Print();
      break;
    } catch (const EPrinter& e) {
      vcl::message_box(vcl::to_QString(e.Message()) + QString::fromLatin1(TfrmVexPrintPreview::print_again_advice),
                       QStringLiteral("Print"), vcl::MsgButtons::Ok, vcl::MsgIcon::Warning);
    }
  }
  name_unwritten();
  if (actOptionDisplayMemberOutputs->isChecked()) m_member_window->show();
  if (actOptionDisplayNodeOutputs->isChecked()) m_node_window->show();
}

void TformMain::RunBusy(const std::function<void()>& work) {
  stdplus::state_manager<bool> busy(m_busy, true);
  work();
}

void TformMain::AddBusyCursors(QWidget* control, std::vector<std::shared_ptr<auto_cursor>>& cursors) {
  if (control == nullptr) return;
  cursors.push_back(std::make_shared<auto_cursor>(control));
  ForEachChildControl(control, [&](QWidget* child) { AddBusyCursors(child, cursors); });
}

void TformMain::actCommercialLiveLoadExecute(QObject*) {
  vex_bcb::HourGlassTask hourglass;
  vex_bcb::ImageIndexManager<vcl::Action> image(actJoistAnalyze, 10);
  vcl::process_messages();
  vex_bcb::EnabledManager<TformMain> disabled(this, false);
  m_joist->commercial_live_load();
}

bool TformMain::PreviewReport() {
  m_report_time = stdplus::local_time();
  return VexPrintPreviewDialog->Execute();
}

void TformMain::VexPrintPreviewDialogPrintPage(QObject*, vcl::Canvas* canvas, int page, int width, int height,
                                               bool& more) {
  more = false;
  if (m_programmatic_change) return;
  report_page_sources sources;
  sources.joist = m_joist.get();
  sources.joist_count = shown_quantity();
  sources.initials = m_config->initials();
  sources.verbose_output = m_config->verbose_output();
  sources.exe_name = vcl::to_AnsiString(vcl::exe_name()).str();
  sources.now = m_report_time ? *m_report_time : stdplus::local_time();
  sources.figure = report_frame_figure(*m_joist);
  more = report_page(m_report, sources).draw(*canvas, page, width, height);
}
