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

// What meets at each node of the frame: every member, and of one chord's
// members those that leave the node to the right and to the left.
struct node_ends {
  unsigned members = 0;
  unsigned chord_right = 0;
  unsigned chord_left = 0;
  std::uint32_t right_member = none;  // the chord member that leaves it to the right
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

void set_chord_runs(structure::system& frame, chord_type chord, std::vector<node_ends>& ends,
                    std::vector<std::uint32_t>& chord_members) {
  const std::uint32_t node_count = frame.nodes_count();
  for (node_ends& e : ends) e.chord_right = e.chord_left = 0, e.right_member = none;
  chord_members.clear();

  // The left and right end of each chord member, whichever way it is given.
  const auto left_node = [&frame](const structure::member& m) {
    return frame.node_at(m.from()).x() <= frame.node_at(m.to()).x() ? m.from() : m.to();
  };
  const auto right_node = [&frame](const structure::member& m) {
    return frame.node_at(m.from()).x() <= frame.node_at(m.to()).x() ? m.to() : m.from();
  };
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    if (m->from() >= node_count || m->to() >= node_count) continue;
    if (!is_chord_member(frame.node_at(m->from()), frame.node_at(m->to()), chord)) continue;
    chord_members.push_back(m->index());
    node_ends& at_left = ends[left_node(*m)];
    ++at_left.chord_right;
    at_left.right_member = m->index();
    ++ends[right_node(*m)].chord_left;
  }

  for (const std::uint32_t first : chord_members) {
    // A run starts at a member whose left node the run does not go on
    // over; the members that follow are reached from it.
    const std::uint32_t start = left_node(frame.member_at(first));
    if (run_goes_on(frame.node_at(start), ends[start])) continue;

    long double length = 0;
    unsigned panels = 0;
    bool new_panel = true;
    std::uint32_t m = first;
    for (unsigned steps = 0; steps < chord_members.size(); ++steps) {
      const structure::member& the_member = frame.member_at(m);
      if (new_panel) {
        length += the_member.effective_length();
        ++panels;
      }
      const std::uint32_t end = right_node(the_member);
      const structure::node& end_node = frame.node_at(end);
      if (!run_goes_on(end_node, ends[end])) break;
      new_panel = !end_node.made_by_split();
      m = ends[end].right_member;
    }
    if (panels < 2) continue;

    // The same walk again, giving every member of the run its length.
    const auto run_length = static_cast<double>(length);
    m = first;
    for (unsigned steps = 0; steps < chord_members.size(); ++steps) {
      structure::member& the_member = frame.member_at(m);
      the_member.set_effective_length(run_length);
      const std::uint32_t end = right_node(the_member);
      if (!run_goes_on(frame.node_at(end), ends[end])) break;
      m = ends[end].right_member;
    }
  }
}

}  // namespace

void set_chord_unbraced_lengths(structure::system& frame) {
  const std::uint32_t node_count = frame.nodes_count();
  std::vector<node_ends> ends(node_count);
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    if (m->from() < node_count) ++ends[m->from()].members;
    if (m->to() < node_count && m->to() != m->from()) ++ends[m->to()].members;
  }
  std::vector<std::uint32_t> chord_members;
  chord_members.reserve(frame.members_count());
  set_chord_runs(frame, chord_type::bottom, ends, chord_members);
  set_chord_runs(frame, chord_type::top, ends, chord_members);
}

}  // namespace brindlast
