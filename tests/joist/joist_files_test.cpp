// The joist files: the description file and the archive, their text form
// (golden files), the reading of every key and list with its fallbacks, the
// archive's template, and the faults of saving and opening.
//
// Some of the files these tests write seed the fuzzing corpus of the
// joist-file reader (offer_seed): run the tests with BRINDLAST_FUZZ_SEEDS
// set to fuzz/corpus/joist_file to refresh the seeds.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_cross_sections.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "common/error_text.h"
#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "document_text.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/custom_design_consideration.h"
#include "joist/full_trim.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/save_joist.h"
#include "joist/support_custom.h"
#include "joist/support_fixed.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist/support_simple.h"
#include "joist_fixture.h"
#include "scan_fixture.h"
#include "stdplus/ini_mem.h"
#include "stdplus/length.h"

namespace {

namespace fs = std::filesystem;
using brindlast::open_joist;
using brindlast::read_joist;
using brindlast::save_joist;
using brindlast::write_joist;
using document_text::archive_document;
using document_text::document_of;
using document_text::text_of;
using joist_fixture::entries_of;
using joist_fixture::make_new_joist;
using joist_fixture::settings_guard;
using test_support::error_text;
using test_support::scoped_env;
using test_support::temp_folder;

std::string golden(const std::string& name) {
  return temp_folder::read_file(std::string(BRINDLAST_TEST_DATA_DIR) + "/" + name);
}

std::string printed(const structure::plane_frame& frame) {
  std::ostringstream text;
  stdplus::xml::print(frame, text, true);
  return text.str();
}

// The files of these tests go to the fuzzing corpus when asked.
void offer_seed(const std::string& file, const std::string& name) {
  const char* seeds = std::getenv("BRINDLAST_FUZZ_SEEDS");
  if (!seeds || !*seeds) return;
  fs::copy_file(file, fs::path(seeds) / name, fs::copy_options::overwrite_existing);
}

class JoistFiles : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
  void SetUp() override { settings_guard::settings().set_template_files(""); }

  settings_guard m_settings;
  temp_folder m_folder{"joist_files"};
};

TEST_F(JoistFiles, NewJoistSavesAsTheGoldenFileAndReopensToTheSameBytes) {
  const auto joist = make_new_joist("12\"", "12'");
  const std::string path = m_folder.path("new.jdf");
  save_joist(path, *joist, false);
  EXPECT_EQ(temp_folder::read_file(path), golden("new_joist.jdf"));
  EXPECT_EQ(joist->file_name(), path);

  const auto reopened = open_joist(path, false);
  EXPECT_EQ(reopened->file_name(), path);
  EXPECT_FALSE(reopened->embedded_template());
  ASSERT_EQ(reopened->supports_count(), 1);
  ASSERT_EQ(reopened->loads_count(), 1);
  EXPECT_EQ(reopened->quantity(), 3u);
  EXPECT_EQ(reopened->span_text(), "12'");

  const std::string again = m_folder.path("again.jdf");
  save_joist(again, *reopened, false);
  EXPECT_EQ(temp_folder::read_file(again), golden("new_joist.jdf"));
  EXPECT_EQ(reopened->file_name(), again);
}

TEST_F(JoistFiles, EveryKindOfLineEndReads) {
  const std::string crlf = golden("new_joist.jdf");
  for (const char* line_end : {"\n", "\r"}) {
    std::string text;
    for (std::size_t at = 0; at < crlf.size(); ++at) {
      if (crlf.compare(at, 2, "\r\n") != 0) {
        text.push_back(crlf[at]);
        continue;
      }
      text += line_end;
      ++at;
    }
    const auto joist = open_joist(m_folder.write("ends.jdf", text), false);
    EXPECT_EQ(text_of(*joist, false), crlf) << (line_end[0] == '\n' ? "LF" : "CR");
  }
}

TEST_F(JoistFiles, AnEmptyDocumentIsTheDefaultJoist) {
  const auto joist = read_joist(stdplus::ini_mem(), false);
  EXPECT_EQ(joist->project(), "");
  EXPECT_EQ(joist->depth_text(), "12\"");
  EXPECT_EQ(joist->quantity(), 1u);
  EXPECT_EQ(joist->spacing_text(), "12\"");
  EXPECT_EQ(joist->span_text(), "4'");
  EXPECT_EQ(joist->span(), 48.0L);
  EXPECT_EQ(joist->left_trim_text(), "0");
  EXPECT_EQ(joist->floor_x(), "0");
  EXPECT_EQ(joist->orientation(), 0.0L);
  EXPECT_EQ(joist->supports_count() + joist->loads_count() + joist->advanced_count(), 0);
  EXPECT_EQ(text_of(*joist, false), golden("empty_document.jdf"));

  // An empty file is such a document.
  const std::string path = m_folder.write("empty.jdf", "");
  const auto opened = open_joist(path, false);
  EXPECT_EQ(opened->file_name(), path);
  EXPECT_EQ(text_of(*opened, false), golden("empty_document.jdf"));
}

// The general numbers read whole: a quantity of 0 reads as 1, and a text
// that is not wholly a number of its kind is refused with its key and text.
TEST_F(JoistFiles, GeneralNumberKeys) {
  struct read_case {
    const char* line;
    unsigned quantity;
    long double orientation;
    const char* error;  // nullptr: the line reads
  };
  const read_case cases[] = {
      {"Quantity=0", 1, 0, nullptr},
      {"Quantity= 12", 12, 0, nullptr},
      {"Quantity=4294967295", 4294967295u, 0, nullptr},
      {"Quantity=many", 0, 0, "Quantity \"many\" is not a whole number"},
      {"Quantity=7 joists", 0, 0, "Quantity \"7 joists\" is not a whole number"},
      {"Quantity=7.0", 0, 0, "Quantity \"7.0\" is not a whole number"},
      {"Quantity=-1", 0, 0, "Quantity \"-1\" is less than 0"},
      {"Quantity=4294967296", 0, 0, "Quantity \"4294967296\" is more than 4294967295"},
      {"Orientation=-1e-3", 1, -0.001L, nullptr},
      {"Orientation=2147483647", 1, 2147483647.0L, nullptr},
      {"Orientation=-2147483648", 1, -2147483648.0L, nullptr},
      {"Orientation=abc", 0, 0, "Orientation \"abc\" is not a number"},
      {"Orientation=90.5 deg", 0, 0, "Orientation \"90.5 deg\" is not a number"},
      {"Orientation=NaN", 0, 0, "Orientation \"NaN\" is not a number"},
      // Read as a long double, as the joist holds it.
      {"Orientation=1e5000", 0, 0, "Orientation \"1e5000\" is not a finite number"},
      // Converted to the window's orientation box (an int) only within its
      // range.
      {"Orientation=1e308", 0, 0, "Orientation \"1e308\" is more than 2147483647"},
      {"Orientation=-2147483649", 0, 0, "Orientation \"-2147483649\" is less than -2147483648"},
  };
  for (const read_case& c : cases) {
    SCOPED_TRACE(c.line);
    const stdplus::ini_mem document = document_of(std::string("[General]\n") + c.line + "\n");
    if (c.error) {
      EXPECT_EQ(error_text([&] { read_joist(document, false); }), c.error);
      continue;
    }
    const auto joist = read_joist(document, false);
    EXPECT_EQ(joist->quantity(), c.quantity);
    EXPECT_EQ(joist->orientation(), c.orientation);
  }
}

TEST_F(JoistFiles, ValuesKeepTheirText) {
  auto joist = make_new_joist("14\"", "10'6\"");
  joist->set_project("  a = b ; c  ");
  joist->set_description("[not a section]");
  joist->set_floor_x("3'");
  joist->set_orientation(0.14919982991499L);
  const std::string path = m_folder.path("values.jdf");
  save_joist(path, *joist, false);
  auto reopened = open_joist(path, false);
  EXPECT_EQ(reopened->project(), "  a = b ; c  ");
  EXPECT_EQ(reopened->description(), "[not a section]");
  EXPECT_EQ(reopened->floor_x(), "3'");
  EXPECT_EQ(reopened->span_text(), "10'6\"");
  EXPECT_EQ(reopened->orientation(), 0.14919982991499L);
}

// A value is one line of the file: a text with a line break would be cut
// there on reading and the rest read as keys and sections of its own, so
// that the file reopens as another joist (the sample's 20' span as 4').
// Every text that a joist or an item writes on one line refuses it, by its
// section and key, and the file that the save would replace stays as it was.
TEST_F(JoistFiles, ATextWithALineBreakIsNotSaved) {
  using joist_type = brindlast::brindlast;
  struct text_case {
    const char* name;
    std::function<std::string(joist_type&)> set;  // answers the section and key named
  };
  const auto added_load = [](joist_type& joist, auto load) {
    joist.add_load(std::move(load));
    return "[Loads/" + std::to_string(joist.loads_count() - 1) + "] ";
  };
  const text_case cases[] = {
      {"project", [](joist_type& j) { j.set_project("Smith residence\r\n[Notes]\r\nLot 12"); return std::string("[General] Project"); }},
      {"description", [](joist_type& j) { j.set_description("Kitchen\r\n[General]\r\nSpan=4'"); return std::string("[General] Description"); }},
      {"floor x, a lone line feed", [](joist_type& j) { j.set_floor_x("3'\nSpacing=12\""); return std::string("[General] FloorX"); }},
      {"floor y, a lone carriage return", [](joist_type& j) { j.set_floor_y("0\r"); return std::string("[General] FloorY"); }},
      {"custom design consideration",
       [](joist_type& j) {
         auto spec = std::make_unique<brindlast::custom_design_consideration>();
         spec->set_message("Check the stair opening\n[Advanced/0]");
         const brindlast::advanced_spec* added = spec.get();
         j.add_advanced(std::move(spec));
         for (int i = 0; i < j.advanced_count(); ++i)
           if (j.advanced(i) == added) return "[Advanced/" + std::to_string(i) + "] message";
         return std::string("not added");
       }},
      {"uniform load's Cd text",
       [&](joist_type& j) {
         auto load = std::make_unique<brindlast::load_uniform>();
         load->set_cd_text("1.15\r\nSnow");
         return added_load(j, std::move(load)) + "Cd_Text";
       }},
      {"concentrated load's Cd text",
       [&](joist_type& j) {
         auto load = std::make_unique<brindlast::load_concentrated>();
         load->set_cd_text("1.25\n");
         return added_load(j, std::move(load)) + "Cd_Text";
       }},
      {"concentrated load's position",
       [&](joist_type& j) {
         auto load = std::make_unique<brindlast::load_concentrated>();
         load->set_position("6'\r\nDead=1000");
         return added_load(j, std::move(load)) + "Position";
       }},
  };
  const std::string path = m_folder.path("sample.jdf");
  for (const text_case& c : cases) {
    SCOPED_TRACE(c.name);
    auto joist = open_joist(BRINDLAST_SAMPLE_JOIST, false);
    joist->regenerate("");
    save_joist(path, *joist, false);
    const std::string saved = temp_folder::read_file(path);
    const std::string named = c.set(*joist);
    for (const bool with_template : {false, true}) {
      EXPECT_EQ(error_text([&] { save_joist(path, *joist, with_template); }),
                named + " holds a line break: a joist file keeps each text on one line");
      EXPECT_EQ(temp_folder::read_file(path), saved);
      EXPECT_EQ(joist->file_name(), path);
    }
  }

  // Without the break the sample reopens as itself.
  auto joist = open_joist(BRINDLAST_SAMPLE_JOIST, false);
  joist->set_project("Smith residence [Notes] Lot 12");
  save_joist(path, *joist, false);
  const auto reopened = open_joist(path, false);
  EXPECT_EQ(reopened->project(), "Smith residence [Notes] Lot 12");
  EXPECT_EQ(reopened->span_text(), "20'");
  EXPECT_EQ(reopened->spacing_text(), "16\"");
  EXPECT_EQ(text_of(*reopened, false), text_of(*joist, false));
}

TEST_F(JoistFiles, ListItemsAreReadByIndex) {
  auto joist = make_new_joist("12\"", "12'");
  for (int i = 1; i <= 11; ++i) {
    auto pin = std::make_unique<brindlast::support_pin>();
    pin->set_position(std::to_string(i) + "'");
    joist->add_support(std::move(pin));
  }
  const std::string path = m_folder.path("twelve.jdf");
  save_joist(path, *joist, false);
  offer_seed(path, "twelve_supports.jdf");
  const std::string text = temp_folder::read_file(path);
  EXPECT_LT(text.find("[Supports/10]"), text.find("[Supports/2]"));
  EXPECT_LT(text.find("\r\n10=1\r\n"), text.find("\r\n2=1\r\n"));

  const auto reopened = open_joist(path, false);
  ASSERT_EQ(reopened->supports_count(), 12);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(reopened->support(i)->description(), joist->support(i)->description()) << i;
  EXPECT_NE(dynamic_cast<brindlast::support_simple*>(reopened->support(0)), nullptr);

  // Without supports there is neither a list nor an item section.
  auto bare = joist_fixture::make_joist("12\"", "12'");
  EXPECT_EQ(text_of(*bare, false).find("Supports"), std::string::npos);
  EXPECT_EQ(read_joist(document_of(text_of(*bare, false)), false)->supports_count(), 0);
}

TEST_F(JoistFiles, EveryKindSavesAndReopensUnchanged) {
  auto joist = make_new_joist("16\"", "20'");
  joist->set_project("Every kind");
  joist->set_description("one of each support and load");
  joist->set_quantity(2);
  joist->set_spacing("19.2\"");
  auto pin = std::make_unique<brindlast::support_pin>();
  pin->set_position("2'6\"");
  pin->set_bearing("3.5\"");
  pin->set_squash(true);
  joist->add_support(std::move(pin));
  auto roller = std::make_unique<brindlast::support_roller>();
  roller->set_position("1'");
  roller->set_end(brindlast::end_type::right);
  joist->add_support(std::move(roller));
  auto fixed = std::make_unique<brindlast::support_fixed>();
  fixed->set_position("10'");
  fixed->set_chord(brindlast::chord_type::top);
  joist->add_support(std::move(fixed));
  auto custom = std::make_unique<brindlast::support_custom>();
  custom->set_position("15'");
  custom->set_fix_vertical(true);
  custom->set_fix_rotation(true);
  joist->add_support(std::move(custom));

  auto uniform = std::make_unique<brindlast::load_uniform>();
  uniform->set_from("2'");
  uniform->set_to("8'");
  uniform->set_live_magnitude(30);
  uniform->set_dead_magnitude(12.5L);
  uniform->set_cd_text("1.15 Snow Load");
  uniform->set_pounds_per_linear_foot(true);
  joist->add_load(std::move(uniform));
  auto variable = std::make_unique<brindlast::load_linearly_variable>();
  variable->set_from("1'");
  variable->set_to("6'");
  variable->set_end(brindlast::end_type::right);
  variable->set_start_live_magnitude(10);
  variable->set_end_live_magnitude(40);
  variable->set_end_dead_magnitude(5);
  joist->add_load(std::move(variable));
  auto point = std::make_unique<brindlast::load_concentrated>();
  point->set_position("7'3\"");
  point->set_chord(brindlast::chord_type::bottom);
  point->set_live_magnitude(250);
  point->set_dead_magnitude(100);
  point->set_horizontal_live_magnitude(20);
  point->set_couple_dead_magnitude(-35);
  point->set_cd_text("1.25");
  joist->add_load(std::move(point));

  const std::string path = m_folder.path("every_kind.jdf");
  save_joist(path, *joist, false);
  offer_seed(path, "every_kind.jdf");
  const auto reopened = open_joist(path, false);
  ASSERT_EQ(reopened->supports_count(), joist->supports_count());
  ASSERT_EQ(reopened->loads_count(), joist->loads_count());
  for (int i = 0; i < joist->supports_count(); ++i) {
    EXPECT_EQ(reopened->support(i)->type_id(), joist->support(i)->type_id());
    EXPECT_EQ(reopened->support(i)->description(), joist->support(i)->description());
    EXPECT_EQ(reopened->support(i)->restraint_text(), joist->support(i)->restraint_text());
  }
  for (int i = 0; i < joist->loads_count(); ++i) {
    EXPECT_EQ(reopened->load(i)->type_id(), joist->load(i)->type_id());
    EXPECT_EQ(reopened->load(i)->location_text(), joist->load(i)->location_text());
    EXPECT_EQ(reopened->load(i)->magnitude_text(), joist->load(i)->magnitude_text());
  }
  EXPECT_EQ(text_of(*reopened, false), temp_folder::read_file(path));

  // The same joist as an archive: a whole joist that reaches the analysis
  // through its own template, for the fuzzers too.
  const temp_folder home("every_kind_home");
  const scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  joist->regenerate("");
  const std::string archive = m_folder.path("every_kind.jaf");
  save_joist(archive, *joist, true);
  offer_seed(archive, "every_kind.jaf");
  const auto archived = open_joist(archive, true);
  EXPECT_TRUE(archived->embedded_template());
  EXPECT_EQ(text_of(*archived, false), temp_folder::read_file(path));
}

TEST_F(JoistFiles, ModificationsWithoutKeysAndKindsHeldOnce) {
  auto joist = make_new_joist("12\"", "12'");
  joist->add_advanced(std::make_unique<brindlast::full_trim>());
  const std::string text = text_of(*joist, false);
  EXPECT_NE(text.find("[Advanced]\r\n0=5\r\n\r\n[General]"), std::string::npos);
  const auto reopened = read_joist(document_of(text), false);
  ASSERT_EQ(reopened->advanced_count(), 1);
  EXPECT_NE(dynamic_cast<brindlast::full_trim*>(reopened->advanced(0)), nullptr);

  // A second full trim is refused (every kind held once: listed_twice_test.cpp).
  EXPECT_EQ(error_text([&] { read_joist(document_of("[Advanced]\n0=5\n1=5\n"), false); }),
            "\"Full Trim\" is listed twice in [Advanced]; a joist holds it only once");
}

TEST_F(JoistFiles, WhatASetterFactoryOrItemRaisesEndsTheRead) {
  struct error_case {
    const char* text;
    const char* error;
  };
  const error_case cases[] = {
      // The errors of a list and of an item's keys name their section.
      {"[Supports]\n0=99\n",
       "[Supports] 0 \"99\" is no kind of support; the kinds are 0 (Simple Supports), 1 (Pin), 2 (Roller), 3 "
       "(Fixed) and 4 (Custom)."},
      {"[Loads]\n0=uniform\n", "[Loads] 0 \"uniform\" is not a whole number"},
      {"[Advanced]\n1=5\n",
       "[Advanced] 0 is missing: a list gives the kinds of its items under the keys 0, 1, 2 and on, one for each "
       "item"},
      {"[Loads]\n0=0\n[Loads/0]\nTopLive=5,000\n", "[Loads/0] TopLive \"5,000\" is not a number"},
      {"[General]\nSpan=12 feet\n", "Span \"12 feet\" is not a length"},
      {"[General]\nDepth=deep\n", "Depth \"deep\" is not a length"},
      {"[General]\nLeftTrim=6\"x\n", "LeftTrim \"6\"x\" is not a length"},
      {"[General]\nRightTrim=\n", "RightTrim \"\" is not a length"},
      {"[General]\nSpacing=1'1'\n", "Spacing \"1'1'\" is not a length"},
      {"[General]\nSpacing=0\n", "Spacing must be greater than zero"},
      {"[Loads]\n0=1\n[Loads/0]\nCd_Text=2.0\n", nullptr},
  };
  for (const error_case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::string error = error_text([&] { read_joist(document_of(c.text), false); });
    if (c.error)
      EXPECT_EQ(error, c.error);
    else
      EXPECT_NE(error, "no exception");
  }
  // The named length error is still the length parser's kind of error.
  EXPECT_THROW(read_joist(document_of("[General]\nSpan=x\n"), false),
               stdplus::invalid_length_specification);
}

// A template of 12 lines or more: a frame with two nodes and the member
// between them (a frame's every node is an end of its members), of no
// material or section.
// A wood of the built templates' numbers and their 2x4.
structure::material_wood small_frame_wood() {
  structure::material_wood wood;
  wood.set_id("wood");
  wood.set_elastic_modulus(1.7e6);
  wood.set_allowable_bending_stress(2500);
  wood.set_allowable_tensile_stress(1300);
  wood.set_allowable_compression_parallel_to_grain(1850);
  wood.set_allowable_compression_perpendicular_to_grain(565);
  wood.set_allowable_shear_parallel_to_grain(175);
  wood.set_Emin(620000);
  return wood;
}

structure::cross_section_rectangle small_frame_section() {
  structure::cross_section_rectangle section;
  section.set_id("2x4");
  section.set_width(3.5);
  section.set_height(1.5);
  section.set_area_cross_section(5.25);
  section.set_moment_of_inertia_z(0.984375);
  section.set_sx(1.3125);
  return section;
}

// Two nodes and a chord member of wood, a 2x4, between them.
structure::plane_frame small_frame() {
  structure::plane_frame frame;
  frame.add_material(small_frame_wood());
  frame.add_cross_section(small_frame_section());
  structure::node node;
  node.set_x(1.5);
  frame.add_node(node);
  node.set_x(24.25);
  frame.add_node(node);
  structure::member member;
  member.set_from(0);
  member.set_to(1);
  member.set_category("chord");
  member.set_material_id("wood");
  member.set_cross_section_id("2x4");
  frame.add_member(member);
  return frame;
}

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST_F(JoistFiles, TemplateLinesJoinByNumber) {
  const std::string frame_text = printed(small_frame());
  const std::vector<std::string> lines = lines_of(frame_text);
  ASSERT_GT(lines.size(), 11u);

  auto document = archive_document(lines, std::to_string(lines.size()));
  const std::string text = brindlast::joist_file_text(document);
  EXPECT_LT(text.find("\r\n10="), text.find("\r\n2="));  // byte order in the file
  const std::string path = m_folder.write("small.jaf", text);
  offer_seed(path, "small_frame.jaf");
  const auto joist = open_joist(path, true);
  ASSERT_NE(joist->base_frame(), nullptr);
  EXPECT_TRUE(joist->embedded_template());
  EXPECT_EQ(printed(*joist->base_frame()), frame_text);

  // A huge count joins no more than the lines present.
  const auto huge = read_joist(archive_document(lines, "4000000000"), true);
  EXPECT_EQ(printed(*huge->base_frame()), frame_text);

  // A line key far beyond any frame is refused, not joined.
  document.set("Template", "LinesCount", "4000000000");
  document.set("Template", std::to_string(brindlast::max_template_lines), "<!-- far -->");
  EXPECT_EQ(error_text([&] { read_joist(document, true); }),
            "[Template] 1000000 \"<!-- far -->\" is beyond the longest template (1000000 lines)");
}

TEST_F(JoistFiles, ArchiveTemplateFaults) {
  struct fault_case {
    std::vector<std::string> lines;
    const char* error;
  };
  const fault_case cases[] = {
      {{}, "The joist file's template is empty"},
      {{"", " "}, "The joist file's template is empty"},
      {{"plane_frame"}, "The joist file's template cannot be read at [Template] 0 \"plane_frame\": Expected '<'"},
      {{"<node>", "</node>"}, "The joist file's template is not a plane frame"},
      {{"<beam>", "</beam>"}, "The joist file's template is not a plane frame"},
      // Members whose nodes are looked up by index later: refused here.
      {{"<plane_frame>", "<node index=\"0\" x=\"0\">", "</node>",
        "<node index=\"1\" x=\"24\">", "</node>", "<member from=\"0\" to=\"2\">",
        "</member>", "</plane_frame>"},
       "The joist file's template has a member whose node does not exist"},
      {{"<plane_frame>", "<node index=\"0\" x=\"0\">", "</node>", "<member>", "</member>",
        "</plane_frame>"},
       "The joist file's template has a member whose node does not exist"},
      // Either way round is a member; a member from a node to itself is none.
      {{"<plane_frame>", "<node x=\"0\">", "</node>", "<node x=\"24\">", "</node>",
        "<member from=\"1\" to=\"0\">", "</member>", "<member from=\"1\" to=\"1\">", "</member>",
        "</plane_frame>"},
       "The joist file's template has member 1 from node 1 to itself"},
  };
  for (const fault_case& c : cases) {
    SCOPED_TRACE(c.error);
    const auto document = archive_document(c.lines, std::to_string(c.lines.size()));
    EXPECT_EQ(error_text([&] { read_joist(document, true); }), c.error);
  }
  // A description file opened as an archive: the error names the file.
  const std::string path = m_folder.write("plain.jdf", golden("new_joist.jdf"));
  EXPECT_EQ(error_text([&] { open_joist(path, true); }),
            "Could not read file \"" + path +
                "\": The joist file holds no template: an archive keeps its template under [Template]");

  // An archive of a joist without a template frame writes nothing.
  const auto joist = make_new_joist("12\"", "12'");
  stdplus::ini_mem document;
  EXPECT_EQ(error_text([&] { write_joist(document, *joist, true); }),
            "The joist has no template frame to archive");
  EXPECT_FALSE(document.has_section("General"));
  const std::string archive = m_folder.write("kept.jaf", "old bytes");
  EXPECT_THROW(save_joist(archive, *joist, true), std::runtime_error);
  EXPECT_EQ(temp_folder::read_file(archive), "old bytes");
  EXPECT_EQ(joist->file_name(), "");
}

// A template whose truss plate grips a member the frame does not have is
// refused as the archive is read, naming the member plate; other errors of
// an archived joist pass unchanged.
TEST_F(JoistFiles, ArchiveTemplateThatTheModelRefuses) {
  structure::plane_frame frame = small_frame();
  // A plate of the built templates' numbers that grips a member the frame
  // does not have.
  structure::member_plate grip;
  grip.set_member_id(3);
  grip.set_embedment_area(1.0);
  structure::plate_tpi95 plate;
  plate.set_width(3);
  plate.set_height(5);
  plate.set_left(-1.5);
  plate.set_top(-4.5);
  plate.set_V_LRAA(250);
  plate.set_V_LRAE(180);
  plate.set_V_LREA(200);
  plate.set_V_LREE(180);
  plate.set_chord_embedment_area(7.5);
  plate.set_shear_length(3);
  plate.set_shear_value(709);
  plate.set_tension_value(979);
  plate.add_member_plate(grip);
  frame.node_at(1).set_plate(plate);
  const std::vector<std::string> lines = lines_of(printed(frame));
  // It was read, and its analysis (on restraints of its own, which a
  // template no longer gives) stopped at an internal check of the model;
  // it is refused as it is read, naming the member plate.
  EXPECT_EQ(error_text([&] { read_joist(archive_document(lines, std::to_string(lines.size())), true); }),
            "The joist file's template gives the 1st member plate of the truss plate at node 1 (x = 24.25\", y = 0) "
            "the member_id 3, which names no member: the frame's members are 0 to 0");

  // Other errors of an archived joist pass unchanged, naming their item.
  (*dynamic_cast<structure::plate_tpi95&>(*frame.node_at(1).plate()).member_plates_begin())->set_member_id(0);
  const std::vector<std::string> gripping = lines_of(printed(frame));
  const auto joist = read_joist(archive_document(gripping, std::to_string(gripping.size())), true);
  auto load = std::make_unique<brindlast::load_concentrated>();
  load->set_position("six feet");
  joist->add_load(std::move(load));
  EXPECT_EQ(error_text([&] { joist->regenerate(""); }), "[Loads/0] (concentrated) Position \"six feet\" is not a length");
}

TEST_F(JoistFiles, ArchiveConstantsKeepSixSignificantDigits) {
  auto joist = make_new_joist("12\"", "12'");
  joist->set_template(std::make_unique<structure::plane_frame>(small_frame()), 3.5L, 80,
                      0.14919982991499L, 0.375L, 1.5L, 10.375L, 2);
  const std::string text = text_of(*joist, true);
  const auto reopened = read_joist(document_of(text), true);
  EXPECT_EQ(static_cast<double>(reopened->shear_flow_constant()), 0.1492);
  EXPECT_EQ(static_cast<double>(reopened->perimeter_of_adhesion()), 3.5);
  EXPECT_EQ(static_cast<double>(reopened->shear_stress_allowable()), 80.0);
  EXPECT_EQ(static_cast<double>(reopened->osb_depth()), 0.375);
  EXPECT_EQ(static_cast<double>(reopened->web_depth()), 1.5);
  EXPECT_EQ(static_cast<double>(reopened->node_depth()), 10.375);
  EXPECT_EQ(reopened->length_flag(), 2);

  std::string without = text;
  const std::string line = "glue/shear_flow_constant=0.1492\r\n";
  ASSERT_NE(without.find(line), std::string::npos);
  without.erase(without.find(line), line.size());
  // One missing would leave the joist without it: the archive is refused.
  EXPECT_EQ(error_text([&] { read_joist(document_of(without), true); }),
            "[Template] glue/shear_flow_constant is missing");
}

// An archive's constants are read as a template folder's are: a number,
// followed at most by the constant's own unit (psi after the allowable glue
// shear; in, inch, inches or " after the depths and the glue perimeter;
// nothing after the shear flow constant), or the archive is refused by the
// constant's name.
TEST_F(JoistFiles, ArchiveConstantsAreReadInTheirOwnUnit) {
  auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  const std::string text = text_of(*joist, true);
  const auto with = [&](const std::string& key, const std::string& value) {
    std::string changed = text;
    const auto at = changed.find("\r\n" + key + "=") + key.size() + 3;
    return changed.replace(at, changed.find("\r\n", at) - at, value);
  };
  struct read_row {
    const char* key;
    const char* value;
    long double (brindlast::brindlast::*constant)() const;
    double expected;
  };
  for (const read_row& r : {read_row{"glue/shear_stress_allowable", "100 psi", &brindlast::brindlast::shear_stress_allowable, 100},
                            read_row{"glue/shear_stress_allowable", " 100PSI ", &brindlast::brindlast::shear_stress_allowable, 100},
                            read_row{"glue/osb_depth", "9.5\"", &brindlast::brindlast::osb_depth, 9.5},
                            read_row{"glue/web_depth", "8.5 inches", &brindlast::brindlast::web_depth, 8.5},
                            read_row{"glue/node_depth", "10.25 In", &brindlast::brindlast::node_depth, 10.25},
                            read_row{"glue/perimeter_of_adhesion", "2 in", &brindlast::brindlast::perimeter_of_adhesion, 2}}) {
    SCOPED_TRACE(std::string(r.key) + "=" + r.value);
    const auto reopened = read_joist(document_of(with(r.key, r.value)), true);
    EXPECT_EQ(static_cast<double>(((*reopened).*r.constant)()), r.expected);
  }
  const std::string psi = "is not a number in psi (only the unit psi may follow the number)";
  const std::string inches = "is not a number in inches (only the unit in, inch, inches or \" may follow the number)";
  struct refused_row {
    const char* key;
    const char* value;
    std::string why;
  };
  for (const refused_row& r : {refused_row{"glue/shear_stress_allowable", "345 kPa", psi},
                               refused_row{"glue/shear_stress_allowable", "100 psi in wood", psi},
                               refused_row{"glue/osb_depth", "250 mm", inches},
                               refused_row{"glue/node_depth", "10 and three eighths", inches},
                               refused_row{"glue/perimeter_of_adhesion", "1 psi", inches},
                               refused_row{"glue/shear_flow_constant", "0.1492 in", "is not a number (nothing may follow the number)"}}) {
    SCOPED_TRACE(std::string(r.key) + "=" + r.value);
    EXPECT_EQ(error_text([&] { read_joist(document_of(with(r.key, r.value)), true); }),
              std::string("[Template] ") + r.key + " \"" + r.value + "\" " + r.why);
  }
}

// The sum of the absolute reactions' differences of two solved passes.
void expect_same_reactions(const structure::plane_frame& a, const structure::plane_frame& b) {
  ASSERT_EQ(a.nodes_count(), b.nodes_count());
  for (unsigned i = 0; i < a.nodes_count(); ++i) {
    const structure::node& na = a.node_at(i);
    const structure::node& nb = b.node_at(i);
    EXPECT_NEAR(na.reaction_x(), nb.reaction_x(), 1e-6 * (1 + std::fabs(na.reaction_x()))) << i;
    EXPECT_NEAR(na.reaction_y(), nb.reaction_y(), 1e-6 * (1 + std::fabs(na.reaction_y()))) << i;
  }
}

TEST_F(JoistFiles, ArchiveCarriesItsOwnTemplate) {
  const temp_folder home("joist_archive_home");
  const scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  const std::string path = m_folder.path("new.jaf");
  save_joist(path, *joist, true);
  offer_seed(path, "new_joist.jaf");
  const std::string bytes = temp_folder::read_file(path);
  const std::vector<std::string> frame_lines = lines_of(printed(*joist->base_frame()));
  EXPECT_NE(bytes.find("[Template]\r\n0=" + frame_lines[0] + "\r\n"), std::string::npos);
  EXPECT_NE(bytes.find("\r\nLinesCount=" + std::to_string(frame_lines.size()) + "\r\n"),
            std::string::npos);
  // Saved as a description file, the same joist is the golden file.
  EXPECT_EQ(bytes.substr(0, bytes.find("[Template]")), golden("new_joist.jdf"));

  const auto archived = open_joist(path, true);
  ASSERT_TRUE(archived->embedded_template());
  EXPECT_EQ(printed(*archived->base_frame()), printed(*joist->base_frame()));
  // No template is looked for: a folder without any still regenerates it.
  EXPECT_THROW(joist->regenerate(home.path("no templates")), std::runtime_error);
  joist->regenerate("");
  archived->regenerate(home.path("no templates"));

  joist->analyze();
  archived->analyze();
  ASSERT_EQ(archived->passes().size(), joist->passes().size());
  for (std::size_t i = 0; i < joist->passes().size(); ++i) {
    SCOPED_TRACE(joist->passes()[i]->name());
    expect_same_reactions(*archived->passes()[i], *joist->passes()[i]);
  }

  const std::string again = m_folder.path("again.jaf");
  save_joist(again, *archived, true);
  EXPECT_EQ(temp_folder::read_file(again), bytes);

  // Opened as a description file, the archive is one.
  const auto plain = open_joist(path, false);
  EXPECT_FALSE(plain->embedded_template());
  EXPECT_EQ(plain->base_frame(), nullptr);
  EXPECT_EQ(text_of(*plain, false), golden("new_joist.jdf"));
}

// A template's texts may hold any character that its reader accepts: a
// material named 2"x4" chord (given between single quotes), markup and
// ampersands, a value that runs over two lines. An archive saved by the
// program opens again with the same template, whether the joist's
// template came from an archive, a template folder or the built-in ones.
TEST_F(JoistFiles, TemplateTextsSurviveASaveAndAnOpen) {
  const auto joist = make_new_joist("12\"", "12'");
  joist->regenerate("");
  const std::string built_in = printed(*joist->base_frame());
  const std::string plain_name = " name=\"Bottom Chord\"";
  ASSERT_NE(built_in.find(plain_name), std::string::npos);
  const struct {
    const char* given;  // the name's attribute as the template gives it
    const char* name;   // the name read
  } names[] = {
      {" name='2\"x4\" chord'", "2\"x4\" chord"},
      {" name='<Bottom & \"Chord\">'", "<Bottom & \"Chord\">"},
      {" name=\"2&quot;x4&quot; &amp; &lt;web&gt; A & B\"", "2\"x4\" & <web> A & B"},
      {" name='first line\nsecond line'", "first line\nsecond line"},
      {plain_name.c_str(), "Bottom Chord"},
  };
  const auto bottom_chord_name = [](const brindlast::brindlast& j) {
    const auto* material = j.base_frame()->find_material("bottom_chord");
    return material ? material->name() : std::string("no material");
  };
  for (const auto& n : names) {
    SCOPED_TRACE(n.given);
    std::string frame_text = built_in;
    frame_text.replace(frame_text.find(plain_name), plain_name.size(), n.given);

    // From an archive.
    const auto archived = read_joist(archive_document(lines_of(frame_text)), true);
    EXPECT_EQ(bottom_chord_name(*archived), n.name);
    const std::string archive_path = m_folder.path("named.jaf");
    save_joist(archive_path, *archived, true);
    const auto reopened = open_joist(archive_path, true);
    EXPECT_EQ(bottom_chord_name(*reopened), n.name);
    EXPECT_EQ(printed(*reopened->base_frame()), printed(*archived->base_frame()));
    const std::string again_path = m_folder.path("again.jaf");
    save_joist(again_path, *reopened, true);
    EXPECT_EQ(temp_folder::read_file(again_path), temp_folder::read_file(archive_path));

    // From a template folder.
    const joist_fixture::template_folder_copy folder;
    {
      std::ofstream out(folder.path("J1212.frame"), std::ios::binary | std::ios::trunc);
      out << frame_text;
    }
    const auto from_folder = make_new_joist("12\"", "12'");
    from_folder->regenerate(folder.path());
    EXPECT_EQ(bottom_chord_name(*from_folder), n.name);
    save_joist(archive_path, *from_folder, true);
    const auto folder_reopened = open_joist(archive_path, true);
    EXPECT_EQ(printed(*folder_reopened->base_frame()), printed(*from_folder->base_frame()));
  }
}

// Makes the temporary file's writes fail after a few bytes, as a full disk
// does, for the scope.
class failing_writes {
 private:
  joist_fixture::scoped_file_calls m_calls{{.write = [](int fd, const void* data, std::size_t size) -> ssize_t {
    static bool first = true;
    if (first && size > 16) {
      first = false;
      return ::write(fd, data, 16);
    }
    first = true;
    errno = ENOSPC;
    return -1;
  }}};
};

TEST_F(JoistFiles, AFailedSaveKeepsTheFileAndTheJoistsName) {
  const auto joist = make_new_joist("12\"", "12'");
  joist->set_file_name("before.jdf");
  const std::string existing = m_folder.write("existing.jdf", "old bytes");
  fs::create_directory(m_folder.path("folder.jdf"));

  // The error ends with the cause: a folder in the words the outputs use,
  // else the system's.
  struct fault_case {
    const char* what;
    std::string path;
    bool inject;
    const char* cause;
  };
  const fault_case cases[] = {
      {"the name names a folder", m_folder.path("folder.jdf"), false, "it is a folder"},
      {"the folder is missing", m_folder.path("missing/new.jdf"), false, "No such file or directory"},
      {"the disk fills", existing, true, "No space left on device"},
  };
  for (const fault_case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string error;
    if (c.inject) {
      const failing_writes full_disk;
      error = error_text([&] { save_joist(c.path, *joist, false); });
    } else {
      error = error_text([&] { save_joist(c.path, *joist, false); });
    }
    EXPECT_EQ(error, "Could not write file \"" + c.path + "\": " + c.cause);
    EXPECT_EQ(joist->file_name(), "before.jdf");
    EXPECT_EQ(temp_folder::read_file(existing), "old bytes");
    EXPECT_TRUE(fs::is_directory(m_folder.path("folder.jdf")));
    // No temporary file is left behind.
    EXPECT_EQ(entries_of(m_folder), (std::vector<std::string>{"existing.jdf", "folder.jdf"}));
  }

  // The same save without the fault replaces the file.
  save_joist(existing, *joist, false);
  EXPECT_EQ(temp_folder::read_file(existing), golden("new_joist.jdf"));
  EXPECT_EQ(joist->file_name(), existing);
  EXPECT_EQ(entries_of(m_folder), (std::vector<std::string>{"existing.jdf", "folder.jdf"}));
}

// A save replaces the file with one of the same permissions; a new file
// gets the usual ones (0666 less the umask).
TEST_F(JoistFiles, ASaveKeepsTheReplacedFilesPermissions) {
  const auto joist = make_new_joist("12\"", "12'");
  const std::string existing = m_folder.write("existing.jdf", "old bytes");
  ASSERT_EQ(::chmod(existing.c_str(), 0640), 0);
  save_joist(existing, *joist, false);
  EXPECT_EQ(temp_folder::read_file(existing), golden("new_joist.jdf"));
  struct stat info {};
  ASSERT_EQ(::stat(existing.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0640u);

  const mode_t mask = ::umask(022);
  const std::string created = m_folder.path("created.jdf");
  save_joist(created, *joist, false);
  ::umask(mask);
  ASSERT_EQ(::stat(created.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 07777, 0644u);
}

// Write permission is checked by its bits, so that the tests mean the same
// for root, whom the system lets write anything.
TEST_F(JoistFiles, AReadOnlyFileOrFolderIsNotReplaced) {
  const auto joist = make_new_joist("12\"", "12'");
  joist->set_file_name("before.jdf");
  const std::string existing = m_folder.write("existing.jdf", "old bytes");
  fs::create_directory(m_folder.path("locked"));
  const std::string in_locked = m_folder.write("locked/existing.jdf", "old bytes");
  const std::string link = m_folder.path("link.jdf");
  fs::create_symlink(existing, link);

  struct refusal {
    const char* what;
    std::string path;
    std::string locked;
    const char* cause;
  };
  const refusal cases[] = {
      {"a read-only file", existing, existing, "it is read-only"},
      {"a link to a read-only file", link, existing, "it is read-only"},
      {"a writable file in a read-only folder", in_locked, m_folder.path("locked"), "its folder is read-only"},
      {"a new file in a read-only folder", m_folder.path("locked/new.jdf"), m_folder.path("locked"),
       "its folder is read-only"},
  };
  for (const refusal& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::perms before = fs::status(c.locked).permissions();
    fs::permissions(c.locked, fs::perms::owner_write | fs::perms::group_write | fs::perms::others_write,
                    fs::perm_options::remove);
    const std::string error = error_text([&] { save_joist(c.path, *joist, false); });
    fs::permissions(c.locked, before);
    EXPECT_EQ(error, "Could not write file \"" + c.path + "\": " + c.cause);
    EXPECT_EQ(joist->file_name(), "before.jdf");
    EXPECT_EQ(temp_folder::read_file(existing), "old bytes");
    EXPECT_EQ(temp_folder::read_file(in_locked), "old bytes");
    EXPECT_TRUE(fs::is_symlink(link));
    EXPECT_EQ(entries_of(m_folder), (std::vector<std::string>{"existing.jdf", "link.jdf", "locked"}));
    EXPECT_FALSE(fs::exists(m_folder.path("locked/new.jdf")));
  }

  // Writable again, both are saved, the link kept.
  save_joist(link, *joist, false);
  save_joist(in_locked, *joist, false);
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(temp_folder::read_file(existing), golden("new_joist.jdf"));
  EXPECT_EQ(temp_folder::read_file(in_locked), golden("new_joist.jdf"));
}

// A deterministic run of bytes of every value.
std::string random_bytes(std::size_t count) {
  std::string bytes;
  unsigned state = 12345;
  for (std::size_t i = 0; i < count; ++i) {
    state = state * 1103515245u + 12345u;
    bytes.push_back(static_cast<char>((state >> 16) & 0xFF));
  }
  return bytes;
}

// The joist file as UTF-16 (little-endian, with its byte-order mark).
std::string utf16(const std::string& text) {
  std::string bytes = "\xFF\xFE";
  for (const char c : text) {
    bytes.push_back(c);
    bytes.push_back('\0');
  }
  return bytes;
}

TEST_F(JoistFiles, WhatIsNoJoistFileDoesNotOpen) {
  const std::string fifo = m_folder.path("fifo.jdf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const std::string& path : {fifo, std::string("/dev/null")})
    EXPECT_EQ(error_text([&] { open_joist(path, false); }),
              "Could not open file \"" + path + "\": it is not a regular file");

  struct content {
    const char* what;
    std::string bytes;
  };
  const content contents[] = {
      {"random bytes", random_bytes(4096)},
      {"NUL bytes", std::string(4096, '\0')},
      {"UTF-16", utf16(golden("new_joist.jdf"))},
      {"lines of text", "General\r\nSpan=12'\r\n"},
      {"only a comment", "; [General]\r\n"},
  };
  for (const content& c : contents) {
    SCOPED_TRACE(c.what);
    const std::string path = m_folder.write("other.jdf", c.bytes);
    EXPECT_EQ(error_text([&] { open_joist(path, false); }), "The file \"" + path + "\" is not a joist file");
  }

  // Blank lines hold nothing, as an empty file; one section is enough.
  EXPECT_EQ(text_of(*open_joist(m_folder.write("blank.jdf", " \r\n\t\n"), false), false),
            golden("empty_document.jdf"));
  const auto loads_only = open_joist(m_folder.write("loads.jdf", "[Loads]\r\n0=0\r\n"), false);
  EXPECT_EQ(loads_only->loads_count(), 1);
}

TEST_F(JoistFiles, AFileThatCannotBeReadDoesNotOpen) {
  const std::string missing = m_folder.path("missing.jdf");
  EXPECT_EQ(error_text([&] { open_joist(missing, false); }),
            "Could not open file \"" + missing + "\": No such file or directory");
  const std::string folder = m_folder.path();
  EXPECT_EQ(error_text([&] { open_joist(folder, false); }),
            "Could not read file \"" + folder + "\": Is a directory");
}

TEST_F(JoistFiles, SectionKeysListsTheKeysInTheDocumentsOrder) {
  const auto document = document_of("[Loads]\n2=0\n10=1\n0=0\n");
  std::vector<std::string> names{"kept"};
  brindlast::section_keys(document, "Loads", names);
  EXPECT_EQ(names, (std::vector<std::string>{"kept", "0", "10", "2"}));
  brindlast::section_keys(document, "Supports", names);
  EXPECT_EQ(names.size(), 4u);
}

TEST_F(JoistFiles, TheScanKeepsItsSettingsButNotItsRange) {
  auto joist = make_new_joist("12\"", "12'");
  auto made = std::make_unique<brindlast::advanced_concentrated_live_load>();
  made->set_magnitude(2500.5L);
  made->set_scan_increment("6\"");
  made->set_application_length("2'");
  made->set_snapshot_position("5'");
  made->set_only_snapshot_position(true);
  made->set_scan_start("2'");
  made->set_scan_stop("8'");
  joist->add_advanced(std::move(made));
  const std::string path = m_folder.path("cll_scan.jdf");
  save_joist(path, *joist, false);
  EXPECT_EQ(temp_folder::read_file(path), golden("cll_scan.jdf"));
  offer_seed(path, "cll_scan.jdf");

  const auto reopened = open_joist(path, false);
  ASSERT_EQ(reopened->advanced_count(), 1);
  const auto* scan =
      dynamic_cast<const brindlast::advanced_concentrated_live_load*>(reopened->advanced(0));
  ASSERT_NE(scan, nullptr);
  EXPECT_EQ(scan->magnitude(), 2500.5L);
  EXPECT_EQ(scan->scan_increment(), "6\"");
  EXPECT_EQ(scan->application_length(), "2'");
  EXPECT_EQ(scan->snapshot_position(), "5'");
  EXPECT_TRUE(scan->only_snapshot_position());
  // The range is not stored: the reopened joist scans its whole length.
  EXPECT_EQ(scan->scan_start(), "-1.0");
  EXPECT_EQ(scan->scan_stop(), "-1.0");

  const std::string again = m_folder.path("again.jdf");
  save_joist(again, *reopened, false);
  EXPECT_EQ(temp_folder::read_file(again), golden("cll_scan.jdf"));
}

TEST_F(JoistFiles, AScanIncrementOfZeroIsRefusedBeforeTheFirstPosition) {
  std::string text = golden("cll_scan.jdf");
  const std::string increment = "scan_increment=6\"";
  text.replace(text.find(increment), increment.size(), "scan_increment=0");
  const std::string path = m_folder.write("cll_increment_zero.jdf", text);
  offer_seed(path, "cll_increment_zero.jdf");

  const auto joist = open_joist(path, false);
  joist->regenerate("");
  const brindlast::pass_list passes = joist->passes();
  const scoped_env data_home("XDG_DATA_HOME", m_folder.path().c_str());
  scan_fixture::scripted_host host(*joist);
  const brindlast::scoped_scan_host install(host);
  EXPECT_EQ(error_text([&] { joist->analyze(); }),
            "Cannot run test because the scan increment must be greater than zero.");
  EXPECT_TRUE(host.positions.empty());
  EXPECT_EQ(joist->passes(), passes);
  EXPECT_EQ(joist->loads_count(), 1);
}

}  // namespace
