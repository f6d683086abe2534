#ifndef JOIST_TEMPLATE_READER_H
#define JOIST_TEMPLATE_READER_H

// Reading a structural template (a plane-frame document) from a template
// file, a built-in resource or a joist archive, with errors that say which
// template is at fault and cut the reader's text to a readable length.

#include <cstddef>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace structure {
class plane_frame;
}

namespace brindlast {

// The longest text of the XML reader's error that a message quotes.
inline constexpr std::size_t template_error_length = 200;

// A line of a template's text as a refusal names it: line 12 "<the line,
// cut>".
std::string named_line(std::size_t line, std::string_view line_text);

// The refusal of a template's text at a line of the text (from 1, as an
// editor counts lines; a read that ran out of text names the last line
// that gives anything):
//   <what> cannot be read at line <n> "<the line, cut>": <the reason>
// The reason is the XML reader's error, cut, or what the template gives
// that the joist cannot take. A refusal of something given twice names the
// earlier line too, within the reason:
//   ... : <before>line <m> "<the earlier line, cut>"<after>
class template_text_error : public std::runtime_error {
 public:
  template_text_error(const std::string& what, std::size_t line, std::string_view line_text,
                      const std::string& reader_error);
  template_text_error(const std::string& what, std::size_t line, std::string_view line_text,
                      const std::string& before, std::size_t earlier_line, std::string_view earlier_text,
                      const std::string& after);
  std::size_t line() const { return m_line; }
  // The reason, cut, as this text names the earlier line.
  const std::string& reader_error() const { return m_reader_error; }
  // The earlier line that the reason names (0: none), and the reason's text
  // before and after it, so that a caller that keeps the text's lines
  // elsewhere (an archive) can name it as it names the line.
  std::size_t earlier_line() const { return m_earlier_line; }
  const std::string& before() const { return m_before; }
  const std::string& after() const { return m_after; }

 private:
  std::size_t m_line;
  std::string m_reader_error;
  std::size_t m_earlier_line = 0;
  std::string m_before;
  std::string m_after;
};

// The plane frame of the document held whole in the text (an empty text
// raises the reader's "Expected '<'"). what names the template at the
// start of a sentence ("The template file \"/t/J1210.frame\"", "The joist
// file's template").
// Raises template_text_error where the reader refuses the text:
//   <what> cannot be read at line <n> "<the line>": <the reader's error, cut>
// (a value whose quote is left open, or closed by the other quote, at its
// attribute's line: the value of x opens with " and is not closed on its
// line); and std::runtime_error
//   <what> <template_limit_exceeded's text>, as soon as a count of
//   template_element_count is passed, the rest unread:
//   The joist file's template has more nodes than any joist (over 10000)
//   <what> is not a plane frame
// Then, once the document reads whole, template_text_error at the line of
// what the template gives twice, or of a kind that the joist takes
// nowhere, which the frame would keep once, or drop, without a word (the
// first in the text): an attribute of an element given twice; a second
// truss plate or splice plate at a node; a second material or cross
// section under one id; a node or a member whose index is not its place
// among its kind (given twice where it is an earlier one's); a check of
// its own (<post_processor_nds_2001>, <post_processor_steel>: the joist
// gives every pass its own, and an archive could not keep them):
//   The template file "/t/J1620.frame" cannot be read at line 280 "
//   <plate_tpi95": node 2 (x = 12.75", y = 0) is given a second truss
//   plate, after the one at line 218 "    <plate_tpi95"; a node holds one
//   truss plate
// and std::runtime_error
//   <what> has a member whose node does not exist
//   <what> has member <index> from node <index> to itself
// and template_text_error at the line that gives it (the member's tag where
// it is not given) for a member whose material_id or cross_section_id names
// nothing of the frame, a material of steel or a W shape (the joist's
// checks judge wood members of rectangular section only), or whose
// category no check knows (known_member_categories):
//   The template file "/t/J1620.frame" cannot be read at line 3912 "
//   category="Weba"": member 27 has the category "Weba", which no check
//   knows; the checks know "chord", "endpost", ... and "webc"
// and template_text_error at the line that gives it, for what the joist
// file gives and a template's own would give every pass without a word
// (joist_given_fault: a restraint, a bearing length, a squash block or
// link, a joint or member load, a z other than 0, ...):
//   The template file "/t/J1620.frame" cannot be read at line 1108 "
//   restrain_y="1"": node 11 (x = 108", y = 0) gives the restrain_y 1, a
//   support; a template gives no supports, bearings, squash blocks or
//   loads: the joist file does
// and std::runtime_error
//   <what> <chord_lines_fault's text>: a frame whose bottom chord is not at
//   y 0, or with a horizontal member or a node between its two chords:
//   The template file "/t/J1612.frame" has member 31 at y = 2" between its
//   chords (y = 0 and y = 14.5"): a horizontal member lies along the bottom
//   chord or the top chord
// and template_text_error at the later member's tag, naming the earlier
// one's, for two members that join the same two nodes
// (members_twice_fault); and std::runtime_error
//   <what> <frame_fault's text>: a member of zero length, an in-span
//   increment that the in-span check refuses, a node that no member uses,
//   nodes out of their order, a section, material or plate number out of
//   its range, a member plate that names no member of its node:
//   The template file "/t/J1620.frame" has node 25 (x = 100", y = 0) that
//   no member uses; every node of a joist's frame is an end of its members
// and template_text_error at its category for a member whose category its
// place contradicts (member_kind_fault):
//   ... member 27 (node 2 to node 4) has the category "chord", but it
//   slants from x = 12.75" to 24", not within an end section: a member
//   there is "weba", "webb" or "webc"
// A Ctrl-Z (one or more) at the very end of the text, which old editors
// left there, is no part of it, as in a joist file.
// A member may name its nodes in either order; one given against the
// built-in templates' order (right to left, or downward on a vertical) is
// turned to run from its left node to its right one (upward)
// (structure::member::reverse), so that the checks, which tell a member's
// ends apart, and the loads that the joist puts along its chords in the
// axes of a member that runs left to right, take it alike whichever way
// the file gives it.
std::unique_ptr<structure::plane_frame> read_plane_frame(std::string_view text,
                                                         const std::string& what);

// The member categories that the checks know, in the order of their
// texts: "chord" (a chord, top or bottom by its start node), "endpost"
// (the built-in templates' end posts: checked as members, their plates
// skipped), "endsection" (the end blocks), "osb" (the end blocks'
// diagonals), "post" (a post: its plates checked as a web's), "weba",
// "webb", "webc" (webs). A template's member of any other is refused, and
// so is one whose category its place contradicts (template_line_faults.h:
// category_fits).
inline constexpr std::string_view known_member_categories[] = {"chord", "endpost", "endsection", "osb",
                                                                "post",  "weba",    "webb",       "webc"};

}  // namespace brindlast

#endif
