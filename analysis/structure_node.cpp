/*
 * Implements the node's restraint test, its squash link, its owned plates and its load totals for
 * the analysis. Plates are stored as clones. Each setter and getter hands them the node's current
 * system, so a plate set before the node joined a system still gets one. Members subtract into the
 * equivalent loads, then calculate_total_loads adds joint loads and equivalent loads into the
 * totals, and reactions later have the joint loads taken out. Because these steps only add or
 * subtract, reset_outputs must run before each pass.
 */
#include "analysis/structure_node.h"

#include <memory>

#include "analysis/structure_system.h"

namespace structure {

bool node::is_restrained() const noexcept {
  return m_restrain_x || m_restrain_y || m_restrain_z || m_restrain_rotate_x ||
         m_restrain_rotate_y || m_restrain_rotate_z;
}

std::optional<std::uint32_t> node::squash_link() const noexcept {
  // A negative, too large or NaN index means no link; the negated test also catches NaN, which
  // fails every comparison. Example: 3.0 gives 3, 2.7 gives 2, and -1.0 gives none.
  if (!(m_squash_idx >= 0.0 && m_squash_idx < 4294967296.0)) return std::nullopt;
  return static_cast<std::uint32_t>(m_squash_idx);
}

structure::plate* node::plate() {
  structure::plate* p = m_plate.get();
  // The plate's system is refreshed on every access, so it follows the node's current system.
  if (p && m_system) p->set_system(m_system);
  return p;
}

const structure::plate* node::plate() const {
  structure::plate* p = m_plate.get();
  // The const form refreshes the plate too, since the pointer held by m_plate is not itself const.
  if (p && m_system) p->set_system(m_system);
  return p;
}

void node::set_plate(const structure::plate& the_plate) {
  // The node owns a clone; later changes to the caller's plate do not reach it.
  m_plate.reset(the_plate.clone());
  if (m_system) m_plate->set_system(m_system);
}

structure::splice_plate* node::splice_plate() {
  structure::splice_plate* p = m_splice_plate.get();
  if (p && m_system) p->set_system(m_system);
  return p;
}

const structure::splice_plate* node::splice_plate() const {
  structure::splice_plate* p = m_splice_plate.get();
  if (p && m_system) p->set_system(m_system);
  return p;
}

void node::set_splice_plate(const structure::splice_plate& the_splice_plate) {
  m_splice_plate.reset(the_splice_plate.clone());
  if (m_system) m_splice_plate->set_system(m_system);
}

long double node::absolute_x() const {
  // Reads the system's x offset through system(), so the node must be attached.
  return m_x + system().x_offset();
}

void node::reset_outputs() {
  m_equivalent_load_x = m_equivalent_load_y = m_equivalent_load_z = 0.0;
  m_equivalent_load_moment_x = m_equivalent_load_moment_y = m_equivalent_load_moment_z = 0.0;
  m_total_load_x = m_total_load_y = m_total_load_z = 0.0;
  m_total_load_moment_x = m_total_load_moment_y = m_total_load_moment_z = 0.0;
  m_reaction_x = m_reaction_y = m_reaction_z = 0.0;
  m_reaction_moment_x = m_reaction_moment_y = m_reaction_moment_z = 0.0;
  m_displacement_x = m_displacement_y = m_displacement_z = 0.0;
  m_displacement_theta_x = m_displacement_theta_y = m_displacement_theta_z = 0.0;
  m_output_fbrg = 0.0;
  // The plates are reset along with the node, so one call clears every output the node holds.
  if (m_plate) m_plate->reset_outputs();
  if (m_splice_plate) m_splice_plate->reset_outputs();
}

void node::calculate_total_loads() {
  // A joint load's moments about x and y take no part in the totals.
  for (const load_joint& l : m_loads) {
    m_total_load_x += l.force_x();
    m_total_load_y += l.force_y();
    m_total_load_z += l.force_z();
    m_total_load_moment_z += l.moment_z();
  }
  // Joint loads come first, then the equivalent loads from the members. Both are added, so the
  // totals must start from zero.
  m_total_load_x += m_equivalent_load_x;
  m_total_load_y += m_equivalent_load_y;
  m_total_load_z += m_equivalent_load_z;
  m_total_load_moment_x += m_equivalent_load_moment_x;
  m_total_load_moment_y += m_equivalent_load_moment_y;
  m_total_load_moment_z += m_equivalent_load_moment_z;
}

void node::subtract_joint_loads_from_reactions() {
  for (const load_joint& l : m_loads) {
    // A reaction exists only in restrained directions, so a joint load in a free direction leaves
    // the reactions unchanged.
    if (m_restrain_x) m_reaction_x -= l.force_x();
    if (m_restrain_y) m_reaction_y -= l.force_y();
    if (m_restrain_z) m_reaction_z -= l.force_z();
    if (m_restrain_rotate_x) m_reaction_moment_x -= l.moment_x();
    if (m_restrain_rotate_y) m_reaction_moment_y -= l.moment_y();
    if (m_restrain_rotate_z) m_reaction_moment_z -= l.moment_z();
  }
}

}  // namespace structure
