#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "stdplus/files.h"
#include "stdplus/windows/check_win32_call.h"
#include "vcl/native_path.h"

namespace stdplus {
namespace {

// Error texts name this fixed location of the copy check.
constexpr const char* copy_check_source = "stdplus/file_copy.cpp";
constexpr long copy_check_line = 9;

// Closes a descriptor without disturbing errno.
void close_quietly(int fd) {
  const int saved = errno;
  ::close(fd);
  errno = saved;
}

bool write_all(int fd, const char* data, ssize_t size) {
  while (size > 0) {
    const ssize_t written = ::write(fd, data, static_cast<std::size_t>(size));
    if (written < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data += written;
    size -= written;
  }
  return true;
}

// The system's file copy: true on success; on failure false with errno set
// and no partly written destination left behind. The copy keeps the source's
// permission bits and modification time.
bool copy_file(const std::string& source, const std::string& dest, bool fail_if_exists) {
  // Not waiting for a writer, should the source be a FIFO: only a regular
  // file is copied.
  const int in = ::open(native_path(source).c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (in < 0) return false;
  struct stat in_stat {};
  if (::fstat(in, &in_stat) != 0) {
    close_quietly(in);
    return false;
  }
  if (!S_ISREG(in_stat.st_mode)) {
    ::close(in);
    errno = S_ISDIR(in_stat.st_mode) ? EISDIR : EINVAL;
    return false;
  }

  const std::string dest_native = native_path(dest);
  int flags = O_WRONLY | O_CREAT | O_CLOEXEC;
  if (fail_if_exists) flags |= O_EXCL;
  const int out = ::open(dest_native.c_str(), flags, in_stat.st_mode & 0777);
  if (out < 0) {
    close_quietly(in);
    return false;
  }
  // Truncating only after this test keeps a copy onto the source itself from
  // destroying the source.
  struct stat out_stat {};
  if (::fstat(out, &out_stat) != 0) {
    close_quietly(out);
    close_quietly(in);
    return false;
  }
  if (out_stat.st_dev == in_stat.st_dev && out_stat.st_ino == in_stat.st_ino) {
    ::close(out);
    ::close(in);
    errno = EBUSY;
    return false;
  }

  bool ok = ::ftruncate(out, 0) == 0;
  char buffer[65536];
  while (ok) {
    const ssize_t got = ::read(in, buffer, sizeof buffer);
    if (got < 0) {
      if (errno == EINTR) continue;
      ok = false;
    } else if (got == 0) {
      break;
    } else {
      ok = write_all(out, buffer, got);
    }
  }
  if (ok) {
    const struct timespec times[2] = {in_stat.st_atim, in_stat.st_mtim};
    ::futimens(out, times);
  }
  if (::close(out) != 0) ok = false;
  close_quietly(in);
  if (!ok) {
    const int saved = errno;
    ::unlink(dest_native.c_str());
    errno = saved;
  }
  return ok;
}

}  // namespace

void file_copy(const std::string& source, const std::string& dest, bool fail_if_exists) {
  windows::check_win32_call(copy_file(source, dest, fail_if_exists),
                            "CopyFile( source.c_str() , dest.c_str() , fail_if_exists )",
                            copy_check_source, copy_check_line);
}

}  // namespace stdplus
