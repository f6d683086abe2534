#ifndef JOIST_SCAN_PROGRESS_STATE_H
#define JOIST_SCAN_PROGRESS_STATE_H

// The progress window of a concentrated-live-load scan without its widgets:
// what the scan shows in it, its two flags (paused, one more position
// requested) and the actions of its four buttons. A window derives from it,
// shows the values (overriding the two show operations and calling them
// here), forwards each button to its action and takes the pause button's
// caption from pause_caption() afterwards.
//
// The flags pass through three states: running (not paused); paused (the
// scan waits at the end of a position); step pending (paused with a step
// requested, until the scan has done one more position and cleared it).

#include <string>

#include "joist/scan_progress.h"

namespace brindlast {

class scan_host;

class scan_progress_state : public scan_progress {
 public:
  // Running, nothing shown yet. The host takes the cancel request, opens
  // the snapshot and shows the print preview; it must outlive the state.
  explicit scan_progress_state(scan_host& host);

  void show_patch(long double magnitude, const std::string& application_length) override;
  void show_position(long double position, long double span) override;
  // The values shown last (0 and an empty text before the first).
  long double magnitude() const { return m_magnitude; }
  const std::string& application_length() const { return m_application_length; }
  long double position() const { return m_position; }
  long double span() const { return m_span; }

  bool paused() const override { return m_paused; }
  bool step_requested() const override { return m_step_requested; }
  void clear_step_request() override { m_step_requested = false; }

  // "Continue" while paused, "Pause" while running.
  std::string pause_caption() const;

  // Pause: pauses a running scan, resumes a paused one.
  void pause();
  // Step: pauses a running scan, then asks for one more position.
  void step();
  // Cancel: asks the host to cancel the analysis and resumes a paused scan,
  // so that it reaches the end of a position and sees the request.
  void cancel();
  // Snapshot: pauses a running scan; with full output on, asks the host to
  // open the snapshot file the scan writes (the outcome is not reported);
  // then shows the print preview of the joist as it is, the current
  // position's pass.
  void snapshot();

 private:
  scan_host& m_host;
  bool m_paused = false;
  bool m_step_requested = false;
  long double m_magnitude = 0;
  std::string m_application_length;
  long double m_position = 0;
  long double m_span = 0;
};

}  // namespace brindlast

#endif
