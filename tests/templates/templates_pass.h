#ifndef TESTS_TEMPLATES_TEMPLATES_PASS_H
#define TESTS_TEMPLATES_TEMPLATES_PASS_H

// A floor load pass built on a template the way the joist model builds its
// "DL" pass: a copy of the frame with fresh member lengths, a pin and a
// roller, uniform floor loads on both chords and, on request, the checks of
// that pass in the model's order.

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/tpi_2007_post_processor.h"

namespace templates_pass {

// The dead-and-live pass of a joist without temporary loads: dead and live
// loads, the truss-plate conformance line, splice checks, an L/240
// deflection check.
inline constexpr structure::pass_code_type dl_pass = 0x078417E3;

// Floor loads in psf on the joist's tributary width; spacing in inches.
struct floor_load {
  double top_dead = 10;
  double top_live = 40;
  double bottom_dead = 5;
  double spacing = 16;
  // Pounds per inch along a chord.
  double top() const { return (top_dead + top_live) * spacing / 144.0; }
  double bottom() const { return bottom_dead * spacing / 144.0; }
};

// The template constants of a depth as the joist model passes them to the
// end-section check (from GENERAL_INI).
struct end_section_constants {
  double perimeter_of_adhesion = 1.0;
  double shear_stress_allowable = 175;
  double osb_depth;
  double web_depth;
  double node_depth;
  double shear_flow_constant;
};

inline structure::member* chord_member(structure::plane_frame& f, std::uint32_t i) {
  structure::member& m = f.member_at(i);
  if (m.category() != "chord") return nullptr;
  return &m;
}

// The copy, supported at its two bottom corners and loaded; no checks.
inline std::unique_ptr<structure::plane_frame> loaded_copy(const structure::plane_frame& frame,
                                                           const floor_load& load,
                                                           std::uint32_t pin, std::uint32_t roller,
                                                           double bearing_length = 3.5) {
  auto pass = std::make_unique<structure::plane_frame>(frame);
  // The solver's log goes nowhere.
  static std::ostream no_log(nullptr);
  pass->set_log(&no_log);
  pass->reset_effective_lengths();
  pass->calculate_member_lengths();
  pass->set_pass_code(dl_pass);
  pass->set_name("DL");
  pass->set_count(1);
  pass->set_spacing(load.spacing);
  structure::node& p = pass->node_at(pin);
  p.set_restrain_x(true);
  p.set_restrain_y(true);
  p.set_bearing_length(bearing_length);
  structure::node& r = pass->node_at(roller);
  r.set_restrain_y(true);
  r.set_bearing_length(bearing_length);
  const double top_y = [&] {
    double y = 0;
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) y = std::max(y, n->y());
    return y;
  }();
  for (std::uint32_t i = 0; i < pass->members_count(); ++i) {
    structure::member* m = chord_member(*pass, i);
    if (!m) continue;
    structure::load_uniform u;
    // Chords run left to right: the member's y axis is the frame's.
    u.set_force_y(m->from_node().y() == top_y ? -load.top() : -load.bottom());
    m->add_load(u);
  }
  return pass;
}

// Adds the checks of the pass, in the joist model's order.
inline void add_checks(structure::plane_frame& pass, double stock_length,
                       const end_section_constants& c) {
  const auto code = pass.pass_code();
  pass.add_post_processor(structure::post_processor_in_span());
  pass.add_post_processor(structure::post_processor_cantilever_check());
  pass.add_post_processor(structure::post_processor_concentrated_load_check());
  pass.add_post_processor(structure::post_processor_nds_2001(code, 1.0L));
  pass.add_post_processor(structure::tpi_2007_post_processor((code & 0x80) != 0));
  structure::post_processor_end_section end(
      c.perimeter_of_adhesion, c.shear_stress_allowable, c.perimeter_of_adhesion,
      c.shear_stress_allowable, 12.75L, stock_length - 12.75L, c.osb_depth, c.web_depth,
      c.node_depth, c.shear_flow_constant, 1);
  end.bearing_table() = {{1.75L, 3000.0L}, {3.5L, 3500.0L}, {5.5L, 4000.0L}, {7.25L, 4500.0L}};
  pass.add_post_processor(end);
  structure::post_processor_deflection_check deflection(pass.name(), 240);
  deflection.set_length(stock_length);
  pass.add_post_processor(deflection);
}

// The first check of the pass of that class, after the solve.
template <class Check>
const Check* find_check(const structure::system& s) {
  for (auto c = s.post_processors_begin(); c != s.post_processors_end(); ++c)
    if (const auto* found = dynamic_cast<const Check*>(*c)) return found;
  return nullptr;
}

}  // namespace templates_pass

#endif
