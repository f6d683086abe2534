// Reading model documents: property setting, child attachment and the J1204
// example frame.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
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
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/structure_results.h"
#include "analysis/structure_space_frame.h"
#include "analysis/structure_space_truss.h"
#include "analysis/structure_system.h"

namespace {

using namespace structure;

// Parses a whole document with the shared factory and returns its root. Unknown tags, refused
// properties and refused children surface as exceptions.
std::unique_ptr<element> read_doc(const std::string& text) {
  return stdplus::xml::read(text, element_factory());
}

// Reads a document and returns its root as T, or throws if the root is of another class. On that
// throw the root is still owned by the base pointer and is freed as the stack unwinds.
template <class T>
std::unique_ptr<T> read_as(const std::string& text) {
  auto root = read_doc(text);
  T* typed = dynamic_cast<T*>(root.get());
  if (!typed) throw std::runtime_error("root of the wrong kind");
  // Ownership leaves root only after the cast has succeeded and just before the typed pointer
  // takes it, so the object is neither freed twice nor leaked.
  root.release();
  return std::unique_ptr<T>(typed);
}

// Turns a read into a string result: the message of any std::runtime_error thrown, or "(no error)"
// if the read succeeds. The factory's unknown-tag exception is caught here as well, as
// RefusedChildren's Node case shows.
std::string error_of(const std::string& text) {
  try {
    read_doc(text);
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "(no error)";
}

// Reads a test data file whole, in binary mode; a file that cannot be opened gives an empty
// string.
std::string load_text(const std::string& name) {
  std::ifstream in(std::string(BRINDLAST_TEST_DATA_DIR) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// ---------------------------------------------------------------------------
// The example frame

TEST(XmlModelReader, ReadsTheExampleFrame) {
  auto frame = read_as<plane_frame>(load_text("xml_j1204.frame"));

  std::vector<std::string> ids;
  // The expected ids are in alphabetical order, which is the order in which the frame iterates its
  // materials by id.
  for (auto i = frame->materials_begin(); i != frame->materials_end(); ++i) ids.push_back(i->first);
  EXPECT_EQ(ids, (std::vector<std::string>{"bottom_chord", "end_section", "post", "pseudo_member",
                                           "top_chord", "web"}));
  const auto& chord = dynamic_cast<const material_wood&>(*frame->find_material("bottom_chord"));
  EXPECT_EQ(chord.name(), "Bottom Chord");
  EXPECT_DOUBLE_EQ(chord.elastic_modulus(), 1.7e6);
  EXPECT_DOUBLE_EQ(chord.Emin(), 620000);
  // Kbe matches the default that a newly created material_wood holds.
  EXPECT_DOUBLE_EQ(chord.Kbe(), 0.439);

  const auto& section = dynamic_cast<const cross_section_rectangle&>(*frame->find_cross_section("2x4"));
  EXPECT_DOUBLE_EQ(section.moment_of_inertia_z(), 0.984375);
  EXPECT_EQ(section.nominal_width(), 4u);

  ASSERT_EQ(frame->nodes_count(), 9u);
  ASSERT_EQ(frame->members_count(), 15u);
  // node_at counts from zero, by each node's position in the document.
  const node& n2 = frame->node_at(2);
  EXPECT_DOUBLE_EQ(n2.x(), 12.75);
  EXPECT_DOUBLE_EQ(frame->node_at(8).y(), 10.375);
  // squash_idx is read as a floating value, here -1.
  EXPECT_DOUBLE_EQ(n2.squash_idx(), -1.0);
  // A node with no plate child has a null plate pointer.
  EXPECT_EQ(frame->node_at(0).plate(), nullptr);
  const auto* p = dynamic_cast<const plate_tpi95*>(n2.plate());
  ASSERT_NE(p, nullptr);
  EXPECT_DOUBLE_EQ(p->left(), -0.5);
  EXPECT_DOUBLE_EQ(p->top(), -2.5);
  EXPECT_DOUBLE_EQ(p->shear_value(), 709);
  std::vector<std::uint32_t> gripped;
  for (auto i = p->member_plates_begin(); i != p->member_plates_end(); ++i)
    gripped.push_back((*i)->member_id());
  EXPECT_EQ(gripped, (std::vector<std::uint32_t>{0, 4, 5, 11}));

  const member& m0 = frame->member_at(0);
  // Member 0 runs from node 2 to node 3; both are positions that can be passed to node_at.
  EXPECT_EQ(m0.from(), 2u);
  EXPECT_EQ(m0.to(), 3u);
  EXPECT_EQ(m0.category(), "endpost");
  EXPECT_EQ(m0.material_id(), "post");
  EXPECT_EQ(m0.cross_section_id(), "2x4");
  EXPECT_DOUBLE_EQ(m0.in_span_increment(), 0.1);
  // The last of the 15 members has index 14, its position in the document.
  EXPECT_EQ(frame->member_at(14).index(), 14u);
}

// ---------------------------------------------------------------------------
// Property setting

TEST(XmlModelReader, SetsPropertiesThroughTheBaseClassChain) {
  // A property may belong to the element's class or to a base class: id is set alongside Emin and
  // nominal_width. shape and e_min match no known name in these classes, yet the read goes on
  // without error.
  auto frame = read_as<plane_frame>(
      "<plane_frame>"
      "<cross_section id='2x4' nominal_width='4' width='3.5' shape='anything'/>"
      "<material_wood id='w' Emin='620000' e_min='5' elastic_modulus='1.7e+06'/>"
      "<material_steel id='s' Fy='36000' e_min='5' name=' A 36\n'/>"
      "</plane_frame>");
  const auto& section = dynamic_cast<const cross_section_rectangle&>(*frame->find_cross_section("2x4"));
  EXPECT_EQ(section.nominal_width(), 4u);
  EXPECT_DOUBLE_EQ(section.width(), 3.5);
  const auto& wood = dynamic_cast<const material_wood&>(*frame->find_material("w"));
  EXPECT_DOUBLE_EQ(wood.Emin(), 620000);
  EXPECT_DOUBLE_EQ(wood.elastic_modulus(), 1.7e6);
  const auto& steel = dynamic_cast<const material_steel&>(*frame->find_material("s"));
  EXPECT_DOUBLE_EQ(steel.Fy(), 36000);
  EXPECT_EQ(steel.name(), " A 36\n");  // text values keep blanks and line breaks
}

TEST(XmlModelReader, ValueTexts) {
  // x appears twice in this element. The attributes are applied in turn, so the later value 3 is
  // what the node keeps. The blanks in ' 0' and '1.7e+06 ' are accepted.
  auto n = read_as<node>(
      "<node index='7' restrain_x='1' restrain_y=' 0' x='12.5' y='1.7e+06 ' squash_idx='-1'"
      " has_been_checked='1' x='3'/>");
  EXPECT_TRUE(n->restrain_x());
  EXPECT_FALSE(n->restrain_y());
  EXPECT_DOUBLE_EQ(n->x(), 3);  // the later of two values
  EXPECT_DOUBLE_EQ(n->y(), 1.7e6);
  EXPECT_DOUBLE_EQ(n->squash_idx(), -1);
  EXPECT_EQ(n->index(), 7u);

  // category keeps its inner blank, as text values do.
  auto m = read_as<member>("<member from='2' length='\t12.5\n' category='web a'/>");
  EXPECT_DOUBLE_EQ(m->length(), 12.5);  // white space around the number is allowed
  EXPECT_EQ(m->category(), "web a");

  // Long double attributes accept the exponent form. T is compared within a tolerance because 1e-3
  // has no exact binary form.
  auto w = read_as<cross_section_w>("<cross_section_w d_over_Af='2.5' T='1e-3'/>");
  EXPECT_EQ(w->d_over_Af(), 2.5L);
  EXPECT_NEAR(static_cast<double>(w->T()), 1e-3, 1e-15);
}

TEST(XmlModelReader, IgnoredNames) {
  // The value of these factor names is not parsed: 'x' and '' would be refused for a number
  // property, yet they pass. The attributes that follow them still apply.
  auto m = read_as<member>(
      "<member repetitive_member_factor='1.15' beam_stability_factor='x' stress_duration_factor=''"
      " beta='1'/>");
  EXPECT_DOUBLE_EQ(m->beta(), 1);
  // An unknown name such as anything is also passed over on in_span, while its real properties are
  // set.
  auto p = read_as<in_span>("<in_span local_x='4' anything='x' Fb_CD='1.6'/>");
  EXPECT_DOUBLE_EQ(p->local_x(), 4);
  EXPECT_DOUBLE_EQ(p->Fb_CD(), 1.6);
}

// One malformed document and the exact message its read must throw.
struct error_case {
  const char* document;
  const char* message;
};

TEST(XmlModelReader, RefusedProperties) {
  // There are two kinds of refusal. The first is a name the element's classes do not take, which
  // includes a case change such as Index and a name valid only on another kind. The second is a
  // known name whose text does not parse as the property's type, which adds " - Invalid value"
  // before the class name.
  const error_case cases[] = {
      {"<cross_section depth='1'/>",
       "Error setting property \"depth\" to value \"1\" - Class Name:structure::cross_section_rectangle"},
      {"<material_steel Emin='1'/>",
       "Error setting property \"Emin\" to value \"1\" - Class Name:structure::material_steel"},
      {"<plane_frame count='2'/>",
       "Error setting property \"count\" to value \"2\" - Class Name:structure::plane_frame"},
      {"<beam spacing='16'/>",
       "Error setting property \"spacing\" to value \"16\" - Class Name:structure::beam"},
      {"<results start_time='2017-08-27:14:05:09'/>",
       "Error setting property \"start_time\" to value \"2017-08-27:14:05:09\" - Class "
       "Name:structure::results"},
      {"<post_processor_in_span name=''/>",
       "Error setting property \"name\" to value \"\" - Class Name:structure::post_processor_in_span"},
      {"<node Index='0'/>", "Error setting property \"Index\" to value \"0\" - Class Name:structure::node"},
      {"<plate_tpi95 length='3'/>",
       "Error setting property \"length\" to value \"3\" - Class Name:structure::plate_tpi95"},
      {"<splice_plate_tpi95 left='3'/>",
       "Error setting property \"left\" to value \"3\" - Class Name:structure::splice_plate_tpi95"},
      {"<load_uniform local_x='3'/>",
       "Error setting property \"local_x\" to value \"3\" - Class Name:structure::load_uniform"},
      // Values that are not of the property's type end the read.
      {"<node restrain_x='true'/>",
       "Error setting property \"restrain_x\" to value \"true\" - Invalid value - Class "
       "Name:structure::node"},
      {"<node restrain_x='2'/>",
       "Error setting property \"restrain_x\" to value \"2\" - Invalid value - Class Name:structure::node"},
      {"<node x='abc'/>",
       "Error setting property \"x\" to value \"abc\" - Invalid value - Class Name:structure::node"},
      {"<member from=''/>",
       "Error setting property \"from\" to value \"\" - Invalid value - Class Name:structure::member"},
      {"<cross_section nominal_width='4294967296'/>",
       "Error setting property \"nominal_width\" to value \"4294967296\" - Invalid value - Class "
       "Name:structure::cross_section_rectangle"},
      {"<cross_section_w Lu='x'/>",
       "Error setting property \"Lu\" to value \"x\" - Invalid value - Class Name:structure::cross_section_w"},
      // A value is wholly the number: read in part it would be another one
      // (1,700,000 as 1, 1.5 as node 1, -1 as the largest index).
      {"<material_wood elastic_modulus='1,700,000'/>",
       "Error setting property \"elastic_modulus\" to value \"1,700,000\" - Invalid value - Class "
       "Name:structure::material_wood"},
      {"<material_wood allowable_bending_stress='2,500 psi'/>",
       "Error setting property \"allowable_bending_stress\" to value \"2,500 psi\" - Invalid value - Class "
       "Name:structure::material_wood"},
      {"<member from='1.5'/>",
       "Error setting property \"from\" to value \"1.5\" - Invalid value - Class Name:structure::member"},
      {"<member to='-1'/>",
       "Error setting property \"to\" to value \"-1\" - Invalid value - Class Name:structure::member"},
      {"<member length='12.5in'/>",
       "Error setting property \"length\" to value \"12.5in\" - Invalid value - Class Name:structure::member"},
      {"<node restrain_x='1.0'/>",
       "Error setting property \"restrain_x\" to value \"1.0\" - Invalid value - Class Name:structure::node"},
      {"<node x='3 4'/>",
       "Error setting property \"x\" to value \"3 4\" - Invalid value - Class Name:structure::node"},
  };
  // The document is streamed into each failing expectation, so the output shows which case broke.
  for (const error_case& c : cases) EXPECT_EQ(error_of(c.document), c.message) << c.document;

  // A name or value of megabytes is quoted by its first 40 bytes.
  const std::string digits(5'000'000, '9');
  EXPECT_EQ(error_of("<node x='" + digits + "'/>"),
            "Error setting property \"x\" to value \"" + digits.substr(0, 40) +
                "...\" - Invalid value - Class Name:structure::node");
  // The million-letter name is refused as an unknown name, so its message has no Invalid value
  // part.
  const std::string name(1'000'000, 'q');
  EXPECT_EQ(error_of("<node " + name + "='1'/>"), "Error setting property \"" + name.substr(0, 40) +
                                                     "...\" to value \"1\" - Class Name:structure::node");
}

// ---------------------------------------------------------------------------
// Child attachment

std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

TEST(XmlModelReader, AttachesChildrenInDocumentOrder) {
  // One frame exercises each parent's attach rule: duplicate ids in the tables, replacement of
  // single children, appending to child lists, and renumbering of nodes and members.
  auto frame = read_as<plane_frame>(
      "<plane_frame>\n"
      "  <material id='a' name='first'/>\n"
      "  <material_wood id='a' name='second'/>\n"
      "  <cross_section_rectangle id='r'/>\n"
      "  <cross_section_w id='w'/>\n"
      "  <node index='7'>\n"
      "    <load_joint force_y='-1'/><load_joint force_y='-2'/>\n"
      "    <plate_tpi95 width='1'/>\n"
      "    <plate_tpi95 width='2'><member_plate member_id='3'/></plate_tpi95>\n"
      "    <splice_plate_tpi95 length='1'/><splice_plate_tpi95 length='2'/>\n"
      "  </node>\n"
      "  <node/>\n"
      "  <member index='5' from='0' to='1'>\n"
      "    <load_uniform force_y='-1'/><load_concentrated local_x='2'/>"
      "<load_linearly_variable force_y='-3'/><in_span local_x='1'/><in_span local_x='2'/>\n"
      "  </member>\n"
      "  <post_processor_in_span/>\n"
      "  <post_processor_nds_2001/>\n"
      "</plane_frame>\n");

  EXPECT_EQ(frame->find_material("a")->name(), "first");  // an id already present keeps its entry
  EXPECT_NE(frame->find_cross_section("r"), nullptr);
  // cross_section_w goes into the same section table as the rectangle, under its own id.
  EXPECT_NE(dynamic_cast<const cross_section_w*>(frame->find_cross_section("w")), nullptr);

  ASSERT_EQ(frame->nodes_count(), 2u);
  const node& n0 = frame->node_at(0);
  EXPECT_EQ(n0.index(), 0u);  // the position, whatever the document said
  EXPECT_EQ(frame->node_at(1).index(), 1u);
  ASSERT_EQ(std::distance(n0.loads_begin(), n0.loads_end()), 2);
  // Node loads are indexable as objects; the second one is the -2 load, so loads keep document
  // order.
  EXPECT_DOUBLE_EQ(n0.loads_begin()[1].force_y(), -2);
  ASSERT_NE(n0.plate(), nullptr);
  EXPECT_DOUBLE_EQ(n0.plate()->width(), 2);  // the later plate replaces the earlier
  // The member_plate nested in the replacing plate comes along with it.
  EXPECT_EQ(n0.plate()->member_plates_count(), 1u);
  ASSERT_NE(n0.splice_plate(), nullptr);
  // Splice plates follow the same rule: the later one, with length 2, is kept.
  EXPECT_DOUBLE_EQ(n0.splice_plate()->length(), 2);

  const member& m = frame->member_at(0);
  // The document's index 5 is replaced by the position 0, as with nodes.
  EXPECT_EQ(m.index(), 0u);
  // A member keeps all three member load kinds in one list, in document order, and its in_span
  // children in a separate list.
  ASSERT_EQ(std::distance(m.loads_begin(), m.loads_end()), 3);
  // Member loads are held as pointers, unlike node loads, so each entry is cast directly.
  EXPECT_NE(dynamic_cast<const load_uniform*>(m.loads_begin()[0]), nullptr);
  EXPECT_NE(dynamic_cast<const load_concentrated*>(m.loads_begin()[1]), nullptr);
  EXPECT_NE(dynamic_cast<const load_linearly_variable*>(m.loads_begin()[2]), nullptr);
  ASSERT_EQ(std::distance(m.in_spans_begin(), m.in_spans_end()), 2);
  EXPECT_DOUBLE_EQ(m.in_spans_begin()[1].local_x(), 2);

  // Checks are attached whatever their class.
  ASSERT_EQ(std::distance(frame->post_processors_begin(), frame->post_processors_end()), 2);
  EXPECT_NE(dynamic_cast<const post_processor_in_span*>(frame->post_processors_begin()[0]), nullptr);
  EXPECT_NE(dynamic_cast<const post_processor_nds_2001*>(frame->post_processors_begin()[1]), nullptr);
}

TEST(XmlModelReader, AnyReadableElementMayBeTheRoot) {
  EXPECT_NE(read_as<node>("<node/>"), nullptr);
  // An empty element reads as a default object whether it is self-closed or written with a closing
  // tag.
  EXPECT_NE(read_as<post_processor_in_span>("<post_processor_in_span></post_processor_in_span>"), nullptr);
  auto empty = read_as<plane_frame>("<plane_frame/>");
  EXPECT_EQ(empty->nodes_count(), 0u);
  // A beam accepts node children, unlike the other system kinds listed in RefusedChildren.
  EXPECT_NE(read_as<beam>("<beam><node/></beam>"), nullptr);
}

TEST(XmlModelReader, ResultsTakeTheirLastSystem) {
  // A results element keeps one system: each system child replaces the one before, so the beam
  // read last wins over the frame.
  auto run = read_as<results>("<results><plane_frame><node/></plane_frame><beam/></results>");
  ASSERT_NE(run->system(), nullptr);
  EXPECT_NE(dynamic_cast<const beam*>(run->system()), nullptr);
  // Each of these system tags is accepted as the system of a results element, including kinds that
  // refuse node children.
  for (const char* kind : {"plane_truss", "grid", "space_truss", "space_frame", "plane_frame"}) {
    auto r = read_as<results>(std::string("<results><") + kind + "/></results>");
    EXPECT_NE(r->system(), nullptr) << kind;
  }
}

// A child refused by its parent, named by their tags.
std::string refused(const char* parent, const char* child) {
  return std::string("<") + parent + "> cannot hold <" + child + ">";
}

TEST(XmlModelReader, RefusedChildren) {
  struct child_case {
    std::string document;
    std::string message;
  };
  // Parents refuse children of kinds they do not hold, and the message names both by tag. An
  // unknown tag gives the factory's message, and a mismatched closing tag gives the parser's
  // message naming both tags.
  const child_case cases[] = {
      {"<member><load_joint/></member>", refused("member", "load_joint")},
      {"<node><member_plate/></node>", refused("node", "member_plate")},
      {"<splice_plate_tpi95><member_plate/></splice_plate_tpi95>",
       refused("splice_plate_tpi95", "member_plate")},
      {"<plane_truss><node/></plane_truss>", refused("plane_truss", "node")},
      {"<grid><node/></grid>", refused("grid", "node")},
      {"<space_truss><node/></space_truss>", refused("space_truss", "node")},
      {"<space_frame><node/></space_frame>", refused("space_frame", "node")},
      {"<plane_frame><plane_frame/></plane_frame>", refused("plane_frame", "plane_frame")},
      {"<plane_frame><load_joint/></plane_frame>", refused("plane_frame", "load_joint")},
      {"<plane_frame><in_span/></plane_frame>", refused("plane_frame", "in_span")},
      {"<results><node/></results>", refused("results", "node")},
      {"<plate_tpi95><node/></plate_tpi95>", refused("plate_tpi95", "node")},
      {"<material_wood><node/></material_wood>", refused("material_wood", "node")},
      {"<post_processor_in_span><node/></post_processor_in_span>", refused("post_processor_in_span", "node")},
      // Nested as deep as the reader takes: the innermost pair is refused.
      {"<plane_frame>" + repeated("<node>", 30) + repeated("</node>", 30) + "</plane_frame>",
       refused("node", "node")},
      {"<plane_frame>\n<node>\n<Node/></node></plane_frame>",
       "Unknown object type id (\"Node\") passed to factory"},
      {"<plane_frame><node></member></plane_frame>", "Expected </node>.  Found </member>"},
  };
  // Every one of these errors reaches error_of as a std::runtime_error, whichever part of the read
  // raised it.
  for (const child_case& c : cases) EXPECT_EQ(error_of(c.document), c.message) << c.document;
}

}  // namespace
