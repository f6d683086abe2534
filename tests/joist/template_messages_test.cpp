// What is wrong with an archive's template, said in the user's terms: the
// joist file, the template and the fault, its texts cut to a readable
// length; and an internal check that an archived template trips, told from
// any other error by its type.

#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>
#include <cctype>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "common/error_text.h"
#include "common/temp_folder.h"
#include "document_text.h"
#include "joist/brindlast.h"
#include "joist/gusset.h"
#include "joist/open_joist.h"
#include "joist/template_reader.h"
#include "joist/register_spec_types.h"
#include "joist/template_fault.h"
#include "joist_fixture.h"
#include "stdplus/excerpt.h"
#include "stdplus/ini_mem.h"
#include "stdplus/runtime_check.h"
#include "stdplus/xml/printer.h"

namespace {

using document_text::archive_document;
using test_support::error_text;

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(TemplateMessages, WhatIsWrongWithAnArchivesTemplate) {
  brindlast::register_spec_types();
  const std::string digits(5'000'000, '9');
  struct row {
    const char* what;
    stdplus::ini_mem document;
    std::string error;
  };
  const row rows[] = {
      {"no template section", stdplus::ini_mem(),
       "The joist file holds no template: an archive keeps its template under [Template]"},
      {"nested as deep as the reader goes",
       archive_document({"<plane_frame>", repeated("<node>", 30), repeated("</node>", 30), "</plane_frame>"}),
       // The reader refuses the inner node as it ends, on the next line.
       "The joist file's template cannot be read at [Template] 2 \"" + repeated("</node>", 5) +
           "</nod...\": <node> cannot hold <node>"},
      {"a value of megabytes",
       archive_document({"<plane_frame>", "<node", "x=\"" + digits + "\"/>", "</plane_frame>"}),
       "The joist file's template cannot be read at [Template] 2 \"x=\"" + digits.substr(0, 37) +
           "...\": Error setting property \"x\" to value \"" + digits.substr(0, 40) +
           "...\" - Invalid value - Class Name:structure::node"},
      {"an element of megabytes", archive_document({"<plane_frame>", "<" + std::string(1'000'000, 'n') + "/>"}),
       "The joist file's template cannot be read at [Template] 1 \"<" + std::string(39, 'n') +
           "...\": Unknown object type id (\"" + std::string(175, 'n') + "..."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    EXPECT_EQ(error_text([&] { brindlast::read_joist(r.document, true); }), r.error);
  }
}

TEST(TemplateMessages, TheFileIsNamed) {
  brindlast::register_spec_types();
  const test_support::temp_folder folder("template_messages");
  const std::string path = folder.write(
      "broken.jaf", "[General]\r\nSpan=12'\r\n[Template]\r\n0=<plane_frame>\r\n1=<beam/>\r\nLinesCount=2\r\n");
  EXPECT_EQ(error_text([&] { brindlast::open_joist(path, true); }),
            "Could not read file \"" + path +
                "\": The joist file's template cannot be read at line 5 \"1=<beam/>\": <plane_frame> cannot hold <beam>");
}

// A line of an archive's template damaged inside its markup is named by the
// file's line, as an editor counts it, wherever the line stands in its
// section, the later one where a key is given twice (the one read); where
// the reader ran out of text, the last line given.
TEST(TemplateMessages, ADamagedTemplateLineIsNamedByTheFilesLine) {
  brindlast::register_spec_types();
  const test_support::temp_folder folder("template_messages");
  const std::string head = "[General]\r\nSpan=12'\r\n\r\n[Template]\r\n";
  struct row {
    std::string lines;  // of [Template]
    std::string named;  // the refusal after the file's name
  };
  const row rows[] = {
      {"0=<plane_frame>\r\n1=  <node -x=\"0\"/>\r\nLinesCount=2\r\n",
       "line 6 \"1=  <node -x=\"0\"/>\": Expected alpha"},
      {"LinesCount=3\r\n2=</plane_frame>\r\n1=<node -x=\"0\"/>\r\n0=<plane_frame>\r\n",
       "line 7 \"1=<node -x=\"0\"/>\": Expected alpha"},
      {"LinesCount=3\r\n2=</plane_frame>\r\n0=<plane_frame>\r\n1=<node/>\r\n1=<node -/>\r\n",
       "line 9 \"1=<node -/>\": Expected alpha"},
      {"0=<plane_frame>\r\n1=<node/>\r\nLinesCount=2\r\n",
       "line 6 \"1=<node/>\": XML Error(Line - 3): Unexpected end of input"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.lines);
    const std::string path = folder.write("broken.jaf", head + r.lines);
    const std::string error = error_text([&] { brindlast::open_joist(path); });
    const std::string begins = "Could not read file \"" + path + "\": The joist file's template cannot be read at ";
    EXPECT_EQ(error.substr(0, begins.size()), begins);
    EXPECT_NE(error.find(r.named), std::string::npos) << error;
  }
}

// The printed J1620 frame (a 16" joist 20' long), one attribute a line.
std::string printed_j1620() {
  const auto frame = brindlast::brindlast::load_frame(std::string(BRINDLAST_TEMPLATE_DIR) + "/J1620.frame",
                                                      brindlast::source_file);
  std::ostringstream out;
  stdplus::xml::print(*frame, out, true);
  return out.str();
}

// The text with the attribute line that follows the markers, one after the
// other, replaced by the line given (erased where it is empty).
std::string with_line(std::string text, std::initializer_list<const char*> markers, const std::string& attribute,
                      const std::string& line) {
  std::size_t at = 0;
  for (const char* marker : markers) at = text.find(marker, at);
  const std::size_t begin = text.rfind('\n', text.find(" " + attribute + "=\"", at)) + 1;
  const std::size_t end = text.find('\n', begin);
  return line.empty() ? text.erase(begin, end + 1 - begin) : text.replace(begin, end - begin, line);
}

// The joist file of a 16" joist 20' long whose archive holds the template
// text, with the file's line that gives the template's line holding the
// marked text.
struct archive_file {
  std::string text;
  std::size_t line = 0;
  std::string line_text;
};
archive_file archive_of(const std::string& frame_text, const std::string& marked) {
  archive_file file;
  file.text = "[General]\r\nDepth=16\"\r\nSpan=20'\r\n\r\n[Template]\r\n";
  std::size_t line = 5, count = 0;
  std::istringstream in(frame_text);
  for (std::string l; std::getline(in, l); ++count) {
    const std::string key_line = std::to_string(count) + "=" + l;
    file.text += key_line + "\r\n";
    ++line;
    if (file.line == 0 && l.find(marked) != std::string::npos) {
      file.line = line;
      file.line_text = key_line;
    }
  }
  file.text += "LinesCount=" + std::to_string(count) + "\r\n";
  return file;
}

// An archive's template line whose value opens with one quote and closes
// with the other is named at the file's line that gives it, not at the
// template's last line, where the reader ran out of text looking for the
// quote that closes it.
TEST(TemplateMessages, AMismatchedQuoteIsNamedAtItsAttributesLine) {
  brindlast::register_spec_types();
  const test_support::temp_folder folder("template_messages");
  const std::string text = with_line(printed_j1620(), {"<node\n", "index=\"2\""}, "x", "   x='12.75\"");
  const archive_file file = archive_of(text, "x='12.75\"");
  ASSERT_NE(file.line, 0u);
  const std::string path = folder.write("quote.jaf", file.text);
  EXPECT_EQ(error_text([&] { brindlast::open_joist(path); }),
            "Could not read file \"" + path + "\": The joist file's template cannot be read at line " +
                std::to_string(file.line) + " \"" + file.line_text +
                "\": the value of x opens with ' and is not closed on its line");
}

// The ways a value's quote is left open: closed by the other quote, not
// closed, opened by the other; each line of the text damaged so, with the
// quote that opens it.
struct damaged_line {
  std::string text;
  char quote;
};
std::vector<damaged_line> quote_left_open(const std::string& line) {
  const std::size_t open = line.find("=\"");
  if (open == std::string::npos) return {};
  const std::size_t quote = open + 1;
  const std::size_t close = line.find('"', quote + 1);
  if (close == std::string::npos) return {};
  std::vector<damaged_line> forms(4, {line, '"'});
  forms[0].text[close] = '\'';                                 // x="96'
  forms[1].text.erase(close, 1);                               // x="96
  forms[2].text.erase(close, 1);                               // x='96
  forms[2].text[quote] = '\'';
  forms[2].quote = '\'';
  forms[3].text[quote] = '\'';                                 // x='96"
  forms[3].quote = '\'';
  return forms;
}

// An attribute's name on a damaged line: the name before its "=".
std::string attribute_name(const std::string& line) {
  const std::size_t equals = line.find('=');
  const std::size_t begin = line.find_first_not_of(' ');
  return line.substr(begin, equals - begin);
}

// Each line of the text (its lines end with "\r\n") that gives an attribute
// (as the printer writes it: its name, "=" and its value in double quotes),
// with its number from 1, its text and the text after the line's key (the
// whole line where the key is none): the lines that the test takes.
template <class Take, class Test>
std::size_t for_each_attribute_line(const std::string& text, Take&& take, Test&& test) {
  std::size_t attributes = 0;
  std::size_t number = 0;
  for (std::size_t begin = 0; begin < text.size();) {
    const std::size_t end = text.find("\r\n", begin);
    const std::string line = text.substr(begin, end - begin);
    ++number;
    const std::string attribute = take(line);
    const std::size_t first = attribute.find_first_not_of(' ');
    if (first != std::string::npos && std::isalpha(static_cast<unsigned char>(attribute[first])) &&
        attribute.find("=\"") != std::string::npos) {
      test(number, begin, end, line.substr(0, line.size() - attribute.size()), attribute);
      ++attributes;
    }
    begin = end + 2;
  }
  return attributes;
}

// The refusal of a value whose quote is left open, after the line that
// the refusal names.
std::string quote_left_open_at(const std::string& line, const damaged_line& form) {
  return " \"" + stdplus::excerpt(line) + "\": the value of " + attribute_name(form.text) + " opens with " +
         form.quote + " and is not closed on its line";
}

// Every attribute of an archive that the program saved, its value's quote
// left open in each way, is named at the file's line that gives it: the
// reader read on to the next quote of that kind, often on the next line or
// where the archive keeps a line far from it (its lines stand in the order
// of their keys as texts, 1, 10, 100, ...), and the refusal named that
// line (one damaged at line 5040 of a file was named at line 37).
TEST(TemplateMessages, AQuoteLeftOpenIsNamedAtItsAttributesLineInEveryFormInAnArchive) {
  brindlast::register_spec_types();
  const joist_fixture::settings_guard settings;
  auto joist = joist_fixture::make_new_joist("12\"", "4'");
  joist->regenerate("");
  const std::string archive = document_text::text_of(*joist, true);
  const std::string file_name = "/t/quote.jaf";
  bool in_template = false;
  const auto template_line = [&](const std::string& line) {
    if (!line.empty() && line.front() == '[') in_template = line == "[Template]";
    const std::size_t key = line.find('=');
    return in_template && !line.empty() && std::isdigit(static_cast<unsigned char>(line.front())) &&
                   key != std::string::npos
               ? line.substr(key + 1)
               : std::string();
  };
  const std::size_t attributes = for_each_attribute_line(
      archive, template_line,
      [&](std::size_t number, std::size_t begin, std::size_t end, const std::string& key, const std::string& value) {
        for (const damaged_line& form : quote_left_open(value)) {
          const std::string damaged = key + form.text;
          SCOPED_TRACE(damaged);
          const std::string bytes = archive.substr(0, begin) + damaged + archive.substr(end);
          EXPECT_EQ(error_text([&] { brindlast::read_joist_bytes(bytes, file_name); }),
                    "Could not read file \"" + file_name + "\": The joist file's template cannot be read at line " +
                        std::to_string(number) + quote_left_open_at(damaged, form));
        }
      });
  EXPECT_GT(attributes, 1000u);
}

// A template folder's frame file alike, at its own line.
TEST(TemplateMessages, AQuoteLeftOpenIsNamedAtItsAttributesLineInEveryFormInATemplateFile) {
  brindlast::register_spec_types();
  const std::string frame = test_support::temp_folder::read_file(std::string(BRINDLAST_TEMPLATE_DIR) + "/J1204.frame");
  const std::string what = "The template file \"/t/J1204.frame\"";
  const std::size_t attributes = for_each_attribute_line(
      frame, [](const std::string& line) { return line; },
      [&](std::size_t number, std::size_t begin, std::size_t end, const std::string&, const std::string& line) {
        for (const damaged_line& form : quote_left_open(line)) {
          SCOPED_TRACE(form.text);
          const std::string text = frame.substr(0, begin) + form.text + frame.substr(end);
          EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text, what); }),
                    what + " cannot be read at line " + std::to_string(number) + quote_left_open_at(form.text, form));
        }
      });
  EXPECT_GT(attributes, 1000u);
}

// A text value may be written over two lines: one closed on its second
// line, followed there by another fault, was refused as a quote left open
// at the value's first line; the fault that stopped the read is named, at
// its line. A value left open, closed by the next attribute's opening
// quote, is still named at its own line.
TEST(TemplateMessages, AValueWrittenOverTwoLinesIsNoQuoteLeftOpen) {
  brindlast::register_spec_types();
  const std::string what = "The template file \"/t/J1620.frame\"";
  const std::string frame = printed_j1620();
  const std::size_t name = frame.find("   name=\"Bottom Chord\"");
  ASSERT_NE(name, std::string::npos);
  const std::size_t line = static_cast<std::size_t>(std::count(frame.begin(), frame.begin() + name, '\n')) + 1;
  struct row {
    const char* value;  // the name's line as given
    std::size_t line;   // the line named, from the name's
    const char* named;  // its text
    std::string reason;
  };
  const row rows[] = {
      {"   name=\"Bottom\nChord\" 5x=\"1\"", 1, "Chord\" 5x=\"1\"", "Expected alpha"},
      {"   name=\"Bottom\nChord\"<x", 1, "Chord\"<x", "Expected alpha"},
      {"   name=\"Bottom\n   x=\"1\"", 0, "   name=\"Bottom",
       "the value of name opens with \" and is not closed on its line"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.value);
    std::string text = frame;
    text.replace(name, std::string("   name=\"Bottom Chord\"").size(), r.value);
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text, what); }),
              what + " cannot be read at line " + std::to_string(line + r.line) + " \"" + r.named + "\": " + r.reason);
  }
}

// A member whose material_id or cross_section_id names nothing of the
// template was read, and the analysis stopped at it naming no file, line
// or member (Could not find cross-section "<2x4" in structure.): it is
// refused as the frame is read, naming the file, the line that gives the
// id (the member's tag where it gives none) and the member. An archive's
// template by the file's line; a template folder's file by its own line,
// with what to do.
TEST(TemplateMessages, AMemberNamingNoSectionOrMaterialIsRefusedAtItsLine) {
  brindlast::register_spec_types();
  const std::string frame = printed_j1620();
  const std::initializer_list<const char*> member_3 = {"<member\n", "index=\"3\""};
  struct row {
    std::string text;
    const char* marked;  // the text of the line named
    std::string error;
  };
  const row rows[] = {
      {with_line(frame, member_3, "cross_section_id", "   cross_section_id=\"<2x4\""), "cross_section_id=\"<2x4\"",
       "the cross_section_id \"<2x4\" of member 3 names no cross section of the template"},
      {with_line(frame, member_3, "material_id", "   material_id=\"webb\""), "material_id=\"webb\"",
       "the material_id \"webb\" of member 3 names no material of the template"},
      {with_line(frame, member_3, "cross_section_id", ""), "<member",
       "member 3 names no cross section (no cross_section_id)"},
  };
  const test_support::temp_folder archives("template_messages");
  for (const row& r : rows) {
    SCOPED_TRACE(r.error);
    // The member's tag: the fourth "<member" line.
    const std::string marked = r.marked;
    archive_file file;
    if (marked == "<member") {
      file = archive_of(r.text, "index=\"3\"");
      std::size_t at = 0;
      for (int i = 0; i < 4; ++i) at = file.text.find("=  <member\r\n", at + 1);
      const std::size_t begin = file.text.rfind('\n', at) + 1;
      file.line_text = file.text.substr(begin, file.text.find('\r', begin) - begin);
      file.line = static_cast<std::size_t>(std::count(file.text.begin(), file.text.begin() + begin, '\n')) + 1;
    } else {
      file = archive_of(r.text, marked);
    }
    ASSERT_NE(file.line, 0u);
    const std::string path = archives.write("ids.jaf", file.text);
    EXPECT_EQ(error_text([&] { brindlast::open_joist(path); }),
              "Could not read file \"" + path + "\": The joist file's template cannot be read at line " +
                  std::to_string(file.line) + " \"" + file.line_text + "\": " + r.error);

    const joist_fixture::settings_guard settings;
    const joist_fixture::template_folder_copy folder;
    const std::string template_file = folder.write("J1620.frame", r.text);
    auto joist = joist_fixture::make_new_joist("16\"", "20'");
    const std::string line_text = file.line_text.substr(file.line_text.find('=') + 1);
    EXPECT_EQ(error_text([&] { joist->regenerate(folder.path()); }),
              "The template file \"" + template_file + "\" cannot be read at line " + std::to_string(file.line - 5) +
                  " \"" + line_text + "\": " + r.error + "\n" + std::string(brindlast::template_folder_remedy));
  }
}

// A template file is read as an archive's template is: a member from a
// node to itself is refused by its number, naming the file.
TEST(TemplateMessages, ATemplateFilesMemberToItsOwnNode) {
  brindlast::register_spec_types();
  const joist_fixture::settings_guard settings;
  const joist_fixture::template_folder_copy folder;
  const std::string frame = folder.write(
      "J1212.frame", "<plane_frame>\n<node x=\"0\"/>\n<node x=\"144\"/>\n<member from=\"1\" to=\"0\"/>\n"
                     "<member from=\"0\" to=\"0\"/>\n</plane_frame>\n");
  auto joist = joist_fixture::make_new_joist("12\"", "12'");
  const std::string error = error_text([&] { joist->regenerate(folder.path()); });
  EXPECT_NE(error.find("The template file \"" + frame + "\" has member 1 from node 0 to itself"), std::string::npos)
      << error;
}

// A check is known by its type: a text that merely looks like one passes
// unchanged, a check of an archived joist is the file's fault, and so is
// one of a joist built from a template folder's file, which is named with
// what to do.
template <class Error>
std::string rethrown(const Error& thrown, bool embedded, const std::string& template_file = "") {
  return error_text([&] {
    try {
      throw thrown;
    } catch (...) {
      brindlast::rethrow_template_fault(embedded, template_file);
    }
  });
}

TEST(TemplateMessages, AnInternalCheckIsToldByItsType) {
  const char* const text = "Runtime failure: (m > 0) Location:analysis/x(1):";
  const stdplus::runtime_check_failure check(text);
  const std::runtime_error lookalike(text);
  EXPECT_EQ(rethrown(check, true), std::string("The joist file's template is broken: ") + text);
  EXPECT_EQ(rethrown(check, false), text);
  EXPECT_EQ(rethrown(lookalike, true), text);

  const std::string file = "/home/me/templates/J1620.frame";
  EXPECT_EQ(rethrown(check, false, file), "The template file \"" + file + "\" is broken: " + text + "\n" +
                                              std::string(brindlast::template_folder_remedy));
  EXPECT_EQ(rethrown(lookalike, false, file), text);
  // An archive's template is its own, whatever folder is set.
  EXPECT_EQ(rethrown(check, true, file), std::string("The joist file's template is broken: ") + text);
}

// A template folder's frame that trips an internal check while the joist
// is analysed names the file, with what to do; the same joist from the
// built-in templates analyses. The frame's 2x4 is given the nominal width
// of a 2x9, a size the flat-use factor of the member check has no value
// for.
TEST(TemplateMessages, AFolderFrameThatTripsAnInternalCheckIsNamed) {
  const joist_fixture::template_folder_copy folder;
  const std::string frame = joist_fixture::widen_nominal_width(folder, "J1612.frame");

  auto joist = joist_fixture::make_new_joist("16\"", "12'");
  const std::string error = error_text([&] {
    joist->regenerate(folder.path());
    joist->analyze();
  });
  EXPECT_TRUE(joist_fixture::names_broken_template(error, frame));

  joist->regenerate("");
  EXPECT_NO_THROW(joist->analyze());
}

// A frame whose truss plate of the bottom chord node at 3' grips, besides
// its own members, the frame's last member (at the far end of the joist)
// tripped an internal check while the joist was regenerated, where a
// plywood gusset over the node nails every member its plate grips: it is
// refused as it is read, naming the member plate, its node and the member.
// The same joist from the built-in templates regenerates.
TEST(TemplateMessages, AFolderFrameThatTripsAnInternalCheckWhileRegeneratedIsNamed) {
  const joist_fixture::template_folder_copy folder;
  const std::string file = folder.path("J1612.frame");
  std::unique_ptr<structure::plane_frame> frame =
      brindlast::brindlast::load_frame(file, brindlast::source_file);
  structure::plate* plate = nullptr;
  for (auto n = frame->nodes_begin(); n != frame->nodes_end(); ++n)
    if (n->x() == 36 && n->y() == 0) plate = n->plate();
  ASSERT_NE(plate, nullptr);
  ASSERT_NE(plate->member_plates_begin(), plate->member_plates_end());
  const structure::member& far = *(frame->members_end() - 1);
  ASSERT_GT(far.from_node().x(), 100);
  (*plate->member_plates_begin())->set_member_id(far.index());
  std::ostringstream text;
  stdplus::xml::print(*frame, text, true);
  folder.write("J1612.frame", text.str());

  auto joist = joist_fixture::make_new_joist("16\"", "12'");
  auto gusset = std::make_unique<brindlast::gusset>();
  gusset->set_from("2'");
  gusset->set_to("4'");
  joist->add_advanced(std::move(gusset));
  const std::string error = error_text([&] { joist->regenerate(folder.path()); });
  EXPECT_EQ(error, "The template file \"" + file + "\" gives the 1st member plate of the truss plate at node 5 (x = 36\", "
                   "y = 0) the member_id " + std::to_string(far.index()) + ", member " + std::to_string(far.index()) +
                   " (node " + std::to_string(far.from()) + " to node " + std::to_string(far.to()) +
                   "), which does not end at the node\n" + std::string(brindlast::template_folder_remedy));
  EXPECT_TRUE(joist->passes().empty());

  EXPECT_NO_THROW(joist->regenerate(""));
  EXPECT_FALSE(joist->passes().empty());
}

}  // namespace
