#include "joist/double_member.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/apply_double.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/spec_keys.h"
#include "joist/stretch_positions.h"

namespace brindlast {
namespace {

void add_double_section(structure::plane_frame& frame) {
  const auto* section =
      dynamic_cast<const structure::cross_section_rectangle*>(frame.find_cross_section("2x4"));
  if (!section)
    throw std::runtime_error("Double Member may only be applied to rectangular cross sections");
  std::unique_ptr<structure::cross_section_rectangle> doubled(section->clone());
  const double w = section->width();
  const double h = 2 * section->height();
  doubled->set_name("double " + section->name());
  doubled->set_height(h);
  doubled->set_area_cross_section(w * h);
  doubled->set_moment_of_inertia_z(w * h * h * h / 12);
  doubled->set_sx(w * h * h / 6);
  doubled->set_id(double_member::section_id);
  frame.add_cross_section(*doubled);
}

}  // namespace

std::string double_member::name() const { return "Double Member"; }

std::string double_member::description() const {
  return chord_stretch_text(m_from, m_to, m_end, m_chord);
}

bool double_member::edit() { return run_edit_hook(*this); }

void double_member::apply(structure::plane_frame& frame, brindlast& joist,
                          structure::pass_code_type pass_code, int stage) {
  if (stage != 2) return;
  const config& settings = config::instance();
  const node_stretch stretch =
      chord_node_stretch(frame, joist, m_from, m_to, m_end, m_chord,
                         settings.snap_plate_double_member(), settings.snap_double_member());
  // A stretch of no length doubles nothing; the validation names it.
  m_collapsed = stretch.collapsed() ? collapsed_stretch_line(frame, joist, "double member", m_from,
                                                             m_to, m_end, m_chord, stretch.start,
                                                             "doubles")
                                    : std::string();

  add_double_section(frame);
  std::for_each(frame.members_begin(), frame.members_end(),
                apply_double(section_id, m_chord, stretch.start, stretch.end));

  if (structure::is_dl_pass(pass_code))
    frame.add_message("- Double members have been considered",
                      structure::system::priority_modifications);
}

void double_member::read(const stdplus::ini_mem& document, const std::string& section) {
  read_from_to_keys(document, section, m_from, m_to);
  m_end = read_end_key(document, section, end_type::left);
  m_chord = read_chord_key(document, section, chord_type::bottom);
}

void double_member::write(stdplus::ini_mem& document, const std::string& section) const {
  write_from_to_keys(document, section, m_from, m_to);
  write_end_key(document, section, m_end);
  write_chord_key(document, section, m_chord);
}

void double_member::check_length(const brindlast& joist, std::string& message) const {
  const stretch_faults off = stretch_off_joist(joist, m_from, m_to);
  if (off.beyond)
    message += "\n  One or more double members extends beyond the length of the joist.";
  if (off.negative) message += "\n  One or more double members has a negative position.";
  message += m_collapsed;
}

void register_double_member() {
  AdvancedSpecFactory().add_creator(double_member::id,
                                    [] { return std::make_unique<double_member>(); });
}

}  // namespace brindlast
