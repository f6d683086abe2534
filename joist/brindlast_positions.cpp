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
#include "joist/place_rule.h"
#include "joist/plate_covers.h"
#include "joist/right_most_top_node.h"
#include "stdplus/length.h"

namespace brindlast {
namespace {

// Which chord node takes an item typed at frame x: one within the snap
// distance of the settings, or one within node_merge_distance unless that
// would carry the item onto an end section's limit or across it (the end
// sections' checks decide by the side of the limit a node lies on, so an
// item stays on the side where it was typed; one typed exactly at a limit
// acts there). Of two that may, the nearer; on a tie the one nearer the end
// the position is measured from, so that a joist and its mirror image find
// mirrored nodes. Places, distances and limits are compared as typed
// (place_rule.h).
class node_rule {
 public:
  node_rule(long double x, end_type end, long double snap, long double stock_length)
      : m_x(x),
        m_end(end),
        m_snap(snap),
        m_limits{end_section_length, stock_length - end_section_length} {}

  // Whether an item at x may act at a node at node_x.
  bool may_take(long double node_x) const {
    const long double distance = std::fabs(m_x - node_x);
    if (place_at_or_before(distance, m_snap)) return true;
    return place_at_or_before(distance, node_merge_distance) && !crosses_limit(node_x);
  }

  // Whether a move from x to node_x reaches a limit that x is not at.
  bool crosses_limit(long double node_x) const {
    for (const long double limit : m_limits) {
      if (same_place(m_x, limit)) continue;
      if (place_before(m_x, limit) ? place_at_or_before(limit, node_x) : place_at_or_before(node_x, limit))
        return true;
    }
    return false;
  }

  // The node of the two (either may be null) that takes the item, or null.
  structure::node* choose(structure::node* a, structure::node* b) const {
    if (a && !may_take(a->x())) a = nullptr;
    if (b && !may_take(b->x())) b = nullptr;
    if (!a || !b) return a ? a : b;
    const long double to_a = std::fabs(m_x - a->x());
    const long double to_b = std::fabs(m_x - b->x());
    if (!same_place(to_a, to_b)) return to_a < to_b ? a : b;
    const bool a_first = m_end == end_type::right ? a->x() > b->x() : a->x() < b->x();
    return a_first ? a : b;
  }

 private:
  long double m_x;
  end_type m_end;
  long double m_snap;
  long double m_limits[2];
};

// The chord node that takes an item at frame x where no chord member
// holds x (chord_node_at's case of a cut chord).
structure::node& node_beside(structure::plane_frame& frame, long double x, long double position, end_type end,
                             chord_type chord, bool plate_snap, const node_rule& rule) {
  // No chord member holds x: a missing member cut the chord there (x lies
  // on the joist), or the frame has no such chord. The chord nodes that
  // face x from either side serve it by the rule of the nodes of a member.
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
  if (structure::node* taken = rule.choose(before, after)) return *taken;
  if (plate_snap) {
    if (before && plate_covers(x, *before)) return *before;
    if (after && plate_covers(x, *after)) return *after;
  }
  throw exception_no_member_available(position, exception_no_member_available::chord_cut, end);
}

}  // namespace

long double brindlast::position_x(const std::string& position, end_type end,
                                  std::string_view field) const {
  return position_x_value(length_field(field, position), end);
}

long double brindlast::position_x_value(long double position, end_type end) const {
  if (end == end_type::left) {
    // Position 0 of a 12 in trimmed end is the first node that survives it.
    if (position == 0 && m_left_trim == 12) return end_section_length;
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

bool brindlast::beyond_span(long double position) const {
  return !place_at_or_before(position, m_span);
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

  if (place_before(x, end_section_length) || place_before(m_stock_length - end_section_length, x))
    snap = config::instance().snap_end_section();
  const node_rule rule(x, end, stdplus::parse_length_specification(snap), m_stock_length);

  if (found >= 0) {
    structure::member& the_member = frame.member_at(static_cast<std::uint32_t>(found));
    structure::node& start = the_member.from_node();
    structure::node& finish = the_member.to_node();
    const long double low = std::min<long double>(start.x(), finish.x());
    const long double high = std::max<long double>(start.x(), finish.x());
    if (place_at_or_before(low, x) && place_at_or_before(x, high)) {
      if (structure::node* taken = rule.choose(&start, &finish)) return *taken;
      if (plate_snap) {
        if (plate_covers(x, start)) return start;
        if (plate_covers(x, finish)) return finish;
      }
      // A member without length is not split.
      if (!(low < high))
        throw exception_no_member_available(position, exception_no_member_available::chord_cut,
                                            end);
      // No chord member is made shorter than node_merge_distance: within
      // it of an end that may not take the item (a limit's node, or one
      // across a limit), the member is split that far from that end, on
      // the item's side; where the other end is nearer than that to the
      // split, the other end takes the item.
      long double at = x;
      for (structure::node* refused : {&start, &finish}) {
        structure::node& other = refused == &start ? finish : start;
        if (!place_before(std::fabs(x - refused->x()), node_merge_distance)) continue;
        at = refused->x() + (x < refused->x() ? -node_merge_distance : node_merge_distance);
        if (place_before(std::fabs(at - other.x()), node_merge_distance)) return other;
      }
      if (created) *created = true;
      return the_member.split(at - start.x());
    }
  }
  return node_beside(frame, x, position, end, chord, plate_snap, rule);
}

}  // namespace brindlast
