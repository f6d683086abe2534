#include "vex_bcb/ClassesEx.h"

#include <cerrno>
#include <fcntl.h>
#include <string>
#include <utility>
#include <sys/stat.h>
#include <unistd.h>

#include "stdplus/files.h"
#include "stdplus/scope_exit.h"
#include "vcl/SysUtils.h"
#include "vcl/native_path.h"
#include "vex_bcb/StringsUpdater.h"

namespace {

AnsiString open_error(const AnsiString& file_name) {
  return "Cannot open file \"" + file_name + "\"";
}

}  // namespace

void TStringListEx::LoadFromFileEx(const AnsiString& file_name, unsigned short mode, std::uintmax_t max_size,
                                   const std::string& kind) {
  std::string content = ReadFileEx(file_name, mode, max_size, kind);
  const TStringsUpdater updating(this);
  SetText(AnsiString(std::move(content)));
}

std::string TStringListEx::ReadFileEx(const AnsiString& file_name, unsigned short mode, std::uintmax_t max_size,
                                      const std::string& kind) {
  // Only the access part of the mode matters here: sharing is not enforced
  // on this system. A mode without read access (write only, or fmCreate)
  // cannot be used to load, and a load must not create or truncate a file.
  int flags;
  switch (mode & 0x3) {  // fmCreate has 3 here
    case fmOpenRead: flags = O_RDONLY; break;
    case fmOpenReadWrite: flags = O_RDWR; break;
    default: throw EFOpenError(open_error(file_name));
  }
  // Not waiting for a writer, should the name be a FIFO's; only a regular
  // file is read.
  const int file = ::open(native_path(file_name.str()).c_str(), flags | O_NONBLOCK | O_CLOEXEC);
  if (file < 0) throw EFOpenError(open_error(file_name) + ": " + AnsiString(stdplus::system_error_text(errno)));
  // Closed on every path out of the load.
  const stdplus::scope_exit close_file([file] { ::close(file); });
  struct stat info{};
  if (::fstat(file, &info) != 0)
    throw EFOpenError(open_error(file_name) + ": " + AnsiString(stdplus::system_error_text(errno)));
  if (S_ISDIR(info.st_mode)) throw EFOpenError(open_error(file_name) + ": it is a folder");
  if (!S_ISREG(info.st_mode)) throw EFOpenError(open_error(file_name) + ": it is not a regular file");
  const auto refuse_longer = [&](std::uintmax_t size) {
    if (max_size != 0 && size > max_size)
      throw EFOpenError(open_error(file_name) + ": it is " + AnsiString(std::to_string(size)) +
                        " bytes long, larger than any " + AnsiString(kind) + " can be");
  };
  refuse_longer(static_cast<std::uintmax_t>(info.st_size));

  std::string content;
  char buffer[8192];
  for (;;) {
    const ssize_t n = ::read(file, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      throw EStreamError("Stream read error");
    }
    content.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read.
    refuse_longer(content.size());
  }
  return content;
}
