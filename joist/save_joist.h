#ifndef JOIST_SAVE_JOIST_H
#define JOIST_SAVE_JOIST_H

// Writing a joist file: a description file, or with with_template an
// archive that also carries the joist's template frame and its constants.
// The text is INI text with sections and keys in byte order, an empty line
// after each section and CR LF after every line; values are written as the
// joist and its items hold them.

#include <string>

namespace stdplus {
class ini_mem;
}

namespace brindlast {

class brindlast;

// Writes the joist to the file and sets the joist's file name to it. The
// text goes to a temporary file in the same folder, which replaces the file
// only once it is written whole (stdplus::replace_file), so a failed save
// leaves an existing file as it was. A read-only file (no write permission bit, or none for this
// user) is not replaced, and nothing is saved into a read-only folder, not
// even over a writable file there. Any failure removes the temporary file,
// leaves the joist's file name unchanged and raises std::runtime_error
// "Could not write file "<name>": <cause>", the cause being "it is
// read-only", "its folder is read-only" or the system's text ("No space
// left on device", "No such file or directory", ...). An archive of a joist
// without a template frame raises before anything is written (see
// write_joist), and so does a file that open_joist would refuse, naming the
// file and the cause:
//   Could not write file "<name>": it would be <n> bytes long, larger than
//   any joist file can be
//   Could not write file "<name>": its template would take <n> lines, more
//   than any joist file's template (1000000)
//   Could not write file "<name>": its template has more nodes than any
//   joist (over 10000) (and the other limits of template_element_count.h)
void save_joist(const std::string& file_name, brindlast& joist, bool with_template);

// Fills the document from the joist: "General", the lists and their item
// sections, and with with_template the "Template" section (the template
// frame printed one attribute per line, one key per line, and the seven
// constants). An archive of a joist that has no template frame raises
// std::runtime_error "The joist has no template frame to archive" and
// leaves the document unchanged. Every value is one line of the file: a
// text of the joist or of an item that holds a line break (a carriage
// return or a line feed) raises std::runtime_error naming its section and
// key, so that no file is saved that would open as another joist:
//   [General] Project holds a line break: a joist file keeps each text on one line
// (save_joist then writes nothing). The template's values never hold one:
// the printer escapes them.
void write_joist(stdplus::ini_mem& document, const brindlast& joist, bool with_template);

// The text form of a document as a joist file holds it: the INI text with
// CR LF line ends.
std::string joist_file_text(const stdplus::ini_mem& document);

}  // namespace brindlast

#endif
