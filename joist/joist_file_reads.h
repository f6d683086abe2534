#ifndef JOIST_JOIST_FILE_READS_H
#define JOIST_JOIST_FILE_READS_H

// Which lines of a joist file the joist reads. A line that it does not
// read would leave the joist without what the line was meant to give (a
// section line with a blank after its "]" drops a whole list of loads, a
// key written "TopLive =160" the live load) and the joist would be
// analysed as another one without a word: a joist file is read whole, or
// refused naming the line.

#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace stdplus {
class ini_mem;
struct ini_line;
}  // namespace stdplus

namespace brindlast {

// The sections and keys of one document that the joist reads: the general
// section with its keys; the three lists, each with its items' indexes
// (0 to the number of its keys less one, in decimal as written); an item's
// section for each item of a list, with the keys that the item's kind reads
// (found by letting a new item of the kind read); and the template with its
// lines' keys, its line count and its constants. A key that is missing is
// no matter here (it takes its default); what stands in the file is
// judged. The keys of an item whose kind is not known are not judged: the
// reader refuses the kind itself.
class joist_file_reads {
 public:
  explicit joist_file_reads(const stdplus::ini_mem& document);
  ~joist_file_reads();
  joist_file_reads(const joist_file_reads&) = delete;
  joist_file_reads& operator=(const joist_file_reads&) = delete;

  bool reads(std::string_view section) const;
  bool reads(std::string_view section, std::string_view key) const;
  // Whether every section and key of the document is read.
  bool reads_all() const;

  // Why the joist does not read the line, with what it reads there, or
  // empty when it reads the line (a section line with a control character
  // in front of its "[" is told as a line passed over):
  //   each line of a joist file is a section line ([name], nothing after
  //   the "]"), a key line (key=value), a comment (";" first) or blank.
  //   in [Loads/0] (Standard Loads) the joist reads the keys TopLive,
  //   TopDead, BottomLive and BottomDead.
  std::string why_not_read(const stdplus::ini_line& line) const;

 private:
  struct kind;
  // The list an item section belongs to and the item's index; false for a
  // section of no item of a list.
  bool item_section(std::string_view section, std::string_view& list, std::size_t& index) const;
  // The kind of the list's item at the index, or null when the item's
  // type id is no kind of the list (or no whole number).
  const kind* kind_of(std::string_view list, std::size_t index) const;
  std::size_t items(std::string_view list) const;
  // Whether the joist reads the key in the template's section.
  bool reads_template_key(std::string_view key) const;
  std::string sections_read() const;
  std::string keys_read(std::string_view section) const;

  // One of the three lists: the number of its keys (its items, as the
  // reader counts them) and each item's type id, when its key gives one as
  // a whole number.
  struct list_items {
    std::size_t count = 0;
    std::vector<std::pair<bool, int>> ids;
  };
  const list_items* items_of(std::string_view list) const;

  const stdplus::ini_mem& m_document;
  list_items m_lists[3];
  // The template's line count; -1 when it is not given as a whole number
  // (the reader then says so, or reads no lines), so that no line key is
  // judged by it.
  long long m_lines = -1;
  // The kinds met so far, by list and type id (null: no such kind).
  struct known_kind {
    const list_items* list;
    int id;
    std::unique_ptr<kind> found;
  };
  mutable std::vector<known_kind> m_kinds;
};

// The keys of the general section and of the template (besides its lines'
// keys) that the joist reads: the general ones in the order the reader
// takes them, the template's in the file's.
const std::vector<std::string>& general_keys_read();
const std::vector<std::string>& template_keys_read();

// The number a key names when it is plain decimal digits without a leading
// zero ("0" itself excepted), as the joist files write the indexes of list
// items and template lines; false for any other key.
bool decimal_key(std::string_view key, unsigned long long& number);

// The bytes of a joist file without the Ctrl-Z (one or more) that old
// editors left at its very end; a Ctrl-Z anywhere else is part of the file.
// The one rule of it: a file's bytes pass through it once, where they come
// in (open_joist.h: read_joist_file_content, read_joist_bytes), and all
// that follows reads the content it gives.
std::string_view joist_file_content(std::string_view bytes);

// The document of a joist file's content (its bytes through
// joist_file_content), every line of which the joist reads. An empty file
// (or one of blank lines) is the empty document.
// Raises std::runtime_error
//   The file "<name>" is not a joist file
// for bytes that hold none of its sections, and, for a line that the joist
// does not read (a section line with a control character in front of its
// "[" included: a zero byte, a Ctrl-Z, an escape or DEL there would be
// dropped without a word), naming it by its number (from 1; LF, CR LF and a
// lone CR each end one) and quoting it, then what the joist reads there
// (joist_file_reads::why_not_read):
//   Could not read file "<name>": line 14 "[Loads] " is not read: each
//   line of a joist file is ...
// The first such line of the file is named; where that line is of a list
// or of an item's section and a line of the list is not read either (an
// index damaged), the list's line is named, wherever the list stands: the
// first that is damaged on its own (passed over, or a key that is no
// index), else the first of an index the list does not count. A
// character that shows nothing is shown in the line quoted
// (stdplus/excerpt.h: \0, ^Z).
stdplus::ini_mem joist_file_document(std::string_view bytes, const std::string& file_name);

}  // namespace brindlast

#endif
