#ifndef TESTS_JOIST_DOCUMENT_TEXT_H
#define TESTS_JOIST_DOCUMENT_TEXT_H

// Joist files as texts in the tests: the document a text reads into, and the
// text the program writes for a joist.

#include <sstream>
#include <string>

#include "joist/brindlast.h"
#include "joist/save_joist.h"
#include "stdplus/ini_mem.h"

namespace document_text {

inline stdplus::ini_mem document_of(const std::string& text) {
  std::istringstream in(text);
  stdplus::ini_mem document;
  document.read(in);
  return document;
}

inline std::string text_of(const brindlast::brindlast& joist, bool with_template) {
  stdplus::ini_mem document;
  brindlast::write_joist(document, joist, with_template);
  return brindlast::joist_file_text(document);
}

}  // namespace document_text

#endif
