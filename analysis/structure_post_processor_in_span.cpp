#include "analysis/structure_post_processor_in_span.h"

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <string>

#include "analysis/structure_system.h"
#include "stdplus/linear_interpolate.h"

namespace structure {

namespace {

[[noreturn]] void refuse_member(const member& the_member, const std::string& reason) {
  std::ostringstream text;
  text << "Member " << the_member.index() << " " << reason;
  throw std::runtime_error(text.str());
}

}  // namespace

class post_processor_in_span::calculator::load_sorter
    : public stdplus::visitor<const load_concentrated, void>,
      public stdplus::visitor<const load_uniform, void>,
      public stdplus::visitor<const load_linearly_variable, void> {
 public:
  explicit load_sorter(std::vector<typed_load>& loads) : m_loads(&loads) {}
  void visit(const load_concentrated& l) override { m_loads->push_back({&l, nullptr, nullptr}); }
  void visit(const load_uniform& l) override { m_loads->push_back({nullptr, &l, nullptr}); }
  void visit(const load_linearly_variable& l) override {
    m_loads->push_back({nullptr, nullptr, &l});
  }
  // Any other load kind adds no terms.
  void do_visit_unrecognized(stdplus::has_rtti&) override {}
  void do_visit_unrecognized(const stdplus::has_rtti&) override {}

 private:
  std::vector<typed_load>* m_loads;
};

post_processor_in_span::calculator::calculator(member& the_member,
                                               post_processor_in_span& the_check)
    : m_member(&the_member), m_check(&the_check) {
  the_member.clear_in_spans();

  m_L = the_member.length();
  m_EI = static_cast<long double>(the_member.elastic_modulus()) * the_member.moment_of_inertia_z();
  // Every deflection term divides by E*I.
  if (m_EI == 0.0L)
    refuse_member(the_member,
                  "has no bending stiffness (E*I = 0): its in-span deflections cannot be computed.");

  m_Fix = the_member.end_action_i_force_x();
  m_Fiy = the_member.end_action_i_force_y();
  m_Miz = the_member.end_action_i_moment_z();
  m_cx = the_member.direction_cosine_x();
  m_cy = the_member.direction_cosine_y();
  const node& start = the_member.from_node();
  const node& end = the_member.to_node();
  m_ui = start.displacement_x();
  m_vi = start.displacement_y();
  m_uj = end.displacement_x();
  m_vj = end.displacement_y();

  if (the_member.loads_begin() != the_member.loads_end()) {
    load_sorter sorter(m_loads);
    for (auto it = the_member.loads_begin(); it != the_member.loads_end(); ++it)
      static_cast<const load_in_span&>(**it).accept(sorter);
  }

  const std::string& material = the_member.material_id();
  const std::string& category = the_member.category();
  if (material == "end_section" || material == "pseudo_member")
    m_group = group::none;
  else if (category == "weba" || category == "webb" || category == "webc")
    m_group = group::web;
  else if (category == "chord")
    m_group = the_member.from_node().y() != 0.0 ? group::top_chord : group::bottom_chord;
  else
    m_group = group::none;
}

void post_processor_in_span::calculator::operator()(double x) {
  const double L = static_cast<double>(m_L);
  const long double X = x;
  const long double EI = m_EI;

  // Only these five values are ever written to the working point; its other
  // values keep their initial zero, so it is not reset between points.
  m_point.set_local_x(x);
  m_point.set_axial_load(static_cast<double>(-m_Fix));
  m_point.set_shear(static_cast<double>(m_Fiy));
  m_point.set_moment(static_cast<double>(X * m_Fiy - m_Miz));
  // Displacement of the chord line between the nodes, across the member,
  // plus the deflection relative to it from the end shear and end moment.
  const long double chord_line =
      static_cast<long double>(linear_interpolate(0.0, -m_ui * m_cy, L, -m_uj * m_cy, x)) +
      linear_interpolate(0.0, m_vi * m_cx, L, m_vj * m_cx, x);
  m_point.set_dy(static_cast<double>(chord_line + m_Fiy * X * (X * X - m_L * m_L) / (6 * EI) -
                                     3 * m_Miz * X * (X - m_L) / (6 * EI)));

  for (const typed_load& l : m_loads) {
    if (l.concentrated)
      add_terms(*l.concentrated);
    else if (l.uniform)
      add_terms(*l.uniform);
    else
      add_terms(*l.linearly_variable);
  }

  post_processor_in_span& c = *m_check;
  const int member_index = static_cast<int>(m_member->index());
  const double dy = m_point.dy();
  if (std::fabs(c.m_max_deflection) < std::fabs(dy)) {
    c.m_max_deflection = dy;
    c.m_max_deflection_member = member_index;
    c.m_max_deflection_local_x = x;
  }

  if (m_group != group::none) {
    const double N = m_point.axial_load();
    const bool tension = N >= 0.0;
    long double* slot = nullptr;
    int* slot_member = nullptr;
    switch (m_group) {
      case group::web:
        slot = tension ? &c.m_web_max_tension : &c.m_web_max_compression;
        slot_member = tension ? &c.m_web_max_tension_member : &c.m_web_max_compression_member;
        break;
      case group::top_chord:
        slot = tension ? &c.m_top_chord_max_tension : &c.m_top_chord_max_compression;
        slot_member = tension ? &c.m_top_chord_max_tension_member
                              : &c.m_top_chord_max_compression_member;
        break;
      case group::bottom_chord:
        slot = tension ? &c.m_bottom_chord_max_tension : &c.m_bottom_chord_max_compression;
        slot_member = tension ? &c.m_bottom_chord_max_tension_member
                              : &c.m_bottom_chord_max_compression_member;
        break;
      case group::none:
        break;
    }
    if (std::fabs(N) > std::fabs(*slot)) {
      *slot = N;
      *slot_member = member_index;
    }
  }

  m_member->add_in_span(m_point);
}

void post_processor_in_span::calculator::visit(load_concentrated& the_load) { add_terms(the_load); }
void post_processor_in_span::calculator::visit(load_uniform& the_load) { add_terms(the_load); }
void post_processor_in_span::calculator::visit(load_linearly_variable& the_load) {
  add_terms(the_load);
}

void post_processor_in_span::calculator::add_terms(const load_concentrated& the_load) {
  // The terms below divide by the member length.
  if (m_L == 0.0L) refuse_member(*m_member, "has zero length: its concentrated load cannot be evaluated.");
  const long double x = m_point.local_x();
  const long double L = m_L;
  const long double EI = m_EI;
  const long double a = the_load.local_x();
  const long double Px = the_load.force_x();
  const long double Py = the_load.force_y();
  const long double Mz = the_load.moment_z();
  const long double b = L - a;

  if (x >= a) {
    m_point.axial_load() = static_cast<double>(m_point.axial_load() - Px);
    m_point.shear() = static_cast<double>(m_point.shear() + Py);
    m_point.moment() = static_cast<double>(m_point.moment() + ((x - a) * Py - Mz));
  }

  long double dy = 0.0L;
  if (x < a)
    dy += Mz * x * b * b / (2 * L * EI);
  else
    dy += Mz * (b * b * x / L - (x - a) * (x - a)) / (2 * EI);
  if (x > a) dy += Py * (x - a) * (x - a) * (x - a) / (6 * EI);
  dy -= Py * x * b * b * b / (6 * L * EI);
  m_point.dy() = static_cast<double>(m_point.dy() + dy);
}

void post_processor_in_span::calculator::add_terms(const load_uniform& the_load) {
  const long double x = m_point.local_x();
  const long double L = m_L;
  const long double px = the_load.force_x();
  const long double wy = the_load.force_y();
  m_point.axial_load() = static_cast<double>(m_point.axial_load() - x * px);
  m_point.shear() = static_cast<double>(m_point.shear() + x * wy);
  m_point.moment() = static_cast<double>(m_point.moment() + x * x * wy / 2);
  m_point.dy() =
      static_cast<double>(m_point.dy() + (x * x * x - L * L * L) * x * wy / (24 * m_EI));
}

// The axial intensity rises from 0 like the transverse one, so the axial
// force drops by its integral x^2 qx / 2L, matching the axial fixed-end
// actions that the load gives the member.
void post_processor_in_span::calculator::add_terms(const load_linearly_variable& the_load) {
  if (m_L == 0.0L)
    refuse_member(*m_member, "has zero length: its linearly variable load cannot be evaluated.");
  const long double x = m_point.local_x();
  const long double L = m_L;
  const long double qx = the_load.force_x();
  const long double qy = the_load.force_y();
  m_point.axial_load() = static_cast<double>(m_point.axial_load() - x * x * qx / (2 * L));
  m_point.shear() = static_cast<double>(m_point.shear() + x * x * qy / (2 * L));
  m_point.moment() = static_cast<double>(m_point.moment() + x * x * x * qy / (6 * L));
  m_point.dy() = static_cast<double>(m_point.dy() + (x * x * x * x - L * L * L * L) * x * qy /
                                                        (120 * L * m_EI));
}

void post_processor_in_span::process(structure::system& the_system) {
  the_system.log() << "Calculating in-member values." << std::endl;

  for (auto it = the_system.nodes_begin(); it != the_system.nodes_end(); ++it) {
    if (std::fabs(it->displacement_x()) > std::fabs(m_max_node_displacement_x)) {
      m_max_node_displacement_x = it->displacement_x();
      m_max_node_displacement_x_node = static_cast<int>(it->index());
    }
  }

  for (auto it = the_system.members_begin(); it != the_system.members_end(); ++it) {
    member& m = *it;
    const double step = m.in_span_increment();
    // A step of 0 or less would never reach the end node.
    if (!(step > 0.0)) {
      std::ostringstream reason;
      reason << "has an in-span increment of " << step << ": it must be greater than 0.";
      refuse_member(m, reason.str());
    }
    const double L = m.length();
    if (!std::isfinite(L) || L < 0.0) refuse_member(m, "has no valid length.");
    calculator evaluate(m, *this);
    // The walk below makes at most L / step + 2 points; room for them up
    // front keeps the list from being moved while it fills. An absurd count
    // is left to the list's own growth.
    const double estimate = L / step + 2.0;
    if (estimate < static_cast<double>(std::numeric_limits<std::uint32_t>::max()))
      m.reserve_in_spans(static_cast<std::size_t>(estimate));
    double x = 0.0;
    for (;;) {
      evaluate(x);
      if (x == L) break;
      x += step;
      if (x + 0.001 > L) x = L;
    }
  }

  the_system.log() << "Finished calculating in-member values." << std::endl;
}

}  // namespace structure
