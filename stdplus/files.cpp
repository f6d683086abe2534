#include "stdplus/files.h"

#include <cerrno>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>

#include <glob.h>
#include <locale.h>
#include <string.h>
#include <unistd.h>
#include <sys/stat.h>

#include "vcl/native_path.h"

namespace stdplus {
namespace {

// The first entry that a search for the path finds, as the system's
// find-first-file would: "*" and "?" are wildcards and also match names that
// begin with a dot; brackets stand for themselves.
std::optional<std::string> find_first(const std::string& path) {
  std::string pattern;
  for (const char c : native_path(path)) {
    if (c == '[' || c == ']') pattern += '\\';
    pattern += c;
  }
  glob_t found{};
  std::optional<std::string> first;
  if (::glob(pattern.c_str(), GLOB_PERIOD, nullptr, &found) == 0 && found.gl_pathc > 0)
    first = found.gl_pathv[0];
  ::globfree(&found);
  return first;
}

bool is_folder(const std::string& native) {
  struct stat info {};
  return ::stat(native.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

}  // namespace

bool file_exists(const std::string& path) {
  return !path.empty() && find_first(path).has_value();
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
