#include "analysis/structure_plane_frame.h"

#include <algorithm>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace structure {

namespace {

// The six degrees of freedom of a member, in the order of its matrices'
// rows: x, y and rotation at the from node, then the same at the to node,
// with their restraints as the solution holds them (the restraint list: the
// nodes' own and the rotations the solver holds because no member resists
// them).
struct member_dofs {
  std::size_t dof[6];
  bool restrained[6];
};

member_dofs dofs_of(const member& the_member, const std::vector<bool>& restraints) {
  const std::size_t f = 3 * static_cast<std::size_t>(the_member.from());
  const std::size_t t = 3 * static_cast<std::size_t>(the_member.to());
  member_dofs d{{f, f + 1, f + 2, t, t + 1, t + 2}, {}};
  for (int a = 0; a < 6; ++a) d.restrained[a] = restraints[d.dof[a]];
  return d;
}

// Brings a matrix to rows x columns; a matrix already of that shape (the
// usual case from the second solve on) is left alone.
void ensure_shape(stdplus::array2d& matrix, std::size_t rows, std::size_t columns) {
  if (matrix.rows() == rows) {
    bool same = true;
    for (std::size_t r = 0; r < rows && same; ++r) same = matrix[r].size() == columns;
    if (same) return;
  }
  matrix.resize(rows, columns);
}

}  // namespace

void plane_frame::initialize_rotation_matrix(member& the_member) {
  const double cx = the_member.direction_cosine_x();
  const double cy = the_member.direction_cosine_y();
  stdplus::array2d& R = the_member.rotation_matrix();
  ensure_shape(R, 3, 3);
  R(0, 0) = cx;  R(0, 1) = cy;  R(0, 2) = 0.0;
  R(1, 0) = -cy; R(1, 1) = cx;  R(1, 2) = 0.0;
  R(2, 0) = 0.0; R(2, 1) = 0.0; R(2, 2) = 1.0;
}

void plane_frame::initialize_stiffness_matrix(member& the_member) {
  const double A = the_member.stiffness_constant_axial();
  const double Z2 = the_member.stiffness_constant_flexural_Z2();
  const double Z3 = the_member.stiffness_constant_flexural_Z3();
  const double Z4 = the_member.stiffness_constant_flexural_Z4();

  const double k[6][6] = {
      {A, 0.0, 0.0, -A, 0.0, 0.0},
      {0.0, Z4, Z3, 0.0, -Z4, Z3},
      {0.0, Z3, Z2, 0.0, -Z3, Z2 / 2},
      {-A, 0.0, 0.0, A, 0.0, 0.0},
      {0.0, -Z4, -Z3, 0.0, Z4, -Z3},
      {0.0, Z3, Z2 / 2, 0.0, -Z3, Z2},
  };

  // k T block by block (each 3x3 block B of k times R), then T' (k T) (R'
  // times each block of k T). R holds [c, s, 0], [-s, c, 0], [0, 0, 1], so
  // each sum keeps only its terms with a nonzero factor of R; the terms
  // left out are exact zeros, so every entry equals the full sum formed in
  // ascending order from 0.
  const stdplus::array2d& R = the_member.rotation_matrix();
  const double r00 = R(0, 0), r01 = R(0, 1), r10 = R(1, 0), r11 = R(1, 1);
  double kr[6][6];
  double kg[6][6];
  for (int i = 0; i < 6; ++i)
    for (int bj = 0; bj < 6; bj += 3) {
      const double* b = &k[i][bj];
      kr[i][bj] = (0.0 + b[0] * r00) + b[1] * r10;
      kr[i][bj + 1] = (0.0 + b[0] * r01) + b[1] * r11;
      kr[i][bj + 2] = 0.0 + b[2];
    }
  for (int bi = 0; bi < 6; bi += 3)
    for (int j = 0; j < 6; ++j) {
      kg[bi][j] = (0.0 + r00 * kr[bi][j]) + r10 * kr[bi + 1][j];
      kg[bi + 1][j] = (0.0 + r01 * kr[bi][j]) + r11 * kr[bi + 1][j];
      kg[bi + 2][j] = 0.0 + kr[bi + 2][j];
    }

  // Resized in place: once a member has its matrices, no solve
  // reallocates them.
  stdplus::array2d& local = the_member.stiffness_local();
  stdplus::array2d& rotated = the_member.stiffness_local_rotated();
  stdplus::array2d& global = the_member.stiffness_global();
  ensure_shape(local, 6, 6);
  ensure_shape(rotated, 6, 6);
  ensure_shape(global, 6, 6);
  for (int i = 0; i < 6; ++i) {
    double* l = local[i].data();
    double* r = rotated[i].data();
    double* g = global[i].data();
    for (int j = 0; j < 6; ++j) {
      l[j] = k[i][j];
      r[j] = kr[i][j];
      g[j] = kg[i][j];
    }
  }
}

// The band row and column offset of each upper-triangle term of a member,
// in the order of superimposition: rows a of the member's matrix, then
// columns b >= a, skipping restrained degrees of freedom. The visitor gets
// (a, b, row, offset). The member's matrix is symmetric, so a term whose
// column lies left of its row's diagonal (a member running from a higher
// node to a lower one) is the same as its mirror image: it goes to the row
// of the lower free number, and the offset is never negative.
template <class Visit>
void plane_frame::for_each_band_term(const member& the_member, Visit&& visit) const {
  const member_dofs d = dofs_of(the_member, m_restraint_list);
  std::ptrdiff_t free_number[6];
  for (int a = 0; a < 6; ++a)
    free_number[a] =
        static_cast<std::ptrdiff_t>(d.dof[a] - m_cumulative_restraint_list[d.dof[a]]);
  for (int a = 0; a < 6; ++a) {
    if (d.restrained[a]) continue;
    for (int b = a; b < 6; ++b) {
      if (d.restrained[b]) continue;
      const std::ptrdiff_t p = std::min(free_number[a], free_number[b]);
      visit(a, b, p, std::max(free_number[a], free_number[b]) - p);
    }
  }
}

// Widens the band once to the width that the whole assembly reaches,
// writing the widening lines in the order in which the members reach each
// new width.
void plane_frame::size_band() {
  std::size_t width = 1;
  log() << "upper-bandwidth increasing to:" << 0 << std::endl;
  for (const member& m : m_members) {
    // A member naming no node is refused when it is superimposed itself.
    if (m.from() >= m_nodes.size() || m.to() >= m_nodes.size()) break;
    for_each_band_term(m, [&](int, int, std::ptrdiff_t, std::ptrdiff_t o) {
      if (static_cast<std::size_t>(o) >= width) {
        width = static_cast<std::size_t>(o) + 1;
        log() << "upper-bandwidth increasing to:" << o << std::endl;
      }
    });
  }
  m_stiffness.resize(m_stiffness.rows(), width);
}

void plane_frame::superimpose_stiffness(member& the_member) {
  // The member's end nodes must exist (refused by the system otherwise).
  the_member.from_node();
  the_member.to_node();

  if (m_stiffness.columns() == 0) {
    // Without unknowns there is no row to widen; the band stays empty.
    if (m_stiffness.rows() == 0) {
      log() << "upper-bandwidth increasing to:" << 0 << std::endl;
      return;
    }
    size_band();
  }

  const stdplus::array2d& K = the_member.stiffness_global();
  for_each_band_term(the_member, [&](int a, int b, std::ptrdiff_t p, std::ptrdiff_t o) {
    m_stiffness[static_cast<std::size_t>(p)][static_cast<std::size_t>(o)] +=
        K[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)];
  });
}

double plane_frame::total_joint_load(unsigned dof) const {
  const node& the_node = m_nodes[dof / 3];
  switch (dof % 3) {
    case 0: return the_node.total_load_x();
    case 1: return the_node.total_load_y();
    default: return the_node.total_load_moment_z();
  }
}

void plane_frame::calculate_end_actions(member& the_member) {
  const std::size_t f = 3 * static_cast<std::size_t>(the_member.from());
  const std::size_t t = 3 * static_cast<std::size_t>(the_member.to());
  const double* D = m_displacements.data();
  const double dm[6] = {D[f], D[f + 1], D[f + 2], D[t], D[t + 1], D[t + 2]};

  const stdplus::array2d& kr = the_member.stiffness_local_rotated();
  double am[6];
  for (int i = 0; i < 6; ++i) {
    const double* row = kr[i].data();
    double s = 0.0;
    for (int k = 0; k < 6; ++k) s += row[k] * dm[k];
    am[i] = s;
  }

  the_member.set_end_actions(the_member.restrained_end_action_i_force_x() + am[0],
                             the_member.restrained_end_action_i_force_y() + am[1], 0.0, 0.0, 0.0,
                             the_member.restrained_end_action_i_moment_z() + am[2],
                             the_member.restrained_end_action_j_force_x() + am[3],
                             the_member.restrained_end_action_j_force_y() + am[4], 0.0, 0.0, 0.0,
                             the_member.restrained_end_action_j_moment_z() + am[5]);
}

// A rotation that no member resists (only pin-ended members meet the node)
// has no stiffness at all, nor has any direction of a node that no member
// meets; the solver holds them instead of failing on them.
void plane_frame::add_node_restraints(const node& the_node) {
  const std::uint32_t first = 3 * the_node.index();
  const bool connected = has_member(the_node);
  const auto add = [&](bool restrained, bool stiff, std::uint32_t dof) {
    if (restrained || stiff)
      add_restraint(restrained);
    else
      add_held_restraint(dof);
  };
  add(the_node.restrain_x(), connected, first);
  add(the_node.restrain_y(), connected, first + 1);
  add(the_node.restrain_rotate_z(), has_bending_member(the_node), first + 2);
}

void plane_frame::add_member_reactions(member& the_member) {
  const stdplus::array2d& R = the_member.rotation_matrix();

  // Component k of R' times the end actions of one end, added to each
  // restrained direction of that end's node.
  const auto add = [&R](node& the_node, double fx, double fy, double mz) {
    if (the_node.restrain_x()) the_node.reaction_x() += R(0, 0) * fx + R(1, 0) * fy + R(2, 0) * mz;
    if (the_node.restrain_y()) the_node.reaction_y() += R(0, 1) * fx + R(1, 1) * fy + R(2, 1) * mz;
    if (the_node.restrain_rotate_z())
      the_node.reaction_moment_z() += R(0, 2) * fx + R(1, 2) * fy + R(2, 2) * mz;
  };
  add(the_member.from_node(), the_member.end_action_i_force_x(),
      the_member.end_action_i_force_y(), the_member.end_action_i_moment_z());
  add(the_member.to_node(), the_member.end_action_j_force_x(), the_member.end_action_j_force_y(),
      the_member.end_action_j_moment_z());
}

void plane_frame::set_node_displacements(node& the_node) {
  const std::size_t i = 3 * static_cast<std::size_t>(the_node.index());
  the_node.displacement_x() = m_displacements[i];
  the_node.displacement_y() = m_displacements[i + 1];
  the_node.displacement_theta_z() = m_displacements[i + 2];
}

}  // namespace structure
