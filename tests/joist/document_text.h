#ifndef TESTS_JOIST_DOCUMENT_TEXT_H
#define TESTS_JOIST_DOCUMENT_TEXT_H

// Joist files as texts in the tests: the document a text reads into, the
// text the program writes for a joist, and an archive's template lines.

#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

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

// A document whose "Template" holds the lines under their numbers, with the
// count given or else the number of lines.
inline stdplus::ini_mem archive_document(const std::vector<std::string>& lines,
                                         const std::optional<std::string>& count = std::nullopt) {
  stdplus::ini_mem document;
  document.set("Template", "LinesCount", count ? *count : std::to_string(lines.size()));
  for (std::size_t j = 0; j < lines.size(); ++j)
    document.set("Template", std::to_string(j), lines[j]);
  return document;
}

}  // namespace document_text

#endif
