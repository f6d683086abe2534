/*
 * Builds start_options in one pass over argv, then in one pass over three display variables. Each
 * argument after the program's name is reduced to its option name and checked against
 * known_options; the flags that describe the kind of run come from those names, and the offscreen
 * choices come from the environment together with the windowless flag.
 */
#include "app/forms/start_options.h"

#include <cstdlib>

namespace {

// The options the program knows.
constexpr const char* known_options[] = {"-open", "-analyze", "-version", "-show-floor-parameters"};

// The option an argument names: its text before the first "=" or ":".
std::string option_name(const char* argument) {
  // A null argument is read as empty text.
  const std::string text = argument != nullptr ? argument : "";
  // When the argument has no "=" or ":", find_first_of returns npos and the whole text is kept;
  // "-open=a" gives "-open".
  return text.substr(0, text.find_first_of("=:"));
}

bool is_set(const char* name) {
  const char* value = std::getenv(name);
  // A variable that is set but empty counts as unset.
  return value != nullptr && *value != '\0';
}

}  // namespace

start_options read_start_options(int argc, const char* const argv[]) {
  start_options start;
  bool version = false;
  for (int i = 0; i < argc; ++i) {
    start.arguments.emplace_back(argv[i] != nullptr ? argv[i] : "");
    // The program's name is kept in arguments but never read as an option.
    if (i == 0) continue;
    const std::string name = option_name(argv[i]);
    start.batch = start.batch || name == "-analyze";
    version = version || name == "-version";
    bool known = false;
    for (const char* option : known_options) known = known || name == option;
    // The pointer from argv itself is stored, not a copy of its text.
    if (!known) start.unknown.push_back(argv[i]);
  }
  start.windowless = start.batch || version;
  if (start.batch) start.windowless_run = "-analyze";

  start.run_again = is_set(offscreen_run_mark);
  for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
    if (!is_set(name)) continue;
    if (start.run_again && std::string(name) == "QT_QPA_PLATFORM") continue;
    if (!start.display_setting.empty()) start.display_setting += ", ";
    start.display_setting += std::string(name) + "=" + std::getenv(name);
  }
  // The run again has its platform: it neither chooses one nor runs again.
  const bool platform = is_set("QT_QPA_PLATFORM");
  const bool display = is_set("DISPLAY") || is_set("WAYLAND_DISPLAY");
  // For example, -version with DISPLAY=:1 and no QT_QPA_PLATFORM gives offscreen_when_no_display
  // true and offscreen_platform false.
  start.offscreen_platform = start.windowless && !platform && !display;
  start.offscreen_when_no_display = start.windowless && !platform && display;
  return start;
}
