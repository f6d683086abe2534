#include "stdplus/runtime_check.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(RuntimeCheck, TextNamesConditionSourceAndLine) {
  void* m_system = nullptr;
  try {
    STDPLUS_RUNTIME_CHECK_AT(m_system, "analysis/structure_element.h", 29);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "Runtime failure: (m_system) Location:analysis/structure_element.h(29):");
  }
  try {
    STDPLUS_RUNTIME_CHECK(1 + 1 == 3);
    FAIL() << "no exception";
  } catch (const std::runtime_error& e) {
    const std::string text = e.what();
    EXPECT_EQ(text.rfind("Runtime failure: (1 + 1 == 3) Location:tests/stdplus/runtime_check_test.cpp(", 0), 0u) << text;
  }
  EXPECT_NO_THROW(STDPLUS_RUNTIME_CHECK(true));
}

// The check's own type, so that callers tell it from every other error by
// its type, not by its text; it stays a std::runtime_error for the rest.
TEST(RuntimeCheck, RaisesItsOwnType) {
  EXPECT_THROW(STDPLUS_RUNTIME_CHECK(false), stdplus::runtime_check_failure);
  EXPECT_THROW(STDPLUS_RUNTIME_CHECK_AT(false, "a.cpp", 1), std::runtime_error);
}
