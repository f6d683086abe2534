// Nothing of a template is dropped without a word: an element or an
// attribute given twice (the reader would keep one of the two and drop the
// other), a member category, a material or a cross section of a kind that
// no check of the joist takes (its checks would go without a word), and a
// check of its own that a template cannot hold. Each is refused as the frame
// is read, naming the template, the line and what is at fault; where
// something is given twice, both lines. An archive's template alike, by the
// joist file's lines.

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_in_span.h"
#include "common/error_text.h"
#include "common/temp_folder.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/template_reader.h"
#include "joist_fixture.h"
#include "template_text_fixture.h"
#include "stdplus/excerpt.h"
#include "stdplus/xml/printer.h"

namespace {

using test_support::error_text;

const std::string what = "The template file \"/t/J1620.frame\"";

using template_text::built_frame;
using template_text::line_at;
using template_text::line_start;
using template_text::named;
using template_text::place_after;
using template_text::printed;
using template_text::refusal;
using template_text::text_line;

// The element whose tag stands at the place, from the start of its tag's
// line to the end of its end tag's line.
std::string element_at(const std::string& text, std::size_t place) {
  const std::size_t begin = line_start(text, place);
  std::size_t tag_end = place + 1;
  while (tag_end < text.size() && (std::isalnum(static_cast<unsigned char>(text[tag_end])) || text[tag_end] == '_'))
    ++tag_end;
  const std::string end_tag = "</" + text.substr(place + 1, tag_end - place - 1) + ">";
  const std::size_t end = text.find('\n', text.find(end_tag, place)) + 1;
  return text.substr(begin, end - begin);
}

// The text with a copy of the element at the place (changed by the edit)
// right after it.
std::string with_copy(const std::string& text, std::size_t place,
                      const std::function<std::string(std::string)>& edit = {}) {
  const std::string element = element_at(text, place);
  std::string copy = edit ? edit(element) : element;
  std::string result = text;
  return result.insert(line_start(text, place) + element.size(), copy);
}

class TemplateGivenOnce : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  static void expect_refused(const refusal& r) { template_text::expect_refused(r); }

  joist_fixture::settings_guard m_settings;
};

// Each element that the reader would keep once, given twice: a second
// truss plate or splice plate at a node took the first's place, and with
// it the member plates of the first (J1620's node 2 with its plate given
// again without web 27's member plate analysed with 77 failure lines
// instead of 81, and an archive saved from it lost the member plate for
// good; J1830's node 8 with a second splice plate lost three splice
// lines); a second material or cross section under an id was ignored,
// unread and unjudged (J1620's bottom_chord again with an elastic modulus
// of 1.7e+09, out of range, analysed as built); a node or member given
// again shifted every later one by one and was refused for what that did
// to a member or a plate; an attribute given again took the place of the
// first (web 27's category given again as "chord" took its plate checks
// away).
TEST_F(TemplateGivenOnce, AnElementOrAttributeGivenTwiceIsRefusedNamingBothLines) {
  std::vector<refusal> refusals;
  {
    const std::string text = printed("J1620");
    const std::size_t plate = place_after(text, {"<node\n", "index=\"2\"", "<plate_tpi95"});
    const std::string twice = with_copy(text, plate, [](std::string element) {
      const std::size_t web = element.find("member_id=\"27\"");
      const std::size_t begin = line_start(element, element.rfind("<member_plate", web));
      return element.erase(begin, element.find('\n', element.find("</member_plate>", web)) + 1 - begin);
    });
    // The second plate holds every member plate of the first but web 27's.
    const auto count = [](const std::string& in, const std::string& of) {
      std::size_t n = 0;
      for (std::size_t at = in.find(of); at != std::string::npos; at = in.find(of, at + 1)) ++n;
      return n;
    };
    ASSERT_EQ(count(twice, "<plate_tpi95"), count(text, "<plate_tpi95") + 1);
    ASSERT_EQ(count(twice, "member_id=\"27\""), count(text, "member_id=\"27\""));
    ASSERT_EQ(count(twice, "<member_plate"), count(text, "<member_plate") + 3);
    refusals.push_back({"a truss plate", "J1620", twice, line_at(twice, twice.find("<plate_tpi95", plate + 1)),
                        line_at(twice, plate), [](const std::string& first) {
                          return "node 2 (x = 12.75\", y = 0) is given a second truss plate, after the one at " +
                                 first + "; a node holds one truss plate";
                        }});
    // The first plate with a member plate that names no member: the plate
    // at fault is the second (the member plate went with the first, and
    // was blamed on the second).
    std::string first_without_id = twice;
    const std::size_t id = first_without_id.find(" member_id=\"4\"", plate);
    first_without_id.erase(first_without_id.rfind('\n', id), first_without_id.find('\n', id) - first_without_id.rfind('\n', id));
    refusals.push_back({"a truss plate after one whose member plate names no member", "J1620", first_without_id,
                        line_at(first_without_id, first_without_id.find("<plate_tpi95", plate + 1)),
                        line_at(first_without_id, plate), refusals.back().reason});
  }
  {
    const std::string text = printed("J1830");
    const std::size_t splice = place_after(text, {"<node\n", "index=\"8\"", "<splice_plate_tpi95"});
    const std::string twice = with_copy(text, splice);
    refusals.push_back({"a splice plate", "J1830", twice, line_at(twice, twice.find("<splice_plate_tpi95", splice + 1)),
                        line_at(twice, splice), [](const std::string& first) {
                          return "node 8 (x = 72\", y = 16.5\") is given a second splice plate, after the one at " +
                                 first + "; a node holds one splice plate";
                        }});
  }
  {
    const std::string text = printed("J1620");
    const std::size_t material = place_after(text, {"<material_wood"});
    const std::string twice = with_copy(text, material, [](std::string element) {
      const std::size_t at = element.find("elastic_modulus=\"") + 17;
      return element.replace(at, element.find('"', at) - at, "1.7e+09");
    });
    ASSERT_NE(twice.find("1.7e+09"), std::string::npos);
    const std::size_t first = twice.find("id=\"bottom_chord\"");
    refusals.push_back({"a material", "J1620", twice, line_at(twice, twice.find("id=\"bottom_chord\"", first + 1)),
                        line_at(twice, first), [](const std::string& first_line) {
                          return "the material \"bottom_chord\" is given a second time, after the one at " +
                                 first_line + "; a template gives each material once";
                        }});
  }
  {
    const std::string text = printed("J1620");
    const std::size_t section = place_after(text, {"<cross_section"});
    const std::string twice = with_copy(text, section);
    const std::size_t first = twice.find("id=\"2x4\"");
    refusals.push_back({"a cross section", "J1620", twice, line_at(twice, twice.find("id=\"2x4\"", first + 1)),
                        line_at(twice, first), [](const std::string& first_line) {
                          return "the cross section \"2x4\" is given a second time, after the one at " + first_line +
                                 "; a template gives each cross section once";
                        }});
  }
  {
    const std::string text = printed("J1620");
    const std::size_t node = place_after(text, {"<node\n", "index=\"2\""});
    const std::string twice = with_copy(text, text.rfind("<node", node));
    refusals.push_back({"a node", "J1620", twice, line_at(twice, twice.find("index=\"2\"", node + 1)),
                        line_at(twice, node), [](const std::string& first) {
                          return "node 2 (x = 12.75\", y = 0) is given a second time, after the one at " + first +
                                 "; a template gives each node once, numbered by its place among the nodes from 0";
                        }});
  }
  {
    const std::string text = printed("J1620");
    const std::size_t member = place_after(text, {"<member\n", "index=\"5\""});
    const std::string twice = with_copy(text, text.rfind("<member", member));
    refusals.push_back({"a member", "J1620", twice, line_at(twice, twice.find("index=\"5\"", member + 1)),
                        line_at(twice, member), [](const std::string& first) {
                          return "member 5 (node 2 to node 5) is given a second time, after the one at " + first +
                                 "; a template gives each member once, numbered by its place among the members from 0";
                        }});
  }
  {
    // Web 27's category again, as a chord's: its plate checks went.
    std::string text = printed("J1620");
    const std::size_t category = place_after(text, {"<member\n", "index=\"27\"", "category=\""});
    const std::size_t next_line = text.find('\n', category) + 1;
    text.insert(next_line, "   category=\"chord\"\n");
    refusals.push_back({"an attribute", "J1620", text, line_at(text, next_line), line_at(text, category),
                        [](const std::string& first) {
                          return "category is given a second time in its <member>, after the one at " + first +
                                 "; an element gives each attribute once";
                        }});
  }
  for (const refusal& r : refusals) expect_refused(r);
}

// An attribute given again in an element of more than 64 attributes (an
// in-span point takes any name; past 64 names the element's names are
// kept apart from the first 64): given again among the first 64, after
// them, or one of the first given again after them, it is refused naming
// both lines, as in any element.
TEST_F(TemplateGivenOnce, AnAttributeGivenTwiceInAnElementOfManyAttributesIsRefused) {
  struct row {
    std::size_t names;  // the names given once, a0, a1, ..., before the one given again
    std::size_t again;  // the one given again
  };
  const row rows[] = {{63, 5}, {64, 0}, {64, 63}, {80, 70}, {80, 2}};
  const std::string text = printed("J1620");
  std::vector<refusal> refusals;
  for (const row& r : rows) {
    std::string point = "    <in_span";
    for (std::size_t i = 0; i < r.names; ++i) point += "\n     a" + std::to_string(i) + "=\"0\"";
    point += "\n     a" + std::to_string(r.again) + "=\"1\">\n    </in_span>\n";
    const std::size_t member = place_after(text, {"<member\n", "index=\"27\""});
    const std::size_t end = text.rfind('\n', text.find("  </member>", member)) + 1;
    std::string given = text;
    given.insert(end, point);
    const std::size_t first = given.find("     a" + std::to_string(r.again) + "=\"0\"", end);
    const std::size_t again = given.find("     a" + std::to_string(r.again) + "=\"1\"", end);
    const std::string name = "a" + std::to_string(r.again);
    refusals.push_back({"an in-span point's attribute", "J1620", given, line_at(given, again), line_at(given, first),
                        [name](const std::string& earlier) {
                          return name + " is given a second time in its <in_span>, after the one at " + earlier +
                                 "; an element gives each attribute once";
                        }});
  }
  for (const refusal& r : refusals) expect_refused(r);
}

// A node's or a member's index is its place among its kind, counted
// from 0: one that gives another, not that of an earlier one, was dropped
// without a word (the members and plates go by the place).
TEST_F(TemplateGivenOnce, AnIndexOtherThanThePlaceIsRefused) {
  std::vector<refusal> refusals;
  {
    std::string text = printed("J1620");
    const std::size_t index = place_after(text, {"<node\n", "index=\"3\""});
    text.replace(index, 9, "index=\"5\"");
    refusals.push_back({"a node", "J1620", text, line_at(text, index), std::nullopt, [](const std::string&) {
                          return std::string("node 3 (x = 12.75\", y = 14.5\") gives the index 5; a template numbers "
                                             "its nodes by their place among the nodes, from 0");
                        }});
  }
  {
    std::string text = printed("J1620");
    const std::size_t index = place_after(text, {"<member\n", "index=\"5\""});
    text.replace(index, 9, "index=\"9\"");
    refusals.push_back({"a member", "J1620", text, line_at(text, index), std::nullopt, [](const std::string&) {
                          return std::string("member 5 (node 2 to node 5) gives the index 9; a template numbers its "
                                             "members by their place among the members, from 0");
                        }});
  }
  for (const refusal& r : refusals) expect_refused(r);
}

const std::string known_categories =
    "the checks know \"chord\", \"endpost\", \"endsection\", \"osb\", \"post\", \"weba\", \"webb\" and \"webc\"";

// A member whose category no check knows had its checks dropped without a
// word: J1620's web 27 written "Weba" (or diagonal, empty, left out)
// analysed with 73 failure lines instead of 81, its plate checks gone; a
// category that merely holds "web" had its plate checks but was no web
// to the member checks. Each is refused at the line that gives it (the
// member's tag where none is given); each category that the checks know
// reads.
TEST_F(TemplateGivenOnce, AMemberCategoryNoCheckKnowsIsRefused) {
  const std::string text = printed("J1620");
  const std::size_t category = place_after(text, {"<member\n", "index=\"27\"", "category=\""});
  const std::size_t value = category + 10;
  std::vector<refusal> refusals;
  for (const std::string given : {"Weba", "diagonal", "", "web", "Chord", "weba "}) {
    std::string damaged = text;
    damaged.replace(value, text.find('"', value) - value, given);
    refusals.push_back({"a category", "J1620", damaged, line_at(damaged, category), std::nullopt,
                        [given](const std::string&) {
                          return "member 27 has the category \"" + given + "\", which no check knows; " +
                                 known_categories;
                        }});
  }
  {
    std::string damaged = text;
    const std::size_t begin = line_start(text, category);
    damaged.erase(begin, text.find('\n', category) + 1 - begin);
    const std::size_t tag = damaged.rfind("<member", category);
    refusals.push_back({"no category", "J1620", damaged, line_at(damaged, tag), std::nullopt,
                        [](const std::string&) { return "member 27 gives no category; " + known_categories; }});
  }
  for (const refusal& r : refusals) expect_refused(r);

  // The categories of a web read on the web; each other one where its
  // member lies (template_parts_test.cpp).
  for (const std::string known : {"weba", "webb", "webc"}) {
    std::string given = text;
    given.replace(value, text.find('"', value) - value, known);
    EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(given, what); }), "no exception") << known;
  }
}

// The joist's member checks take members of wood with a rectangular
// section: a steel member went unchecked without a word, and a W shape
// stopped the analysis. A check that a template gives besides the joist's
// own ran beside them (the NDS check twice), and an archive saved from it
// did not open again; only the in-span check, which writes the same values
// again, is taken.
TEST_F(TemplateGivenOnce, AMemberOrACheckOfAKindNoCheckTakesIsRefused) {
  structure::material_steel steel;
  steel.set_id("steel");
  steel.set_elastic_modulus(29e6);
  steel.set_allowable_bending_stress(24000);
  steel.set_allowable_tensile_stress(24000);
  steel.set_Fv(14400);
  structure::cross_section_w w_shape;
  w_shape.set_id("W8x10");
  w_shape.set_area_cross_section(2.96);
  w_shape.set_moment_of_inertia_z(30.8);
  w_shape.set_sx(7.81);
  w_shape.set_width(3.94);
  w_shape.set_height(7.89);
  std::vector<refusal> refusals;
  {
    auto frame = built_frame("J1620");
    frame->add_material(steel);
    frame->member_at(3).set_material_id("steel");
    const std::string text = printed(*frame);
    refusals.push_back({"steel", "J1620", text,
                        line_at(text, place_after(text, {"<member\n", "index=\"3\"", "material_id="})), std::nullopt,
                        [](const std::string&) {
                          return std::string("the material_id \"steel\" of member 3 names a steel material; a "
                                             "joist's checks judge members of wood only");
                        }});
  }
  {
    auto frame = built_frame("J1620");
    frame->add_cross_section(w_shape);
    frame->member_at(3).set_cross_section_id("W8x10");
    const std::string text = printed(*frame);
    refusals.push_back({"a W shape", "J1620", text,
                        line_at(text, place_after(text, {"<member\n", "index=\"3\"", "cross_section_id="})),
                        std::nullopt, [](const std::string&) {
                          return std::string("the cross_section_id \"W8x10\" of member 3 names a W shape; a "
                                             "joist's checks judge rectangular sections only");
                        }});
  }
  for (const char* check : {"post_processor_nds_2001", "post_processor_steel"}) {
    std::string text = printed("J1620");
    const std::size_t node = text.find("  <node\n");
    text.insert(node, "  <" + std::string(check) + ">\n  </" + check + ">\n");
    refusals.push_back({check, "J1620", text, line_at(text, node), std::nullopt, [check](const std::string&) {
                          return "a template holds no <" + std::string(check) +
                                 ">: the joist gives every pass its own checks, and an archive could not keep it";
                        }});
  }
  for (const refusal& r : refusals) expect_refused(r);

  // The materials and sections that no member names are no one's checks.
  auto frame = built_frame("J1620");
  frame->add_material(steel);
  frame->add_cross_section(w_shape);
  frame->add_post_processor(structure::post_processor_in_span());
  EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(printed(*frame), what); }), "no exception");
}

// The reader never looks past the frame's end tag: a second frame given
// after the first (or anything else but blanks and comments) was dropped
// without a word. It is refused at its line.
TEST_F(TemplateGivenOnce, WhatFollowsTheFramesEndIsRefused) {
  const std::string text = printed("J1620");
  std::vector<refusal> refusals;
  for (const std::string after : {"<plane_frame>\n</plane_frame>\n", "<node\n   x=\"0\">\n</node>\n", "x\n"}) {
    const std::string given = text + "\n<!-- after the frame -->\n" + after;
    refusals.push_back({"after the frame", "J1620", given, line_at(given, text.size() + 27), std::nullopt,
                        [](const std::string&) {
                          return std::string("the template goes on after its frame's end tag; a template holds one "
                                             "frame and nothing after it");
                        }});
  }
  for (const refusal& r : refusals) expect_refused(r);
  EXPECT_EQ(error_text([&] { brindlast::read_plane_frame(text + "\n\n<!-- a comment -->\r\n  \n", what); }),
            "no exception");
}

// A member given twice as the frame's last (no member after it shifts),
// whichever way round it names its nodes, was analysed twice, its
// stiffness doubled; a node's squash_idx that names no
// node by its index took a node by its whole part (2.5 as node 2), or
// stopped the analysis naming no template. Each is refused at its line:
// the member at its tag, naming the earlier member's; the squash_idx at
// its own (a template links no squash block at all: the joist file's
// supports give them, template_parts_test.cpp).
TEST_F(TemplateGivenOnce, AMemberJoiningTheNodesOfAnotherOrASquashLinkToNoNodeIsRefusedAtItsLine) {
  std::vector<refusal> refusals;
  // Given again as it stands, and with its nodes swapped (from node 5 to
  // node 2: the same two nodes).
  for (const bool swapped : {false, true}) {
    auto frame = built_frame("J1620");
    structure::member again = frame->member_at(5);
    if (swapped) {
      again.set_from(5);
      again.set_to(2);
    }
    frame->add_member(again);
    const std::string text = printed(*frame);
    const auto member_tag = [&](std::size_t index) {
      std::size_t at = text.find("  <member\n");
      for (std::size_t i = 0; i < index; ++i) at = text.find("  <member\n", at + 1);
      return line_at(text, at + 2);
    };
    const std::string nodes = swapped ? "(node 5 to node 2)" : "(node 2 to node 5)";
    refusals.push_back({swapped ? "a member given twice, its nodes swapped" : "a member given twice", "J1620", text,
                        member_tag(47), member_tag(5), [nodes](const std::string& first) {
                          return "member 47 " + nodes + " joins the nodes that member 5 joins, the one at " + first +
                                 "; no two members of a joist's frame join the same two nodes (a member given twice "
                                 "is analysed twice)";
                        }});
  }
  for (const std::string index : {"2.5", "25", "-2", "1e+30"}) {
    std::string text = printed("J1620");
    const std::size_t squash = place_after(text, {"<node\n", "index=\"3\"", "squash_idx=\""});
    text.replace(squash + 12, text.find('"', squash + 12) - squash - 12, index);
    refusals.push_back({"a squash link to no node", "J1620", text, line_at(text, squash), std::nullopt,
                        [index](const std::string&) {
                          return "node 3 (x = 12.75\", y = 14.5\") gives the squash_idx " + index +
                                 ", which names no node; a template gives no supports, bearings, squash blocks or "
                                 "loads: the joist file does";
                        }});
  }
  for (const refusal& r : refusals) expect_refused(r);
}

}  // namespace
