#include "joist/scan_host.h"

#include "config/config.h"
#include "joist/brindlast.h"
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
  // Without a main window to read inputs from, the joist is regenerated
  // with the settings' template folder, as the main window would do it.
  static headless_scan_host headless(
      [](brindlast& joist) { joist.regenerate(config::instance().template_files()); });
  return headless;
}

scoped_scan_host::scoped_scan_host(scan_host& host) : m_previous(installed_host()) {
  installed_host() = &host;
}

scoped_scan_host::~scoped_scan_host() { installed_host() = m_previous; }

}  // namespace brindlast
