#include "joist/template_reader.h"

#include <algorithm>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/chord_line.h"
#include "joist/frame_fault.h"
#include "joist/template_element_count.h"
#include "stdplus/excerpt.h"
#include "stdplus/xml/reader.h"

namespace brindlast {

namespace {

// The element factory, counting what it makes and the attributes read, so
// that a template with more nodes, members, elements or attributes than any
// joist's is refused as soon as the count is passed, before the rest of the
// document is read; each element it makes has the numbers that the file
// must give marked as not given (mark_numbers_to_give).
class counting_factory {
 public:
  using product_type = structure::element;

  std::unique_ptr<structure::element> create(const std::string& tag) {
    m_count.add(tag);
    std::unique_ptr<structure::element> made = element_factory().create(tag);
    // A number that frame_fault reads and the file leaves out is then
    // named as missing rather than taken as the element's default.
    mark_numbers_to_give(*made);
    return made;
  }
  void attribute_read() { m_count.add_attribute(); }

 private:
  template_element_count m_count;
};

// Whether a member from the first node to the second runs against the
// built-in templates' order: right to left, or downward on a vertical.
bool runs_backward(const structure::node& from, const structure::node& to) {
  return from.x() > to.x() || (from.x() == to.x() && from.y() > to.y());
}

// The line of the text (from 1, as an editor counts lines) that holds the
// place, and its text without its line end. A read that ran out of text
// stopped after the last line that gives anything: that line is named.
std::pair<std::size_t, std::string_view> line_at(std::string_view text, std::size_t place) {
  if (place >= text.size()) {
    const std::size_t last = text.find_last_not_of(" \t\r\n");
    place = last == std::string_view::npos ? 0 : last;
  }
  const std::size_t begin = place == 0 ? 0 : text.rfind('\n', place - 1) + 1;
  const std::size_t end = std::min(text.find_first_of("\r\n", begin), text.size());
  const auto line = static_cast<std::size_t>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(begin), '\n')) + 1;
  return {line, text.substr(begin, end - begin)};
}

}  // namespace

template_text_error::template_text_error(const std::string& what, std::size_t line, std::string_view line_text,
                                         const std::string& reader_error)
    : std::runtime_error(what + " cannot be read at line " + std::to_string(line) + " \"" +
                         stdplus::excerpt(line_text) + "\": " + stdplus::excerpt(reader_error, template_error_length)),
      m_line(line),
      m_reader_error(stdplus::excerpt(reader_error, template_error_length)) {}

std::unique_ptr<structure::plane_frame> read_plane_frame(std::string_view text,
                                                         const std::string& what) {
  std::unique_ptr<structure::element> root;
  std::size_t stopped_at = 0;
  try {
    counting_factory factory;
    root = stdplus::xml::read(text, factory, stopped_at);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const template_limit_exceeded& e) {
    throw std::runtime_error(what + " " + e.what());
  } catch (const std::exception& e) {
    const auto [line, line_text] = line_at(text, stopped_at);
    throw template_text_error(what, line, line_text, e.what());
  }
  auto* frame = dynamic_cast<structure::plane_frame*>(root.get());
  if (!frame) throw std::runtime_error(what + " is not a plane frame");
  // Every later use of the frame looks its members' nodes up by index. A
  // member may run either way between two nodes, but not from a node to
  // itself: it would have no length and no direction.
  for (auto m = frame->members_begin(); m != frame->members_end(); ++m) {
    if (m->from() >= frame->nodes_count() || m->to() >= frame->nodes_count())
      throw std::runtime_error(what + " has a member whose node does not exist");
    if (m->from() == m->to())
      throw std::runtime_error(what + " has member " + std::to_string(m->index()) + " from node " +
                               std::to_string(m->from()) + " to itself");
  }
  if (const std::string fault = chord_lines_fault(*frame); !fault.empty())
    throw std::runtime_error(what + " " + fault);
  // The analysis takes the frame's numbers as they stand: what it could
  // not take is refused here, by the template's name, not later in words
  // that blame the joist or name no file.
  if (const std::string fault = frame_fault(*frame); !fault.empty())
    throw std::runtime_error(what + " " + fault);
  // The checks tell a member's ends apart: which end of a web a plate grips
  // decides how its force counts toward the plate's tension, the height of
  // a member's start node its effective-length factor, and the results are
  // measured from the start. The loads along the chords are given in member
  // axes as for a member that runs left to right. Every member is turned to
  // run as the built-in templates give theirs, from its left node to its
  // right one (a vertical one upward), its own in-span loads with it, so
  // that a member checks alike whichever way the file gives it. The turn
  // keeps the member's index, so the plates that grip it keep gripping it.
  for (auto m = frame->members_begin(); m != frame->members_end(); ++m)
    if (runs_backward(m->from_node(), m->to_node())) m->reverse();
  root.release();
  return std::unique_ptr<structure::plane_frame>(frame);
}

}  // namespace brindlast
