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
  if (m_watch.watch) m_watch.watch->note(section, key);
  const auto s = m_sections.find(section);
  if (s == m_sections.end()) return nullptr;
  const auto k = s->second.find(key);
  return k == s->second.end() ? nullptr : &k->second;
}

namespace {

bool is_blank(char c) { return c == ' ' || c == '\t'; }

// The first character of the line that is no blank, or the line's length.
std::size_t first_visible(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && is_blank(line[i])) ++i;
  return i;
}

}  // namespace

// Scans each line from its start for the first ";", "=", or "[" in a line
// that ends with "]": that character decides what the line is. A line ends
// at a carriage return or a line feed; a CR LF pair ends one line (the
// empty line between them would be passed over all the same).
template <bool Store, class Visit>
void ini_mem::read_lines(std::string_view text, Visit&& visit) {
  [[maybe_unused]] key_map* current = nullptr;  // null before any section line or key
  std::string_view current_name;
  std::size_t number = 1;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    const std::string_view line = text.substr(0, end);
    ini_line_kind kind = ini_line_kind::passed_over;
    std::string_view key;
    const std::string_view marks = !line.empty() && line.back() == ']' ? std::string_view(";=[") : ";=";
    const std::size_t at = line.find_first_of(marks);
    if (at == std::string_view::npos || line[at] == ';') {
      // Read as nothing; what it is matters only to a visitor that is told.
      if constexpr (!std::is_same_v<std::decay_t<Visit>, std::nullptr_t>) {
        const std::size_t visible = first_visible(line);
        if (visible == line.size())
          kind = ini_line_kind::blank;
        else if (visible == at)
          kind = ini_line_kind::comment;
      }
    } else if (line[at] == '[') {
      // Text in front of the "[" is disregarded.
      kind = ini_line_kind::section;
      current_name = line.substr(at + 1, line.size() - at - 2);
      if constexpr (Store) current = &entry(m_sections, current_name);
    } else {
      // Keys before any section line go to the section with the empty
      // name, which exists only once such a key is stored.
      kind = ini_line_kind::key;
      key = line.substr(0, at);
      if constexpr (Store) {
        if (!current) current = &entry(m_sections, std::string_view());
        entry(*current, key).assign(line.substr(at + 1));
      }
    }
    if constexpr (!std::is_same_v<std::decay_t<Visit>, std::nullptr_t>)
      visit(ini_line{number, line, kind, current_name, key});
    if (end == std::string_view::npos) break;
    const std::size_t next = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n' ? end + 2 : end + 1;
    text.remove_prefix(next);
    ++number;
  }
}

void ini_mem::read(std::istream& in) {
  // A line ends at a line feed or a carriage return, so a chunk up to the
  // next line feed may hold several lines.
  std::string chunk;
  std::string text;
  while (std::getline(in, chunk)) text.append(chunk).push_back('\n');
  read(text);
}

void ini_mem::read(std::string_view text) { read_lines<true>(text, nullptr); }

void ini_mem::read(std::string_view text, const std::function<void(const ini_line&)>& each_line) {
  read_lines<true>(text, each_line);
}

void ini_lines(std::string_view text, const std::function<void(const ini_line&)>& each_line) {
  ini_mem none;
  none.read_lines<false>(text, each_line);
}

ini_lookups::ini_lookups(const ini_mem& document) : m_document(document), m_previous(document.m_watch.watch) {
  document.m_watch.watch = this;
}

ini_lookups::~ini_lookups() { m_document.m_watch.watch = m_previous; }

void ini_lookups::note(std::string_view section, std::string_view key) {
  for (const auto& [s, k] : m_keys)
    if (s == section && k == key) return;
  m_keys.emplace_back(section, key);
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
