#include "joist/save_joist.h"

#include <algorithm>
#include <sstream>
#include <string>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/brindlast_description_file_format.h"
#include "joist/number_field.h"
#include "joist/open_joist.h"
#include "joist/template_element_count.h"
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

// Counts one line of the template printed one attribute per line as the
// reader counts what it reads: an element opens on a line of its own, "<"
// and its tag after the indent (a value never holds a "<": the printer
// escapes it), and each attribute is a line of its own that starts with its
// name.
void count_line(template_element_count& count, std::string_view line) {
  const std::size_t open = line.find_first_not_of(' ');
  if (open == std::string_view::npos) return;
  const char first = line[open];
  if (((first >= 'A' && first <= 'Z') || (first >= 'a' && first <= 'z')) &&
      line.find('=', open) != std::string_view::npos) {
    count.add_attribute();
    return;
  }
  if (first != '<' || open + 1 == line.size() || line[open + 1] == '/') return;
  const std::size_t end = line.find_first_of(" >/", open + 1);
  count.add(line.substr(open + 1, end == std::string_view::npos ? std::string_view::npos : end - open - 1));
}

// What a save needs to know of the template it writes: its lines, and the
// first of the reader's limits that they pass, in the order the reader
// would meet it ("" when they pass none).
struct written_template {
  std::size_t lines = 0;
  std::string over_limit;
};

// The frame printed one attribute per line, a key for each line without
// its line end, counted as the lines are taken. An empty line would give no
// entry, and a carriage return is dropped, as a string list fed line by
// line keeps them; a printed frame has neither unless a value holds one.
written_template write_frame_lines(stdplus::ini_mem& document, const structure::plane_frame& frame) {
  std::ostringstream printed;
  stdplus::xml::print(frame, printed, true);
  const std::string text = std::move(printed).str();
  written_template written;
  template_element_count count;
  std::string line;
  for (std::size_t from = 0; from < text.size();) {
    const std::size_t end = std::min(text.find('\n', from), text.size());
    line.assign(text, from, end - from);
    from = end + 1;
    line.erase(std::remove(line.begin(), line.end(), '\r'), line.end());
    if (line.empty()) continue;
    if (written.over_limit.empty()) {
      try {
        count_line(count, line);
      } catch (const template_limit_exceeded& e) {
        written.over_limit = e.what();
      }
    }
    document.set(format::template_section, std::to_string(written.lines++), line);
  }
  document.set(format::template_section, format::lines_count, std::to_string(written.lines));
  return written;
}

written_template write_template(stdplus::ini_mem& document, const brindlast& joist) {
  const written_template written = write_frame_lines(document, *joist.base_frame());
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
  return written;
}

// write_joist, telling the save what it wrote of the template.
written_template fill_document(stdplus::ini_mem& document, const brindlast& joist, bool with_template) {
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
  document.set(format::general, format::orientation, extended_number_text(joist.orientation()));
  refuse_line_breaks(document, format::general);

  for (int i = 0; i < joist.supports_count(); ++i)
    write_item(document, format::supports, i, *joist.support(i));
  for (int i = 0; i < joist.loads_count(); ++i)
    write_item(document, format::loads, i, *joist.load(i));
  for (int i = 0; i < joist.advanced_count(); ++i)
    write_item(document, format::advanced, i, *joist.advanced(i));

  return with_template ? write_template(document, joist) : written_template();
}

}  // namespace

void save_joist(const std::string& file_name, brindlast& joist, bool with_template) {
  stdplus::ini_mem document;
  const written_template written = fill_document(document, joist, with_template);
  // What the reader would refuse is never saved: a saved file always opens.
  const auto refuse = [&](const std::string& cause) {
    throw std::runtime_error("Could not write file \"" + file_name + "\": " + cause);
  };
  if (written.lines > max_template_lines)
    refuse("its template would take " + std::to_string(written.lines) +
           " lines, more than any joist file's template (" + std::to_string(max_template_lines) + ")");
  if (!written.over_limit.empty()) refuse("its template " + written.over_limit);
  const std::string text = joist_file_text(document);
  if (text.size() > max_joist_file_size)
    refuse("it would be " + std::to_string(text.size()) + " bytes long, larger than any joist file can be");
  stdplus::replace_file(file_name, text);
  joist.set_file_name(file_name);
}

void write_joist(stdplus::ini_mem& document, const brindlast& joist, bool with_template) {
  fill_document(document, joist, with_template);
}

std::string joist_file_text(const stdplus::ini_mem& document) { return stdplus::ini_text(document, "\r\n"); }

}  // namespace brindlast
