#ifndef VEX_BCB_TSTRINGS_STREAMBUF_H
#define VEX_BCB_TSTRINGS_STREAMBUF_H

// Stream buffer that turns what is written to it into the lines of a string
// list: text is cut at line feeds, carriage returns are dropped, empty lines
// are not added, and a line that spans two flushes is joined. Characters
// pass through a 4096-character buffer and reach the list at each flush.

#include <functional>
#include <streambuf>
#include <vector>

#include "vcl/AnsiString.h"
#include "vcl/Classes.h"

namespace vex_bcb {

class TStrings_streambuf : public std::streambuf {
 public:
  // list belongs to the caller and must outlive the buffer. notification,
  // when set, runs after every flush (for instance the message pump).
  explicit TStrings_streambuf(TStrings* list, std::function<void()> notification = nullptr);
  ~TStrings_streambuf() override;
  TStrings_streambuf(const TStrings_streambuf&) = delete;
  TStrings_streambuf& operator=(const TStrings_streambuf&) = delete;

  // Puts one piece of text into the list: it starts a new line when the
  // list is empty or its last line is complete, else it continues the last
  // line. An empty piece adds nothing.
  void Append(const AnsiString& text, bool complete);

 protected:
  int sync() override;
  int_type overflow(int_type c) override;
  // (Re)sizes the buffer to 4096 zero characters and makes it the put area.
  virtual std::streamsize doallocate();

 private:
  std::vector<char> m_buffer;
  TStrings* m_list;
  // A text written into a list that already holds lines starts a new line.
  bool m_last_complete = true;
  std::function<void()> m_notification;
};

}  // namespace vex_bcb

#endif
