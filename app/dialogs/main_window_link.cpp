/*
 * Keeps one link, a function-local static made on first use, that every accessor reads through;
 * set_main_window_link replaces it whole. current_joist fails without a linked joist. The other
 * accessors fall back: settings to the global config, the window to null, and busy to running the
 * work directly.
 */
#include "app/dialogs/main_window_link.h"

#include <stdexcept>
#include <utility>

#include "config/config.h"

namespace {

main_window_link& link() {
  static main_window_link the_link;
  return the_link;
}

}  // namespace

void set_main_window_link(main_window_link new_link) { link() = std::move(new_link); }

brindlast::brindlast& current_joist() {
  brindlast::brindlast* joist = link().joist ? link().joist() : nullptr;
  if (joist == nullptr) throw std::runtime_error("no main window");
  return *joist;
}

brindlast::config& current_settings() {
  brindlast::config* settings = link().settings ? link().settings() : nullptr;
  return settings != nullptr ? *settings : brindlast::config::instance();
}

QWidget* main_window_widget() { return link().window ? link().window() : nullptr; }

void run_busy(const std::function<void()>& work) {
  if (link().busy)
    link().busy(work);
  else
    work();
}
