/*
 * Sends a stream's text to a file through a 64 KiB put area that reaches the descriptor only when
 * it is full or when the buffer is destroyed. The buffer opens the file for overwriting, and the
 * stream starts bad when it could not. At destruction the rest is written and the file is cut to
 * the bytes written, so a longer earlier file leaves no tail.
 */
#include "joist/pass_log.h"

#include <cerrno>

#include <unistd.h>

#include "stdplus/output_file.h"

namespace brindlast {
namespace {

// Several passes' logs fit, so a log reaches the file once.
constexpr std::size_t buffer_size = 64 * 1024;

}  // namespace

pass_log::buffer::buffer(const std::string& path)
    : m_fd(stdplus::open_regular_output(path, stdplus::output_mode::overwrite)),
      m_text(buffer_size) {
  setp(m_text.data(), m_text.data() + m_text.size());
}

pass_log::buffer::~buffer() {
  if (m_fd < 0) return;
  if (drain()) (void)::ftruncate(m_fd, m_written);
  ::close(m_fd);
}

pass_log::buffer::int_type pass_log::buffer::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

bool pass_log::buffer::drain() {
  if (m_fd < 0 || m_failed) return false;
  const char* next = pbase();
  while (next < pptr()) {
    const ssize_t n = ::write(m_fd, next, static_cast<std::size_t>(pptr() - next));
    // A write interrupted by a signal is retried.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      m_failed = true;
      return false;
    }
    next += n;
    m_written += n;
  }
  setp(m_text.data(), m_text.data() + m_text.size());
  return true;
}

pass_log::pass_log(const std::string& path) : std::ostream(nullptr), m_buffer(path) {
  init(&m_buffer);
  if (!m_buffer.is_open()) setstate(std::ios::badbit);
}

pass_log::~pass_log() = default;

}  // namespace brindlast
