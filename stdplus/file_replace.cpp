#include "stdplus/file_replace.h"

#include <cerrno>
#include <climits>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "stdplus/files.h"
#include "vcl/native_path.h"

namespace stdplus {
namespace {

file_replace_calls system_calls() {
  return {[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
          [](const char* folder, int flags, mode_t mode) { return ::open(folder, flags, mode); },
          [](int from_folder, const char* from, int to_folder, const char* to, int flags) {
            return ::linkat(from_folder, from, to_folder, to, flags);
          },
          [](const char* from, const char* to) { return ::rename(from, to); }};
}

// The calls a replacement makes: the system's, or those a test installed.
file_replace_calls& calls() {
  static file_replace_calls in_force = system_calls();
  return in_force;
}

[[noreturn]] void refuse(const std::string& file_name, const std::string& cause) {
  throw std::runtime_error("Could not write file \"" + file_name + "\": " + cause);
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// The file a save replaces: for a symbolic link the file it leads to, so
// that the link stays; a link to nothing leads to the file it names, which
// the save makes. False with errno set when the links cannot be followed
// (a loop: ELOOP).
bool save_target(const std::string& path, std::string& target) {
  std::string current = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat info {};
    if (::lstat(current.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) {
      target = current;
      return true;
    }
    std::string link(PATH_MAX, '\0');
    const ssize_t n = ::readlink(current.c_str(), link.data(), link.size());
    if (n < 0) return false;
    link.resize(static_cast<std::size_t>(n));
    current = !link.empty() && link.front() == '/' ? link : folder_of(current) + link;
  }
  errno = ELOOP;
  return false;
}

// Temporary files are named ".brindlast-save-<process>-<serial>.tmp", so
// that a later save can tell one left by a save that was killed.
constexpr std::string_view temporary_prefix = ".brindlast-save-";
constexpr std::string_view temporary_suffix = ".tmp";

std::string temporary_name(const std::string& folder) {
  static unsigned serial = 0;
  return folder + std::string(temporary_prefix) + std::to_string(::getpid()) + "-" + std::to_string(++serial) +
         std::string(temporary_suffix);
}

// The digits of text from position at up to the first non-digit, which
// must be stop; false when there are none or another character follows.
bool digits_until(std::string_view text, std::size_t& at, char stop, unsigned long long& value) {
  const std::size_t begin = at;
  value = 0;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9' && at - begin < 18)
    value = value * 10 + static_cast<unsigned>(text[at++] - '0');
  return at > begin && at < text.size() && text[at] == stop;
}

// Whether a name in the folder is a temporary file that no save is still
// writing: one of this process (which saves one file at a time), one whose
// process has ended, or one in the form of earlier versions (eight digits,
// no process) that has not changed for a minute.
bool abandoned_temporary(const std::string& folder, const std::string& name) {
  const std::string_view n(name);
  if (n.size() <= temporary_prefix.size() + temporary_suffix.size() || n.substr(0, temporary_prefix.size()) != temporary_prefix ||
      n.substr(n.size() - temporary_suffix.size()) != temporary_suffix)
    return false;
  const std::string_view middle = n.substr(0, n.size() - temporary_suffix.size() + 1);
  struct stat info {};
  const std::string path = folder + name;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return false;
  std::size_t at = temporary_prefix.size();
  unsigned long long process = 0;
  unsigned long long serial = 0;
  if (digits_until(middle, at, '-', process)) {
    ++at;
    if (!digits_until(middle, at, '.', serial) || at + 1 != middle.size()) return false;
    if (process == static_cast<unsigned long long>(::getpid())) return true;
    return process > INT_MAX || (::kill(static_cast<pid_t>(process), 0) != 0 && errno == ESRCH);
  }
  at = temporary_prefix.size();
  if (!digits_until(middle, at, '.', serial) || at + 1 != middle.size() || at - temporary_prefix.size() != 8)
    return false;
  return std::time(nullptr) - info.st_mtime > 60;
}

// Removes what earlier saves that were killed left in the folder.
void remove_abandoned_temporaries(const std::string& folder) {
  DIR* entries = ::opendir(folder.empty() ? "." : folder.c_str());
  if (!entries) return;
  std::vector<std::string> abandoned;
  while (const dirent* entry = ::readdir(entries))
    if (abandoned_temporary(folder, entry->d_name)) abandoned.emplace_back(entry->d_name);
  ::closedir(entries);
  for (const std::string& name : abandoned) ::unlink((folder + name).c_str());
}

// Creates a new, empty file beside the target under a temporary name; -1
// when none can be made. name is set only for a file made here: a name
// that was taken belongs to someone else.
int create_temporary(const std::string& folder, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = temporary_name(folder);
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) name = candidate;
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the unnamed file a temporary name in the folder; false with errno
// set when it cannot be linked there. name is set only once the link is
// made, so that a failure never names a file of someone else.
bool link_unnamed(int fd, const std::string& folder, std::string& name) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::string candidate = temporary_name(folder);
    if (calls().linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW) == 0) {
      name = candidate;
      return true;
    }
    if (errno != EEXIST) return false;
  }
  return false;
}

// Writes the bytes whole; false with errno set on a failure.
bool write_all(int fd, const std::string& bytes) {
  const auto& write = calls().write;
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t size = bytes.size() - done;
    errno = 0;
    const ssize_t n = write(fd, bytes.data() + done, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // A write that takes nothing has run out of room.
      if (n == 0 || errno == 0) errno = ENOSPC;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// Writes the bytes into the open file, gives it the permissions of the file
// it replaces (mode, when there is one) and, when durable, makes it so;
// false with errno set on a failure.
bool fill(int fd, const std::optional<mode_t>& mode, const std::string& bytes, bool durable) {
  if (!write_all(fd, bytes)) return false;
  if (mode && ::fchmod(fd, *mode & 07777) != 0) return false;
  return !durable || ::fsync(fd) == 0;
}

// Runs the writing steps on the open file and closes it: whether all went
// well, with error set to the first failure's (a step's, else the close's).
template <class Steps>
bool write_and_close(int fd, Steps steps, int& error) {
  bool done = steps();
  error = errno;
  if (::close(fd) != 0 && done) {
    done = false;
    error = errno;
  }
  return done;
}

// What is replaced: a file the user saves, or an output of the program (a
// log, a dump), which is written often and never read back.
enum class replacement { save, output };

// The cause given for a file that is not replaced because of its kind.
std::string kind_refused(replacement kind, const struct stat& existing) {
  if (S_ISDIR(existing.st_mode)) return kind == replacement::output ? "it is a folder" : system_error_text(EISDIR);
  return "it is not a regular file";
}

// Writes the bytes as the file (see replace_file); answers the cause of a
// failure, empty when the file was replaced. target is set to the file
// replaced (a link followed) once it is known.
std::string replace_whole(const std::string& file_name, const std::string& bytes, replacement kind,
                          std::string& target) {
  if (!save_target(native_path(file_name), target)) return system_error_text(errno);
  // Only a regular file is replaced: a folder, a FIFO, a device or a
  // socket stays.
  struct stat existing {};
  std::optional<mode_t> mode;
  if (::stat(target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode)) return kind_refused(kind, existing);
    mode = existing.st_mode;
  }
  // A save would replace a read-only file, or add to a read-only folder,
  // which the system lets some users (root) do all the same. An output
  // replaces its file whatever its mark, as an earlier run left it.
  if (kind == replacement::save && is_read_only(target)) return "it is read-only";
  const std::string folder = folder_of(target);
  if (is_read_only(folder.empty() ? "." : folder)) return "its folder is read-only";
  remove_abandoned_temporaries(folder);
  // An output need not outlast a crash of the system: it is not forced to
  // the disk, which would cost milliseconds for every log.
  const bool durable = kind == replacement::save;

  std::string temporary;
  int fd = calls().open_unnamed(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd >= 0) {
    int error = 0;
    if (!write_and_close(
            fd, [&] { return fill(fd, mode, bytes, durable) && link_unnamed(fd, folder, temporary); }, error)) {
      if (!temporary.empty()) ::unlink(temporary.c_str());
      // Without the process's file links the unnamed file cannot be
      // named: the named way below serves.
      if (error != ENOENT) return system_error_text(error);
      temporary.clear();
    }
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return system_error_text(errno);
  }
  if (temporary.empty()) {
    fd = create_temporary(folder, temporary);
    if (fd < 0) return system_error_text(errno);
    int error = 0;
    if (!write_and_close(fd, [&] { return fill(fd, mode, bytes, durable); }, error)) {
      ::unlink(temporary.c_str());
      return system_error_text(error);
    }
  }
  // An output's earlier file goes first: a file renamed over another is
  // forced to the disk by some file systems (ext4), which would cost
  // milliseconds for every log. The name holds the earlier file or none
  // meanwhile, never a partial one.
  if (kind == replacement::output && mode) ::unlink(target.c_str());
  if (calls().rename(temporary.c_str(), target.c_str()) == 0) return std::string();
  const int error = errno;
  ::unlink(temporary.c_str());
  return system_error_text(error);
}

}  // namespace

void replace_file(const std::string& file_name, const std::string& bytes) {
  std::string target;
  const std::string cause = replace_whole(file_name, bytes, replacement::save, target);
  if (!cause.empty()) refuse(file_name, cause);
}

void replace_output_file(const std::string& file_name, const std::string& bytes) {
  std::string target;
  const std::string cause = replace_whole(file_name, bytes, replacement::output, target);
  if (cause.empty()) return;
  // No file of an earlier run stays to be taken for this one's.
  struct stat earlier {};
  if (!target.empty() && ::stat(target.c_str(), &earlier) == 0 && S_ISREG(earlier.st_mode))
    ::unlink(target.c_str());
  refuse(file_name, cause);
}

void set_file_replace_calls(file_replace_calls installed) {
  file_replace_calls system = system_calls();
  if (!installed.write) installed.write = std::move(system.write);
  if (!installed.open_unnamed) installed.open_unnamed = std::move(system.open_unnamed);
  if (!installed.linkat) installed.linkat = std::move(system.linkat);
  if (!installed.rename) installed.rename = std::move(system.rename);
  calls() = std::move(installed);
}

}  // namespace stdplus
