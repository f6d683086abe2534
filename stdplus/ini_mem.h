#ifndef STDPLUS_INI_MEM_H
#define STDPLUS_INI_MEM_H

// An INI document held whole in memory: named sections of named text values,
// both kept in byte order (case-sensitive, a prefix before the longer name).

#include <functional>
#include <iosfwd>
#include <locale>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "stdplus/to_string.h"

namespace stdplus {

class ini_mem;
class ini_lookups;

// What one line of an INI text is to the reader.
enum class ini_line_kind {
  blank,    // nothing, or blanks (spaces and tabs) only
  comment,  // ";" first, after blanks at most
  section,  // opens a section
  key,      // stores a key's value in the section the reader is in
  // Any other line: the reader takes nothing from it. It holds none of
  // "=", ";" and a "[" in a line that ends with "]" (a "[" in a line that
  // does not end with "]" is an ordinary character), or something stands
  // before the ";" that makes it a comment.
  passed_over,
};

// One line of an INI text as the reader takes it: views into the text and
// the document, valid while both live and the document is not changed.
struct ini_line {
  // From 1, as an editor counts lines: LF, CR LF and a lone CR each end one.
  std::size_t number = 0;
  std::string_view text;  // as written, without its line end
  ini_line_kind kind = ini_line_kind::blank;
  // The section a section line opens; for any other line, the section the
  // reader is in (the empty name before the first section line).
  std::string_view section;
  std::string_view key;  // a key line's key
};

// Tells each line of an INI text, in order, as ini_mem::read tells it,
// without keeping a document: the section and key are views into the text.
// For a second look at a text already read (which line gave a key), at the
// cost of finding the lines alone.
void ini_lines(std::string_view text, const std::function<void(const ini_line&)>& each_line);

// The document as INI text: per section "[name]", its "key=value" lines and
// an empty line, every line ended by line_end. Names and values are written
// as they stand. The text is measured first and built in one block.
std::string ini_text(const ini_mem& document, std::string_view line_end);

// Writes ini_text with '\n' line ends (the callers open files in text
// mode).
void write_ini_text(const ini_mem& document, std::ostream& out);

class ini_mem {
 public:
  // std::less<> orders std::string byte by byte as unsigned characters and
  // lets lookups take a string_view without building a string.
  using key_map = std::map<std::string, std::string, std::less<>>;
  using section_map = std::map<std::string, key_map, std::less<>>;

  ini_mem() = default;

  // The stored value, or the default when the section or the key is missing.
  std::string get(std::string_view section, std::string_view key,
                  std::string_view default_value) const;
  // Stores the value, creating the section and the key as needed.
  void set(std::string_view section, std::string_view key, std::string_view value);

  bool has_section(std::string_view section) const;
  bool has_key(std::string_view section, std::string_view key) const;

  // The keys and values of a section, in order. Raises std::runtime_error
  // "section [<name>] does not exist" for a missing section.
  const key_map& section(std::string_view section) const;
  // Every section with its keys and values, in order.
  const section_map& sections() const { return m_sections; }

  // Adds the sections and keys of an INI text. Lines end at a carriage return
  // or a line feed; ";" before any "=" makes a comment; "[name]" opens a
  // section (also a section without keys); "key=value" keeps blanks on both
  // sides. Unusable lines are ignored; a stream error ends the reading.
  void read(std::istream& in);
  // The same for a text held whole, read where it is: only the names and
  // values are copied.
  void read(std::string_view text);
  // The same, telling each line, in order, with what it is to the reader,
  // once the line has been read.
  void read(std::string_view text, const std::function<void(const ini_line&)>& each_line);

 private:
  friend class ini_lookups;
  template <class T>
  friend T ini_read(const ini_mem& document, std::string_view section, std::string_view key,
                    const T& default_value);
  friend std::string ini_read(const ini_mem& document, std::string_view section,
                              std::string_view key, const char* default_value);

  // The stored value, or null; no copy is made.
  const std::string* find(std::string_view section, std::string_view key) const;
  friend void ini_lines(std::string_view text, const std::function<void(const ini_line&)>& each_line);

  // Reads a text held whole, line by line, telling each line to visit;
  // without Store it keeps nothing.
  template <bool Store, class Visit>
  void read_lines(std::string_view text, Visit&& visit);

  // Where lookups are listed while an ini_lookups watches the document; a
  // copy of the document is watched by none.
  struct watch_slot {
    ini_lookups* watch = nullptr;
    watch_slot() = default;
    watch_slot(const watch_slot&) noexcept {}
    watch_slot& operator=(const watch_slot&) noexcept { return *this; }
  };

  section_map m_sections;
  mutable watch_slot m_watch;
};

// Lists the keys looked up in a document while it lives (through get,
// has_key and ini_read), each section and key once, in the order first
// looked up: it tells which keys a reader takes, by letting it read. One
// list watches a document at a time; a later one takes over until it ends.
class ini_lookups {
 public:
  explicit ini_lookups(const ini_mem& document);
  ~ini_lookups();
  ini_lookups(const ini_lookups&) = delete;
  ini_lookups& operator=(const ini_lookups&) = delete;

  const std::vector<std::pair<std::string, std::string>>& keys() const { return m_keys; }

 private:
  friend class ini_mem;
  void note(std::string_view section, std::string_view key);

  const ini_mem& m_document;
  ini_lookups* m_previous;
  std::vector<std::pair<std::string, std::string>> m_keys;
};

// A value of any stream-readable type, or the default when the key is
// missing or its text does not convert (leading blanks skipped, trailing
// characters ignored, a bool read as the integers 0 and 1). A text value is
// the stored text unchanged.
template <class T>
T ini_read(const ini_mem& document, std::string_view section, std::string_view key,
           const T& default_value) {
  const std::string* stored = document.find(section, key);
  if (!stored) return default_value;
  if constexpr (std::is_same_v<T, std::string>) {
    return *stored;
  } else {
    std::istringstream stream(*stored);
    stream.imbue(std::locale::classic());
    T value{};
    stream >> value;
    return stream.fail() ? default_value : value;
  }
}

// The text form for a literal default.
inline std::string ini_read(const ini_mem& document, std::string_view section,
                            std::string_view key, const char* default_value) {
  const std::string* stored = document.find(section, key);
  if (stored) return *stored;
  return default_value ? std::string(default_value) : std::string();
}

// Stores the text form of the value (stdplus::to_string: six significant
// digits for floating point numbers, "1" or "0" for a bool).
template <class T>
void ini_write(ini_mem& document, std::string_view section, std::string_view key,
               const T& value) {
  document.set(section, key, stdplus::to_string(value));
}

}  // namespace stdplus

#endif
