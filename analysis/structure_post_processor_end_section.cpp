#include "analysis/structure_post_processor_end_section.h"

#include <cmath>
#include <iomanip>
#include <limits>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>

#include "analysis/structure_system.h"
#include "stdplus/place_rule.h"
#include "stdplus/round_to_multiple.h"
#include "stdplus/state_manager.h"

namespace structure {

namespace {

long double round_ratio(long double value) { return stdplus::round_to_multiple(value, 0.01L); }

std::ostringstream text_stream() {
  std::ostringstream text;
  text.imbue(std::locale::classic());
  return text;
}

}  // namespace

post_processor_end_section::post_processor_end_section(
    long double perimeter_of_adhesion_left, long double allowable_shear_in_glue_left,
    long double perimeter_of_adhesion_right, long double allowable_shear_in_glue_right,
    long double end_section_left, long double end_section_right, long double osb_depth,
    long double web_depth, long double node_depth, long double shear_flow_constant, int plies)
    : m_perimeter_of_adhesion_left(static_cast<double>(perimeter_of_adhesion_left)),
      m_perimeter_of_adhesion_right(static_cast<double>(perimeter_of_adhesion_right)),
      m_allowable_shear_in_glue_left(static_cast<double>(allowable_shear_in_glue_left)),
      m_allowable_shear_in_glue_right(static_cast<double>(allowable_shear_in_glue_right)),
      m_end_section_left(static_cast<double>(end_section_left)),
      m_end_section_right(static_cast<double>(end_section_right)),
      m_osb_depth(osb_depth),
      m_web_depth(web_depth),
      m_node_depth(node_depth),
      m_shear_flow_constant(shear_flow_constant),
      m_plies(plies) {}

void post_processor_end_section::process(structure::system& the_system) {
  // The previously checked system comes back when process ends, also by an
  // exception.
  const stdplus::state_manager<structure::system*> checked(m_system, &the_system);

  if (m_end_section_left == 0.0) throw std::runtime_error("BUGBUG - no left-end-section specified");
  if (m_end_section_right == 0.0)
    throw std::runtime_error("BUGBUG - no right-end-section specified");

  const auto first = the_system.nodes_begin();
  const auto last = the_system.nodes_end();
  if (first == last) return;

  // Every place meets a limit by the place rule (stdplus/place_rule.h): a
  // node a rounding's width beside a limit stands at it.
  if (stdplus::place_before(first->x(), m_end_section_left))
    check_glue(side::left);
  else
    glue_end_not_found(side::left, *first);
  if (stdplus::place_before(m_end_section_right, (last - 1)->x()))
    check_glue(side::right);
  else
    glue_end_not_found(side::right, *(last - 1));

  for (auto n = first; n != last; ++n) {
    if ((stdplus::place_before(n->x(), m_end_section_left) || stdplus::place_before(m_end_section_right, n->x())) &&
        n->is_restrained())
      check_crushing(*n);
  }
}

void post_processor_end_section::check_glue(side the_side) {
  structure::system& s = *m_system;
  const bool left = the_side == side::left;
  const double limit = left ? m_end_section_left : m_end_section_right;
  const long double perimeter = left ? m_perimeter_of_adhesion_left : m_perimeter_of_adhesion_right;
  const long double allowable =
      left ? m_allowable_shear_in_glue_left : m_allowable_shear_in_glue_right;
  auto in_zone = [left, limit](const node& n) {
    return left ? stdplus::place_at_or_before(n.x(), limit) : stdplus::place_at_or_before(limit, n.x());
  };

  // Vertical force entering the zone: reactions, joint loads, and the loads
  // of the members that lie wholly inside it.
  long double reactions = 0.0L;
  long double loads = 0.0L;
  for (auto n = s.nodes_begin(); n != s.nodes_end(); ++n) {
    if (!in_zone(*n)) continue;
    reactions += n->reaction_y();
    for (auto l = n->loads_begin(); l != n->loads_end(); ++l) loads += l->force_y();
  }
  for (auto m = s.members_begin(); m != s.members_end(); ++m) {
    if (!in_zone(s.node_at(m->from())) || !in_zone(s.node_at(m->to()))) continue;
    for (auto l = m->loads_begin(); l != m->loads_end(); ++l) (*l)->add_to_total_load(*m);
    loads += m->total_load();
  }
  const long double v = reactions + loads;

  // Two chords about the section's centre line plus the glued board.
  const long double half_node_depth = m_node_depth * 0.5L;
  const long double I = 2.0L * (5.25L * half_node_depth * half_node_depth + 0.98L) +
                        0.71875L * m_web_depth * m_web_depth * m_web_depth / 12.0L;
  const long double q = v * m_osb_depth / (8.0L * I) * (31.5L + 0.71875L * m_osb_depth);
  const long double fv = q / perimeter;
  const long double ratio = round_ratio(std::fabs(fv / allowable / m_plies));

  // A ratio that is no number (constants that give none) never exceeds
  // 1.0: it fails by name rather than pass.
  const bool no_number = std::isnan(ratio);
  if ((ratio > 1.0L || no_number) && is_strength_pass(s.pass_code())) {
    const node& where = zone_bound(the_side);
    std::ostringstream text = text_stream();
    if (no_number)
      text << "Glue shear ratio is not a number:(nan) at node " << where.index();
    else
      text << "Glue shear ratio exceeds 1.0:(" << ratio << ") at node " << where.index();
    s.add_failure(node_failure(where, ratio, text.str()));
  }

  if (left) {
    m_left_glue_ratio = static_cast<double>(ratio);
    m_left_q = static_cast<double>(q);
    m_left_fv = static_cast<double>(fv);
    m_left_v = static_cast<double>(v);
    m_left_I = static_cast<double>(I);
  } else {
    m_right_glue_ratio = static_cast<double>(ratio);
    m_right_q = static_cast<double>(q);
    m_right_fv = static_cast<double>(fv);
    m_right_v = static_cast<double>(v);
    m_right_I = static_cast<double>(I);
  }
}

const node& post_processor_end_section::zone_bound(side the_side) const {
  const structure::system& s = *m_system;
  const bool left = the_side == side::left;
  const double limit = left ? m_end_section_left : m_end_section_right;
  // The zone's node nearest the limit: the first listed of those at the
  // greatest x at or before the left limit (the least at or after the
  // right one). A node at the limit is one of them; a frame listed from
  // left to right, the lower first where two share an x, names its bottom
  // chord's node there on either side.
  const node* bound = nullptr;
  for (auto n = s.nodes_begin(); n != s.nodes_end(); ++n) {
    const double x = n->x();
    if (left ? !stdplus::place_at_or_before(x, limit) : !stdplus::place_at_or_before(limit, x)) continue;
    if (bound && (stdplus::same_place(x, bound->x()) || (left ? x < bound->x() : x > bound->x()))) continue;
    bound = &*n;
  }
  // The glue step runs only where the end node lies inside the zone.
  return bound ? *bound : *(left ? s.nodes_begin() : s.nodes_end() - 1);
}

void post_processor_end_section::glue_end_not_found(side the_side, const node& taken) {
  structure::system& s = *m_system;
  const bool left = the_side == side::left;
  const double limit = left ? m_end_section_left : m_end_section_right;
  // The frame's end: the first node of the least x (greatest on the right).
  const node* end = &taken;
  for (auto n = s.nodes_begin(); n != s.nodes_end(); ++n)
    if (left ? stdplus::place_before(n->x(), end->x()) : stdplus::place_before(end->x(), n->x())) end = &*n;
  if (end == &taken && stdplus::same_place(taken.x(), limit)) return;
  if (!is_strength_pass(s.pass_code())) return;

  std::ostringstream text = text_stream();
  text << "Glue shear ratio not found: the " << (left ? "first" : "last") << " node (node " << taken.index()
       << ", x=" << taken.x() << ")";
  if (end != &taken)
    text << " is not the " << (left ? "left" : "right") << " end of the frame (node " << end->index()
         << ", x=" << end->x() << ")";
  else
    text << " lies " << (left ? "right" : "left") << " of the " << (left ? "left" : "right")
         << " end section (x " << (left ? "up to " : "from ") << limit << ")";
  s.add_failure(node_failure(taken, std::numeric_limits<long double>::quiet_NaN(), text.str()));
}

void post_processor_end_section::check_crushing(const node& the_node) {
  structure::system& s = *m_system;
  const long double b = the_node.bearing_length();
  long double force = the_node.reaction_y();
  if (the_node.squash_block()) force -= the_node.surcharge_y();

  // The entry with the largest bearing length not above b.
  auto entry = m_bearing_table.upper_bound(b);
  if (entry != m_bearing_table.begin()) {
    --entry;
    const long double allowable = entry->second;
    const long double ratio = round_ratio(force / allowable);
    if (std::isnan(ratio) && is_unfactored_pass(s.pass_code())) {
      // A reaction that is no number never exceeds the allowable force: it
      // fails by name rather than pass.
      std::ostringstream text = text_stream();
      text << std::fixed << std::setprecision(1)
           << "Reaction is not a number against the Allowable End Section Crushing Force (" << allowable
           << ").  Node:" << the_node.index() << " (x=" << std::setw(3) << the_node.absolute_x() << ")";
      s.add_failure(node_failure(the_node, ratio, text.str()));
    } else if (ratio > 1.0L && is_unfactored_pass(s.pass_code())) {
      s.add_bearing_length_message();
      std::ostringstream text = text_stream();
      text << std::fixed << std::setprecision(1)
           << "Reaction Exceeds Allowable End Section Crushing Force (" << allowable
           << ").  Node:" << the_node.index() << " (x=" << std::setw(3) << the_node.absolute_x()
           << ")";
      s.add_failure(node_failure(the_node, ratio, text.str()));
    }
  }

  if (!m_bearing_table.empty()) {
    const long double shortest = m_bearing_table.begin()->first;
    if (round_ratio(b) < round_ratio(shortest) && is_strength_pass(s.pass_code())) {
      std::ostringstream text = text_stream();
      text << "Minimum bearing length is " << shortest << '"';
      s.add_failure(node_failure(the_node, shortest / b, text.str()));
    }
  }
}

}  // namespace structure
