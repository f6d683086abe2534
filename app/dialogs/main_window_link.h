#ifndef APP_DIALOGS_MAIN_WINDOW_LINK_H
#define APP_DIALOGS_MAIN_WINDOW_LINK_H

// What the spec dialogs reach of the main window: its current joist (the
// stock length that positions are checked against, the joist that Maximize
// Loads analyses), its settings, the window itself, over which the dialogs
// open, and its busy state, in which Maximize Loads analyses as the Analyze
// command does. The main window installs the link when it registers the
// dialogs; the dialogs sit in a library below the window and never name it.

#include <functional>

class QWidget;

namespace brindlast {
class brindlast;
class config;
}  // namespace brindlast

struct main_window_link {
  std::function<brindlast::brindlast*()> joist;
  std::function<brindlast::config*()> settings;
  std::function<QWidget*()> window;
  // Runs the work with the window busy.
  std::function<void(const std::function<void()>& work)> busy;
};

// Replaces the link; an empty member counts as absent.
void set_main_window_link(main_window_link link);

// The main window's current joist. Raises std::runtime_error
// "no main window" when there is none.
brindlast::brindlast& current_joist();
// The main window's settings; brindlast::config::instance() when there is
// no main window.
brindlast::config& current_settings();
// The main window, or null.
QWidget* main_window_widget();
// Runs the work with the main window busy, as during its Analyze command:
// its commands refuse to act, and a change of the joist's loads (the
// concentrated-live-load scan makes one at every position) does not
// rebuild the joist. Without a main window the work just runs. An
// exception from the work passes on, the window idle again.
void run_busy(const std::function<void()>& work);

#endif
