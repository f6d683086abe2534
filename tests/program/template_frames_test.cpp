// A template folder's frame that the analysis could not take as written is
// refused by name, through the test's copy of the program: the README's
// sample (20' x 16", 16" spacing) at 40 psf with 1,500 lb/ft live over the
// 2' at the right end of its top chord, whose right end section fails in
// glue shear. With the built frame the failures are reported; a frame
// with a node that no member uses (the analysis then missed the right end
// section, and with it the failure, without a word), or with any other
// number the analysis cannot take, is refused naming the file, the element
// and what is wrong, with what to do (standard error, status 0, no failure
// log).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "common/frame_edits.h"
#include "joist/brindlast.h"
#include "joist/register_spec_types.h"
#include "analysis_run.h"
#include "glue_sample.h"
#include "program_copy.h"
#include "stdplus/round_to_multiple.h"
#include "stdplus/xml/printer.h"

namespace {

namespace fs = std::filesystem;
using test_support::temp_folder;

// What a refused file of the template folder tells the user to do.
const std::string remedy =
    "\nChoose another template folder, or the built-in templates, under Options > Change Template Folder.";

// The sample with a uniform live load of 1,500 lb/ft on the top chord from
// its right end to 2' from it.
std::string sample_with_end_load() {
  std::string text = temp_folder::read_file(BRINDLAST_SAMPLE_JOIST);
  const std::string loads = "[Loads]\n0=0\n";
  text.replace(text.find(loads), loads.size(), loads + "1=1\n");
  return text + "\n[Loads/1]\nFrom=0\nTo=2'\nEnd=1\nChord=1\nLiveMagnitude=1500\nPoundsPerLinearFoot=1\n";
}

// The glue shear ratio of the right end section, worked by hand, for a
// pass with psf of standard load in all. The standard loads lie along
// both chords over the 240" span, w = psf x 16" / 144 lb/in in all; the
// end load is p = 1500 / 12 = 125 lb/in over x = 216" to 240", its
// resultant 3,000 lb at 228". The right support takes
//   R = w x 120" + 3000 x 228 / 240,
// and the end section (x from 227.25") carries the loads of its two chord
// members, 12.75" each: v = R - (w + p) x 12.75". With the 16" constants
// (node depth 14.5", web depth 13", osb depth 14", glue perimeter 1",
// allowable 175 psi):
//   I = 2 (5.25 x 7.25^2 + 0.98) + 0.71875 x 13^3 / 12
//   ratio = v x 14 (31.5 + 0.71875 x 14) / (8 I) / 175, to 0.01.
// DL (55 psf): v = 1911.7 lb, 1.16; L (40 psf): v = 1732.9 lb, 1.05.
double right_glue_ratio(double psf) {
  const double I = 2 * (5.25 * 7.25 * 7.25 + 0.98) + 0.71875 * 13 * 13 * 13 / 12;
  const double w = psf * 16 / 144;
  const double p = 1500.0 / 12;
  const double v = w * 120 + 3000 * 228 / 240.0 - (w + p) * 12.75;
  return stdplus::round_to_multiple(v * 14 * (31.5 + 0.71875 * 14) / (8 * I) / 175, 0.01);
}

// The failure log's glue lines: the DL and L passes fail at the right end,
// at the node at its limit (21); the left ends and the D pass hold.
std::vector<std::string> glue_failures() {
  std::vector<std::string> lines;
  for (const double psf : {55.0, 40.0}) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << right_glue_ratio(psf);
    lines.push_back("Failure:Glue shear ratio exceeds 1.0:(" + text.str() + ") at node 21");
  }
  return lines;
}

structure::node node_at(double x, double y) {
  structure::node n;
  n.set_x(x);
  n.set_y(y);
  return n;
}

class TemplateFrames : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  fs::path templates() const { return m_copy.folder() / "templates"; }
  std::string frame_file() const { return (templates() / "J1620.frame").string(); }

  // A copy of the built template folder, named in the settings file beside
  // the program.
  void use_template_folder() const { test_program::use_template_folder(m_copy); }

  // The built J1620 frame (nodes 0 to 24, 47 members, the cross section
  // "2x4", the materials "bottom_chord", "top_chord", "web" ...).
  static std::unique_ptr<structure::plane_frame> built_frame() {
    return brindlast::brindlast::load_frame(std::string(BRINDLAST_TEMPLATE_DIR) + "/J1620.frame",
                                            brindlast::source_file);
  }

  void put_frame(const structure::plane_frame& frame) const {
    std::ostringstream text;
    stdplus::xml::print(frame, text, true);
    std::ofstream(frame_file(), std::ios::binary) << text.str();
  }

  std::string write(const std::string& name, const std::string& bytes) const {
    return test_program::write_file(m_copy, name, bytes);
  }

  using run_result = test_program::analysis_run;
  run_result analyze(const std::string& file) const { return test_program::analyze(m_copy, file); }

  test_program::program_copy m_copy{"template_frames"};
};

TEST_F(TemplateFrames, AFrameTheAnalysisCannotTakeIsRefusedByName) {
  use_template_folder();
  const std::string sample = write("end_load.jdf", sample_with_end_load());

  // As built: the right end's glue failures.
  const run_result whole = analyze(sample);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_EQ(whole.glue, glue_failures());

  const std::string file = "The template file \"" + frame_file() + "\"";
  const std::string unused = file + " has node 25 (x = 100\", y = 0) that no member uses; every node of a joist's "
                                    "frame is an end of its members";
  struct row {
    std::string what;
    std::function<void(structure::plane_frame&)> change;
    std::string message;
  };
  std::vector<row> rows = {
      {"a bottom chord node at 100\" that no member uses",
       [](structure::plane_frame& f) { f.add_node(node_at(100, 0)); }, unused},
      {"a thousand of them",
       [](structure::plane_frame& f) {
         for (int i = 0; i < 1000; ++i) f.add_node(node_at(100, 0));
       },
       unused},
      {"a member of zero length",
       [](structure::plane_frame& f) { f.node_at(1).set_y(0); },
       file + " has member 2 (node 0 to node 1) of zero length: its end nodes lie at one point (x = 0, y = 0)"},
      {"an in-span increment of 0", [](structure::plane_frame& f) { f.member_at(4).set_in_span_increment(0); },
       file + " has member 4 with an in-span increment of 0; it must be greater than 0"},
      {"an in-span increment too fine",
       [](structure::plane_frame& f) { f.member_at(4).set_in_span_increment(0.00001); },
       file + " has member 4 with an in-span increment of 1e-05; over its length of 12.75\" it would get more "
              "than 1000000 points"},
      {"two nodes that change places",
       [](structure::plane_frame& f) {
         f.node_at(3).set_x(24);
         f.node_at(4).set_x(12.75);
       },
       file + " lists node 4 (x = 12.75\", y = 14.5\") after node 3 (x = 24\", y = 14.5\"); a joist's frame lists "
              "its nodes from left to right, the lower first where two share an x (the analysis takes the first "
              "for the joist's left end and the last for its right end)"},
  };
  // The numbers of the section and of a material's stiffness, and an
  // allowable stress.
  struct number {
    const char* value_text;
    double value;
  };
  const number numbers[] = {{"0", 0},
                            {"-1", -1},
                            {"4.94066e-324", std::numeric_limits<double>::denorm_min()},
                            {"1e+30", 1e30}};
  for (const number& n : numbers) {
    const double value = n.value;
    rows.push_back({std::string("an elastic modulus of ") + n.value_text,
                    [value](structure::plane_frame& f) { f.find_material("bottom_chord")->set_elastic_modulus(value); },
                    file + " gives the material \"bottom_chord\" the elastic_modulus " + n.value_text +
                        ", which is not a number from 1000 to 1e+09"});
    rows.push_back({std::string("an area of ") + n.value_text,
                    [value](structure::plane_frame& f) { f.find_cross_section("2x4")->set_area_cross_section(value); },
                    file + " gives the cross section \"2x4\" the area_cross_section " + n.value_text +
                        ", which is not a number from 0.01 to 10000"});
    rows.push_back({std::string("a moment of inertia of ") + n.value_text,
                    [value](structure::plane_frame& f) { f.find_cross_section("2x4")->set_moment_of_inertia_z(value); },
                    file + " gives the cross section \"2x4\" the moment_of_inertia_z " + n.value_text +
                        ", which is not a number from 0.0001 to 100000"});
  }
  for (const number& n : {number{"-1e+30", -1e30}, number{"0", 0}}) {
    const double value = n.value;
    rows.push_back({std::string("an allowable tension of ") + n.value_text,
                    [value](structure::plane_frame& f) { f.find_material("web")->set_allowable_tensile_stress(value); },
                    file + " gives the material \"web\" the allowable_tensile_stress " + n.value_text +
                        ", which is not a number from 1 to 1e+09"});
  }
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    auto frame = built_frame();
    r.change(*frame);
    put_frame(*frame);
    const run_result refused = analyze(sample);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.err, "BrindlastSelector: " + r.message + remedy + "\n");
    EXPECT_FALSE(refused.analysed);
  }
}

// The first truss plate of J1620, at its node 2 (x = 12.75", y = 0).
structure::plate_tpi95& first_plate(structure::plane_frame& f) {
  return dynamic_cast<structure::plate_tpi95&>(*f.node_at(2).plate());
}

// The README's sample of the depth and span given.
std::string sample_of(const std::string& depth, const std::string& span) {
  std::string text = temp_folder::read_file(BRINDLAST_SAMPLE_JOIST);
  for (const auto& [key, value] : {std::pair{std::string("Depth="), depth}, std::pair{std::string("Span="), span}}) {
    const std::size_t at = text.find(key) + key.size();
    text.replace(at, text.find('\n', at) - at, value);
  }
  return text;
}

// A plate number that the truss-plate checks take as an allowable, or as an
// area or a length they divide by, is refused naming the plate by its node
// when it is below 0, 0 or 1e30 (the README's sample at 160 psf, whose
// plate failures such a number dropped without a word, or whose ratios it
// made infinite); the splice plates of J1626 alike.
TEST_F(TemplateFrames, APlateNumberTheChecksCannotTakeIsRefusedByName) {
  use_template_folder();
  const std::string heavy = write("heavy.jdf", test_program::glue_sample::sample_with_live_load("160"));
  const run_result whole = analyze(heavy);
  EXPECT_EQ(whole.status, 0);
  EXPECT_EQ(whole.err, "");
  EXPECT_TRUE(whole.analysed);

  const std::string file = "The template file \"" + frame_file() + "\"";
  using setter = void (*)(structure::plane_frame&, double);
  struct row {
    const char* attribute;
    setter set;
    const char* range;
  };
  const row plate_rows[] = {
      {"V_LRAA", [](structure::plane_frame& f, double v) { first_plate(f).set_V_LRAA(v); }, "1 to 10000"},
      {"V_LREA", [](structure::plane_frame& f, double v) { first_plate(f).set_V_LREA(v); }, "1 to 10000"},
      {"V_LREE", [](structure::plane_frame& f, double v) { first_plate(f).set_V_LREE(v); }, "1 to 10000"},
      {"chord_embedment_area", [](structure::plane_frame& f, double v) { first_plate(f).set_chord_embedment_area(v); },
       "0.01 to 1000"},
      {"shear_value", [](structure::plane_frame& f, double v) { first_plate(f).set_shear_value(v); }, "1 to 10000"},
      {"tension_value", [](structure::plane_frame& f, double v) { first_plate(f).set_tension_value(v); },
       "1 to 10000"},
      {"width", [](structure::plane_frame& f, double v) { first_plate(f).set_width(v); }, "0.01 to 100"},
  };
  struct value {
    double number;
    const char* text;
  };
  const value values[] = {{-1, "-1"}, {0, "0"}, {1e30, "1e+30"}};
  const auto refused = [&](const std::string& joist, const std::string& message) {
    const run_result r = analyze(joist);
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "BrindlastSelector: " + file + " " + message + remedy + "\n");
    EXPECT_FALSE(r.analysed);
  };
  const std::string at_node_2 = "at node 2 (x = 12.75\", y = 0)";
  for (const row& r : plate_rows) {
    for (const value& v : values) {
      SCOPED_TRACE(std::string(r.attribute) + " " + v.text);
      auto frame = built_frame();
      r.set(*frame, v.number);
      put_frame(*frame);
      refused(heavy, "gives the truss plate " + at_node_2 + " the " + r.attribute + " " + v.text +
                         ", which is not a number from " + r.range);
    }
  }
  {
    SCOPED_TRACE("V_LRAA -1e+30");
    auto frame = built_frame();
    first_plate(*frame).set_V_LRAA(-1e30);
    put_frame(*frame);
    refused(heavy, "gives the truss plate " + at_node_2 + " the V_LRAA -1e+30, which is not a number from 1 to 10000");
  }
  for (const value& v : values) {
    SCOPED_TRACE(std::string("embedment_area ") + v.text);
    auto frame = built_frame();
    (*first_plate(*frame).find_member_plate(27))->set_embedment_area(v.number);
    put_frame(*frame);
    refused(heavy, "gives the member plate of member 27 " + at_node_2 + " the embedment_area " + v.text +
                       ", which is not a number from 0.01 to 1000");
  }

  // The splice plate of J1626's top chord node at 2'.
  const std::string long_sample = write("long.jdf", sample_of("16\"", "26'"));
  const std::string long_file = (templates() / "J1626.frame").string();
  const auto built_long = [&] {
    return brindlast::brindlast::load_frame(std::string(BRINDLAST_TEMPLATE_DIR) + "/J1626.frame",
                                            brindlast::source_file);
  };
  struct splice_row {
    const char* attribute;
    setter set;
  };
  const splice_row splice_rows[] = {
      {"width",
       [](structure::plane_frame& f, double v) {
         dynamic_cast<structure::splice_plate_tpi95&>(*f.node_at(4).splice_plate()).set_width(v);
       }},
      {"allowable_tension",
       [](structure::plane_frame& f, double v) {
         dynamic_cast<structure::splice_plate_tpi95&>(*f.node_at(4).splice_plate()).set_allowable_tension(v);
       }},
  };
  const std::string range[] = {"0.01 to 100", "1 to 10000"};
  for (std::size_t i = 0; i < 2; ++i) {
    for (const value& v : values) {
      SCOPED_TRACE(std::string(splice_rows[i].attribute) + " " + v.text);
      auto frame = built_long();
      splice_rows[i].set(*frame, v.number);
      std::ostringstream text;
      stdplus::xml::print(*frame, text, true);
      std::ofstream(long_file, std::ios::binary) << text.str();
      const run_result r = analyze(long_sample);
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.err, "BrindlastSelector: The template file \"" + long_file +
                           "\" gives the splice plate at node 4 (x = 24\", y = 14.5\") the " +
                           splice_rows[i].attribute + " " + v.text + ", which is not a number from " + range[i] +
                           remedy + "\n");
      EXPECT_FALSE(r.analysed);
    }
  }
}

// Every template of the folder, as the build made it, is analysed: the
// README's sample at each depth and stock length.
TEST_F(TemplateFrames, EveryTemplateOfTheFolderAsBuiltIsAnalysed) {
  use_template_folder();
  for (const auto& [depth, longest] : {std::pair{12, 24}, {14, 26}, {16, 28}, {18, 30}}) {
    for (int feet = 4; feet <= longest; feet += 2) {
      SCOPED_TRACE(std::to_string(depth) + "\" " + std::to_string(feet) + "'");
      const run_result r =
          analyze(write("stock.jdf", sample_of(std::to_string(depth) + "\"", std::to_string(feet) + "'")));
      EXPECT_EQ(r.status, 0);
      EXPECT_EQ(r.err, "");
      EXPECT_TRUE(r.analysed);
    }
  }
}

using test_support::split_chord_at;

// Two nodes of a folder's frame closer than 1/16" are refused naming both,
// with what to do: a top chord split at 6' by a member 0.001", 0.03", 1e-6"
// or 1e-10" long (the analysis stopped: the joist is not stable at the top
// chord node at 6'), and a second node at the top chord node at 6' where
// the chord to its right starts (analysed as cut there).
TEST_F(TemplateFrames, NodesCloserThanASixteenthOfAnInchAreRefusedByName) {
  use_template_folder();
  const std::string sample = write("sample.jdf", temp_folder::read_file(BRINDLAST_SAMPLE_JOIST));
  const std::string file = "The template file \"" + frame_file() + "\"";
  const std::string apart = " less than 1/16\" apart; no two nodes of a joist's frame lie closer (a member that short "
                            "leaves the frame too ill-conditioned to solve, and two nodes that no member joins cut the "
                            "joist there)";
  struct row {
    const char* x;  // of the node beside the top chord node at 6', as the file gives it
    std::function<void(structure::plane_frame&)> change;
  };
  const auto split_at = [](double x) {
    return [x](structure::plane_frame& f) { split_chord_at(f, x, 14.5); };
  };
  const row rows[] = {
      {"72.001", split_at(72.001)},
      {"72.03", split_at(72.03)},
      {"72.000001", split_at(72.000001)},
      {"72.0000000001", split_at(72.0000000001)},
      {"72",
       [](structure::plane_frame& f) {
         f.node_at(8).plate()->remove_member_plate(19);
         f.insert_node_sorted(node_at(72, 14.5));
         f.member_at(19).set_from(9);
       }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.x);
    auto frame = built_frame();
    r.change(*frame);
    // The printer writes six digits: the file gives the node's x whole.
    std::ostringstream printed;
    stdplus::xml::print(*frame, printed, true);
    std::string text = printed.str();
    const std::string x = " x=\"";
    const std::size_t at = text.find(x, text.find("index=\"9\"")) + x.size();
    text.replace(at, text.find('"', at) - at, r.x);
    std::ofstream(frame_file(), std::ios::binary) << text;
    const run_result refused = analyze(sample);
    EXPECT_EQ(refused.status, 0);
    EXPECT_EQ(refused.err, "BrindlastSelector: " + file + " has node 8 (x = 72\", y = 14.5\") and node 9 (x = " +
                               r.x + "\", y = 14.5\")" + apart + remedy + "\n");
    EXPECT_FALSE(refused.analysed);
  }
}

// An in-span increment that gives the bottom chord member at the left end
// (member 4, 12.75" long) exactly the most points the in-span check takes,
// 1.275e-05" (12.75 / 1.275e-05 is 1000000 in binary too), is analysed;
// one a unit in the last place finer is refused, written whole.
TEST_F(TemplateFrames, AnInSpanIncrementOfTheMostPointsIsAnalysedAndOneFinerIsRefused) {
  use_template_folder();
  const std::string sample = write("sample.jdf", temp_folder::read_file(BRINDLAST_SAMPLE_JOIST));
  const auto put_increment = [&](const std::string& increment) {
    std::ostringstream printed;
    stdplus::xml::print(*built_frame(), printed, true);
    std::string text = printed.str();
    const std::string name = " in_span_increment=\"";
    const std::size_t at = text.find(name, text.find("index=\"4\"", text.find("<member\n"))) + name.size();
    text.replace(at, text.find('"', at) - at, increment);
    std::ofstream(frame_file(), std::ios::binary) << text;
  };
  put_increment("1.275e-05");
  const run_result most = analyze(sample);
  EXPECT_EQ(most.status, 0);
  EXPECT_EQ(most.err, "");
  EXPECT_TRUE(most.analysed);

  put_increment("1.2749999999999998e-05");
  const run_result finer = analyze(sample);
  EXPECT_EQ(finer.status, 0);
  EXPECT_EQ(finer.err, "BrindlastSelector: The template file \"" + frame_file() +
                           "\" has member 4 with an in-span increment of 1.2749999999999998e-05; over its length of "
                           "12.75\" it would get more than 1000000 points" +
                           remedy + "\n");
  EXPECT_FALSE(finer.analysed);
}

// A folder frame whose material "web" does not give its Emin is refused
// naming the attribute as missing, with what to do.
TEST_F(TemplateFrames, AMissingNumberIsNamedAsMissing) {
  use_template_folder();
  std::ostringstream printed;
  stdplus::xml::print(*built_frame(), printed, true);
  std::string text = printed.str();
  const std::string emin = "\n   Emin=\"580000\"";
  const std::size_t at = text.find(emin, text.find("id=\"web\""));
  ASSERT_NE(at, std::string::npos);
  text.erase(at, emin.size());
  std::ofstream(frame_file(), std::ios::binary) << text;
  const run_result refused = analyze(write("sample.jdf", temp_folder::read_file(BRINDLAST_SAMPLE_JOIST)));
  EXPECT_EQ(refused.status, 0);
  EXPECT_EQ(refused.err, "BrindlastSelector: The template file \"" + frame_file() +
                             "\" gives the material \"web\" no Emin; it must be a number from 1000 to 1e+09" +
                             remedy + "\n");
  EXPECT_FALSE(refused.analysed);
}

// A truss plate that grips a member not at its node (the plate of the
// bottom chord node at 3' gripping a web at the far end) is the template
// file's fault, refused as the frame is read, naming the member plate, its
// node, the attribute and the member, with what to do.
TEST_F(TemplateFrames, APlateThatGripsAMemberNotAtItsNodeIsTheFilesFault) {
  use_template_folder();
  auto frame = built_frame();
  structure::node* node = nullptr;
  for (auto n = frame->nodes_begin(); n != frame->nodes_end(); ++n)
    if (n->x() == 36 && n->y() == 0) node = &*n;
  ASSERT_NE(node, nullptr);
  ASSERT_NE(node->plate(), nullptr);
  const structure::member* web = nullptr;
  for (auto m = frame->members_begin(); m != frame->members_end(); ++m)
    if (m->category() == "weba" && m->from() != node->index() && m->to() != node->index()) web = &*m;
  ASSERT_NE(web, nullptr);
  (*node->plate()->member_plates_begin())->set_member_id(web->index());
  put_frame(*frame);

  const run_result refused = analyze(write("end_load.jdf", sample_with_end_load()));
  EXPECT_EQ(refused.status, 0);
  const std::string member = std::to_string(web->index());
  EXPECT_EQ(refused.err, "BrindlastSelector: The template file \"" + frame_file() +
                             "\" gives the 1st member plate of the truss plate at node " +
                             std::to_string(node->index()) + " (x = 36\", y = 0) the member_id " + member +
                             ", member " + member + " (node " + std::to_string(web->from()) + " to node " +
                             std::to_string(web->to()) + "), which does not end at the node" + remedy + "\n");
  EXPECT_FALSE(refused.analysed);
}

// A folder that lacks the joist's frame file is named, with what the
// folder's templates cover and what to do on a line of its own.
TEST_F(TemplateFrames, AFolderThatLacksTheFrameFileIsNamedWithWhatToDo) {
  use_template_folder();
  fs::remove(frame_file());
  const run_result refused = analyze(write("end_load.jdf", sample_with_end_load()));
  EXPECT_EQ(refused.status, 0);
  const std::string named =
      "BrindlastSelector: No template file for selected span and depth. (" + frame_file() + ") The templates cover ";
  EXPECT_EQ(refused.err.substr(0, named.size()), named);
  const std::string end = "at 18\"." + remedy + "\n";
  EXPECT_TRUE(refused.err.size() > named.size() + end.size() &&
              refused.err.compare(refused.err.size() - end.size(), end.size(), end) == 0)
      << refused.err;
  EXPECT_FALSE(refused.analysed);
}

}  // namespace
