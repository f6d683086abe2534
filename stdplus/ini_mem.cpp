#include "stdplus/ini_mem.h"

#include <istream>
#include <ostream>
#include <stdexcept>
#include <tuple>
#include <utility>

namespace stdplus {

namespace {

// The entry of a name in a map, created empty when missing. Finds first so
// that an existing name costs no string.
template <class Map>
typename Map::mapped_type& entry(Map& map, std::string_view name) {
  auto it = map.lower_bound(name);
  if (it == map.end() || it->first != name) {
    it = map.emplace_hint(it, std::piecewise_construct, std::forward_as_tuple(name),
                          std::forward_as_tuple());
  }
  return it->second;
}

}  // namespace

std::string ini_mem::get(std::string_view section, std::string_view key,
                         std::string_view default_value) const {
  const std::string* stored = find(section, key);
  return stored ? *stored : std::string(default_value);
}

void ini_mem::set(std::string_view section, std::string_view key, std::string_view value) {
  entry(entry(m_sections, section), key).assign(value);
}

bool ini_mem::has_section(std::string_view section) const {
  return m_sections.find(section) != m_sections.end();
}

bool ini_mem::has_key(std::string_view section, std::string_view key) const {
  return find(section, key) != nullptr;
}

const ini_mem::key_map& ini_mem::section(std::string_view section) const {
  const auto it = m_sections.find(section);
  if (it == m_sections.end()) {
    std::string text = "section [";
    text.append(section).append("] does not exist");
    throw std::runtime_error(text);
  }
  return it->second;
}

const std::string* ini_mem::find(std::string_view section, std::string_view key) const {
  const auto s = m_sections.find(section);
  if (s == m_sections.end()) return nullptr;
  const auto k = s->second.find(key);
  return k == s->second.end() ? nullptr : &k->second;
}

// Handles one line of INI text; current is the section that keys go to,
// null before any section or key.
ini_mem::key_map* ini_mem::read_line(std::string_view line, key_map* current) {
  if (line.empty()) return current;
  // "[" opens a section only in a line that ends with "]".
  const std::string_view marks = line.back() == ']' ? std::string_view(";=[") : ";=";
  const std::size_t at = line.find_first_of(marks);
  if (at == std::string_view::npos || line[at] == ';') return current;
  if (line[at] == '[') return &entry(m_sections, line.substr(at + 1, line.size() - at - 2));
  // Keys before any section line go to the section with the empty name,
  // which exists only once such a key is stored.
  if (!current) current = &entry(m_sections, std::string_view());
  entry(*current, line.substr(0, at)).assign(line.substr(at + 1));
  return current;
}

void ini_mem::read(std::istream& in) {
  key_map* current = nullptr;
  // A line ends at a line feed or a carriage return, so a chunk up to the
  // next line feed may hold several lines.
  std::string chunk;
  while (std::getline(in, chunk)) {
    std::string_view rest = chunk;
    for (std::size_t cr; (cr = rest.find('\r')) != std::string_view::npos;) {
      current = read_line(rest.substr(0, cr), current);
      rest.remove_prefix(cr + 1);
    }
    current = read_line(rest, current);
  }
}

void ini_mem::read(std::string_view text) {
  key_map* current = nullptr;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    current = read_line(text.substr(0, end), current);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

std::string ini_text(const ini_mem& document, std::string_view line_end) {
  std::size_t size = 0;
  for (const auto& [section, keys] : document.sections()) {
    size += section.size() + 2 + 2 * line_end.size();
    for (const auto& [key, value] : keys) size += key.size() + 1 + value.size() + line_end.size();
  }
  std::string text;
  text.reserve(size);
  for (const auto& [section, keys] : document.sections()) {
    text.append("[").append(section).append("]").append(line_end);
    for (const auto& [key, value] : keys) text.append(key).append("=").append(value).append(line_end);
    text.append(line_end);
  }
  return text;
}

void write_ini_text(const ini_mem& document, std::ostream& out) { out << ini_text(document, "\n"); }

}  // namespace stdplus
