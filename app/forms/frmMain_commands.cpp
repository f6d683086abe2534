// The main window's file, option, display and help commands, the drawing
// area's handlers and the action updates.

#include <QCloseEvent>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QTimer>
#include <QUrl>
#include <cctype>
#include <exception>
#include <stdexcept>

#include "app/forms/TPaintBox.h"
#include "app/forms/fixed_text.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "app/forms/frmMain.h"
#include "app/forms/frmPrivateMain.h"
#include "config/config.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/save_joist.h"
#include "stdplus/files.h"
#include "stdplus/state_manager.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/ActionList.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/Canvas.h"
#include "vcl/qt/convert.h"
#include "vcl/SysUtils.h"
#include "vcl/native_path.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexAboutDialog.h"
#include "vex_bcb/TVexBrowseFolder.h"
#include "vex_bcb/guarded.h"

namespace {

// The lower-case extension of a file name, with its dot; empty without one.
QString lower_extension(const QString& path) {
  const QString suffix = QFileInfo(path).suffix();
  return suffix.isEmpty() ? QString() : QStringLiteral(".") + suffix.toLower();
}

// The position (from 1) of the dialog's selected filter among its filters;
// Qt hands back the shown text, so both forms are compared. 0 for none.
int filter_index(const QFileDialog& dialog) {
  const QString selected = dialog.selectedNameFilter();
  const QStringList filters = dialog.nameFilters();
  for (int i = 0; i < filters.size(); ++i) {
    const QString& filter = filters[i];
    const QString shown = filter.left(filter.lastIndexOf(QLatin1String(" (")));
    if (selected == filter || selected == shown) return i + 1;
  }
  return 0;
}

// The extension that the shell's refusal names: the text after the path's
// last ".", empty when there is none or a separator follows it.
std::string shell_extension(const std::string& path) {
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos) return std::string();
  const std::string extension = path.substr(dot + 1);
  return extension.find_first_of("/\\") == std::string::npos ? extension : std::string();
}

// A joist that the window's inputs cannot rebuild is not saved:
//   Could not save "<file>": the template file "..." is 12' long ...
// the reason's first word in lower case, unless it is a name (J1620).
std::string not_saved(const std::string& file, std::string reason) {
  if (reason.size() > 1 && std::isupper(static_cast<unsigned char>(reason[0])) &&
      std::islower(static_cast<unsigned char>(reason[1])))
    reason[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(reason[0])));
  return "Could not save \"" + file + "\": " + reason;
}

}  // namespace

int TformMain::open_filter_index() const { return filter_index(*dlgFileOpen); }
int TformMain::save_filter_index() const { return filter_index(*dlgFileSave); }

// A name typed without an extension takes the chosen filter's: ".jaf" for
// the archive filter, else ".jdf".
void TformMain::follow_save_filter() {
  dlgFileSave->setDefaultSuffix(save_filter_index() == 2 ? QStringLiteral("jaf") : QStringLiteral("jdf"));
}

void TformMain::actJoistOpenExecute(QObject*) {
  if (m_busy) return;
  if (!QuerySaveChanges()) return;
  if (vcl::exec_modal(*dlgFileOpen) != QDialog::Accepted) return;
  const QStringList files = dlgFileOpen->selectedFiles();
  if (files.isEmpty()) return;
  m_node_window->hide();
  m_member_window->hide();
  const AnsiString file = vcl::to_AnsiString(files.front());
  // The description filter reads any file as a description file (an
  // archive without its template); otherwise the file's content tells an
  // archive from a description file, whatever its name.
  if (open_filter_index() == 2)
    LoadJoistFile(file, false);
  else
    LoadJoistFile(file);
}

// The message comes after the rebuild, which clears the status bar; a
// rebuild that fails leaves its error there instead. A depth that is not
// offered is kept and shown, with a warning before the rebuild that may
// fail for want of its template.
void TformMain::LoadJoistFile(const AnsiString& path, bool archive) {
  stdplus::state_manager<bool> programmatic(m_programmatic_change, true);
  install_opened(brindlast::open_joist(path.str(), archive));
}

void TformMain::LoadJoistFile(const AnsiString& path) {
  stdplus::state_manager<bool> programmatic(m_programmatic_change, true);
  install_opened(brindlast::open_joist(path.str()));
}

void TformMain::install_opened(std::unique_ptr<brindlast::brindlast> joist) {
  SetJoist(std::move(joist));
  update();
  UpdateInputsEnabled();
  const QString depth_warning = depth_not_offered_text();
  if (!depth_warning.isEmpty())
    vcl::message_box(depth_warning, vcl::application_title(), vcl::MsgButtons::Ok, vcl::MsgIcon::Warning);
  UpdateJoistFromControls();
  ShowStatusMessage("File Opened:" + m_joist->file_name());
}

bool TformMain::SaveJoistFile(const std::string& given) {
  std::string name = given;
  if (name.empty()) {
    if (!m_joist->file_name().empty()) dlgFileSave->selectFile(vcl::to_QString(m_joist->file_name()));
    const QString filter = dlgFileSave->selectedNameFilter();
    follow_save_filter();
    if (vcl::exec_modal(*dlgFileSave) != QDialog::Accepted || dlgFileSave->selectedFiles().isEmpty()) {
      // The dialog's filter is the one chosen last with OK.
      dlgFileSave->selectNameFilter(filter);
      return false;
    }
    name = vcl::to_AnsiString(dlgFileSave->selectedFiles().front()).str();
    m_save_dialog_used = true;
  }
  // The name's extension decides where the user gave one: ".jaf" is an
  // archive, ".jdf" a description file, so that a file always reopens as
  // what it is. For other names the dialog's filter decides, once the
  // dialog has been used (until then its first filter says nothing).
  const QString extension = lower_extension(vcl::to_QString(name));
  const int filter = m_save_dialog_used ? save_filter_index() : 0;
  const bool with_template =
      extension == QLatin1String(".jaf") || (extension != QLatin1String(".jdf") && filter == 2);
  try {
    UpdateJoistFromControls();
  } catch (const EAbort&) {
    throw;
  } catch (const std::exception& e) {
    throw std::runtime_error(not_saved(name, e.what()));
  }
  brindlast::save_joist(name, *m_joist, with_template);
  m_modified = false;
  show_caption();
  ShowStatusMessage("File Saved:" + name);
  UpdateInputsEnabled();
  return true;
}

bool TformMain::QuerySaveChanges() {
  if (!Modified()) return true;
  const std::string file = m_joist->file_name();
  const QString name = file.empty() ? QStringLiteral("Untitled") : QFileInfo(vcl::to_QString(file)).fileName();
  switch (vcl::message_box(QStringLiteral("Save changes to %1?").arg(name), vcl::application_title(),
                           vcl::MsgButtons::SaveDiscardCancel, vcl::MsgIcon::Question)) {
    case vcl::MsgResult::Save: return SaveJoistFile(file);
    case vcl::MsgResult::Discard: return true;
    default: return false;
  }
}

bool TformMain::FormCloseQuery() {
  if (m_close_confirmed) return true;
  if (m_busy) {
    // The joist is the analysis's until it ends: the question comes then.
    m_exit_after_analysis = true;
    actJoistAnalyzeCancelExecute(this);
    return false;
  }
  if (!QuerySaveChanges()) return false;
  m_close_confirmed = true;
  return true;
}

void TformMain::ExitAskedDuringAnalysis() {
  if (!m_exit_after_analysis) return;
  m_exit_after_analysis = false;
  QTimer::singleShot(0, this, [this] { vex_bcb::guarded([&] { actApplicationExitExecute(this); }); });
}

void TformMain::closeEvent(QCloseEvent* event) {
  bool may_close = false;
  vex_bcb::guarded([&] { may_close = FormCloseQuery(); });
  if (may_close)
    event->accept();
  else
    event->ignore();
}

void TformMain::actJoistSaveExecute(QObject*) {
  if (m_busy) return;
  SaveJoistFile(m_joist->file_name());
}

void TformMain::actJoistSaveAsExecute(QObject*) {
  if (m_busy) return;
  SaveJoistFile(std::string());
}

void TformMain::actJoistRegenerateExecute(QObject*) {
  if (m_busy) return;
  if (m_joist->embedded_template() &&
      vcl::message_box(QStringLiteral("Confirm"), QStringLiteral("Are you sure?"), vcl::MsgButtons::YesNo) !=
          vcl::MsgResult::Yes)
    return;
  m_joist->set_embedded_template(false);
  m_joist->set_file_name(std::string());
  // The joist is no longer the file's: it has no name, and it is changed
  // (the current template in place of the one it kept).
  m_modified = true;
  show_caption();
  UpdateInputsEnabled();
  UpdateJoistFromControls();
}

void TformMain::actApplicationExitExecute(QObject*) {
  if (!FormCloseQuery()) return;
  actJoistAnalyzeCancelExecute(this);
  vcl::terminate();
}

void TformMain::actApplicationUsersGuideExecute(QObject*) {
  if (m_busy) return;
  const QString path = QFileInfo(vcl::exe_name()).absolutePath() + QStringLiteral("/users_guide.pdf");
  if (!QFileInfo::exists(path))
    throw std::runtime_error("The specified file was not found: \"" + vcl::to_AnsiString(path).str() +
                             "\". The User's Guide is the file users_guide.pdf beside the program.");
  if (!QDesktopServices::openUrl(QUrl::fromLocalFile(path)))
    throw std::runtime_error("There is no application associated with the given filename extension:" +
                             shell_extension(vcl::to_AnsiString(path).str()));
}

void TformMain::actApplicationAboutExecute(QObject*) {
  if (m_busy) return;
  VexAboutDialog->Execute();
}

// The browser opens at the stored folder (or the user's home when there is
// none); its "Built-in Templates" button goes back to the program's own
// templates. A folder without templates is refused with what a template
// folder holds, and the browser opens again there. The joist is rebuilt
// with the templates chosen (an error shows in the status bar).
void TformMain::actApplicationChangeTemplateFolderExecute(QObject*) {
  if (m_busy) return;
  std::string folder = m_config->template_files();
  if (folder.empty() || !stdplus::directory_exists(folder + "/"))
    folder = vcl::to_AnsiString(QDir::homePath()).str();
  dlgBrowseForTemplateFolder->SetNoFolderCaption("Built-in Templates");
  for (;;) {
    dlgBrowseForTemplateFolder->SetInitialFolder(folder);
    if (!dlgBrowseForTemplateFolder->Execute()) return;
    folder = dlgBrowseForTemplateFolder->Folder().str();
    if (folder.empty() || brindlast::folder_holds_templates(folder)) break;
    vcl::message_box(QStringLiteral("The folder \"%1\" holds no joist templates. A template folder holds the file "
                                    "general.ini and the template files J1204.frame to J1830.frame.")
                         .arg(vcl::to_QString(native_path(folder))),
                     vcl::application_title(), vcl::MsgButtons::Ok, vcl::MsgIcon::Warning);
  }
  m_config->set_template_files(folder);
  const std::exception_ptr unwritten = write_settings();
  UpdateJoistFromControlsNoThrow();
  if (unwritten) std::rethrow_exception(unwritten);
}


void TformMain::actOptionInitialsExecute(QObject*) {
  if (m_busy) return;
  const QString initials = vcl::input_box(QStringLiteral("New Initials"), QStringLiteral("Please provide your initials"),
                                          vcl::to_QString(m_config->initials()));
  m_config->set_initials(vcl::to_AnsiString(initials).str());
  m_config->update_file();
}

void TformMain::act_RadioToggle(QObject* sender) {
  auto* action = dynamic_cast<vcl::Action*>(sender);
  if (!action) return;
  action->setChecked(!action->isChecked());
  PaintFrame->update();
}

std::exception_ptr TformMain::write_settings() {
  try {
    m_config->update_file();
  } catch (...) {
    return std::current_exception();
  }
  return nullptr;
}

void TformMain::toggle_and_store(vcl::Action* action, void (brindlast::config::*store)(bool), bool stored,
                                 const std::function<void()>& then) {
  act_RadioToggle(action);
  (m_config->*store)(action->isChecked() == stored);
  const std::exception_ptr unwritten = write_settings();
  if (then) then();
  if (unwritten) std::rethrow_exception(unwritten);
}

void TformMain::actOptionFullOutputExecute(QObject*) {
  if (m_busy) return;
  toggle_and_store(actOptionFullOutput, &brindlast::config::set_full_output);
}

void TformMain::actOptionAdvancedLoadCommandsExecute(QObject*) {
  if (m_busy) return;
  toggle_and_store(actOptionAdvancedLoadCommands, &brindlast::config::set_advanced_load_commands);
}

void TformMain::actOptionVerboseOutputExecute(QObject*) {
  if (m_busy) return;
  toggle_and_store(actOptionVerboseOutput, &brindlast::config::set_verbose_output);
}

void TformMain::actOptionDisplayEndSectionModelExecute(QObject*) {
  toggle_and_store(actOptionDisplayEndSectionModel, &brindlast::config::set_display_end_section_model);
}

// The setting holds the opposite: whether the components are hidden.
void TformMain::actOptionDisplayConcentratedLoadComponentsExecute(QObject*) {
  toggle_and_store(actOptionDisplayConcentratedLoadComponents,
                   &brindlast::config::set_hide_concentrated_load_components, false,
                   [this] { PaintFrame->update(); });
}

void TformMain::actOptionDisplayMemberOutputsExecute(QObject*) {
  toggle_and_store(actOptionDisplayMemberOutputs, &brindlast::config::set_display_member_outputs, true, [this] {
    FillResultWindows();
    m_member_window->setVisible(actOptionDisplayMemberOutputs->isChecked());
  });
}

void TformMain::actOptionDisplayNodeOutputsExecute(QObject*) {
  toggle_and_store(actOptionDisplayNodeOutputs, &brindlast::config::set_display_node_outputs, true, [this] {
    FillResultWindows();
    m_node_window->setVisible(actOptionDisplayNodeOutputs->isChecked());
  });
}

void TformMain::actOptionDeveloperOptionsExecute(QObject*) {
  if (m_busy) return;
  TformPrivateMain dialog(this, m_config);
  if (vcl::exec_modal(dialog) == QDialog::Accepted) actOptionFullOutput->setChecked(m_config->full_output());
}

void TformMain::act_UpdateAlwaysEnabled(QObject* sender) {
  if (auto* action = dynamic_cast<vcl::Action*>(sender)) action->setEnabled(true);
}

void TformMain::act_UpdateEnableIfNotInActivity(QObject* sender) {
  if (auto* action = dynamic_cast<vcl::Action*>(sender)) action->setEnabled(!m_busy);
}

void TformMain::act_ComingSoon(QObject*) { vcl::show_message(QStringLiteral("Coming Soon")); }

void TformMain::UpdateActions() {
  ActionManager->UpdateActions();
  QWidget* page = Pages->currentWidget();
  mnuSupports->menuAction()->setVisible(page == tabSupports);
  mnuLoads->menuAction()->setVisible(page == tabLoads);
  mnuAdvanced->menuAction()->setVisible(page == tabAdvanced);
}

void TformMain::PagesChange(QObject*) { UpdateActions(); }

void TformMain::FormResize(QObject*) {
  if (vcl::terminated()) return;
  if (!m_joist || m_joist->passes().empty() || !actDisplayZoomAll->isChecked()) return;
  FitDrawing();
  PaintFrame->update();
}

void TformMain::FitDrawing() {
  if (m_joist->passes().empty()) return;
  m_painter.set_viewport(*m_joist->passes().front(), PaintFrame->ClientRect(), PaintFrame->logicalDpiX(),
                         PaintFrame->logicalDpiY());
}

void TformMain::PaintFramePaint(QObject*, QPainter& painter) {
  if (m_joist->passes().empty()) return;
  m_painter.set_hovered_member(m_hovered_member);
  m_painter.set_hovered_node(m_hovered_node);
  m_painter.show_nodes(true);
  m_painter.show_node_numbers(actShowNodeNumbers->isChecked());
  m_painter.show_members(true);
  m_painter.show_member_numbers(actShowMemberNumbers->isChecked());
  m_painter.show_loads(actShowLoads->isChecked());
  m_painter.show_end_section_model(actOptionDisplayEndSectionModel->isChecked());
  vcl::Canvas canvas(&painter);
  m_painter.paint(*m_joist->passes().front(), m_joist.get(), canvas, PaintFrame->ClientRect(), 0.0, 0.0);
}

void TformMain::PaintFrameMouseMove(QObject*, Qt::KeyboardModifiers, int x, int y) {
  if (m_joist->passes().empty() || m_programmatic_change) return;
  structure::plane_frame& frame = *m_joist->passes().front();
  const frame_painter::hit_result node = m_painter.nearest_node(frame, x, y);
  const frame_painter::hit_result member = m_painter.nearest_member(frame, x, y);
  const double world_x = m_painter.world_x(x);
  const double world_y = m_painter.world_y(y);
  if (node.index >= 0 && node.index != m_hovered_node) {
    m_hovered_node = node.index;
    PaintFrame->update();
  }
  if (member.index >= 0) {
    m_hovered_fraction = member.fraction;
    if (member.index != m_hovered_member) {
      m_hovered_member = member.index;
      PaintFrame->update();
    }
  }
  FillResultWindows();
  StatusPanel(5)->setText(fixed_text(world_x - m_joist->left_trim(), 1) + QStringLiteral("\",") +
                          fixed_text(world_y, 1) + QStringLiteral("\""));
}

namespace {

// Fills a result window for the node or member of the number (-1 when none
// has been pointed at) from a pass of count such: show(number) when the
// pass is analysed and has it, else the word why not. kind: "Node" or
// "Member".
template <class Window, class Show>
void fill_result_window(Window& window, int number, unsigned count, bool analysed, const QString& kind,
                        const Show& show) {
  if (number < 0)
    window.ClearResults(QStringLiteral("Point at a %1 in the drawing.").arg(kind.toLower()));
  else if (!analysed)
    window.ClearResults(QStringLiteral("No results: not analysed."), number);
  else if (static_cast<unsigned>(number) >= count)
    window.ClearResults(QStringLiteral("%1 %2 is not in this joist.").arg(kind).arg(number));
  else
    show(static_cast<std::uint32_t>(number));
}

}  // namespace

void TformMain::FillResultWindows() {
  const structure::plane_frame* frame = m_joist->passes().empty() ? nullptr : m_joist->passes().front().get();
  const bool analysed = frame && frame->analysed();
  fill_result_window(*m_node_window, m_hovered_node, analysed ? frame->nodes_count() : 0, analysed,
                     QStringLiteral("Node"), [&](std::uint32_t node) { m_node_window->SetNode(frame->node_at(node)); });
  fill_result_window(*m_member_window, m_hovered_member, analysed ? frame->members_count() : 0, analysed,
                     QStringLiteral("Member"), [&](std::uint32_t member) {
                       m_member_window->SetMember(frame->member_at(member), m_hovered_fraction);
                     });
}

void TformMain::SplitterCanResize(QObject*, int& new_size, bool& accept) {
  if (new_size < pnlBottom->minimumHeight()) new_size = pnlBottom->minimumHeight();
  accept = true;
}

void TformMain::ShowCancelAction() { actJoistAnalyzeCancel->setVisible(true); }

void TformMain::HideCancelAction() { actJoistAnalyzeCancel->setVisible(false); }

void TformMain::actJoistAnalyzeCancelExecute(QObject*) { m_cancel_requested = true; }
