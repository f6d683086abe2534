#ifndef STDPLUS_LOAD_TEXT_LINES_H
#define STDPLUS_LOAD_TEXT_LINES_H

// Appends the lines of a text file or of a text resource to a string list.

#include <string>

class TStringList;

// Where load_text_lines reads from.
inline constexpr int text_lines_from_file = 0;      // name is a file path
inline constexpr int text_lines_from_resource = 1;  // name is a raw-data resource of the program

// Appends the lines of the source in order: a line ends at a line feed, and
// carriage returns at its end are dropped, so CR LF and LF texts load alike.
// With skip_empty an empty line is not added. A line break at the end of the
// text adds no empty entry of its own. A file that cannot be opened, or that
// is not a regular file (a FIFO is not waited for), adds nothing and raises
// nothing; a missing resource raises
// stdplus::windows::load_resource_error.
void load_text_lines(const std::string& name, int source, TStringList& list, bool skip_empty);
// The same for a list given by pointer, which must not be null.
void load_text_lines(const std::string& name, int source, TStringList* list, bool skip_empty);

#endif
