#include "joist/open_joist.h"

#include <algorithm>
#include <cctype>
#include <climits>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <new>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/brindlast_description_file_format.h"
#include "joist/input_limits.h"
#include "joist/joist_file_reads.h"
#include "joist/length_field.h"
#include "joist/number_field.h"
#include "joist/spec_keys.h"
#include "joist/template_constant.h"
#include "joist/template_reader.h"
#include "stdplus/excerpt.h"
#include "stdplus/files.h"
#include "stdplus/ini_mem.h"
#include "stdplus/silent.h"

namespace brindlast {
namespace {

namespace format = brindlast_description_file_format;

const std::string template_section(format::template_section);

std::string item_section(std::string_view list, std::size_t index) {
  std::string name(list);
  return name.append("/").append(std::to_string(index));
}

// An error about a named input, prefixed with where it was met; it keeps
// the input and its text.
class prefixed_field_error : public std::runtime_error, public field_fault {
 public:
  prefixed_field_error(const std::string& text, const field_fault& fault)
      : std::runtime_error(text), field_fault(fault) {}
};

// An error met in the step, prefixed with where it was met. An error about
// a named input says it as the reader names every input's
// (field_fault::refusal): TopLive "4O" is not a number, Cd "1.7" is more
// than 1.6.
template <class Step>
auto with_prefix(const std::string& prefix, Step step) {
  try {
    return step();
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const std::exception& e) {
    if (const auto* fault = dynamic_cast<const field_fault*>(&e)) {
      const bool prefixed = dynamic_cast<const prefixed_field_error*>(&e) != nullptr;
      throw prefixed_field_error(prefix + (prefixed ? e.what() : fault->refusal() + fault->remark()), *fault);
    }
    throw std::runtime_error(prefix + e.what());
  }
}

// Where the reader is in the document: the general section, a list, an
// item's section (with the item's kind) or the template.
struct read_place {
  std::string section;
  std::string kind;
};

std::unique_ptr<brindlast> read_joist_at(const stdplus::ini_mem& document, bool with_template, read_place& place);

// Runs the step; an error met in it first notes where (where()), so that
// only a refusal pays for naming the place.
template <class Where, class Step>
auto noting_place(read_place& place, Where where, Step step) {
  try {
    return step();
  } catch (...) {
    place = where();
    throw;
  }
}

// A key's name folded as the messages and the keys write it apart: "Cd"
// and "Cd_Text", "Scan Increment" and "scan_increment" fold alike at
// their start.
std::string folded(std::string_view name) {
  std::string text;
  for (const char c : name)
    if (c != ' ' && c != '_') text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// The line of the bytes that gives the input's text in the section, as an
// editor counts lines (0 for none): the key of the input's name, else one
// whose name begins with it (the duration factor "Cd" under Cd_Text); the
// later where a key is given twice, the one read.
std::size_t line_of_field(std::string_view bytes, std::string_view section, std::string_view field_name,
                          std::string_view text) {
  const std::string field = folded(field_name);
  std::size_t exact = 0;
  std::size_t related = 0;
  stdplus::ini_lines(bytes, [&](const stdplus::ini_line& line) {
    if (line.kind != stdplus::ini_line_kind::key || line.section != section) return;
    if (line.text.substr(line.text.find('=') + 1) != text) return;
    if (line.key == field_name) exact = line.number;
    const std::string key = folded(line.key);
    if (key.compare(0, field.size(), field) == 0) related = line.number;
  });
  return exact != 0 ? exact : related;
}

// The error about a named input met at the place, naming its section (an
// item's with its kind), the input, its text and the file's line:
//   [Loads/0] (Standard Loads) TopLive "4O" is not a number: line 21
//   [General] Depth "sixteen" is not a length: line 2
//   [Template] glue/osb_depth "0" is not above zero: line 5043
std::string placed_text(const read_place& place, const field_fault& fault, std::string_view bytes) {
  std::string text = "[" + place.section + "] ";
  if (!place.kind.empty()) text += "(" + place.kind + ") ";
  text += fault.refusal();
  const std::size_t line = line_of_field(bytes, place.section, fault.field(), fault.text());
  if (line != 0) text += ": line " + std::to_string(line);
  return text + fault.remark();
}

// A modification that a joist holds once, listed a second time under the
// key of its list:
//   "Flip Joist" is listed twice in [Advanced]; a joist holds it only once
// A caller that holds the file's bytes names the line that lists it the
// second time (file_line_text).
class listed_twice_error : public std::runtime_error {
 public:
  listed_twice_error(const std::string& kind, std::string_view list, std::string key, std::string type_id)
      : std::runtime_error("\"" + kind + "\" is listed twice in [" + std::string(list) +
                           "]; a joist holds it only once"),
        m_list(list),
        m_key(std::move(key)),
        m_type_id(std::move(type_id)) {}

  std::string file_line_text(std::string_view bytes) const {
    const std::size_t line = line_of_field(bytes, m_list, m_key, m_type_id);
    return line == 0 ? what() : what() + std::string(": line ") + std::to_string(line);
  }

 private:
  std::string m_list;
  std::string m_key;
  std::string m_type_id;
};

// An error met in a section, prefixed with the section's name so that the
// key it names can be found: [Loads/0] LiveMagnitude "5,000" is not a number
template <class Step>
auto in_section(std::string_view section, Step step) {
  return with_prefix("[" + std::string(section) + "] ", step);
}

// The kinds a list's factory makes, for a message: 0 (Simple), 1 (Pin),
// ... and 4 (Custom).
template <class Factory, class Create>
std::string kinds_text(const Factory& factory, Create create) {
  std::string text;
  const auto ids = factory.identifiers();
  for (std::size_t i = 0; i < ids.size(); ++i) {
    if (i > 0) text += i + 1 == ids.size() ? " and " : ", ";
    text += std::to_string(ids[i]) + " (" + create(ids[i])->name() + ")";
  }
  return text;
}

// Items are read by index, so item 10 comes from key "10" and section
// "<list>/10" although the file holds them in byte order. A type id that
// is no kind of the list is named with the kinds there are:
//   [Supports] 0 "7" is no kind of support; the kinds are 0 (Simple), ...
// Add takes the item and its index in the list.
template <class Factory, class Create, class Add>
void read_list(const stdplus::ini_mem& document, std::string_view list, std::string_view noun,
               const Factory& factory, Create create, Add add, read_place& place) {
  std::vector<std::string> keys;
  section_keys(document, list, keys);
  const std::string list_name(list);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    auto item = noting_place(place, [&] { return read_place{list_name, {}}; }, [&] {
      return in_section(list, [&] {
        const std::string key = std::to_string(i);
        const auto type_id = static_cast<int>(read_whole_key(document, list_name, key, -1, INT_MIN, INT_MAX));
        if (!factory.has_creator(type_id)) {
          if (!document.has_key(list_name, key))
            throw std::runtime_error(key + " is missing: a list gives the kinds of its items under the keys 0, 1, "
                                           "2 and on, one for each item");
          throw field_error(key, document.get(list_name, key, ""), "is no kind of " + std::string(noun),
                            "; the kinds are " + kinds_text(factory, create) + ".");
        }
        return create(type_id);
      });
    });
    const std::string section = item_section(list, i);
    noting_place(place, [&] { return read_place{section, item->name()}; },
                 [&] { in_section(section, [&] { item->read(document, section); }); });
    add(std::move(item), i);
  }
}

// The frame text: lines 0 to count - 1 (LinesCount), each followed by a
// line feed, a missing line as an empty one. Lines after the last one
// present would add nothing but line feeds, so a huge LinesCount costs
// nothing; a line key beyond any frame's length is refused rather than
// joined:
//   1000000 "<node/>" is beyond the longest template (1000000 lines)
// The section is walked once for the lines, whatever the order of its
// keys, and the text is built in one block.
std::string template_text(const stdplus::ini_mem& document, unsigned long long count) {
  const stdplus::ini_mem::key_map& section = document.section(format::template_section);
  unsigned long long end = 0;  // one past the last line present
  for (const auto& [key, value] : section) {
    unsigned long long number;
    if (!decimal_key(key, number) || number >= count) continue;
    if (number >= max_template_lines)
      throw field_error(key, value,
                        "is beyond the longest template (" + std::to_string(max_template_lines) + " lines)");
    end = std::max(end, number + 1);
  }
  std::vector<const std::string*> lines(end, nullptr);
  std::size_t size = end;
  for (const auto& [key, value] : section) {
    unsigned long long number;
    if (decimal_key(key, number) && number < end) {
      lines[number] = &value;
      size += value.size();
    }
  }
  // Every line's line feed stands in the text from the start; the lines
  // present are copied in before theirs.
  std::string text(size, '\n');
  char* to = text.data();
  for (const std::string* line : lines) {
    if (line) to = std::copy(line->begin(), line->end(), to);
    ++to;
  }
  return text;
}

// A constant of the template: a number followed at most by the constant's
// own unit, read as a template folder's are (template_constant.h); NaN
// where the key is missing, which check_constants then names.
double template_constant(const stdplus::ini_mem& document, std::string_view key) {
  if (!document.has_key(template_section, key)) return std::numeric_limits<double>::quiet_NaN();
  const std::string text = document.get(template_section, key, "");
  const constant_unit unit = unit_of_constant(template_section, key);
  const constant_text read = read_constant_text(text, unit, false);
  switch (read.fault) {
    case constant_fault::none:
      return static_cast<double>(read.value);
    case constant_fault::no_number:
      throw field_error(key, text, "is not a number");
    case constant_fault::not_finite:
      throw field_error(key, text, "is not a finite number");
    case constant_fault::not_the_unit:
      break;
  }
  throw field_error(key, text, not_in_unit_text(unit));
}

// The reader's refusal of an archive's template, at the template's line
// that the file keys by its number:
//   The joist file's template cannot be read at [Template] 3 "<the line>": <the reason>
// (a reason that names an earlier line names it alike, [Template] 2 "...").
// A caller that holds the file's bytes names the file's lines instead
// (file_line_text).
class template_line_error : public std::runtime_error {
 public:
  // The refusal of the template's text, whose line n is the template's
  // line n - 1, as the file keys it.
  template_line_error(const stdplus::ini_mem& document, const template_text_error& e)
      : std::runtime_error(text(document, e)),
        m_line(e.line() - 1),
        m_reader_error(e.reader_error()),
        m_earlier_line(e.earlier_line() == 0 ? none : e.earlier_line() - 1),
        m_before(e.before()),
        m_after(e.after()) {}

  // The same refusal naming the lines of the file's bytes that give the
  // template's lines (the later, where a key is given twice: the one
  // read), as an editor counts them; the text above where none does.
  std::string file_line_text(std::string_view bytes) const {
    const std::string key = std::to_string(m_line);
    const std::string earlier_key = m_earlier_line == none ? "" : std::to_string(m_earlier_line);
    std::size_t number = 0, earlier_number = 0;
    std::string line, earlier_line;
    stdplus::ini_lines(bytes, [&](const stdplus::ini_line& read) {
      if (read.kind != stdplus::ini_line_kind::key || read.section != format::template_section) return;
      if (read.key == key) {
        number = read.number;
        line = read.text;
      }
      if (read.key == earlier_key) {
        earlier_number = read.number;
        earlier_line = read.text;
      }
    });
    if (number == 0 || (m_earlier_line != none && earlier_number == 0)) return what();
    return lead + named_line(number, line) + ": " +
           (m_earlier_line == none ? m_reader_error : m_before + named_line(earlier_number, earlier_line) + m_after);
  }

 private:
  static constexpr std::size_t none = std::string::npos;
  inline static const std::string lead = "The joist file's template cannot be read at ";

  // [Template] 3 "<the line>"
  static std::string keyed_line(const stdplus::ini_mem& document, std::size_t line) {
    const std::string key = std::to_string(line);
    return "[" + std::string(template_section) + "] " + key + " \"" +
           stdplus::excerpt(document.get(template_section, key, "")) + "\"";
  }

  static std::string text(const stdplus::ini_mem& document, const template_text_error& e) {
    return lead + keyed_line(document, e.line() - 1) + ": " +
           (e.earlier_line() == 0 ? e.reader_error()
                                  : e.before() + keyed_line(document, e.earlier_line() - 1) + e.after());
  }

  std::size_t m_line;
  std::string m_reader_error;
  std::size_t m_earlier_line;
  std::string m_before;
  std::string m_after;
};

// The glue check runs on the archive's constants (each given with the
// value read for it): each must be there, and be a finite number above
// zero, and the length flag must be there, or the check would not run (a
// depth of 0 makes every glue ratio 0). The archive is refused naming the
// first that is not, in the file's order:
//   glue/osb_depth is missing
//   glue/osb_depth "0" is not above zero
void check_constants(const stdplus::ini_mem& document,
                     std::initializer_list<std::pair<std::string_view, double>> constants) {
  const auto present = [&](std::string_view key) {
    if (!document.has_key(template_section, std::string(key))) throw std::runtime_error(std::string(key) + " is missing");
  };
  for (const auto& [key, value] : constants) {
    present(key);
    if (!(value > 0)) throw field_error(key, document.get(template_section, std::string(key), ""), "is not above zero");
  }
  present(format::length_flag);
}

void read_template(const stdplus::ini_mem& document, brindlast& joist) {
  if (!document.has_section(template_section))
    throw std::runtime_error(
        "The joist file holds no template: an archive keeps its template under [Template]");
  const unsigned long long count = template_line_count(document);
  const std::string text = in_section(template_section, [&] { return template_text(document, count); });
  const template_constants constants = read_template_constants(document);
  if (text.find_first_not_of(" \t\r\n") == std::string::npos)
    throw std::runtime_error("The joist file's template is empty");

  std::unique_ptr<structure::plane_frame> frame;
  try {
    frame = read_plane_frame(text, "The joist file's template");
  } catch (const template_text_error& e) {
    throw template_line_error(document, e);
  }
  in_section(template_section, [&] {
    check_constants(document, {{format::node_depth, constants.node_depth},
                               {format::osb_depth, constants.osb_depth},
                               {format::perimeter_of_adhesion, constants.perimeter_of_adhesion},
                               {format::shear_flow_constant, constants.shear_flow_constant},
                               {format::shear_stress_allowable, constants.shear_stress_allowable},
                               {format::web_depth, constants.web_depth}});
  });
  joist.set_template(std::move(frame), constants.perimeter_of_adhesion, constants.shear_stress_allowable,
                     constants.shear_flow_constant, constants.osb_depth, constants.web_depth, constants.node_depth,
                     constants.length_flag);
}

// The joist the document of the file's content holds, named after its
// file; what is wrong inside the file is reported after the file's name,
// naming the content's lines.
std::unique_ptr<brindlast> read_named(const stdplus::ini_mem& document, std::string_view bytes,
                                      bool with_template, const std::string& file_name) {
  std::unique_ptr<brindlast> joist = with_prefix("Could not read file \"" + file_name + "\": ", [&] {
    read_place place;
    try {
      return read_joist_at(document, with_template, place);
    } catch (const template_line_error& e) {
      throw std::runtime_error(e.file_line_text(bytes));
    } catch (const listed_twice_error& e) {
      throw std::runtime_error(e.file_line_text(bytes));
    } catch (const std::exception& e) {
      // A named input of the general section, a list, an item or the
      // template's keys is named with its line.
      const auto* fault = dynamic_cast<const field_fault*>(&e);
      if (!fault || place.section.empty()) throw;
      throw std::runtime_error(placed_text(place, *fault, bytes));
    }
  });
  joist->set_file_name(file_name);
  return joist;
}

// The joist of a joist file's content (joist_file_content), an archive
// with the template given, else of the kind its content shows.
std::unique_ptr<brindlast> read_content(std::string_view content, const std::string& file_name,
                                        std::optional<bool> with_template) {
  const stdplus::ini_mem document = joist_file_document(content, file_name);
  return read_named(document, content, with_template.value_or(is_archive(document)), file_name);
}

}  // namespace

std::string read_joist_file_content(const std::string& file_name) {
  std::string bytes = stdplus::regular_file_bytes(file_name, max_joist_file_size, "joist file");
  bytes.resize(joist_file_content(bytes).size());
  return bytes;
}

std::unique_ptr<brindlast> open_joist(const std::string& file_name, bool with_template) {
  return read_content(read_joist_file_content(file_name), file_name, with_template);
}

std::unique_ptr<brindlast> open_joist(const std::string& file_name) {
  return read_content(read_joist_file_content(file_name), file_name, std::nullopt);
}

std::unique_ptr<brindlast> read_joist_bytes(std::string_view file_bytes, const std::string& file_name,
                                            bool with_template) {
  return read_content(joist_file_content(file_bytes), file_name, with_template);
}

std::unique_ptr<brindlast> read_joist_bytes(std::string_view file_bytes, const std::string& file_name) {
  return read_content(joist_file_content(file_bytes), file_name, std::nullopt);
}

bool is_archive(const stdplus::ini_mem& document) { return document.has_section(format::template_section); }

void read_general(const stdplus::ini_mem& document, brindlast& joist) {
  const auto text = [&](std::string_view key, const char* default_value) {
    return stdplus::ini_read(document, format::general, key, default_value);
  };
  joist.set_project(text(format::project, ""));
  joist.set_description(text(format::description, ""));
  // A length that does not parse is reported with its key and text.
  const auto length = [&](std::string_view key, const char* default_value,
                          void (brindlast::*set)(const std::string&)) {
    const std::string value = text(key, default_value);
    try {
      (joist.*set)(value);
    } catch (const stdplus::invalid_length_specification&) {
      throw not_a_length(key, value);
    }
  };
  length(format::depth, "12\"", &brindlast::set_depth);
  const std::string general(format::general);
  const auto quantity = static_cast<unsigned>(
      read_whole_key(document, general, std::string(format::quantity), 1, 0, UINT_MAX));
  joist.set_quantity(quantity == 0 ? 1 : quantity);
  length(format::spacing, "12\"", &brindlast::set_spacing);
  length(format::span, "4'", &brindlast::set_span);
  length(format::left_trim, "0", &brindlast::set_left_trim);
  length(format::right_trim, "0", &brindlast::set_right_trim);
  joist.set_floor_x(text(format::floor_x, "0"));
  joist.set_floor_y(text(format::floor_y, "0"));
  if (document.has_key(general, format::orientation)) {
    const std::string orientation = text(format::orientation, "0");
    const long double value = extended_number_field(format::orientation, orientation);
    check_limits(format::orientation, orientation, value, smallest_orientation,
                 largest_orientation);
    joist.set_orientation(value);
  } else {
    joist.set_orientation(0);
  }
}

std::unique_ptr<brindlast> read_joist(const stdplus::ini_mem& document, bool with_template) {
  read_place place;
  return read_joist_at(document, with_template, place);
}

namespace {

// read_joist, noting where it reads.
std::unique_ptr<brindlast> read_joist_at(const stdplus::ini_mem& document, bool with_template, read_place& place) {
  auto joist = std::make_unique<brindlast>();
  noting_place(place, [] { return read_place{std::string(format::general), {}}; },
               [&] { read_general(document, *joist); });

  brindlast& target = *joist;
  read_list(
      document, format::supports, "support", SupportSpecFactory(),
      [](int id) { return CreateSupportSpec(SupportSpecFactory(), id); },
      [&](auto item, std::size_t) { target.add_support(std::move(item)); }, place);
  read_list(
      document, format::loads, "load", LoadSpecFactory(),
      [](int id) { return CreateLoadSpec(LoadSpecFactory(), id); },
      [&](auto item, std::size_t) { target.add_load(std::move(item)); }, place);
  read_list(
      document, format::advanced, "modification", AdvancedSpecFactory(),
      [](int id) { return CreateAdvancedSpec(AdvancedSpecFactory(), id); },
      [&](auto item, std::size_t index) {
        // A second modification of a kind held once would take the first
        // away again, as adding it in the window does.
        const std::string kind = item->name();
        try {
          target.add_advanced(std::move(item));
        } catch (const stdplus::silent&) {
          const std::string key = std::to_string(index);
          throw listed_twice_error(kind, format::advanced, key, document.get(format::advanced, key, ""));
        }
      },
      place);

  if (with_template)
    noting_place(place, [] { return read_place{template_section, {}}; }, [&] { read_template(document, *joist); });
  return joist;
}

}  // namespace

unsigned long long template_line_count(const stdplus::ini_mem& document) {
  return in_section(template_section, [&] {
    return static_cast<unsigned long long>(
        read_whole_key(document, template_section, std::string(format::lines_count), 0, 0, LLONG_MAX));
  });
}

template_constants read_template_constants(const stdplus::ini_mem& document) {
  // Read in the file's order, so that the first bad constant is named.
  template_constants constants;
  in_section(template_section, [&] {
    constants.perimeter_of_adhesion = template_constant(document, format::perimeter_of_adhesion);
    constants.shear_stress_allowable = template_constant(document, format::shear_stress_allowable);
    constants.shear_flow_constant = template_constant(document, format::shear_flow_constant);
    constants.osb_depth = template_constant(document, format::osb_depth);
    constants.web_depth = template_constant(document, format::web_depth);
    constants.node_depth = template_constant(document, format::node_depth);
    // Held in one byte, as the joist holds it.
    constants.length_flag = static_cast<std::uint8_t>(
        read_whole_key(document, template_section, std::string(format::length_flag), 0, 0, 255));
  });
  return constants;
}

void section_keys(const stdplus::ini_mem& document, std::string_view section,
                  std::vector<std::string>& names) {
  if (!document.has_section(section)) return;
  for (const auto& [key, value] : document.section(section)) names.push_back(key);
}

}  // namespace brindlast
