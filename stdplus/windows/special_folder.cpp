/*
 * Finds the user's local application-data folder on a POSIX system. special_folder_path accepts
 * only CSIDL_LOCAL_APPDATA and calls local_app_data, which takes an absolute $XDG_DATA_HOME or
 * else the home folder plus ".local/share", trims trailing slashes and creates the folders. An
 * empty result becomes the runtime_error.
 */
#include "stdplus/windows/special_folder.h"

#include <cstdlib>
#include <stdexcept>
#include <vector>

#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace stdplus::windows {
namespace {

// Uses $HOME only when absolute, else the password entry of the real user; empty when neither
// gives an absolute path.
std::string home_folder() {
  const char* home = std::getenv("HOME");
  if (home != nullptr && *home == '/') return home;
  std::vector<char> buffer(16384);
  struct passwd entry {};
  struct passwd* found = nullptr;
  if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found &&
      found->pw_dir && *found->pw_dir == '/')
    return found->pw_dir;
  return std::string();
}

// Creates the folder and its missing parents; failures are left for the
// callers' own file operations to report.
void make_folders(const std::string& path) {
  // The search starts at index 1 so the root is skipped: "/a/b" makes "/a", then "/a/b" below.
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos;
       slash = path.find('/', slash + 1))
    ::mkdir(path.substr(0, slash).c_str(), 0700);
  ::mkdir(path.c_str(), 0700);
}

std::string local_app_data() {
  // Only an absolute $XDG_DATA_HOME counts; a relative one is ignored.
  const char* data_home = std::getenv("XDG_DATA_HOME");
  std::string path;
  if (data_home != nullptr && *data_home == '/') {
    path = data_home;
  } else {
    const std::string home = home_folder();
    if (home.empty()) return std::string();
    path = home + (home.back() == '/' ? "" : "/") + ".local/share";
  }
  while (path.size() > 1 && path.back() == '/') path.pop_back();
  make_folders(path);
  return path;
}

}  // namespace

std::string special_folder_path(int folder) {
  const std::string path = folder == CSIDL_LOCAL_APPDATA ? local_app_data() : std::string();
  if (path.empty()) throw std::runtime_error("SHGetSpecialFolderLocation failed");
  // A root "/" already ends in the separator and is returned unchanged.
  return path.back() == '/' ? path : path + '/';
}

}  // namespace stdplus::windows
