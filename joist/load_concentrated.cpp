/*
 * Turns a concentrated load's stored fields into its list texts, its frame x, its file keys and,
 * in each pass's concentrated round, one joint load on the chord node at its position. Magnitudes
 * are kept as typed, in pounds or foot-pounds. apply scales them for the pass with pass_magnitude
 * and the duration divisor, turns couples into inch-pounds and, for a distributed load, takes the
 * joist's share by spacing. write stores the keys in their current form, so the older forms that
 * read accepts are not written back.
 */
#include "joist/load_concentrated.h"

#include <memory>
#include <optional>
#include <utility>

#include "analysis/structure_loads.h"
#include "analysis/structure_node.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/duration_factor.h"
#include "joist/edit_hooks.h"
#include "joist/length_field.h"
#include "joist/load_parts.h"
#include "joist/pass_codes.h"
#include "joist/spec_keys.h"
#include "stdplus/ini_mem.h"

namespace brindlast {

std::string load_concentrated::name() const { return "concentrated"; }

std::string load_concentrated::location_text() const {
  // The end is named first, so that a bad end is the error reported.
  const std::string end = end_type_name(m_end);
  return m_position + " from " + end + " on " + chord_type_name(m_chord);
}

std::string load_concentrated::magnitude_text() const {
  // A group counts as present when its live or its dead magnitude is nonzero; a group of zeros is
  // left out of the text.
  const bool vertical = m_live_magnitude != 0 || m_dead_magnitude != 0;
  const bool horizontal = m_horizontal_live_magnitude != 0 || m_horizontal_dead_magnitude != 0;
  const bool couple = m_couple_live_magnitude != 0 || m_couple_dead_magnitude != 0;
  const bool with_cd = cd_shown(m_cd);
  std::string text;
  if (vertical) {
    // The "Vert:: " tag is written only when a horizontal part follows, so a plain vertical load
    // has no tag.
    if (horizontal) text += "Vert:: ";
    text += live_dead_text(m_live_magnitude, m_dead_magnitude, with_cd);
  }
  if (horizontal) {
    if (!text.empty()) text += ", ";
    text += "Horz:: " +
            live_dead_text(m_horizontal_live_magnitude, m_horizontal_dead_magnitude, with_cd);
  }
  // One unit follows the forces together, so vertical and horizontal parts share it. A load with
  // only a couple gets no force unit, and a load with all zeros gives an empty text, or just the
  // Cd part.
  if (!text.empty()) text += m_point ? " lbs" : " lbs/ft";
  if (couple) {
    if (!text.empty()) text += ", ";
    text +=
        "Couple:: " + live_dead_text(m_couple_live_magnitude, m_couple_dead_magnitude, with_cd) +
        " ft*lbs";
  }
  // The Cd part is appended after the units with no separator.
  if (with_cd) text += "{Cd:" + m_cd_text + "}";
  return text;
}

bool load_concentrated::edit(bool show_advanced, std::function<void()> rebuild) {
  return run_edit_hook(*this, show_advanced, std::move(rebuild));
}

void load_concentrated::set_cd_text(const std::string& text) {
  // The factor is worked out before the text is stored, so a refused text leaves both fields as
  // they were.
  m_cd = duration_factor_of(text);
  m_cd_text = text;
}

std::optional<std::pair<long double, long double>> load_concentrated::place(
    const brindlast& joist) const {
  // A Position that is no length raises not_a_length naming "Position". The same x twice makes an
  // extent of one point.
  const long double x = joist.position_x_value(length_field("Position", m_position), m_end);
  return std::make_pair(x, x);
}

void load_concentrated::apply(structure::plane_frame& frame, brindlast& joist,
                              structure::pass_code_type pass_code, long double& largest_cd) {
  // Only the concentrated round places this load; every other round leaves it out.
  if (!(pass_code & pass_concentrated_round)) return;
  const config& settings = config::instance();
  // The node is found or made before any magnitude is looked at, with snap settings read afresh
  // from the configuration on each call.
  structure::node& node =
      joist.chord_node_at(frame, length_field("Position", m_position), m_end, m_chord,
                          settings.snap_plate_loads(), settings.snap_loads(), nullptr);

  const std::optional<long double> divisor = duration_divisor(pass_code, m_cd, largest_cd);
  if (!divisor) return;  // the node stays: every pass gets the same nodes
  const long double vertical =
      pass_magnitude(pass_code, m_live_magnitude, m_dead_magnitude) / *divisor;
  const long double horizontal =
      pass_magnitude(pass_code, m_horizontal_live_magnitude, m_horizontal_dead_magnitude) /
      *divisor;
  // Foot-pounds to inch-pounds.
  const long double couple =
      pass_magnitude(pass_code, m_couple_live_magnitude, m_couple_dead_magnitude) / *divisor * 12;

  structure::load_joint load;
  if (m_point) {
    // A positive vertical magnitude acts downward, so the y force is negated; the couple is
    // already in inch-pounds.
    load.set_force_y(static_cast<double>(-vertical));
    load.set_force_x(static_cast<double>(horizontal));
    load.set_moment_z(static_cast<double>(couple));
  } else {
    // A distributed load's forces are per foot of width, and plf_to_lbs gives this joist's share.
    load.set_force_y(static_cast<double>(-joist.plf_to_lbs(vertical)));
    load.set_force_x(static_cast<double>(joist.plf_to_lbs(horizontal)));
    // For example, spacing 24 and a couple of 100 ft*lbs/ft (1200 after the factor of 12) give 24
    // * 1200 / 12 = 2400.
    load.set_moment_z(static_cast<double>(joist.spacing() * couple / 12));
  }
  node.add_load(load);
}

void load_concentrated::read(const stdplus::ini_mem& document, const std::string& section) {
  // The older Magnitude key only supplies LiveMagnitude's default, so Magnitude=200 with
  // LiveMagnitude=300 reads as 300.
  const long double older = read_magnitude_key(document, section, "Magnitude", 0);
  m_live_magnitude = read_magnitude_key(document, section, "LiveMagnitude", older);
  m_dead_magnitude = read_magnitude_key(document, section, "DeadMagnitude", 0);
  m_horizontal_live_magnitude = read_magnitude_key(document, section, "HorizontalLiveMagnitude", 0);
  m_horizontal_dead_magnitude = read_magnitude_key(document, section, "HorizontalDeadMagnitude", 0);
  m_couple_live_magnitude = read_magnitude_key(document, section, "CoupleLiveMagnitude", 0);
  m_couple_dead_magnitude = read_magnitude_key(document, section, "CoupleDeadMagnitude", 0);
  m_position = stdplus::ini_read(document, section, "Position", "");
  m_point = read_flag_key(document, section, "Point");
  // End and Chord default to the values already held, which for a new load are left and top.
  m_end = read_end_key(document, section, m_end);
  m_chord = read_chord_key(document, section, m_chord);
  // A refused Cd text throws here, after the keys above have already been stored.
  set_cd_text(read_cd_text_key(document, section));
  // The values read as vertical move across and replace any horizontal magnitudes read above.
  if (read_flag_key(document, section, "HorizontalXLoad")) {
    m_horizontal_live_magnitude = m_live_magnitude;
    m_horizontal_dead_magnitude = m_dead_magnitude;
    m_live_magnitude = 0;
    m_dead_magnitude = 0;
  }
}

void load_concentrated::write(stdplus::ini_mem& document, const std::string& section) const {
  write_number_key(document, section, "LiveMagnitude", m_live_magnitude);
  write_number_key(document, section, "DeadMagnitude", m_dead_magnitude);
  write_number_key(document, section, "HorizontalLiveMagnitude", m_horizontal_live_magnitude);
  write_number_key(document, section, "HorizontalDeadMagnitude", m_horizontal_dead_magnitude);
  write_number_key(document, section, "CoupleLiveMagnitude", m_couple_live_magnitude);
  write_number_key(document, section, "CoupleDeadMagnitude", m_couple_dead_magnitude);
  document.set(section, "Position", m_position);
  write_flag_key(document, section, "Point", m_point);
  write_end_key(document, section, m_end);
  write_chord_key(document, section, m_chord);
  // Always written as false: the load is stored in its current form, so reading it back moves
  // nothing again.
  write_flag_key(document, section, "HorizontalXLoad", false);
  document.set(section, "Cd_Text", m_cd_text);
}

void load_concentrated::check_length(const brindlast& joist, std::string& message) const {
  // A Position that is no length throws not_a_length out of the check instead of adding a line to
  // the message.
  const long double position = length_field("Position", m_position);
  if (joist.beyond_span(position))
    message += "\n  One or more concentrated loads is beyond the length of the joist.";
  if (position < 0) message += "\n  One or more concentrated loads has a negative position.";
}

void register_load_concentrated() {
  // Each call of the creator makes a new load with the class defaults.
  LoadSpecFactory().add_creator(load_concentrated::id,
                                [] { return std::make_unique<load_concentrated>(); });
}

}  // namespace brindlast
