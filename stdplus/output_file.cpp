#include "stdplus/output_file.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "vcl/native_path.h"

namespace stdplus {
namespace {

constexpr std::size_t buffer_size = 64 * 1024;

int not_regular(const struct stat& info) { return S_ISDIR(info.st_mode) ? EISDIR : EINVAL; }

// Closes the descriptor and answers -1, errno being error.
int refuse(int fd, int error) {
  ::close(fd);
  errno = error;
  return -1;
}

}  // namespace

int open_regular_output(const std::string& path, output_mode mode) {
  const std::string native = native_path(path);
  // The kind is looked at before the file is opened (opening a device may
  // act on it), and again on what was opened.
  struct stat info {};
  if (::stat(native.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
    errno = not_regular(info);
    return -1;
  }
  // Not waiting for a reader, should a FIFO take the file's place (with
  // none, the open fails at once).
  int flags = O_WRONLY | O_CREAT | O_NONBLOCK | O_CLOEXEC;
  if (mode == output_mode::append) flags |= O_APPEND;
  const int fd = ::open(native.c_str(), flags, 0666);
  if (fd < 0) return -1;
  if (::fstat(fd, &info) != 0) return refuse(fd, errno);
  if (!S_ISREG(info.st_mode)) return refuse(fd, not_regular(info));
  // A regular file: cut only now that it is known to be one.
  const int status = ::fcntl(fd, F_GETFL);
  if (status < 0 || ::fcntl(fd, F_SETFL, status & ~O_NONBLOCK) != 0) return refuse(fd, errno);
  if (mode == output_mode::truncate && ::ftruncate(fd, 0) != 0) return refuse(fd, errno);
  return fd;
}

output_file::buffer::buffer(const std::string& path, output_mode mode)
    : m_fd(open_regular_output(path, mode)),
      m_mode(mode),
      m_text(buffer_size) {
  setp(m_text.data(), m_text.data() + m_text.size());
}

output_file::buffer::~buffer() {
  if (m_fd < 0) return;
  if (drain() && m_mode == output_mode::rewrite) (void)::ftruncate(m_fd, m_written);
  ::close(m_fd);
}

output_file::buffer::int_type output_file::buffer::overflow(int_type c) {
  if (!drain()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int output_file::buffer::sync() {
  if (m_mode == output_mode::rewrite) return 0;
  return drain() ? 0 : -1;
}

bool output_file::buffer::drain() {
  if (m_fd < 0 || m_failed) return false;
  const char* next = pbase();
  while (next < pptr()) {
    const ssize_t n = ::write(m_fd, next, static_cast<std::size_t>(pptr() - next));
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

output_file::output_file(const std::string& path, output_mode mode) : std::ostream(nullptr), m_buffer(path, mode) {
  init(&m_buffer);
  if (!m_buffer.is_open()) setstate(std::ios::badbit);
}

output_file::~output_file() = default;

}  // namespace stdplus
