#ifndef JOIST_SCAN_HOST_H
#define JOIST_SCAN_HOST_H

// What the concentrated-live-load scan asks of the user interface: the main
// window (events, cancel request, frame repaint, rebuild from its inputs,
// print preview) and the progress window. The user interface installs its
// host at start-up; until then, and in every program without a display,
// the headless host serves (headless_scan_host.h).

#include <memory>
#include <string>

namespace brindlast {

class brindlast;
class scan_progress;

class scan_host {
 public:
  virtual ~scan_host() = default;

  // Lets the user interface handle its pending events once.
  virtual void process_messages() = 0;
  // Whether the user asked to cancel the analysis.
  virtual bool cancel_requested() const = 0;
  virtual void request_cancel() = 0;
  // Redraws the main window's frame.
  virtual void repaint_frame() = 0;
  // Writes the user interface's general inputs into the joist and
  // regenerates it. Never throws: an error is shown (or kept), not passed
  // on. Answers why the rebuild stopped (the error's text, which names the
  // input at fault: `Quantity "2.5" is not a whole number`); empty when it
  // worked.
  virtual std::string update_joist_from_controls(brindlast& joist) noexcept = 0;
  // Shows the report of the joist in its current state.
  virtual void print_preview() = 0;
  // Asks the desktop to open the file with its default application; the
  // outcome is not reported (the file may not exist yet).
  virtual void open_file(const std::string& path) = 0;
  // Opens the progress display; destroying it closes it.
  virtual std::unique_ptr<scan_progress> open_progress() = 0;
};

// The installed host, or the headless host when none is installed.
scan_host& current_scan_host();

// Installs a host for its own lifetime and puts the earlier one back after.
// The host must outlive the guard.
class scoped_scan_host {
 public:
  explicit scoped_scan_host(scan_host& host);
  ~scoped_scan_host();
  scoped_scan_host(const scoped_scan_host&) = delete;
  scoped_scan_host& operator=(const scoped_scan_host&) = delete;

 private:
  scan_host* m_previous;
};

}  // namespace brindlast

#endif
