#ifndef TESTS_COMMON_ERROR_TEXT_H
#define TESTS_COMMON_ERROR_TEXT_H

// The text of the standard exception that a call raises, or "no exception".

#include <exception>
#include <string>

namespace test_support {

template <class F>
std::string error_text(F&& f) {
  try {
    f();
  } catch (const std::exception& e) {
    return e.what();
  }
  return "no exception";
}

}  // namespace test_support

#endif
