/*
 * Implements the member's side of the frame analysis and its two model edits, reverse and split. A
 * member holds its end nodes as indices, and its material and section as ids. It resolves all of
 * them through its attached system: nodes on each call, the material and section once into a cache
 * that an id change or a new system empties. The analysis order is fixed. First calculate_length,
 * then calculate_stiffness_constants, which divides by the length. Then
 * calculate_restrained_end_actions, then add_equivalent_joint_loads, which subtracts into the
 * nodes' equivalent loads. reset_outputs zeroes what these steps add to.
 */
#include "analysis/structure_member.h"

#include <cmath>
#include <memory>
#include <stdexcept>
#include <utility>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_node.h"
#include "analysis/structure_system.h"
#include "stdplus/equivalent.h"
#include "stdplus/runtime_check.h"

namespace structure {

// A member placed in another system must not keep pointers to the old system's materials and
// sections, so both caches are emptied once the base has stored the system.
void member::set_system(structure::system* the_system) {
  component::set_system(the_system);
  m_material.drop();
  m_cross_section.drop();
}

structure::system& member::attached_system() {
  // Fails the runtime check when no system is attached. Every node, material and section lookup in
  // this file passes through here.
  STDPLUS_RUNTIME_CHECK_AT(m_system, "analysis/structure_component", 29);
  return *m_system;
}

const structure::system& member::attached_system() const {
  STDPLUS_RUNTIME_CHECK_AT(m_system, "analysis/structure_component", 29);
  return *m_system;
}

// The ends are kept as indices, so each call fetches the node from the system again. Checking the
// index is left to the system.
node& member::from_node() { return attached_system().node_at(m_from); }
const node& member::from_node() const { return attached_system().node_at(m_from); }
node& member::to_node() { return attached_system().node_at(m_to); }
const node& member::to_node() const { return attached_system().node_at(m_to); }

// A failed lookup leaves the cache empty, so the next call looks again.
basic_material& member::material() {
  // find_material yields null for an unknown id, and set stores that null, so the test below
  // checks the lookup just made.
  if (!m_material.get()) {
    m_material.set(attached_system().find_material(m_material_id));
    if (!m_material.get())
      throw std::runtime_error("Could not find material \"" + m_material_id + "\" in structure.");
  }
  return *m_material.get();
}

const basic_material& member::material() const {
  // The const form uses the same caching path. The cast only lets it fill the cache, whose pointer
  // is mutable.
  return const_cast<member*>(this)->material();
}

basic_cross_section& member::cross_section() {
  if (!m_cross_section.get()) {
    // Same pattern as material: look up only on an empty cache, and throw with the id when the
    // system has no such section.
    m_cross_section.set(attached_system().find_cross_section(m_cross_section_id));
    if (!m_cross_section.get())
      throw std::runtime_error("Could not find cross-section \"" + m_cross_section_id +
                               "\" in structure.");
  }
  return *m_cross_section.get();
}

const basic_cross_section& member::cross_section() const {
  return const_cast<member*>(this)->cross_section();
}

// These forward to the looked-up material and section, so each of them can throw for an id the
// system lacks.
double member::elastic_modulus() const { return material().elastic_modulus(); }
double member::shear_modulus() const { return material().shear_modulus(); }
double member::area_cross_section() const { return cross_section().area_cross_section(); }
double member::moment_of_inertia_x() const { return cross_section().moment_of_inertia_x(); }
double member::moment_of_inertia_y() const { return cross_section().moment_of_inertia_y(); }
double member::moment_of_inertia_z() const { return cross_section().moment_of_inertia_z(); }

// Example: from (0,0,0) to (3,4,0) gives components 3, 4 and 0 and a length of 5.
void member::calculate_length() {
  const node& start = from_node();
  const node& end = to_node();
  m_length_component_x = end.x() - start.x();
  m_length_component_y = end.y() - start.y();
  m_length_component_z = end.z() - start.z();
  m_length = std::sqrt(m_length_component_x * m_length_component_x +
                       m_length_component_y * m_length_component_y +
                       m_length_component_z * m_length_component_z);
  // An effective length of 0 counts as unset and takes the geometric length. A set value is kept;
  // reset_effective_length makes the next call take the new length.
  if (m_effective_length == 0.0) m_effective_length = m_length;
}

// Must follow calculate_length, because a length still at 0 (as reset_outputs leaves it) makes
// every division below divide by zero. The sums are formed in long double and stored as double.
void member::calculate_stiffness_constants() {
  // E first, so a missing material is reported before a missing section.
  const long double E = elastic_modulus();
  const long double G = shear_modulus();
  const long double A = area_cross_section();
  const long double Ix = moment_of_inertia_x();
  const long double Iy = moment_of_inertia_y();
  const long double Iz = moment_of_inertia_z();
  const long double L = m_length;
  const long double L2 = L * L;
  const long double L3 = L2 * L;
  // beta scales only the flexural constants; the axial and torsional constants ignore it.
  const long double beta = m_beta;
  m_stiffness_constant_axial = static_cast<double>(E * A / L);
  m_stiffness_constant_torsional = static_cast<double>(G * Ix / L);
  // Example: E 1,600,000, Iz 100, L 120 and beta 1 give Z2 = 640,000,000 / 120 ≈ 5,333,333 and Z4
  // = 1,920,000,000 / 1,728,000 ≈ 1,111.1.
  m_stiffness_constant_flexural_Z2 = static_cast<double>(beta * 4 * E * Iz / L);
  m_stiffness_constant_flexural_Z3 = static_cast<double>(beta * 6 * E * Iz / L2);
  m_stiffness_constant_flexural_Z4 = static_cast<double>(beta * 12 * E * Iz / L3);
  m_stiffness_constant_flexural_Y2 = static_cast<double>(beta * 4 * E * Iy / L);
  m_stiffness_constant_flexural_Y3 = static_cast<double>(beta * 6 * E * Iy / L2);
  m_stiffness_constant_flexural_Y4 = static_cast<double>(beta * 12 * E * Iy / L3);
}

void member::calculate_restrained_end_actions() {
  // Each load is handed this member to add its fixed-end actions. Nothing is cleared here;
  // add_restrained_end_actions only adds, and reset_outputs is what zeroes the totals, so a second
  // run without it counts each load twice.
  for (const load_in_span* l : m_loads) l->add_fixed_end_actions(*this);
}

void member::add_equivalent_joint_loads() {
  // The rotation matrix must be set up as 3 by 3 beforehand. Only force x, force y and moment z of
  // each end are carried to the nodes.
  STDPLUS_RUNTIME_CHECK(m_rotation_matrix.rows() == 3 && m_rotation_matrix.columns() == 3);
  const stdplus::array2d& R = m_rotation_matrix;
  const double ai[3] = {m_restrained_end_action_i_force_x, m_restrained_end_action_i_force_y,
                        m_restrained_end_action_i_moment_z};
  const double aj[3] = {m_restrained_end_action_j_force_x, m_restrained_end_action_j_force_y,
                        m_restrained_end_action_j_moment_z};
  double gi[3];
  double gj[3];
  // Component k of R transposed times the end actions.
  for (int k = 0; k < 3; ++k) {
    // Example: with R rows (0,1,0), (-1,0,0), (0,0,1) and ai = (2,5,7), gi comes out as (-5, 2,
    // 7).
    gi[k] = R(0, k) * ai[0] + R(1, k) * ai[1] + R(2, k) * ai[2];
    gj[k] = R(0, k) * aj[0] + R(1, k) * aj[1] + R(2, k) * aj[2];
  }
  node& start = from_node();
  // The values are subtracted, not assigned, because every member meeting at a node adds its share
  // into the same fields. node::reset_outputs has to zero them before each pass.
  start.equivalent_load_x() -= gi[0];
  start.equivalent_load_y() -= gi[1];
  start.equivalent_load_moment_z() -= gi[2];
  node& end = to_node();
  end.equivalent_load_x() -= gj[0];
  end.equivalent_load_y() -= gj[1];
  end.equivalent_load_moment_z() -= gj[2];
}

void member::reset_outputs() {
  // Zeroes everything the analysis steps derive, including the restrained end actions they add
  // into. Inputs such as ids, loads, beta and effective length are kept.
  m_direction_cosine_x = m_direction_cosine_y = m_direction_cosine_z = 0.0;
  m_length = 0.0;
  m_length_component_x = m_length_component_y = m_length_component_z = 0.0;
  set_end_actions(0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.0);
  m_stiffness_constant_axial = 0.0;
  m_stiffness_constant_torsional = 0.0;
  m_stiffness_constant_flexural_Z2 = m_stiffness_constant_flexural_Z3 =
      m_stiffness_constant_flexural_Z4 = 0.0;
  m_stiffness_constant_flexural_Y2 = m_stiffness_constant_flexural_Y3 =
      m_stiffness_constant_flexural_Y4 = 0.0;
  m_restrained_end_action_i_force_x = m_restrained_end_action_i_force_y =
      m_restrained_end_action_i_moment_z = 0.0;
  m_restrained_end_action_j_force_x = m_restrained_end_action_j_force_y =
      m_restrained_end_action_j_moment_z = 0.0;
  // In-span result points are outputs and are cleared. The rotation and stiffness matrices are not
  // touched here.
  m_in_spans.clear();
}

void member::reverse() {
  // A load of a kind not turned here refuses the turn before anything
  // changes.
  for (const load_in_span* l : m_loads)
    if (!dynamic_cast<const load_uniform*>(l) && !dynamic_cast<const load_concentrated*>(l) &&
        !dynamic_cast<const load_linearly_variable*>(l))
      throw std::runtime_error("member::reverse cannot turn a load of this kind");

  // From here on the model changes; every load was already found to be of a kind that can be
  // turned.
  std::swap(m_from, m_to);
  const node& start = from_node();
  const node& end = to_node();
  // The length is taken from the nodes, not from m_length, which may be stale or zeroed.
  const double dx = end.x() - start.x();
  const double dy = end.y() - start.y();
  const double dz = end.z() - start.z();
  const double length = std::sqrt(dx * dx + dy * dy + dz * dz);
  // The count is fixed first because a linearly variable load appends a uniform load, and that
  // appended load must not be sign-flipped again by this loop.
  const std::size_t given = m_loads.size();
  for (std::size_t k = 0; k < given; ++k) {
    load_in_span* the_load = m_loads[k];
    if (auto* uniform = dynamic_cast<load_uniform*>(the_load)) {
      uniform->set_force_x(-uniform->force_x());
      uniform->set_force_y(-uniform->force_y());
    } else if (auto* point = dynamic_cast<load_concentrated*>(the_load)) {
      // Example: on a member of length 10, a point load 3 from the old start lies 7 from the new
      // start.
      point->set_local_x(length - point->local_x());
      point->set_force_x(-point->force_x());
      point->set_force_y(-point->force_y());
    } else if (auto* rising = dynamic_cast<load_linearly_variable*>(the_load)) {
      // w s / L in the old axes is -w + w s' / L in the new ones (s' = L - s).
      load_uniform base;
      base.set_force_x(-rising->force_x());
      base.set_force_y(-rising->force_y());
      // The rising load itself keeps its values, because read from the new start it is already the
      // w s' / L part. The added uniform load supplies the -w part.
      add_load(base);
    }
  }
  // Lengths and actions were computed in the old axes; once reset, the analysis steps must run
  // again before any result is read.
  reset_outputs();
}

void member::add_restrained_end_actions(double i_force_x, double i_force_y, double,
                                        double, double, double i_moment_z,
                                        double j_force_x, double j_force_y, double,
                                        double, double, double j_moment_z) noexcept {
  // Adds rather than assigns, so the contributions of several loads sum up; the unnamed parameters
  // absorb the out-of-plane values.
  m_restrained_end_action_i_force_x += i_force_x;
  m_restrained_end_action_i_force_y += i_force_y;
  m_restrained_end_action_i_moment_z += i_moment_z;
  m_restrained_end_action_j_force_x += j_force_x;
  m_restrained_end_action_j_force_y += j_force_y;
  m_restrained_end_action_j_moment_z += j_moment_z;
}

void member::set_end_actions(double i_force_x, double i_force_y, double i_force_z,
                             double i_moment_x, double i_moment_y, double i_moment_z,
                             double j_force_x, double j_force_y, double j_force_z,
                             double j_moment_x, double j_moment_y, double j_moment_z) noexcept {
  m_end_action_i_force_x = i_force_x;
  m_end_action_i_force_y = i_force_y;
  m_end_action_i_force_z = i_force_z;
  m_end_action_i_moment_x = i_moment_x;
  m_end_action_i_moment_y = i_moment_y;
  m_end_action_i_moment_z = i_moment_z;
  m_end_action_j_force_x = j_force_x;
  m_end_action_j_force_y = j_force_y;
  m_end_action_j_force_z = j_force_z;
  m_end_action_j_moment_x = j_moment_x;
  m_end_action_j_moment_y = j_moment_y;
  m_end_action_j_moment_z = j_moment_z;
}

void member::add_load(const load_in_span& the_load) {
  // The list owns a clone, so the caller's load, often a local, may go away afterwards.
  m_loads.push_back(std::unique_ptr<load_in_span>(the_load.clone()));
}

node& member::split(long double distance) {
  structure::system& the_system = attached_system();

  // Everything that can refuse the split is checked before anything
  // changes, so a refused split leaves the model as it was.
  const node& start = from_node();
  const node& end = to_node();
  // Only members whose ends share the same y can be cut; the new node then takes the start's y.
  if (start.y() != end.y())
    throw std::runtime_error("member::split is only supported for horizontal members");

  node new_node;
  // Example: start x 0, end x 20 and distance 5 place the node at x 5.
  new_node.set_x(static_cast<double>(start.x() + distance));
  new_node.set_y(start.y());
  new_node.set_made_by_split(true);

  // The shares of the two parts in the old length; they also refuse a
  // distance outside the member (and a member without length).
  const long double whole = static_cast<long double>(end.x()) - start.x();
  // Continuing the example, the ratios are 5/20 = 0.25 and 15/20 = 0.75. A distance of 25 gives
  // 1.25 and -0.25, which fail the range checks below.
  const long double this_length_ratio = (static_cast<long double>(new_node.x()) - start.x()) / whole;
  const long double that_length_ratio = (static_cast<long double>(end.x()) - new_node.x()) / whole;
  STDPLUS_RUNTIME_CHECK_AT(stdplus::equivalent( this_length_ratio + that_length_ratio , 1.0L , 0.001L ),
                           "analysis/structure_member", 662);
  STDPLUS_RUNTIME_CHECK_AT(0.0L <= this_length_ratio && this_length_ratio <= 1.0L,
                           "analysis/structure_member", 663);
  STDPLUS_RUNTIME_CHECK_AT(0.0L <= that_length_ratio && that_length_ratio <= 1.0L,
                           "analysis/structure_member", 664);

  // The member plate at the old end that grips this member will grip the
  // second part, which takes the next member index.
  const auto second_index = static_cast<std::uint32_t>(the_system.members_count());
  if (structure::plate* end_plate = the_system.node_at(m_to).plate()) {
    const auto found = end_plate->find_member_plate(m_index);
    // A plate that has no grip for this member is left as it is.
    if (found != end_plate->member_plates_end()) (*found)->set_member_id(second_index);
  }

  // Shifts the member ends behind the new node, this member's included.
  const std::uint32_t new_index = the_system.insert_node_sorted(new_node).index();

  // Copied after the insertion, so the second part gets this member's shifted end indices, ids and
  // loads, while its caches start empty.
  member second(*this);
  second.m_from = new_index;
  m_to = new_index;

  // A load rising from 0 to w over the whole member becomes one rising to
  // w * this_length_ratio on this part, and on the second part a uniform
  // load of that intensity plus one rising from 0 to w * that_length_ratio.
  if (!m_loads.empty()) {
    double sum_force_y = 0.0;
    double sum_force_x = 0.0;
    // Loads are matched by position, since the copy keeps them in the same order; load k of this
    // part and of the second part stem from the same load.
    for (std::size_t k = 0; k < m_loads.size(); ++k) {
      auto* this_load = dynamic_cast<load_linearly_variable*>(m_loads[k]);
      if (!this_load) continue;
      auto* p_that_load = dynamic_cast<load_linearly_variable*>(second.m_loads[k]);
      STDPLUS_RUNTIME_CHECK_AT(p_that_load, "analysis/structure_member", 680);
      // Example: w = 10 with ratios 0.25 and 0.75 leaves 2.5 rising on this part, 7.5 rising on
      // the second, and a uniform 2.5 added to the second.
      this_load->set_force_y(static_cast<double>(this_load->force_y() * this_length_ratio));
      this_load->set_force_x(static_cast<double>(this_load->force_x() * this_length_ratio));
      p_that_load->set_force_y(static_cast<double>(p_that_load->force_y() * that_length_ratio));
      p_that_load->set_force_x(static_cast<double>(p_that_load->force_x() * that_length_ratio));
      // The sums use the scaled values, so the carried uniform load equals the intensity at the
      // cut.
      sum_force_y += this_load->force_y();
      sum_force_x += this_load->force_x();
    }
    // Without a linearly variable load, or when all of them are zero, no uniform load is added.
    if (sum_force_y != 0.0 || sum_force_x != 0.0) {
      load_uniform carried;
      carried.set_force_y(sum_force_y);
      carried.set_force_x(sum_force_x);
      second.add_load(carried);
    }
  }

  // This member's storage may move now; touch nothing of it afterwards.
  the_system.add_member(std::move(second));
  // Fetched from the system by index, since new_node was only a local that the system copied in.
  return the_system.node_at(new_index);
}

}  // namespace structure
