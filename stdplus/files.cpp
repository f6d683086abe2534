#include "stdplus/files.h"

#include <cerrno>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
#include <glob.h>
#include <locale.h>
#include <string.h>
#include <unistd.h>
#include <sys/stat.h>

#include "stdplus/scope_exit.h"
#include "vcl/native_path.h"

namespace stdplus {
namespace {

// The text as a search pattern: "*" and "?" are wildcards unless literal
// is set; everything else (brackets too) stands for itself.
std::string search_pattern(const std::string& native, bool literal) {
  std::string pattern;
  for (const char c : native) {
    if (c == '[' || c == ']' || c == '\\' || (literal && (c == '*' || c == '?'))) pattern += '\\';
    pattern += c;
  }
  return pattern;
}

// The first entry that a search for the pattern finds, as the system's
// find-first-file would: "*" and "?" also match names that begin with a dot.
std::optional<std::string> find_first_of_pattern(const std::string& pattern) {
  glob_t found{};
  std::optional<std::string> first;
  if (::glob(pattern.c_str(), GLOB_PERIOD, nullptr, &found) == 0 && found.gl_pathc > 0)
    first = found.gl_pathv[0];
  ::globfree(&found);
  return first;
}

// The first entry that a search for the path finds ("*" and "?" are
// wildcards).
std::optional<std::string> find_first(const std::string& path) {
  return find_first_of_pattern(search_pattern(native_path(path), false));
}

bool is_folder(const std::string& native) {
  struct stat info {};
  return ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool file_exists(const std::string& path) {
  return !path.empty() && find_first(path).has_value();
}

bool path_exists(const std::string& path) {
  struct stat info {};
  return !path.empty() && ::stat(native_path(path).c_str(), &info) == 0;
}

bool file_exists_in(const std::string& folder, const std::string& name) {
  if (name.empty()) return false;
  std::string native_folder = native_path(folder);
  if (!native_folder.empty() && native_folder.back() != '/') native_folder += '/';
  return find_first_of_pattern(search_pattern(native_folder, true) + search_pattern(native_path(name), false))
      .has_value();
}

bool directory_exists(const std::string& path) {
  if (path.empty()) return false;
  const char last = path.back();
  // A trailing separator looks into the folder: the answer is whether that
  // folder exists (the file system's root included).
  if (last == '\\' || last == '/') return is_folder(native_path(path));
  const std::optional<std::string> first = find_first(path);
  return first && is_folder(*first);
}

void create_directory(const std::string& path, bool fail_if_exists) {
  if (::mkdir(native_path(path).c_str(), 0777) == 0) return;
  const int error = errno;
  if (error == EEXIST && !fail_if_exists && directory_exists(path)) return;
  std::string text;
  try {
    std::ostringstream s;
    s.imbue(std::locale::classic());
    s << "Error (0x" << std::hex << error << ")" << " creating directory \"" << path << '"';
    text = s.str();
  } catch (...) {
    text = "Error creating directory";
  }
  throw std::runtime_error(text);
}

std::string system_error_text(int error) {
  // The C locale has no translations.
  static const locale_t c_locale = ::newlocale(LC_ALL_MASK, "C", locale_t{});
  if (c_locale == locale_t{}) return "error " + std::to_string(error);
  return ::strerror_l(error, c_locale);
}

bool is_read_only(const std::string& path) {
  const std::string native = native_path(path);
  struct stat info {};
  if (::stat(native.c_str(), &info) != 0) return false;
  if ((info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return true;
  return ::access(native.c_str(), W_OK) != 0 && (errno == EACCES || errno == EROFS || errno == EPERM);
}

std::string regular_file_bytes(const std::string& path, std::uintmax_t max_size, std::string_view kind) {
  const auto refuse = [&](const char* what, const std::string& cause) {
    throw std::runtime_error(std::string(what) + " file \"" + path + "\": " + cause);
  };
  const auto too_large = [&](std::uintmax_t size) {
    throw file_too_large("Could not open file \"" + path + "\": it is " + std::to_string(size) +
                         " bytes long, larger than any " + std::string(kind) + " can be");
  };
  struct stat info {};
  const auto check_kind = [&] {
    // A folder opens but cannot be read.
    if (S_ISDIR(info.st_mode)) refuse("Could not read", system_error_text(EISDIR));
    if (!S_ISREG(info.st_mode))
      throw not_a_regular_file("Could not open file \"" + path + "\": it is not a regular file");
  };
  // The kind is looked at before the file is opened (opening a device may
  // act on it), and again on what was opened.
  const std::string native = native_path(path);
  if (::stat(native.c_str(), &info) == 0) check_kind();
  // Not waiting for a writer, should a FIFO take the file's place.
  const int fd = ::open(native.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) refuse("Could not open", system_error_text(errno));
  const scope_exit close_at_end([fd] { ::close(fd); });
  if (::fstat(fd, &info) != 0) refuse("Could not read", system_error_text(errno));
  check_kind();
  const auto size = static_cast<std::uintmax_t>(info.st_size);
  if (max_size != 0 && size > max_size) too_large(size);

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(size));
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      refuse("Could not read", system_error_text(errno));
    }
    bytes.append(buffer, static_cast<std::size_t>(n));
    // A file that grows while it is read.
    if (max_size != 0 && bytes.size() > max_size) too_large(bytes.size());
  }
  return bytes;
}

std::tm local_time() {
  const std::time_t now = std::time(nullptr);
  std::tm result{};
  ::localtime_r(&now, &result);
  return result;
}

std::string directory_of(const std::string& path) {
  const std::size_t last = path.find_last_of("/\\:");
  if (last == std::string::npos) return path;
  return path.substr(0, last + 1);
}

}  // namespace stdplus
