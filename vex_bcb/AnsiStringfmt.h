#ifndef VEX_BCB_ANSISTRINGFMT_H
#define VEX_BCB_ANSISTRINGFMT_H

// A text builder for one expression:
//   AnsiString caption = vex_bcb::AnsiStringfmt() << "Span " << span << "'";

#include <ostream>

#include "vcl/AnsiString.h"
#include "vex_bcb/AnsiString_stream.h"

namespace vex_bcb {

class AnsiStringfmt {
 public:
  template <class T>
  AnsiStringfmt& operator<<(const T& value) {
    m_stream << value;
    return *this;
  }
  // Manipulators such as std::fixed and std::endl.
  AnsiStringfmt& operator<<(std::ostream& (*manipulator)(std::ostream&)) {
    m_stream << manipulator;
    return *this;
  }
  AnsiString str() { return m_stream.str(); }
  operator AnsiString() { return str(); }

 private:
  AnsiString_stream m_stream;
};

}  // namespace vex_bcb

#endif
