#include "joist/gusset.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "analysis/structure_post_processor_end_section.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/chord_type.h"
#include "joist/edit_hooks.h"
#include "joist/find_post_processor.h"
#include "joist/interpolate.h"
#include "joist/length_field.h"
#include "joist/place_rule.h"
#include "joist/spec_keys.h"
#include "joist/stretch_positions.h"
#include "stdplus/runtime_check.h"

// The consistency checks of the gusset name this source and fixed line
// numbers in their failure texts.
#define GUSSET_CHECK(cond, line) STDPLUS_RUNTIME_CHECK_AT(cond, "joist/gusset", line)

namespace brindlast {
namespace {

// How far outside the gusset a member end may lie and still be covered.
constexpr long double member_tolerance = 1.5L;
// The plywood adds its two faces to the width of a covered member.
constexpr double plywood_width = 1.5;
// A truss plate narrower than this gains the gusset's bonus.
constexpr double narrow_plate = 3.0;
constexpr double plate_bonus = 318.0;
// Nailed capacity of a splice plate: per 3 in of run, at least 12 in and
// at most 18 in counted.
constexpr long double splice_nail_capacity = 89.0L;
// Nails along a member: two per 3 in, at most 12 in counted.
constexpr long double longest_nailing = 12.0L;
// The glue bonus: per 3 in of depth above the chords, spread over that depth.
constexpr long double glue_bonus_per_row = 212.0L;
// How far past the end section the gusset must reach for the glue bonus.
constexpr long double past_end_section = 10.0L;
// A gusset counts as starting at the trimmed left end (or ending at the
// right one), for the glue bonus of that end section, within a hundredth
// of an inch of it: one drawn to the end by hand, a few thousandths off,
// covers the end block all the same. That is a tolerance of the gusset's
// fit, far wider than the place rule (place_rule.h), which forgives only
// the binary rounding of a place typed exactly.
constexpr long double at_trimmed_end = 0.01L;

// The x of a node at the typed place (place_rule.h), else the place: an
// end typed at a node covers that node, however binary rounding of the
// typed position and trim left it.
long double at_node_as_typed(const structure::system& frame, long double x) {
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n)
    if (same_place(n->x(), x)) return n->x();
  return x;
}

}  // namespace

std::string gusset::name() const { return "Plywood Gusset"; }

std::string gusset::description() const {
  return m_from + " to " + m_to + " from " + end_type_name(m_end) + " end";
}

bool gusset::edit() { return run_edit_hook(*this); }

void gusset::normalize() {
  const long double from = length_field("From", m_from);
  const long double to = length_field("To", m_to);
  if (from > to) std::swap(m_from, m_to);
}

void gusset::apply(structure::plane_frame& frame, brindlast& joist,
                   structure::pass_code_type pass_code, int stage) {
  if (stage == 3) place(frame, joist, pass_code);
  if (stage == 6) apply_glue_bonus(frame, joist);
}

void gusset::place(structure::plane_frame& frame, brindlast& joist,
                   structure::pass_code_type pass_code) {
  const config& settings = config::instance();
  const bool plate_snap = settings.snap_plate_gussets();
  const std::string snap = settings.snap_gussets();
  // Both positions on both chords, the top chord first.
  chord_stretch(frame, joist, m_from, m_to, m_end, chord_type::top, plate_snap, snap);
  std::tie(m_start_position, m_end_position) =
      chord_stretch(frame, joist, m_from, m_to, m_end, chord_type::bottom, plate_snap, snap);
  m_start_position = at_node_as_typed(frame, m_start_position);
  m_end_position = at_node_as_typed(frame, m_end_position);

  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) apply_to_member(frame, *m);
  for (auto n = frame.nodes_begin(); n != frame.nodes_end(); ++n) apply_to_node(frame, *n);

  if (structure::is_dl_pass(pass_code))
    frame.add_message("- Plywood gusset applied " + m_from + " to " + m_to + " from " +
                          end_type_name(m_end),
                      structure::system::priority_supports);
}

void gusset::apply_to_member(structure::system& frame, structure::member& the_member) const {
  const auto covered = [this](double x) {
    return place_at_or_before(m_start_position - member_tolerance, x) &&
           place_at_or_before(x, m_end_position + member_tolerance);
  };
  if (!covered(the_member.from_node().x()) || !covered(the_member.to_node().x())) return;

  const std::string id = "gusset-" + the_member.cross_section_id();
  if (!frame.find_cross_section(id)) {
    const auto* section = dynamic_cast<const structure::cross_section_rectangle*>(
        frame.find_cross_section(the_member.cross_section_id()));
    if (!section)
      throw std::runtime_error("Gussets may only be applied to rectangular cross sections");
    std::unique_ptr<structure::cross_section_rectangle> wide(section->clone());
    const double w = section->width() + plywood_width;
    const double h = section->height();
    wide->set_height(h);
    wide->set_width(w);
    wide->set_area_cross_section(w * h);
    wide->set_moment_of_inertia_z(w * h * h * h / 12);
    wide->set_sx(w * h * h / 6);
    wide->set_id(id);
    frame.add_cross_section(*wide);
  }
  the_member.set_cross_section_id(id);
}

void gusset::apply_to_node(structure::system& frame, structure::node& the_node) const {
  if (!(m_start_position <= the_node.x() && the_node.x() <= m_end_position)) return;
  apply_to_splice_plate(the_node);

  auto* plate = dynamic_cast<structure::plate_tpi95*>(the_node.plate());
  if (!plate) return;
  if (plate->width() < narrow_plate) plate->set_gusset_bonus(plate_bonus);
  for (auto it = plate->member_plates_begin(); it != plate->member_plates_end(); ++it) {
    structure::member_plate* the_member_plate = *it;
    GUSSET_CHECK(the_member_plate, 296);
    GUSSET_CHECK(structure::member_plate::is_instance( the_member_plate ), 297);
    nail_member_plate(frame, the_node, *the_member_plate);
  }
}

void gusset::apply_to_splice_plate(structure::node& the_node) const {
  auto* splice = dynamic_cast<structure::splice_plate_tpi95*>(the_node.splice_plate());
  if (!splice) return;
  const long double run =
      std::min<long double>(the_node.x() - m_start_position, m_end_position - the_node.x());
  const long double counted = std::min<long double>(std::trunc(run), 18);
  if (!(counted >= 12)) return;
  const long double q = splice_nail_capacity * std::trunc(counted / 3);
  splice->set_vlaa(static_cast<double>(splice->vlaa() + q / (splice->length() * splice->width())));
  splice->set_allowable_tension(static_cast<double>(splice->allowable_tension() + q / splice->width()));
}

void gusset::nail_member_plate(structure::system& frame, const structure::node& the_node,
                               structure::member_plate& the_member_plate) const {
  structure::member& the_member = frame.member_at(the_member_plate.member_id());
  const long double node_x = the_node.x();
  GUSSET_CHECK(m_start_position <= node_x, 187);
  GUSSET_CHECK(node_x <= m_end_position, 188);
  the_member.calculate_length();
  const long double half = the_member.length() / 2.0L;
  const structure::node& start = the_member.from_node();
  const structure::node& finish = the_member.to_node();
  const bool at_start = the_member.from() == the_node.index();
  const bool at_finish = the_member.to() == the_node.index();

  long double nailing_length = 0;
  if (start.x() >= m_start_position && finish.x() <= m_end_position) {
    // Wholly inside: nailed along its length, or half of it where the far
    // end has a plate of its own.
    if ((at_start && !finish.plate()) || (at_finish && !start.plate()))
      nailing_length = the_member.length();
    else
      nailing_length = half;
  } else if (at_start) {
    // Leaves the gusset past its end.
    GUSSET_CHECK(m_end_position < the_member.to_node().x(), 222);
    GUSSET_CHECK(m_start_position <= the_node.x(), 223);
    const long double y = interpolate(start.x(), start.y(), finish.x(), finish.y(), m_end_position);
    const long double run = m_end_position - the_node.x();
    const long double rise = y - the_node.y();
    GUSSET_CHECK(run >= 0, 231);
    nailing_length = std::sqrt(run * run + rise * rise);
    if (finish.plate()) nailing_length = std::min(nailing_length, half);
  } else if (at_finish) {
    // Enters the gusset at its start.
    GUSSET_CHECK(m_start_position >= the_member.from_node().x(), 242);
    GUSSET_CHECK(m_start_position <= the_member.to_node().x(), 243);
    GUSSET_CHECK(m_end_position >= the_node.x(), 244);
    const long double y =
        interpolate(start.x(), start.y(), finish.x(), finish.y(), m_start_position);
    const long double run = the_node.x() - m_start_position;
    const long double rise = the_node.y() - y;
    GUSSET_CHECK(run >= 0, 253);
    nailing_length = std::sqrt(run * run + rise * rise);
    if (start.plate()) nailing_length = std::min(nailing_length, half);
  } else {
    GUSSET_CHECK(false, 262);
  }
  GUSSET_CHECK(nailing_length >= 0, 264);
  nailing_length = std::min(nailing_length, longest_nailing);
  the_member_plate.set_nails(2 * static_cast<std::uint32_t>(std::floor(nailing_length / 3)));
}

void gusset::apply_glue_bonus(structure::system& frame, const brindlast& joist) const {
  auto* end_check = find_post_processor<structure::post_processor_end_section>(frame);
  if (!end_check) return;  // every pass has one; a bare frame has nothing to raise
  const long double d = joist.depth();
  const long double rows = std::trunc((d - 3) / 3);
  const long double bonus = glue_bonus_per_row * rows / (d - 3);

  if (std::fabs(joist.left_trim() - m_start_position) < at_trimmed_end &&
      place_at_or_before(end_check->end_section_left() + past_end_section, m_end_position))
    end_check->set_allowable_shear_in_glue_left(
        static_cast<double>(bonus / end_check->perimeter_of_adhesion_left() +
                            end_check->allowable_shear_in_glue_left()));

  const long double right_end = joist.stock_length() - joist.right_trim();
  if (std::fabs(right_end - m_end_position) < at_trimmed_end &&
      place_at_or_before(m_start_position, end_check->end_section_right() - past_end_section))
    end_check->set_allowable_shear_in_glue_right(
        static_cast<double>(bonus / end_check->perimeter_of_adhesion_right() +
                            end_check->allowable_shear_in_glue_right()));
}

void gusset::read(const stdplus::ini_mem& document, const std::string& section) {
  read_from_to_keys(document, section, m_from, m_to);
  m_end = read_end_key(document, section, end_type::left);
}

void gusset::write(stdplus::ini_mem& document, const std::string& section) const {
  write_from_to_keys(document, section, m_from, m_to);
  write_end_key(document, section, m_end);
}

void gusset::check_length(const brindlast& joist, std::string& message) const {
  const stretch_faults off = stretch_off_joist(joist, m_from, m_to);
  if (off.beyond) message += "\n  One or more gussets extends beyond the length of the joist.";
  if (off.negative) message += "\n  One or more gussets has a negative position.";
}

void register_gusset() {
  AdvancedSpecFactory().add_creator(gusset::id, [] { return std::make_unique<gusset>(); });
}

advanced_list::const_iterator find_gusset(advanced_list::const_iterator first,
                                          advanced_list::const_iterator last) {
  return std::find_if(first, last, [](const advanced_spec* spec) {
    return dynamic_cast<const gusset*>(spec) != nullptr;
  });
}

}  // namespace brindlast
