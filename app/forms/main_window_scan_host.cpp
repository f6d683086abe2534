/*
 * Routes the scan host's calls to the main window and the toolkit layer: each override forwards to
 * one window member or helper. The only state is the reference to the window. open_progress
 * creates the progress window and places it at the main window's lower right corner.
 */
#include "app/forms/main_window_scan_host.h"

#include "app/forms/TPaintBox.h"
#include "app/forms/frmMain.h"
#include "app/forms/frmProgressConcentratedLiveLoad.h"
#include "vcl/native_path.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"

void main_window_scan_host::process_messages() { vcl::process_messages(); }

bool main_window_scan_host::cancel_requested() const { return m_window.IsCancelRequested(); }

void main_window_scan_host::request_cancel() { m_window.actJoistAnalyzeCancelExecute(&m_window); }

void main_window_scan_host::repaint_frame() { m_window.PaintFrame->repaint(); }

std::string main_window_scan_host::update_joist_from_controls(brindlast::brindlast&) noexcept {
  return m_window.UpdateJoistFromControlsNoThrow();
}

void main_window_scan_host::print_preview() { m_window.PreviewReport(); }

void main_window_scan_host::open_file(const std::string& path) {
  // The path is turned into the platform's native form and then into a QString before the desktop
  // is asked to open it.
  vcl::open_document(vcl::to_QString(native_path(path)));
}

std::unique_ptr<brindlast::scan_progress> main_window_scan_host::open_progress() {
  // The window is owned by the returned pointer; the main window is its owner widget, and this
  // host receives its buttons.
  auto window = std::make_unique<TformProgressConcentratedLiveLoad>(&m_window, *this);
  window->adjustSize();
  // Shown first: its frame is known then.
  window->show();
  const QRect main = m_window.frameGeometry();
  const QRect own = window->frameGeometry();
  // Aligns the right and bottom edges of the two frames. For example, with the main frame at left
  // 100 and 800 wide and the progress frame 300 wide, the left edge goes to 600.
  window->move(main.left() + main.width() - own.width(), main.top() + main.height() - own.height());
  return window;
}
