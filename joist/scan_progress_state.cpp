/*
 * Holds the progress window's shown values and its pause and step flags in plain members, and
 * turns each button into flag changes plus calls on the host for cancel, the snapshot file and the
 * print preview.
 */
#include "joist/scan_progress_state.h"

#include "config/config.h"
#include "joist/output_folder.h"
#include "joist/scan_host.h"

namespace brindlast {

scan_progress_state::scan_progress_state(scan_host& host) : m_host(host) {}

void scan_progress_state::show_patch(long double magnitude,
                                     const std::string& application_length) {
  m_magnitude = magnitude;
  m_application_length = application_length;
}

void scan_progress_state::show_position(long double position, long double span) {
  m_position = position;
  m_span = span;
}

std::string scan_progress_state::pause_caption() const { return m_paused ? "Continue" : "Pause"; }

void scan_progress_state::pause() { m_paused = !m_paused; }

void scan_progress_state::step() {
  // A paused scan stays paused; only the step flag lets it run one more position.
  if (!m_paused) pause();
  m_step_requested = true;
}

void scan_progress_state::cancel() {
  m_host.request_cancel();
  if (m_paused) pause();
}

void scan_progress_state::snapshot() {
  if (!m_paused) pause();
  // The snapshot file is opened only with full output on, but the preview is shown either way.
  if (config::instance().full_output()) m_host.open_file(cll_snapshot_path());
  m_host.print_preview();
}

}  // namespace brindlast
