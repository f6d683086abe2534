// Writes the structural templates of the joists into a folder:
//
//   brindlast_make_templates <general settings file> <output folder>
//
// For every template it writes "<name>.frame", the template's plane frame
// printed one attribute per line with carriage return and line feed, as the
// program reads it from its resources or from a template folder. It also
// copies the general settings file into the folder as "general.ini", so the
// folder can serve as a template folder. The node depth of each joist depth
// comes from the settings file's section "node_depth", the same value the
// program reads with the template.

#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include "analysis/structure_heirarchy_traits.h"
#include "stdplus/ini_mem.h"
#include "stdplus/xml/printer.h"
#include "tools/templates/joist_template_rule.h"

namespace {

namespace fs = std::filesystem;

std::string read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void write_bytes(const fs::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
  out.close();
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// The templates carry every attribute of a truss plate except its gusset
// bonus, which only the plywood gusset modification sets: the printer writes
// it as the plate's last attribute, so its line goes and the start tag's ">"
// moves up to the line before.
std::string without_gusset_bonus(const std::string& text) {
  static const std::string attribute = "gusset_bonus=\"0\">";
  std::string out;
  std::string::size_type start = 0;
  for (;;) {
    const std::string::size_type at = text.find(attribute, start);
    if (at == std::string::npos) break;
    // Back to the line break that begins the attribute's line.
    const std::string::size_type line_break = text.rfind('\n', at);
    if (line_break == std::string::npos || line_break < start ||
        text.find_first_not_of(' ', line_break + 1) != at)
      throw std::runtime_error("unexpected layout of a truss plate's gusset bonus");
    out.append(text, start, line_break - start);
    out += '>';
    start = at + attribute.size();
  }
  out.append(text, start, std::string::npos);
  return out;
}

// The printer ends lines with a line feed; the program's files hold
// carriage return and line feed.
std::string with_crlf(const std::string& text) {
  std::string out;
  out.reserve(text.size() + text.size() / 16);
  for (char c : text) {
    if (c == '\n') out += '\r';
    out += c;
  }
  return out;
}

double node_depth_of(const stdplus::ini_mem& settings, int depth) {
  const std::string key = std::to_string(depth);
  const double value = stdplus::ini_read(settings, "node_depth", key, 0.0);
  if (!(value > 0))
    throw std::runtime_error("the settings file gives no node_depth for depth " + key);
  return value;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: brindlast_make_templates <general settings file> <output folder>\n";
    return 2;
  }
  try {
    const fs::path settings_path = argv[1];
    const fs::path folder = argv[2];
    const std::string settings_text = read_bytes(settings_path);
    stdplus::ini_mem settings;
    std::istringstream settings_stream(settings_text);
    settings.read(settings_stream);

    fs::create_directories(folder);
    for (const joist_templates::template_id& id : joist_templates::all_templates()) {
      const auto frame = joist_templates::build_template(id, node_depth_of(settings, id.depth));
      std::ostringstream text;
      stdplus::xml::print(*frame, text, true);
      write_bytes(folder / (id.name() + ".frame"), with_crlf(without_gusset_bonus(text.str())));
    }
    write_bytes(folder / "general.ini", settings_text);
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "make_templates: " << e.what() << '\n';
    return 1;
  }
}
