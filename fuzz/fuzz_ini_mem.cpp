// INI documents come from files that users exchange. Reading any text must
// not fail, and the text form must carry a document unchanged:
// 1. a document read from the input, written and read again, writes the
//    same text;
// 2. a document built from the input with set(), keeping the names and
//    values the text form can carry, reads back from its text with every
//    key and value;
// 3. read line by line with each line told, the text gives the same
//    document, its lines told in order from 1, each key line beginning
//    with its key and each section line holding its section's name.
#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "stdplus/ini_mem.h"

namespace {

std::string write_text(const stdplus::ini_mem& document) {
  std::ostringstream out;
  write_ini_text(document, out);
  return out.str();
}

stdplus::ini_mem read_text(const std::string& text) {
  stdplus::ini_mem document;
  std::istringstream in(text);
  document.read(in);
  return document;
}

bool has_line_end(std::string_view text) { return text.find_first_of("\r\n") != text.npos; }

struct entry {
  std::string section, key, value;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string input(reinterpret_cast<const char*>(data), size);

  // 1. Any text.
  const stdplus::ini_mem document = read_text(input);
  const std::string text = write_text(document);
  if (write_text(read_text(text)) != text) std::abort();
  // The value helpers never fail either.
  if (document.has_section("")) {
    for (const auto& [key, value] : document.section("")) {
      (void)stdplus::ini_read(document, "", key, 0.0);
      (void)stdplus::ini_read(document, "", key, false);
      (void)stdplus::ini_read(document, "", key, 0.0L);
      if (stdplus::ini_read(document, "", key, std::string("x")) != value) std::abort();
    }
  }

  // 2. Names and values taken from NUL-separated pieces, three at a time.
  std::vector<std::string_view> pieces;
  std::string_view rest(input);
  for (std::size_t at; (at = rest.find('\0')) != rest.npos;) {
    pieces.push_back(rest.substr(0, at));
    rest.remove_prefix(at + 1);
  }
  pieces.push_back(rest);
  stdplus::ini_mem built;
  std::vector<entry> entries;
  for (std::size_t i = 0; i + 2 < pieces.size(); i += 3) {
    const std::string_view section = pieces[i], key = pieces[i + 1], value = pieces[i + 2];
    if (has_line_end(section) || has_line_end(value)) continue;
    if (key.find_first_of("=;\r\n") != key.npos) continue;
    if (key.find('[') != key.npos && !value.empty() && value.back() == ']') continue;
    built.set(section, key, value);
    entries.push_back({std::string(section), std::string(key), std::string(value)});
  }
  const std::string built_text = write_text(built);
  const stdplus::ini_mem back = read_text(built_text);
  if (write_text(back) != built_text) std::abort();
  for (const entry& e : entries) {
    if (!back.has_key(e.section, e.key)) std::abort();
    if (back.get(e.section, e.key, "") != built.get(e.section, e.key, "")) std::abort();
  }

  // 3. The lines told.
  stdplus::ini_mem told;
  std::size_t last = 0;
  told.read(input, [&last](const stdplus::ini_line& line) {
    if (line.number != last + 1) std::abort();
    last = line.number;
    if (line.kind == stdplus::ini_line_kind::key && line.text.substr(0, line.key.size()) != line.key) std::abort();
    if (line.kind == stdplus::ini_line_kind::section && line.text.find(line.section) == std::string_view::npos)
      std::abort();
  });
  if (told.sections() != document.sections()) std::abort();
  return 0;
}
