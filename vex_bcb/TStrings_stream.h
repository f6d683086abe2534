#ifndef VEX_BCB_TSTRINGS_STREAM_H
#define VEX_BCB_TSTRINGS_STREAM_H

// An output stream that writes lines into a string list (see
// TStrings_streambuf). Flush it, or let it go, before reading the list.
// Numbers are written in the classic locale.

#include <functional>
#include <locale>
#include <ostream>
#include <utility>

#include "vcl/Classes.h"
#include "vex_bcb/TStrings_streambuf.h"

namespace vex_bcb {

// Holds the buffer, so that it is built before the stream that writes into
// it and outlives it.
class TStrings_stream_base {
 public:
  TStrings_stream_base(TStrings* list, std::function<void()> notification)
      : m_buf(list, std::move(notification)) {}

 protected:
  TStrings_streambuf m_buf;
};

class TStrings_stream : public TStrings_stream_base, public std::ostream {
 public:
  explicit TStrings_stream(TStrings* list, std::function<void()> notification = nullptr)
      : TStrings_stream_base(list, std::move(notification)), std::ostream(&m_buf) {
    imbue(std::locale::classic());
  }
};

}  // namespace vex_bcb

#endif
