#include "joist/item_length_fault.h"

#include <cctype>
#include <climits>
#include <map>
#include <optional>
#include <stdexcept>

#include "joist/brindlast.h"
#include "joist/joist_file_reads.h"
#include "joist/number_field.h"
#include "joist/open_joist.h"
#include "stdplus/ini_mem.h"

namespace brindlast {
namespace {

// A field's name as a key writes it: "Scan Increment" is the key
// "scan_increment", "Bearing" the key "Bearing".
std::string folded(std::string_view name) {
  std::string text;
  for (const char c : name)
    if (c != ' ' && c != '_') text += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

struct file_place {
  std::size_t index = 0;  // the item's number in the file
  std::size_t line = 0;   // from 1; 0 for none
};

// Where the joist's file (its content, as the reader takes it) gives the
// text to the field in an item of the list of that kind: the item of the
// number first, else the first such item. Nothing when the joist has no
// file, the file cannot be read or it gives the text nowhere.
std::optional<file_place> place_in_file(const brindlast& joist, std::string_view list, std::size_t index,
                                        int type_id, const not_a_length_error& fault) {
  if (joist.file_name().empty()) return std::nullopt;
  std::string content;
  try {
    content = read_joist_file_content(joist.file_name());
  } catch (const std::exception&) {
    return std::nullopt;
  }
  const std::string key = folded(fault.field());
  const std::string prefix = std::string(list) + "/";
  // The line of each item that gives the text, and the list's kinds; a key
  // given twice is read as the later.
  std::map<unsigned long long, std::size_t> lines;
  std::map<std::string, std::string, std::less<>> kinds;
  stdplus::ini_lines(content, [&](const stdplus::ini_line& line) {
    if (line.kind != stdplus::ini_line_kind::key) return;
    if (line.section == list) {
      kinds[std::string(line.key)] = std::string(line.text.substr(line.text.find('=') + 1));
      return;
    }
    if (line.section.substr(0, prefix.size()) != prefix) return;
    unsigned long long number = 0;
    if (!decimal_key(line.section.substr(prefix.size()), number) || folded(line.key) != key) return;
    const std::string_view value = line.text.substr(line.text.find('=') + 1);
    if (value == fault.text())
      lines[number] = line.number;
    else
      lines.erase(number);
  });
  const auto of_kind = [&](unsigned long long number) {
    const std::string key = std::to_string(number);
    const auto kind = kinds.find(key);
    if (kind == kinds.end()) return false;
    try {
      return whole_number_field(key, kind->second, INT_MIN, INT_MAX) == type_id;
    } catch (const std::runtime_error&) {
      return false;
    }
  };
  if (const auto at = lines.find(index); at != lines.end() && of_kind(index)) return file_place{index, at->second};
  for (const auto& [number, line] : lines)
    if (of_kind(number)) return file_place{static_cast<std::size_t>(number), line};
  return std::nullopt;
}

}  // namespace

item_length_fault name_item(const brindlast& joist, std::string_view list, std::size_t index, int type_id,
                            const std::string& kind, const not_a_length_error& fault) {
  const std::optional<file_place> place = place_in_file(joist, list, index, type_id, fault);
  const std::string item =
      "[" + std::string(list) + "/" + std::to_string(place ? place->index : index) + "] (" + kind + ") ";
  if (!place) return item_length_fault(item + fault.what());
  return item_length_fault(item + fault.what() + ": line " + std::to_string(place->line) + " of the file \"" +
                           joist.file_name() + "\"");
}

}  // namespace brindlast
