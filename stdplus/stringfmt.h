#ifndef STDPLUS_STRINGFMT_H
#define STDPLUS_STRINGFMT_H

// Text builder: stdplus::stringfmt() << "span " << 12.5 << " in" converts to
// the standard string "span 12.5 in". Values are written with the stream's
// defaults in the classic locale, as stdplus::to_string writes them.

#include <locale>
#include <sstream>
#include <string>

namespace stdplus {

class stringfmt {
 public:
  stringfmt() { m_stream.imbue(std::locale::classic()); }

  template <class T>
  stringfmt& operator<<(const T& value) {
    m_stream << value;
    return *this;
  }

  std::string str() const { return m_stream.str(); }
  operator std::string() const { return m_stream.str(); }

 private:
  std::ostringstream m_stream;
};

}  // namespace stdplus

#endif
