// The text resources built into the program: the template constants, the
// duration factor choices, the plywood gusset note and the report's
// disclaimer.

#include <gtest/gtest.h>

#include <istream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "stdplus/ini_mem.h"
#include "stdplus/load_text_lines.h"
#include "stdplus/to_string.h"
#include "stdplus/windows/resource_stream.h"
#include "vcl/Classes.h"

namespace {

using stdplus::windows::resource_stream;

std::string resource_bytes(const std::string& name) {
  resource_stream in(name);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::vector<std::string> lines_of(const std::string& name, bool skip_empty) {
  TStringList list;
  load_text_lines(name, text_lines_from_resource, list, skip_empty);
  std::vector<std::string> out;
  for (int i = 0; i < list.Count(); ++i) out.push_back(list[i].str());
  return out;
}

// Every line ends with CR LF, the text with a line break, and there is no
// lone line feed or carriage return.
void expect_crlf_text(const std::string& name) {
  const std::string text = resource_bytes(name);
  ASSERT_GE(text.size(), 2u) << name;
  EXPECT_EQ(text.substr(text.size() - 2), "\r\n") << name;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') { EXPECT_TRUE(i > 0 && text[i - 1] == '\r') << name << " at " << i; }
    if (text[i] == '\r') { EXPECT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << name; }
    EXPECT_TRUE(text[i] == '\r' || text[i] == '\n' || (text[i] >= 0x20 && text[i] < 0x7f))
        << name << ": byte " << i << " is not printable ASCII";
  }
}

TEST(TextResources, GeneralIniHoldsTheTemplateConstants) {
  resource_stream in("GENERAL_INI");
  stdplus::ini_mem ini;
  ini.read(in);
  struct entry {
    const char* section;
    const char* key;
    const char* value;
  };
  const entry table[] = {
      {"glue", "perimeter_of_adhesion", "1.0"},
      {"glue", "shear_stress_allowable", "175"},
      {"node_depth", "12", "10.375"},
      {"node_depth", "14", "12.5"},
      {"node_depth", "16", "14.5"},
      {"node_depth", "18", "16.5"},
      {"osb_depth", "12", "9.875"},
      {"osb_depth", "14", "12"},
      {"osb_depth", "16", "14"},
      {"osb_depth", "18", "16"},
      {"web_depth", "12", "8.875"},
      {"web_depth", "14", "11"},
      {"web_depth", "16", "13"},
      {"web_depth", "18", "15"},
      {"shear_flow_constant", "12", "0.14919982991499"},
      {"shear_flow_constant", "14", "0.11890195916051"},
      {"shear_flow_constant", "16", "0.10347290925037"},
      {"shear_flow_constant", "18", "0.09898331225076"},
  };
  std::size_t keys = 0;
  for (const entry& e : table) {
    EXPECT_EQ(ini.get(e.section, e.key, "<missing>"), e.value) << e.section << "/" << e.key;
  }
  // Nothing else: the explanatory lines are passed over by the reader.
  for (const char* section : {"glue", "node_depth", "osb_depth", "web_depth", "shear_flow_constant"})
    keys += ini.section(section).size();
  EXPECT_EQ(keys, std::size(table));
  EXPECT_FALSE(ini.has_section(""));
}

TEST(TextResources, DurationFactorChoices) {
  expect_crlf_text("CDS_TXT");
  const std::vector<std::string> expected = {
      "1.0 Occupancy Live Load",
      "1.15 Snow Load",
      "1.25 Construction Load",
      "1.33 Wind/Seismic Load - some state and local building codes",
      "1.6 Wind/Seismic Load - NDS 2015, IBC 2012",
  };
  EXPECT_EQ(lines_of("CDS_TXT", true), expected);
  // Each choice starts with its Cd, at most 1.6, read as the program reads
  // numbers.
  for (const std::string& line : expected) {
    const double cd = stdplus::from_string<double>(line);
    EXPECT_GE(cd, 1.0);
    EXPECT_LE(cd, 1.6);
  }
}

// Joins lines into paragraphs as the gusset note is composed: lines are
// appended untrimmed, and a line that is blank after trimming ends one.
std::vector<std::string> paragraphs(const std::vector<std::string>& lines) {
  std::vector<std::string> out;
  std::string current;
  for (const std::string& line : lines) {
    if (line.find_first_not_of(" \t\r\n") == std::string::npos) {
      if (!current.empty()) out.push_back(current);
      current.clear();
    } else {
      current += line;
    }
  }
  if (!current.empty()) out.push_back(current);
  return out;
}

TEST(TextResources, GussetNoteIsOneMessage) {
  expect_crlf_text("GUSSET_TXT");
  const std::vector<std::string> lines = lines_of("GUSSET_TXT", false);
  const std::vector<std::string> expected_lines = {
      "- APPLY 3/4 INCH PLYWOOD (G=0.5 MINIMUM) TO",
      "  BOTH FACES AS SHOWN IN DRAWING.  SECURE",
      "  WITH 10d NAILS AT 3 INCH CENTERS INTO WEBS",
      "  AND CHORDS",
  };
  EXPECT_EQ(lines, expected_lines);
  EXPECT_EQ(paragraphs(lines),
            std::vector<std::string>{
                "- APPLY 3/4 INCH PLYWOOD (G=0.5 MINIMUM) TO  BOTH FACES AS SHOWN IN DRAWING.  "
                "SECURE  WITH 10d NAILS AT 3 INCH CENTERS INTO WEBS  AND CHORDS"});
}

TEST(TextResources, DisclaimerIsOneParagraphOfNinePrintedLines) {
  expect_crlf_text("DISCLAIMER_TXT");
  const std::vector<std::string> lines = lines_of("DISCLAIMER_TXT", false);
  ASSERT_EQ(lines.size(), 9u);
  std::string all;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // Each line is printed as one justified line of the report: it must be
    // long enough to justify without gaps and short enough to fit.
    EXPECT_FALSE(lines[i].empty()) << "line " << i;
    EXPECT_LE(lines[i].size(), 150u) << "line " << i;
    if (i + 1 < lines.size()) { EXPECT_GE(lines[i].size(), 125u) << "line " << i; }
    EXPECT_NE(lines[i].front(), ' ') << "line " << i;
    EXPECT_NE(lines[i].back(), ' ') << "line " << i;
    all += lines[i] + ' ';
  }
  // It explains the marking of the user's own design considerations.
  EXPECT_NE(all.find("\"U:\""), std::string::npos);
}

}  // namespace
