/*
 * Carries out multiple plies by scaling the frame in place. At stage 3 each rectangular section
 * gets its width multiplied and its area, moment of inertia and section modulus recomputed from
 * the new width. At stage 6 the tpi95 plates have their width, shear length and every embedment
 * area multiplied, and each splice plate its width. The ply count is the only state both stages
 * use.
 */
#include "joist/multiple_ply.h"

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "joist/edit_hooks.h"
#include "joist/spec_keys.h"
#include "stdplus/ini_mem.h"
#include "stdplus/to_string.h"

namespace brindlast {
namespace {

void widen_sections(structure::plane_frame& frame, unsigned plies) {
  for (auto it = frame.cross_sections_begin(); it != frame.cross_sections_end(); ++it) {
    auto* section = dynamic_cast<structure::cross_section_rectangle*>(it->second.get());
    if (!section)
      throw std::runtime_error("multiple-ply only supports rectangular cross sections");
    // For example, width 1.5 and height 3.5 at 2 plies give w 3, area 10.5, moment of inertia
    // 3·3.5³/12 = 10.71875 and section modulus 3·3.5²/6 = 6.125.
    const double w = section->width() * plies;
    const double h = section->height();
    section->set_width(w);
    section->set_area_cross_section(w * h);
    section->set_moment_of_inertia_z(w * h * h * h / 12);
    section->set_sx(w * h * h / 6);
  }
}

void scale_plates(structure::plane_frame& frame, unsigned plies) {
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) {
    // Nodes whose plate is not a tpi95 plate are skipped.
    auto* plate = dynamic_cast<structure::plate_tpi95*>(n->plate());
    if (!plate) continue;
    plate->width() *= plies;
    plate->shear_length() *= plies;
    plate->chord_embedment_area() *= plies;
    for (auto m = plate->member_plates_begin(); m != plate->member_plates_end(); ++m)
      (*m)->embedment_area() *= plies;
  }
  // A second walk over the nodes scales the splice plates. Nodes without one are skipped.
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    if (structure::splice_plate* splice = n->splice_plate()) splice->width() *= plies;
}

}  // namespace

std::string multiple_ply::name() const { return "Multiple Ply"; }

std::string multiple_ply::description() const { return stdplus::to_string(m_plies) + " plies"; }

bool multiple_ply::edit() { return run_edit_hook(*this); }

void multiple_ply::set_plies(unsigned value) {
  // Zero and one are refused here, while read still takes 1.
  if (value < 2) throw std::runtime_error("invalid property value");
  m_plies = value;
}

void multiple_ply::apply(structure::plane_frame& frame, brindlast&,
                         structure::pass_code_type pass_code, int stage) {
  // Stage 3 returns at the next test, so one call never scales both sections and plates.
  if (stage == 3) widen_sections(frame, m_plies);
  if (stage != 6) return;
  scale_plates(frame, m_plies);
  if (structure::is_dl_pass(pass_code))
    frame.add_message("- " + stdplus::to_string(m_plies) + " MULTIPLE PLIES HAVE BEEN CONSIDERED",
                      structure::system::priority_modifications);
}

void multiple_ply::read(const stdplus::ini_mem& document, const std::string& section) {
  // One ply reads as one (nothing is widened); none below one, or beyond
  // any joist, makes sense.
  m_plies = static_cast<unsigned>(read_whole_key(document, section, "Plies", 2, 1, largest_plies));
}

void multiple_ply::write(stdplus::ini_mem& document, const std::string& section) const {
  // The count is written as plain text, so read gets it back as the same whole number.
  document.set(section, "Plies", stdplus::to_string(m_plies));
}

void register_multiple_ply() {
  AdvancedSpecFactory().add_creator(multiple_ply::id,
                                    [] { return std::make_unique<multiple_ply>(); });
}

// The dynamic_cast also matches any class derived from multiple_ply.
advanced_list::const_iterator find_multiple_ply(advanced_list::const_iterator first,
                                                advanced_list::const_iterator last) {
  return std::find_if(first, last, [](const advanced_spec* spec) {
    return dynamic_cast<const multiple_ply*>(spec) != nullptr;
  });
}

}  // namespace brindlast
