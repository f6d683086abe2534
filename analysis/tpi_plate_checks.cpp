#include "analysis/tpi_plate_checks.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "analysis/structure_failures.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_pass_code.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_plates.h"
#include "analysis/structure_system.h"
#include "stdplus/pi.h"
#include "stdplus/round_to_multiple.h"
#include "stdplus/runtime_check.h"
#include "stdplus/stringfmt.h"

namespace structure {

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double half_pi = static_cast<double>(stdplus::pi / 2.0L);
constexpr double degrees_per_radian = static_cast<double>(180.0L / stdplus::pi);

// Allowable lateral force of one nail through the plywood gusset, pounds.
constexpr double nail_value = 106.0;
// Pass-code bit that asks for the splice plate checks.
constexpr pass_code_type splice_plate_bit = 0x100;

// Ratios are judged to the hundredth.
long double rounded(long double ratio) { return stdplus::round_to_multiple(ratio, 0.01L); }

bool exceeds(long double ratio) { return rounded(ratio) > 1.0L; }

}  // namespace

void tpi_plate_checks::run(structure::system& the_system, const edition& the_edition) {
  m_system = &dynamic_cast<plane_frame&>(the_system);

  for (auto n = the_system.nodes_begin(); n != the_system.nodes_end(); ++n)
    check_plate(*n, the_edition);
  if ((the_system.pass_code() & splice_plate_bit) != 0)
    for (auto n = the_system.nodes_begin(); n != the_system.nodes_end(); ++n) check_splice(*n);

  if (m_conforms) {
    if (m_conformance_line)
      the_system.add_message(the_edition.conforms_line, system::priority_conformance);
  } else {
    the_system.add_message(the_edition.does_not_conform_line, system::priority_conformance);
  }
}

void tpi_plate_checks::check_plate(node& the_node, const edition& the_edition) {
  m_plate = dynamic_cast<plate_tpi95*>(the_node.plate());
  m_web_at_plate = false;
  m_post_in_compression = false;
  if (m_plate == nullptr) return;

  m_node = &the_node;
  m_ysum = 0.0;
  m_xsum = 0.0;
  m_tsum = 0.0;
  for (auto mp = m_plate->member_plates_begin(); mp != m_plate->member_plates_end(); ++mp)
    check_web(**mp, the_edition);
  check_chord(the_edition);
  check_shear();
  check_tension(the_edition);
}

void tpi_plate_checks::check_web(member_plate& the_member_plate, const edition& the_edition) {
  if (the_member_plate.embedment_area() == 0.0) return;

  const member& the_member = m_system->member_at(the_member_plate.member_id());
  const std::string& category = the_member.category();
  if (!plate_checks_read(category)) return;
  const bool is_post = category == "post";
  if (!is_post) m_web_at_plate = true;

  const std::uint32_t node_index = m_node->index();
  bool at_start;
  if (the_member.from() == node_index)
    at_start = true;
  else if (the_member.to() == node_index)
    at_start = false;
  else
    // A fault of the frame's numbers, not of the joist: told by the
    // internal check's type, so that a template's fault is named as such.
    throw stdplus::runtime_check_failure(stdplus::stringfmt()
                                         << "Error analyzing plate: member " << the_member.index()
                                         << " does not frame into node " << node_index);

  // Angle between the member and the grain of the chord: 0 horizontal,
  // pi/2 vertical. The cosine is held to 1 so that rounding in the
  // geometry cannot turn the angle into NaN.
  const double theta = std::acos(std::min(1.0, std::fabs(the_member.direction_cosine_x())));
  // Force in member axes at the gripped end, kept with its sign.
  const double F = at_start ? the_member.end_action_i_force_x() : the_member.end_action_j_force_x();

  if (is_post) {
    // A post carries no load along its length: its end forces balance.
    if (!(std::fabs(the_member.end_action_j_force_x() + the_member.end_action_i_force_x()) < 0.001))
      stdplus::runtime_check_failed(
          "stdplus::abs( the_member->end_action_j_force_x() - -the_member->end_action_i_force_x() "
          ") < 0.001",
          the_edition.source, __LINE__);
    // A post in compression counts its embedment twice; the doubled area
    // stays in the member plate.
    if (the_member.end_action_j_force_x() < 0.0) {
      m_post_in_compression = true;
      the_member_plate.embedment_area() *= 2.0;
    }
  }

  // Teeth resistance interpolated linearly between the plate's values with
  // the load parallel (AA) and perpendicular (EA) to the member's grain.
  const double V_theta =
      ((half_pi - theta) * m_plate->V_LRAA() + theta * m_plate->V_LREA()) / half_pi;
  const double allowable = the_member_plate.embedment_area() * V_theta +
                           nail_value * static_cast<double>(the_member_plate.nails());
  // No capacity at all counts as a failure, like the plate's other zero
  // design values, rather than leaving 0 / 0 undefined.
  const double ratio = allowable == 0.0 ? infinity : std::fabs(F / allowable);
  the_member_plate.set_output_force_ratio(ratio);

  m_ysum += the_member.direction_cosine_y() * F;
  m_xsum += the_member.direction_cosine_x() * F;
  if (F > 0.0) m_tsum += std::fabs(the_member.direction_cosine_y() * F);

  if (!(m_max_web_embedment_ratio > ratio)) {
    m_max_web_embedment_ratio = ratio;
    m_max_web_embedment_ratio_node = static_cast<int>(node_index);
    m_max_web_embedment_ratio_member = static_cast<int>(the_member.index());
  }

  if (exceeds(ratio) && is_strength_pass(m_system->pass_code())) {
    m_system->add_failure(plate_failure(
        *m_node, ratio,
        stdplus::stringfmt() << "Plate " << node_index << ": Web Embedment Ratio = "
                             << rounded(ratio) << " > 1.0 in member " << the_member.index()
                             << " - " << V_theta));
    m_conforms = false;
  }

  the_member_plate.set_debug_f_allowable(allowable);
  the_member_plate.set_debug_vlr_theta(V_theta);
  the_member_plate.set_debug_vlra_theta(m_plate->V_LRAA());
  the_member_plate.set_debug_vlre_theta(m_plate->V_LREA());
}

void tpi_plate_checks::check_chord(const edition& the_edition) {
  const double X = m_xsum == 0.0 ? 0.0001 : m_xsum;
  const double Y = m_ysum;
  // Angle of the resultant to the chord's grain, degrees.
  const double phi = std::atan(std::fabs(Y / X)) * degrees_per_radian;
  const double V_phi = (m_plate->V_LRAA() * (90.0 - phi) + m_plate->V_LREE() * phi) / 90.0;
  const double F = std::sqrt(X * X + Y * Y);

  const double chord_area = m_plate->chord_embedment_area();
  double A = chord_area;
  // A post in compression with no web beside it doubles the chord area too.
  if (m_post_in_compression && !m_web_at_plate) A *= 2.0;
  // Without a chord area the plate has no capacity: the bonus is left out
  // and the ratio is infinite.
  if (the_edition.gusset_bonus && chord_area != 0.0) A += m_plate->gusset_bonus() / chord_area;

  const double ratio = A == 0.0 ? infinity : (F / V_phi) / A;
  m_plate->set_output_chord_embedment_ratio(ratio);

  if (ratio > m_max_chord_embedment_ratio) {
    m_max_chord_embedment_ratio = ratio;
    m_max_chord_embedment_ratio_node = static_cast<int>(m_node->index());
  }
  record_plate_failure(ratio, ": Chord Embedment Ratio = ");
}

void tpi_plate_checks::check_shear() {
  const double width = m_plate->width();
  double L = width;
  if (m_plate->shear_length() > 0.0) L = std::min(m_plate->shear_length(), width);

  const double shear_value = m_plate->shear_value();
  const double ratio =
      shear_value == 0.0 || L == 0.0 ? infinity : std::fabs(m_xsum / shear_value) / L;
  m_plate->set_output_shear_ratio(ratio);

  if (ratio > m_max_shear_ratio) {
    m_max_shear_ratio = ratio;
    m_max_shear_ratio_node = static_cast<int>(m_node->index());
  }
  record_plate_failure(ratio, ": Shear Resistence Ratio = ");
}

void tpi_plate_checks::check_tension(const edition& the_edition) {
  const double tension_value = m_plate->tension_value();
  const double width = m_plate->width();
  double ratio = infinity;
  if (tension_value != 0.0 && width != 0.0) {
    STDPLUS_RUNTIME_CHECK_AT(m_tsum >= 0, the_edition.source, __LINE__);
    ratio = (m_tsum / tension_value) / width;
  }
  m_plate->set_output_tension_ratio(ratio);

  if (ratio > m_max_tension_ratio) {
    m_max_tension_ratio = ratio;
    m_max_tension_ratio_node = static_cast<int>(m_node->index());
  }
  record_plate_failure(ratio, ": Tension Resistence Ratio = ");
}

void tpi_plate_checks::record_plate_failure(long double ratio, const char* what) {
  if (!exceeds(ratio) || !is_strength_pass(m_system->pass_code())) return;
  m_system->add_failure(plate_failure(*m_node, ratio,
                                      stdplus::stringfmt() << "Plate " << m_node->index() << what
                                                           << rounded(ratio) << " ) > 1.0"));
  m_conforms = false;
}

void tpi_plate_checks::check_splice(node& the_node) {
  auto* the_splice_plate = dynamic_cast<splice_plate_tpi95*>(the_node.splice_plate());
  if (the_splice_plate == nullptr) return;

  const std::uint32_t node_index = the_node.index();
  for (auto m = m_system->members_begin(); m != m_system->members_end(); ++m) {
    // P is positive in tension at either end; the piece starting at the
    // splice is its right side, the piece ending there its left side.
    if (m->from_node().index() == node_index)
      check_splice_end(*the_splice_plate, the_node, *m, -m->end_action_i_force_x(),
                       m->end_action_i_moment_z(), false);
    else if (m->to_node().index() == node_index)
      check_splice_end(*the_splice_plate, the_node, *m, m->end_action_j_force_x(),
                       m->end_action_j_moment_z(), true);
  }
}

void tpi_plate_checks::check_splice_end(splice_plate_tpi95& the_splice_plate,
                                        const node& the_node, const member& the_member,
                                        double P, double Mo, bool left_side) {
  const double Pa = the_splice_plate.width() * the_splice_plate.allowable_tension();

  // Forces in the two rows of teeth across the chord depth; a row in
  // tension has half the plate's capacity, a row in compression all of it.
  const double f1 = P / 2.0 + Mo / 1.5;
  const double f2 = P / 2.0 - Mo / 1.5;
  double ratio = infinity;
  if (Pa != 0.0) {
    const double a1 = f1 >= 0.0 ? Pa / 2.0 : Pa;
    const double a2 = f2 >= 0.0 ? Pa / 2.0 : Pa;
    const double r1 = std::fabs(f1 / a1);
    const double r2 = std::fabs(f2 / a2);
    ratio = r2 > r1 ? r2 : r1;
  }

  const int node_index = static_cast<int>(the_node.index());
  if (the_node.y() == 0.0) {
    if (ratio > m_max_bottom_splice_ratio) {
      m_max_bottom_splice_ratio = ratio;
      m_max_bottom_splice_ratio_node = node_index;
    }
  } else if (ratio > m_max_top_splice_ratio) {
    m_max_top_splice_ratio = ratio;
    m_max_top_splice_ratio_node = node_index;
  }

  if (left_side) {
    the_splice_plate.set_output_plate_ratio_left(ratio);
    the_splice_plate.set_debug_pallowable_left(Pa);
    the_splice_plate.set_debug_pactual_left(P);
    the_splice_plate.set_debug_M_left(Mo);
  } else {
    the_splice_plate.set_output_plate_ratio_right(ratio);
    the_splice_plate.set_debug_pallowable_right(Pa);
    the_splice_plate.set_debug_pactual_right(P);
    the_splice_plate.set_debug_M_right(Mo);
  }

  if (exceeds(ratio)) {
    m_system->add_failure(splice_plate_failure(
        the_node, ratio,
        stdplus::stringfmt() << "Splice Plate " << the_node.index() << ", Member ("
                             << the_member.from_node().index() << "-"
                             << the_member.to_node().index() << ")"
                             << " : Plate Ratio " << rounded(ratio) << " > 1.0 in member "
                             << the_member.index()));
    m_conforms = false;
  }
}

}  // namespace structure
