/*
 * Finds the stretches of a chord that no chord member covers, and moves distributed load falling
 * on such a stretch onto the chord nodes at its ends as joint loads. uncovered_stretches sweeps
 * the chord's member spans in x order. missing_member_cuts asks the joist for its
 * pass_uncovered_stretches only when the joist has a missing member on that chord. carry_over_cut
 * splits a linearly varying load between a cut's two end nodes, and load_chord_node puts each
 * share on the node found by exact x on the chord line.
 */
#include "joist/chord_cuts.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_system.h"
#include "joist/brindlast.h"
#include "joist/chord_line.h"
#include "joist/missing_member.h"
#include "stdplus/runtime_check.h"

namespace brindlast {
namespace {

structure::node& chord_node(structure::plane_frame& frame, long double x, chord_type chord) {
  // The x must equal a node's own x exactly, with no tolerance, so callers pass x values taken
  // from nodes, as a cut's ends are.
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    if (n->x() == x && on_chord_line(n->y(), chord)) return *n;
  // The places loads are put at (a cut's ends, the node where a load's ends
  // met) are nodes of the frame, and nodes are never removed.
  stdplus::runtime_check_failed("a chord load lands on a node of its chord", __FILE__, __LINE__);
}

}  // namespace

void load_chord_node(structure::plane_frame& frame, chord_type chord, long double x, long double along,
                     long double across) {
  // Nothing is added when both components are zero, so a load with no along or across part leaves
  // the node's loads as they were.
  if (along == 0 && across == 0) return;
  structure::load_joint load;
  load.set_force_x(static_cast<double>(along));
  load.set_force_y(static_cast<double>(across));
  chord_node(frame, x, chord).add_load(load);
}

std::vector<chord_cut> uncovered_stretches(const structure::system& frame, chord_type chord) {
  // With no node on the chord, first stays infinite and last stays below it, so the sweep yields
  // no gap.
  long double first = std::numeric_limits<long double>::infinity();
  long double last = -first;
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    if (!on_chord_line(n->y(), chord)) continue;
    first = std::min<long double>(first, n->x());
    last = std::max<long double>(last, n->x());
  }
  std::vector<std::pair<long double, long double>> members;
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const structure::node& from = frame.node_at(m->from());
    const structure::node& to = frame.node_at(m->to());
    if (!is_chord_member(from, to, chord)) continue;
    members.emplace_back(std::min<long double>(from.x(), to.x()),
                         std::max<long double>(from.x(), to.x()));
  }
  // Sorted by low end, so one sweep can merge spans that overlap or touch.
  std::sort(members.begin(), members.end());

  std::vector<chord_cut> gaps;
  long double covered = first;
  // Example: chord nodes from 0 to 100 and spans [0,20], [20,40], [60,100]. The touching span at
  // 20 opens nothing, the span at 60 opens the gap {40,60}, and covered ends at 100, which is
  // last, so there is no tail gap.
  for (const auto& [low, high] : members) {
    if (low > covered) gaps.push_back({covered, low});
    covered = std::max(covered, high);
  }
  if (last > covered) gaps.push_back({covered, last});
  return gaps;
}

std::vector<chord_cut> missing_member_cuts(const structure::plane_frame& frame,
                                           const brindlast& joist, chord_type chord) {
  // Only missing_member specs on this chord count; any other advanced spec fails the dynamic_cast
  // and is skipped.
  const bool cut = std::any_of(joist.advanced_begin(), joist.advanced_end(), [chord](auto spec) {
    const auto* missing = dynamic_cast<const missing_member*>(spec);
    return missing && missing->chord() == chord;
  });
  if (!cut) return {};
  return joist.pass_uncovered_stretches(frame, chord);
}

const chord_cut* cut_at(const std::vector<chord_cut>& cuts, long double x) {
  for (const chord_cut& cut : cuts)
    if (cut.start <= x && x <= cut.end) return &cut;
  return nullptr;
}

void carry_over_cut(structure::plane_frame& frame, chord_type chord, const chord_cut& cut,
                    long double from, long double to, chord_load at_from, chord_load at_to) {
  // The load w from a = from - start to b = to - start on a simple span of
  // length s: its resultant (b - a)(w_a + w_b)/2, and its moment about the
  // span's start over s for the far end's share, exact for a linear w.
  const long double span = cut.end - cut.start;
  // Example: a load rising from 0 to 3 over a = 0 to b = 6 of a 6 in cut gives a total of 9. The
  // far share is 6*(3*12)/36 = 6 and the near share is 3, which puts the resultant two thirds of
  // the way along.
  const long double a = from - cut.start;
  const long double b = to - cut.start;
  const auto total = [&](long double w_a, long double w_b) { return (b - a) * (w_a + w_b) / 2; };
  const auto far_share = [&](long double w_a, long double w_b) {
    return (b - a) * (w_a * (2 * a + b) + w_b * (a + 2 * b)) / (6 * span);
  };
  const long double along_far = far_share(at_from.along, at_to.along);
  const long double across_far = far_share(at_from.across, at_to.across);
  load_chord_node(frame, chord, cut.start, total(at_from.along, at_to.along) - along_far,
                  total(at_from.across, at_to.across) - across_far);
  load_chord_node(frame, chord, cut.end, along_far, across_far);
}

}  // namespace brindlast
