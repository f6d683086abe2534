/*
 * Runs the rebuild function in place of reading controls, and turns any exception it throws into
 * error text that is both stored and returned; the other host duties do nothing.
 */
#include "joist/headless_scan_host.h"

#include <exception>
#include <utility>

#include "joist/scan_progress_state.h"

namespace brindlast {

headless_scan_host::headless_scan_host(rebuild_function rebuild) : m_rebuild(std::move(rebuild)) {}

std::string headless_scan_host::update_joist_from_controls(brindlast& joist) noexcept {
  try {
    // Cleared first, so a rebuild that throws nothing leaves last_error empty.
    m_last_error.clear();
    if (m_rebuild) m_rebuild(joist);
  } catch (const std::exception& e) {
    m_last_error = e.what();
  } catch (...) {
    m_last_error = "unrecognized exception caught";
  }
  return m_last_error;
}

std::unique_ptr<scan_progress> headless_scan_host::open_progress() {
  // Nothing presses its buttons: it stays running.
  return std::make_unique<scan_progress_state>(*this);
}

}  // namespace brindlast
