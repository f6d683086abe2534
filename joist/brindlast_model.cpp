// Template selection: the joist's structural frame and its constants, from
// the built-in resources or a template folder.

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <map>
#include <mutex>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>
#include <vector>

#include <dirent.h>
#include <sys/stat.h>

#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/exception_template_not_found.h"
#include "joist/input_limits.h"
#include "joist/template_constant.h"
#include "joist/template_fit.h"
#include "joist/template_reader.h"
#include "stdplus/eight_bit_text.h"
#include "stdplus/excerpt.h"
#include "stdplus/files.h"
#include "stdplus/ini_mem.h"
#include "stdplus/length.h"
#include "stdplus/runtime_check.h"
#include "stdplus/scope_exit.h"
#include "stdplus/windows/resource_stream.h"
#include "vcl/native_path.h"

namespace brindlast {
namespace {

// Whether a path leads to nothing: no file, or a link to nothing. A link
// loop or a path that cannot be looked at leads to something that cannot
// be read.
bool nothing_at(const std::string& path) {
  struct stat info {};
  return ::stat(native_path(path).c_str(), &info) != 0 && (errno == ENOENT || errno == ENOTDIR);
}

// Whether the folder text names something that is no folder (a file, a
// FIFO, a link to a file): the folder's files, looked up below it, lead to
// nothing then, as they do in a folder that does not exist.
bool no_folder_at(const std::string& folder) {
  const std::size_t end = folder.find_last_not_of("/\\");
  if (end == std::string::npos) return false;
  struct stat info {};
  return ::stat(native_path(folder.substr(0, end + 1)).c_str(), &info) == 0 && !S_ISDIR(info.st_mode);
}

// A template file is read whole first, so that only a regular file is read
// and a FIFO never holds the program up; one longer than any template is
// refused unread. A name that leads to nothing is no template; a file of
// no bytes (a copy that a full disk cut short) is refused as empty;
// whatever else stands there and cannot be read (a folder, a link loop, a
// file that cannot be opened) says why.
std::string template_file_bytes(const std::string& path) {
  if (nothing_at(path)) throw exception_template_not_found(path);
  std::string bytes = stdplus::regular_file_bytes(path, max_template_file_size, "template file");
  if (bytes.empty()) throw std::runtime_error("The template file \"" + path + "\" is empty.");
  return bytes;
}

// The file of the named template in the folder, "/" separating them as this
// system shows paths; a separator that ends the folder text is not doubled.
std::string template_path(const std::string& folder, const std::string& name) {
  const bool separated = !folder.empty() && (folder.back() == '/' || folder.back() == '\\');
  return folder.substr(0, folder.size() - (separated ? 1 : 0)) + "/" + name + ".frame";
}

// A template folder is a name, never a pattern: "*" or "?" in it stand for
// themselves (a folder "/*/*/" is no search of the disk).
bool template_exists(const std::string& folder, const std::string& path, const std::string& name) {
  if (!folder.empty()) return stdplus::path_exists(path);
  return stdplus::windows::resource_exists(stdplus::windows::own_module, name,
                                           stdplus::windows::resource_type::raw_data);
}

// Blanks left out and letters in small case: how a line meant for a
// section or key that is not read as it (a blank after the "]", blanks
// around a key, other letters) still reads as that section or key.
std::string loosely(std::string_view text) {
  std::string loose;
  for (const char c : text) {
    if (c == ' ' || c == '\t') continue;
    loose += c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  return loose;
}

// Why the document has no key in its section, naming the first line of the
// text that is meant for the section or the key but is not read as it:
//   <what> has no key "16" in its section [osb_depth], which the joist
//   needs: line 17 "[osb_depth] " is not read as its section line.
//   <what> has no key "16" in its section [osb_depth], which the joist
//   needs: line 20 "16 =14" is not read as that key.
// Without such a line, the key is missing as the file is written.
std::string missing_constant_text(const stdplus::ini_mem& document, std::string_view text, const std::string& what,
                                  const std::string& section, const std::string& key) {
  const std::string head = what + " has no key \"" + key + "\" in its section [" + section + "], which the joist needs";
  const std::string loose_section = loosely(section);
  const std::string loose_key = loosely(key);
  std::string meant_section;  // the section the lines so far are meant for
  std::string named;
  stdplus::ini_mem again;
  again.read(text, [&](const stdplus::ini_line& line) {
    if (!named.empty()) return;
    const std::string loose = loosely(line.text);
    const auto name = [&](const char* as) {
      named = ": line " + std::to_string(line.number) + " \"" + stdplus::excerpt(line.text) + "\" is not read as " + as;
    };
    if (loose.size() >= 2 && loose.front() == '[' && loose.back() == ']') {
      meant_section = loose.substr(1, loose.size() - 2);
      if (meant_section == loose_section &&
          !(line.kind == stdplus::ini_line_kind::section && line.section == section))
        name("its section line");
      return;
    }
    const std::size_t equals = line.text.find('=');
    if (meant_section != loose_section || equals == std::string_view::npos ||
        loosely(line.text.substr(0, equals)) != loose_key)
      return;
    if (!(line.kind == stdplus::ini_line_kind::key && line.section == section && line.key == key)) name("that key");
  });
  return head + (named.empty() ? "." : named + ".");
}

// A constant of the general settings, read as a single-precision number
// followed at most by the constant's own unit (template_constant.h). It must
// be there and be a finite number above zero: a glue check built on a
// missing constant would not run (an infinite depth makes the section's
// inertia infinite and its shear flow zero, infinity over infinity a ratio
// that is no number), and one built on "14,75" (typed with a decimal comma)
// or "345 kPa" would take the number up to where it stops, without a word.
// Such a document is refused, naming the section, the key and the text (or
// the line meant for a missing key that is not read as it: text is the
// document's, empty for the built-in one); what names the document ("The
// template settings file \"...\"").
long double read_constant(const stdplus::ini_mem& document, std::string_view text, const std::string& what,
                          const std::string& section, const std::string& key) {
  if (!document.has_key(section, key))
    throw std::runtime_error(missing_constant_text(document, text, what, section, key));
  const std::string value = document.get(section, key, "");
  const constant_unit unit = unit_of_constant(section, key);
  const constant_text read = read_constant_text(value, unit, true);
  const std::string gives =
      what + " gives \"" + stdplus::excerpt(value) + "\" for the key \"" + key + "\" in its section [" + section + "], which ";
  if (read.fault == constant_fault::not_the_unit) throw std::runtime_error(gives + not_in_unit_text(unit) + ".");
  if (read.fault != constant_fault::none || !(read.value > 0))
    throw std::runtime_error(gives + "is not a finite number above zero.");
  return read.value;
}

// The six constants of the general settings document, in the order they
// are read: the glue's two, then the joist's depth in each depth section.
struct general_constants {
  long double perimeter_of_adhesion, shear_stress_allowable, osb_depth, web_depth, node_depth,
      shear_flow_constant;
};

general_constants read_constants(const stdplus::ini_mem& document, std::string_view text, const std::string& what,
                                 int depth) {
  char key[16];
  std::snprintf(key, sizeof key, "%d", depth);
  general_constants c{};
  c.perimeter_of_adhesion = read_constant(document, text, what, "glue", "perimeter_of_adhesion");
  c.shear_stress_allowable = read_constant(document, text, what, "glue", "shear_stress_allowable");
  c.osb_depth = read_constant(document, text, what, "osb_depth", key);
  c.web_depth = read_constant(document, text, what, "web_depth", key);
  c.node_depth = read_constant(document, text, what, "node_depth", key);
  c.shear_flow_constant = read_constant(document, text, what, "shear_flow_constant", key);
  return c;
}

// Reads a template folder's file: a file that is refused (one that cannot
// be read, or is no frame of the joist) says, on a line of its own after
// why, what the user can do about it. A missing template is said as such,
// with what the templates cover, and what to do, as the missing template's
// kind of error still.
template <class Read>
void refused_with_remedy(Read&& read) {
  try {
    read();
  } catch (const exception_template_not_found& e) {
    throw e.with_remedy(template_folder_remedy);
  } catch (const stdplus::runtime_check_failure&) {
    throw;
  } catch (const std::runtime_error& e) {
    throw std::runtime_error(std::string(e.what()) + "\n" + std::string(template_folder_remedy));
  }
}

// The plane frame of one template's text; see load_frame. An empty text
// holds no element.
std::unique_ptr<structure::plane_frame> frame_of(std::string_view text, const std::string& name,
                                                 const std::string& what) {
  if (text.empty()) throw exception_template_not_found(name);
  return read_plane_frame(text, what);
}

// Reads one plane-frame document: a built-in one where the program holds
// it, a template file from its bytes.
std::unique_ptr<structure::plane_frame> read_frame(const std::string& name, int source) {
  if (source == source_resource) {
    const stdplus::windows::auto_Resource resource(stdplus::windows::own_module, name,
                                                   stdplus::windows::resource_type::raw_data);
    return frame_of(std::string_view(resource.data(), resource.size()), name,
                    "The built-in template \"" + name + "\"");
  }
  return frame_of(template_file_bytes(name), name, "The template file \"" + name + "\"");
}

// The built-in templates never change while the program runs, and reading
// one takes far longer than copying it: each is read once, on first use,
// and every regeneration copies the frame read then. A template that cannot
// be read is not kept, so its error comes again at the next use.
const structure::plane_frame& built_in_frame(const std::string& name) {
  static std::mutex guard;
  static std::map<std::string, std::unique_ptr<const structure::plane_frame>, std::less<>> read;
  const std::lock_guard<std::mutex> lock(guard);
  auto found = read.find(name);
  if (found == read.end()) found = read.emplace(name, read_frame(name, source_resource)).first;
  return *found->second;
}

// The depths and stock lengths that the messages of a span or depth without
// a template look for: the joist's whole range of depths, lengths up to
// 100', far beyond any floor truss.
constexpr int first_depth = static_cast<int>(smallest_depth);
constexpr int last_depth = static_cast<int>(largest_depth);
constexpr unsigned longest_feet = 100;

// Which of those templates there are, by depth and feet.
class template_table {
 public:
  void add(int depth, unsigned feet) {
    if (depth >= first_depth && depth <= last_depth && feet >= 2 && feet <= longest_feet && feet % 2 == 0)
      m_present[static_cast<std::size_t>(depth - first_depth)][feet / 2 - 1] = true;
  }
  bool has(int depth, unsigned feet) const {
    return m_present[static_cast<std::size_t>(depth - first_depth)][feet / 2 - 1];
  }

  // The templates in runs of consecutive stock lengths by depth.
  std::vector<template_run> runs() const {
    std::vector<template_run> found;
    for (int depth = first_depth; depth <= last_depth; ++depth) {
      bool in_run = false;
      for (unsigned feet = 2; feet <= longest_feet; feet += 2) {
        if (!has(depth, feet)) {
          in_run = false;
        } else if (in_run) {
          found.back().last_feet = feet;
        } else {
          found.push_back({depth, feet, feet});
          in_run = true;
        }
      }
    }
    return found;
  }

 private:
  std::array<std::array<bool, longest_feet / 2>, last_depth - first_depth + 1> m_present{};
};

// The number of a part of a template name, when the part is a number as a
// name writes it: digits, two of them at least and no more with a leading
// zero; -1 for anything else.
long name_number(std::string_view digits) {
  if (digits.size() < 2 || digits.size() > 3 || (digits.size() > 2 && digits.front() == '0')) return -1;
  long value = 0;
  for (const char c : digits) {
    if (c < '0' || c > '9') return -1;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Adds the template that a file name stands for ("J1830.frame": 18", 30'),
// each way its digits split into a depth and feet as names write them.
void add_template_file(template_table& table, std::string_view file) {
  constexpr std::string_view extension = ".frame";
  if (file.size() <= extension.size() + 1 || file.front() != 'J' ||
      file.substr(file.size() - extension.size()) != extension)
    return;
  const std::string_view digits = file.substr(1, file.size() - extension.size() - 1);
  for (std::size_t split = 2; split + 2 <= digits.size(); ++split) {
    const long depth = name_number(digits.substr(0, split));
    const long feet = name_number(digits.substr(split));
    if (depth >= 0 && feet >= 0) table.add(static_cast<int>(depth), static_cast<unsigned>(feet));
  }
}

// The built-in templates: looked up once, as they never change while the
// program runs.
const template_table& built_in_templates() {
  static const template_table table = [] {
    template_table found;
    for (int depth = first_depth; depth <= last_depth; ++depth)
      for (unsigned feet = 2; feet <= longest_feet; feet += 2)
        if (stdplus::windows::resource_exists(stdplus::windows::own_module,
                                              brindlast::template_name("J", depth, feet),
                                              stdplus::windows::resource_type::raw_data))
          found.add(depth, feet);
    return found;
  }();
  return table;
}

// The templates of a folder, from one listing of it: every entry whose name
// is a template's and that exists as template_exists finds it (a link is
// followed; one to nothing is no template). A folder that cannot be listed
// holds none.
template_table folder_templates(const std::string& folder) {
  template_table table;
  // The folder as template_path names its files, ending in its separator.
  const std::string path = template_path(folder, "J");
  const std::string directory = native_path(path.substr(0, path.size() - std::string_view("J.frame").size()));
  DIR* entries = ::opendir(directory.c_str());
  if (entries == nullptr) return table;
  const stdplus::scope_exit close_listing([entries] { ::closedir(entries); });
  while (const dirent* entry = ::readdir(entries)) {
    const std::string_view name = entry->d_name;
    if (name.empty() || name.front() != 'J') continue;
    if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
      struct stat info {};
      if (::stat((directory + std::string(name)).c_str(), &info) != 0) continue;
    }
    add_template_file(table, name);
  }
  return table;
}

// The templates there are, in runs of consecutive stock lengths by depth,
// for the messages of a span or depth without one.
std::vector<template_run> template_runs(const std::string& folder) {
  return folder.empty() ? built_in_templates().runs() : folder_templates(folder).runs();
}

}  // namespace

void brindlast::refuse_depth_between_templates(const std::string& folder, long double span,
                                               bool full) const {
  std::vector<int> depths;
  for (int depth = static_cast<int>(smallest_depth); depth <= static_cast<int>(largest_depth);
       ++depth) {
    const std::string name = template_name("J", std::to_string(depth), span, full);
    if (template_exists(folder, template_path(folder, name), name)) depths.push_back(depth);
  }
  if (depths.empty()) {
    // No depth has a template of this span: said as for any missing one.
    const std::string name = template_name("J", m_depth_text, span, full);
    if (folder.empty()) throw exception_template_not_found(name, template_coverage(template_runs(folder), full));
    refused_with_remedy([&] {
      throw exception_template_not_found(template_path(folder, name), template_coverage(template_runs(folder), full));
    });
  }
  throw exception_template_not_found::for_depth(m_depth_text, depths);
}

bool folder_holds_templates(const std::string& folder) {
  const std::string directory = stdplus::directory_of(template_path(folder, "J*"));
  return stdplus::path_exists(directory + "general.ini") && stdplus::file_exists_in(directory, "J*.frame");
}

void brindlast::build_model(const std::string& template_folder,
                            std::unique_ptr<structure::plane_frame>& frame, std::string* frame_file) {
  const double span = static_cast<double>(stdplus::parse_length_specification(m_span_text));
  const bool full = has_full_trim();

  if (m_embedded_template) {
    // The frame carried was chosen by the full-trim rule when it was saved:
    // its stock is two feet longer (the file keeps the trims).
    if (full) m_stock_length = stock_length_of(m_span + 24);
    return;
  }

  const std::string& folder = template_folder;
  // A folder that is not there (removed, or a network folder not mounted)
  // is said to be missing, not each template in it, and a setting that
  // names a file is said to be no folder; as a missing template is,
  // neither interrupts the typing of a span.
  if (!folder.empty() && nothing_at(stdplus::directory_of(template_path(folder, "J")))) {
    if (no_folder_at(folder)) throw exception_template_not_found::for_not_a_folder(folder, template_folder_remedy);
    throw exception_template_not_found::for_missing_folder(folder, template_folder_remedy);
  }
  // No stock is cut to a span of zero or below: said as such, not as the
  // template of no length that its name would give.
  if (!(span > 0))
    throw exception_template_not_found::for_span_not_positive(
        m_span_text, span, template_coverage(template_runs(folder), full));
  // A template is made for a whole number of inches and its name rounds
  // the depth up: a depth between two would be analysed as the deeper one.
  const long double depth = stdplus::parse_length_specification(m_depth_text);
  if (std::ceil(depth) != depth) refuse_depth_between_templates(folder, span, full);

  const std::string name0 = template_name("J", m_depth_text, span, full);
  const std::string name1 = template_name("J", m_depth_text, span + 24, full);
  const std::string name2 = template_name("J", m_depth_text, span + 48, full);
  const std::string path0 = template_path(folder, name0);
  const std::string path1 = template_path(folder, name1);
  const std::string path2 = template_path(folder, name2);

  if (!template_exists(folder, path1, name1))
    m_length_flag = 2;
  else if (!template_exists(folder, path2, name2))
    m_length_flag = 1;

  // No template for the depth and length: said as such, with the file
  // looked for in a folder (and what to do), else the name of the built-in
  // template. What stands at the file's name and is none (a link loop) says
  // so as it is read.
  if (!template_exists(folder, path0, name0) && (folder.empty() || nothing_at(path0))) {
    if (folder.empty()) throw exception_template_not_found(name0, template_coverage(template_runs(folder), full));
    refused_with_remedy(
        [&] { throw exception_template_not_found(path0, template_coverage(template_runs(folder), full)); });
  }

  if (full) {
    m_left_trim_text = m_right_trim_text = "12.0";
    m_left_trim = m_right_trim = 12.0L;
    m_stock_length = stock_length_of(m_span + 24);
  }

  stdplus::ini_mem settings;
  general_constants constants{};
  if (!folder.empty()) {
    refused_with_remedy([&] {
      const std::string general = stdplus::directory_of(path0) + "general.ini";
      if (!stdplus::path_exists(general))
        throw std::runtime_error("File \"" + general + "\" not found.");
      const std::string bytes =
          stdplus::regular_file_bytes(general, max_template_settings_file_size, "template settings file");
      // Text of another kind would read as no sections at all.
      if (const std::string why = stdplus::not_eight_bit_text(bytes); !why.empty())
        throw std::runtime_error("Could not read file \"" + general + "\": " + why);
      settings.read(bytes);
      constants = read_constants(settings, bytes, "The template settings file \"" + general + "\"", nominal_depth());
    });
  } else {
    stdplus::windows::resource_stream in("GENERAL_INI");
    settings.read(in);
    constants = read_constants(settings, {}, "The built-in template settings \"GENERAL_INI\"", nominal_depth());
  }

  std::unique_ptr<structure::plane_frame> read;
  if (folder.empty()) {
    read = load_frame(name0, source_resource);
  } else {
    // A folder's file may hold any frame under the template's name: one
    // that is not of the joist's stock length and depth (or has no node)
    // is refused by name, as an archive's template is for analysis.
    refused_with_remedy([&] {
      read = load_frame(path0, source_file);
      const template_need need{static_cast<long double>(stock_length_of(span) + (full ? 24 : 0)),
                               "its stock length", depth};
      std::string faults;
      for (const std::string& fault : template_fit_faults(*read, "The template file \"" + path0 + "\"", need))
        faults += (faults.empty() ? "" : "\n") + fault;
      if (!faults.empty()) throw std::runtime_error(faults);
    });
  }
  frame = std::move(read);
  if (frame_file) *frame_file = folder.empty() ? std::string() : path0;

  // The constants are the joist's only once the frame is read too.
  m_perimeter_of_adhesion = constants.perimeter_of_adhesion;
  m_shear_stress_allowable = constants.shear_stress_allowable;
  m_osb_depth = constants.osb_depth;
  m_web_depth = constants.web_depth;
  m_node_depth = constants.node_depth;
  m_shear_flow_constant = constants.shear_flow_constant;
}

std::unique_ptr<structure::plane_frame> brindlast::load_frame(const std::string& name, int source) {
  if (source == source_resource)
    return std::make_unique<structure::plane_frame>(built_in_frame(name));
  return read_frame(name, source);
}

}  // namespace brindlast
