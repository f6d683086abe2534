#ifndef APP_FORMS_START_OPTIONS_H
#define APP_FORMS_START_OPTIONS_H

// What the program's start-up must know before the application exists,
// read once from the arguments main receives and from the environment the
// user gave: the run the arguments ask for, the arguments that are none of
// the program's options, and the display or platform the user named.
//
// The arguments are read one by one, each as the command line reads a token
// (a name alone, or a name and a value after "=" or ":"), so that a command
// line that cannot be read as a whole (its error is shown later) still gets
// its answers.

#include <string>
#include <vector>

// Marks the program's own run again on Qt's offscreen platform (for
// -version or -analyze, when the display named cannot be opened), so that
// the run again knows the platform as the program's choice.
inline constexpr const char* offscreen_run_mark = "BRINDLAST_OFFSCREEN_RUN";

struct start_options {
  // -analyze is named: a batch run.
  bool batch = false;
  // -version or -analyze is named: a run that needs no window.
  bool windowless = false;
  // That run as the messages name it: "-analyze" when it is named (the
  // batch run comes first), else "-version".
  std::string windowless_run = "-version";
  // The arguments that name none of the program's options, in order:
  // pointers to main's own, so that those the toolkit takes out as its
  // options are told apart from those it leaves.
  std::vector<const char*> unknown;
  // main's arguments as given, the program's name first.
  std::vector<std::string> arguments;

  // DISPLAY, WAYLAND_DISPLAY and QT_QPA_PLATFORM as the user set them:
  // "DISPLAY=:1, QT_QPA_PLATFORM=xcb"; empty when none is set. (In a run
  // again, the offscreen platform is the program's, not the user's.)
  std::string display_setting;
  // This is the program's run again on the offscreen platform.
  bool run_again = false;
  // A run that needs no window, with no display and no platform named: the
  // program chooses the offscreen platform.
  bool offscreen_platform = false;
  // A run that needs no window, with a display named but no platform: if
  // the display cannot be opened, the program runs again offscreen.
  bool offscreen_when_no_display = false;

  // Whether the offscreen platform is the program's choice, not the user's.
  bool platform_chosen_by_program() const { return run_again || offscreen_platform; }
};

// Reads the arguments and the environment; changes neither.
start_options read_start_options(int argc, const char* const argv[]);

#endif
