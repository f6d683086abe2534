#ifndef APP_FORMS_MAIN_WINDOW_SCAN_HOST_H
#define APP_FORMS_MAIN_WINDOW_SCAN_HOST_H

// The concentrated-live-load scan's host in the desktop program: it pumps
// the application's events, takes the cancel request from the main window
// and sets it there, repaints the main window's drawing, rebuilds the joist
// from the window's inputs (answering the error, not passing it on), runs the window's
// print preview, asks the desktop to open a file, and opens the progress
// window at the lower right corner of the main window. The analysis command
// installs one for its run.

#include "joist/scan_host.h"

class TformMain;

class main_window_scan_host : public brindlast::scan_host {
 public:
  // The window must outlive the host.
  explicit main_window_scan_host(TformMain& window) : m_window(window) {}

  void process_messages() override;
  bool cancel_requested() const override;
  void request_cancel() override;
  void repaint_frame() override;
  // Rebuilds the window's own joist (the one the scan works on); answers
  // the rebuild's error, as the window's message panel shows it.
  std::string update_joist_from_controls(brindlast::brindlast& joist) noexcept override;
  void print_preview() override;
  void open_file(const std::string& path) override;
  std::unique_ptr<brindlast::scan_progress> open_progress() override;

 private:
  TformMain& m_window;
};

#endif
