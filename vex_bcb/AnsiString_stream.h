#ifndef VEX_BCB_ANSISTRING_STREAM_H
#define VEX_BCB_ANSISTRING_STREAM_H

// An output stream whose text is read back as an AnsiString, for captions
// and messages composed with the standard insertions. Numbers are written in
// the classic locale: a point as the decimal separator, no grouping.

#include <functional>
#include <locale>
#include <ostream>
#include <utility>

#include "vcl/AnsiString.h"
#include "vex_bcb/AnsiString_streambuf.h"

namespace vex_bcb {

// Holds the buffer, so that it is built before the stream that writes into
// it and outlives it.
class AnsiString_stream_base {
 public:
  explicit AnsiString_stream_base(std::function<void()> pump) : m_buf(std::move(pump)) {}
  const AnsiString& str() { return m_buf.str(); }
  void Clear() { m_buf.Clear(); }

 protected:
  AnsiString_streambuf m_buf;
};

class AnsiString_stream : public AnsiString_stream_base, public std::ostream {
 public:
  explicit AnsiString_stream(std::function<void()> pump = nullptr)
      : AnsiString_stream_base(std::move(pump)), std::ostream(&m_buf) {
    imbue(std::locale::classic());
  }
};

}  // namespace vex_bcb

#endif
