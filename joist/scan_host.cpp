#include "joist/scan_host.h"

#include "joist/headless_scan_host.h"

namespace brindlast {
namespace {

scan_host*& installed_host() {
  static scan_host* host = nullptr;
  return host;
}

}  // namespace

scan_host& current_scan_host() {
  if (scan_host* host = installed_host()) return *host;
  // No rebuild function: the joist model has no regeneration to call yet,
  // so the default host leaves the joist as the scan restored it.
  static headless_scan_host headless;
  return headless;
}

scoped_scan_host::scoped_scan_host(scan_host& host) : m_previous(installed_host()) {
  installed_host() = &host;
}

scoped_scan_host::~scoped_scan_host() { installed_host() = m_previous; }

}  // namespace brindlast
