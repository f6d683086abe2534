// The solution sequence of structure::system: the twenty steps of the
// stiffness method, each announced in the log, then the checks. The steps
// that depend on the kind of structure are the kind's virtual operations.
//
// The working data (restraint lists, band, combined loads, displacements)
// is rebuilt by the steps themselves, so a system may be analysed again;
// containers keep their capacity between solves.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/decompose_band.h"
#include "analysis/structure_system.h"
#include "stdplus/runtime_check.h"
#include "stdplus/to_string.h"

namespace structure {

namespace {

// Largest vertical load that one squash block carries to its bearing.
constexpr double squash_block_capacity = 8500.0;

}  // namespace

void system::analyze() {
  m_analysed = false;
  reset_outputs();                     // 1
  initialize_restraint_lists();        // 2
  initialize_unknowns();               // 3
  calculate_member_lengths();          // 4
  calculate_direction_cosines();       // 5
  initialize_rotation_matrices();      // 6
  calculate_stiffness_constants();     // 7
  initialize_stiffness_matrices();     // 8
  calculate_restrained_end_actions();  // 9
  assemble_stiffness();                // 10
  decompose_stiffness();               // 11
  add_equivalent_joint_loads();        // 12
  calculate_total_loads();             // 13
  transfer_squash_block_loads();       // 14
  build_combined_loads();              // 15
  solve_displacements();               // 16
  adjust_displacements();              // 17
  distribute_displacements();          // 18
  calculate_member_end_actions();      // 19
  calculate_support_reactions();       // 20
  run_post_processors();
  m_analysed = true;
}

void system::add_restraint(bool flag) {
  const std::uint32_t c =
      (m_cumulative_restraint_list.empty() ? 0u : m_cumulative_restraint_list.back()) +
      (flag ? 1u : 0u);
  m_restraint_list.push_back(flag);
  m_cumulative_restraint_list.push_back(c);
  // Written as it is added; a stream in a failed state (a null log) is
  // not asked to format anything.
  std::ostream& out = log();
  if (out) out << (flag ? '1' : '0') << " (" << stdplus::to_string(c) << ") " << std::flush;
}

void system::reset_outputs() {
  log() << "Resetting Outputs." << std::endl;
  for (member& m : m_members) m.reset_outputs();
  for (node& n : m_nodes) n.reset_outputs();
  log() << "Finished resetting outputs." << std::endl;
}

namespace {

constexpr unsigned char no_member = 0;
constexpr unsigned char pin_ended_members = 1;
constexpr unsigned char bending_member = 2;

}  // namespace

bool system::has_member(const node& the_node) const {
  return the_node.index() < m_members_at_node.size() &&
         m_members_at_node[the_node.index()] != no_member;
}

bool system::has_bending_member(const node& the_node) const {
  return the_node.index() < m_members_at_node.size() &&
         m_members_at_node[the_node.index()] == bending_member;
}

void system::add_held_restraint(std::uint32_t dof) {
  m_held_freedoms.push_back(dof);
  add_restraint(true);
}

void system::initialize_restraint_lists() {
  log() << "Initializing Restraint Lists " << std::flush;
  m_restraint_list.clear();
  m_cumulative_restraint_list.clear();
  m_held_freedoms.clear();
  m_cumulative_restraint_list.reserve(static_cast<std::size_t>(dof_per_node()) * m_nodes.size());
  // What meets each node: no member, only pin-ended ones, or one with
  // bending stiffness; a member that names no node is refused when it is
  // superimposed.
  m_members_at_node.assign(m_nodes.size(), no_member);
  for (const member& m : m_members) {
    const unsigned char kind = m.beta() == 0.0 ? pin_ended_members : bending_member;
    for (const std::uint32_t end : {m.from(), m.to()})
      if (end < m_nodes.size()) m_members_at_node[end] = std::max(m_members_at_node[end], kind);
  }
  for (const node& n : m_nodes) add_node_restraints(n);

  std::ostream& out = log();
  out << std::endl << std::endl << "Cumulative Restraint List:" << std::endl;
  if (out)
    for (std::uint32_t c : m_cumulative_restraint_list) out << stdplus::to_string(c) << ' ';
  out << std::endl;
  // One line per node: held whole, or its rotation alone.
  for (std::size_t i = 0; i < m_held_freedoms.size(); ++i) {
    const std::uint32_t at = m_held_freedoms[i] / dof_per_node();
    if (i > 0 && m_held_freedoms[i - 1] / dof_per_node() == at) continue;
    if (has_member(m_nodes[at]))
      out << "Node " << stdplus::to_string(at)
          << " rotation restrained: only pin-ended members meet it." << std::endl;
    else
      out << "Node " << stdplus::to_string(at) << " held: no member meets it." << std::endl;
  }
  out << "Restraint Lists Initialized." << std::endl;
}

void system::initialize_unknowns() {
  log() << "Initializing number of unknowns:" << std::flush;
  const std::uint32_t restraints =
      m_cumulative_restraint_list.empty() ? 0u : m_cumulative_restraint_list.back();
  m_unknowns = dof_per_node() * nodes_count() - restraints;
  log() << "(" << stdplus::to_string(m_unknowns) << ")" << std::endl;
}

// A member whose ends coincide would divide by its zero length here and in
// every later step; it is refused by name instead.
void system::calculate_direction_cosines() {
  for (member& m : m_members) {
    const double L = m.length();
    if (L == 0.0) {
      throw std::runtime_error("Member " + stdplus::to_string(m.index()) + " (node " +
                               stdplus::to_string(m.from()) + " to node " +
                               stdplus::to_string(m.to()) +
                               ") has zero length: its end nodes lie at one point.");
    }
    m.direction_cosine_x() = m.length_component_x() / L;
    m.direction_cosine_y() = m.length_component_y() / L;
    m.direction_cosine_z() = m.length_component_z() / L;
  }
}

void system::initialize_rotation_matrices() {
  log() << "Initializing member rotation matrices" << std::endl;
  for (member& m : m_members) initialize_rotation_matrix(m);
  log() << "Member rotation matrices initialized." << std::endl;
}

void system::calculate_stiffness_constants() {
  for (member& m : m_members) m.calculate_stiffness_constants();
}

void system::initialize_stiffness_matrices() {
  log() << "Initializing member stiffness matrices" << std::endl;
  for (member& m : m_members) initialize_stiffness_matrix(m);
  log() << "Member stiffness matrices initialized." << std::endl;
}

void system::calculate_restrained_end_actions() {
  log() << "Determining restrained member end actions." << std::endl;
  for (member& m : m_members) m.calculate_restrained_end_actions();
  log() << "Restrained member end actions determined." << std::endl;
}

void system::assemble_stiffness() {
  log() << "Assembling joint stiffness matrix." << std::endl;
  m_stiffness.resize(m_unknowns, 0);
  for (member& m : m_members) superimpose_stiffness(m);
  log() << "Joint stiffness matrix assembled." << std::endl;
}

// A pivot that is not positive is reported with the degree of freedom of
// its row: the free numbers rise with the degrees of freedom, so the row is
// the free one with that many free ones before it.
void system::decompose_stiffness() {
  log() << "Decomposing joint stiffness matrix" << std::endl;
  try {
    decompose_band(m_stiffness);
  } catch (const non_positive_pivot& e) {
    for (std::size_t d = 0; d < m_restraint_list.size(); ++d) {
      if (m_restraint_list[d] || d - m_cumulative_restraint_list[d] != e.row()) continue;
      throw unstable_freedom(e.what(), static_cast<std::uint32_t>(d / dof_per_node()),
                             static_cast<unsigned>(d % dof_per_node()),
                             unstable_freedom::cause::no_stiffness);
    }
    throw;
  }
  log() << "Joint stiffness matrix decomposed." << std::endl;
}

void system::add_equivalent_joint_loads() {
  log() << "Determining equivalent joint loads." << std::endl;
  for (member& m : m_members) m.add_equivalent_joint_loads();
  log() << "Equivalent joint loads determined." << std::endl;
}

void system::calculate_total_loads() {
  log() << "Determining total joint loads." << std::endl;
  for (node& n : m_nodes) n.calculate_total_loads();
  log() << "Total joint loads determined." << std::endl;
}

namespace {

// The bearing that a squash-block node hands its load to: the node its
// link names, when that node is held vertically; null when the node has no
// link, or names one that nothing holds vertically (a block there would
// carry the load out of the frame to no support, so the frame keeps it).
// A link that names no node of the system is refused by name.
node* bearing_of(std::vector<node>& nodes, const node& the_node) {
  if (!the_node.has_squash_link()) return nullptr;
  const std::optional<std::uint32_t> position = the_node.squash_link();
  if (!position || *position >= nodes.size()) {
    throw std::runtime_error("Node " + stdplus::to_string(the_node.index()) +
                             " names squash-block bearing node " +
                             stdplus::to_string(the_node.squash_idx()) +
                             ", which is not a node of the structure.");
  }
  node& bearing = nodes[*position];
  return bearing.restrain_y() ? &bearing : nullptr;
}

}  // namespace

// Each squash-block node hands up to the block's capacity of its vertical
// load straight to its bearing, recorded there as surcharge. The surcharge
// is an output of this step: it is rebuilt from zero on every solve.
void system::transfer_squash_block_loads() {
  for (const node& n : m_nodes)
    if (node* bearing = bearing_of(m_nodes, n)) bearing->surcharge_y() = 0.0;

  for (node& n : m_nodes) {
    node* bearing = bearing_of(m_nodes, n);
    if (!bearing) continue;
    double& load = n.total_load_y();
    const double moved = std::min(std::fabs(load), squash_block_capacity);
    const double sign = load >= 0.0 ? -1.0 : 1.0;
    load += sign * moved;
    bearing->surcharge_y() += sign * moved;
  }
}

void system::build_combined_loads() {
  log() << "Building combined joint load list." << std::endl;
  const std::size_t total = static_cast<std::size_t>(dof_per_node()) * m_nodes.size();
  STDPLUS_RUNTIME_CHECK(m_restraint_list.size() == total);
  m_combined_loads.assign(total, 0.0);

  std::ostream& out = log();
  for (std::size_t d = 0; d < total; ++d) {
    const std::size_t c = m_cumulative_restraint_list[d];
    const std::size_t q = m_restraint_list[d] ? m_unknowns + c - 1 : d - c;
    const double value = total_joint_load(static_cast<unsigned>(d));
    m_combined_loads[q] = value;
    if (out) out << stdplus::to_string(q) << ' ' << stdplus::to_string(value) << std::endl;
  }
  // A freedom that the solver holds because nothing resists it cannot
  // carry a load: a load there makes the structure a mechanism (a moment
  // where only pin-ended members meet), or goes nowhere (a node that no
  // member meets).
  for (std::uint32_t d : m_held_freedoms) {
    const double value = total_joint_load(d);
    if (value == 0.0) continue;
    const std::uint32_t at = d / dof_per_node();
    if (!has_member(m_nodes[at]))
      throw unstable_freedom("Node " + stdplus::to_string(at) + " carries a load of " +
                                 stdplus::to_string(value) + ", but no member meets it.",
                             at, d % dof_per_node(), unstable_freedom::cause::unconnected_load);
    throw unstable_freedom("Node " + stdplus::to_string(at) + " carries a moment of " +
                               stdplus::to_string(value) +
                               ", but no member resists its rotation: only pin-ended members "
                               "meet it.",
                           at, d % dof_per_node(), unstable_freedom::cause::unresisted_load);
  }
  log() << "Combined joint load list built." << std::endl;
}

void system::solve_displacements() {
  log() << "Determining joint displacements." << std::endl;
  solve_band(m_stiffness, m_combined_loads, m_displacements);
  log() << "Joint displacements determined." << std::endl;
}

// Spreads the n solved displacements (free-number order) over all degrees
// of freedom, restrained ones getting 0. Walking down from the last degree
// of freedom reads each solved value before its slot is overwritten.
void system::adjust_displacements() {
  log() << "Adjusting joint displacements." << std::endl;
  const std::size_t total = m_restraint_list.size();
  m_displacements.resize(total, 0.0);
  std::ptrdiff_t q = static_cast<std::ptrdiff_t>(m_unknowns) - 1;
  for (std::size_t d = total; d-- > 0;) {
    if (m_restraint_list[d]) {
      m_displacements[d] = 0.0;
    } else {
      m_displacements[d] = m_displacements[static_cast<std::size_t>(q)];
      --q;
    }
  }
  log() << "Joint displacements adjusted." << std::endl;
}

void system::distribute_displacements() {
  for (node& n : m_nodes) set_node_displacements(n);
}

void system::calculate_member_end_actions() {
  log() << "Determining member end actions due to joint displacements." << std::endl;
  for (member& m : m_members) calculate_end_actions(m);
  log() << "Member end actions due to joint displacements determined." << std::endl;
}

// The surcharge that squash blocks carried past the frame is added back
// into the reaction of its bearing once per bearing, however many nodes
// name that bearing: the reaction gets exactly what was taken off the
// frame. With one naming node this is the capped transfer of that node.
void system::calculate_support_reactions() {
  log() << "Determining support reactions." << std::endl;
  for (member& m : m_members) add_member_reactions(m);
  for (node& n : m_nodes) n.subtract_joint_loads_from_reactions();

  std::vector<const node*> credited;
  for (const node& n : m_nodes) {
    node* bearing = bearing_of(m_nodes, n);
    if (!bearing) continue;
    if (std::find(credited.begin(), credited.end(), bearing) != credited.end()) continue;
    credited.push_back(bearing);
    bearing->reaction_y() += bearing->surcharge_y();
  }
  log() << "Support reactions determined." << std::endl;
}

void system::run_post_processors() {
  for (post_processor* p : m_post_processors) p->process(*this);
}

}  // namespace structure
