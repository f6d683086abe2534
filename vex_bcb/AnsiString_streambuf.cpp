/*
 * Gathers stream output into one AnsiString: characters go into a zero-filled put area, and each
 * sync appends them to the text, refills the area with zeros and runs the pump. str syncs first,
 * so it returns everything written so far.
 */
#include "vex_bcb/AnsiString_streambuf.h"

#include <cstring>
#include <utility>

namespace vex_bcb {

namespace {
constexpr std::size_t buffer_size = 260;
}

AnsiString_streambuf::AnsiString_streambuf(std::function<void()> pump) : m_pump(std::move(pump)) {}

AnsiString_streambuf::~AnsiString_streambuf() { sync(); }

int AnsiString_streambuf::sync() {
  // The buffer is still empty before the first allocation, so the first sync appends nothing.
  if (!m_buffer.empty()) {
    // The written characters end at the first zero of the zero-filled buffer.
    const std::size_t n = ::strnlen(m_buffer.data(), m_buffer.size());
    m_text += AnsiString(m_buffer.data(), n);
  }
  m_buffer.clear();
  doallocate();
  if (m_pump) m_pump();
  return 0;
}

// With no put area yet, the first character lands here, and sync allocates the area before pptr is
// used.
AnsiString_streambuf::int_type AnsiString_streambuf::overflow(int_type c) {
  sync();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return 0;
}

std::streamsize AnsiString_streambuf::doallocate() {
  m_buffer.assign(buffer_size, '\0');
  setp(m_buffer.data(), m_buffer.data() + m_buffer.size());
  return static_cast<std::streamsize>(buffer_size);
}

const AnsiString& AnsiString_streambuf::str() {
  sync();
  return m_text;
}

void AnsiString_streambuf::Clear() {
  m_text = AnsiString();
  m_buffer.clear();
  doallocate();
}

}  // namespace vex_bcb
