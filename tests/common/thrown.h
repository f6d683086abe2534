#ifndef TESTS_COMMON_THROWN_H
#define TESTS_COMMON_THROWN_H

// The exception_ptr of an object thrown as it is.

#include <exception>

namespace test_support {

template <class T>
std::exception_ptr thrown(T object) {
  try {
    throw object;
  } catch (...) {
    return std::current_exception();
  }
}

}  // namespace test_support

#endif
