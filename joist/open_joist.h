#ifndef JOIST_OPEN_JOIST_H
#define JOIST_OPEN_JOIST_H

// Reading a joist file: a description file, or with with_template an
// archive that carries its own template frame. Which kind a file is, is the
// caller's decision; the extension is never looked at. Joist files are
// exchanged between users: every input ends in a joist or an exception.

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
// file can be"). An empty file (or one of blank lines) gives the default
// joist; any other file in which none of the sections "General",
// "Supports", "Loads", "Advanced" and "Template" is found raises "The file
// "<name>" is not a joist file". A line meant to begin an archive's
// template that is not read as [Template] (a blank after the "]", other
// letters: one that with its blanks left out and its letters in either
// case reads [template]) raises, naming the line by its number (from 1;
// LF, CR LF and a lone CR each end one) and its text:
//   Could not read file "<name>": line 57 "[Template] " is not read as the
//   section line [Template]; an archive's template begins with a line that
//   holds [Template] alone.
// What read_joist raises passes on.
std::unique_ptr<brindlast> open_joist(const std::string& file_name, bool with_template);

// The same for a file of the kind its content shows: an archive when it
// holds the "Template" section, else a description file, whatever its name.
std::unique_ptr<brindlast> open_joist(const std::string& file_name);

// Whether the document is an archive's: it holds the "Template" section.
bool is_archive(const stdplus::ini_mem& document);

// A new joist built from the document: the general keys with their
// defaults, then the supports, loads and advanced modifications, each item
// made by its family's factory and reading its own section; with
// with_template also the "Template" section. Raises what a setter, a
// factory, an item or the XML reader raises (stdplus::silent for a second
// modification of a kind held once; a general length that does not parse
// raises stdplus::invalid_length_specification naming its key and text:
// Span "12'x" is not a length), and std::runtime_error for a template that
// is not a plane frame, has a member whose node does not exist or has more
// lines than any frame.
std::unique_ptr<brindlast> read_joist(const stdplus::ini_mem& document, bool with_template);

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
