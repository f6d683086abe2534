/*
 * Gives the linearly variable load its texts, its keys and its loads on chord members.
 * magnitude_at draws the line through the frame x of From and To, with the pass's parts at each
 * end, and reads it at the typed x that the base maps an x to. apply_to_member reads that line at
 * a member's two nodes and splits it into a uniform and a triangular load, and load_at reads it at
 * any x. Both use the stretch fit that the base's apply sets before it calls them.
 */
#include "joist/load_linearly_variable.h"

#include <memory>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/interpolate.h"
#include "joist/load_parts.h"
#include "joist/spec_keys.h"
#include "stdplus/to_string.h"

namespace brindlast {

std::string load_linearly_variable::name() const { return "Linearly Variable"; }

std::string load_linearly_variable::magnitude_text() const {
  using stdplus::to_string;
  return " Live:" + to_string(m_start_live_magnitude) + " to " + to_string(m_end_live_magnitude) +
         " Dead:" + to_string(m_start_dead_magnitude) + " to " + to_string(m_end_dead_magnitude) +
         (m_pounds_per_linear_foot ? " plf" : " psf");
}

bool load_linearly_variable::edit(bool show_advanced, std::function<void()> rebuild) {
  return run_edit_hook(*this, show_advanced, std::move(rebuild));
}

long double load_linearly_variable::magnitude_at(const brindlast& joist,
                                                 structure::pass_code_type pass_code,
                                                 long double x) const {
  const long double x_from = joist.position_x(from(), end(), "From");
  const long double x_to = joist.position_x(to(), end(), "To");
  // Each end takes the parts that the pass selects: with both the live and the dead bits, a start
  // live of 40 and a start dead of 10 give 50.
  const long double start =
      pass_magnitude(pass_code, m_start_live_magnitude, m_start_dead_magnitude);
  const long double finish = pass_magnitude(pass_code, m_end_live_magnitude, m_end_dead_magnitude);
  // Over a stretch longer or shorter than typed, the line as typed laid
  // over it, at the intensity that keeps the typed total.
  return -interpolate(x_from, start, x_to, finish, typed_x(x)) * fit_scale();
}

long double load_linearly_variable::per_inch(const brindlast& joist, long double magnitude) const {
  // The cast to double and back keeps the value that a member's load will hold, so load_at and
  // apply_to_member agree; 24 plf gives 2 pounds per inch.
  return static_cast<double>(m_pounds_per_linear_foot ? magnitude / 12
                                                      : joist.psf_to_pli(magnitude));
}

void load_linearly_variable::apply_to_member(structure::member& the_member, brindlast& joist,
                                             structure::pass_code_type pass_code, long double&) {
  // Each end's magnitude already carries the downward sign and the fit to the stretch found.
  const long double wi = magnitude_at(joist, pass_code, the_member.from_node().x());
  const long double wj = magnitude_at(joist, pass_code, the_member.to_node().x());

  // The uniform part carries the value at the from node over the whole member, and the triangle
  // adds the rest toward the to node. For example, wi of -40 and wj of -20 psf give a uniform -40
  // and a triangle of +20, each converted to pounds per inch. A zero wi adds no uniform load.
  if (wi != 0) {
    structure::load_uniform uniform;
    uniform.set_force_y(static_cast<double>(per_inch(joist, wi)));
    the_member.add_load(uniform);
  }
  structure::load_linearly_variable triangle;
  triangle.set_force_y(static_cast<double>(per_inch(joist, wj - wi)));
  the_member.add_load(triangle);
}

std::optional<chord_load> load_linearly_variable::load_at(brindlast& joist,
                                                          structure::pass_code_type pass_code,
                                                          long double&, long double x) {
  // The line has no part along the chord and no pass filter, so it acts in every pass, unlike a
  // duration load.
  return chord_load{0, per_inch(joist, magnitude_at(joist, pass_code, x))};
}

void load_linearly_variable::read(const stdplus::ini_mem& document, const std::string& section) {
  load_continuous::read(document, section);
  // Older files hold StartMagnitude and EndMagnitude, which are read as the live magnitudes when
  // the newer keys are absent; write stores only the newer keys.
  const long double start = read_magnitude_key(document, section, "StartMagnitude", 0);
  m_start_live_magnitude = read_magnitude_key(document, section, "StartLiveMagnitude", start);
  const long double finish = read_magnitude_key(document, section, "EndMagnitude", 0);
  m_end_live_magnitude = read_magnitude_key(document, section, "EndLiveMagnitude", finish);
  m_start_dead_magnitude = read_magnitude_key(document, section, "StartDeadMagnitude", 0);
  m_end_dead_magnitude = read_magnitude_key(document, section, "EndDeadMagnitude", 0);
  m_pounds_per_linear_foot = read_flag_key(document, section, "PoundsPerLinearFoot");
}

void load_linearly_variable::write(stdplus::ini_mem& document, const std::string& section) const {
  load_continuous::write(document, section);
  write_number_key(document, section, "StartLiveMagnitude", m_start_live_magnitude);
  write_number_key(document, section, "EndLiveMagnitude", m_end_live_magnitude);
  write_number_key(document, section, "StartDeadMagnitude", m_start_dead_magnitude);
  write_number_key(document, section, "EndDeadMagnitude", m_end_dead_magnitude);
  write_flag_key(document, section, "PoundsPerLinearFoot", m_pounds_per_linear_foot);
}

void register_load_linearly_variable() {
  LoadSpecFactory().add_creator(load_linearly_variable::id,
                                [] { return std::make_unique<load_linearly_variable>(); });
}

}  // namespace brindlast
