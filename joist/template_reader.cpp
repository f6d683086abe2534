#include "joist/template_reader.h"

#include <new>
#include <stdexcept>
#include <string>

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

}  // namespace

std::unique_ptr<structure::plane_frame> read_plane_frame(std::string_view text,
                                                         const std::string& what) {
  std::unique_ptr<structure::element> root;
  try {
    counting_factory factory;
    root = stdplus::xml::read(text, factory);
  } catch (const std::bad_alloc&) {
    throw;
  } catch (const template_limit_exceeded& e) {
    throw std::runtime_error(what + " " + e.what());
  } catch (const std::exception& e) {
    throw std::runtime_error(what + " cannot be read: " +
                             stdplus::excerpt(e.what(), template_error_length));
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
