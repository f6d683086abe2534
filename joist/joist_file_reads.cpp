#include "joist/joist_file_reads.h"

#include <algorithm>
#include <climits>
#include <stdexcept>

#include "joist/advanced_spec.h"
#include "joist/brindlast.h"
#include "joist/brindlast_description_file_format.h"
#include "joist/load_spec.h"
#include "joist/number_field.h"
#include "joist/open_joist.h"
#include "joist/support_spec.h"
#include "stdplus/excerpt.h"
#include "stdplus/ini_mem.h"

namespace brindlast {

namespace format = brindlast_description_file_format;

// A kind of list item: its name and the keys its read takes, in the order
// it takes them.
struct joist_file_reads::kind {
  std::string name;
  std::vector<std::string> keys;
};

namespace {

constexpr std::string_view lists[] = {format::supports, format::loads, format::advanced};

bool is_list(std::string_view section) {
  return std::find(std::begin(lists), std::end(lists), section) != std::end(lists);
}

template <class Names>
bool holds(const Names& names, std::string_view name) {
  return std::find(std::begin(names), std::end(names), name) != std::end(names);
}

// "a", "a and b", "a, b and c".
template <class Names>
std::string listed(const Names& names) {
  std::string text;
  const std::size_t count = std::size(names);
  std::size_t i = 0;
  for (const auto& name : names) {
    if (i > 0) text += i + 1 == count ? " and " : ", ";
    text += name;
    ++i;
  }
  return text;
}

// The keys of the section that the read looks up in an empty document,
// where every key takes its default, in the order it first looks them up.
// They are the keys it reads in any document: every reader of a joist file
// looks up every key it reads whatever the values (a key of an older
// version, such as a load's Cd beside its Cd_Text, included), which a test
// holds for every kind, the general section and the template.
template <class Read>
std::vector<std::string> looked_up(std::string_view section, Read read) {
  const stdplus::ini_mem empty;
  const stdplus::ini_lookups looked(empty);
  read(empty);
  std::vector<std::string> keys;
  for (const auto& [s, k] : looked.keys())
    if (s == section) keys.push_back(k);
  return keys;
}

// The name of an item and the keys its read looks up (looked_up).
template <class Item>
void probe(Item& item, std::string& name, std::vector<std::string>& keys) {
  const std::string section = "item";
  keys = looked_up(section, [&](const stdplus::ini_mem& document) { item.read(document, section); });
  name = item.name();
}

// Probes a new item of the list's kind id; false when the list has no
// such kind.
bool probe_kind(std::string_view list, int id, std::string& name, std::vector<std::string>& keys) {
  if (list == format::supports) {
    if (!SupportSpecFactory().has_creator(id)) return false;
    probe(*CreateSupportSpec(SupportSpecFactory(), id), name, keys);
  } else if (list == format::loads) {
    if (!LoadSpecFactory().has_creator(id)) return false;
    probe(*CreateLoadSpec(LoadSpecFactory(), id), name, keys);
  } else {
    if (!AdvancedSpecFactory().has_creator(id)) return false;
    probe(*CreateAdvancedSpec(AdvancedSpecFactory(), id), name, keys);
  }
  return true;
}

// Whether a character that shows nothing stands in front of a section
// line's "[": a zero byte, a Ctrl-Z, an escape, any control character but
// the tab, or DEL. The INI reader passes over what stands there (blanks,
// the UTF-8 mark an editor puts first), so that such a character would
// be dropped without a word; it is no part of a joist file.
bool control_before_section(std::string_view text) {
  for (const char c : text) {
    if (c == '[') return false;
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\t') || byte == 0x7F) return true;
  }
  return false;
}

const std::string passed_over_text =
    "each line of a joist file is a section line ([name], nothing after the \"]\"), a key line "
    "(key=value), a comment (\";\" first) or blank.";

}  // namespace

const std::vector<std::string>& general_keys_read() {
  static const std::vector<std::string> keys = looked_up(format::general, [](const stdplus::ini_mem& document) {
    brindlast joist;
    read_general(document, joist);
  });
  return keys;
}

const std::vector<std::string>& template_keys_read() {
  static const std::vector<std::string> keys = [] {
    std::vector<std::string> found = looked_up(format::template_section, [](const stdplus::ini_mem& document) {
      template_line_count(document);
      read_template_constants(document);
    });
    // In the file's order, as the program writes them.
    std::sort(found.begin(), found.end());
    return found;
  }();
  return keys;
}

bool decimal_key(std::string_view key, unsigned long long& number) {
  if (key.empty() || key.size() > 19 || (key.size() > 1 && key[0] == '0')) return false;
  number = 0;
  for (const char c : key) {
    if (c < '0' || c > '9') return false;
    number = number * 10 + static_cast<unsigned>(c - '0');
  }
  return true;
}

joist_file_reads::joist_file_reads(const stdplus::ini_mem& document) : m_document(document) {
  for (std::size_t l = 0; l < std::size(lists); ++l) {
    if (!document.has_section(lists[l])) continue;
    const stdplus::ini_mem::key_map& keys = document.section(lists[l]);
    list_items& items = m_lists[l];
    items.count = keys.size();
    items.ids.assign(items.count, {false, 0});
    for (const auto& [key, value] : keys) {
      unsigned long long index = 0;
      if (!decimal_key(key, index) || index >= items.count) continue;
      try {
        items.ids[index] = {true, static_cast<int>(whole_number_field(key, value, INT_MIN, INT_MAX))};
      } catch (const std::runtime_error&) {
        // The reader names the key.
      }
    }
  }
  if (!document.has_key(format::template_section, format::lines_count)) return;
  try {
    m_lines = whole_number_field(format::lines_count,
                                 document.get(format::template_section, format::lines_count, ""), 0, LLONG_MAX);
  } catch (const std::runtime_error&) {
    m_lines = -1;
  }
}

joist_file_reads::~joist_file_reads() = default;

const joist_file_reads::list_items* joist_file_reads::items_of(std::string_view list) const {
  for (std::size_t l = 0; l < std::size(lists); ++l)
    if (lists[l] == list) return &m_lists[l];
  return nullptr;
}

std::size_t joist_file_reads::items(std::string_view list) const {
  const list_items* items = items_of(list);
  return items ? items->count : 0;
}

bool joist_file_reads::item_section(std::string_view section, std::string_view& list,
                                    std::size_t& index) const {
  const std::size_t slash = section.find('/');
  if (slash == std::string_view::npos) return false;
  list = section.substr(0, slash);
  unsigned long long number = 0;
  if (!is_list(list) || !decimal_key(section.substr(slash + 1), number) || number >= items(list)) return false;
  index = static_cast<std::size_t>(number);
  return true;
}

const joist_file_reads::kind* joist_file_reads::kind_of(std::string_view list, std::size_t index) const {
  const list_items* items = items_of(list);
  if (!items || index >= items->count || !items->ids[index].first) return nullptr;
  const int id = items->ids[index].second;
  for (const known_kind& known : m_kinds)
    if (known.list == items && known.id == id) return known.found.get();
  auto made = std::make_unique<kind>();
  if (!probe_kind(list, id, made->name, made->keys)) made.reset();
  m_kinds.push_back({items, id, std::move(made)});
  return m_kinds.back().found.get();
}

bool joist_file_reads::reads(std::string_view section) const {
  if (section == format::general || section == format::template_section || is_list(section)) return true;
  std::string_view list;
  std::size_t index = 0;
  return item_section(section, list, index);
}

bool joist_file_reads::reads(std::string_view section, std::string_view key) const {
  if (section == format::general) return holds(general_keys_read(), key);
  unsigned long long number = 0;
  if (is_list(section)) return decimal_key(key, number) && number < items(section);
  if (section == format::template_section) return reads_template_key(key);
  std::string_view list;
  std::size_t index = 0;
  if (!item_section(section, list, index)) return false;
  const kind* item = kind_of(list, index);
  return !item || holds(item->keys, key);
}

bool joist_file_reads::reads_template_key(std::string_view key) const {
  // An archive's lines are most of its keys: told apart by their digit.
  if (key.empty() || key[0] < '0' || key[0] > '9') return holds(template_keys_read(), key);
  unsigned long long number = 0;
  return decimal_key(key, number) && (m_lines < 0 || number < static_cast<unsigned long long>(m_lines));
}

bool joist_file_reads::reads_all() const {
  for (const auto& [section, keys] : m_document.sections()) {
    // An item's section: its kind is found once for all its keys.
    std::string_view list;
    std::size_t index = 0;
    if (item_section(section, list, index)) {
      const kind* item = kind_of(list, index);
      if (!item) continue;
      for (const auto& entry : keys)
        if (!holds(item->keys, entry.first)) return false;
      continue;
    }
    if (!reads(section)) return false;
    const bool lines = section == format::template_section;
    for (const auto& entry : keys)
      if (lines ? !reads_template_key(entry.first) : !reads(section, entry.first)) return false;
  }
  return true;
}

std::string joist_file_reads::sections_read() const {
  std::string text = "the joist reads the sections [" + std::string(format::general) + "], [" +
                     std::string(format::supports) + "], [" + std::string(format::loads) + "], [" +
                     std::string(format::advanced) + "] and [" + std::string(format::template_section) +
                     "], and the section of each item of its lists";
  std::vector<std::string> items_sections;
  for (const std::string_view list : lists) {
    const std::size_t count = items(list);
    if (count == 0) continue;
    std::string range = "[" + std::string(list) + "/0]";
    if (count > 1) range += (count == 2 ? " and [" : " to [") + std::string(list) + "/" + std::to_string(count - 1) + "]";
    items_sections.push_back(range);
  }
  if (items_sections.empty()) return text + ", which hold no items here.";
  return text + ", here " + listed(items_sections) + ".";
}

std::string joist_file_reads::keys_read(std::string_view section) const {
  const std::string in = "in [" + std::string(section) + "] the joist reads ";
  if (section == format::general) return in + "the keys " + listed(general_keys_read()) + ".";
  if (is_list(section)) {
    const std::size_t count = items(section);
    std::string here = count == 1 ? "0" : "0 to " + std::to_string(count - 1);
    return in + "a key for each item, numbered in decimal from 0 (here " + here +
           "), whose value is the item's kind.";
  }
  if (section == format::template_section) {
    std::string lines = "its lines 0 to LinesCount - 1";
    if (m_lines == 0) lines = "no lines (LinesCount is 0)";
    if (m_lines > 0) lines = "its lines 0 to " + std::to_string(m_lines - 1);
    return in + lines + " and the keys " + listed(template_keys_read()) + ".";
  }
  std::string_view list;
  std::size_t index = 0;
  if (!item_section(section, list, index)) return sections_read();
  const kind* item = kind_of(list, index);
  if (!item) return {};
  const std::string of = "in [" + std::string(section) + "] (" + item->name + ") the joist reads ";
  if (item->keys.empty()) return of + "no keys.";
  return of + (item->keys.size() == 1 ? "the key " : "the keys ") + listed(item->keys) + ".";
}

std::string joist_file_reads::why_not_read(const stdplus::ini_line& line) const {
  switch (line.kind) {
    case stdplus::ini_line_kind::blank:
    case stdplus::ini_line_kind::comment:
      return {};
    case stdplus::ini_line_kind::passed_over:
      return passed_over_text;
    case stdplus::ini_line_kind::section:
      if (control_before_section(line.text)) return passed_over_text;
      return reads(line.section) ? std::string() : sections_read();
    case stdplus::ini_line_kind::key:
      break;
  }
  if (!reads(line.section)) {
    if (line.section.empty())
      return "it stands before the first section line, and the joist reads keys only within its sections.";
    return sections_read();
  }
  return reads(line.section, line.key) ? std::string() : keys_read(line.section);
}

namespace {

// Whether the document holds any of the sections a joist file is made of.
bool has_joist_section(const stdplus::ini_mem& document) {
  for (const std::string_view section :
       {format::general, format::supports, format::loads, format::advanced, format::template_section})
    if (document.has_section(section)) return true;
  return false;
}

}  // namespace

std::string_view joist_file_content(std::string_view bytes) {
  const std::size_t end = bytes.find_last_not_of('\x1A');
  return bytes.substr(0, end == std::string_view::npos ? 0 : end + 1);
}

stdplus::ini_mem joist_file_document(std::string_view bytes, const std::string& file_name) {
  stdplus::ini_mem document;
  // Whether a line is not read whatever the sections and keys: passed
  // over, or a section line after a control character.
  bool not_read = false;
  document.read(bytes, [&not_read](const stdplus::ini_line& line) {
    if (line.kind == stdplus::ini_line_kind::passed_over ||
        (line.kind == stdplus::ini_line_kind::section && control_before_section(line.text)))
      not_read = true;
  });
  // Bytes of another kind of file read as no section at all; an empty file
  // (or one of blank lines) is the default joist.
  if (!has_joist_section(document)) {
    if (bytes.find_first_not_of(" \t\r\n") != std::string_view::npos)
      throw std::runtime_error("The file \"" + file_name + "\" is not a joist file");
    return document;
  }
  const joist_file_reads reads(document);
  if (!not_read && reads.reads_all()) return document;
  // The first line that is not read, found by reading the bytes again. A
  // list decides which of its items' sections are read: where the first
  // such line is of a list or of an item's section and a line of that list
  // is not read, the list's line is named, wherever the list stands. A
  // list's line damaged on its own (passed over, or of a key that is no
  // index) is named before the lines of the indexes that the damage leaves
  // uncounted, which the byte order may put before it: "11=0" stands
  // before "5 0".
  struct refused {
    std::size_t number = 0;
    std::string text;
    std::string why;
  };
  refused first;
  std::string first_list;  // the list of the first line, or of its item's section
  refused in_list[std::size(lists)];
  refused damaged[std::size(lists)];
  stdplus::ini_lines(bytes, [&](const stdplus::ini_line& line) {
    std::string why = reads.why_not_read(line);
    if (why.empty()) return;
    const auto list = std::find(std::begin(lists), std::end(lists), line.section);
    if (list != std::end(lists)) {
      const auto l = static_cast<std::size_t>(list - std::begin(lists));
      unsigned long long index = 0;
      const bool own = line.kind != stdplus::ini_line_kind::key || !decimal_key(line.key, index);
      if (in_list[l].number == 0) in_list[l] = {line.number, std::string(line.text), why};
      if (own && damaged[l].number == 0) damaged[l] = {line.number, std::string(line.text), why};
    }
    if (first.number != 0) return;
    first = {line.number, std::string(line.text), std::move(why)};
    const std::string_view section = line.section.substr(0, line.section.find('/'));
    if (is_list(section)) first_list = section;
  });
  if (first.number == 0)
    throw std::runtime_error("Could not read file \"" + file_name + "\": a section or key of it is not read.");
  const refused* named = &first;
  for (std::size_t l = 0; l < std::size(lists); ++l) {
    if (lists[l] != first_list) continue;
    if (damaged[l].number != 0)
      named = &damaged[l];
    else if (in_list[l].number != 0)
      named = &in_list[l];
  }
  throw std::runtime_error("Could not read file \"" + file_name + "\": line " + std::to_string(named->number) +
                           " \"" + stdplus::excerpt(named->text) + "\" is not read: " + named->why);
}

}  // namespace brindlast
