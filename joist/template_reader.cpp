#include "joist/template_reader.h"

#include <algorithm>
#include <cstdint>
#include <new>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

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
// must give marked as not given (mark_numbers_to_give). It also notes the
// member plates that give no member_id, by their node and their place
// among the node's member plates (a member_id has no value to mark: every
// number is one a file may give).
class counting_factory {
 public:
  using product_type = structure::element;

  std::unique_ptr<structure::element> create(const std::string& tag) {
    m_count.add(tag);
    settle_member_plate();
    std::unique_ptr<structure::element> made = element_factory().create(tag);
    // A number that frame_fault reads and the file leaves out is then
    // named as missing rather than taken as the element's default.
    mark_numbers_to_give(*made);
    if (tag == "node") {
      ++m_nodes;
      m_member_plates = 0;
    } else if (tag == "plate_tpi95") {
      // A later plate of a node takes the place of an earlier one.
      m_member_plates = 0;
    } else if (tag == "member_plate") {
      ++m_member_plates;
      m_reading_member_plate = true;
      m_member_id_given = false;
    }
    return made;
  }
  void attribute_read(std::string_view name, std::size_t) {
    m_count.add_attribute();
    if (m_reading_member_plate && name == "member_id") m_member_id_given = true;
  }

  // The member plates read without a member_id, in document order.
  const std::vector<member_plate_place>& without_member_id() {
    settle_member_plate();
    return m_without_member_id;
  }

 private:
  // The member plate whose attributes were read last has them all once
  // another element starts or the document ends.
  void settle_member_plate() {
    if (m_reading_member_plate && !m_member_id_given && m_nodes > 0)
      m_without_member_id.push_back({m_nodes - 1, m_member_plates - 1});
    m_reading_member_plate = false;
  }

  template_element_count m_count;
  std::uint32_t m_nodes = 0;
  std::size_t m_member_plates = 0;
  bool m_reading_member_plate = false;
  bool m_member_id_given = false;
  std::vector<member_plate_place> m_without_member_id;
};

// The element factory that finds where one member stands in a text that
// reads: the place of its tag's "<" and of the attribute named, if given.
class member_locating_factory {
 public:
  using product_type = structure::element;

  member_locating_factory(std::uint32_t member, std::string_view attribute)
      : m_member(member), m_attribute(attribute) {}

  std::unique_ptr<structure::element> create(const std::string& tag) {
    m_in_member = tag == "member" && m_members++ == m_member;
    if (m_in_member) m_place = m_element;
    return element_factory().create(tag);
  }
  void element_at(std::size_t place) { m_element = place; }
  void attribute_read(std::string_view name, std::size_t place) {
    if (m_in_member && name == m_attribute) {
      m_place = place;
      m_found = true;
    }
  }
  std::size_t place() const { return m_place; }
  // Whether the member gives the attribute.
  bool found() const { return m_found; }

 private:
  std::uint32_t m_member;
  std::string_view m_attribute;
  std::uint32_t m_members = 0;
  bool m_in_member = false;
  std::size_t m_element = 0;
  std::size_t m_place = 0;
  bool m_found = false;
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

// The first member whose material_id or cross_section_id names nothing of
// the frame, refused at the line of the text that gives the id (the
// member's tag where it gives none): the analysis would stop at it naming
// no file, line or member.
void check_member_references(const structure::plane_frame& frame, std::string_view text,
                             const std::string& what) {
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const auto refused = [&](std::string_view attribute, const std::string& id, const char* kind) {
      member_locating_factory locate(m->index(), attribute);
      stdplus::xml::read(text, locate);
      const auto [line, line_text] = line_at(text, locate.place());
      const std::string member = "member " + std::to_string(m->index());
      throw template_text_error(what, line, line_text,
                                !locate.found() ? member + " names no " + kind + " (no " + std::string(attribute) + ")"
                                           : "the " + std::string(attribute) + " \"" + stdplus::excerpt(id) +
                                                 "\" of " + member + " names no " + kind + " of the template");
    };
    if (!frame.find_material(m->material_id())) refused("material_id", m->material_id(), "material");
    if (!frame.find_cross_section(m->cross_section_id()))
      refused("cross_section_id", m->cross_section_id(), "cross section");
  }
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
  counting_factory factory;
  try {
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
  check_member_references(*frame, text, what);
  if (const std::string fault = chord_lines_fault(*frame); !fault.empty())
    throw std::runtime_error(what + " " + fault);
  // The analysis takes the frame's numbers as they stand: what it could
  // not take is refused here, by the template's name, not later in words
  // that blame the joist or name no file.
  if (const std::string fault = frame_fault(*frame, factory.without_member_id()); !fault.empty())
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
