/*
 * Tests the shared element factory, which turns a document tag into a new model object. Each known
 * tag must yield an object of the expected dynamic class, and material and cross_section are short
 * tags for material_wood and cross_section_rectangle. Any other tag, the empty one included,
 * throws the factory's exception carrying that tag. element_factory() must return one object on
 * every call.
 */
#include "analysis/structure_element_factory.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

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
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/structure_post_processor_steel.h"
#include "analysis/structure_results.h"
#include "analysis/structure_space_frame.h"
#include "analysis/structure_space_truss.h"
#include "analysis/structure_system.h"
#include "stdplus/demangle.h"

namespace {

// One expected mapping: a tag as written in a document, and the demangled class name that its
// created object must have.
struct tag_case {
  const char* tag;
  const char* class_name;
};

TEST(XmlElementFactory, CreatesTheClassOfEveryTag) {
  const tag_case cases[] = {
      {"in_span", "structure::in_span"},
      {"cross_section", "structure::cross_section_rectangle"},
      {"cross_section_rectangle", "structure::cross_section_rectangle"},
      {"cross_section_w", "structure::cross_section_w"},
      {"material", "structure::material_wood"},
      {"material_wood", "structure::material_wood"},
      {"material_steel", "structure::material_steel"},
      {"member", "structure::member"},
      {"node", "structure::node"},
      {"load_uniform", "structure::load_uniform"},
      {"load_concentrated", "structure::load_concentrated"},
      {"load_joint", "structure::load_joint"},
      {"load_linearly_variable", "structure::load_linearly_variable"},
      {"beam", "structure::beam"},
      {"plane_truss", "structure::plane_truss"},
      {"plane_frame", "structure::plane_frame"},
      {"plate_tpi95", "structure::plate_tpi95"},
      {"splice_plate_tpi95", "structure::splice_plate_tpi95"},
      {"grid", "structure::grid"},
      {"space_truss", "structure::space_truss"},
      {"space_frame", "structure::space_frame"},
      {"results", "structure::results"},
      {"member_plate", "structure::member_plate"},
      {"post_processor_in_span", "structure::post_processor_in_span"},
      {"post_processor_nds_2001", "structure::post_processor_nds_2001"},
      {"post_processor_steel", "structure::post_processor_steel"},
  };
  for (const tag_case& c : cases) {
    // The dynamic type is compared through its demangled name, so a factory returning a base or
    // sibling class fails here even if the object would be usable.
    auto made = element_factory().create(c.tag);
    // ASSERT ends the test before a null result would be dereferenced on the next line.
    ASSERT_NE(made, nullptr) << c.tag;
    const structure::element& element = *made;
    EXPECT_EQ(stdplus::type_name(typeid(element)), c.class_name) << c.tag;
  }
}

TEST(XmlElementFactory, ShortNamesMakeDefaultObjects) {
  for (const char* tag : {"material", "material_wood"}) {
    auto made = element_factory().create(tag);
    // Both tags must give a wood material holding the same Kbe default. The reference dynamic_cast
    // throws std::bad_cast if the object is of any other class.
    EXPECT_DOUBLE_EQ(dynamic_cast<structure::material_wood&>(*made).Kbe(), 0.439) << tag;
  }
}

TEST(XmlElementFactory, UnknownTagsRaiseWithTheTagQuoted) {
  // Case-changed tags, classes the factory has no tag for, and the empty string must all throw;
  // FAIL marks a create that returns instead.
  for (const std::string tag : {"Node", "post_processor_end_section", "material_lvl", "material_glulam",
                                 "post_processor_glulam", "post_processor_lvl", "post_processor_steel_beam", ""}) {
    try {
      element_factory().create(tag);
      FAIL() << tag;
    } catch (const stdplus::factory_default_error_policy<structure::element>::exception& e) {
      // The message quotes the tag inside parentheses and double quotes, and id() returns the tag
      // unchanged.
      EXPECT_EQ(std::string(e.what()), "Unknown object type id (\"" + tag + "\") passed to factory");
      EXPECT_EQ(e.id(), tag);
    }
  }
}

// Equal addresses show that every call hands back one shared factory instance.
TEST(XmlElementFactory, IsOneObject) { EXPECT_EQ(&element_factory(), &element_factory()); }

}  // namespace
