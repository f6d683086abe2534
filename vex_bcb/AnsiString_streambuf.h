#ifndef VEX_BCB_ANSISTRING_STREAMBUF_H
#define VEX_BCB_ANSISTRING_STREAMBUF_H

// Stream buffer that collects everything written to it into one AnsiString.
// Characters pass through a 260-character buffer and reach the text at each
// flush: an explicit flush or end of line, a full buffer, str(), or the
// buffer's end.

#include <functional>
#include <streambuf>
#include <string>

#include "vcl/AnsiString.h"

namespace vex_bcb {

class AnsiString_streambuf : public std::streambuf {
 public:
  // pump, when set, runs after every flush (the application's message pump,
  // for long compositions that must keep the window alive).
  explicit AnsiString_streambuf(std::function<void()> pump = nullptr);
  ~AnsiString_streambuf() override;
  AnsiString_streambuf(const AnsiString_streambuf&) = delete;
  AnsiString_streambuf& operator=(const AnsiString_streambuf&) = delete;

  // Flushes, then gives the text collected so far.
  const AnsiString& str();
  // Empties the text and drops the characters not yet flushed.
  void Clear();

 protected:
  int sync() override;
  int_type overflow(int_type c) override;
  // (Re)sizes the buffer to 260 zero characters and makes it the put area.
  virtual std::streamsize doallocate();

 private:
  std::string m_buffer;
  AnsiString m_text;
  std::function<void()> m_pump;
};

}  // namespace vex_bcb

#endif
