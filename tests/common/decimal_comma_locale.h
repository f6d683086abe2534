#ifndef TESTS_COMMON_DECIMAL_COMMA_LOCALE_H
#define TESTS_COMMON_DECIMAL_COMMA_LOCALE_H

// While it lives, the locale de_DE.UTF-8 (a decimal comma, thousands
// grouped with points) is the C and the C++ global locale, as the user's
// locale is in the desktop program once its toolkit has started. The
// locale must be installed (tools/deps.sh generates it): without it the
// test fails rather than passing without having run under it.

#include <clocale>
#include <locale>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace test_support {

class decimal_comma_locale {
 public:
  static constexpr const char* name = "de_DE.UTF-8";

  decimal_comma_locale() : m_previous_c(std::setlocale(LC_ALL, nullptr)) {
    try {
      m_previous_cpp = std::locale::global(std::locale(name));
    } catch (const std::runtime_error&) {
      ADD_FAILURE() << "The locale " << name << " is not installed (tools/deps.sh generates it).";
      return;
    }
    m_active = std::setlocale(LC_ALL, name) != nullptr;
    if (!m_active) ADD_FAILURE() << "The C library cannot take the locale " << name << ".";
  }
  ~decimal_comma_locale() {
    std::locale::global(m_previous_cpp);
    std::setlocale(LC_ALL, m_previous_c.c_str());
  }
  decimal_comma_locale(const decimal_comma_locale&) = delete;
  decimal_comma_locale& operator=(const decimal_comma_locale&) = delete;

  bool active() const { return m_active; }

 private:
  std::string m_previous_c;
  std::locale m_previous_cpp;
  bool m_active = false;
};

}  // namespace test_support

#endif
