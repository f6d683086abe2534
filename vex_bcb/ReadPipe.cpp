/*
 * Reads exactly the byte count that FIONREAD reports waiting, so the read finds its data already
 * there.
 */
#include "vex_bcb/ReadPipe.h"

#include <cerrno>
#include <sys/ioctl.h>
#include <unistd.h>
#include <vector>

#include "vcl/SysUtils.h"
#include "vcl/debug_output.h"

namespace vex_bcb {

AnsiString ReadPipe(int pipe) {
  int waiting = 0;
  if (::ioctl(pipe, FIONREAD, &waiting) != 0) {
    const int error = errno;
    OutputDebugString("PeekNamedPipe set error to :" + AnsiString(error) + "\n");
    RaiseLastOSError(error);
  }
  // Nothing waiting returns at once, before any read.
  if (waiting <= 0) return AnsiString();
  // One zero byte past the waiting count ends the text.
  std::vector<char> buffer(static_cast<std::size_t>(waiting) + 1, '\0');
  ssize_t n;
  do {
    n = ::read(pipe, buffer.data(), static_cast<std::size_t>(waiting));
  } while (n < 0 && errno == EINTR);
  if (n < 0) {
    const int error = errno;
    // ENOENT and EPIPE are taken as the other end being gone and give the empty text.
    if (error == ENOENT || error == EPIPE) return AnsiString();
    RaiseLastOSError(error);
  }
  return AnsiString(buffer.data());  // up to the first zero byte
}

}  // namespace vex_bcb
