/*
 * Splits stream output into list lines: each sync walks the written characters, dropping CR and
 * cutting at LF, and passes each piece to Append with whether it ended a line. Append joins a
 * piece to the last list line while that line is incomplete, and m_last_complete carries across
 * syncs.
 */
#include "vex_bcb/TStrings_streambuf.h"

#include <cstring>
#include <string>
#include <utility>

namespace vex_bcb {

namespace {
constexpr std::size_t buffer_size = 4096;
}

TStrings_streambuf::TStrings_streambuf(TStrings* list, std::function<void()> notification)
    : m_list(list), m_notification(std::move(notification)) {}

TStrings_streambuf::~TStrings_streambuf() { sync(); }

int TStrings_streambuf::sync() {
  if (!m_buffer.empty()) {
    // The written characters end at the first zero of the zero-filled buffer.
    const std::size_t n = ::strnlen(m_buffer.data(), m_buffer.size());
    std::string piece;
    for (std::size_t i = 0; i < n; ++i) {
      const char c = m_buffer[i];
      if (c == '\n') {
        Append(AnsiString(std::move(piece)), true);
        piece.clear();
      } else if (c != '\r') {
        piece += c;
      }
    }
    // The tail after the last LF goes in as incomplete, so the next flush continues it: "ab\ncd",
    // then "e\n", gives lines "ab" and "cde".
    Append(AnsiString(std::move(piece)), false);
  }
  m_buffer.clear();
  doallocate();
  if (m_notification) m_notification();
  return 0;
}

TStrings_streambuf::int_type TStrings_streambuf::overflow(int_type c) {
  sync();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return 0;
}

std::streamsize TStrings_streambuf::doallocate() {
  m_buffer.assign(buffer_size, '\0');
  setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
  return static_cast<std::streamsize>(buffer_size);
}

void TStrings_streambuf::Append(const AnsiString& text, bool complete) {
  // An empty piece that ends a line, as between two LFs, adds no line but still closes the last
  // one.
  if (text.IsEmpty()) {
    if (complete) m_last_complete = true;
    return;
  }
  const int count = m_list->Count();
  if (count == 0 || m_last_complete)
    m_list->Add(text);
  else
    m_list->Put(count - 1, m_list->Get(count - 1) + text);
  m_last_complete = complete;
}

}  // namespace vex_bcb
