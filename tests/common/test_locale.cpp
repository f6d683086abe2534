/*
 * Sets the locale named in the environment as both the C++ global locale and the C library's
 * locale. When either refuses it, says why on standard error and returns false.
 */
#include "common/test_locale.h"

#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <locale>
#include <stdexcept>

namespace test_support {

bool apply_test_locale() {
  const char* name = std::getenv("BRINDLAST_TEST_LOCALE");
  // Unset or empty means the ordinary run, which is left alone.
  if (name == nullptr || *name == '\0') return true;
  try {
    std::locale::global(std::locale(name));
  } catch (const std::runtime_error&) {
    std::fprintf(stderr,
                 "The locale %s is not installed (tools/deps.sh generates it); the tests "
                 "cannot run under it.\n",
                 name);
    return false;
  }
  if (std::setlocale(LC_ALL, name) == nullptr) {
    std::fprintf(stderr, "The C library cannot take the locale %s.\n", name);
    return false;
  }
  return true;
}

}  // namespace test_support
