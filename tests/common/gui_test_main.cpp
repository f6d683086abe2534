// The main of the tests that need the display: the application object (with
// its error display) and the exception bridge exist for every test. No
// application is made when the tests are only listed, so the build can list
// them without a display. The test locale is applied after the application
// is made, since the toolkit sets the C library's locale from the
// environment when it starts. The home folder of the program is its own,
// set before the toolkit reads it.

#include <gtest/gtest.h>

#include <memory>

#include "common/private_home.h"
#include "common/test_locale.h"
#include "vcl/qt/Application.h"
#include "vex_bcb/TranslateCppException.h"

int main(int argc, char** argv) {
  const test_support::private_home home;
  ::testing::InitGoogleTest(&argc, argv);
  std::unique_ptr<vcl::Application> app;
  if (!GTEST_FLAG_GET(list_tests)) {
    app = std::make_unique<vcl::Application>(argc, argv);
    // Boxes nobody sees write after the program's name, as the program's do.
    QCoreApplication::setApplicationName(QStringLiteral("BrindlastSelector"));
    app->SetTitle(QStringLiteral("BrindlastSelector tests"));
  }
  if (!test_support::apply_test_locale()) return 1;
  vex_bcb::install_exception_bridge();
  const int result = RUN_ALL_TESTS();
  vex_bcb::remove_exception_bridge();
  return result;
}
