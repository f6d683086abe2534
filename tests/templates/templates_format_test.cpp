// The set of built-in templates and the form of their documents.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_materials.h"
#include "stdplus/windows/resource_stream.h"
#include "stdplus/windows/resource_table.h"
#include "templates_fixture.h"

namespace {

using namespace templates_fixture;
using stdplus::windows::own_module;
using stdplus::windows::resource_exists;
using stdplus::windows::resource_type;

TEST(TemplateSet, ExactlyTheFiftyNamesAreBuiltIn) {
  // Fifty comes from the stock lengths per depth in steps of 2 ft from 4 ft: 11 for 12 in, 12 for
  // 14 in, 13 for 16 in and 14 for 18 in, and 11 + 12 + 13 + 14 = 50.
  ASSERT_EQ(all_templates().size(), 50u);
  for (const template_info& t : all_templates())
    EXPECT_TRUE(resource_exists(own_module, t.name, resource_type::raw_data)) << t.name;

  // The longer stock lengths that the length flag probes for, and names that
  // are not stock lengths, are not built in.
  for (const char* name : {"J1226", "J1428", "J1630", "J1832", "J1202", "J1205", "J1203", "J1004",
                           "J2004", "J1800"})
    EXPECT_FALSE(resource_exists(own_module, name, resource_type::raw_data)) << name;

  // No other resource looks like a template.
  std::set<std::string> expected;
  for (const template_info& t : all_templates()) expected.insert(t.name);
  std::set<std::string> found;
  // program_resources is walked up to the entry with a null name; every name starting with 'J'
  // counts as a template, so found must equal the fifty expected names with none extra.
  for (auto* e = stdplus::windows::program_resources; e->name != nullptr; ++e)
    if (e->name[0] == 'J') found.insert(e->name);
  EXPECT_EQ(found, expected);
}

// Lines of a CR LF text, without their line ends.
std::vector<std::string> crlf_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::string::size_type start = 0;
  // Splits only at CR LF pairs. For "a\r\nb\r\n" it gives {"a", "b"} and start ends at 6, the
  // text's size; any text after the last pair is dropped but flagged as a failure.
  for (std::string::size_type end; (end = text.find("\r\n", start)) != std::string::npos;
       start = end + 2)
    lines.push_back(text.substr(start, end - start));
  EXPECT_EQ(start, text.size()) << "text after the last line break";
  return lines;
}

TEST(TemplateFormat, DocumentsStartWithTheRootAndUseCrLf) {
  // An attribute line is name="value", optionally followed by the ">" that ends its start tag.
  const std::regex attribute_line(R"([A-Za-z_0-9]+="[^"]*">?)");
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const std::string text = resource_bytes(t.name);
    // No declaration, byte-order mark or blank before the root.
    ASSERT_EQ(text.rfind("<plane_frame>\r\n  <material_wood\r\n   name=\"Bottom Chord\"\r\n", 0), 0u);
    // 16 is the length of "</plane_frame>\r\n", so the document must end with the root's end tag
    // and one line break.
    EXPECT_EQ(text.substr(text.size() - 16), "</plane_frame>\r\n");
    for (std::size_t i = 0; i < text.size(); ++i) {
      // The prefix check makes the first byte '<' and the suffix check makes the last byte '\n',
      // so i - 1 and i + 1 stay inside the text here.
      if (text[i] == '\n') { ASSERT_EQ(text[i - 1], '\r') << "line feed without carriage return at " << i; }
      if (text[i] == '\r') { ASSERT_EQ(text[i + 1], '\n') << "carriage return alone at " << i; }
    }
    // One attribute per line: a start tag stands alone, each attribute on a
    // line of its own one blank deeper, and no element is closed by "/>".
    for (const std::string& line : crlf_lines(text)) {
      const auto indent = line.find_first_not_of(' ');
      // A blank or all-space line has no non-space character and fails here.
      ASSERT_NE(indent, std::string::npos);
      const std::string body = line.substr(indent);
      EXPECT_EQ(body.find("/>"), std::string::npos) << line;
      // Tag lines sit at even indents and hold no space, so no attribute shares a tag's line;
      // attribute lines sit at odd indents, one deeper than their tag: "  <material_wood" at 2,
      // then "   name=..." at 3.
      if (body[0] == '<') {
        EXPECT_EQ(indent % 2, 0u) << line;
        EXPECT_EQ(body.find(' '), std::string::npos) << line;
      } else {
        EXPECT_EQ(indent % 2, 1u) << line;
        EXPECT_TRUE(std::regex_match(body, attribute_line)) << line;
      }
    }
  }
}

TEST(TemplateFormat, ChildrenComeInTheOrderMaterialsSectionNodesMembers) {
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    std::string order;  // one letter per child of the root
    for (const std::string& line : crlf_lines(resource_bytes(t.name))) {
      // Only lines starting with exactly two spaces and '<' are children of the root; deeper lines
      // have a third space there, and line[3] == '/' skips the root's children's end tags.
      if (line.rfind("  <", 0) != 0 || line[3] == '/') continue;
      const std::string tag = line.substr(3);
      order += tag == "material_wood" ? 'W' : tag == "cross_section" ? 'S' : tag == "node" ? 'N'
               : tag == "member"      ? 'M'
                                      : '?';
    }
    const int m = t.feet / 2;
    // With m = feet / 2, a 4 ft template expects 6 materials, 1 section, 9 nodes and 15 members; a
    // 24 ft one expects 29 nodes and 55 members.
    EXPECT_EQ(order, "WWWWWWS" + std::string(2 * m + 5, 'N') + std::string(4 * m + 7, 'M'));
  }
}

// Takes out the gusset bonus line that the templates leave out; the start
// tag's ">" moves up to the line before.
std::string without_gusset_bonus(const std::string& printed) {
  // Removes the newline, the indent and gusset_bonus="0" and keeps the ">", which then ends the
  // preceding attribute line.
  return std::regex_replace(printed, std::regex("\n *gusset_bonus=\"0\">"), ">");
}

TEST(TemplateFormat, ReadingAndPrintingGivesTheSameDocument) {
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const std::string text = resource_bytes(t.name);
    std::ostringstream printed;
    stdplus::xml::print(frame_of(t.name), printed, true);
    // The printed text uses bare line feeds, so the resource is converted from CR LF before the
    // comparison.
    const std::string lf_text = std::regex_replace(text, std::regex("\r\n"), "\n");
    // Every attribute of every element, the plate's gusset bonus excepted.
    EXPECT_EQ(without_gusset_bonus(printed.str()), lf_text);
    // The templates carry no gusset_bonus, so dropping it from the printed text hides no
    // difference.
    EXPECT_EQ(text.find("gusset_bonus"), std::string::npos);
  }
}

TEST(TemplateFormat, MaterialsAndSection) {
  struct expected_material {
    const char* id;
    const char* name;
  };
  const expected_material materials[] = {
      {"bottom_chord", "Bottom Chord"}, {"end_section", "End Section"},
      {"post", "Post"},                 {"pseudo_member", "End Section Edge"},
      {"top_chord", "Top Chord"},       {"web", "Web"},
  };
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const structure::plane_frame& f = frame_of(t.name);
    // Exactly six materials, so no material outside the expected list is present.
    ASSERT_EQ(std::distance(f.materials_begin(), f.materials_end()), 6);
    for (const expected_material& m : materials) {
      const auto* wood = dynamic_cast<const structure::material_wood*>(f.find_material(m.id));
      ASSERT_NE(wood, nullptr) << m.id;
      EXPECT_EQ(wood->name(), m.name);
      EXPECT_GT(wood->elastic_modulus(), 0);
      EXPECT_GT(wood->Emin(), 0);
      EXPECT_GT(wood->allowable_compression_parallel_to_grain(), 0);
      EXPECT_GT(wood->allowable_tensile_stress(), 0);
    }
    // The chord stock of the example.
    const auto& chord = dynamic_cast<const structure::material_wood&>(*f.find_material("bottom_chord"));
    EXPECT_EQ(chord.elastic_modulus(), 1.7e6);
    EXPECT_EQ(chord.shear_modulus(), 1);
    EXPECT_EQ(chord.allowable_bending_stress(), 2500);
    EXPECT_EQ(chord.allowable_tensile_stress(), 1300);
    EXPECT_EQ(chord.allowable_compression_parallel_to_grain(), 1850);
    EXPECT_EQ(chord.allowable_compression_perpendicular_to_grain(), 565);
    EXPECT_EQ(chord.allowable_shear_parallel_to_grain(), 175);
    EXPECT_EQ(chord.Kbe(), 0.439);
    EXPECT_EQ(chord.Emin(), 620000);

    ASSERT_EQ(std::distance(f.cross_sections_begin(), f.cross_sections_end()), 1);
    const auto* section =
        dynamic_cast<const structure::cross_section_rectangle*>(f.find_cross_section("2x4"));
    ASSERT_NE(section, nullptr);
    EXPECT_EQ(section->name(), "2x4");
    // Worked values for a 1.5 by 3.5 rectangle: area 1.5 × 3.5 = 5.25, moment 3.5 × 1.5³ / 12 =
    // 0.984375, and sx = 0.984375 / 0.75 = 1.3125.
    EXPECT_EQ(section->area_cross_section(), 5.25);
    EXPECT_EQ(section->moment_of_inertia_x(), 0);
    EXPECT_EQ(section->moment_of_inertia_y(), 0);
    EXPECT_EQ(section->moment_of_inertia_z(), 0.984375);
    EXPECT_EQ(section->sx(), 1.3125);
    EXPECT_EQ(section->height(), 1.5);
    EXPECT_EQ(section->nominal_height(), 2);
    EXPECT_EQ(section->width(), 3.5);
    EXPECT_EQ(section->nominal_width(), 4u);
  }
}

std::string file_bytes(const std::filesystem::path& path) {
  // Binary mode keeps CR LF pairs intact; a missing file records a failure and yields an empty
  // string, so the comparison fails too.
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << path;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TemplateFolder, HoldsTheSameDocumentsAndTheGeneralSettings) {
  const std::filesystem::path folder = BRINDLAST_TEMPLATE_DIR;
  // Each template's file, its name plus ".frame", must match its resource byte for byte.
  for (const template_info& t : all_templates())
    EXPECT_EQ(file_bytes(folder / (t.name + ".frame")), resource_bytes(t.name)) << t.name;
  EXPECT_EQ(file_bytes(folder / "general.ini"), resource_bytes("GENERAL_INI"));
}

}  // namespace
