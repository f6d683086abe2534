// Hostile templates and the files the program saves: a template with more
// nodes, members, elements or attributes than any joist's is refused by its name as
// soon as the count is passed (a bound on the test's own processor time
// ends a read that would take minutes); a value full of "&" reads in
// linear time; and a save refuses, before anything is replaced, what the
// reader would refuse, so that a saved file always opens. The files, up to
// the largest a joist file may be, are written to memory where the machine
// allows it, not to the disk.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "analysis/structure_in_span.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "analysis/structure_post_processor_in_span.h"
#include "common/error_text.h"
#include "common/temp_folder.h"
#include "common/watchdog.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/template_element_count.h"
#include "joist_fixture.h"
#include "stdplus/ini_mem.h"

namespace {

namespace fs = std::filesystem;
using joist_fixture::entries_of;
using test_support::error_text;
using test_support::temp_folder;

// n copies of the text.
std::string repeated(const std::string& text, std::size_t n) {
  std::string all;
  all.reserve(text.size() * n);
  for (std::size_t i = 0; i < n; ++i) all += text;
  return all;
}

// As many attributes of names of their own: a0="0" a1="0" ...
std::string distinct_names(std::size_t n) {
  std::string all;
  for (std::size_t i = 0; i < n; ++i) all += " a" + std::to_string(i) + "=\"0\"";
  return all;
}

// The parent of the folder for these files, up to the largest a joist file
// may be: the memory file system where the machine has one (writing there
// waits on no disk that other work keeps busy), else the temporary folder.
fs::path in_memory() {
  const fs::path shared_memory = "/dev/shm";
  std::error_code error;
  if (fs::is_directory(shared_memory, error) && ::access(shared_memory.c_str(), W_OK | X_OK) == 0)
    return shared_memory;
  return fs::temp_directory_path();
}

// The constants an archive keeps with its template (those of a 12" joist).
const std::string constants =
    "glue/node_depth=10.375\r\nglue/osb_depth=9.875\r\nglue/perimeter_of_adhesion=1\r\n"
    "glue/shear_flow_constant=0.1492\r\nglue/shear_stress_allowable=175\r\nglue/web_depth=8.875\r\n"
    "joist/length_flag=0\r\n";

class TemplateLimits : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  // An archive whose template is the frame's content on one line.
  std::string archive(const std::string& content) const {
    return m_folder.write("hostile.jaf", "[General]\r\nSpan=4'\r\n[Template]\r\n" + constants + "LinesCount=1\r\n0=<plane_frame>" +
                                             content + "</plane_frame>\r\n");
  }
  std::string open_error(const std::string& file) const {
    return error_text([&] { brindlast::open_joist(file); });
  }

  temp_folder m_folder{"template_limits", in_memory()};
  const test_support::watchdog m_guard;
};

// The processor time a test of hostile reads may take: it needs some
// seconds (a few times more under the sanitizers), a read that went on
// past the limits would take minutes.
constexpr unsigned hostile_read_seconds = 120;

TEST_F(TemplateLimits, MoreNodesMembersElementsOrAttributesThanAnyJoistAreRefusedByName) {
  const test_support::cpu_watchdog bound(hostile_read_seconds);
  const std::string node = "<node/>";
  // The wood and the 2x4 that every member names (14 attributes, 2
  // elements).
  const std::string wood_and_section =
      "<material_wood id=\"w\" elastic_modulus=\"1.7e6\" allowable_bending_stress=\"2500\" "
      "allowable_tensile_stress=\"1300\" allowable_compression_parallel_to_grain=\"1850\" "
      "allowable_compression_perpendicular_to_grain=\"565\" allowable_shear_parallel_to_grain=\"175\" "
      "Emin=\"620000\"/><cross_section id=\"s\" area_cross_section=\"5.25\" moment_of_inertia_z=\"0.984375\" "
      "sx=\"1.3125\" width=\"3.5\" height=\"1.5\"/>";
  const std::string ids = " category=\"chord\" material_id=\"w\" cross_section_id=\"s\"";
  const std::string member = "<member from=\"0\" to=\"1\"" + ids + "/>";
  const std::string two_nodes = wood_and_section + "<node/><node x=\"1\"/>";
  const std::string material = "<material_wood id=\"m\"/>";
  // A frame that opens holds no node that no member uses: the nodes at the
  // limit 1" apart, each joined to the next.
  std::string nodes_in_a_row = wood_and_section;
  for (unsigned i = 0; i < brindlast::max_template_nodes; ++i)
    nodes_in_a_row += "<node x=\"" + std::to_string(i) + "\"/>";
  for (unsigned i = 0; i + 1 < brindlast::max_template_nodes; ++i)
    nodes_in_a_row += "<member from=\"" + std::to_string(i) + "\" to=\"" + std::to_string(i + 1) + "\"" + ids + "/>";
  // A member between two nodes, with in-span points up to a count.
  const auto member_with_points = [&](std::size_t points) {
    return two_nodes + "<member from=\"0\" to=\"1\"" + ids + ">" + repeated("<in_span/>", points) + "</member>";
  };
  struct row {
    const char* what;
    std::string content;
    std::string refusal;  // empty: the archive opens
  };
  const std::string lead = "The joist file's template has more ";
  const row rows[] = {
      {"nodes at the limit", nodes_in_a_row, ""},
      {"a node more", repeated(node, brindlast::max_template_nodes + 1), lead + "nodes than any joist (over 10000)"},
      // No two members of a frame join the same two nodes: the nodes in a
      // row, and one member more from the first to the third.
      {"members at the limit",
       nodes_in_a_row + "<member from=\"0\" to=\"2\"" + ids + "/>", ""},
      {"a member more", two_nodes + repeated(member, brindlast::max_template_members + 1),
       lead + "members than any joist (over 10000)"},
      // With the frame's own element, the limit of elements in all.
      {"elements at the limit", member_with_points(brindlast::max_template_elements - 6), ""},
      {"an element more", repeated(material, brindlast::max_template_elements),
       lead + "elements than any joist's template (over 100000)"},
      // An in-span point takes any name (the in-span check writes its
      // values anew): one of as many names as the limit leaves (20 are the
      // wood's, the section's, the node's and the member's) reads.
      {"attributes at the limit",
       two_nodes + "<member from=\"0\" to=\"1\"" + ids + "><in_span" +
           distinct_names(brindlast::max_template_attributes - 20) + "/></member>",
       ""},
      // One node that gives its x again and again (an attribute given twice
      // is refused once the document has read, but each is read and set
      // before): the attributes in all have a limit.
      {"an attribute more", "<node" + repeated(" x=\"0\"", brindlast::max_template_attributes + 1) + "/>",
       lead + "attributes than any joist's template (over 250000)"},
      // 4.5 million nodes on one line (58.5 MB): refused at the 10,001st.
      {"millions of nodes", repeated(node, 4500000), lead + "nodes than any joist (over 10000)"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const std::string file = archive(r.content);
    if (r.refusal.empty())
      EXPECT_NO_THROW(brindlast::open_joist(file));
    else
      EXPECT_EQ(open_error(file), "Could not read file \"" + file + "\": " + r.refusal);
  }
}

// A template may take as many lines as an archive keeps (the lines between
// its first and its last read as empty ones); a line more is refused,
// naming its key, text and line.
TEST_F(TemplateLimits, AnArchiveOfTheMostTemplateLinesOpensAndOneLineMoreIsRefused) {
  const auto archive_of_lines = [&](unsigned long long lines) {
    return m_folder.write("lines.jaf", "[General]\r\nSpan=4'\r\n[Template]\r\n" + constants + "LinesCount=" + std::to_string(lines) +
                                           "\r\n0=<plane_frame>\r\n" + std::to_string(lines - 1) +
                                           "=</plane_frame>\r\n");
  };
  EXPECT_NO_THROW(brindlast::open_joist(archive_of_lines(brindlast::max_template_lines)));
  const std::string over = archive_of_lines(brindlast::max_template_lines + 1);
  EXPECT_EQ(open_error(over), "Could not read file \"" + over + "\": [Template] 1000000 \"</plane_frame>\" is beyond "
                                                                "the longest template (1000000 lines): line 13");
}

// A template file of a folder is refused by its path.
TEST_F(TemplateLimits, ATemplateFileOverTheLimitsIsRefusedByItsPath) {
  const joist_fixture::template_folder_copy folder;
  folder.write("J1210.frame", "<plane_frame>" + repeated("<member/>", 10001) + "</plane_frame>");
  auto joist = joist_fixture::make_joist("12\"", "10'");
  std::unique_ptr<structure::plane_frame> frame;
  EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }),
            "The template file \"" + folder.path("J1210.frame") + "\" has more members than any joist (over 10000)\n" +
                std::string(brindlast::template_folder_remedy));
}

// Four million "&" without a ";" in a material's name (4 MB): read back
// whole.
TEST_F(TemplateLimits, AValueOfAmpersandsReadsBackWhole) {
  const test_support::cpu_watchdog bound(hostile_read_seconds);
  const std::string name(4000000, '&');
  const auto joist = brindlast::open_joist(
      archive("<material_wood id=\"m\" name=\"" + name + "\" elastic_modulus=\"1.7e6\" allowable_bending_stress=\"2500\" "
              "allowable_tensile_stress=\"1300\" allowable_compression_parallel_to_grain=\"1850\" "
              "allowable_compression_perpendicular_to_grain=\"565\" allowable_shear_parallel_to_grain=\"175\" "
              "Kbe=\"0.439\" Emin=\"620000\"/>"));
  const structure::plane_frame& frame = *joist->base_frame();
  ASSERT_NE(frame.materials_begin(), frame.materials_end());
  EXPECT_EQ(frame.materials_begin()->second->name(), name);
}

// The archives a save makes from a joist's template, against the limits of
// the reader. Each refusal names the file and leaves the file there as it
// was, with nothing beside it, and the joist's name unchanged.
class SavedArchives : public TemplateLimits {
 protected:
  SavedArchives() {
    m_joist = joist_fixture::make_new_joist("12\"", "4'");
    m_joist->regenerate("");
    m_joist->set_file_name("before.jaf");
  }

  structure::plane_frame& frame() { return *m_joist->base_frame(); }
  // The name of the template's first material.
  void set_material_name(const std::string& name) { frame().materials_begin()->second->set_name(name); }

  // The archive's text of the joist as it is, and its template's lines.
  std::string text() const {
    stdplus::ini_mem document;
    brindlast::write_joist(document, *m_joist, true);
    return brindlast::joist_file_text(document);
  }
  unsigned long long template_lines() const {
    stdplus::ini_mem document;
    brindlast::write_joist(document, *m_joist, true);
    return std::stoull(document.get("Template", "LinesCount", ""));
  }
  // The lines of its template whose text after the indent passes the test.
  template <class Test>
  unsigned long long template_lines_where(Test test) const {
    stdplus::ini_mem document;
    brindlast::write_joist(document, *m_joist, true);
    const unsigned long long lines = std::stoull(document.get("Template", "LinesCount", ""));
    unsigned long long found = 0;
    for (unsigned long long j = 0; j < lines; ++j) {
      const std::string line = document.get("Template", std::to_string(j), "");
      const std::size_t first = line.find_first_not_of(' ');
      if (first != std::string::npos && test(std::string_view(line).substr(first))) ++found;
    }
    return found;
  }
  // The attributes of its template: the frame's lines that hold a name and
  // its value ("index=\"0\""), one a line.
  unsigned long long template_attributes() const {
    return template_lines_where(
        [](std::string_view text) { return text[0] != '<' && text.find("=\"") != std::string_view::npos; });
  }
  // Its elements: the lines that open one ("<node", "<plane_frame>").
  unsigned long long template_elements() const {
    return template_lines_where([](std::string_view text) { return text.size() > 1 && text[0] == '<' && text[1] != '/'; });
  }

  // Saves over an earlier file: the save's error, "" when it saved.
  std::string save() {
    const std::string file = m_folder.write("saved.jaf", "an earlier save");
    const std::string error = error_text([&] { brindlast::save_joist(file, *m_joist, true); });
    if (error == "no exception") return "";
    EXPECT_EQ(temp_folder::read_file(file), "an earlier save");
    EXPECT_EQ(entries_of(m_folder), std::vector<std::string>{"saved.jaf"});
    EXPECT_EQ(m_joist->file_name(), "before.jaf");
    return error;
  }
  std::string refused(const std::string& cause) const {
    return "Could not write file \"" + m_folder.path("saved.jaf") + "\": " + cause;
  }

  std::unique_ptr<brindlast::brindlast> m_joist;
};

// Each '"' of a material's name is written as "&quot;", six bytes (twelve
// million of them would make 72 MB): a name that brings the file to the
// largest a joist file may be saves and opens again; one byte more is
// refused.
TEST_F(SavedArchives, AFileLargerThanAnyJoistFileIsNotSaved) {
  set_material_name("");
  const std::size_t empty_size = text().size();
  const std::size_t room = brindlast::max_joist_file_size - empty_size;
  const std::string largest = std::string(room / 6, '"') + std::string(room % 6, 'x');
  set_material_name(largest);
  ASSERT_EQ(save(), "");
  const auto reopened = brindlast::open_joist(m_folder.path("saved.jaf"));
  EXPECT_EQ(reopened->base_frame()->materials_begin()->second->name(), largest);

  set_material_name(largest + "x");
  m_joist->set_file_name("before.jaf");
  EXPECT_EQ(save(), refused("it would be " + std::to_string(brindlast::max_joist_file_size + 1) +
                            " bytes long, larger than any joist file can be"));
}

// An in-span point takes 35 lines of an archive: its tag, its 33
// attributes, a line each, and its end tag (a template may hold them: a
// solve makes its members' points afresh). Points up to the reader's limit
// of attributes save, and the file opens again; one point more is refused
// before anything is replaced. (A template within that limit prints fewer
// lines and elements than the reader takes: 250,000 attributes and two
// lines for each of at most 100,000 elements.)
TEST_F(SavedArchives, ATemplateOfMoreAttributesThanAnArchiveTakesIsNotSaved) {
  const unsigned long long base_lines = template_lines();
  const unsigned long long base_attributes = template_attributes();
  structure::member& member = frame().member_at(0);
  const unsigned long long points_to_fill = (brindlast::max_template_attributes - base_attributes) / 33;
  const structure::in_span point;
  for (unsigned long long i = 0; i < points_to_fill; ++i) member.add_in_span(point);
  EXPECT_EQ(template_lines(), base_lines + 35 * points_to_fill);
  EXPECT_EQ(template_attributes(), base_attributes + 33 * points_to_fill);
  ASSERT_EQ(save(), "");
  EXPECT_NO_THROW(brindlast::open_joist(m_folder.path("saved.jaf")));

  member.add_in_span(point);
  m_joist->set_file_name("before.jaf");
  EXPECT_EQ(save(), refused("its template has more attributes than any joist's template (over 250000)"));
}

// A check prints as an element of two lines without attributes: checks
// that bring the template to as many elements as the reader takes save, and
// the file opens again; one check more is refused before anything is
// replaced.
TEST_F(SavedArchives, ATemplateOfMoreElementsThanAnArchiveTakesIsNotSaved) {
  const unsigned long long base_elements = template_elements();
  const unsigned long long base_attributes = template_attributes();
  for (unsigned long long i = base_elements; i < brindlast::max_template_elements; ++i)
    frame().add_post_processor(structure::post_processor_in_span());
  EXPECT_EQ(template_elements(), brindlast::max_template_elements);
  EXPECT_EQ(template_attributes(), base_attributes);
  ASSERT_EQ(save(), "");
  EXPECT_NO_THROW(brindlast::open_joist(m_folder.path("saved.jaf")));

  frame().add_post_processor(structure::post_processor_in_span());
  m_joist->set_file_name("before.jaf");
  EXPECT_EQ(save(), refused("its template has more elements than any joist's template (over 100000)"));
}

}  // namespace
