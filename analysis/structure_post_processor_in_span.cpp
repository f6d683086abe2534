#include "analysis/structure_post_processor_in_span.h"

#include <cmath>
#include <cstddef>
#include <ostream>
#include <stdexcept>
#include <string>
#include <utility>

#include "analysis/structure_system.h"
#include "stdplus/to_string.h"

namespace structure {

namespace {

[[noreturn]] void refuse_member(const member& the_member, const std::string& reason) {
  throw std::runtime_error("Member " + stdplus::to_string(the_member.index()) + " " + reason);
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
  m_member_index = static_cast<int>(the_member.index());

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

  m_L_squared = m_L * m_L;
  m_L_cubed = m_L * m_L * m_L;
  m_6EI = 6 * m_EI;
  m_24EI = 24 * m_EI;
  m_length = static_cast<double>(m_L);
  m_chord_i_u = -m_ui * m_cy;
  m_chord_j_u = -m_uj * m_cy;
  m_chord_i_v = m_vi * m_cx;
  m_chord_j_v = m_vj * m_cx;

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

  post_processor_in_span& c = the_check;
  switch (m_group) {
    case group::web:
      m_tension = &c.m_web_max_tension;
      m_tension_member = &c.m_web_max_tension_member;
      m_compression = &c.m_web_max_compression;
      m_compression_member = &c.m_web_max_compression_member;
      break;
    case group::top_chord:
      m_tension = &c.m_top_chord_max_tension;
      m_tension_member = &c.m_top_chord_max_tension_member;
      m_compression = &c.m_top_chord_max_compression;
      m_compression_member = &c.m_top_chord_max_compression_member;
      break;
    case group::bottom_chord:
      m_tension = &c.m_bottom_chord_max_tension;
      m_tension_member = &c.m_bottom_chord_max_tension_member;
      m_compression = &c.m_bottom_chord_max_compression;
      m_compression_member = &c.m_bottom_chord_max_compression_member;
      break;
    case group::none:
      break;
  }
}

void post_processor_in_span::calculator::walk(double step) {
  // A load whose terms divide by the length refuses a member of length 0
  // before any of its points is made.
  if (m_L == 0.0L) {
    for (const typed_load& l : m_loads) {
      if (l.concentrated)
        refuse_member(*m_member, "has zero length: its concentrated load cannot be evaluated.");
      if (l.linearly_variable)
        refuse_member(*m_member,
                      "has zero length: its linearly variable load cannot be evaluated.");
    }
  }

  // The points with the terms of the end actions, then the terms of each
  // load added to every point, then the extremes in point order. Each
  // value of a point depends only on its own earlier steps, so this gives
  // what evaluating the points one by one gives, with no point waiting for
  // the one before.

  // The positions 0, step, 2 step, ... as long as they stay 0.001 short of
  // the end, then the end; at most L / step + 2 of them, for which room is
  // made first. They are laid out a run at a time, then the run's points
  // are made in one piece. Each position is the last one plus the step; the
  // test against the end stays off that chain. The chord line's
  // displacement across the member is kept in two parts in dy and moment
  // for the step after.
  const double L = m_length;
  m_member->reserve_in_spans(static_cast<std::size_t>(L / step + 2.0));
  const double axial_load = static_cast<double>(-m_Fix);
  const double shear = static_cast<double>(m_Fiy);
  // linear_interpolate(0, y1, L, y2, x) is y1 + x (y2 - y1) / L, and y1
  // where L is 0. Along a member that does not move across its line at
  // one of the two parts (a horizontal one does not, in u), y2 - y1 is a
  // zero, and so is the product with x: a positive L leaves it as it is.
  const double du = m_chord_j_u - m_chord_i_u;
  const double dv = m_chord_j_v - m_chord_i_v;
  const bool divide_u = !(du == 0.0 && L > 0.0);
  const bool divide_v = !(dv == 0.0 && L > 0.0);
  constexpr std::size_t run = 256;
  double positions[run];
  std::size_t made = 0;
  double x = 0.0;
  bool done = false;
  while (!done) {
    std::size_t count = 0;
    if (made == 0) {
      positions[count++] = 0.0;
      done = L == 0.0;
    }
    while (!done && count < run) {
      x += step;
      if (x + 0.001 > L) {
        positions[count++] = L;
        done = true;
      } else {
        positions[count++] = x;
        done = x == L;
      }
    }
    m_member->resize_in_spans(made + count);
    auto p = m_member->in_spans_begin() + static_cast<std::ptrdiff_t>(made);
    for (std::size_t i = 0; i < count; ++i, ++p) {
      const double at = positions[i];
      p->local_x() = at;
      p->axial_load() = axial_load;
      p->shear() = shear;
      if (L == 0.0) {
        p->dy() = m_chord_i_u;
        p->moment() = m_chord_i_v;
      } else {
        p->dy() = m_chord_i_u + (divide_u ? at * du / L : at * du);
        p->moment() = m_chord_i_v + (divide_v ? at * dv / L : at * dv);
      }
    }
    made += count;
  }
  const auto begin = m_member->in_spans_begin();
  const auto end = m_member->in_spans_end();

  // The end actions and the length are doubles: reading them as such in
  // the loop keeps the extended-precision registers free.
  const double Fiy = static_cast<double>(m_Fiy);
  const double Miz = static_cast<double>(m_Miz);
  if (Fiy == 0.0 && Miz == 0.0 && m_6EI > 0.0L && std::isfinite(m_6EI)) {
    // No end shear and no end moment (a pin-ended web): the two deflection
    // terms are zeros, which a positive 6EI leaves as they are, and which
    // change the chord line's value only where that is a zero itself. The
    // moment X F - M is a zero whose sign does not depend on X >= 0.
    const long double F = Fiy;
    const long double M = Miz;
    const double moment = static_cast<double>(0.0L * F - M);
    for (auto p = begin; p != end; ++p) {
      const long double chord_line = static_cast<long double>(p->dy()) + p->moment();
      if (chord_line != 0.0L) {
        p->dy() = static_cast<double>(chord_line);
      } else {
        const long double X = p->local_x();
        p->dy() = static_cast<double>(chord_line + F * X * (X * X - m_L_squared) -
                                      3 * M * X * (X - L));
      }
      p->moment() = moment;
    }
  } else {
    for (auto p = begin; p != end; ++p) {
      const long double X = p->local_x();
      // Displacement of the chord line between the nodes, across the
      // member, plus the deflection relative to it from the end shear and
      // end moment.
      const long double chord_line = static_cast<long double>(p->dy()) + p->moment();
      const long double F = Fiy;
      const long double M = Miz;
      p->dy() = static_cast<double>(chord_line + F * X * (X * X - m_L_squared) / m_6EI -
                                    3 * M * X * (X - L) / m_6EI);
      p->moment() = static_cast<double>(X * F - M);
    }
  }

  // Whether a load changes the axial force along the member.
  bool axial_varies = false;
  for (const typed_load& l : m_loads) {
    if (l.uniform) {
      const double force_x = l.uniform->force_x();
      const double force_y = l.uniform->force_y();
      // x px is +0 for a load without axial part, which changes no force.
      if (!(force_x == 0.0 && !std::signbit(force_x))) {
        axial_varies = true;
        for (auto p = begin; p != end; ++p) {
          const long double x = p->local_x();
          const long double px = force_x;
          p->axial_load() = static_cast<double>(p->axial_load() - x * px);
        }
      }
      for (auto p = begin; p != end; ++p) {
        const long double x = p->local_x();
        const long double wy = force_y;
        p->shear() = static_cast<double>(p->shear() + x * wy);
        p->moment() = static_cast<double>(p->moment() + x * x * wy / 2);
        p->dy() = static_cast<double>(p->dy() + (x * x * x - m_L_cubed) * x * wy / m_24EI);
      }
      continue;
    }
    axial_varies = true;
    for (auto p = begin; p != end; ++p) {
      values v{p->axial_load(), p->shear(), p->moment(), p->dy()};
      if (l.concentrated)
        add_terms(*l.concentrated, p->local_x(), v);
      else
        add_terms(*l.linearly_variable, p->local_x(), v);
      p->axial_load() = v.axial_load;
      p->shear() = v.shear;
      p->moment() = v.moment;
      p->dy() = v.dy;
    }
  }

  // The extremes hold values of points, which are doubles: they are worked
  // on as doubles while the member is walked.
  post_processor_in_span& c = *m_check;
  double max_deflection = static_cast<double>(c.m_max_deflection);
  double max_deflection_local_x = static_cast<double>(c.m_max_deflection_local_x);
  int max_deflection_member = c.m_max_deflection_member;
  for (auto p = begin; p != end; ++p) {
    if (std::fabs(max_deflection) < std::fabs(p->dy())) {
      max_deflection = p->dy();
      max_deflection_member = m_member_index;
      max_deflection_local_x = p->local_x();
    }
  }
  c.m_max_deflection = max_deflection;
  c.m_max_deflection_local_x = max_deflection_local_x;
  c.m_max_deflection_member = max_deflection_member;

  if (m_group == group::none) return;
  double tension = static_cast<double>(*m_tension);
  double compression = static_cast<double>(*m_compression);
  int tension_member = *m_tension_member;
  int compression_member = *m_compression_member;
  // Equal forces after the first cannot replace it.
  const auto last = axial_varies ? end : begin + 1;
  for (auto p = begin; p != last; ++p) {
    const double N = p->axial_load();
    if (N >= 0.0) {
      if (std::fabs(N) > std::fabs(tension)) {
        tension = N;
        tension_member = m_member_index;
      }
    } else if (std::fabs(N) > std::fabs(compression)) {
      compression = N;
      compression_member = m_member_index;
    }
  }
  *m_tension = tension;
  *m_compression = compression;
  *m_tension_member = tension_member;
  *m_compression_member = compression_member;
}

void post_processor_in_span::calculator::add_terms(const load_concentrated& the_load,
                                                   long double x, values& v) const {
  // The terms below divide by the member length: walk refuses a member of
  // length 0 that carries this load before it makes any point.
  const long double L = m_L;
  const long double EI = m_EI;
  const long double a = the_load.local_x();
  const long double Px = the_load.force_x();
  const long double Py = the_load.force_y();
  const long double Mz = the_load.moment_z();
  const long double b = L - a;

  if (x >= a) {
    v.axial_load = static_cast<double>(v.axial_load - Px);
    v.shear = static_cast<double>(v.shear + Py);
    v.moment = static_cast<double>(v.moment + ((x - a) * Py - Mz));
  }

  long double dy = 0.0L;
  if (x < a)
    dy += Mz * x * b * b / (2 * L * EI);
  else
    dy += Mz * (b * b * x / L - (x - a) * (x - a)) / (2 * EI);
  if (x > a) dy += Py * (x - a) * (x - a) * (x - a) / (6 * EI);
  dy -= Py * x * b * b * b / (6 * L * EI);
  v.dy = static_cast<double>(v.dy + dy);
}

// The axial intensity rises from 0 like the transverse one, so the axial
// force drops by its integral x^2 qx / 2L, matching the axial fixed-end
// actions that the load gives the member.
void post_processor_in_span::calculator::add_terms(const load_linearly_variable& the_load,
                                                   long double x, values& v) const {
  // Divides by the member length, as the concentrated load's terms do.
  const long double L = m_L;
  const long double qx = the_load.force_x();
  const long double qy = the_load.force_y();
  v.axial_load = static_cast<double>(v.axial_load - x * x * qx / (2 * L));
  v.shear = static_cast<double>(v.shear + x * x * qy / (2 * L));
  v.moment = static_cast<double>(v.moment + x * x * x * qy / (6 * L));
  v.dy = static_cast<double>(v.dy + (x * x * x * x - L * L * L * L) * x * qy / (120 * L * m_EI));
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
    // A step of 0 or less would never reach the end node, and a tiny one
    // would take for ever and exhaust the memory.
    if (!(step > 0.0))
      refuse_member(m, "has an in-span increment of " + stdplus::to_string(step) +
                           ": it must be greater than 0.");
    const double L = m.length();
    if (!std::isfinite(L) || L < 0.0) refuse_member(m, "has no valid length.");
    if (L / step > max_points_per_member)
      refuse_member(m, "has an in-span increment of " + stdplus::to_string(step) +
                           ": over its length of " + stdplus::to_string(L) +
                           " it would get more than " +
                           stdplus::to_string(static_cast<std::uint32_t>(max_points_per_member)) +
                           " points.");
    calculator evaluate(m, *this);
    evaluate.walk(step);
  }

  the_system.log() << "Finished calculating in-member values." << std::endl;
}

}  // namespace structure
