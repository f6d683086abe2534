#ifndef TESTS_JOIST_DOCUMENT_TEXT_H
#define TESTS_JOIST_DOCUMENT_TEXT_H

// Joist files as texts in the tests: the document a text reads into, the
// text the program writes for a joist, and an archive's template lines.

#include <cstddef>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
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
// count given or else the number of lines, and the constants of a 12"
// joist, as every archive the program writes holds them.
inline stdplus::ini_mem archive_document(const std::vector<std::string>& lines,
                                         const std::optional<std::string>& count = std::nullopt) {
  stdplus::ini_mem document;
  for (const auto& [key, value] : {std::pair{"glue/node_depth", "10.375"}, std::pair{"glue/osb_depth", "9.875"},
                                   std::pair{"glue/perimeter_of_adhesion", "1"},
                                   std::pair{"glue/shear_flow_constant", "0.1492"},
                                   std::pair{"glue/shear_stress_allowable", "175"},
                                   std::pair{"glue/web_depth", "8.875"}, std::pair{"joist/length_flag", "0"}})
    document.set("Template", key, value);
  document.set("Template", "LinesCount", count ? *count : std::to_string(lines.size()));
  for (std::size_t j = 0; j < lines.size(); ++j)
    document.set("Template", std::to_string(j), lines[j]);
  return document;
}

}  // namespace document_text

#endif
