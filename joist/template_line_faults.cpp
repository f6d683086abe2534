/*
 * Finds the first fault of a read frame that its line can name. The faults are a node or member
 * number or load that the joist file owns, a second member joining the same two nodes, and a
 * category that a member's place contradicts. Each finder returns a template_line_fault holding
 * the element's index and the attribute or child tag at fault; the template reader looks that up
 * in the text to report the line. place_of classifies a member by geometry alone, and
 * categories_of maps each place to the categories allowed there.
 */
#include "joist/template_line_faults.h"

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_system.h"
#include "joist/brindlast.h"
#include "joist/frame_extents.h"
#include "joist/frame_fault.h"
#include "joist/place_rule.h"

namespace brindlast {

namespace {

using element_kind = template_line_fault::element_kind;

// Builds a fault with no earlier member and nothing to follow it, the shape of every fault except
// a member given twice.
template_line_fault fault_at(element_kind element, std::uint32_t index, std::string_view attribute,
                             std::string_view child, std::string reason) {
  return {element, index, attribute, child, std::move(reason), std::nullopt, {}};
}

std::string member_text(const structure::member& m) {
  return "member " + std::to_string(m.index()) + " (node " + std::to_string(m.from()) + " to node " +
         std::to_string(m.to()) + ")";
}

// What a template's own would do, after what it gives.
constexpr const char* given_by_the_joist_file =
    "; a template gives no supports, bearings, squash blocks or loads: the joist file does";
constexpr const char* worked_out_by_the_analysis =
    "; a template gives none: the analysis works it out from the joist file's supports and loads";

// One number of a node that a template must leave at its default, and
// what a value of the file's would be.
struct node_number {
  const char* attribute;
  // Reads the number from a node. The captureless lambda made by NODE_NUMBER converts to this
  // plain function pointer.
  double (*value)(const structure::node&);
  // The default; a value equal to it, compared exactly, passes.
  double none;
  const char* what;  // after the value: ", a support"
  const char* why;
};

// #name turns the accessor's name into the attribute text, so NODE_NUMBER(z, ...) pairs the
// attribute "z" with a call to n.z().
#define NODE_NUMBER(name, none, what, why) \
  node_number { #name, [](const structure::node& n) -> double { return n.name(); }, none, what, why }

// The order here decides which number is named when a node gives several: z first, then the
// restraints, and so on down.
const node_number node_numbers[] = {
    NODE_NUMBER(z, 0, "",
                "; a joist's frame lies in its plane, at z = 0 (a z changes the length of every member at the node)"),
    NODE_NUMBER(restrain_x, 0, ", a support", given_by_the_joist_file),
    NODE_NUMBER(restrain_y, 0, ", a support", given_by_the_joist_file),
    NODE_NUMBER(restrain_z, 0, ", a support", given_by_the_joist_file),
    NODE_NUMBER(restrain_rotate_x, 0, ", a support", given_by_the_joist_file),
    NODE_NUMBER(restrain_rotate_y, 0, ", a support", given_by_the_joist_file),
    NODE_NUMBER(restrain_rotate_z, 0, ", a support", given_by_the_joist_file),
    NODE_NUMBER(bearing_length, 0, ", a support's bearing", given_by_the_joist_file),
    NODE_NUMBER(squash_block, 0, ", a squash block", given_by_the_joist_file),
    NODE_NUMBER(squash_idx, -1, ", a squash block's link", given_by_the_joist_file),
    NODE_NUMBER(surcharge_y, 0, ", a squash block's load", worked_out_by_the_analysis),
    NODE_NUMBER(has_been_checked, 0, ", which skips its bearing check", worked_out_by_the_analysis),
};

#undef NODE_NUMBER

// Returns the first table number that differs from its default, and only then a joint load. A node
// that gives both restrain_y and a load is named for restrain_y.
std::optional<template_line_fault> node_given_fault(const structure::system& frame, const structure::node& n) {
  for (const node_number& number : node_numbers) {
    const double value = number.value(n);
    if (value == number.none) continue;
    std::string what = number.what;
    // A link names a node by its index; one that names none takes a node
    // by its whole part, or stops the analysis.
    if (std::string_view(number.attribute) == "squash_idx") {
      // The link's text names a node only when squash_link gives an index below nodes_count equal
      // to the value read. For example, squash_idx 3 in a 10-node frame reads " to node 3", while
      // squash_idx 12 reads ", which names no node".
      const std::optional<std::uint32_t> link = n.squash_link();
      what = link && *link < frame.nodes_count() && static_cast<double>(*link) == value
                 ? what + " to node " + std::to_string(*link)
                 : ", which names no node";
    }
    return fault_at(element_kind::node, n.index(), number.attribute, {},
                    node_text(n) + " gives the " + number.attribute + " " + exact_text(value) + what + number.why);
  }
  // The child tag lets the reader point at the <load_joint> line rather than at the node's tag.
  if (n.loads_begin() != n.loads_end())
    return fault_at(element_kind::node, n.index(), {}, "load_joint",
                    node_text(n) + " is given a joint load" + given_by_the_joist_file);
  return std::nullopt;
}

std::string_view load_tag(const structure::load_in_span& load) {
  // The casts are tried in this order; any other in-span load is named linearly variable.
  if (dynamic_cast<const structure::load_uniform*>(&load)) return "load_uniform";
  if (dynamic_cast<const structure::load_concentrated*>(&load)) return "load_concentrated";
  return "load_linearly_variable";
}

std::optional<template_line_fault> member_given_fault(const structure::member& m) {
  if (m.loads_begin() != m.loads_end()) {
    // Only the first load is named; one is enough to refuse the template.
    const std::string_view tag = load_tag(**m.loads_begin());
    return fault_at(element_kind::member, m.index(), {}, tag,
                    member_text(m) + " is given a load (<" + std::string(tag) + ">)" + given_by_the_joist_file);
  }
  const auto given = [&](std::string_view attribute, double value, const char* what) {
    return fault_at(element_kind::member, m.index(), attribute, {},
                    member_text(m) + " gives the " + std::string(attribute) + " " + exact_text(value) + what +
                        worked_out_by_the_analysis);
  };
  // total_load is checked before stiff_buckle_length, so a member giving both is named for
  // total_load.
  if (m.total_load() != 0) return given("total_load", m.total_load(), ", the sum of its loads");
  if (m.stiff_buckle_length() != 0)
    return given("stiff_buckle_length", m.stiff_buckle_length(), ", a chord's length past its support");
  return std::nullopt;
}

// The categories of a member at each place.
constexpr std::string_view chord_kinds[] = {"chord"};
constexpr std::string_view joist_end_kinds[] = {"endsection"};
constexpr std::string_view end_upright_kinds[] = {"endpost"};
constexpr std::string_view end_slanting_kinds[] = {"osb"};
constexpr std::string_view upright_kinds[] = {"post", "weba", "webb", "webc"};
constexpr std::string_view slanting_kinds[] = {"weba", "webb", "webc"};

// The slanting case falls out of the switch to the final return, so every path returns a list.
std::span<const std::string_view> categories_of(member_place place) {
  switch (place) {
    case member_place::chord:
      return chord_kinds;
    case member_place::joist_end:
      return joist_end_kinds;
    case member_place::end_upright:
      return end_upright_kinds;
    case member_place::end_slanting:
      return end_slanting_kinds;
    case member_place::upright:
      return upright_kinds;
    case member_place::slanting:
      break;
  }
  return slanting_kinds;
}

// "chord"; "weba", "webb" or "webc".
std::string categories_text(std::span<const std::string_view> categories) {
  std::string text;
  for (std::size_t i = 0; i < categories.size(); ++i)
    text += (i == 0 ? "" : i + 1 == categories.size() ? " or " : ", ") + ("\"" + std::string(categories[i]) + "\"");
  return text;
}

}  // namespace

// Every node is checked before any member, so a faulty node is reported even when an
// earlier-placed member is faulty too.
std::optional<template_line_fault> joist_given_fault(const structure::system& frame) {
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    if (std::optional<template_line_fault> fault = node_given_fault(frame, *n)) return fault;
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m)
    if (std::optional<template_line_fault> fault = member_given_fault(*m)) return fault;
  return std::nullopt;
}

std::optional<template_line_fault> members_twice_fault(const structure::system& frame) {
  // Maps each joined pair of nodes to the first member joining them. Reserving ahead keeps the
  // inserts from rehashing.
  std::unordered_map<std::uint64_t, std::uint32_t> joined;
  joined.reserve(frame.members_count());
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const std::uint64_t low = std::min(m->from(), m->to());
    const std::uint64_t high = std::max(m->from(), m->to());
    // The smaller node index goes into the high 32 bits, so 3 to 7 and 7 to 3 share the key
    // 3<<32|7. emplace keeps the first member's index and reports whether it added one.
    const auto [first, added] = joined.emplace(low << 32 | high, m->index());
    if (added) continue;
    // The reason ends with "the one at "; the reader fills in the earlier member's line, then
    // appends the text that follows it.
    return template_line_fault{element_kind::member, m->index(), {}, {},
                               member_text(*m) + " joins the nodes that member " + std::to_string(first->second) +
                                   " joins, the one at ",
                               first->second,
                               "; no two members of a joist's frame join the same two nodes (a member given twice "
                               "is analysed twice)"};
  }
  return std::nullopt;
}

member_place place_of(const structure::member& m, double left_end, double right_end) {
  const structure::node& from = m.from_node();
  const structure::node& to = m.to_node();
  // The y values are compared exactly; this relies on every node lying exactly on a chord line.
  if (from.y() == to.y()) return member_place::chord;
  const double low = std::min(from.x(), to.x());
  const double high = std::max(from.x(), to.x());
  // Places by the place rule: a member whose ends lie a rounding's width
  // apart in x stands upright, one within it of an end of the frame there.
  const bool upright = same_place(low, high);
  const auto section = static_cast<double>(end_section_length);
  // A member lies in an end section when its right x is at or before the left end plus
  // end_section_length, or its left x is at or after the right end minus it.
  if (place_at_or_before(high, left_end + section) || place_at_or_before(right_end - section, low)) {
    if (!upright) return member_place::end_slanting;
    // An upright at either frame end is the end block; anywhere else inside the section it is an
    // end post.
    return same_place(low, left_end) || same_place(high, right_end) ? member_place::joist_end
                                                                   : member_place::end_upright;
  }
  return upright ? member_place::upright : member_place::slanting;
}

bool category_fits(member_place place, std::string_view category) {
  const std::span<const std::string_view> categories = categories_of(place);
  // Matches exactly, case included.
  return std::find(categories.begin(), categories.end(), category) != categories.end();
}

std::optional<template_line_fault> member_kind_fault(const structure::system& frame) {
  // An empty frame has no extents to place members by, so nothing is judged.
  if (frame.nodes_count() == 0) return std::nullopt;
  const extents box = frame_extents(frame);
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const member_place place = place_of(*m, box.min_x, box.max_x);
    if (category_fits(place, m->category())) continue;
    const double low = std::min(m->from_node().x(), m->to_node().x());
    const double high = std::max(m->from_node().x(), m->to_node().x());
    // Within an end section, which one; else not within any.
    const std::string section =
        place == member_place::end_upright || place == member_place::end_slanting
            ? std::string(", within the ") +
                  (place_at_or_before(high, box.min_x + static_cast<double>(end_section_length)) ? "left" : "right") +
                  " end section"
            : ", not within an end section";
    std::string lies;
    if (place == member_place::chord)
      lies = "lies along the " + std::string(m->from_node().y() == 0 ? "bottom" : "top") + " chord";
    else if (place == member_place::joist_end)
      lies = "stands upright at the joist's " + std::string(same_place(low, box.min_x) ? "left" : "right") +
             " end (x = " + place_text(low) + ")";
    else if (place == member_place::end_upright || place == member_place::upright)
      lies = "stands upright at x = " + place_text(low) + section;
    else {
      // places_apart writes the two x values so that they read differently.
      const auto [from_text, to_text] = places_apart(low, high);
      lies = "slants from x = " + from_text + " to " + to_text + section;
    }
    // Pointing at "category" lets the reader report the line that gives it.
    return fault_at(element_kind::member, m->index(), "category", {},
                    member_text(*m) + " has the category \"" + m->category() + "\", but it " + lies +
                        ": a member there is " + categories_text(categories_of(place)));
  }
  // Every member fits its place.
  return std::nullopt;
}

}  // namespace brindlast
