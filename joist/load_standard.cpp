/*
 * Puts the standard floor and ceiling loads on the frame in the second round of each pass. apply
 * turns the psf that the pass selects for each chord into pounds per inch with the joist's
 * conversion. It hands both uniform loads to every member through apply_loads, then sends each
 * chord's load over that chord's missing-member cuts to the cut's end nodes. read and write carry
 * only the four magnitudes.
 */
#include "joist/load_standard.h"

#include <algorithm>
#include <memory>

#include "analysis/structure_loads.h"
#include "analysis/structure_plane_frame.h"
#include "joist/apply_loads.h"
#include "joist/brindlast.h"
#include "joist/chord_cuts.h"
#include "joist/edit_hooks.h"
#include "joist/pass_codes.h"
#include "joist/spec_keys.h"
#include "stdplus/to_string.h"

namespace brindlast {
namespace {

// Unlike pass_magnitude, this takes the live part only with pass_live and not with the
// distributed-live bit, so a pass with only that bit gets no standard live load.
long double selected(structure::pass_code_type pass_code, long double live, long double dead) {
  long double psf = 0;
  if (pass_code & structure::pass_live) psf += live;
  if (pass_code & structure::pass_dead) psf += dead;
  return psf;
}

structure::load_uniform downward(long double pounds_per_inch) {
  structure::load_uniform load;
  // Downward is negative y; the cast to double matches what the member's load holds.
  load.set_force_y(static_cast<double>(-pounds_per_inch));
  return load;
}

// The chord's load over every cut of the chord goes to the cut's ends.
void carry_over_cuts(structure::plane_frame& frame, const brindlast& joist, chord_type chord,
                     const structure::load_uniform& load) {
  // A uniform load has one intensity, which is given for both ends of every cut.
  const chord_load intensity{load.force_x(), load.force_y()};
  for (const chord_cut& cut : missing_member_cuts(frame, joist, chord))
    carry_over_cut(frame, chord, cut, cut.start, cut.end, intensity, intensity);
}

}  // namespace

std::string load_standard::name() const { return "Standard Loads"; }

std::string load_standard::location_text() const { return "Entire Span"; }

std::string load_standard::magnitude_text() const {
  using stdplus::to_string;
  return "Live:" + to_string(m_top_live) + " psf top," + to_string(m_bottom_live) + " btm" +
         " Dead:" + to_string(m_top_dead) + " psf top," + to_string(m_bottom_dead) + " btm";
}

bool load_standard::edit(bool show_advanced, std::function<void()> rebuild) {
  return run_edit_hook(*this, show_advanced, std::move(rebuild));
}

long double load_standard::top_load(structure::pass_code_type pass_code) const {
  return selected(pass_code, m_top_live, m_top_dead);
}

long double load_standard::bottom_load(structure::pass_code_type pass_code) const {
  return selected(pass_code, m_bottom_live, m_bottom_dead);
}

void load_standard::apply(structure::plane_frame& frame, brindlast& joist,
                          structure::pass_code_type pass_code, long double&) {
  // Nothing is added in the concentrated round, so the pass gets these loads once, in its second
  // round.
  if (pass_code & pass_concentrated_round) return;
  const structure::load_uniform top = downward(joist.psf_to_pli(top_load(pass_code)));
  const structure::load_uniform bottom = downward(joist.psf_to_pli(bottom_load(pass_code)));
  std::for_each(frame.members_begin(), frame.members_end(), apply_loads(top, bottom));
  // The cuts are handled after the members, one chord at a time, each with its own chord's load.
  carry_over_cuts(frame, joist, chord_type::top, top);
  carry_over_cuts(frame, joist, chord_type::bottom, bottom);
}

void load_standard::read(const stdplus::ini_mem& document, const std::string& section) {
  // A missing key reads 0, not the defaults of a new load (40, 10, 0, 5), so a section without
  // keys gives a standard load of zero.
  m_top_live = read_magnitude_key(document, section, "TopLive", 0);
  m_top_dead = read_magnitude_key(document, section, "TopDead", 0);
  m_bottom_live = read_magnitude_key(document, section, "BottomLive", 0);
  m_bottom_dead = read_magnitude_key(document, section, "BottomDead", 0);
}

void load_standard::write(stdplus::ini_mem& document, const std::string& section) const {
  write_number_key(document, section, "TopLive", m_top_live);
  write_number_key(document, section, "TopDead", m_top_dead);
  write_number_key(document, section, "BottomLive", m_bottom_live);
  write_number_key(document, section, "BottomDead", m_bottom_dead);
}

void load_standard::check_length(const brindlast&, std::string&) const {}

void register_load_standard() {
  LoadSpecFactory().add_creator(load_standard::id,
                                [] { return std::make_unique<load_standard>(); });
}

}  // namespace brindlast
