/*
 * Gives the uniform load its texts, its keys and its loads on chord members. load_at works out one
 * intensity for the pass, along and across the chord, from the parts that the pass selects. That
 * intensity is divided by the duration divisor and scaled by the base's fit. apply_to_member puts
 * it on each member as one uniform load, or puts nothing when the pass leaves the duration load
 * out. The duration factor is kept both as its text and as the value derived from that text.
 */
#include "joist/load_uniform.h"

#include <memory>
#include <optional>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "joist/brindlast.h"
#include "joist/duration_factor.h"
#include "joist/edit_hooks.h"
#include "joist/load_parts.h"
#include "joist/spec_keys.h"
#include "stdplus/ini_mem.h"

namespace brindlast {

std::string load_uniform::name() const { return "Uniform"; }

std::string load_uniform::magnitude_text() const {
  // The text names only the directions that have a magnitude. Vertical alone gives "Live:40
  // Dead:10 psf", and both give "Vert - Live:40 Dead:10, Horz - Live:5 Dead:0 psf". A shown Cd
  // gives "Vert - 40, Horz:5 psf, Cd:" followed by the Cd text.
  const bool vertical = m_live_magnitude != 0 || m_dead_magnitude != 0;
  const bool horizontal = m_horizontal_live_magnitude != 0 || m_horizontal_dead_magnitude != 0;
  const bool with_cd = cd_shown(m_cd);
  std::string text;
  if (vertical) {
    if (horizontal) text += "Vert - ";
    text += live_dead_text(m_live_magnitude, m_dead_magnitude, with_cd);
  }
  if (horizontal) {
    if (!text.empty()) text += ", ";
    text += with_cd ? "Horz:" : "Horz - ";
    text += live_dead_text(m_horizontal_live_magnitude, m_horizontal_dead_magnitude, with_cd);
  }
  text += m_pounds_per_linear_foot ? " plf" : " psf";
  if (with_cd) text += ", Cd:" + m_cd_text;
  return text;
}

bool load_uniform::edit(bool show_advanced, std::function<void()> rebuild) {
  return run_edit_hook(*this, show_advanced, std::move(rebuild));
}

void load_uniform::set_cd_text(const std::string& text) {
  // The factor is derived from the text here, so read and the setter keep m_cd and m_cd_text
  // together.
  m_cd = duration_factor_of(text);
  m_cd_text = text;
}

void load_uniform::apply_to_member(structure::member& the_member, brindlast& joist,
                                   structure::pass_code_type pass_code, long double& largest_cd) {
  // The x is ignored because the intensity is the same all along the extent.
  const std::optional<chord_load> intensity = load_at(joist, pass_code, largest_cd, 0);
  if (!intensity) return;
  structure::load_uniform load;
  load.set_force_x(static_cast<double>(intensity->along));
  load.set_force_y(static_cast<double>(intensity->across));
  the_member.add_load(load);
}

std::optional<chord_load> load_uniform::load_at(brindlast& joist,
                                                structure::pass_code_type pass_code,
                                                long double& largest_cd, long double) {
  // For example, a live 40 psf with a Cd of 1.6, in a pass with the temporary and Cd bits, divides
  // to 25 psf before conversion; without the temporary bit the load is left out.
  const std::optional<long double> divisor = duration_divisor(pass_code, m_cd, largest_cd);
  if (!divisor) return std::nullopt;
  // Over a stretch longer or shorter than typed, the intensity that keeps
  // the typed total.
  const long double vertical =
      pass_magnitude(pass_code, m_live_magnitude, m_dead_magnitude) / *divisor * fit_scale();
  const long double horizontal =
      pass_magnitude(pass_code, m_horizontal_live_magnitude, m_horizontal_dead_magnitude) /
      *divisor * fit_scale();
  // Pounds per inch, rounded as a member's load holds them.
  chord_load load;
  // The horizontal part keeps its sign as typed, and the vertical part is negated so that downward
  // is negative y. 120 plf becomes 10 pounds per inch, and a zero part is not converted.
  if (horizontal != 0)
    load.along = static_cast<double>(m_pounds_per_linear_foot ? horizontal / 12
                                                              : joist.psf_to_pli(horizontal));
  if (vertical != 0)
    load.across = static_cast<double>(m_pounds_per_linear_foot ? -(vertical / 12)
                                                               : -joist.psf_to_pli(vertical));
  return load;
}

void load_uniform::read(const stdplus::ini_mem& document, const std::string& section) {
  load_continuous::read(document, section);
  // Older files hold Magnitude, which is read as the live magnitude when LiveMagnitude is absent.
  const long double older = read_magnitude_key(document, section, "Magnitude", 0);
  m_live_magnitude = read_magnitude_key(document, section, "LiveMagnitude", older);
  m_dead_magnitude = read_magnitude_key(document, section, "DeadMagnitude", 0);
  m_horizontal_live_magnitude = read_magnitude_key(document, section, "HorizontalLiveMagnitude", 0);
  m_horizontal_dead_magnitude = read_magnitude_key(document, section, "HorizontalDeadMagnitude", 0);
  set_cd_text(read_cd_text_key(document, section));
  m_pounds_per_linear_foot = read_flag_key(document, section, "PoundsPerLinearFoot");
}

void load_uniform::write(stdplus::ini_mem& document, const std::string& section) const {
  load_continuous::write(document, section);
  write_number_key(document, section, "LiveMagnitude", m_live_magnitude);
  write_number_key(document, section, "DeadMagnitude", m_dead_magnitude);
  write_number_key(document, section, "HorizontalLiveMagnitude", m_horizontal_live_magnitude);
  write_number_key(document, section, "HorizontalDeadMagnitude", m_horizontal_dead_magnitude);
  // The Cd is stored only as its text; read derives the factor again.
  document.set(section, "Cd_Text", m_cd_text);
  write_flag_key(document, section, "PoundsPerLinearFoot", m_pounds_per_linear_foot);
}

void register_load_uniform() {
  LoadSpecFactory().add_creator(load_uniform::id, [] { return std::make_unique<load_uniform>(); });
}

}  // namespace brindlast
