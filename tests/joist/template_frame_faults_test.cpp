// A template's frame holds numbers that the analysis takes as written: a
// node that no member uses, nodes listed out of their order, a member of
// no length, an in-span increment that never reaches a member's end or
// asks for more points than any member may get, and section and material
// numbers that make the stiffness or a design value no usable number. Each
// is refused as the frame is read, naming the template, the node, member,
// cross section or material, and the value; a template folder's file with
// what to do, an archive's template alike.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <limits>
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
#include "common/error_text.h"
#include "common/temp_folder.h"
#include "common/frame_edits.h"
#include "document_text.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/save_joist.h"
#include "joist/register_spec_types.h"
#include "joist/template_reader.h"
#include "joist_fixture.h"
#include "joist/load_standard.h"
#include "stdplus/to_string.h"
#include "stdplus/xml/printer.h"

namespace {

using test_support::error_text;

const std::string what = "The template file \"/t/J1620.frame\"";

// The built J1620 frame (20' x 16"): nodes 0 to 24 from (0, 0) to
// (240", 14.5"), bottom chord member 4 from node 0 to node 2 (12.75"
// long), 47 members, the cross section "2x4" and the materials of its
// members ("web" among them).
std::unique_ptr<structure::plane_frame> built_frame() {
  return brindlast::brindlast::load_frame(std::string(BRINDLAST_TEMPLATE_DIR) + "/J1620.frame",
                                          brindlast::source_file);
}

std::string printed(const structure::plane_frame& frame) {
  std::ostringstream out;
  stdplus::xml::print(frame, out, true);
  return out.str();
}

// The text with the value of the attribute that follows the markers, one
// after the other, replaced as a file may write it (the printer writes six
// digits).
std::string with_attribute(std::string text, std::initializer_list<const char*> markers, const std::string& attribute,
                           const std::string& value) {
  std::size_t at = 0;
  for (const char* marker : markers) at = text.find(marker, at);
  const std::string name = " " + attribute + "=\"";
  at = text.find(name, at) + name.size();
  return text.replace(at, text.find('"', at) - at, value);
}

// The text without the attribute that follows the markers, one after the
// other.
std::string without_attribute(std::string text, std::initializer_list<const char*> markers,
                              const std::string& attribute) {
  std::size_t at = 0;
  for (const char* marker : markers) at = text.find(marker, at);
  const std::size_t name = text.find(" " + attribute + "=\"", at);
  const std::size_t line = text.rfind('\n', name);
  return text.erase(line, text.find('"', text.find('"', name) + 1) + 1 - line);
}

// The error of reading the frame as a template, or "no exception".
std::string read_error(const structure::plane_frame& frame) {
  return error_text([&] { brindlast::read_plane_frame(printed(frame), what); });
}

// An archive's document whose template is the frame.
stdplus::ini_mem archive_of(const structure::plane_frame& frame) {
  std::vector<std::string> lines;
  std::istringstream text(printed(frame));
  for (std::string line; std::getline(text, line);) lines.push_back(line);
  return document_text::archive_document(lines);
}

structure::node node_at(double x, double y) {
  structure::node n;
  n.set_x(x);
  n.set_y(y);
  return n;
}

// A steel material "steel" of a plate's steel but its shear allowable Fv.
structure::material_steel steel_of_fv(double fv) {
  structure::material_steel steel;
  steel.set_id("steel");
  steel.set_elastic_modulus(29e6);
  steel.set_allowable_bending_stress(24000);
  steel.set_allowable_tensile_stress(24000);
  steel.set_Fv(fv);
  return steel;
}

// The frame with its nodes in the reverse order, every member naming its
// nodes anew: the same joist, listed from its right end.
std::unique_ptr<structure::plane_frame> listed_from_the_right(const structure::plane_frame& frame) {
  auto reversed = std::make_unique<structure::plane_frame>();
  for (auto m = frame.materials_begin(); m != frame.materials_end(); ++m) reversed->add_material(*m->second);
  for (auto s = frame.cross_sections_begin(); s != frame.cross_sections_end(); ++s)
    reversed->add_cross_section(*s->second);
  const std::uint32_t last = frame.nodes_count() - 1;
  for (std::uint32_t i = 0; i <= last; ++i) reversed->add_node(frame.node_at(last - i));
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    structure::member turned(*m);
    turned.set_from(last - m->from());
    turned.set_to(last - m->to());
    reversed->add_member(turned);
  }
  return reversed;
}

TEST(TemplateFrameFaults, NodesAndMembersTheAnalysisCannotTake) {
  struct row {
    const char* what;
    std::function<void(structure::plane_frame&)> change;
    std::string error;  // after the template's name
  };
  const row rows[] = {
      {"a bottom chord node at 100\" that no member uses, listed last",
       [](structure::plane_frame& f) { f.add_node(node_at(100, 0)); },
       " has node 25 (x = 100\", y = 0) that no member uses; every node of a joist's frame is an end of its "
       "members"},
      {"a thousand of them: the first is named",
       [](structure::plane_frame& f) {
         for (int i = 0; i < 1000; ++i) f.add_node(node_at(100, 0));
       },
       " has node 25 (x = 100\", y = 0) that no member uses; every node of a joist's frame is an end of its "
       "members"},
      {"one in its place among the nodes (after node 10 at 96\")",
       [](structure::plane_frame& f) { f.insert_node_sorted(node_at(100, 0)); },
       " has node 11 (x = 100\", y = 0) that no member uses; every node of a joist's frame is an end of its "
       "members"},
      {"two nodes that change places, the members naming the same numbers",
       [](structure::plane_frame& f) {
         f.node_at(3).set_x(24);
         f.node_at(4).set_x(12.75);
       },
       " lists node 4 (x = 12.75\", y = 14.5\") after node 3 (x = 24\", y = 14.5\"); a joist's frame lists its "
       "nodes from left to right, the lower first where two share an x (the analysis takes the first for the "
       "joist's left end and the last for its right end)"},
      {"the top node at the left end moved onto the bottom one: end section edge 2 from node 0 to node 1",
       [](structure::plane_frame& f) { f.node_at(1).set_y(0); },
       " has member 2 (node 0 to node 1) of zero length: its end nodes lie at one point (x = 0, y = 0)"},
      {"an in-span increment of 0",
       [](structure::plane_frame& f) { f.member_at(4).set_in_span_increment(0); },
       " has member 4 with an in-span increment of 0; it must be greater than 0"},
      {"an in-span increment below 0",
       [](structure::plane_frame& f) { f.member_at(4).set_in_span_increment(-0.5); },
       " has member 4 with an in-span increment of -0.5; it must be greater than 0"},
      {"an in-span increment too fine: 12.75\" / 0.00001\" = 1,275,000 points",
       [](structure::plane_frame& f) { f.member_at(4).set_in_span_increment(0.00001); },
       " has member 4 with an in-span increment of 1e-05; over its length of 12.75\" it would get more than "
       "1000000 points"},
      {"an in-span increment fine enough: 127,500 points",
       [](structure::plane_frame& f) { f.member_at(4).set_in_span_increment(0.0001); }, "no exception"},
      {"an in-span increment of 12.75\" / 1000000: the most points",
       [](structure::plane_frame& f) { f.member_at(4).set_in_span_increment(1.275e-05); }, "no exception"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto frame = built_frame();
    r.change(*frame);
    const std::string error = read_error(*frame);
    EXPECT_EQ(error, r.error == "no exception" ? r.error : what + r.error);
  }

  // Nodes out of order by less than six digits tell apart (as a file may
  // give them, the printer writing six) are written whole.
  std::string text = printed(*built_frame());
  const std::size_t node_2 = text.find("index=\"2\"");
  const std::string x = "x=\"12.75\"";
  text.replace(text.find(x, node_2), x.size(), "x=\"12.7500001\"");
  EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text, what); }),
            what + " lists node 3 (x = 12.75\", y = 14.5\") after node 2 (x = 12.7500001\", y = 0); a joist's "
                   "frame lists its nodes from left to right, the lower first where two share an x (the analysis "
                   "takes the first for the joist's left end and the last for its right end)");

  // One finer than the most points, written whole: six digits would give
  // the increment that is taken.
  EXPECT_EQ(error_text([&] {
              brindlast::read_plane_frame(
                  with_attribute(printed(*built_frame()), {"<member\n", "index=\"4\""}, "in_span_increment",
                                 "1.2749999999999998e-05"),
                  what);
            }),
            what + " has member 4 with an in-span increment of 1.2749999999999998e-05; over its length of 12.75\" it "
                   "would get more than 1000000 points");

  // The same joist listed from its right end: its first node is no end the
  // analysis could find.
  EXPECT_EQ(read_error(*listed_from_the_right(*built_frame())),
            what + " lists node 1 (x = 240\", y = 0) after node 0 (x = 240\", y = 14.5\"); a joist's frame lists "
                   "its nodes from left to right, the lower first where two share an x (the analysis takes the "
                   "first for the joist's left end and the last for its right end)");
}

using test_support::split_chord_at;

// Two nodes of a template closer than 1/16" are refused, naming both: a
// chord member that short leaves the frame too ill-conditioned to solve
// (the solve then blamed the joist: not stable at the top chord node at
// 6'), and two nodes at one place that no member joins cut the joist there.
// Nodes 1/16" apart are taken, also where the decimal places miss it in
// binary by a few units in the last place.
TEST(TemplateFrameFaults, NodesCloserThanASixteenthOfAnInch) {
  const std::string apart = " less than 1/16\" apart; no two nodes of a joist's frame lie closer (a member that short "
                            "leaves the frame too ill-conditioned to solve, and two nodes that no member joins cut the "
                            "joist there)";
  const std::string at_6_feet = " has node 8 (x = 72\", y = 14.5\") and node 9 (x = ";
  struct row {
    const char* what;
    std::function<void(structure::plane_frame&)> change;
    std::string error;         // after the template's name
    std::string node_9_x = {};  // written whole into the file, where six digits do not tell it from 72
  };
  const row rows[] = {
      {"the top chord split by a member 0.001\" long at 6'",
       [](structure::plane_frame& f) { split_chord_at(f, 72.001, 14.5); }, at_6_feet + "72.001\", y = 14.5\")" + apart},
      {"by one 0.03\" long", [](structure::plane_frame& f) { split_chord_at(f, 72.03, 14.5); },
       at_6_feet + "72.03\", y = 14.5\")" + apart},
      {"by one 0.06\" long", [](structure::plane_frame& f) { split_chord_at(f, 72.06, 14.5); },
       at_6_feet + "72.06\", y = 14.5\")" + apart},
      {"by one 1e-6\" long: the places written whole",
       [](structure::plane_frame& f) { split_chord_at(f, 72.000001, 14.5); },
       at_6_feet + "72.000001\", y = 14.5\")" + apart, "72.000001"},
      {"by one 1e-10\" long", [](structure::plane_frame& f) { split_chord_at(f, 72.0000000001, 14.5); },
       at_6_feet + "72.0000000001\", y = 14.5\")" + apart, "72.0000000001"},
      {"by one 1/16\" long", [](structure::plane_frame& f) { split_chord_at(f, 72.0625, 14.5); }, "no exception"},
      {"nodes at 63.99\" and 64.0525\": 1/16\" apart as typed, 7e-15\" less in binary",
       [](structure::plane_frame& f) {
         split_chord_at(f, 63.99, 14.5);
         split_chord_at(f, 64.0525, 14.5);
       },
       "no exception"},
      {"a second node at the top chord node at 6', the chord to its right starting there",
       [](structure::plane_frame& f) {
         f.node_at(8).plate()->remove_member_plate(19);
         f.insert_node_sorted(node_at(72, 14.5));
         f.member_at(19).set_from(9);
       },
       at_6_feet + "72\", y = 14.5\")" + apart},
      {"two bottom chord nodes 0.03\" apart with a top chord node between them in the list",
       [](structure::plane_frame& f) {
         split_chord_at(f, 60.01, 14.5);
         split_chord_at(f, 60.03, 0);
       },
       " has node 7 (x = 60\", y = 0) and node 9 (x = 60.03\", y = 0)" + apart},
      {"the top chord 0.05\" above the bottom chord",
       [](structure::plane_frame& f) {
         for (auto n = f.nodes_begin(); n != f.nodes_end(); ++n)
           if (n->y() != 0) n->set_y(0.05);
       },
       " has node 0 (x = 0, y = 0) and node 1 (x = 0, y = 0.05\")" + apart},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto frame = built_frame();
    r.change(*frame);
    std::string text = printed(*frame);
    if (!r.node_9_x.empty()) {
      const std::string x = " x=\"72\"";
      text.replace(text.find(x, text.find("index=\"9\"")), x.size(), " x=\"" + r.node_9_x + "\"");
    }
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text, what); }),
              r.error == "no exception" ? r.error : what + r.error);
  }
}

// The values out of every range: none, below zero, denormal, far beyond,
// each as a message writes it.
struct bad {
  double value;
  const char* text;
};
const bad bad_values[] = {{0, "0"},
                          {-1, "-1"},
                          {-1e30, "-1e+30"},
                          {std::numeric_limits<double>::denorm_min(), "4.94066e-324"},
                          {1e30, "1e+30"}};

// A section or material number that is 0, below 0, denormal (a stiffness
// or a ratio of it is then no number or infinite) or far beyond any member
// of a floor truss (1e30: the solve then finds the joist unstable, and an
// allowable stress makes every ratio 0) is refused, naming the cross
// section or the material and the attribute. Every number of its range
// is read: at each end of the range the frame reads.
TEST(TemplateFrameFaults, SectionAndMaterialNumbersOutsideTheirRange) {
  using setter = std::function<void(structure::plane_frame&, double)>;
  const auto section = [](void (structure::basic_cross_section::*set)(double)) -> setter {
    return [set](structure::plane_frame& f, double value) { (f.find_cross_section("2x4")->*set)(value); };
  };
  const auto material = [](void (structure::basic_material::*set)(double)) -> setter {
    return [set](structure::plane_frame& f, double value) { (f.find_material("web")->*set)(value); };
  };
  const auto wood = [](void (structure::basic_material_wood::*set)(double)) -> setter {
    return [set](structure::plane_frame& f, double value) {
      (dynamic_cast<structure::basic_material_wood&>(*f.find_material("web")).*set)(value);
    };
  };
  struct row {
    const char* attribute;
    setter set;
    double low, high;
    const char* range;
    std::string owner;
  };
  const std::string the_section = "the cross section \"2x4\"";
  const std::string the_material = "the material \"web\"";
  using S = structure::basic_cross_section;
  using M = structure::basic_material;
  using W = structure::basic_material_wood;
  const row rows[] = {
      {"area_cross_section", section(&S::set_area_cross_section), 0.01, 1e4, "0.01 to 10000", the_section},
      {"moment_of_inertia_z", section(&S::set_moment_of_inertia_z), 1e-4, 1e5, "0.0001 to 100000", the_section},
      {"sx", section(&S::set_sx), 1e-4, 1e5, "0.0001 to 100000", the_section},
      {"width", section(&S::set_width), 0.01, 1000, "0.01 to 1000", the_section},
      {"height", section(&S::set_height), 0.01, 1000, "0.01 to 1000", the_section},
      {"elastic_modulus", material(&M::set_elastic_modulus), 1000, 1e9, "1000 to 1e+09", the_material},
      {"allowable_bending_stress", material(&M::set_allowable_bending_stress), 1, 1e9, "1 to 1e+09", the_material},
      {"allowable_tensile_stress", material(&M::set_allowable_tensile_stress), 1, 1e9, "1 to 1e+09", the_material},
      {"allowable_compression_parallel_to_grain", wood(&W::set_allowable_compression_parallel_to_grain), 1,
       1e9, "1 to 1e+09", the_material},
      {"allowable_compression_perpendicular_to_grain",
       wood(&W::set_allowable_compression_perpendicular_to_grain), 1, 1e9, "1 to 1e+09", the_material},
      {"allowable_shear_parallel_to_grain", wood(&W::set_allowable_shear_parallel_to_grain), 1, 1e9,
       "1 to 1e+09", the_material},
      {"Kbe", wood(&W::set_Kbe), 0.001, 1000, "0.001 to 1000", the_material},
      {"Emin", wood(&W::set_Emin), 1000, 1e9, "1000 to 1e+09", the_material},
  };
  // A value that six digits would round into its range (as a file may give
  // it, the printer writing six) is written whole.
  {
    std::string text = printed(*built_frame());
    const std::string modulus = "elastic_modulus=\"";
    const std::size_t at = text.find(modulus, text.find("id=\"web\"")) + modulus.size();
    text.replace(at, text.find('"', at) - at, "1000000001");
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text, what); }),
              what + " gives " + the_material +
                  " the elastic_modulus 1000000001, which is not a number from 1000 to 1e+09");
  }
  // A steel's shear allowable.
  for (const bad& b : {bad{0, "0"}, bad{1e30, "1e+30"}}) {
    const auto frame = built_frame();
    frame->add_material(steel_of_fv(b.value));
    EXPECT_EQ(read_error(*frame), what + " gives the material \"steel\" the Fv " + b.text +
                                      ", which is not a number from 1 to 1e+09");
  }
  for (const row& r : rows) {
    SCOPED_TRACE(r.attribute);
    const std::string owner = r.owner;
    for (const bad& b : bad_values) {
      SCOPED_TRACE(b.text);
      const auto frame = built_frame();
      r.set(*frame, b.value);
      EXPECT_EQ(read_error(*frame), what + " gives " + owner + " the " + r.attribute + " " + b.text +
                                        ", which is not a number from " + r.range);
    }
    for (const double value : {r.low, r.high}) {
      const auto frame = built_frame();
      r.set(*frame, value);
      EXPECT_EQ(read_error(*frame), "no exception") << value;
    }
  }
}

// The built frame of the template (J1620, J1626, ...).
std::unique_ptr<structure::plane_frame> built_frame(const std::string& name) {
  return brindlast::brindlast::load_frame(std::string(BRINDLAST_TEMPLATE_DIR) + "/" + name + ".frame",
                                          brindlast::source_file);
}

// The truss plate at J1620's node 2 (x = 12.75", y = 0), the first plate of
// the frame, and its member plate of web 27; the splice plate at J1626's
// node 4 (x = 24", y = 14.5").
structure::plate_tpi95& first_plate(structure::plane_frame& f) {
  return dynamic_cast<structure::plate_tpi95&>(*f.node_at(2).plate());
}
structure::member_plate& web_member_plate(structure::plane_frame& f) {
  structure::plate_tpi95& plate = first_plate(f);
  return **plate.find_member_plate(27);
}
structure::splice_plate_tpi95& first_splice_plate(structure::plane_frame& f) {
  return dynamic_cast<structure::splice_plate_tpi95&>(*f.node_at(4).splice_plate());
}

// A plate number that is 0 where the checks divide by it or take it as a
// capacity, below 0, denormal or far beyond any plate (1e30: an allowable
// of 1e30 makes the plate's ratios 0 and drops its failures) is refused,
// naming the plate by its node and the attribute; so is an offset far off
// the node. A 0 that the checks read as none (a shear length: the plate's
// width then; a gusset bonus, nails) is taken. At each end of its range the
// frame reads.
TEST(TemplateFrameFaults, PlateNumbersOutsideTheirRange) {
  using setter = std::function<void(structure::plane_frame&, double)>;
  const auto truss = [](auto set) -> setter {
    return [set](structure::plane_frame& f, double value) { (first_plate(f).*set)(value); };
  };
  const auto member = [](void (structure::member_plate::*set)(double)) -> setter {
    return [set](structure::plane_frame& f, double value) { (web_member_plate(f).*set)(value); };
  };
  const auto splice = [](auto set) -> setter {
    return [set](structure::plane_frame& f, double value) { (first_splice_plate(f).*set)(value); };
  };
  using P = structure::plate_tpi95;
  using B = structure::plate;
  using S = structure::splice_plate_tpi95;
  using SB = structure::splice_plate;
  const std::string the_plate = "the truss plate at node 2 (x = 12.75\", y = 0)";
  const std::string the_member_plate = "the member plate of member 27 at node 2 (x = 12.75\", y = 0)";
  const std::string the_splice_plate = "the splice plate at node 4 (x = 24\", y = 14.5\")";
  struct row {
    const char* frame;
    const char* attribute;
    setter set;
    double low, high;
    const char* range;
    std::string owner;
    bool zero_is_none = false;  // 0 is taken: the checks read it as none
  };
  const row rows[] = {
      {"J1620", "V_LRAA", truss(&P::set_V_LRAA), 1, 1e4, "1 to 10000", the_plate},
      {"J1620", "V_LRAE", truss(&P::set_V_LRAE), 1, 1e4, "1 to 10000", the_plate},
      {"J1620", "V_LREA", truss(&P::set_V_LREA), 1, 1e4, "1 to 10000", the_plate},
      {"J1620", "V_LREE", truss(&P::set_V_LREE), 1, 1e4, "1 to 10000", the_plate},
      {"J1620", "chord_embedment_area", truss(&P::set_chord_embedment_area), 0.01, 1000, "0.01 to 1000", the_plate},
      {"J1620", "shear_length", truss(&P::set_shear_length), 0.01, 100, "0.01 to 100", the_plate, true},
      {"J1620", "shear_value", truss(&P::set_shear_value), 1, 1e4, "1 to 10000", the_plate},
      {"J1620", "tension_value", truss(&P::set_tension_value), 1, 1e4, "1 to 10000", the_plate},
      {"J1620", "width", truss(&B::set_width), 0.01, 100, "0.01 to 100", the_plate},
      {"J1620", "height", truss(&B::set_height), 0.01, 100, "0.01 to 100", the_plate},
      {"J1620", "embedment_area", member(&structure::member_plate::set_embedment_area), 0.01, 1000, "0.01 to 1000",
       the_member_plate},
      {"J1626", "length", splice(&SB::set_length), 0.01, 100, "0.01 to 100", the_splice_plate},
      {"J1626", "width", splice(&SB::set_width), 0.01, 100, "0.01 to 100", the_splice_plate},
      {"J1626", "allowable_tension", splice(&S::set_allowable_tension), 1, 1e4, "1 to 10000", the_splice_plate},
      {"J1626", "vlaa", splice(&S::set_vlaa), 1, 1e4, "1 to 10000", the_splice_plate},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.frame) + " " + r.owner + " " + r.attribute);
    for (const bad& b : bad_values) {
      SCOPED_TRACE(b.text);
      const auto frame = built_frame(r.frame);
      r.set(*frame, b.value);
      if (b.value == 0 && r.zero_is_none)
        EXPECT_EQ(read_error(*frame), "no exception");
      else
        EXPECT_EQ(read_error(*frame), what + " gives " + r.owner + " the " + r.attribute + " " + b.text +
                                          (r.zero_is_none ? ", which is neither 0 nor a number from "
                                                          : ", which is not a number from ") +
                                          r.range);
    }
    for (const double value : {r.low, r.high}) {
      const auto frame = built_frame(r.frame);
      r.set(*frame, value);
      EXPECT_EQ(read_error(*frame), "no exception") << value;
    }
    // Half as much again as the range's upper end is past any plate.
    const auto frame = built_frame(r.frame);
    r.set(*frame, r.high * 1.5);
    EXPECT_EQ(read_error(*frame), what + " gives " + r.owner + " the " + r.attribute + " " +
                                      stdplus::to_string(r.high * 1.5) +
                                      (r.zero_is_none ? ", which is neither 0 nor a number from "
                                                      : ", which is not a number from ") +
                                      r.range);
  }

  // A heavy plate of real metal: 12" x 10", 60 square inches in the chord,
  // shear 1,650 and tension 2,600 lb/in, its web's embedment 30 square
  // inches.
  {
    const auto frame = built_frame("J1620");
    structure::plate_tpi95& plate = first_plate(*frame);
    plate.set_width(12);
    plate.set_height(10);
    plate.set_left(-6);
    plate.set_top(-8.5);
    plate.set_chord_embedment_area(60);
    plate.set_shear_length(12);
    plate.set_shear_value(1650);
    plate.set_tension_value(2600);
    web_member_plate(*frame).set_embedment_area(30);
    EXPECT_EQ(read_error(*frame), "no exception");
  }
  // A member plate's shear length is read by no check: any value is taken.
  for (const bad& b : bad_values) {
    const auto frame = built_frame("J1620");
    web_member_plate(*frame).set_shear_length(b.value);
    EXPECT_EQ(read_error(*frame), "no exception") << b.text;
  }

  // The placement of the plate from its node, the gusset's bonus and the
  // nails, whose ranges hold 0.
  struct placed {
    const char* attribute;
    setter set;
    double low, high;
    const char* range;
    bad outside[2];
  };
  const placed others[] = {
      {"left", truss(&B::set_left), -100, 100, "-100 to 100", {{-1e30, "-1e+30"}, {1e30, "1e+30"}}},
      {"top", truss(&B::set_top), -100, 100, "-100 to 100", {{-101, "-101"}, {1e30, "1e+30"}}},
      {"gusset_bonus", truss(&P::set_gusset_bonus), 0, 1e4, "0 to 10000", {{-1, "-1"}, {1e30, "1e+30"}}},
  };
  for (const placed& p : others) {
    SCOPED_TRACE(p.attribute);
    for (const bad& b : p.outside) {
      const auto frame = built_frame("J1620");
      p.set(*frame, b.value);
      EXPECT_EQ(read_error(*frame), what + " gives " + the_plate + " the " + p.attribute + " " + b.text +
                                        ", which is not a number from " + p.range);
    }
    for (const double value : {p.low, 0.0, p.high}) {
      const auto frame = built_frame("J1620");
      p.set(*frame, value);
      EXPECT_EQ(read_error(*frame), "no exception") << value;
    }
  }
  // 106 lb a nail is added to the member plate's capacity.
  for (const std::uint32_t nails : {0u, 100u, 101u, 4294967295u}) {
    const auto frame = built_frame("J1620");
    web_member_plate(*frame).set_nails(nails);
    EXPECT_EQ(read_error(*frame), nails <= 100 ? "no exception"
                                               : what + " gives " + the_member_plate + " the nails " +
                                                     std::to_string(nails) + ", which is not a number from 0 to 100");
  }
}

// Each member plate of a truss plate grips a member that ends at the
// plate's node, one member plate a member: one that names no member, names
// a member twice or one elsewhere would take a member's plate checks away
// (J1620's web 27 at node 2 re-pointed at chord 5 dropped its web embedment
// failures) or stop the analysis at an internal check. Each is refused
// naming the plate by its node and place among the node's member plates,
// the attribute and the member. At node 2 the member plates grip end post
// 0, chords 4 and 5 and web 27, in this order.
TEST(TemplateFrameFaults, EachMemberPlateGripsAMemberAtItsNodeOnce) {
  const std::string fourth = " gives the 4th member plate of the truss plate at node 2 (x = 12.75\", y = 0) ";
  struct row {
    std::uint32_t member_id;
    std::string error;
  };
  const row rows[] = {
      {5, fourth + "the member_id 5, whose member has its member plate at the node already (the 3rd); a truss "
                   "plate grips a member with one member plate"},
      {0, fourth + "the member_id 0, whose member has its member plate at the node already (the 1st); a truss "
                   "plate grips a member with one member plate"},
      {44, fourth + "the member_id 44, member 44 (node 20 to node 21), which does not end at the node"},
      {47, fourth + "the member_id 47, which names no member: the frame's members are 0 to 46"},
      {4294967295u, fourth + "the member_id 4294967295, which names no member: the frame's members are 0 to 46"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.member_id);
    const auto frame = built_frame();
    web_member_plate(*frame).set_member_id(r.member_id);
    EXPECT_EQ(read_error(*frame), what + r.error);
  }
  // Without its member_id.
  std::string text = printed(*built_frame());
  const std::size_t node = text.find("index=\"2\"", text.find("<node\n"));
  const std::size_t id = text.find(" member_id=\"27\"", node);
  text.erase(text.rfind('\n', id), text.find('\n', id) - text.rfind('\n', id));
  EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text, what); }),
            what + fourth + "no member_id; a member plate names the member it grips, one that ends at the plate's node");
}

// A frame may list its members before its nodes: its last element is then
// the last member plate of its last node (here given a plate that grips its
// chord), which, without its member_id, is refused as any other.
TEST(TemplateFrameFaults, AMemberPlateWithoutItsMemberIdIsRefusedWhereverTheFrameListsIt) {
  const auto frame = built_frame();
  structure::node& last = frame->node_at(frame->nodes_count() - 1);
  ASSERT_EQ(last.plate(), nullptr);
  structure::plate_tpi95 plate = first_plate(*frame);
  while (plate.member_plates_begin() != plate.member_plates_end())
    plate.remove_member_plate((*plate.member_plates_begin())->member_id());
  for (auto m = frame->members_begin(); m != frame->members_end(); ++m)
    if ((m->from() == last.index() || m->to() == last.index()) && m->category() == "chord") {
      structure::member_plate grip;
      grip.set_member_id(m->index());
      grip.set_embedment_area(7.5);
      plate.add_member_plate(grip);
    }
  ASSERT_EQ(plate.member_plates_count(), 1u);
  last.set_plate(plate);
  const std::string text = printed(*frame);
  const std::size_t nodes = text.find("  <node\n");
  const std::size_t members = text.find("  <member\n");
  const std::size_t end = text.rfind("</plane_frame>");
  ASSERT_LT(nodes, members);
  std::string members_first = text.substr(0, nodes) + text.substr(members, end - members) +
                              text.substr(nodes, members - nodes) + text.substr(end);
  ASSERT_EQ(members_first.size(), text.size());
  EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(members_first, what); }), "no exception");

  const std::size_t id = members_first.rfind(" member_id=\"");
  ASSERT_GT(id, members_first.rfind("<node\n"));
  members_first.erase(members_first.rfind('\n', id), members_first.find('\n', id) - members_first.rfind('\n', id));
  EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(members_first, what); }),
            what + " gives the 1st member plate of the truss plate at node " + std::to_string(last.index()) +
                " (x = 240\", y = 14.5\") no member_id; a member plate names the member it grips, one that ends at "
                "the plate's node");
}

// An archive whose member plate names a member past the frame's was read,
// and its analysis stopped at an internal check; it is refused as it is
// opened, naming the plate.
TEST(TemplateFrameFaults, AnArchivesMemberPlatePastTheMembersIsRefusedByName) {
  const auto frame = built_frame();
  web_member_plate(*frame).set_member_id(47);
  EXPECT_EQ(error_text([&] { brindlast::read_joist(archive_of(*frame), true); }),
            "The joist file's template gives the 4th member plate of the truss plate at node 2 (x = 12.75\", y = 0) "
            "the member_id 47, which names no member: the frame's members are 0 to 46");
}

// A number that the checks take and that the file does not give is named
// as missing, not as the value the reader's default gives it (an Emin of
// 0, an elastic modulus of 1) nor taken as that default (an allowable
// stress of 1 psi, a plate's offset of 0). A shear length, a gusset bonus
// and nails that are not given are none, and a member's in-span increment
// and a wood's Kbe take their defaults, which are real values (1", and
// 0.439 for sawn lumber).
TEST(TemplateFrameFaults, ANumberTheFileDoesNotGiveIsNamedAsMissing) {
  const std::string frame_text = printed(*built_frame());
  std::string steel_text = frame_text;
  {
    const auto frame = built_frame();
    frame->add_material(steel_of_fv(14400));
    steel_text = printed(*frame);
  }
  const std::string splice_text = printed(*built_frame("J1626"));
  const std::string web = "the material \"web\"";
  const std::string section = "the cross section \"2x4\"";
  const std::string plate = "the truss plate at node 2 (x = 12.75\", y = 0)";
  const std::string member_plate = "the member plate of member 27 at node 2 (x = 12.75\", y = 0)";
  const std::string splice = "the splice plate at node 4 (x = 24\", y = 14.5\")";
  const std::initializer_list<const char*> at_web = {"id=\"web\""};
  const std::initializer_list<const char*> at_section = {"<cross_section"};
  const std::initializer_list<const char*> at_plate = {"<node\n", "index=\"2\"", "<plate_tpi95"};
  const std::initializer_list<const char*> at_member_plate = {"<node\n", "index=\"2\"", "member_id=\"27\""};
  const std::initializer_list<const char*> at_splice = {"<node\n", "index=\"4\"", "<splice_plate_tpi95"};
  struct row {
    const std::string* text;
    std::initializer_list<const char*> markers;
    const char* attribute;
    std::string error;  // after the template's name; empty: the frame reads
  };
  const auto missing = [](const std::string& element, const char* attribute, const char* range) {
    return " gives " + element + " no " + attribute + "; it must be a number from " + range;
  };
  const row rows[] = {
      {&frame_text, at_web, "elastic_modulus", missing(web, "elastic_modulus", "1000 to 1e+09")},
      {&frame_text, at_web, "allowable_bending_stress", missing(web, "allowable_bending_stress", "1 to 1e+09")},
      {&frame_text, at_web, "allowable_tensile_stress", missing(web, "allowable_tensile_stress", "1 to 1e+09")},
      {&frame_text, at_web, "allowable_compression_parallel_to_grain",
       missing(web, "allowable_compression_parallel_to_grain", "1 to 1e+09")},
      {&frame_text, at_web, "allowable_compression_perpendicular_to_grain",
       missing(web, "allowable_compression_perpendicular_to_grain", "1 to 1e+09")},
      {&frame_text, at_web, "allowable_shear_parallel_to_grain",
       missing(web, "allowable_shear_parallel_to_grain", "1 to 1e+09")},
      {&frame_text, at_web, "Kbe", ""},
      {&frame_text, at_web, "Emin", missing(web, "Emin", "1000 to 1e+09")},
      {&steel_text, {"id=\"steel\""}, "Fv", missing("the material \"steel\"", "Fv", "1 to 1e+09")},
      {&frame_text, at_section, "area_cross_section", missing(section, "area_cross_section", "0.01 to 10000")},
      {&frame_text, at_section, "moment_of_inertia_z", missing(section, "moment_of_inertia_z", "0.0001 to 100000")},
      {&frame_text, at_section, "sx", missing(section, "sx", "0.0001 to 100000")},
      {&frame_text, at_section, "width", missing(section, "width", "0.01 to 1000")},
      {&frame_text, at_section, "height", missing(section, "height", "0.01 to 1000")},
      {&frame_text, {"<member\n", "index=\"4\""}, "in_span_increment", ""},
      {&frame_text, at_plate, "width", missing(plate, "width", "0.01 to 100")},
      {&frame_text, at_plate, "height", missing(plate, "height", "0.01 to 100")},
      {&frame_text, at_plate, "left", missing(plate, "left", "-100 to 100")},
      {&frame_text, at_plate, "top", missing(plate, "top", "-100 to 100")},
      {&frame_text, at_plate, "V_LRAA", missing(plate, "V_LRAA", "1 to 10000")},
      {&frame_text, at_plate, "V_LRAE", missing(plate, "V_LRAE", "1 to 10000")},
      {&frame_text, at_plate, "V_LREA", missing(plate, "V_LREA", "1 to 10000")},
      {&frame_text, at_plate, "V_LREE", missing(plate, "V_LREE", "1 to 10000")},
      {&frame_text, at_plate, "chord_embedment_area", missing(plate, "chord_embedment_area", "0.01 to 1000")},
      {&frame_text, at_plate, "shear_value", missing(plate, "shear_value", "1 to 10000")},
      {&frame_text, at_plate, "tension_value", missing(plate, "tension_value", "1 to 10000")},
      {&frame_text, at_plate, "shear_length", ""},
      {&frame_text, at_plate, "gusset_bonus", ""},
      {&frame_text, at_member_plate, "embedment_area", missing(member_plate, "embedment_area", "0.01 to 1000")},
      {&frame_text, at_member_plate, "shear_length", ""},
      {&frame_text, at_member_plate, "nails", ""},
      {&splice_text, at_splice, "length", missing(splice, "length", "0.01 to 100")},
      {&splice_text, at_splice, "width", missing(splice, "width", "0.01 to 100")},
      {&splice_text, at_splice, "allowable_tension", missing(splice, "allowable_tension", "1 to 10000")},
      {&splice_text, at_splice, "vlaa", missing(splice, "vlaa", "1 to 10000")},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.attribute);
    const std::string text = without_attribute(*r.text, r.markers, r.attribute);
    const auto count = [&](const std::string& in) {
      std::size_t n = 0;
      for (std::size_t at = in.find(" " + std::string(r.attribute) + "=\""); at != std::string::npos;
           at = in.find(" " + std::string(r.attribute) + "=\"", at + 1))
        ++n;
      return n;
    };
    ASSERT_EQ(count(text) + 1, count(*r.text));
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text, what); }),
              r.error.empty() ? "no exception" : what + r.error);
  }
}

class TemplateFrameFaultsNamed : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
  joist_fixture::settings_guard m_settings;
};

// A template folder's file is refused as the joist is built from it, with
// what to do; an archive's template as the file is opened. Both name the
// unused node of the frame.
TEST_F(TemplateFrameFaultsNamed, AFolderFileWithWhatToDoAndAnArchiveAlike) {
  auto frame = built_frame();
  frame->add_node(node_at(100, 0));
  const std::string fault =
      " has node 25 (x = 100\", y = 0) that no member uses; every node of a joist's frame is an end of its members";

  const joist_fixture::template_folder_copy folder;
  const std::string file = folder.write("J1620.frame", printed(*frame));
  auto joist = joist_fixture::make_new_joist("16\"", "20'");
  EXPECT_EQ(error_text([&] { joist->regenerate(folder.path()); }),
            "The template file \"" + file + "\"" + fault + "\n" + std::string(brindlast::template_folder_remedy));

  EXPECT_EQ(error_text([&] { brindlast::read_joist(archive_of(*frame), true); }), "The joist file's template" + fault);
}

// An archive whose first plate takes 1e30 psi for its teeth parallel to the
// grain (its web embedment failures were dropped) is refused as it is
// opened, naming the plate.
TEST_F(TemplateFrameFaultsNamed, AnArchivesPlateNumberIsRefusedByName) {
  auto frame = built_frame();
  first_plate(*frame).set_V_LRAA(1e30);
  EXPECT_EQ(error_text([&] { brindlast::read_joist(archive_of(*frame), true); }),
            "The joist file's template gives the truss plate at node 2 (x = 12.75\", y = 0) the V_LRAA 1e+30, which "
            "is not a number from 1 to 10000");
}

// A frame with any one plate number at an end of its range, the others as
// built, solves: every pass of the joist on it, with every check, gives
// plate ratios that are numbers (the splice plates' on J1626).
TEST_F(TemplateFrameFaultsNamed, APlateNumberAtAnEndOfItsRangeSolves) {
  using setter = std::function<void(structure::plane_frame&, double)>;
  using P = structure::plate_tpi95;
  struct row {
    const char* attribute;
    const char* frame;
    setter set;
    double low, high;
  };
  const auto truss = [](auto set) -> setter {
    return [set](structure::plane_frame& f, double value) { (first_plate(f).*set)(value); };
  };
  const auto splice = [](auto set) -> setter {
    return [set](structure::plane_frame& f, double value) { (first_splice_plate(f).*set)(value); };
  };
  const row rows[] = {
      {"V_LRAA", "J1620", truss(&P::set_V_LRAA), 1, 1e4},
      {"V_LREA", "J1620", truss(&P::set_V_LREA), 1, 1e4},
      {"V_LREE", "J1620", truss(&P::set_V_LREE), 1, 1e4},
      {"chord_embedment_area", "J1620", truss(&P::set_chord_embedment_area), 0.01, 1000},
      {"shear_length", "J1620", truss(&P::set_shear_length), 0.01, 100},
      {"shear_value", "J1620", truss(&P::set_shear_value), 1, 1e4},
      {"tension_value", "J1620", truss(&P::set_tension_value), 1, 1e4},
      {"width", "J1620", truss(&structure::plate::set_width), 0.01, 100},
      {"left", "J1620", truss(&structure::plate::set_left), -100, 100},
      {"gusset_bonus", "J1620", truss(&P::set_gusset_bonus), 0, 1e4},
      {"embedment_area", "J1620",
       [](structure::plane_frame& f, double value) { web_member_plate(f).set_embedment_area(value); }, 0.01, 1000},
      {"nails", "J1620",
       [](structure::plane_frame& f, double value) {
         web_member_plate(f).set_nails(static_cast<std::uint32_t>(value));
       },
       0, 100},
      {"splice width", "J1626", splice(&structure::splice_plate::set_width), 0.01, 100},
      {"splice length", "J1626", splice(&structure::splice_plate::set_length), 0.01, 100},
      {"allowable_tension", "J1626", splice(&structure::splice_plate_tpi95::set_allowable_tension), 1, 1e4},
  };
  const joist_fixture::template_folder_copy folder;
  for (const row& r : rows) {
    for (const double value : {r.low, r.high}) {
      SCOPED_TRACE(std::string(r.attribute) + " " + std::to_string(value));
      auto frame = built_frame(r.frame);
      r.set(*frame, value);
      folder.write(std::string(r.frame) + ".frame", printed(*frame));
      auto joist = joist_fixture::make_new_joist("16\"", std::string(r.frame) == "J1620" ? "20'" : "26'");
      ASSERT_EQ(error_text([&] { joist->regenerate(folder.path()); }), "no exception");
      for (const auto& pass : joist->passes()) {
        const auto solved = joist_fixture::solve(*pass);
        for (auto n = solved->system()->nodes_begin(); n != solved->system()->nodes_end(); ++n) {
          if (const auto* plate = dynamic_cast<const P*>(n->plate())) {
            EXPECT_TRUE(std::isfinite(plate->output_chord_embedment_ratio())) << n->index();
            EXPECT_TRUE(std::isfinite(plate->output_shear_ratio())) << n->index();
            EXPECT_TRUE(std::isfinite(plate->output_tension_ratio())) << n->index();
            for (auto mp = plate->member_plates_begin(); mp != plate->member_plates_end(); ++mp)
              EXPECT_TRUE(std::isfinite((*mp)->output_force_ratio())) << n->index();
          }
          if (const auto* splice = dynamic_cast<const structure::splice_plate_tpi95*>(n->splice_plate())) {
            EXPECT_TRUE(std::isfinite(splice->output_plate_ratio_left())) << n->index();
            EXPECT_TRUE(std::isfinite(splice->output_plate_ratio_right())) << n->index();
          }
        }
      }
    }
  }
}

}  // namespace

namespace {

// Every pass of the joist solved: its failures and every plate's ratios,
// one line each.
std::string analysed(brindlast::brindlast& joist) {
  std::ostringstream out;
  for (const auto& pass : joist.passes()) {
    const auto solved = joist_fixture::solve(*pass);
    const structure::system& s = *solved->system();
    for (auto f = s.failures_begin(); f != s.failures_end(); ++f) out << (*f)->message() << "\n";
    for (auto n = s.nodes_begin(); n != s.nodes_end(); ++n)
      if (const auto* plate = dynamic_cast<const structure::plate_tpi95*>(n->plate())) {
        out << n->index() << ": " << plate->output_chord_embedment_ratio() << " " << plate->output_shear_ratio()
            << " " << plate->output_tension_ratio();
        for (auto mp = plate->member_plates_begin(); mp != plate->member_plates_end(); ++mp)
          if ((*mp)->output_force_ratio() != 0)
            out << " " << (*mp)->member_id() << "=" << (*mp)->output_force_ratio();
        out << "\n";
      }
  }
  return out.str();
}

}  // namespace

// The plate checks read no member plate of a chord or an end post but to
// skip it: such a plate's numbers are never a reason to refuse the frame,
// which analyses as the frame without the plate (a web's member plate of
// 0 would switch its checks off and stays refused). J1620's node 2 holds
// member plates of end post 0, chord 4, chord 5 and web 27.
TEST_F(TemplateFrameFaultsNamed, AMemberPlateTheChecksSkipIsTakenAndAnalysedAsWithoutIt) {
  const joist_fixture::template_folder_copy folder;
  const auto analysis_of = [&](const structure::plane_frame& frame) {
    folder.write("J1620.frame", printed(frame));
    auto joist = joist_fixture::make_new_joist("16\"", "20'");
    auto& load = dynamic_cast<brindlast::load_standard&>(**joist->loads().begin());
    load.set_top_live(160);
    const std::string error = error_text([&] { joist->regenerate(folder.path()); });
    return error == "no exception" ? analysed(*joist) : error;
  };
  for (const std::uint32_t member : {0u, 4u, 5u}) {
    SCOPED_TRACE(member);
    auto without = built_frame();
    first_plate(*without).remove_member_plate(member);
    const std::string expected = analysis_of(*without);
    ASSERT_NE(expected.find("Plate "), std::string::npos) << expected;
    for (const double area : {0.0, -1.0, 1e30}) {
      auto frame = built_frame();
      (*first_plate(*frame).find_member_plate(member))->set_embedment_area(area);
      (*first_plate(*frame).find_member_plate(member))->set_nails(4294967295u);
      EXPECT_EQ(read_error(*frame), "no exception") << area;
      EXPECT_EQ(analysis_of(*frame), expected) << area;
    }
  }
  auto frame = built_frame();
  web_member_plate(*frame).set_embedment_area(0);
  EXPECT_EQ(read_error(*frame), what + " gives the member plate of member 27 at node 2 (x = 12.75\", y = 0) the "
                                       "embedment_area 0, which is not a number from 0.01 to 1000");
}

// A member plate that the plate checks skip (end post 0's, chord 4's and
// chord 5's at J1620's node 2) was refused when it left out its embedment
// area, though any area given there is taken and read by no check: it is
// taken, and the joist analyses as the frame without the plate; an archive
// saved from it opens again and analyses alike (the area it saves, 0, is
// none). A web's member plate that leaves it out stays refused (above).
TEST_F(TemplateFrameFaultsNamed, AMemberPlateTheChecksSkipMayLeaveOutItsEmbedmentArea) {
  const joist_fixture::template_folder_copy folder;
  const test_support::temp_folder archives("template_frame_faults");
  const auto regenerated = [&](const std::string& text) {
    folder.write("J1620.frame", text);
    auto joist = joist_fixture::make_new_joist("16\"", "20'");
    auto& load = dynamic_cast<brindlast::load_standard&>(**joist->loads().begin());
    load.set_top_live(160);
    joist->regenerate(folder.path());
    return joist;
  };
  for (const std::uint32_t member : {0u, 4u, 5u}) {
    SCOPED_TRACE(member);
    auto without = built_frame();
    first_plate(*without).remove_member_plate(member);
    const std::string expected = analysed(*regenerated(printed(*without)));
    ASSERT_NE(expected.find("Plate "), std::string::npos) << expected;

    const std::string id = "member_id=\"" + std::to_string(member) + "\"";
    const std::string text = without_attribute(printed(*built_frame()), {"<node\n", "index=\"2\"", id.c_str()},
                                               "embedment_area");
    const auto areas = [](const std::string& in) {
      std::size_t n = 0;
      for (std::size_t at = in.find(" embedment_area="); at != std::string::npos; at = in.find(" embedment_area=", at + 1))
        ++n;
      return n;
    };
    ASSERT_EQ(areas(text) + 1, areas(printed(*built_frame())));
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text, what); }), "no exception");
    auto joist = regenerated(text);
    EXPECT_EQ(analysed(*joist), expected);

    const std::string archive = archives.path("skipped.jaf");
    brindlast::save_joist(archive, *joist, true);
    auto reopened = brindlast::open_joist(archive, true);
    reopened->regenerate("");
    EXPECT_EQ(analysed(*reopened), expected);
  }
}
