#include "joist/save_joist.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/brindlast_description_file_format.h"
#include "stdplus/files.h"
#include "stdplus/ini_mem.h"
#include "stdplus/to_string.h"
#include "vcl/native_path.h"

namespace brindlast {
namespace {

namespace format = brindlast_description_file_format;

joist_file_calls system_calls() {
  return {[](int fd, const void* data, std::size_t size) { return ::write(fd, data, size); },
          [](const char* folder, int flags, mode_t mode) { return ::open(folder, flags, mode); },
          [](int from_folder, const char* from, int to_folder, const char* to, int flags) {
            return ::linkat(from_folder, from, to_folder, to, flags);
          },
          [](const char* from, const char* to) { return ::rename(from, to); }};
}

// The calls a save makes: the system's, or those a test installed.
joist_file_calls& calls() {
  static joist_file_calls in_force = system_calls();
  return in_force;
}

std::string item_section(std::string_view list, int index) {
  std::string name(list);
  return name.append("/").append(std::to_string(index));
}

// A joist file keeps each value on one line: a value with a line break
// would be cut there on reading, and the text after the break read as a
// line of its own, another key or a section, so that the file would open
// as another joist. Such a value is refused, naming its section and key.
void refuse_line_breaks(const stdplus::ini_mem& document, std::string_view section) {
  if (!document.has_section(section)) return;
  for (const auto& [key, value] : document.section(section))
    if (value.find_first_of("\r\n") != std::string::npos)
      throw std::runtime_error("[" + std::string(section) + "] " + key +
                               " holds a line break: a joist file keeps each text on one line");
}

template <class Item>
void write_item(stdplus::ini_mem& document, std::string_view list, int index, const Item& item) {
  document.set(list, std::to_string(index), std::to_string(item.type_id()));
  const std::string section = item_section(list, index);
  item.write(document, section);
  refuse_line_breaks(document, section);
}

// The lines of the frame printed one attribute per line, without their line
// ends. An empty line would give no entry, and a carriage return is
// dropped, as a string list fed line by line keeps them; a printed frame
// has neither unless a value holds one.
std::vector<std::string> frame_lines(const structure::plane_frame& frame) {
  std::ostringstream printed;
  stdplus::xml::print(frame, printed, true);
  std::vector<std::string> lines;
  std::string line;
  for (const char c : printed.str()) {
    if (c == '\r') continue;
    if (c != '\n') {
      line.push_back(c);
      continue;
    }
    if (!line.empty()) lines.push_back(std::move(line));
    line.clear();
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

void write_template(stdplus::ini_mem& document, const brindlast& joist) {
  const std::vector<std::string> lines = frame_lines(*joist.base_frame());
  document.set(format::template_section, format::lines_count, std::to_string(lines.size()));
  for (std::size_t j = 0; j < lines.size(); ++j)
    document.set(format::template_section, std::to_string(j), lines[j]);
  const auto constant = [&](std::string_view key, long double value) {
    document.set(format::template_section, key, stdplus::to_string(static_cast<double>(value)));
  };
  constant(format::perimeter_of_adhesion, joist.perimeter_of_adhesion());
  constant(format::shear_stress_allowable, joist.shear_stress_allowable());
  constant(format::shear_flow_constant, joist.shear_flow_constant());
  constant(format::osb_depth, joist.osb_depth());
  constant(format::web_depth, joist.web_depth());
  constant(format::node_depth, joist.node_depth());
  document.set(format::template_section, format::length_flag,
               std::to_string(static_cast<int>(joist.length_flag())));
}

// --- replacing a file -------------------------------------------------------------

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
// when none can be made.
int create_temporary(const std::string& folder, std::string& name) {
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = temporary_name(folder);
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Gives the unnamed file a temporary name in the folder; false with errno
// set when it cannot be linked there.
bool link_unnamed(int fd, const std::string& folder, std::string& name) {
  const std::string proc = "/proc/self/fd/" + std::to_string(fd);
  for (int attempt = 0; attempt < 100; ++attempt) {
    name = temporary_name(folder);
    if (calls().linkat(AT_FDCWD, proc.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) return true;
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
// it replaces (mode, when there is one) and makes it durable; false with
// errno set on a failure.
bool fill(int fd, const std::optional<mode_t>& mode, const std::string& bytes) {
  if (!write_all(fd, bytes)) return false;
  if (mode && ::fchmod(fd, *mode & 07777) != 0) return false;
  return ::fsync(fd) == 0;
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

// Writes the bytes to a new file in the target's folder and renames it over
// the target, so that the target is always the old file or the new one. The
// new file has no name while it is written where the file system allows it
// (an interrupted save leaves nothing behind), else a temporary name, which
// the next save in that folder removes should the save be killed. On a
// failure the new file goes and the error raised names the file and the
// system's cause.
void replace_file(const std::string& file_name, const std::string& path, const std::string& bytes) {
  std::string target;
  if (!save_target(path, target)) refuse(file_name, stdplus::system_error_text(errno));
  // Only a regular file is replaced: a FIFO, a device or a socket stays.
  struct stat existing {};
  std::optional<mode_t> mode;
  if (::stat(target.c_str(), &existing) == 0) {
    if (S_ISDIR(existing.st_mode)) refuse(file_name, stdplus::system_error_text(EISDIR));
    if (!S_ISREG(existing.st_mode)) refuse(file_name, "it is not a regular file");
    mode = existing.st_mode;
  }
  // The save would replace a read-only file, or add to a read-only folder,
  // which the system lets some users (root) do all the same.
  if (stdplus::is_read_only(target)) refuse(file_name, "it is read-only");
  const std::string folder = folder_of(target);
  if (stdplus::is_read_only(folder.empty() ? "." : folder)) refuse(file_name, "its folder is read-only");
  remove_abandoned_temporaries(folder);

  std::string temporary;
  int fd = calls().open_unnamed(folder.empty() ? "." : folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
  if (fd >= 0) {
    int error = 0;
    if (!write_and_close(
            fd, [&] { return fill(fd, mode, bytes) && link_unnamed(fd, folder, temporary); }, error)) {
      if (!temporary.empty()) ::unlink(temporary.c_str());
      // Without the process's file links the unnamed file cannot be
      // named: the named way below serves.
      if (error != ENOENT) refuse(file_name, stdplus::system_error_text(error));
      temporary.clear();
    }
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    refuse(file_name, stdplus::system_error_text(errno));
  }
  if (temporary.empty()) {
    fd = create_temporary(folder, temporary);
    if (fd < 0) refuse(file_name, stdplus::system_error_text(errno));
    int error = 0;
    if (!write_and_close(fd, [&] { return fill(fd, mode, bytes); }, error)) {
      ::unlink(temporary.c_str());
      refuse(file_name, stdplus::system_error_text(error));
    }
  }
  if (calls().rename(temporary.c_str(), target.c_str()) == 0) return;
  const int error = errno;
  ::unlink(temporary.c_str());
  refuse(file_name, stdplus::system_error_text(error));
}

}  // namespace

void save_joist(const std::string& file_name, brindlast& joist, bool with_template) {
  stdplus::ini_mem document;
  write_joist(document, joist, with_template);
  replace_file(file_name, native_path(file_name), joist_file_text(document));
  joist.set_file_name(file_name);
}

void write_joist(stdplus::ini_mem& document, const brindlast& joist, bool with_template) {
  if (with_template && !joist.base_frame())
    throw std::runtime_error("The joist has no template frame to archive");

  document.set(format::general, format::project, joist.project());
  document.set(format::general, format::description, joist.description());
  document.set(format::general, format::depth, joist.depth_text());
  document.set(format::general, format::quantity, std::to_string(joist.quantity()));
  document.set(format::general, format::spacing, joist.spacing_text());
  document.set(format::general, format::span, joist.span_text());
  document.set(format::general, format::left_trim, joist.left_trim_text());
  document.set(format::general, format::right_trim, joist.right_trim_text());
  document.set(format::general, format::floor_x, joist.floor_x());
  document.set(format::general, format::floor_y, joist.floor_y());
  document.set(format::general, format::orientation, stdplus::to_string(joist.orientation()));
  refuse_line_breaks(document, format::general);

  for (int i = 0; i < joist.supports_count(); ++i)
    write_item(document, format::supports, i, *joist.support(i));
  for (int i = 0; i < joist.loads_count(); ++i)
    write_item(document, format::loads, i, *joist.load(i));
  for (int i = 0; i < joist.advanced_count(); ++i)
    write_item(document, format::advanced, i, *joist.advanced(i));

  if (with_template) write_template(document, joist);
}

std::string joist_file_text(const stdplus::ini_mem& document) {
  std::ostringstream text;
  stdplus::write_ini_text(document, text);
  std::string lines;
  for (const char c : text.str()) {
    if (c == '\n') lines.push_back('\r');
    lines.push_back(c);
  }
  return lines;
}

void set_joist_file_calls(joist_file_calls installed) {
  joist_file_calls system = system_calls();
  if (!installed.write) installed.write = std::move(system.write);
  if (!installed.open_unnamed) installed.open_unnamed = std::move(system.open_unnamed);
  if (!installed.linkat) installed.linkat = std::move(system.linkat);
  if (!installed.rename) installed.rename = std::move(system.rename);
  calls() = std::move(installed);
}

}  // namespace brindlast
