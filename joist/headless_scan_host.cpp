#include "joist/headless_scan_host.h"

#include <exception>
#include <utility>

#include "joist/scan_progress.h"

namespace brindlast {
namespace {

class headless_progress : public scan_progress {
 public:
  void show_patch(long double, const std::string&) override {}
  void show_position(long double, long double) override {}
  bool paused() const override { return false; }
  bool step_requested() const override { return false; }
  void clear_step_request() override {}
};

}  // namespace

headless_scan_host::headless_scan_host(rebuild_function rebuild) : m_rebuild(std::move(rebuild)) {}

void headless_scan_host::update_joist_from_controls(brindlast& joist) noexcept {
  try {
    m_last_error.clear();
    if (m_rebuild) m_rebuild(joist);
  } catch (const std::exception& e) {
    m_last_error = e.what();
  } catch (...) {
    m_last_error = "unrecognized exception caught";
  }
}

std::unique_ptr<scan_progress> headless_scan_host::open_progress() {
  return std::make_unique<headless_progress>();
}

}  // namespace brindlast
