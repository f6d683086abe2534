#ifndef JOIST_PASS_DOCUMENT_H
#define JOIST_PASS_DOCUMENT_H

// One pass written as an XML plane-frame document for inspection in a
// browser: the pass dumps of an analysis and the snapshot of the
// concentrated-live-load scan; and the stylesheet "view.xsl" that they name.

#include <string>

namespace structure {
class system;
}

namespace brindlast {

// Writes "<?xml version='1.0'?>", the stylesheet line of "view.xsl", the
// preamble (lines of their own, each ending in a line feed) and the pass in
// the compact layout as the file, replacing it whole
// (stdplus/output_file.h): a document that cannot be written is named and
// left out, never cut short; any error of the printer passes on.
void write_pass_document(const std::string& path, const structure::system& pass,
                         const std::string& preamble = "");

// Writes the stylesheet that the documents name, "view.xsl", into the
// folder (a path ending in a separator), replacing the file whole. The
// stylesheet is built into the program (resource VIEW_XSL), so the documents
// can be viewed wherever the program was copied. One that cannot be written
// is named and left out, as the documents are.
void write_pass_stylesheet(const std::string& folder);

}  // namespace brindlast

#endif
