#ifndef JOIST_TEMPLATE_LINE_FAULTS_H
#define JOIST_TEMPLATE_LINE_FAULTS_H

// What a template's frame gives that the joist cannot take as it stands,
// found on the frame as read and named at the element or attribute that
// gives it, so that the template reader can refuse it at the text's line
// (template_reader.h).
//
// A template is the joist's frame and no more: its members, nodes, plates,
// materials and sections. The joist file gives the supports, their
// bearings and squash blocks, and the loads; a pass applies them to a copy
// of the template. What a template gave of these of its own acted in every
// pass without a word: a restraint was a support that no list shows (J1620
// with node 11 restrained vertically analysed on three supports, 33
// failure lines instead of 81), a squash link sent a node's load past
// every member (48 lines), a bearing length hid the crushing failures at
// the supports, a load was added to every pass and drawn nowhere, and a z
// other than 0 changed the length of every member at its node. A member's
// category tells the checks what the member is: given to a member of
// another kind, it took that member's checks away (a web written "chord",
// "endpost", "endsection" or "osb" lost its plate checks, a chord written
// "endsection" its axial and combined checks, a web written "post" half
// its plate ratios and its place in the missing web). The frame's
// geometry tells the kinds apart, as every built-in template lays them
// out (member_place).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace structure {
class member;
class system;
}  // namespace structure

namespace brindlast {

// A fault of a template's frame and where it stands: on a node or member
// (by its place among its kind), at one of its attributes or at a child
// element of its (a load, by its tag), or at the element's tag where
// neither is named; and what is wrong, as a clause that names the node or
// member ("node 11 (x = 120\", y = 0) gives restrain_y 1, ...").
struct template_line_fault {
  enum class element_kind { node, member };
  element_kind element;
  std::uint32_t index;
  std::string_view attribute;  // the attribute at fault, if any
  std::string_view child;      // the tag of the child at fault, if any
  std::string reason;
  // A second member that joins the same two nodes: the earlier one, whose
  // tag the refusal names between the reason and what follows it.
  std::optional<std::uint32_t> earlier;
  std::string after;
};

// The first node (in their order), else the first member, that gives what
// the joist file gives, or what the analysis works out from it:
//   a node's z other than 0;
//   a restraint (restrain_x, restrain_y, restrain_z, restrain_rotate_x,
//   restrain_rotate_y, restrain_rotate_z) set;
//   a bearing_length other than 0;
//   a squash block (squash_block set), a squash link (a squash_idx other
//   than -1, to a node or to none) or a squash block's load (surcharge_y
//   other than 0);
//   has_been_checked set (the bearing check passes a node so marked over);
//   a joint load (<load_joint>), a member's load (<load_uniform>,
//   <load_concentrated>, <load_linearly_variable>), a member's total_load
//   (the end-section check adds the loads onto it) or stiff_buckle_length
//   (the supports set it where a chord overhangs them) other than 0.
// What a solve works out afresh is taken whatever the file gives (the
// equivalent and total joint loads, the reactions, the displacements, the
// bearing stress, a member's length, direction, stiffness, end actions and
// in-span points, the plates' ratios); so are the values that nothing
// reads (a member's fv_prime, fb_prime, fbrg_prime, lu, cl, rb and
// is_in_cant_left or is_in_cant_right, a member plate's check values), and
// a member's effective_length, which every pass resets.
std::optional<template_line_fault> joist_given_fault(const structure::system& frame);

// The first member that joins the nodes an earlier member joins (a member
// given twice, analysed twice, its stiffness doubled), at its tag.
std::optional<template_line_fault> members_twice_fault(const structure::system& frame);

// Where a member lies, as the kinds of member tell it apart: along a chord
// line; at an end of the joist, upright; upright or slanting within an end
// section (up to end_section_length from an end of the frame, 12.75");
// upright or slanting across the chords elsewhere. Places are compared by
// the place rule (place_rule.h): ends within 1e-9" of one x stand upright
// (an end post head at 12.7500000001" over its foot at 12.75"), and so
// near an end of the frame at it. Every node of the frame lies on one of
// its two chord lines (chord_lines_fault), exactly: along a chord is one y.
enum class member_place { chord, joist_end, end_upright, end_slanting, upright, slanting };
member_place place_of(const structure::member& m, double left_end, double right_end);

// Whether the category is one of a member at the place: "chord" along a
// chord; "endsection" (the end block) upright at an end of the joist;
// "endpost" upright within an end section, "osb" slanting there; "weba",
// "webb", "webc" across the chords outside the end sections, and "post"
// there upright.
bool category_fits(member_place place, std::string_view category);

// The first member whose category its place contradicts, at its category:
//   member 27 (node 2 to node 4) has the category "endpost", but it slants
//   from x = 12.75" to 24", not within an end section: a member there is
//   "weba", "webb" or "webc"
// Called on a frame whose members' nodes exist, whose nodes lie on its two
// chord lines and whose members have a length.
std::optional<template_line_fault> member_kind_fault(const structure::system& frame);

}  // namespace brindlast

#endif
