#include "joist/open_joist.h"

#include <algorithm>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_member.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/brindlast_description_file_format.h"
#include "joist/length_field.h"
#include "stdplus/files.h"
#include "stdplus/ini_mem.h"
#include "stdplus/xml/reader.h"

namespace brindlast {
namespace {

namespace format = brindlast_description_file_format;

std::string item_section(std::string_view list, std::size_t index) {
  std::string name(list);
  return name.append("/").append(std::to_string(index));
}

// Items are read by index, so item 10 comes from key "10" and section
// "<list>/10" although the file holds them in byte order.
template <class Create, class Add>
void read_list(const stdplus::ini_mem& document, std::string_view list, Create create, Add add) {
  std::vector<std::string> keys;
  section_keys(document, list, keys);
  for (std::size_t i = 0; i < keys.size(); ++i) {
    const int type_id = stdplus::ini_read(document, list, std::to_string(i), -1);
    auto item = create(type_id);
    item->read(document, item_section(list, i));
    add(std::move(item));
  }
}

// The number a line key names: plain decimal digits without a leading zero
// ("0" itself excepted). Other keys are no line keys.
bool line_number(const std::string& key, unsigned long long& number) {
  if (key.empty() || key.size() > 19 || (key.size() > 1 && key[0] == '0')) return false;
  number = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<unsigned>(c - '0');
  }
  return true;
}

// The frame text: lines 0 to LinesCount - 1, each followed by a line feed,
// a missing line as an empty one. Lines after the last one present would
// add nothing but line feeds, so a huge LinesCount costs nothing; a line
// key beyond any frame's length is refused rather than joined.
std::string template_text(const stdplus::ini_mem& document) {
  if (!document.has_section(format::template_section)) return std::string();
  const auto count =
      stdplus::ini_read(document, format::template_section, format::lines_count, 0ULL);
  unsigned long long end = 0;  // one past the last line present
  for (const auto& [key, value] : document.section(format::template_section)) {
    unsigned long long number;
    if (line_number(key, number) && number < count) end = std::max(end, number + 1);
  }
  if (end > max_template_lines)
    throw std::runtime_error("The joist file's template has too many lines");
  std::string text;
  for (unsigned long long j = 0; j < end; ++j)
    text.append(document.get(format::template_section, std::to_string(j), "")).push_back('\n');
  return text;
}

double template_constant(const stdplus::ini_mem& document, std::string_view key) {
  return stdplus::ini_read(document, format::template_section, key, 0.0);
}

void read_template(const stdplus::ini_mem& document, brindlast& joist) {
  std::istringstream text(template_text(document));
  const double perimeter_of_adhesion = template_constant(document, format::perimeter_of_adhesion);
  const double shear_stress_allowable = template_constant(document, format::shear_stress_allowable);
  const double shear_flow_constant = template_constant(document, format::shear_flow_constant);
  const double osb_depth = template_constant(document, format::osb_depth);
  const double web_depth = template_constant(document, format::web_depth);
  const double node_depth = template_constant(document, format::node_depth);
  // Held in one byte, as the joist holds it.
  const auto length_flag = static_cast<std::uint8_t>(
      stdplus::ini_read(document, format::template_section, format::length_flag, 0));

  std::unique_ptr<structure::element> root = stdplus::xml::read(text, element_factory());
  auto* frame = dynamic_cast<structure::plane_frame*>(root.get());
  if (!frame) throw std::runtime_error("The joist file's template is not a plane frame");
  // Every later use of the frame looks its members' nodes up by index.
  for (auto m = frame->members_begin(); m != frame->members_end(); ++m)
    if (m->from() >= frame->nodes_count() || m->to() >= frame->nodes_count())
      throw std::runtime_error("The joist file's template has a member whose node does not exist");
  root.release();
  joist.set_template(std::unique_ptr<structure::plane_frame>(frame), perimeter_of_adhesion,
                     shear_stress_allowable, shear_flow_constant, osb_depth, web_depth,
                     node_depth, length_flag);
}

// Whether the document holds any of the sections a joist file is made of.
bool has_joist_section(const stdplus::ini_mem& document) {
  for (const std::string_view section :
       {format::general, format::supports, format::loads, format::advanced, format::template_section})
    if (document.has_section(section)) return true;
  return false;
}

// The joist document in the named file. Bytes of another kind of file read
// as no section at all; an empty file (or one of blank lines) is the
// default joist.
stdplus::ini_mem joist_document(const std::string& file_name) {
  const std::string bytes = stdplus::regular_file_bytes(file_name, max_joist_file_size, "joist file");
  stdplus::ini_mem document;
  std::istringstream in(bytes);
  document.read(in);
  if (!has_joist_section(document) && bytes.find_first_not_of(" \t\r\n") != std::string::npos)
    throw std::runtime_error("The file \"" + file_name + "\" is not a joist file");
  return document;
}

std::unique_ptr<brindlast> named(std::unique_ptr<brindlast> joist, const std::string& file_name) {
  joist->set_file_name(file_name);
  return joist;
}

}  // namespace

std::unique_ptr<brindlast> open_joist(const std::string& file_name, bool with_template) {
  return named(read_joist(joist_document(file_name), with_template), file_name);
}

std::unique_ptr<brindlast> open_joist(const std::string& file_name) {
  const stdplus::ini_mem document = joist_document(file_name);
  return named(read_joist(document, is_archive(document)), file_name);
}

bool is_archive(const stdplus::ini_mem& document) { return document.has_section(format::template_section); }

std::unique_ptr<brindlast> read_joist(const stdplus::ini_mem& document, bool with_template) {
  auto joist = std::make_unique<brindlast>();
  const auto text = [&](std::string_view key, const char* default_value) {
    return stdplus::ini_read(document, format::general, key, default_value);
  };
  joist->set_project(text(format::project, ""));
  joist->set_description(text(format::description, ""));
  // A length that does not parse is reported with its key and text.
  const auto length = [&](std::string_view key, const char* default_value,
                          void (brindlast::*set)(const std::string&)) {
    const std::string value = text(key, default_value);
    try {
      ((*joist).*set)(value);
    } catch (const stdplus::invalid_length_specification&) {
      throw not_a_length(key, value);
    }
  };
  length(format::depth, "12\"", &brindlast::set_depth);
  const unsigned quantity = stdplus::ini_read(document, format::general, format::quantity, 1u);
  joist->set_quantity(quantity == 0 ? 1 : quantity);
  length(format::spacing, "12\"", &brindlast::set_spacing);
  length(format::span, "4'", &brindlast::set_span);
  length(format::left_trim, "0", &brindlast::set_left_trim);
  length(format::right_trim, "0", &brindlast::set_right_trim);
  joist->set_floor_x(text(format::floor_x, "0"));
  joist->set_floor_y(text(format::floor_y, "0"));
  joist->set_orientation(stdplus::ini_read(document, format::general, format::orientation, 0.0L));

  brindlast& target = *joist;
  read_list(
      document, format::supports, [](int id) { return CreateSupportSpec(SupportSpecFactory(), id); },
      [&](auto item) { target.add_support(std::move(item)); });
  read_list(
      document, format::loads, [](int id) { return CreateLoadSpec(LoadSpecFactory(), id); },
      [&](auto item) { target.add_load(std::move(item)); });
  read_list(
      document, format::advanced,
      [](int id) { return CreateAdvancedSpec(AdvancedSpecFactory(), id); },
      [&](auto item) { target.add_advanced(std::move(item)); });

  if (with_template) read_template(document, *joist);
  return joist;
}

void section_keys(const stdplus::ini_mem& document, std::string_view section,
                  std::vector<std::string>& names) {
  if (!document.has_section(section)) return;
  for (const auto& [key, value] : document.section(section)) names.push_back(key);
}

}  // namespace brindlast
