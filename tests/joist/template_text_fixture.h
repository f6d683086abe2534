#ifndef TESTS_JOIST_TEMPLATE_TEXT_FIXTURE_H
#define TESTS_JOIST_TEMPLATE_TEXT_FIXTURE_H

// Template texts made from the built-in templates and damaged at a place,
// the lines of a text as a refusal names them, and the refusal of such a
// text both as a template folder's file and as an archive's template (by
// the joist file's lines).

#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/structure_plane_frame.h"
#include "common/error_text.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist_fixture.h"
#include "stdplus/excerpt.h"
#include "stdplus/xml/printer.h"

namespace template_text {

inline std::unique_ptr<structure::plane_frame> built_frame(const std::string& name) {
  return brindlast::brindlast::load_frame(std::string(BRINDLAST_TEMPLATE_DIR) + "/" + name + ".frame",
                                          brindlast::source_file);
}

// The built frame printed as an archive keeps it, one attribute a line.
inline std::string printed(const structure::plane_frame& frame) {
  std::ostringstream out;
  stdplus::xml::print(frame, out, true);
  return out.str();
}

inline std::string printed(const std::string& name) { return printed(*built_frame(name)); }

// The place of the last marker, each looked for from the place of the one
// before it.
inline std::size_t place_after(const std::string& text, const std::vector<std::string>& markers) {
  std::size_t at = 0;
  for (const std::string& marker : markers) {
    at = text.find(marker, at);
    EXPECT_NE(at, std::string::npos) << marker;
    if (at == std::string::npos) return 0;
  }
  return at;
}

inline std::size_t line_start(const std::string& text, std::size_t place) {
  return place == 0 ? 0 : text.rfind('\n', place - 1) + 1;
}

// A line of a text, from 1, and what it holds.
struct text_line {
  std::size_t number;
  std::string text;
};

inline text_line line_at(const std::string& text, std::size_t place) {
  const std::size_t begin = line_start(text, place);
  return {static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(begin), '\n')) + 1,
          text.substr(begin, text.find('\n', begin) - begin)};
}

// The line as a refusal names it.
inline std::string named(const text_line& line) {
  return "line " + std::to_string(line.number) + " \"" + stdplus::excerpt(line.text) + "\"";
}

// A joist file whose archive keeps the template's text: its [Template]
// holds the lines in order after the file's first five, so that the
// text's line n is the template's line n - 1 and the file's line n + 5.
inline const std::string archive_head = "[General]\r\nDepth=16\"\r\nSpan=20'\r\n\r\n[Template]\r\n";

inline std::string archive_of(const std::string& text) {
  std::string file = archive_head;
  std::istringstream in(text);
  std::size_t count = 0;
  for (std::string line; std::getline(in, line); ++count) file += std::to_string(count) + "=" + line + "\r\n";
  // The constants of the glue check, as every archive holds them.
  return file + "LinesCount=" + std::to_string(count) +
         "\r\nglue/node_depth=14.375\r\nglue/osb_depth=13.875\r\nglue/perimeter_of_adhesion=1\r\n"
         "glue/shear_flow_constant=0.1492\r\nglue/shear_stress_allowable=175\r\nglue/web_depth=12.875\r\n"
         "joist/length_flag=0\r\n";
}

inline text_line file_line(const text_line& line) {
  return {line.number + 5, std::to_string(line.number - 1) + "=" + line.text};
}

// A template whose text refuses it: the line named first, the earlier line
// that the refusal names beside it where something is given twice, and the
// reason, told the earlier line as a refusal names it.
struct refusal {
  const char* what;
  std::string frame;  // J1620 or J1830
  std::string text;
  text_line line;
  std::optional<text_line> earlier;
  std::function<std::string(const std::string&)> reason;
};

// The refusal of the text as a template folder's file (with what to do)
// and as an archive's template (by the joist file's lines). The spec
// types are registered and the settings kept by the caller.
inline void expect_refused(const refusal& r) {
  using test_support::error_text;
  SCOPED_TRACE(r.what);
  const joist_fixture::template_folder_copy folder;
  const std::string file = folder.write(r.frame + ".frame", r.text);
  auto joist = r.frame == "J1620" ? joist_fixture::make_new_joist("16\"", "20'")
                                  : joist_fixture::make_new_joist("18\"", "30'");
  const std::string reason = r.reason(r.earlier ? named(*r.earlier) : "");
  EXPECT_EQ(error_text([&] { joist->regenerate(folder.path()); }),
            "The template file \"" + file + "\" cannot be read at " + named(r.line) + ": " + reason + "\n" +
                std::string(brindlast::template_folder_remedy));

  const test_support::temp_folder archives("template_text");
  const std::string path = archives.write("refused.jaf", archive_of(r.text));
  const std::string archive_reason = r.reason(r.earlier ? named(file_line(*r.earlier)) : "");
  EXPECT_EQ(error_text([&] { brindlast::open_joist(path); }),
            "Could not read file \"" + path + "\": The joist file's template cannot be read at " +
                named(file_line(r.line)) + ": " + archive_reason);
}

}  // namespace template_text

#endif
