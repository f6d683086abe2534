// Template selection: which template a joist gets from the built-in
// resources or a template folder, the longer-stock probe, the full-trim
// rule, the constants of the settings document, and every way a template
// or settings file chosen by the user can be wrong.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <memory>
#include <set>
#include <sstream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/exception_template_not_found.h"
#include "joist/frame_extents.h"
#include "joist/full_trim.h"
#include "common/error_text.h"
#include "common/temp_folder.h"
#include "joist_fixture.h"
#include "stdplus/windows/resource_stream.h"
#include "vcl/Classes.h"

namespace {

using test_support::error_text;
using frame_ptr = std::unique_ptr<structure::plane_frame>;
using joist_fixture::make_joist;
using joist_fixture::template_folder_copy;

// What the built-in templates cover: J1204 to J1224, J1404 to J1426, J1604
// to J1628 and J1804 to J1830, each stock S feet long serving the spans
// over S - 2 feet up to S feet.
const std::string built_in_coverage =
    "The templates cover spans over 2': up to 24' at the depth 12\", 26' at 14\", 28' at 16\" and 30' at "
    "18\".";

// The six constants, to see that a failure leaves them alone.
std::vector<long double> constants_of(const brindlast::brindlast& joist) {
  return {joist.perimeter_of_adhesion(), joist.shear_stress_allowable(), joist.osb_depth(),
          joist.web_depth(), joist.node_depth(), joist.shear_flow_constant()};
}

std::set<double> node_ys(const structure::plane_frame& frame) {
  std::set<double> ys;
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) ys.insert(n->y());
  return ys;
}

TEST(TemplateSelection, BuiltInTemplateAndConstants) {
  auto joist = make_joist("12\"", "10'");
  frame_ptr frame;
  joist->build_model("", frame);
  ASSERT_NE(frame, nullptr);
  const brindlast::extents box = brindlast::frame_extents(*frame);
  EXPECT_EQ(box.min_x, 0);
  EXPECT_EQ(box.max_x, 120);
  EXPECT_EQ(node_ys(*frame), (std::set<double>{0, 10.375}));
  // GENERAL_INI's values, each read in single precision.
  EXPECT_EQ(joist->perimeter_of_adhesion(), 1.0f);
  EXPECT_EQ(joist->shear_stress_allowable(), 175.0f);
  EXPECT_EQ(joist->osb_depth(), 9.875f);
  EXPECT_EQ(joist->web_depth(), 8.875f);
  EXPECT_EQ(joist->node_depth(), 10.375f);
  EXPECT_EQ(joist->shear_flow_constant(), 0.14919982991499f);
  EXPECT_NEAR(static_cast<double>(joist->shear_flow_constant()), 0.14919982850551605, 1e-17);
  EXPECT_EQ(joist->length_flag(), 0);
  EXPECT_EQ(joist->stock_length(), 120u);
  EXPECT_EQ(joist->left_trim_text(), "0");
  // The caller owns the frame; the joist keeps no base frame of its own here.
  EXPECT_EQ(joist->base_frame(), nullptr);

  // Another depth reads its own row.
  auto deep = make_joist("18\"", "30'");
  deep->build_model("", frame);
  EXPECT_EQ(brindlast::frame_extents(*frame).max_x, 360);
  EXPECT_EQ(deep->node_depth(), 16.5f);
  EXPECT_EQ(deep->shear_flow_constant(), 0.09898331225076f);
}

TEST(TemplateSelection, FullTrimTakesTheStockTwoFeetLonger) {
  auto joist = make_joist("12\"", "10'");
  joist->add_advanced(std::make_unique<brindlast::full_trim>());
  frame_ptr frame;
  joist->build_model("", frame);
  EXPECT_EQ(brindlast::frame_extents(*frame).max_x, 144);  // J1212
  EXPECT_EQ(joist->left_trim_text(), "12.0");
  EXPECT_EQ(joist->right_trim_text(), "12.0");
  EXPECT_EQ(joist->left_trim(), 12.0L);
  EXPECT_EQ(joist->right_trim(), 12.0L);
  EXPECT_EQ(joist->stock_length(), 144u);

  auto odd = make_joist("12\"", "121");
  odd->add_advanced(std::make_unique<brindlast::full_trim>());
  odd->build_model("", frame);
  EXPECT_EQ(brindlast::frame_extents(*frame).max_x, 168);  // J1214
  EXPECT_EQ(odd->stock_length(), 168u);
}

TEST(TemplateSelection, LengthFlagTellsWhichLongerStocksAreMissing) {
  struct row {
    const char* span;
    int flag;
    double stock_x;
  };
  // Depth 12 goes up to J1224.
  const row rows[] = {{"120", 0, 120}, {"96", 0, 96}, {"250", 1, 264}, {"270", 2, 288}};
  for (const row& r : rows) {
    SCOPED_TRACE(r.span);
    auto joist = make_joist("12\"", r.span);
    frame_ptr frame;
    if (r.stock_x <= 288) {
      joist->build_model("", frame);
      EXPECT_EQ(brindlast::frame_extents(*frame).max_x, r.stock_x);
    }
    EXPECT_EQ(joist->length_flag(), r.flag);
  }
}

TEST(TemplateSelection, TemplateFolderIsReadInsteadOfTheResources) {
  const template_folder_copy folder;
  // A folder template that differs from the built-in one shows which was
  // read: the 10' x 12" stock's four corners, a member along each chord.
  // The built-in wood and section of the top chord come first.
  std::ifstream file(folder.path("J1210.frame"), std::ios::binary);
  const std::string built((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string corners = built.substr(0, built.find("  <node"));
  for (const char* place : {"x=\"0\"\n   y=\"0\"", "x=\"0\"\n   y=\"10.375\"", "x=\"120\"\n   y=\"0\"",
                            "x=\"120\"\n   y=\"10.375\""})
    corners += std::string("  <node\n   ") + place + ">\n  </node>\n";
  for (const char* ends : {"from=\"0\"\n   to=\"2\"", "from=\"1\"\n   to=\"3\""})
    corners += std::string("  <member\n   ") + ends +
               "\n   category=\"chord\"\n   material_id=\"top_chord\"\n   cross_section_id=\"2x4\">\n  </member>\n";
  folder.write("J1210.frame", corners + "</plane_frame>\n");
  auto joist = make_joist("12\"", "10'");
  frame_ptr frame;
  joist->build_model(folder.path(), frame);
  ASSERT_EQ(frame->nodes_count(), 4u);
  EXPECT_EQ(frame->members_count(), 2u);
  EXPECT_EQ(frame->node_at(2).x(), 120);
  EXPECT_EQ(joist->node_depth(), 10.375f);
  EXPECT_EQ(joist->length_flag(), 0);

  // The next stock is missing from the folder.
  folder.remove("J1212.frame");
  joist->build_model(folder.path(), frame);
  EXPECT_EQ(joist->length_flag(), 2);
  // The flag keeps its value while both longer stocks are there.
  joist->set_span("6'");
  joist->build_model(folder.path(), frame);
  EXPECT_EQ(joist->length_flag(), 2);
}

TEST(TemplateSelection, FolderFilesThatAreMissing) {
  const template_folder_copy folder;
  auto joist = make_joist("12\"", "10'");
  frame_ptr frame;

  folder.remove("J1210.frame");
  // The path is shown with this system's separator, never a doubled one;
  // what to do follows on a line of its own.
  for (const char* separator : {"", "/", "\\"}) {
    SCOPED_TRACE(separator);
    EXPECT_EQ(error_text([&] { joist->build_model(folder.path() + separator, frame); }),
              "No template file for selected span and depth. (" + folder.path() +
                  "/J1210.frame) The templates cover spans over 2' up to 8' and over 10' up to 24' at the "
                  "depth 12\"; over 2' up to 26' at 14\"; over 2' up to 28' at 16\"; over 2' up to 30' at 18\".\n" +
                  std::string(brindlast::template_folder_remedy));
  }
  EXPECT_THROW(joist->build_model(folder.path(), frame), brindlast::exception_template_not_found);

  folder.remove("general.ini");
  auto other = make_joist("12\"", "8'");
  EXPECT_EQ(error_text([&] { other->build_model(folder.path(), frame); }),
            "File \"" + folder.path() + "/general.ini\" not found.\n" + std::string(brindlast::template_folder_remedy));
  EXPECT_EQ(frame, nullptr);
  EXPECT_EQ(constants_of(*other), std::vector<long double>(6, 0.0L));
}

// A template folder setting that leads to nothing is a folder that does
// not exist; one that names something else (a file, a FIFO, a link to a
// file) is said to be no folder. Both are a missing template to the
// window, which does not interrupt the typing of a span for it.
TEST(TemplateSelection, AFolderSettingThatIsNoFolderIsNamed) {
  const test_support::temp_folder place("template_folder_setting");
  place.write("a file", "[glue]\n");
  ASSERT_EQ(::mkfifo(place.path("a fifo").c_str(), 0600), 0);
  std::filesystem::create_symlink(place.path("a file"), place.path("a link to a file"));
  std::filesystem::create_symlink(place.path("nothing"), place.path("a link to nothing"));
  const std::string remedy = "\n" + std::string(brindlast::template_folder_remedy);
  struct row {
    std::string folder;
    const char* what;
  };
  const row rows[] = {
      {place.path("gone"), "does not exist"},
      {place.path("a link to nothing"), "does not exist"},
      {place.path("a file") + "/below", "does not exist"},
      {place.path("a file"), "is not a folder"},
      {place.path("a file") + "/", "is not a folder"},
      {place.path("a file") + "\\", "is not a folder"},
      {place.path("a fifo"), "is not a folder"},
      {place.path("a link to a file"), "is not a folder"},
  };
  auto joist = make_joist("12\"", "10'");
  for (const row& r : rows) {
    SCOPED_TRACE(r.folder);
    frame_ptr frame;
    EXPECT_EQ(error_text([&] { joist->build_model(r.folder, frame); }),
              "The template folder \"" + r.folder + "\" " + r.what + "." + remedy);
    EXPECT_THROW(joist->build_model(r.folder, frame), brindlast::exception_template_not_found);
    EXPECT_EQ(frame, nullptr);
  }
}

// The text with its line of the number (from 1) replaced, its line end
// kept.
std::string damaged_line(const std::string& text, std::size_t number, const std::string& line) {
  std::size_t from = 0;
  for (std::size_t n = 1; n < number; ++n) from = text.find('\n', from) + 1;
  const std::size_t end = text.find_first_of("\r\n", from);
  return text.substr(0, from) + line + text.substr(end);
}

TEST(TemplateSelection, BrokenTemplateFilesLeaveTheConstantsAlone) {
  const template_folder_copy folder;
  // Values that differ from the built-in ones would show if any were taken.
  folder.write("general.ini",
               "[glue]\nperimeter_of_adhesion=2\nshear_stress_allowable=200\n"
               "[osb_depth]\n12=1\n[web_depth]\n12=2\n[node_depth]\n12=3\n"
               "[shear_flow_constant]\n12=4\n");
  auto joist = make_joist("12\"", "10'");
  frame_ptr frame;
  joist->build_model("", frame);
  const std::vector<long double> before = constants_of(*joist);
  const std::string good = test_support::temp_folder::read_file(folder.path("J1210.frame"));

  // The errors name the template file and say what is wrong with it.
  const std::string file = "The template file \"" + folder.path("J1210.frame") + "\"";
  struct row {
    const char* what;
    std::string text;
    const std::type_info& error;
    std::string message;
  };
  const row rows[] = {
      {"empty", "", typeid(std::runtime_error), file + " is empty.\n" + std::string(brindlast::template_folder_remedy)},
      {"truncated", good.substr(0, good.size() / 2), typeid(std::runtime_error), file + " cannot be read at line "},
      {"not markup", "plane_frame", typeid(std::runtime_error),
       file + " cannot be read at line 1 \"plane_frame\": Expected '<'"},
      {"wrong root", "<beam>\n</beam>\n", typeid(std::runtime_error), file + " is not a plane frame"},
      {"unknown element", "<joist>\n</joist>\n", typeid(std::runtime_error),
       file + " cannot be read at line 1 \"<joist>\": Unknown object type id (\"joist\") passed to factory"},
      // The reader's own message names no line here: the file's line is
      // named, without its line end.
      {"a name damaged", damaged_line(good, 5, "   -elastic_modulus=\"1.7e+06\""), typeid(std::runtime_error),
       file + " cannot be read at line 5 \"   -elastic_modulus=\"1.7e+06\"\": Expected alpha"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    folder.write("J1210.frame", r.text);
    frame.reset();
    try {
      joist->build_model(folder.path(), frame);
      ADD_FAILURE() << "read";
    } catch (const std::exception& e) {
      EXPECT_EQ(typeid(e), r.error) << e.what();
      EXPECT_EQ(std::string(e.what()).substr(0, r.message.size()), r.message);
    }
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(constants_of(*joist), before);
  }
}

// The settings document's values are read as single-precision numbers,
// a unit or other words after the number passed over; a constant the joist needs that is
// missing or no finite number above zero refuses the document by name (the
// glue check would not run on it), and the joist keeps its constants.
TEST(TemplateSelection, SettingsDocumentValues) {
  const template_folder_copy folder;
  const std::string values =
      "# comment lines hold no '='\n"
      "[glue]\nperimeter_of_adhesion=1.0\nshear_stress_allowable= 175 psi\n"
      "[osb_depth]\n12=9.875\n[web_depth]\n12=8.875\n[node_depth]\n12=10.375\n"
      "[shear_flow_constant]\n12=0.14919982991499\n";
  folder.write("general.ini", values);
  auto joist = make_joist("12\"", "10'");
  frame_ptr frame;
  joist->build_model(folder.path(), frame);
  EXPECT_EQ(joist->perimeter_of_adhesion(), 1.0f);
  EXPECT_EQ(joist->shear_stress_allowable(), 175);  // its unit read past
  EXPECT_EQ(joist->osb_depth(), 9.875f);
  EXPECT_EQ(joist->web_depth(), 8.875f);
  EXPECT_EQ(joist->node_depth(), 10.375f);
  EXPECT_EQ(joist->shear_flow_constant(), 0.14919982991499f);
  const std::vector<long double> before = constants_of(*joist);

  const std::string file = "The template settings file \"" + folder.path("general.ini") + "\"";
  const std::string remedy = "\n" + std::string(brindlast::template_folder_remedy);
  struct row {
    const char* what;
    std::string text;
    std::string message;
  };
  const auto replaced = [&](const std::string& from, const std::string& to) {
    std::string text = values;
    return text.replace(text.find(from), from.size(), to);
  };
  const row rows[] = {
      {"letters in glue", replaced("perimeter_of_adhesion=1.0", "perimeter_of_adhesion=abc"),
       file + " gives \"abc\" for the key \"perimeter_of_adhesion\" in its section [glue], which is not a finite "
              "number above zero."},
      {"letters in a depth section", replaced("[node_depth]\n12=10.375", "[node_depth]\n12=tall"),
       file + " gives \"tall\" for the key \"12\" in its section [node_depth], which is not a finite number above "
              "zero."},
      {"no section", replaced("[web_depth]\n12=8.875\n", ""),
       file + " has no key \"12\" in its section [web_depth], which the joist needs."},
      {"another depth only", replaced("[osb_depth]\n12=9.875", "[osb_depth]\n14=12"),
       file + " has no key \"12\" in its section [osb_depth], which the joist needs."},
      {"a key with a blank", replaced("[glue]\nperimeter_of_adhesion", "[glue]\nperimeter_of_adhesion "),
       file + " has no key \"perimeter_of_adhesion\" in its section [glue], which the joist needs: line 3 "
              "\"perimeter_of_adhesion =1.0\" is not read as that key."},
      {"a value of 0", replaced("12=0.14919982991499", "12=0"),
       file + " gives \"0\" for the key \"12\" in its section [shear_flow_constant], which is not a finite number "
              "above zero."},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    folder.write("general.ini", r.text);
    frame.reset();
    EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }), r.message + remedy);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(constants_of(*joist), before);
  }
}

// A constant is a number, followed at most by its unit and blanks: a number
// that the text goes on after in any other way ("14,75" typed in a
// decimal-comma locale, digits grouped, a note) would be read only up to
// where it stops, 14 for 14.75, without a word. Such a text refuses the
// document by name, and the joist keeps its constants.
TEST(TemplateSelection, AConstantIsANumberWithAtMostItsUnitAfterIt) {
  const template_folder_copy folder;
  const std::string built = test_support::temp_folder::read_file(folder.path("general.ini"));
  const std::string key = "shear_stress_allowable=";
  const auto with_allowable = [&](const std::string& value) {
    std::string text = built;
    const auto at = text.find(key) + key.size();
    return text.replace(at, text.find_first_of("\r\n", at) - at, value);
  };
  auto joist = make_joist("12\"", "10'");
  frame_ptr frame;

  for (const char* value : {"175", "175 ", " 175", "175 psi", "175psi", "175\tpsi\t", "1.75e2 psi", "175.0 PSI "}) {
    SCOPED_TRACE(value);
    folder.write("general.ini", with_allowable(value));
    joist->build_model(folder.path(), frame);
    EXPECT_EQ(joist->shear_stress_allowable(), 175);
  }

  const std::vector<long double> before = constants_of(*joist);
  const std::string file = "The template settings file \"" + folder.path("general.ini") + "\"";
  for (const char* value : {"14,75", "14\xC2\xB7" "5", "14..5", "1 000", "1_000", "175 lb/in", "175 psi 2", "175psi2", "175-",
                            "175 %", "175 psi in wood", "175e", "175 e2"}) {
    SCOPED_TRACE(value);
    folder.write("general.ini", with_allowable(value));
    frame.reset();
    EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }),
              file + " gives \"" + value +
                  "\" for the key \"shear_stress_allowable\" in its section [glue], which is not a number in psi (only "
                  "the unit psi may follow the number).\n" +
                  std::string(brindlast::template_folder_remedy));
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(constants_of(*joist), before);
  }
}

TEST(TemplateSelection, MissingBuiltInTemplate) {
  auto joist = make_joist("20\"", "10'");
  frame_ptr frame;
  EXPECT_EQ(error_text([&] { joist->build_model("", frame); }),
            "No template file for selected span and depth. (J2010) " + built_in_coverage);
  EXPECT_THROW(joist->build_model("", frame), brindlast::exception_template_not_found);
  EXPECT_EQ(joist->length_flag(), 2);
  EXPECT_EQ(constants_of(*joist), std::vector<long double>(6, 0.0L));
}

// A span or depth without a template is refused with what the templates
// cover, so that the designer knows what to change; a span of zero or
// below is said to be so, not looked for as a template of no length.
TEST(TemplateSelection, LengthsOutsideTheTemplatesHaveNoTemplate) {
  const std::string not_found = "No template file for selected span and depth. (";
  // With a full trim the template is two feet longer than the stock the
  // span is cut from: each depth serves spans 2' shorter, down to any.
  const std::string full_trim_coverage =
      "With the full trim, the templates cover spans up to 22' at the depth 12\", 24' at 14\", 26' at 16\" "
      "and 28' at 18\".";
  struct row {
    const char* depth;
    const char* span;
    bool full_trim;
    std::string error;
  };
  const row rows[] = {
      {"12\"", "-10'", false, "The span -10' is negative. " + built_in_coverage},
      {"12\"", "0", false, "The span 0 is zero. " + built_in_coverage},
      {"16\"", "-6\"", true, "The span -6\" is negative. " + full_trim_coverage},
      // Past the longest stock of the depth, and at or under 2'.
      {"16\"", "50'", false, not_found + "J1650) " + built_in_coverage},
      {"12\"", "24'1\"", false, not_found + "J1226) " + built_in_coverage},
      {"12\"", "2'", false, not_found + "J1202) " + built_in_coverage},
      {"18\"", "28'6\"", true, not_found + "J1832) " + full_trim_coverage},
      {"12\"", "99999999999999'", false, not_found + "J12357913940) " + built_in_coverage},
      // The depths at the joist's limits have no template either.
      {"1\"", "10'", false, not_found + "J0110) " + built_in_coverage},
      {"120", "10'", false, not_found + "J12010) " + built_in_coverage},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.span);
    auto joist = make_joist(r.depth, r.span);
    if (r.full_trim) joist->add_advanced(std::make_unique<brindlast::full_trim>());
    frame_ptr frame;
    EXPECT_EQ(error_text([&] { joist->build_model("", frame); }), r.error);
    EXPECT_THROW(joist->build_model("", frame), brindlast::exception_template_not_found);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(constants_of(*joist), std::vector<long double>(6, 0.0L));
  }
  // The longest stock of each depth and the shortest still have theirs.
  for (const auto& [depth, span] : {std::pair("12\"", "24'"), std::pair("18\"", "30'"), std::pair("14\"", "2'1\"")}) {
    auto joist = make_joist(depth, span);
    frame_ptr frame;
    joist->build_model("", frame);
    EXPECT_NE(frame, nullptr) << depth << " " << span;
  }
}

// A template folder is told by what it holds: the stocks of a depth that
// are there as runs, the depths it has, and nothing when it has none.
TEST(TemplateSelection, AFoldersCoverageIsWhatItHolds) {
  const template_folder_copy folder;
  for (const auto& entry : std::filesystem::directory_iterator(folder.dir()))
    if (entry.path().extension() == ".frame") std::filesystem::remove(entry.path());
  auto joist = make_joist("14\"", "10'");
  frame_ptr frame;
  const std::string looked_for = "No template file for selected span and depth. (" + folder.path("J1410.frame") + ")";
  const std::string remedy = "\n" + std::string(brindlast::template_folder_remedy);
  EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }), looked_for + remedy);

  for (const char* name : {"J1206.frame", "J1208.frame", "J1212.frame", "J1604.frame"})
    std::filesystem::copy_file(std::filesystem::path(BRINDLAST_TEMPLATE_DIR) / name, folder.dir() / name);
  EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }),
            looked_for + " The templates cover spans over 4' up to 8' and over 10' up to 12' at the depth 12\"; "
                         "over 2' up to 4' at 16\"." + remedy);
  // With a full trim J1604 serves no span over 2' (the shortest stock).
  joist->add_advanced(std::make_unique<brindlast::full_trim>());
  EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }),
            "No template file for selected span and depth. (" + folder.path("J1412.frame") +
                ") With the full trim, the templates cover spans over 2' up to 6' and over 8' up to 10' at the "
                "depth 12\"; up to 2' at 16\"." + remedy);
}

// A folder's templates are told from its listing by their names alone, as
// a look-up of each name would find them: whatever stands at a template's
// name counts (a folder, a FIFO, a link to a file), a link to nothing does
// not, nor does a name that no template has.
TEST(TemplateSelection, AFoldersCoverageCountsWhatStandsAtATemplatesName) {
  namespace fs = std::filesystem;
  const test_support::temp_folder folder("joist_coverage");
  folder.write("general.ini", "");
  folder.write("J1206.frame", "");                                    // 12", 6'
  fs::create_directory(folder.path("J1208.frame"));                    // 12", 8'
  fs::create_symlink(folder.path("J1206.frame"), folder.path("J1210.frame"));  // 12", 10'
  ASSERT_EQ(::mkfifo(folder.path("J1404.frame").c_str(), 0600), 0);    // 14", 4'
  folder.write("J12010.frame", "");                                   // 120", 10'
  folder.write("J11100.frame", "");                                   // 11", 100'
  fs::create_symlink(folder.path("nowhere"), folder.path("J1212.frame"));
  for (const char* none : {"J1214.frame.bak", "j1216.frame", "J12.frame", "J012018.frame", "J1218.FRAME",
                           "J12x20.frame", "J1100.frame", "J1203.frame", "J12102.frame"})
    folder.write(none, "");
  auto joist = make_joist("16\"", "10'");
  frame_ptr frame;
  EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }),
            "No template file for selected span and depth. (" + folder.path("J1610.frame") +
                ") The templates cover spans over 98' up to 100' at the depth 11\"; over 4' up to 10' at 12\"; "
                "over 2' up to 4' at 14\"; over 8' up to 10' at 120\".\n" +
                std::string(brindlast::template_folder_remedy));

  // A folder of the built-in templates covers what they cover, in the same
  // words.
  const template_folder_copy built_in;
  auto longer = make_joist("16\"", "50'");
  EXPECT_EQ(error_text([&] { longer->build_model(built_in.path(), frame); }),
            "No template file for selected span and depth. (" + built_in.path("J1650.frame") + ") " +
                built_in_coverage + "\n" + std::string(brindlast::template_folder_remedy));
}

// What stands at the joist's template name and is no template file is said
// to be what it is; a link to nothing is no template file.
TEST(TemplateSelection, WhatStandsAtATemplatesNameIsNamed) {
  namespace fs = std::filesystem;
  const template_folder_copy folder;
  const std::string file = folder.path("J1210.frame");
  const std::string coverage =
      " The templates cover spans over 2' up to 8' and over 10' up to 24' at the depth 12\"; over 2' up to 26' "
      "at 14\"; over 2' up to 28' at 16\"; over 2' up to 30' at 18\".";
  struct row {
    const char* what;
    std::function<void()> make;
    std::string error;
  };
  const row rows[] = {
      {"a folder", [&] { fs::create_directory(file); },
       "Could not read file \"" + file + "\": Is a directory\n" + std::string(brindlast::template_folder_remedy)},
      {"a link loop",
       [&] {
         fs::create_symlink(folder.path("loop"), file);
         fs::create_symlink(file, folder.path("loop"));
       },
       "Could not open file \"" + file + "\": Too many levels of symbolic links\n" +
           std::string(brindlast::template_folder_remedy)},
      {"a link to nothing", [&] { fs::create_symlink(folder.path("nowhere"), file); },
       "No template file for selected span and depth. (" + file + ")" + coverage + "\n" +
           std::string(brindlast::template_folder_remedy)},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    std::error_code ignored;
    fs::remove_all(file, ignored);
    fs::remove(folder.path("loop"), ignored);
    r.make();
    auto joist = make_joist("12\"", "10'");
    frame_ptr frame;
    EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }), r.error);
    EXPECT_EQ(frame, nullptr);
  }
}

// The text of the coverage from runs of templates, where the built-in
// templates give no case: one depth, runs that serve no span.
TEST(TemplateSelection, CoverageTexts) {
  using brindlast::template_coverage;
  EXPECT_EQ(template_coverage({}, false), "");
  EXPECT_EQ(template_coverage({{12, 4, 24}}, false), "The templates cover spans over 2': up to 24' at the depth 12\".");
  EXPECT_EQ(template_coverage({{12, 2, 2}}, true), "");
  EXPECT_EQ(template_coverage({{12, 2, 4}, {16, 2, 2}}, true),
            "With the full trim, the templates cover spans up to 2' at the depth 12\".");
  EXPECT_EQ(template_coverage({{12, 4, 6}, {14, 4, 6}, {14, 10, 10}}, false),
            "The templates cover spans over 2' up to 6' at the depth 12\"; over 2' up to 6' and over 8' up to 10' "
            "at 14\".");
}

// A template is made for a whole number of inches, and its name rounds the
// depth up: a depth between two has no template of its own and is never
// analysed as the deeper one. The refusal names the depths whose templates
// there are for the span.
TEST(TemplateSelection, ADepthBetweenTheTemplatesHasNone) {
  const template_folder_copy folder;
  folder.remove("J1410.frame");
  struct row {
    const char* depth;
    const char* span;
    std::string folder;
    std::string error;
  };
  const row rows[] = {
      {"15 1/2\"", "20'", "",
       "No template for the depth 15 1/2\"; the templates of this span have the depths 12\", 14\", 16\", "
       "18\"."},
      {"12.001", "10'", "", "No template for the depth 12.001; the templates of this span have the depths 12\", "
       "14\", 16\", 18\"."},
      {"17.9\"", "29'", "", "No template for the depth 17.9\"; the templates of this span have the depth 18\"."},
      {"13.5", "10'", folder.path(),
       "No template for the depth 13.5; the templates of this span have the depths 12\", 16\", 18\"."},
      // No depth has a template of the span: that is said as before.
      {"11 1/2\"", "40'", "", "No template file for selected span and depth. (J1240) " + built_in_coverage},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.depth);
    auto joist = make_joist(r.depth, r.span);
    frame_ptr frame;
    EXPECT_EQ(error_text([&] { joist->build_model(r.folder, frame); }), r.error);
    EXPECT_THROW(joist->build_model(r.folder, frame), brindlast::exception_template_not_found);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(constants_of(*joist), std::vector<long double>(6, 0.0L));
    // The rebuild is refused the same way, and the joist keeps its depth.
    EXPECT_EQ(error_text([&] { joist->regenerate(r.folder); }), r.error);
    EXPECT_TRUE(joist->passes().empty());
    EXPECT_EQ(joist->depth_text(), r.depth);
  }
  // A whole depth in another notation is the template's own.
  auto joist = make_joist("1'4\"", "20'");
  frame_ptr frame;
  joist->build_model("", frame);
  EXPECT_EQ(node_ys(*frame), (std::set<double>{0, 14.5}));
}

TEST(TemplateSelection, JoistWithItsOwnTemplateIsLeftAlone) {
  auto joist = make_joist("12\"", "10'");
  joist->set_template(std::make_unique<structure::plane_frame>(), 1, 2, 3, 4, 5, 6, 1);
  joist->set_span("50'");  // no template of this length
  joist->add_advanced(std::make_unique<brindlast::full_trim>());
  frame_ptr frame;
  joist->build_model("", frame);
  EXPECT_EQ(frame, nullptr);
  EXPECT_EQ(constants_of(*joist), (std::vector<long double>{1, 2, 4, 5, 6, 3}));
  EXPECT_EQ(joist->length_flag(), 1);
  EXPECT_EQ(joist->left_trim_text(), "0");
}

TEST(TemplateSelection, LoadFrameNeverGivesNull) {
  const template_folder_copy folder;
  EXPECT_EQ(error_text([&] {
              brindlast::brindlast::load_frame(folder.path("nothing.frame"), brindlast::source_file);
            }),
            "No template file for selected span and depth. (" + folder.path("nothing.frame") + ")");
  EXPECT_THROW(brindlast::brindlast::load_frame(folder.path("nothing.frame"), brindlast::source_file),
               brindlast::exception_template_not_found);
  EXPECT_THROW(brindlast::brindlast::load_frame("J1299", brindlast::source_resource),
               stdplus::windows::load_resource_error);
  // A text resource is no frame.
  EXPECT_THROW(brindlast::brindlast::load_frame("GUSSET_TXT", brindlast::source_resource),
               std::runtime_error);
  const auto frame = brindlast::brindlast::load_frame(folder.path("J1204.frame"), brindlast::source_file);
  EXPECT_EQ(brindlast::frame_extents(*frame).max_x, 48);
}

TEST(TemplateSelection, ReadTextLinesKeepsEmptyLines) {
  TStringList gusset;
  brindlast::read_text_lines("GUSSET_TXT", brindlast::source_resource, gusset);
  ASSERT_EQ(gusset.Count(), 4);
  EXPECT_EQ(gusset[0], "- APPLY 3/4 INCH PLYWOOD (G=0.5 MINIMUM) TO");
  EXPECT_EQ(gusset[3], "  AND CHORDS");

  const template_folder_copy folder;
  TStringList lines;
  lines.Add("kept");
  brindlast::read_text_lines(folder.write("note.txt", "a\r\n\r\nb\r\n"), brindlast::source_file, lines);
  ASSERT_EQ(lines.Count(), 4);
  EXPECT_EQ(lines[1], "a");
  EXPECT_EQ(lines[2], "");
  EXPECT_EQ(lines[3], "b");
}

}  // namespace

namespace {

// The lines of a text, each ended by LF.
std::vector<std::string> text_lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string lines_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  return text;
}

// The number (from 1) of the first line that is exactly the text.
std::size_t line_number(const std::vector<std::string>& lines, const std::string& text) {
  const auto found = std::find(lines.begin(), lines.end(), text);
  EXPECT_NE(found, lines.end()) << text;
  return static_cast<std::size_t>(found - lines.begin()) + 1;
}

}  // namespace

// After a constant's number only the constant's own unit may follow, in
// either letter case and with blanks around it: psi after the allowable
// glue shear; in, inch, inches or " after the depths and the glue
// perimeter; nothing after the shear flow constant. Anything else (another
// unit, words, a second number) is refused by name: "345 kPa" read as 345
// psi, or "330 mm" as 330", would be analysed without a word.
TEST(TemplateSelection, AConstantIsReadInItsOwnUnitOrRefused) {
  const template_folder_copy folder;
  const std::string built = test_support::temp_folder::read_file(folder.path("general.ini"));
  const std::vector<std::string> lines = text_lines(built);
  // The general.ini with the line that is the first text replaced.
  const auto with_line = [&](const std::string& line, const std::string& by) {
    std::vector<std::string> changed = lines;
    changed[line_number(lines, line) - 1] = by;
    return lines_text(changed);
  };
  auto joist = make_joist("12\"", "10'");
  frame_ptr frame;
  const std::string file = "The template settings file \"" + folder.path("general.ini") + "\"";
  const std::string remedy = "\n" + std::string(brindlast::template_folder_remedy);

  struct read_row {
    const char* line;
    std::string by;
    std::function<long double(const brindlast::brindlast&)> constant;
    long double value;
  };
  const auto allowable = [](const brindlast::brindlast& j) { return j.shear_stress_allowable(); };
  const auto osb = [](const brindlast::brindlast& j) { return j.osb_depth(); };
  const auto perimeter = [](const brindlast::brindlast& j) { return j.perimeter_of_adhesion(); };
  const auto flow = [](const brindlast::brindlast& j) { return j.shear_flow_constant(); };
  const float osb_12 = 9.875f;
  const read_row reads[] = {
      {"shear_stress_allowable=175", "shear_stress_allowable=50 psi", allowable, 50},
      {"shear_stress_allowable=175", "shear_stress_allowable=50PSI", allowable, 50},
      {"shear_stress_allowable=175", "shear_stress_allowable= 50 Psi\t", allowable, 50},
      {"12=9.875", "12=9.875\"", osb, osb_12},
      {"12=9.875", "12=9.875 \"", osb, osb_12},
      {"12=9.875", "12=9.875in", osb, osb_12},
      {"12=9.875", "12=9.875 inch", osb, osb_12},
      {"12=9.875", "12=9.875 Inches ", osb, osb_12},
      {"12=9.875", "12=9.875 IN", osb, osb_12},
      {"perimeter_of_adhesion=1.0", "perimeter_of_adhesion=1 in", perimeter, 1},
      {"12=0.14919982991499", "12=0.14919982991499", flow, 0.14919982991499f},
  };
  for (const read_row& r : reads) {
    SCOPED_TRACE(r.by);
    // The osb depth's line is the first "12=9.875", in [osb_depth].
    folder.write("general.ini", with_line(r.line, r.by));
    joist->build_model(folder.path(), frame);
    EXPECT_EQ(r.constant(*joist), r.value);
  }

  struct refused_row {
    const char* line;
    std::string by;
    const char* section;
    const char* key;
    std::string value;
    const char* in_unit;
  };
  const char* psi = "in psi (only the unit psi may follow the number)";
  const char* inches = "in inches (only the unit in, inch, inches or \" may follow the number)";
  const refused_row refusals[] = {
      {"shear_stress_allowable=175", "shear_stress_allowable=345 kPa", "glue", "shear_stress_allowable", "345 kPa", psi},
      {"shear_stress_allowable=175", "shear_stress_allowable=175 psi in wood", "glue", "shear_stress_allowable",
       "175 psi in wood", psi},
      {"shear_stress_allowable=175", "shear_stress_allowable=1 thousand", "glue", "shear_stress_allowable",
       "1 thousand", psi},
      {"shear_stress_allowable=175", "shear_stress_allowable=175 in", "glue", "shear_stress_allowable", "175 in", psi},
      {"12=9.875", "12=330 mm", "osb_depth", "12", "330 mm", inches},
      {"12=9.875", "12=9 and seven eighths", "osb_depth", "12", "9 and seven eighths", inches},
      {"12=9.875", "12=9.875 psi", "osb_depth", "12", "9.875 psi", inches},
      {"12=9.875", "12=9.875 ft", "osb_depth", "12", "9.875 ft", inches},
      {"12=9.875", "12=9.875 in.", "osb_depth", "12", "9.875 in.", inches},
      {"perimeter_of_adhesion=1.0", "perimeter_of_adhesion=1 psi", "glue", "perimeter_of_adhesion", "1 psi", inches},
      {"12=0.14919982991499", "12=0.149 in", "shear_flow_constant", "12", "0.149 in",
       "(nothing may follow the number)"},
  };
  const std::vector<long double> before = constants_of(*joist);
  for (const refused_row& r : refusals) {
    SCOPED_TRACE(r.by);
    // The depth sections' "12=" lines: the osb depth's and the shear flow
    // constant's are each the first of their value.
    folder.write("general.ini", with_line(r.line, r.by));
    frame.reset();
    const std::string which = std::string(" ") + r.in_unit;
    EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }),
              file + " gives \"" + r.value + "\" for the key \"" + r.key + "\" in its section [" + r.section +
                  "], which is not a number" + which + "." + remedy);
    EXPECT_EQ(frame, nullptr);
    EXPECT_EQ(constants_of(*joist), before);
  }
}

// A section line or a key that is there but not read as the one the joist
// needs (a blank after the "]", blanks around the key, other letters) is
// named by its line, not as a key that the designer sees in the file.
TEST(TemplateSelection, AConstantsLineThatIsNotReadIsNamed) {
  const template_folder_copy folder;
  const std::vector<std::string> lines = text_lines(test_support::temp_folder::read_file(folder.path("general.ini")));
  auto joist = make_joist("12\"", "10'");
  frame_ptr frame;
  const std::string file = "The template settings file \"" + folder.path("general.ini") + "\"";
  const std::string remedy = "\n" + std::string(brindlast::template_folder_remedy);
  struct row {
    const char* line;
    std::string by;
    std::string needed;  // what the joist needs that the file does not give
    const char* as;
  };
  const row rows[] = {
      {"[osb_depth]", "[osb_depth] ", "key \"12\" in its section [osb_depth]", "its section line"},
      {"[osb_depth]", "[osb_depth]\t", "key \"12\" in its section [osb_depth]", "its section line"},
      {"[osb_depth]", "[ osb_depth ]", "key \"12\" in its section [osb_depth]", "its section line"},
      {"[osb_depth]", "[OSB_depth]", "key \"12\" in its section [osb_depth]", "its section line"},
      {"[glue]", "[glue] ", "key \"perimeter_of_adhesion\" in its section [glue]", "its section line"},
      {"12=9.875", "12 =9.875", "key \"12\" in its section [osb_depth]", "that key"},
      {"12=9.875", " 12=9.875", "key \"12\" in its section [osb_depth]", "that key"},
      {"shear_stress_allowable=175", "shear_stress_allowable =175", "key \"shear_stress_allowable\" in its section [glue]",
       "that key"},
      {"shear_stress_allowable=175", "Shear_Stress_Allowable=175",
       "key \"shear_stress_allowable\" in its section [glue]", "that key"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.by);
    std::vector<std::string> changed = lines;
    const std::size_t number = line_number(lines, r.line);
    changed[number - 1] = r.by;
    folder.write("general.ini", lines_text(changed));
    frame.reset();
    EXPECT_EQ(error_text([&] { joist->build_model(folder.path(), frame); }),
              file + " has no " + r.needed + ", which the joist needs: line " + std::to_string(number) + " \"" +
                  r.by + "\" is not read as " + r.as + "." + remedy);
  }
}
