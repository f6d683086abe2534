// The main of the tests under a window manager: a virtual X server with a
// window manager on it for the whole test program, and the application on
// that display (Qt's X platform). Where either cannot start, the
// application is made on the offscreen platform and every test is skipped,
// naming why (the fixtures ask virtual_screen_failed). Otherwise as the
// main of the other tests that show windows (gui_test_main.cpp).

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "common/private_home.h"
#include "common/test_locale.h"
#include "vcl/qt/Application.h"
#include "vex_bcb/TranslateCppException.h"
#include "window_manager/virtual_screen.h"

// Under LeakSanitizer (tools/sanitize.sh): Qt's X platform reaches the
// session bus through libdbus, which keeps a buffer of its own to the end.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

namespace {
std::string screen_failure;
test_support::virtual_screen* running_screen = nullptr;
}  // namespace

namespace test_support {
const std::string& virtual_screen_failed() { return screen_failure; }
const virtual_screen& the_virtual_screen() { return *running_screen; }
}  // namespace test_support

int main(int argc, char** argv) {
  const test_support::private_home home;
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<test_support::virtual_screen> screen;
  std::unique_ptr<vcl::Application> app;
  if (!GTEST_FLAG_GET(list_tests)) {
    screen = std::make_unique<test_support::virtual_screen>(1920, 1080);
    screen_failure = screen->failed();
    if (screen_failure.empty()) {
      running_screen = screen.get();
      ::setenv("DISPLAY", screen->display().c_str(), 1);
      ::unsetenv("WAYLAND_DISPLAY");
      ::setenv("QT_QPA_PLATFORM", "xcb", 1);
    } else {
      ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    app = std::make_unique<vcl::Application>(argc, argv);
    app->SetTitle(QStringLiteral("BrindlastSelector tests"));
  }
  if (!test_support::apply_test_locale()) return 1;
  vex_bcb::install_exception_bridge();
  const int result = RUN_ALL_TESTS();
  vex_bcb::remove_exception_bridge();
  // The application's connection goes before its server.
  app.reset();
  return result;
}
