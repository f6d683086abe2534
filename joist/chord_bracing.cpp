#include "joist/chord_bracing.h"

#include <cstdint>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_system.h"
#include "joist/chord_line.h"

namespace brindlast {
namespace {

constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

// What meets at a node: every member, and the chord members in line that
// end at it from the left and start at it to the right. Every node lies on
// one chord line, so the chord members at a node are all of its chord.
struct node_ends {
  std::uint32_t members = 0;
  std::uint32_t chord_left = 0;
  std::uint32_t chord_right = 0;
  std::uint32_t right_member = none;
};

// Whether a support holds the node: a restraint, or a squash block, at the
// node held or at the other chord's node it bears on.
bool held(const structure::node& n) {
  return n.is_restrained() || n.squash_block() || n.has_squash_link();
}

// Whether the chord's run goes on over the node: one chord member in line
// on each side, and a node the program put in, or one that only those two
// members join and nothing holds.
bool run_goes_on(const structure::node& n, const node_ends& ends) {
  if (ends.chord_left != 1 || ends.chord_right != 1) return false;
  return n.made_by_split() || (ends.members == 2 && !held(n));
}

// The walk along a frame's chords.
class chord_walk {
 public:
  explicit chord_walk(structure::system& frame)
      : m_nodes(frame.nodes_begin()),
        m_members(frame.members_begin()),
        m_node_count(frame.nodes_count()),
        m_member_count(static_cast<std::uint32_t>(frame.members_end() - frame.members_begin())),
        m_ends(m_node_count) {}

  // Counts what meets at each node, in one pass over the members.
  void count() {
    const auto members_end = m_members + m_member_count;
    for (auto m = m_members; m != members_end; ++m) {
      const std::uint32_t from = m->from();
      const std::uint32_t to = m->to();
      if (from >= m_node_count || to >= m_node_count) continue;
      node_ends& at_from = m_ends[from];
      node_ends& at_to = m_ends[to];
      ++at_from.members;
      if (to == from) continue;
      ++at_to.members;
      const structure::node& a = m_nodes[from];
      const structure::node& b = m_nodes[to];
      if (!is_chord(a, b)) continue;
      const bool rightward = a.x() <= b.x();
      node_ends& at_left = rightward ? at_from : at_to;
      ++at_left.chord_right;
      at_left.right_member = static_cast<std::uint32_t>(m - m_members);
      ++(rightward ? at_to : at_from).chord_left;
    }
  }

  // Gives every chord member the length of its run. A run starts at each
  // chord member whose left node it does not go on over, and takes the
  // members that follow it to the right.
  void set_run_lengths() {
    for (std::uint32_t first = 0; first < m_member_count; ++first) {
      std::uint32_t left, right;
      if (!chord_ends(first, left, right) || run_goes_on(m_nodes[left], m_ends[left])) continue;

      long double length = 0;
      unsigned panels = 0;
      bool new_panel = true;
      std::uint32_t m = first;
      for (std::uint32_t steps = 0; steps < m_member_count; ++steps) {
        if (new_panel) {
          length += m_members[m].effective_length();
          ++panels;
        }
        chord_ends(m, left, right);
        if (!run_goes_on(m_nodes[right], m_ends[right])) break;
        new_panel = !m_nodes[right].made_by_split();
        m = m_ends[right].right_member;
      }
      if (panels < 2) continue;

      // The same walk again, giving every member of the run its length.
      const auto run_length = static_cast<double>(length);
      m = first;
      for (std::uint32_t steps = 0; steps < m_member_count; ++steps) {
        m_members[m].set_effective_length(run_length);
        chord_ends(m, left, right);
        if (!run_goes_on(m_nodes[right], m_ends[right])) break;
        m = m_ends[right].right_member;
      }
    }
  }

 private:
  // Whether the member between the nodes is a chord member (chord_line.h):
  // only a horizontal one can be, and the chord line decides which chord's.
  static bool is_chord(const structure::node& a, const structure::node& b) {
    if (a.y() != b.y()) return false;
    return is_chord_member(a, b, on_chord_line(a.y(), chord_type::bottom) ? chord_type::bottom : chord_type::top);
  }

  // Whether the member is a chord member, and its left and
  // right nodes, whichever way it is given.
  bool chord_ends(std::uint32_t member, std::uint32_t& left, std::uint32_t& right) const {
    const std::uint32_t from = m_members[member].from();
    const std::uint32_t to = m_members[member].to();
    if (from >= m_node_count || to >= m_node_count || from == to) return false;
    const structure::node& a = m_nodes[from];
    const structure::node& b = m_nodes[to];
    if (!is_chord(a, b)) return false;
    const bool rightward = a.x() <= b.x();
    left = rightward ? from : to;
    right = rightward ? to : from;
    return true;
  }

  structure::system::node_list::iterator m_nodes;
  structure::system::member_list::iterator m_members;
  std::uint32_t m_node_count;
  std::uint32_t m_member_count;
  std::vector<node_ends> m_ends;
};

// Whether some node of the frame (not one a split made) joins two chord
// panels in line: exactly two members meet there, both horizontal, one on
// each side, and nothing holds it. Without such a node every run is one
// panel and keeps its length, as in every built-in template; this look,
// one pass over the members without a chord test or an allocation for the
// frames of a joist, is all a pass build pays then.
bool frame_joins_panels(const structure::system& frame) {
  struct meets {
    std::uint32_t count;
    std::uint32_t members[2];
  };
  constexpr std::uint32_t small = 256;
  const std::uint32_t node_count = frame.nodes_count();
  meets on_stack[small];
  std::vector<meets> on_heap;
  meets* at = on_stack;
  if (node_count > small) {
    on_heap.resize(node_count);
    at = on_heap.data();
  }
  for (std::uint32_t n = 0; n < node_count; ++n) at[n].count = 0;

  const auto members = frame.members_begin();
  const auto member_count = static_cast<std::uint32_t>(frame.members_end() - members);
  // Only a node that two members meet at can join two panels, so each
  // node keeps its count and the last two members that met it.
  for (std::uint32_t m = 0; m < member_count; ++m) {
    const std::uint32_t from = members[m].from();
    const std::uint32_t to = members[m].to();
    if (from >= node_count || to >= node_count) continue;
    meets& at_from = at[from];
    at_from.members[at_from.count & 1] = m;
    ++at_from.count;
    meets& at_to = at[to];
    at_to.members[at_to.count & 1] = m;
    ++at_to.count;
  }

  const auto nodes = frame.nodes_begin();
  for (std::uint32_t n = 0; n < node_count; ++n) {
    if (at[n].count != 2) continue;
    const structure::node& the_node = nodes[n];
    if (the_node.made_by_split() || held(the_node)) continue;
    // The other ends of the two members: both at the node's height (so
    // both are chord members, chord_line.h), one on each side of it.
    const structure::member& a = members[at[n].members[0]];
    const structure::member& b = members[at[n].members[1]];
    const structure::node& a_end = nodes[a.from() == n ? a.to() : a.from()];
    const structure::node& b_end = nodes[b.from() == n ? b.to() : b.from()];
    if (a_end.y() != the_node.y() || b_end.y() != the_node.y()) continue;
    if ((a_end.x() < the_node.x()) != (b_end.x() < the_node.x())) return true;
  }
  return false;
}

}  // namespace

void set_chord_unbraced_lengths(structure::system& frame) {
  if (!frame_joins_panels(frame)) return;
  chord_walk walk(frame);
  walk.count();
  walk.set_run_lengths();
}

}  // namespace brindlast
