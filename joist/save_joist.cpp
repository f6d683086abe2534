#include "joist/save_joist.h"

#include <sstream>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/brindlast_description_file_format.h"
#include "stdplus/file_replace.h"
#include "stdplus/ini_mem.h"
#include "stdplus/to_string.h"

namespace brindlast {
namespace {

namespace format = brindlast_description_file_format;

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

}  // namespace

void save_joist(const std::string& file_name, brindlast& joist, bool with_template) {
  stdplus::ini_mem document;
  write_joist(document, joist, with_template);
  stdplus::replace_file(file_name, joist_file_text(document));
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

}  // namespace brindlast
