#include "stdplus/file_replace.h"

#include <cerrno>
#include <climits>
#include <ctime>
#include <mutex>
#include <optional>
#include <set>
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

// Whether a name in the folder is a temporary file that no replacement is
// still writing: one unchanged for a minute whose process has ended, or is
// this one (which has made no temporary file there before it looked: the
// number is an earlier process's), or one in the form of earlier versions
// (eight digits, no process). The process of a file that a run in another
// process namespace writes (a container sharing the folder) is unknown
// here: its age is what spares the file while that run writes it.
bool abandoned_temporary(const std::string& folder, const std::string& name) {
  const std::string_view n(name);
  if (n.size() <= temporary_prefix.size() + temporary_suffix.size() || n.substr(0, temporary_prefix.size()) != temporary_prefix ||
      n.substr(n.size() - temporary_suffix.size()) != temporary_suffix)
    return false;
  const std::string_view middle = n.substr(0, n.size() - temporary_suffix.size() + 1);
  struct stat info {};
  const std::string path = folder + name;
  if (::lstat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode) || info.st_uid != ::geteuid()) return false;
  if (std::time(nullptr) - info.st_mtime <= 60) return false;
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
  return digits_until(middle, at, '.', serial) && at + 1 == middle.size() && at - temporary_prefix.size() == 8;
}

// Removes what earlier replacements that were killed left in the folder,
// the first time the process replaces a file there: a folder is listed
// once a run, however many outputs go there (the data home may hold
// thousands of files of other programs). A forked process is a run of its
// own.
void remove_abandoned_temporaries(const std::string& folder) {
  static std::mutex guard;
  static std::set<std::string> looked_into;
  static pid_t looked_by = 0;
  const std::lock_guard<std::mutex> lock(guard);
  if (looked_by != ::getpid()) {
    looked_into.clear();
    looked_by = ::getpid();
  }
  if (!looked_into.insert(folder).second) return;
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
bool write_all(int fd, const char* data, std::size_t size) {
  const auto& write = calls().write;
  std::size_t done = 0;
  while (done < size) {
    errno = 0;
    const ssize_t n = write(fd, data + done, size - done);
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

// Copies what the open file holds into the other file; false with errno
// set on a failure.
bool copy_file_content(int from, int to) {
  std::vector<char> buffer(1 << 16);
  for (off_t at = 0;;) {
    const ssize_t n = ::pread(from, buffer.data(), buffer.size(), at);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) return true;
    if (!write_all(to, buffer.data(), static_cast<std::size_t>(n))) return false;
    at += n;
  }
}

// The cause given for a file that is not replaced because of its kind.
std::string kind_refused(const struct stat& existing) {
  return S_ISDIR(existing.st_mode) ? "it is a folder" : "it is not a regular file";
}

// The folder as the system takes it.
const char* as_folder(const std::string& folder) { return folder.empty() ? "." : folder.c_str(); }

}  // namespace

file_replacement::file_replacement(const std::string& file_name, kind what) : m_kind(what) {
  if (!save_target(native_path(file_name), m_target)) {
    m_cause = system_error_text(errno);
    return;
  }
  // Only a regular file is replaced: a folder, a FIFO, a device or a
  // socket stays, and is never opened.
  struct stat existing {};
  if (::stat(m_target.c_str(), &existing) == 0 && !S_ISREG(existing.st_mode)) {
    m_cause = kind_refused(existing);
    return;
  }
  // A save would replace a read-only file, or add to a read-only folder,
  // which the system lets some users (root) do all the same. An output
  // replaces its file whatever its mark, as an earlier run left it.
  if (m_kind == kind::save && is_read_only(m_target)) {
    m_cause = "it is read-only";
    return;
  }
  m_folder = folder_of(m_target);
  if (is_read_only(as_folder(m_folder))) {
    m_cause = "its folder is read-only";
    return;
  }
  remove_abandoned_temporaries(m_folder);
  // Read and write: should the unnamed file find no name, its bytes are
  // copied into a named one.
  m_fd = calls().open_unnamed(as_folder(m_folder), O_TMPFILE | O_RDWR | O_CLOEXEC, 0666);
  if (m_fd >= 0) {
    m_unnamed = true;
    return;
  }
  // A file system without unnamed files takes a temporary name.
  if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    m_cause = system_error_text(errno);
    return;
  }
  m_fd = create_temporary(m_folder, m_temporary);
  if (m_fd < 0) m_cause = system_error_text(errno);
}

file_replacement::~file_replacement() {
  if (!m_done) remove_new_file();
}

bool file_replacement::write(const char* data, std::size_t size) {
  if (!m_cause.empty() || m_done) return false;
  if (write_all(m_fd, data, size)) return true;
  m_cause = system_error_text(errno);
  return false;
}

void file_replacement::fail(const std::string& cause) {
  if (m_cause.empty()) m_cause = cause;
}

bool file_replacement::name_new_file() {
  if (!m_unnamed) return true;
  if (link_unnamed(m_fd, m_folder, m_temporary)) {
    m_unnamed = false;
    return true;
  }
  // Without the process's file links the unnamed file cannot be named:
  // its bytes go into a named one.
  if (errno != ENOENT) return false;
  std::string named;
  const int fd = create_temporary(m_folder, named);
  if (fd < 0) return false;
  const bool copied = copy_file_content(m_fd, fd);
  const int error = errno;
  ::close(m_fd);
  m_fd = fd;
  m_unnamed = false;
  m_temporary = named;
  errno = error;
  return copied;
}

std::string file_replacement::put_in_place() {
  if (m_done) return m_cause;
  m_done = true;
  // The file may have changed since the new one was made: its kind and
  // permissions are those it has now.
  struct stat existing {};
  std::optional<mode_t> mode;
  if (m_cause.empty() && ::stat(m_target.c_str(), &existing) == 0) {
    if (!S_ISREG(existing.st_mode))
      m_cause = kind_refused(existing);
    else
      mode = existing.st_mode;
  }
  // An output need not outlast a crash of the system: it is not forced to
  // the disk, which would cost milliseconds for every log.
  if (m_cause.empty() && (!name_new_file() || (mode && ::fchmod(m_fd, *mode & 07777) != 0) ||
                          (m_kind == kind::save && ::fsync(m_fd) != 0)))
    m_cause = system_error_text(errno);
  if (m_fd >= 0 && ::close(m_fd) != 0 && m_cause.empty()) m_cause = system_error_text(errno);
  m_fd = -1;
  if (m_cause.empty()) {
    // An output's earlier file goes first: a file renamed over another is
    // forced to the disk by some file systems (ext4), which would cost
    // milliseconds for every log. The name holds the earlier file or none
    // meanwhile, never a partial one.
    if (m_kind == kind::output && mode) ::unlink(m_target.c_str());
    if (calls().rename(m_temporary.c_str(), m_target.c_str()) == 0) return m_cause;
    m_cause = system_error_text(errno);
  }
  remove_new_file();
  // No file of an earlier run stays to be taken for this one's.
  struct stat earlier {};
  if (m_kind == kind::output && !m_target.empty() && ::stat(m_target.c_str(), &earlier) == 0 &&
      S_ISREG(earlier.st_mode))
    ::unlink(m_target.c_str());
  return m_cause;
}

void file_replacement::remove_new_file() noexcept {
  if (m_fd >= 0) ::close(m_fd);
  m_fd = -1;
  if (!m_temporary.empty()) ::unlink(m_temporary.c_str());
  m_temporary.clear();
}

void replace_file(const std::string& file_name, const std::string& bytes) {
  file_replacement file(file_name, file_replacement::kind::save);
  file.write(bytes.data(), bytes.size());
  const std::string cause = file.put_in_place();
  if (!cause.empty()) refuse(file_name, cause);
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
