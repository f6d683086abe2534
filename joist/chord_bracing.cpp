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

  // Whether a node of the frame (not one a split made) joins two panels:
  // without one, every run is a single panel and keeps its length.
  bool joins_panels() const {
    for (std::uint32_t n = 0; n < m_node_count; ++n) {
      const node_ends& ends = m_ends[n];
      if (ends.chord_left == 1 && ends.chord_right == 1 && !m_nodes[n].made_by_split() &&
          run_goes_on(m_nodes[n], ends))
        return true;
    }
    return false;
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

}  // namespace

void set_chord_unbraced_lengths(structure::system& frame) {
  chord_walk walk(frame);
  walk.count();
  if (walk.joins_panels()) walk.set_run_lengths();
}

}  // namespace brindlast
