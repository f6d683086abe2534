#ifndef JOIST_HEADLESS_SCAN_HOST_H
#define JOIST_HEADLESS_SCAN_HOST_H

// The scan host of a program without a display: it pumps nothing, never
// cancels, repaints nothing, previews and opens nothing, and its progress
// display shows nothing and is never paused. In place of reading the main
// window's inputs it rebuilds the joist through its rebuild function (the
// joist's regeneration with the settings' template folder), and like the
// main window it keeps the text of an error instead of passing it on, and
// answers it.

#include <functional>
#include <string>

#include "joist/scan_host.h"

namespace brindlast {

class headless_scan_host : public scan_host {
 public:
  using rebuild_function = std::function<void(brindlast& joist)>;

  // An empty rebuild function leaves the joist as it is.
  explicit headless_scan_host(rebuild_function rebuild = {});

  void process_messages() override {}
  bool cancel_requested() const override { return false; }
  void request_cancel() override {}
  void repaint_frame() override {}
  std::string update_joist_from_controls(brindlast& joist) noexcept override;
  void print_preview() override {}
  void open_file(const std::string&) override {}
  std::unique_ptr<scan_progress> open_progress() override;

  // The text of the last error of a rebuild; empty after one that worked.
  const std::string& last_error() const { return m_last_error; }

 private:
  rebuild_function m_rebuild;
  std::string m_last_error;
};

}  // namespace brindlast

#endif
