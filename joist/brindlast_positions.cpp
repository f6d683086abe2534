// Positions on the joist: position texts to frame x, chord nodes at a
// position, and the unit conversions of floor loads.

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/chord_member_at.h"
#include "joist/exception_no_member_available.h"
#include "joist/existing_chord_node.h"
#include "joist/left_most_top_node.h"
#include "joist/length_field.h"
#include "joist/plate_covers.h"
#include "joist/right_most_top_node.h"
#include "stdplus/length.h"

namespace brindlast {
namespace {

// Length of the end sections at both ends of every template.
constexpr long double end_section = 12.75L;

}  // namespace

long double brindlast::position_x(const std::string& position, end_type end,
                                  std::string_view field) const {
  return position_x_value(length_field(field, position), end);
}

long double brindlast::position_x_value(long double position, end_type end) const {
  if (end == end_type::left) {
    // Position 0 of a 12 in trimmed end is the first node that survives it.
    if (position == 0 && m_left_trim == 12) return end_section;
    return position + m_left_trim;
  }
  if (end == end_type::right) return m_span - position + m_left_trim;
  throw std::runtime_error("position off joist");
}

long double brindlast::position_at(long double x, end_type end) const {
  if (end == end_type::left) return x - m_left_trim;
  if (end == end_type::right) return m_span + m_left_trim - x;
  throw std::runtime_error("position off joist");
}

bool brindlast::within_trim_zone(long double position, end_type end) const {
  if (position > 12) return false;
  long double zone = 0;
  if (end == end_type::left)
    zone = 12 - m_left_trim;
  else if (end == end_type::right)
    zone = 12 - m_right_trim;
  return position < zone;
}

long double brindlast::psf_to_pli(long double value) const { return value * m_spacing / 144; }

long double brindlast::plf_to_lbs(long double value) const { return value * m_spacing / 12; }

structure::node& brindlast::chord_node_at(structure::plane_frame& frame, long double position,
                                          end_type end, chord_type chord, bool plate_snap,
                                          std::string snap, bool* created) const {
  long double x = position_x_value(position, end);

  const structure::node& right =
      frame.node_at(existing_chord_node(right_most_top_node(frame), chord_type::top));
  if (x > right.x()) x = right.x();
  const structure::node& left =
      frame.node_at(existing_chord_node(left_most_top_node(frame), chord_type::top));
  if (x < left.x()) x = left.x();

  const int found = chord_member_at(frame, x, chord, end, m_left_trim, m_right_trim, m_span);

  if (x < end_section || x > m_stock_length - end_section)
    snap = config::instance().snap_end_section();
  const long double tolerance =
      std::max(stdplus::parse_length_specification(snap), node_merge_distance);

  if (found >= 0) {
    structure::member& the_member = frame.member_at(static_cast<std::uint32_t>(found));
    structure::node& start = the_member.from_node();
    structure::node& finish = the_member.to_node();
    const long double low = std::min<long double>(start.x(), finish.x());
    const long double high = std::max<long double>(start.x(), finish.x());
    if (low <= x && x <= high) {
      // The nearer end serves (the start when both are as near), so that a
      // place and its mirror image find mirrored nodes.
      const long double to_start = std::fabs(x - start.x());
      const long double to_finish = std::fabs(x - finish.x());
      if (to_start <= tolerance && to_start <= to_finish) return start;
      if (to_finish <= tolerance) return finish;
      if (plate_snap) {
        if (plate_covers(x, start)) return start;
        if (plate_covers(x, finish)) return finish;
      }
      // A member without length is not split.
      if (!(low < high))
        throw exception_no_member_available(position, exception_no_member_available::chord_cut,
                                            end);
      if (created) *created = true;
      return the_member.split(x - start.x());
    }
  }
  return node_beside(frame, x, position, end, chord, plate_snap, tolerance);
}

structure::node& brindlast::node_beside(structure::plane_frame& frame, long double x,
                                        long double position, end_type end, chord_type chord,
                                        bool plate_snap, long double tolerance) const {
  // No chord member holds x: a missing member cut the chord there (x lies
  // on the joist), or the frame has no such chord. The chord nodes that
  // face x from either side serve it within the snap distance, the nearer
  // first (the left one when both are as near), whichever end the position
  // was measured from.
  const chord_neighbours beside = chord_members_beside(frame, x, chord);
  if (beside.before < 0 && beside.after < 0)
    throw exception_no_member_available(position, exception_no_member_available::past_end, end);
  const auto facing = [&frame](int index, bool high_end) -> structure::node* {
    if (index < 0) return nullptr;
    structure::member& m = frame.member_at(static_cast<std::uint32_t>(index));
    structure::node& a = m.from_node();
    structure::node& b = m.to_node();
    return (a.x() < b.x()) == high_end ? &b : &a;
  };
  structure::node* before = facing(beside.before, true);
  structure::node* after = facing(beside.after, false);
  const long double to_before = before ? x - before->x() : 0;
  const long double to_after = after ? after->x() - x : 0;
  if (before && to_before <= tolerance && !(after && to_after < to_before)) return *before;
  if (after && to_after <= tolerance) return *after;
  if (plate_snap) {
    if (before && plate_covers(x, *before)) return *before;
    if (after && plate_covers(x, *after)) return *after;
  }
  throw exception_no_member_available(position, exception_no_member_available::chord_cut, end);
}

}  // namespace brindlast
