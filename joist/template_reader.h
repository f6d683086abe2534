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

// The XML reader's refusal of a template's text, with the line of the text
// where the read stopped (from 1, as an editor counts lines; a read that
// ran out of text names the last line that gives anything):
//   <what> cannot be read at line <n> "<the line, cut>": <the reader's error, cut>
class template_text_error : public std::runtime_error {
 public:
  template_text_error(const std::string& what, std::size_t line, std::string_view line_text,
                      const std::string& reader_error);
  std::size_t line() const { return m_line; }
  // The reader's error, cut.
  const std::string& reader_error() const { return m_reader_error; }

 private:
  std::size_t m_line;
  std::string m_reader_error;
};

// The plane frame of the document held whole in the text (an empty text
// raises the reader's "Expected '<'"). what names the template at the
// start of a sentence ("The template file \"/t/J1210.frame\"", "The joist
// file's template").
// Raises template_text_error where the reader refuses the text:
//   <what> cannot be read at line <n> "<the line>": <the reader's error, cut>
// and std::runtime_error
//   <what> <template_limit_exceeded's text>, as soon as a count of
//   template_element_count is passed, the rest unread:
//   The joist file's template has more nodes than any joist (over 10000)
//   <what> is not a plane frame
//   <what> has a member whose node does not exist
//   <what> has member <index> from node <index> to itself
//   <what> <chord_lines_fault's text>: a frame whose bottom chord is not at
//   y 0, or with a horizontal member or a node between its two chords:
//   The template file "/t/J1612.frame" has member 31 at y = 2" between its
//   chords (y = 0 and y = 14.5"): a horizontal member lies along the bottom
//   chord or the top chord
//   <what> <frame_fault's text>: a member of zero length, an in-span
//   increment that the in-span check refuses, a node that no member uses,
//   nodes out of their order, a section, material or plate number out of
//   its range:
//   The template file "/t/J1620.frame" has node 25 (x = 100", y = 0) that
//   no member uses; every node of a joist's frame is an end of its members
// A member may name its nodes in either order; one given against the
// built-in templates' order (right to left, or downward on a vertical) is
// turned to run from its left node to its right one (upward), its in-span
// loads with it (structure::member::reverse), so that the checks, which
// tell a member's ends apart, and the loads that the joist puts along its
// chords in the axes of a member that runs left to right, take it alike
// whichever way the file gives it.
std::unique_ptr<structure::plane_frame> read_plane_frame(std::string_view text,
                                                         const std::string& what);

}  // namespace brindlast

#endif
