// The main of every test program. With BRINDLAST_TEST_LOCALE set it first
// makes that locale the C and C++ global locale, as the desktop program's
// toolkit does with the user's locale when it starts, so that the suite
// shows that no text of the engine depends on it. A locale that cannot be
// set fails the run: the tests would otherwise pass without having run
// under it.

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <stdexcept>

#include <gtest/gtest.h>

int main(int argc, char** argv) {
  if (const char* name = std::getenv("BRINDLAST_TEST_LOCALE"); name != nullptr && *name != '\0') {
    try {
      std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      std::fprintf(stderr,
                   "The locale %s is not installed (tools/deps.sh generates it); the tests "
                   "cannot run under it.\n",
                   name);
      return 1;
    }
    if (std::setlocale(LC_ALL, name) == nullptr) {
      std::fprintf(stderr, "The C library cannot take the locale %s.\n", name);
      return 1;
    }
  }
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
