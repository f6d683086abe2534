#ifndef JOIST_OPEN_JOIST_H
#define JOIST_OPEN_JOIST_H

// Reading a joist file: a description file, or with with_template an
// archive that carries its own template frame. Which kind a file is, is the
// caller's decision; the extension is never looked at. Joist files are
// exchanged between users: every input ends in a joist or an exception.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace stdplus {
class ini_mem;
}

namespace brindlast {

class brindlast;

// Reads the file into a new joist named after it. A file that cannot be
// opened or read raises std::runtime_error "Could not open file "<name>":
// <cause>" (or "Could not read file ...", a folder's cause being "Is a
// directory"), the cause being the system's text; anything but a regular
// file (a FIFO, a device) is refused before it is read with "Could not open
// file "<name>": it is not a regular file", and so is a file longer than
// max_joist_file_size ("...: it is <n> bytes long, larger than any joist
// file can be"). The file is read whole or refused: what
// joist_file_document raises for its bytes (joist_file_reads.h: a file
// that is no joist file, a line that the joist does not read, named by its
// number and text) and what read_joist raises pass on; a number or length
// of the general section, a list, an item or the template's keys that the
// joist cannot take is named with its section, the item's kind, the key,
// its text and the file's line (a list's kind after the line; a
// modification held once, listed twice, by the second listing's line):
//   [Loads/0] (Standard Loads) TopLive "4O" is not a number: line 21
//   [Loads/1] (Uniform) Cd "1.7" is more than 1.6: line 19
//   [Supports] 0 "7" is no kind of support: line 5; the kinds are ...
// The file is read as read_joist_file_content reads it: the Ctrl-Z that old
// editors left at its very end is no part of it.
std::unique_ptr<brindlast> open_joist(const std::string& file_name, bool with_template);

// The same for a file of the kind its content shows: an archive when it
// holds the "Template" section, else a description file, whatever its name.
std::unique_ptr<brindlast> open_joist(const std::string& file_name);

// The content of the named joist file, as the reader takes it: its bytes
// without the Ctrl-Z (one or more) that old editors left at its very end
// (joist_file_content, applied here once for the reading of a file and for
// every later look at its lines: item_length_fault.h). A file that cannot
// be read, or is no regular file or too long, raises as open_joist says.
std::string read_joist_file_content(const std::string& file_name);

// The joist that a joist file's bytes hold, read as open_joist reads them
// from a file of that name (which names the file in messages and becomes
// the joist's file name): the bytes without the Ctrl-Z at their very end
// (joist_file_content, applied once here).
std::unique_ptr<brindlast> read_joist_bytes(std::string_view bytes, const std::string& file_name,
                                            bool with_template);
std::unique_ptr<brindlast> read_joist_bytes(std::string_view bytes, const std::string& file_name);

// Whether the document is an archive's: it holds the "Template" section.
bool is_archive(const stdplus::ini_mem& document);

// A new joist built from the document: the general keys with their
// defaults, then the supports, loads and advanced modifications, each item
// made by its family's factory and reading its own section; with
// with_template also the "Template" section. Raises what a setter, a
// factory, an item or the XML reader raises (a general length that does
// not parse raises stdplus::invalid_length_specification naming its key and
// text: Span "12'x" is not a length), and std::runtime_error for a second
// modification of a kind held once ("Flip Joist" is listed twice in
// [Advanced]; a joist holds it only once), a template that is not a plane
// frame, has a member whose node does not exist or a line key past the
// longest template ([Template] 1000000 "<node/>" is beyond the longest
// template (1000000 lines)).
std::unique_ptr<brindlast> read_joist(const stdplus::ini_mem& document, bool with_template);

// The parts of read_joist that read the general section and the template's
// keys besides its lines. What each looks up in a document is what the
// joist reads there (joist_file_reads.h finds the keys so): each looks up
// every key it reads whatever the document holds, a missing key taking its
// default.
//   read_general: the general keys into the joist, raising as read_joist;
//   template_line_count: LinesCount (0 when missing), raising
//     [Template] LinesCount "2.5" is not a whole number;
//   read_template_constants: the template's constants, each a number
//     followed at most by its unit (template_constant.h), NaN where missing,
//     and its length flag (0 when missing), raising for a value that is
//     none: [Template] glue/osb_depth "9.875 mm" is not a number in inches ...
void read_general(const stdplus::ini_mem& document, brindlast& joist);
unsigned long long template_line_count(const stdplus::ini_mem& document);
struct template_constants {
  double perimeter_of_adhesion = 0, shear_stress_allowable = 0, shear_flow_constant = 0;
  double osb_depth = 0, web_depth = 0, node_depth = 0;
  std::uint8_t length_flag = 0;
};
template_constants read_template_constants(const stdplus::ini_mem& document);

// Appends the names of the section's keys in the document's order; a
// missing section adds nothing.
void section_keys(const stdplus::ini_mem& document, std::string_view section,
                  std::vector<std::string>& names);

// The most template lines an archive may have; the longest template prints
// to a few thousand.
inline constexpr unsigned long long max_template_lines = 1000000;

// The longest joist file that is opened, in bytes. The largest archive the
// program writes (the longest, deepest joist with a template and thousands
// of items) is a few megabytes.
inline constexpr unsigned long long max_joist_file_size = 64ULL << 20;

}  // namespace brindlast

#endif
