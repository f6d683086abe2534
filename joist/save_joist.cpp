#include "joist/save_joist.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <sstream>
#include <stdexcept>

#include <fcntl.h>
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

joist_file_write_function& write_function() {
  static joist_file_write_function function;
  return function;
}

std::string item_section(std::string_view list, int index) {
  std::string name(list);
  return name.append("/").append(std::to_string(index));
}

template <class Item>
void write_item(stdplus::ini_mem& document, std::string_view list, int index, const Item& item) {
  document.set(list, std::to_string(index), std::to_string(item.type_id()));
  item.write(document, item_section(list, index));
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

// The file a save replaces: the target of a symbolic link rather than the
// link, so that the link stays.
std::string save_target(const std::string& path) {
  struct stat info {};
  if (::lstat(path.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return path;
  char* resolved = ::realpath(path.c_str(), nullptr);
  if (!resolved) return path;
  std::string target(resolved);
  std::free(resolved);
  return target;
}

std::string folder_of(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
}

// Creates a new, empty file beside the target; -1 when none can be made.
int create_temporary(const std::string& target, std::string& name) {
  static unsigned serial = 0;
  const std::string folder = folder_of(target);
  for (int attempt = 0; attempt < 100; ++attempt) {
    const unsigned long mark = static_cast<unsigned long>(::getpid()) * 1000003UL +
                               static_cast<unsigned long>(std::time(nullptr)) + ++serial;
    name = folder + ".brindlast-save-" + std::to_string(mark % 100000000UL) + ".tmp";
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes the bytes whole; false with errno set on a failure.
bool write_all(int fd, const std::string& bytes) {
  const joist_file_write_function& write = write_function();
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::size_t size = bytes.size() - done;
    errno = 0;
    const ssize_t n =
        write ? write(fd, bytes.data() + done, size) : ::write(fd, bytes.data() + done, size);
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

[[noreturn]] void refuse(const std::string& file_name, const std::string& cause) {
  throw std::runtime_error("Could not write file \"" + file_name + "\": " + cause);
}

// Writes the bytes to a temporary file, makes it durable and renames it
// over the target. On a failure the temporary file is removed and the
// error raised names the file and the system's cause.
void replace_file(const std::string& file_name, const std::string& target, const std::string& bytes) {
  // The save would replace a read-only file, or add to a read-only folder,
  // which the system lets some users (root) do all the same.
  if (stdplus::is_read_only(target)) refuse(file_name, "it is read-only");
  const std::string folder = folder_of(target);
  if (stdplus::is_read_only(folder.empty() ? "." : folder)) refuse(file_name, "its folder is read-only");

  std::string temporary;
  const int fd = create_temporary(target, temporary);
  if (fd < 0) refuse(file_name, stdplus::system_error_text(errno));
  bool written = write_all(fd, bytes);
  // A file that is replaced keeps its permissions.
  struct stat info {};
  if (written && ::stat(target.c_str(), &info) == 0 && S_ISREG(info.st_mode))
    written = ::fchmod(fd, info.st_mode & 07777) == 0;
  written = written && ::fsync(fd) == 0;
  int error = errno;
  if (::close(fd) != 0 && written) {
    written = false;
    error = errno;
  }
  if (written) {
    if (::rename(temporary.c_str(), target.c_str()) == 0) return;
    error = errno;
  }
  ::unlink(temporary.c_str());
  refuse(file_name, stdplus::system_error_text(error));
}

}  // namespace

void save_joist(const std::string& file_name, brindlast& joist, bool with_template) {
  stdplus::ini_mem document;
  write_joist(document, joist, with_template);
  replace_file(file_name, save_target(native_path(file_name)), joist_file_text(document));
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

void set_joist_file_write(joist_file_write_function write) { write_function() = std::move(write); }

}  // namespace brindlast
