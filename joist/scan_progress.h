#ifndef JOIST_SCAN_PROGRESS_H
#define JOIST_SCAN_PROGRESS_H

// The progress display of a concentrated-live-load scan, opened through the
// scan host (scan_host.h) when a scan starts and closed by destroying it on
// every exit. It shows the patch and the position, and holds the two flags
// through which the user pauses the scan and asks for one more position.

#include <string>

namespace brindlast {

class scan_progress {
 public:
  virtual ~scan_progress() = default;

  // The patch: its total load (shown in whole pounds) and its side length
  // as a length text.
  virtual void show_patch(long double magnitude, const std::string& application_length) = 0;
  // The position being scanned and the span, both in inches.
  virtual void show_position(long double position, long double span) = 0;

  virtual bool paused() const = 0;
  virtual bool step_requested() const = 0;
  // The scan has done the position that was asked for.
  virtual void clear_step_request() = 0;
};

}  // namespace brindlast

#endif
