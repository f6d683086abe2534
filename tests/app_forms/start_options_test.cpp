// What the start-up reads from its arguments and environment: the run they
// ask for, the arguments that are none of the program's options, and the
// platform the program chooses or falls back on, by what the user set.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/forms/start_options.h"
#include "common/scoped_env.h"

namespace {

using test_support::scoped_env;

start_options read(const std::vector<const char*>& arguments) {
  std::vector<const char*> argv{"BrindlastSelector"};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return read_start_options(static_cast<int>(argv.size()), argv.data());
}

TEST(StartOptions, TheRunAndTheUnknownArgumentsAsTheCommandLineReadsEachToken) {
  struct row {
    std::vector<const char*> arguments;
    bool batch;
    bool windowless;
    const char* run;
    std::vector<std::string> unknown;
  };
  const row rows[] = {
      {{}, false, false, "-version", {}},
      {{"-open=a.jdf", "-show-floor-parameters"}, false, false, "-version", {}},
      {{"-version"}, false, true, "-version", {}},
      {{"-analyze:a b.jdf"}, true, true, "-analyze", {}},
      // The batch run comes first, wherever it stands.
      {{"-version", "-analyze=a.jdf"}, true, true, "-analyze", {}},
      // A value after "=" or ":" is the option's, whatever it holds.
      {{"-version=x", "-analyze"}, true, true, "-analyze", {}},
      // Names that only begin like an option, or are spelt otherwise, are
      // none of its options; the toolkit's are not the program's.
      {{"-versions", "-analyse=a.jdf", "--version", "-platform", "xcb", "a.jdf", ""},
       false,
       false,
       "-version",
       {"-versions", "-analyse=a.jdf", "--version", "-platform", "xcb", "a.jdf", ""}},
  };
  const scoped_env display("DISPLAY", ":0");
  for (const row& r : rows) {
    const start_options start = read(r.arguments);
    SCOPED_TRACE(r.arguments.empty() ? "no arguments" : r.arguments.front());
    EXPECT_EQ(start.batch, r.batch);
    EXPECT_EQ(start.windowless, r.windowless);
    EXPECT_EQ(start.windowless_run, r.run);
    EXPECT_EQ(std::vector<std::string>(start.unknown.begin(), start.unknown.end()), r.unknown);
    ASSERT_EQ(start.arguments.size(), r.arguments.size() + 1);
    EXPECT_EQ(start.arguments[0], "BrindlastSelector");
  }
  // The unknown arguments are main's own, so that those still among the
  // arguments once the toolkit has taken its options can be told apart.
  const char* argv[] = {"BrindlastSelector", "-frobnicate", "-version"};
  const start_options start = read_start_options(3, argv);
  ASSERT_EQ(start.unknown.size(), 1u);
  EXPECT_EQ(start.unknown[0], argv[1]);
}

TEST(StartOptions, ThePlatformFollowsWhatTheUserSet) {
  struct row {
    const char* name;
    const char* display;
    const char* wayland;
    const char* platform;
    const char* mark;
    const char* argument;
    // What the start-up reads.
    const char* setting;
    bool offscreen_platform;
    bool offscreen_when_no_display;
    bool chosen_by_program;
  };
  const row rows[] = {
      {"nothing set, -version", nullptr, nullptr, nullptr, nullptr, "-version", "", true, false, true},
      {"nothing set, the window", nullptr, nullptr, nullptr, nullptr, "-open=a.jdf", "", false, false, false},
      {"a display, -analyze", ":9", nullptr, nullptr, nullptr, "-analyze=a.jdf", "DISPLAY=:9", false, true, false},
      {"a Wayland display, -version", nullptr, "wayland-9", nullptr, nullptr, "-version",
       "WAYLAND_DISPLAY=wayland-9", false, true, false},
      {"a display, the window", ":9", nullptr, nullptr, nullptr, "", "DISPLAY=:9", false, false, false},
      // A platform the user chose stands.
      {"a platform, -version", ":9", nullptr, "xcb", nullptr, "-version", "DISPLAY=:9, QT_QPA_PLATFORM=xcb", false,
       false, false},
      {"an empty display counts as none", "", nullptr, nullptr, nullptr, "-version", "", true, false, true},
      // The run again has the program's platform, not the user's, and
      // chooses none.
      {"the run again", ":9", nullptr, "offscreen", "1", "-version", "DISPLAY=:9", false, false, true},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.name);
    const scoped_env display("DISPLAY", r.display);
    const scoped_env wayland("WAYLAND_DISPLAY", r.wayland);
    const scoped_env platform("QT_QPA_PLATFORM", r.platform);
    const scoped_env mark(offscreen_run_mark, r.mark);
    const start_options start = read(r.argument[0] != '\0' ? std::vector<const char*>{r.argument}
                                                           : std::vector<const char*>{});
    EXPECT_EQ(start.display_setting, r.setting);
    EXPECT_EQ(start.offscreen_platform, r.offscreen_platform);
    EXPECT_EQ(start.offscreen_when_no_display, r.offscreen_when_no_display);
    EXPECT_EQ(start.platform_chosen_by_program(), r.chosen_by_program);
    EXPECT_EQ(start.run_again, r.mark != nullptr);
  }
}

}  // namespace
