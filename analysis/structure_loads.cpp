#include "analysis/structure_loads.h"

#include "analysis/structure_member.h"

namespace structure {

// Fixed-end actions are formed in extended precision and handed to the
// member as doubles, in the order force x, y, z, moment x, y, z at end i,
// then the same at end j. The out-of-plane values are 0.

void load_uniform::add_fixed_end_actions(member& the_member) const {
  const long double L = the_member.length();
  const long double p = m_force_x;
  const long double w = m_force_y;
  the_member.add_restrained_end_actions(
      static_cast<double>(-p * L / 2), static_cast<double>(-w * L / 2), 0.0, 0.0, 0.0,
      static_cast<double>(-w * L * L / 12),
      static_cast<double>(-p * L / 2), static_cast<double>(-w * L / 2), 0.0, 0.0, 0.0,
      static_cast<double>(w * L * L / 12));
}

void load_uniform::add_to_total_load(member& the_member) const {
  the_member.total_load() += static_cast<double>(static_cast<long double>(the_member.length()) * m_force_y);
}

void load_concentrated::add_fixed_end_actions(member& the_member) const {
  const long double L = the_member.length();
  const long double a = m_local_x;
  const long double b = L - a;
  const long double F = m_force_x;
  const long double P = m_force_y;
  const long double M = m_moment_z;
  const long double L2 = L * L;
  const long double L3 = L2 * L;
  the_member.add_restrained_end_actions(
      static_cast<double>(-F * b / L),
      static_cast<double>(-P * b * b * (3 * a + b) / L3 + 6 * M * a * b / L3), 0.0, 0.0, 0.0,
      static_cast<double>(-P * a * b * b / L2 + M * b * (2 * a - b) / L2),
      static_cast<double>(-F * a / L),
      static_cast<double>(-P * a * a * (a + 3 * b) / L3 - 6 * M * a * b / L3), 0.0, 0.0, 0.0,
      static_cast<double>(P * a * a * b / L2 + M * a * (2 * b - a) / L2));
}

void load_concentrated::add_to_total_load(member& the_member) const {
  the_member.total_load() += m_force_y;
}

// The axial intensity rises like the transverse one, so a fixed-fixed bar
// takes one third of its resultant p*L/2 at end i and two thirds at end j.
void load_linearly_variable::add_fixed_end_actions(member& the_member) const {
  const long double L = the_member.length();
  const long double p = m_force_x;
  const long double w = m_force_y;
  the_member.add_restrained_end_actions(
      static_cast<double>(-p * L / 6), static_cast<double>(-3 * w * L / 20), 0.0, 0.0, 0.0,
      static_cast<double>(-w * L * L / 30),
      static_cast<double>(-p * L / 3), static_cast<double>(-7 * w * L / 20), 0.0, 0.0, 0.0,
      static_cast<double>(w * L * L / 20));
}

void load_linearly_variable::add_to_total_load(member& the_member) const {
  the_member.total_load() +=
      static_cast<double>(static_cast<long double>(the_member.length()) * m_force_y / 2);
}

}  // namespace structure
