#ifndef STDPLUS_FORMAT_H
#define STDPLUS_FORMAT_H

// Format-string text builder over boost::format, always in the classic
// locale: stdplus::format("%1% of %2%") % a % b, or printf-style directives
// such as "%0.2f". Too few values, or an ill-formed format string, raise the
// Boost formatter's own errors.

#include <locale>
#include <ostream>
#include <string>

#include <boost/format.hpp>

namespace stdplus {

class format {
 public:
  explicit format(const std::string& format_string)
      : m_format(format_string, std::locale::classic()) {}
  explicit format(const char* format_string)
      : m_format(format_string, std::locale::classic()) {}

  // Feeds the next value.
  template <class T>
  format& operator%(const T& value) {
    m_format % value;
    return *this;
  }

  // The formatted text; raises boost::io::too_few_args when values are missing.
  std::string str() const { return m_format.str(); }

  friend std::ostream& operator<<(std::ostream& os, const format& f) { return os << f.m_format; }

 private:
  boost::format m_format;
};

}  // namespace stdplus

#endif
