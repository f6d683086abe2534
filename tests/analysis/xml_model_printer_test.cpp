// Writing model documents: tags, attributes, the child walk and the layouts.
#include <gtest/gtest.h>

#include <fstream>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_beam.h"
#include "analysis/structure_cross_sections.h"
#include "analysis/structure_grid.h"
#include "analysis/structure_in_span.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plane_truss.h"
#include "analysis/structure_plates.h"
#include "analysis/structure_post_processor.h"
#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/structure_post_processor_unsupported.h"
#include "analysis/structure_results.h"
#include "analysis/structure_space_frame.h"
#include "analysis/structure_space_truss.h"
#include "analysis/structure_system.h"
#include "analysis/tpi_2007_post_processor.h"

namespace {

using namespace structure;
using structure::heirarchy_traits::property_extracting_visitor;
using structure::heirarchy_traits::traits_extracting_visitor;

// Prints one element tree into a string. The flag picks the layout with each attribute on its own
// line; otherwise the layout is compact, as LayoutOfOneElement shows.
std::string print_text(const element& e, bool one_attribute_per_line = false) {
  std::ostringstream out;
  stdplus::xml::print(e, out, one_attribute_per_line);
  return out.str();
}

// Visits the element with a fresh traits_extracting_visitor and returns the tag name it recorded.
std::string tag_of(const element& e) {
  traits_extracting_visitor v;
  e.accept(v);
  return v.name();
}

// Collects the name and text pairs the element reports to a fresh visitor, in the order the
// visitor receives them. Reusing a visitor would append to the earlier list, as ValueTexts shows.
property_extracting_visitor::property_list properties_of(const element& e) {
  property_extracting_visitor v;
  e.accept(v);
  return v.properties();
}

// Keeps only the names from a property list, so order checks do not depend on the printed values.
std::vector<std::string> names_of(const property_extracting_visitor::property_list& list) {
  std::vector<std::string> names;
  for (const auto& p : list) names.push_back(p.first);
  return names;
}

// Reads a whole test data file. Binary mode keeps line endings exactly as stored, which the
// byte-for-byte round-trip comparison needs. A file that cannot be opened gives an empty string.
std::string load_text(const std::string& name) {
  std::ifstream in(std::string(BRINDLAST_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Each model class must report its own document tag. cross_section_rectangle reports the short tag
// cross_section, which the factory maps back to the same class, so printed sections read back.
TEST(XmlModelPrinter, Tags) {
  EXPECT_EQ(tag_of(plane_frame()), "plane_frame");
  EXPECT_EQ(tag_of(beam()), "beam");
  EXPECT_EQ(tag_of(plane_truss()), "plane_truss");
  EXPECT_EQ(tag_of(grid()), "grid");
  EXPECT_EQ(tag_of(space_truss()), "space_truss");
  EXPECT_EQ(tag_of(space_frame()), "space_frame");
  EXPECT_EQ(tag_of(results()), "results");
  EXPECT_EQ(tag_of(node()), "node");
  EXPECT_EQ(tag_of(member()), "member");
  EXPECT_EQ(tag_of(material_wood()), "material_wood");
  EXPECT_EQ(tag_of(material_steel()), "material_steel");
  EXPECT_EQ(tag_of(cross_section_rectangle()), "cross_section");
  EXPECT_EQ(tag_of(cross_section_w()), "cross_section_w");
  EXPECT_EQ(tag_of(load_joint()), "load_joint");
  EXPECT_EQ(tag_of(load_uniform()), "load_uniform");
  EXPECT_EQ(tag_of(load_concentrated()), "load_concentrated");
  EXPECT_EQ(tag_of(load_linearly_variable()), "load_linearly_variable");
  EXPECT_EQ(tag_of(in_span()), "in_span");
  EXPECT_EQ(tag_of(plate_tpi95()), "plate_tpi95");
  EXPECT_EQ(tag_of(splice_plate_tpi95()), "splice_plate_tpi95");
  EXPECT_EQ(tag_of(member_plate()), "member_plate");
  EXPECT_EQ(tag_of(post_processor_in_span()), "post_processor_in_span");
  // Kinds the program never creates are named all the same.
  EXPECT_EQ(tag_of(material_lvl()), "material_lvl");
  EXPECT_EQ(tag_of(material_glulam()), "material_glulam");
  EXPECT_EQ(tag_of(post_processor_glulam()), "post_processor_glulam");
  EXPECT_EQ(tag_of(post_processor_lvl()), "post_processor_lvl");
  EXPECT_EQ(tag_of(post_processor_steel_beam()), "post_processor_steel_beam");
  // Checks without a tag of their own: the class name, ':' made '-'.
  EXPECT_EQ(tag_of(post_processor_nds_2001(0, 1.0L)), "structure--post_processor_nds_2001");
  // A visitor that was never sent to any element holds an empty name.
  EXPECT_EQ(traits_extracting_visitor().name(), "");
}

TEST(XmlModelPrinter, AttributeListsPutTheBaseClassFirst) {
  // Names are compared in order: material_wood lists the six names shared by all materials before
  // Kbe and Emin, so the base attributes print ahead of the class's own.
  EXPECT_EQ(names_of(properties_of(material_wood())),
            (std::vector<std::string>{"name", "id", "elastic_modulus", "shear_modulus",
                                      "allowable_bending_stress", "allowable_tensile_stress",
                                      "allowable_compression_parallel_to_grain",
                                      "allowable_compression_perpendicular_to_grain",
                                      "allowable_shear_parallel_to_grain", "Kbe", "Emin"}));
  EXPECT_EQ(names_of(properties_of(material_steel())),
            (std::vector<std::string>{"name", "id", "elastic_modulus", "shear_modulus",
                                      "allowable_bending_stress", "allowable_tensile_stress", "Fy", "Fv"}));
  // Lvl and glulam have the common material list and nothing of their own.
  const std::vector<std::string> common_material{"name", "id", "elastic_modulus", "shear_modulus",
                                                 "allowable_bending_stress", "allowable_tensile_stress"};
  EXPECT_EQ(names_of(properties_of(material_lvl())), common_material);
  EXPECT_EQ(names_of(properties_of(material_glulam())), common_material);
  // The rectangle section lists id before name, the reverse of the materials, so attribute order
  // is fixed per class and not shared across classes.
  EXPECT_EQ(names_of(properties_of(cross_section_rectangle())),
            (std::vector<std::string>{"id", "name", "area_cross_section", "moment_of_inertia_x",
                                      "moment_of_inertia_y", "moment_of_inertia_z", "sx", "height",
                                      "nominal_height", "width", "nominal_width"}));
  // Only the length and three positions are pinned for the 22 w-section names. That is enough to
  // catch an attribute added, dropped or moved across those points.
  const auto w = names_of(properties_of(cross_section_w()));
  ASSERT_EQ(w.size(), 22u);
  EXPECT_EQ(w[0], "id");
  EXPECT_EQ(w[10], "web_thickness");
  EXPECT_EQ(w[21], "d_over_Af");
  const auto plate = names_of(properties_of(plate_tpi95()));
  ASSERT_EQ(plate.size(), 16u);  // the plate's four once, then twelve of its own
  EXPECT_EQ((std::vector<std::string>(plate.begin(), plate.begin() + 5)),
            (std::vector<std::string>{"width", "height", "left", "top", "V_LRAA"}));
  EXPECT_EQ(plate.back(), "gusset_bonus");
  const auto splice = names_of(properties_of(splice_plate_tpi95()));
  ASSERT_EQ(splice.size(), 16u);
  // The splice plate's list starts with its own length, not with the plate's width, height, left
  // and top.
  EXPECT_EQ(splice[0], "length");
  EXPECT_EQ(splice[2], "allowable_tension");
  EXPECT_EQ(splice.back(), "debug_M_right");
  // For the longer lists only counts are checked, so any attribute added to or removed from these
  // classes shows up here.
  EXPECT_EQ(properties_of(member_plate()).size(), 9u);
  EXPECT_EQ(properties_of(node()).size(), 40u);
  EXPECT_EQ(properties_of(member()).size(), 53u);
  EXPECT_EQ(properties_of(in_span()).size(), 33u);
  EXPECT_EQ(names_of(properties_of(load_concentrated())),
            (std::vector<std::string>{"local_x", "force_x", "force_y", "moment_z"}));
  EXPECT_EQ(properties_of(load_joint()).size(), 6u);
  EXPECT_EQ(properties_of(load_uniform()).size(), 3u);
  EXPECT_EQ(properties_of(load_linearly_variable()).size(), 2u);
  // Systems and checks other than the end section carry no attributes.
  EXPECT_TRUE(properties_of(plane_frame()).empty());
  EXPECT_TRUE(properties_of(post_processor_in_span()).empty());
  EXPECT_TRUE(properties_of(post_processor_nds_2001(0, 1.0L)).empty());
  EXPECT_TRUE(properties_of(post_processor_glulam()).empty());
  EXPECT_TRUE(properties_of(post_processor_lvl()).empty());
  EXPECT_TRUE(properties_of(post_processor_steel_beam()).empty());
}

// A frame that holds a kind the program never creates prints it under its
// tag with its attributes, but the text does not read back: the factory
// knows none of those tags. Running such a check refuses rather than passes.
TEST(XmlModelPrinter, KindsNeverCreatedPrintButDoNotReadBack) {
  plane_frame frame;
  material_glulam glulam;
  glulam.set_id("glulam");
  // 1800000 appears as 1.8e+06 in the expected text, and the moduli left unset print their default
  // of 1.
  glulam.set_elastic_modulus(1800000);
  frame.add_material(glulam);
  frame.add_post_processor(post_processor_steel_beam());
  const std::string text = print_text(frame);
  // The compact layout indents two spaces per level and puts each element's open and close tags on
  // separate lines, even when it has no children.
  EXPECT_EQ(text,
            "<plane_frame>\n"
            "  <material_glulam name=\"\" id=\"glulam\" elastic_modulus=\"1.8e+06\" shear_modulus=\"1\" "
            "allowable_bending_stress=\"1\" allowable_tensile_stress=\"1\">\n"
            "  </material_glulam>\n"
            "  <post_processor_steel_beam>\n"
            "  </post_processor_steel_beam>\n"
            "</plane_frame>\n");
  // Reading the printed text back throws the factory's exception for the first tag it does not
  // know.
  EXPECT_THROW(stdplus::xml::read(text, element_factory()),
               stdplus::factory_default_error_policy<element>::exception);

  const post_processor_glulam glulam_check;
  const post_processor_lvl lvl_check;
  const post_processor_steel_beam steel_beam_check;
  // Each check is copied through clone(), so the copy keeps the original's dynamic class. Every
  // process call on the frame must throw, and ADD_FAILURE records a call that returns without
  // stopping the loop.
  for (const post_processor* check : std::initializer_list<const post_processor*>{&glulam_check, &lvl_check,
                                                                                  &steel_beam_check}) {
    const std::unique_ptr<post_processor> copy(check->clone());
    try {
      copy->process(frame);
      ADD_FAILURE() << tag_of(*check);
    } catch (const std::runtime_error& e) {
      // The message starts with the check's own tag, so the error shows which check in a frame
      // refused to run.
      EXPECT_EQ(std::string(e.what()), tag_of(*check) + ": this check is not defined in this program");
    }
  }
}

TEST(XmlModelPrinter, ValueTexts) {
  node n;  // index not set yet
  n.set_x(1234567);
  n.set_y(-1);
  n.set_z(1.0 / 3.0);
  n.set_restrain_x(true);
  const auto list = properties_of(n);
  // The unset index prints as a plain unsigned number, not as -1 and not as an empty value.
  EXPECT_EQ(list[0], (std::pair<std::string, std::string>{"index", "4294967295"}));
  // Numbers print with six significant digits: 1234567 becomes 1.23457e+06 and a third becomes
  // 0.333333. A reprinted model can therefore hold slightly different values from the one in
  // memory.
  EXPECT_EQ(list[1].second, "1.23457e+06");
  EXPECT_EQ(list[2].second, "-1");
  EXPECT_EQ(list[3].second, "0.333333");
  // Flags print as the digits 1 and 0, not as words; the reader accepts only those two texts.
  EXPECT_EQ(list[4].second, "1");
  EXPECT_EQ(list[5].second, "0");
  // squash_idx, near the end of the 40 node attributes, defaults to -1.
  EXPECT_EQ(list[38], (std::pair<std::string, std::string>{"squash_idx", "-1"}));

  material_wood empty_name;
  // An empty string value is still listed, so it prints as name="" rather than being left out.
  EXPECT_EQ(properties_of(empty_name)[0], (std::pair<std::string, std::string>{"name", ""}));

  cross_section_w w;
  // A long double of 0.00001 prints as 1e-05, in the same six-digit format as the doubles.
  w.set_Lu(0.00001L);
  EXPECT_EQ(properties_of(w)[20], (std::pair<std::string, std::string>{"Lu", "1e-05"}));

  // One visitor, two visits: the list grows.
  property_extracting_visitor v;
  const load_uniform u;
  u.accept(v);
  u.accept(v);
  // Each visit appends the three load_uniform attributes without clearing the list, so
  // properties_of builds a new visitor for every element.
  EXPECT_EQ(v.properties().size(), 6u);
}

TEST(XmlModelPrinter, EmptyFrame) {
  EXPECT_EQ(print_text(plane_frame()), "<plane_frame>\n</plane_frame>\n");
  // With no attributes, the one-per-line layout prints the same text as the compact one.
  EXPECT_EQ(print_text(plane_frame(), true), "<plane_frame>\n</plane_frame>\n");
}

TEST(XmlModelPrinter, ChildrenInTheirFixedOrder) {
  plane_frame frame;
  // The materials are added as web, top_chord, bottom_chord but print in id order, as the checks
  // after the outline confirm.
  for (const char* id : {"web", "top_chord", "bottom_chord"}) {
    material_wood m;
    m.set_id(id);
    frame.add_material(m);
  }
  cross_section_rectangle r;
  r.set_id("2x4");
  frame.add_cross_section(r);
  frame.add_post_processor(post_processor_in_span());
  node plain;
  plain.add_load(load_joint());
  frame.add_node(plain);
  node plated;
  // The splice plate is set before the plate, yet plate_tpi95 prints first, so a node's children
  // come out in a fixed order rather than the order they were attached.
  plated.set_splice_plate(splice_plate_tpi95());
  plate_tpi95 plate;
  plate.add_member_plate(member_plate());
  plated.set_plate(plate);
  frame.add_node(plated);
  member m;
  // Likewise, the in_span is added before the load, but the member prints its loads first.
  m.add_in_span(in_span());
  m.add_load(load_uniform());
  frame.add_member(m);

  // Rebuilds an outline from the printout. Each opening tag keeps its indentation and its name up
  // to the first blank or '>', and closing tags are skipped, so the expectation shows only the
  // nesting.
  std::string tags;
  std::istringstream lines(print_text(frame));
  for (std::string line; std::getline(lines, line);) {
    const auto start = line.find('<');
    if (line[start + 1] == '/') continue;
    const auto end = line.find_first_of(" >", start);
    tags += line.substr(0, start) + line.substr(start + 1, end - start - 1) + "\n";
  }
  EXPECT_EQ(tags,
            "plane_frame\n"
            "  material_wood\n"  // bottom_chord
            "  material_wood\n"  // top_chord
            "  material_wood\n"  // web
            "  cross_section\n"
            "  post_processor_in_span\n"
            "  node\n"
            "    load_joint\n"
            "  node\n"
            "    plate_tpi95\n"
            "      member_plate\n"
            "    splice_plate_tpi95\n"
            "  member\n"
            "    load_uniform\n"
            "    in_span\n");
  const std::string text = print_text(frame);
  // The id attributes confirm that the three material_wood lines are bottom_chord, top_chord and
  // web, in that order.
  EXPECT_LT(text.find("id=\"bottom_chord\""), text.find("id=\"top_chord\""));
  EXPECT_LT(text.find("id=\"top_chord\""), text.find("id=\"web\""));
}

TEST(XmlModelPrinter, LayoutOfOneElement) {
  load_linearly_variable load;
  load.set_force_x(0.5);
  load.set_force_y(-2);
  // 0.5 and -2 print without trailing zeros and without an exponent.
  EXPECT_EQ(print_text(load), "<load_linearly_variable force_x=\"0.5\" force_y=\"-2\">\n</load_linearly_variable>\n");
  // In the one-per-line layout each attribute starts a new line indented by one blank, and the '>'
  // stays on the last attribute's line.
  EXPECT_EQ(print_text(load, true),
            "<load_linearly_variable\n force_x=\"0.5\"\n force_y=\"-2\">\n</load_linearly_variable>\n");
  material_wood m;
  // The name holds a double quote, an ampersand and angle brackets, all of which the printer must
  // write as entities.
  m.set_name("2\"x4\" a & <b>");
  // Offset 15 is just past "<material_wood ": 1 for '<', 13 for the tag and 1 for the blank,
  // because name is the first attribute.
  EXPECT_EQ(print_text(m).find("name=\"2&quot;x4&quot; a &amp; &lt;b&gt;\""), 15u);
}

// Reading the example frame and printing it one attribute per line must reproduce the file byte
// for byte. Any change to number format, attribute order, child order or indentation breaks this
// test.
TEST(XmlModelPrinter, TheExampleFrameReadsAndPrintsToTheSameText) {
  const std::string text = load_text("xml_j1204.frame");
  ASSERT_FALSE(text.empty());
  auto frame = stdplus::xml::read(text, element_factory());
  EXPECT_EQ(print_text(*frame, true), text);

  // The compact form reads back to the same model too.
  const std::string compact = print_text(*frame, false);
  // Reading the compact text and printing it again one per line gives the same file text, so both
  // layouts carry the same values.
  auto again = stdplus::xml::read(compact, element_factory());
  EXPECT_EQ(print_text(*again, true), text);
}

TEST(XmlModelPrinter, AStreamThatFailsIsReported) {
  std::ofstream closed;  // never opened: every write fails
  // A stream that was never opened is in a failed state, and print reports this with
  // std::runtime_error instead of returning as if the text had been written.
  EXPECT_THROW(stdplus::xml::print(plane_frame(), closed, false), std::runtime_error);
}

}  // namespace
