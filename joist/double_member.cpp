/*
 * Doubles a chord stretch by giving its members a new section built from the frame's 2x4
 * rectangle. The base class finds the stretch. act then adds the section and hands every member to
 * apply_double, which gives the section to the members on the chord between the ends of the
 * stretch.
 */
#include "joist/double_member.h"

#include <algorithm>
#include <memory>
#include <stdexcept>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_plane_frame.h"
#include "config/config.h"
#include "joist/apply_double.h"
#include "joist/edit_hooks.h"
#include "joist/stretch_positions.h"

namespace brindlast {
namespace {

void add_double_section(structure::plane_frame& frame) {
  const auto* section =
      dynamic_cast<const structure::cross_section_rectangle*>(frame.find_cross_section("2x4"));
  if (!section)
    throw std::runtime_error("Double Member may only be applied to rectangular cross sections");
  std::unique_ptr<structure::cross_section_rectangle> doubled(section->clone());
  // Only the height doubles, and the other properties of the rectangle follow from it: a 1.5 by
  // 3.5 section becomes 1.5 by 7, with area 10.5, moment of inertia 42.875 and section modulus
  // 12.25.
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

bool double_member::edit() { return run_edit_hook(*this); }

std::pair<bool, std::string> double_member::snap_settings() const {
  const config& settings = config::instance();
  return {settings.snap_plate_double_member(), settings.snap_double_member()};
}

void double_member::act(structure::plane_frame& frame, const node_stretch& stretch) {
  add_double_section(frame);
  // The section is added to the frame before any member is given its id.
  std::for_each(frame.members_begin(), frame.members_end(),
                apply_double(section_id, chord(), stretch.start, stretch.end));
}

std::string double_member::note() const { return "- Double members have been considered"; }

void register_double_member() {
  AdvancedSpecFactory().add_creator(double_member::id,
                                    [] { return std::make_unique<double_member>(); });
}

}  // namespace brindlast
