#include "analysis/nds_2001_calculator.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <typeinfo>

#include "analysis/nds_2001_text.h"
#include "analysis/structure_cross_sections.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_in_span.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_pass_code.h"
#include "analysis/structure_system.h"
#include "stdplus/pi.h"
#include "stdplus/round_to_multiple.h"
#include "stdplus/runtime_check.h"

// Consistency checks of the NDS check are reported under one source name.
#define NDS_CHECK(cond, line) \
  STDPLUS_RUNTIME_CHECK_AT(cond, "analysis/structure_post_processor_nds_2001", line)

namespace structure {

namespace {

using stdplus::round_to_multiple;

// Pass-code bits of the NDS check beyond the shared predicates.
constexpr pass_code_type pure_axial_failures_bit = 0x01000000;        // bit 24
constexpr pass_code_type combined_tension_failures_bit = 0x04000000;  // bit 26
constexpr pass_code_type cd_applied_bit = 0x10;                       // bit 4

// Any section other than a rectangle throws runtime_error with the rectangles-only text, so every
// path that needs b and d stops here for other shapes.
const cross_section_rectangle& rectangle_of(const member& the_member) {
  const auto* section = dynamic_cast<const cross_section_rectangle*>(&the_member.cross_section());
  if (section == nullptr) throw std::runtime_error(nds_text::rectangles_only);
  return *section;
}

// round_to_multiple(x, 0.01) > 1. Values up to 0.99 cannot round above 1,
// so the rounding (slow in extended precision) is done only near the limit.
inline bool exceeds_one(long double x) { return x > 0.99L && round_to_multiple(x, 0.01L) > 1.0L; }

// round_to_multiple(a, 1) > round_to_multiple(b, 1), likewise rounded only
// when a is within a pound of b or above.
inline bool exceeds_to_the_pound(long double a, long double b) {
  // The shortcut is exact: a at or below b - 1 cannot round above b. For example, a = 99.4 and b =
  // 100.6 give false without any rounding.
  return a > b - 1.0L && round_to_multiple(a, 1.0L) > round_to_multiple(b, 1.0L);
}

// NaN becomes 1; the result is held between 0 and 1.
long double clamp_stability_factor(long double factor) {
  // A zero slenderness ratio makes the Euler value infinite, and A - sqrt(A*A - ...) then becomes
  // infinity minus infinity, which is NaN; NaN therefore counts as no reduction.
  if (std::isnan(factor)) return 1.0L;
  if (factor > 1.0L) factor = 1.0L;
  if (factor < 0.0L) factor = 0.0L;
  return factor;
}

}  // namespace

// The order matters. The Ft and Fc repetitive factors follow the Fb one, and the stability factors
// read m_material and the slenderness ratios, so they wait until both are set.
// prepare_point_values runs last, on all of them. m_pin_ended_axial_load starts at 0, which keeps
// check_column_slenderness silent until a pin-ended point is checked.
nds_2001_calculator::nds_2001_calculator(post_processor_nds_2001& check, member& the_member,
                                         long double& max_repetitive_member_factor_Fb,
                                         long double& max_repetitive_member_factor_Ft,
                                         long double& max_repetitive_member_factor_Fc)
    : m_check(&check), m_member(&the_member) {
  m_flat_use_factor = calculate_flat_use_factor(the_member);
  m_repetitive_member_factor_Fb = calculate_repetitive_member_factor(the_member);
  m_repetitive_member_factor_Ft =
      calculate_repetitive_member_factor_Ft(m_repetitive_member_factor_Fb);
  m_repetitive_member_factor_Fc =
      calculate_repetitive_member_factor_Fc(m_repetitive_member_factor_Fb);
  m_beam_slenderness_ratio = calculate_beam_slenderness_ratio(the_member);
  m_beam_stability_factor = 0.0L;
  m_column_slenderness_ratio = calculate_column_slenderness_ratio(the_member);
  m_pin_ended_axial_load = 0.0L;

  // A reference dynamic_cast throws std::bad_cast for a material that is not wood.
  m_material = &dynamic_cast<const material_wood&>(the_member.material());
  m_section = &rectangle_of(the_member);
  m_group = post_processor_nds_2001::group_of(the_member);
  m_member_index = the_member.index();
  m_end_section = the_member.category() == "endsection";
  // Members with beta() zero get only the axial checks of check_axial; all other members get only
  // the combined checks of check_combined.
  m_pin_ended = the_member.beta() == 0.0;
  m_counts_for_max_fv = post_processor_nds_2001::counts_for_max_fv(the_member);
  m_start_at_y0 = the_member.from_node().y() == 0.0;

  // Each calculator built over the same three variables raises them, so after every member is
  // built they hold the largest factors found.
  if (max_repetitive_member_factor_Fb < m_repetitive_member_factor_Fb)
    max_repetitive_member_factor_Fb = m_repetitive_member_factor_Fb;
  if (max_repetitive_member_factor_Ft < m_repetitive_member_factor_Ft)
    max_repetitive_member_factor_Ft = m_repetitive_member_factor_Ft;
  if (max_repetitive_member_factor_Fc < m_repetitive_member_factor_Fc)
    max_repetitive_member_factor_Fc = m_repetitive_member_factor_Fc;

  // NDS 3.3.3.7: RB may not exceed 50.
  if (round_to_multiple(m_beam_slenderness_ratio, 1.0L) > 50.0L &&
      is_strength_pass(m_check->pass_code())) {
    // A member-wide failure with no point on the member. It is recorded on strength passes only.
    fail_member(nds_text::fill(nds_text::beam_slenderness, m_beam_slenderness_ratio));
  }

  // The column factor comes first; both factors need m_material, which was set above.
  m_column_stability_factor = calculate_column_stability_factor();
  m_beam_stability_factor = calculate_beam_stability_factor();
  NDS_CHECK(0.0 <= m_beam_stability_factor && m_beam_stability_factor <= 1.0, 857);

  prepare_point_values();
}

long double nds_2001_calculator::calculate_flat_use_factor(const member& the_member) {
  (void)dynamic_cast<const material_wood&>(the_member.material());
  const cross_section_rectangle& section = rectangle_of(the_member);
  // On edge: the factor applies to members laid flat only.
  if (!(section.width() > section.height())) return 1.0L;

  // Any fractional part of the nominal height is dropped before the table is read.
  const long double nominal_thickness =
      std::trunc(static_cast<long double>(section.nominal_height()));
  const unsigned nom_width = section.nominal_width();
  // Example: a 2x6 laid flat (nominal height 2, nominal width 6) gives 1.15, and a 2x10 gives 1.2;
  // a 4x6 gives 1.05. A nominal width of 9 trips the consistency check.
  if (nominal_thickness == 2.0L || nominal_thickness == 3.0L) {
    if (nom_width <= 3) return 1.0L;
    if (nom_width <= 5) return 1.1L;
    if (nom_width <= 8) return 1.15L;
    if (nom_width == 9) NDS_CHECK(false, 172);
    return 1.2L;
  }
  if (nominal_thickness == 4.0L) {
    NDS_CHECK(nom_width > 3, 176);
    if (nom_width == 4) return 1.0L;
    if (nom_width <= 8) return 1.05L;
    if (nom_width == 9) NDS_CHECK(false, 182);
    return 1.1L;
  }
  return 1.0L;
}

long double nds_2001_calculator::calculate_repetitive_member_factor(const member& the_member) {
  (void)dynamic_cast<const material_wood&>(the_member.material());
  const cross_section_rectangle& section = rectangle_of(the_member);
  const structure::system& the_system = the_member.system();
  const long double nominal_height = section.nominal_height();
  // Example: a nominal 2-inch member in a system of 3 or more at 24-inch spacing gets 1.15;
  // spacing 24.1 gives 1.0.
  const bool repetitive = nominal_height >= 2.0L && nominal_height <= 4.0L &&
                          static_cast<unsigned>(the_system.count()) >= 3u &&
                          the_system.spacing() <= 24.0L;
  return repetitive ? 1.15L : 1.0L;
}

long double nds_2001_calculator::calculate_repetitive_member_factor_Ft(long double factor_Fb) {
  // Follows the Fb factor: 1.1 whenever the Fb factor is not 1 (the repetitive 1.15), else 1.0.
  return factor_Fb != 1.0L ? 1.1L : 1.0L;
}

long double nds_2001_calculator::calculate_repetitive_member_factor_Fc(long double factor_Fb) {
  return factor_Fb != 1.0L ? 1.1L : 1.0L;
}

// RB = sqrt(le d / b^2). Example: unsupported, lu 48, d 3.5, b 1.5; lu/d is 13.7, so le =
// max(78.24 + 10.5, 88.32) = 88.74 and RB = sqrt(88.74 * 3.5 / 2.25) = 11.75.
long double nds_2001_calculator::calculate_beam_slenderness_ratio(const member& the_member) {
  if (dynamic_cast<const material_wood*>(&the_member.material()) == nullptr)
    throw std::runtime_error(nds_text::wood_only);
  const cross_section_rectangle& section = rectangle_of(the_member);
  const long double d = section.height();
  const long double b = section.width();
  const long double lu = the_member.effective_length();

  long double le;
  if (the_member.laterally_supported())
    le = lu;
  else if (lu / d < 7.0L)
    le = 2.06L * lu;
  else
    le = std::max(1.63L * lu + 3.0L * d, 1.84L * lu);
  return std::sqrt(le * d / (b * b));
}

// The effective length over the section's least dimension. This needs no rectangle, so any section
// is accepted.
long double nds_2001_calculator::calculate_column_slenderness_ratio(const member& the_member) {
  const basic_cross_section& section = the_member.cross_section();
  const long double least = std::min<long double>(section.width(), section.height());
  return the_member.effective_length() / least;
}

// CL = A - sqrt(A^2 - r/0.95) with A = (1 + r)/1.9 and r = FbE/Fb*, where Fb* includes the
// repetitive factor but not the flat-use one. Example: r = 1 gives A = 1.0526 and CL = 1.0526 -
// sqrt(0.0554) = 0.817. Sections not taller than wide get 1.
long double nds_2001_calculator::calculate_beam_stability_factor() const {
  const cross_section_rectangle& section = rectangle_of(*m_member);
  if (!(section.height() > section.width())) return 1.0L;

  const long double Fb_star =
      m_material->allowable_bending_stress() * m_repetitive_member_factor_Fb;
  const long double FbE = m_material->Kbe() * m_material->elastic_modulus() /
                          (m_beam_slenderness_ratio * m_beam_slenderness_ratio);
  const long double r = FbE / Fb_star;
  const long double A = (1.0L + r) * (1.0L / 1.9L);
  const long double CL = A - std::sqrt(A * A - r * (1.0L / 0.95L));
  return clamp_stability_factor(CL);
}

// CP with c = 0.8: A = (1 + r)/1.6 and r = FcE/Fc*, where Fc* is unadjusted. Example: r = 1 gives
// A = 1.25 and CP = 1.25 - sqrt(0.3125) = 0.691. A horizontal member on the bottom line (y = 0) is
// still reduced.
long double nds_2001_calculator::calculate_column_stability_factor() const {
  const node& start = m_member->from_node();
  const node& end = m_member->to_node();
  // A horizontal member off the bottom line (the top chord) is braced by
  // the floor: no column reduction.
  if (start.y() != 0.0 && end.y() == start.y()) return 1.0L;

  const long double Fc_star = m_material->allowable_compression_parallel_to_grain();
  const long double FcE = 0.3L * m_material->elastic_modulus() /
                          (m_column_slenderness_ratio * m_column_slenderness_ratio);
  const long double r = FcE / Fc_star;
  const long double c = 0.8L;
  const long double A = (1.0L + r) / (2.0L * c);
  const long double CP = A - std::sqrt(A * A - r / c);
  return clamp_stability_factor(CP);
}

// m_pin_ended_axial_load holds |N| of the last pin-ended point checked, so a member whose last
// checked point carries no axial force is not tested. Only one message is recorded: above 75, or
// else above 50.
void nds_2001_calculator::check_column_slenderness() {
  if (m_pin_ended_axial_load == 0.0L || !is_strength_pass(m_check->pass_code())) return;
  const long double ratio = round_to_multiple(m_column_slenderness_ratio, 1.0L);
  if (ratio > 75.0L) {
    fail_member(nds_text::fill(nds_text::column_slenderness_75, m_column_slenderness_ratio));
  } else if (ratio > 50.0L) {
    fail_member(nds_text::fill(nds_text::column_slenderness_50, m_column_slenderness_ratio));
  }
}

// Axial, then combined, then shear. The first call to check_shear settles m_shear_test for the
// whole member.
void nds_2001_calculator::check_point(in_span& point) {
  point.set_column_stability_factor(static_cast<double>(m_column_stability_factor));
  check_axial(point);
  check_combined(point);
  check_shear(point);
}

// Member-wide values cached so that each point check only divides by them. m_Fb_prime, without CL,
// serves the tension case; m_Fb1_prime, with CL, serves the compression case.
void nds_2001_calculator::prepare_point_values() {
  const long double Fb = m_material->allowable_bending_stress();
  const long double E = m_material->elastic_modulus();
  const long double b = m_section->width();
  const long double d = m_section->height();
  const long double lu = m_member->effective_length();
  const pass_code_type code = m_check->pass_code();

  m_area = m_section->area_cross_section();
  m_b_d2 = b * d * d;
  m_Ft_prime = m_material->allowable_tensile_stress() * m_repetitive_member_factor_Ft;
  m_Fc_prime = m_material->allowable_compression_parallel_to_grain() *
               m_repetitive_member_factor_Fc * m_column_stability_factor;
  m_Fb_prime = Fb * m_repetitive_member_factor_Fb * m_flat_use_factor;
  m_Fb1_prime = Fb * m_flat_use_factor * m_repetitive_member_factor_Fb * m_beam_stability_factor;

  // Euler values of the combined compression check (NDS 3.9.2): K 1.0 for
  // a member starting on the bottom line, else 0.65.
  const long double K = m_start_at_y0 ? 1.0L : 0.65L;
  const long double slenderness = K * lu / d;
  // FcE1 = 0.822 Emin / (K lu/d)^2, divided by the load duration factor when pass-code bit 4 is
  // set.
  m_FcE1 = 0.822L * m_material->Emin() / (slenderness * slenderness);
  if ((code & cd_applied_bit) != 0) m_FcE1 = m_FcE1 / m_check->load_duration_factor();
  m_FbE = m_material->Kbe() * E / (m_beam_slenderness_ratio * m_beam_slenderness_ratio);

  // Euler buckling of a pin-ended member, and about the stiff axis over
  // the stiff-axis buckling length (a fixed second moment of area of
  // 5.359375 in^4, whatever the section).
  m_Pcr = stdplus::pi * stdplus::pi * E * m_section->moment_of_inertia_z() / (lu * lu);
  const long double Lsb = m_member->stiff_buckle_length();
  m_Pcr_s = stdplus::pi * stdplus::pi * E * 5.359375L / ((2.0L * Lsb) * (2.0L * Lsb));

  m_Fv = m_material->allowable_shear_parallel_to_grain();
  // The pass-code tests are read once here so that the point loops only test booleans.
  m_strength = is_strength_pass(code);
  m_pure_axial_failures = (code & pure_axial_failures_bit) != 0;
  m_combined_tension_failures = (code & combined_tension_failures_bit) != 0;
}

// End sections return before every test, the stiff-axis one included. An axial load of exactly
// zero takes the tension branch with csia 0.
void nds_2001_calculator::check_axial(in_span& val) {
  if (m_end_section) return;
  const long double N = val.axial_load();

  if (m_pin_ended) {
    // Kept for check_column_slenderness; each pin-ended point overwrites it.
    m_pin_ended_axial_load = std::fabs(N);
    if (N >= 0.0L) {
      // NDS 3.8.1: tension parallel to grain, ft / Ft'.
      const long double ft = std::fabs(N / m_area);
      const long double csia = ft / m_Ft_prime;
      val.set_csia(static_cast<double>(csia));
      val.set_csi(static_cast<double>(csia));
      NDS_CHECK(val.csi() >= 0.0, 973);
      // For a pin-ended member the axial index is the whole index, so csi equals csia.
      m_check->note_csi(m_group, m_member_index, val);
      if (m_pure_axial_failures && exceeds_one(csia)) {
        // The failure's ratio is csia rounded to hundredths; the text is filled with the unrounded
        // value.
        fail_at(val, round_to_multiple(csia, 0.01L), nds_text::fill(nds_text::tension, csia));
      }
    } else {
      // NDS 3.6.3: compression parallel to grain, fc / Fc' (Fc' with CP).
      const long double csia = (-N / m_area) / m_Fc_prime;
      val.set_csia(static_cast<double>(csia));
      val.set_csi(static_cast<double>(csia));
      NDS_CHECK(val.csi() >= 0, 1001);
      m_check->note_csi(m_group, m_member_index, val);
      if (m_pure_axial_failures && exceeds_one(csia)) {
        fail_at(val, round_to_multiple(csia, 0.01L), nds_text::fill(nds_text::compression, csia));
      }

      // NDS 3.7.1: Euler buckling of the pin-ended member. |round(N)| is
      // round(|N|): the rounding is symmetric.
      if (m_strength && exceeds_to_the_pound(std::fabs(N), m_Pcr)) {
        // The ratio here is |N| / Pcr, unrounded.
        fail_at(val, std::fabs(N) / m_Pcr,
                nds_text::fill(nds_text::euler_buckling, std::fabs(N), m_Pcr));
      }
    }
  }

  // Every member: buckling about the stiff axis.
  if (m_member->stiff_buckle_length() != 0.0 && N < 0.0L) {
    const long double P_c = -N;
    if (m_strength && exceeds_to_the_pound(P_c, m_Pcr_s)) {
      fail_at(val, P_c / m_Pcr_s, nds_text::fill(nds_text::stiff_axis_buckling, P_c, m_Pcr_s));
    }
  }
}

// Pin-ended members and end sections are left to check_axial. The tension branch is taken for N >=
// 0, zero included.
void nds_2001_calculator::check_combined(in_span& point) {
  if (m_end_section || m_pin_ended) return;
  const long double N = point.axial_load();
  const long double M = point.moment();

  if (N >= 0.0L) {
    // NDS 3.9.1: bending and axial tension; Fb' without CL.
    const long double ft = std::fabs(N / m_area);
    // fb = 6M / (b d^2), which is M over the section modulus of a rectangle; its sign is dropped
    // in csib.
    const long double fb = 6.0L * M / m_b_d2;
    const long double csia = ft / m_Ft_prime;
    const long double csib = std::fabs(fb) / m_Fb_prime;
    const long double csi = csia + csib;
    NDS_CHECK(csia >= 0.0, 387);
    NDS_CHECK(csib >= 0.0, 388);
    NDS_CHECK(csi >= 0.0, 389);

    // These two equations record failures on any pass with bit 26 set, whether or not it is a
    // strength pass.
    if (m_combined_tension_failures) {
      if (exceeds_one(csi)) {
        fail_at(point, round_to_multiple(csi, 0.01L),
                nds_text::fill(nds_text::equation_3_9_1, csi));
      }
      // (|fb| - ft) / Fb' never exceeds csi: worked out only where csi could fail.
      const long double r2 = csi > 0.99L ? (std::fabs(fb) - ft) / m_Fb_prime : 0.0L;
      if (exceeds_one(r2)) {
        fail_at(point, round_to_multiple(r2, 0.01L), nds_text::fill(nds_text::equation_3_9_2, r2));
      }
    }

    point.set_csia(static_cast<double>(csia));
    point.set_csib(static_cast<double>(csib));
    point.set_csi(static_cast<double>(csi));
    m_check->note_csi(m_group, m_member_index, point);
    return;
  }

  // NDS 3.9.2: bending and axial compression,
  // (fc / Fc')^2 + fb1 / (Fb1' (1 - fc / FcE1)).
  const material_wood* material = m_material;
  const long double fc = std::fabs(N) / m_area;
  const long double fb1 = std::fabs(M) / m_section->sx();
  NDS_CHECK(material->allowable_bending_stress() > 0, 515);
  NDS_CHECK(m_flat_use_factor > 0, 516);
  NDS_CHECK(m_repetitive_member_factor_Fb > 0, 517);
  NDS_CHECK(m_beam_stability_factor > 0, 518);

  const long double csia = (fc / m_Fc_prime) * (fc / m_Fc_prime);
  // When fc exceeds FcE1 the amplification factor 1 - fc/FcE1 turns negative; for example, fc/FcE1
  // = 1.2 gives -0.2, and csib comes out negative.
  long double csib = fb1 / (m_Fb1_prime * (1.0L - fc / m_FcE1));

  if (m_strength && exceeds_to_the_pound(fb1, m_FbE)) {
    fail_at(point, fb1 / m_FbE, nds_text::fill(nds_text::fb1_exceeds_FbE, fb1, m_FbE));
  }
  if (m_strength && exceeds_to_the_pound(fc, m_FcE1)) {
    fail_at(point, fc / m_FcE1, nds_text::fill(nds_text::fc_exceeds_FcE1, fc, m_FcE1));
    // The failure is already recorded, so the negative bending term is counted by its size.
    csib = std::fabs(csib);
  } else {
    // fc beyond FcE1 makes the amplification negative also where no failure
    // is recorded (a pass without strength checks, or fc and FcE1 equal to
    // the pound): the bending term counts by its size.
    if (csib < 0.0L) csib = -csib;
    NDS_CHECK(csib >= 0.0, 593);
  }

  const long double csi = csia + csib;
  NDS_CHECK(csia >= 0.0, 597);
  NDS_CHECK(csi >= 0.0, 598);

  // Two records: the rounded index with the equation, and the unrounded index with a note listing
  // fc, Fc', fb1, Fb1' and FcE1.
  if (m_strength && exceeds_one(csi)) {
    fail_at(point, round_to_multiple(csi, 0.01L), nds_text::fill(nds_text::equation_3_9_3, csi));
    fail_at(
        point, csi,
        nds_text::fill(nds_text::equation_3_9_3_note, fc, m_Fc_prime, fb1, m_Fb1_prime, m_FcE1));
  }

  // The indices are written after any failures, so a failing point still carries its values.
  point.set_csia(static_cast<double>(csia));
  point.set_csib(static_cast<double>(csib));
  point.set_csi(static_cast<double>(csi));
  NDS_CHECK(csi >= 0.0, 621);
  m_check->note_csi(m_group, m_member_index, point);
}

// m_shear_test is worked out on the first call and then holds for every later point of this
// member.
void nds_2001_calculator::check_shear(in_span& point) {
  // Short members are not shear-tested.
  if (m_shear_test == shear_test::unknown) {
    m_shear_test = m_check->minimum_shear_test_member_length() > m_member->length()
                       ? shear_test::skipped
                       : shear_test::tested;
  }
  if (m_shear_test == shear_test::skipped) return;

  // NDS 3.4: fv = 3V / 2A, against Fv without adjustment.
  const long double fv = std::fabs(3.0L * point.shear()) / (2.0L * m_area);
  point.set_fv(static_cast<double>(fv));
  if (m_counts_for_max_fv) m_check->note_fv_unchecked(m_member_index, point);
  if (!m_end_section && m_strength && exceeds_to_the_pound(fv, m_Fv)) {
    fail_at(point, fv / m_Fv, nds_text::fill(nds_text::shear, fv, m_Fv));
  }
}

// ---- Points in runs ---------------------------------------------------------

struct nds_2001_calculator::axial_terms {
  double N;
  double csia_as_stored;
  // Pin-ended members: csia = ft / Ft' or fc / Fc'. Other members: csia of
  // the combined check ((fc / Fc')^2 under compression).
  long double csia;
  long double ft;              // |N / A|, under tension
  long double fc;              // |N| / A, under compression
  long double amplified_Fb1;   // Fb1' (1 - fc / FcE1), under compression
  // Covers pure axial, pin-ended Euler, fc beyond FcE1 and stiff-axis failures; any of them sends
  // the point to the full check.
  bool fails;                  // a failure that the axial force alone decides
};

struct nds_2001_calculator::shear_terms {
  double V;
  long double fv;
  double fv_as_stored;
  bool fails;
};

// The check's combined-stress extremes of the member's group and its
// largest shear stress, worked on as doubles while the member's points are
// checked: they only ever take values of points, which are doubles. Where
// one of them holds anything else (set from outside), the points note into
// the check itself.
struct nds_2001_calculator::running_extremes {
  // Points into one extreme of the check: value, member and local_x. value is null for the tension
  // and compression slots of group none, and such slots are skipped.
  struct slot {
    long double* value = nullptr;
    int* member = nullptr;
    long double* local_x = nullptr;
    double kept_value = 0.0;
    int kept_member = 0;
    double kept_local_x = 0.0;
  };

  post_processor_nds_2001* check;
  nds_member_group group;
  std::uint32_t member_index;
  slot tension, compression, fv;
  bool local = true;

  // The slots are filled by group, with fv for every group; load then copies the check's current
  // values.
  running_extremes(post_processor_nds_2001& c, nds_member_group g, std::uint32_t index)
      : check(&c), group(g), member_index(index) {
    switch (g) {
      case nds_member_group::web:
        tension = {&c.web_tension_csi(), &c.web_tension_csi_member(), &c.web_tension_csi_local_x()};
        compression = {&c.web_compression_csi(), &c.web_compression_csi_member(),
                       &c.web_compression_csi_local_x()};
        break;
      case nds_member_group::top_chord:
        tension = {&c.top_chord_tension_csi(), &c.top_chord_tension_csi_member(),
                   &c.top_chord_tension_csi_local_x()};
        compression = {&c.top_chord_compression_csi(), &c.top_chord_compression_csi_member(),
                       &c.top_chord_compression_csi_local_x()};
        break;
      case nds_member_group::bottom_chord:
        tension = {&c.bottom_chord_tension_csi(), &c.bottom_chord_tension_csi_member(),
                   &c.bottom_chord_tension_csi_local_x()};
        compression = {&c.bottom_chord_compression_csi(), &c.bottom_chord_compression_csi_member(),
                       &c.bottom_chord_compression_csi_local_x()};
        break;
      case nds_member_group::none:
        break;
    }
    fv = {&c.max_fv(), &c.max_fv_member(), &c.max_fv_local_x()};
    load();
  }

  // Where long double is wider than double, a value such as 0.1L fails this round trip.
  static bool is_double(long double v) {
    return static_cast<long double>(static_cast<double>(v)) == v;
  }
  // One slot value or local_x that is not exactly a double turns the whole set non-local; the
  // copies are still taken.
  void load() {
    local = true;
    for (slot* s : {&tension, &compression, &fv}) {
      if (s->value == nullptr) continue;
      if (!is_double(*s->value) || !is_double(*s->local_x)) local = false;
      s->kept_value = static_cast<double>(*s->value);
      s->kept_member = *s->member;
      s->kept_local_x = static_cast<double>(*s->local_x);
    }
  }
  // When not local, the points have already noted directly into the check, so there is nothing to
  // write back.
  void store() const {
    if (!local) return;
    for (const slot* s : {&tension, &compression, &fv}) {
      if (s->value == nullptr) continue;
      *s->value = s->kept_value;
      *s->member = s->kept_member;
      *s->local_x = s->kept_local_x;
    }
  }

  // As post_processor_nds_2001::note_csi and note_fv_unchecked.
  void note_csi(const in_span& point) {
    if (!local) {
      check->note_csi(group, member_index, point);
      return;
    }
    if (group == nds_member_group::none) return;
    // A zero axial load counts as tension, as in check_combined.
    slot& s = point.axial_load() >= 0.0 ? tension : compression;
    const double csi = point.csi();
    // Strict comparison: an equal csi at a later point does not move the kept member or position.
    if (s.kept_value < csi) {
      s.kept_value = csi;
      s.kept_member = static_cast<int>(member_index);
      s.kept_local_x = point.local_x();
    }
  }
  void note_fv(double value, double local_x) {
    if (!local) {
      // The non-local path compares magnitudes against the check's own long double value and
      // writes there directly.
      if (std::fabs(static_cast<long double>(value)) > std::fabs(*fv.value)) {
        *fv.value = value;
        *fv.member = static_cast<int>(member_index);
        *fv.local_x = local_x;
      }
      return;
    }
    if (std::fabs(value) > std::fabs(fv.kept_value)) {
      fv.kept_value = value;
      fv.kept_member = static_cast<int>(member_index);
      fv.kept_local_x = local_x;
    }
  }
};

// Mirrors the axial tests of check_axial and check_combined without touching the point or the
// check. Every field is zeroed first, so an end section gets zero terms and no failure.
void nds_2001_calculator::compute_axial_terms(double axial_load, axial_terms& t) const {
  const long double N = axial_load;
  t.N = axial_load;
  t.csia = t.ft = t.fc = t.amplified_Fb1 = 0.0L;
  t.fails = false;
  if (m_end_section) return;
  if (m_pin_ended) {
    if (N >= 0.0L) {
      t.csia = std::fabs(N / m_area) / m_Ft_prime;
      t.fails = m_pure_axial_failures && exceeds_one(t.csia);
    } else {
      t.csia = (-N / m_area) / m_Fc_prime;
      t.fails = (m_pure_axial_failures && exceeds_one(t.csia)) ||
                (m_strength && exceeds_to_the_pound(std::fabs(N), m_Pcr));
    }
  } else if (N >= 0.0L) {
    t.ft = std::fabs(N / m_area);
    t.csia = t.ft / m_Ft_prime;
  } else {
    t.fc = std::fabs(N) / m_area;
    t.csia = (t.fc / m_Fc_prime) * (t.fc / m_Fc_prime);
    t.amplified_Fb1 = m_Fb1_prime * (1.0L - t.fc / m_FcE1);
    t.fails = m_strength && exceeds_to_the_pound(t.fc, m_FcE1);
  }
  // Applies to pin-ended and other members alike, as in check_axial; end sections have already
  // returned above.
  if (m_member->stiff_buckle_length() != 0.0 && N < 0.0L && m_strength &&
      exceeds_to_the_pound(-N, m_Pcr_s))
    t.fails = true;
  // The double that set_csia receives in check_axial.
  t.csia_as_stored = static_cast<double>(t.csia);
}

void nds_2001_calculator::compute_shear_terms(double shear, shear_terms& t) const {
  t.V = shear;
  // Same formula as check_shear; fails stays false for end sections and on passes that are not
  // strength passes.
  t.fv = std::fabs(3.0L * static_cast<long double>(shear)) / (2.0L * m_area);
  t.fails = !m_end_section && m_strength && exceeds_to_the_pound(t.fv, m_Fv);
  t.fv_as_stored = static_cast<double>(t.fv);
}

// Used only for pin-ended members and end sections. The point is left untouched and false is
// returned wherever check_point would record a failure or trip a consistency check; otherwise the
// point gets the values check_point would write. It needs m_shear_test to be settled already.
bool nds_2001_calculator::check_point_quietly(in_span& point, const axial_terms& axial,
                                              const shear_terms& shear,
                                              running_extremes& extremes) {
  if (axial.fails || (m_shear_test == shear_test::tested && shear.fails)) return false;
  // A pin-ended member's index is its axial one; an end section has none.
  const double csi = m_end_section ? 0.0 : static_cast<double>(axial.csia);
  // Catches NaN as well as negative values; such points go to the full check.
  if (!m_end_section && !(csi >= 0.0)) return false;

  point.set_column_stability_factor(static_cast<double>(m_column_stability_factor));
  if (!m_end_section) {
    // Same bookkeeping as check_axial, read by check_column_slenderness.
    m_pin_ended_axial_load = std::fabs(static_cast<long double>(axial.N));
    point.set_csia(csi);
    point.set_csi(csi);
    extremes.note_csi(point);
  }
  if (m_shear_test == shear_test::tested) {
    point.set_fv(shear.fv_as_stored);
    if (m_counts_for_max_fv) extremes.note_fv(shear.fv_as_stored, point.local_x());
  }
  return true;
}

namespace {

// Unlike ==, this tells 0.0 from -0.0 and matches a NaN with an identical NaN, so cached terms are
// reused only for exactly the value they came from.
bool same_bits(double a, double b) {
  std::uint64_t x, y;
  std::memcpy(&x, &a, sizeof x);
  std::memcpy(&y, &b, sizeof y);
  return x == y;
}

}  // namespace

void nds_2001_calculator::check_points() {
  const auto begin = m_member->in_spans_begin();
  const auto end = m_member->in_spans_end();
  if (begin == end) return;
  // The first point settles whether the member is shear-tested, where the
  // point checks read the setting.
  check_point(*begin);

  // Built after the first point is checked, so the extremes it loads already include that point's
  // notes.
  running_extremes extremes(*m_check, m_group, m_member_index);
  axial_terms axial;
  shear_terms shear;
  // Primed from the first point so that the loops below have values to compare bits against.
  compute_axial_terms(begin->axial_load(), axial);
  compute_shear_terms(begin->shear(), shear);
  // Where the moment does not enter, a point with the axial force and the
  // shear of a quiet point before it gets that point's values and changes
  // no extreme (they already hold its values or larger ones).
  const bool moment_free = m_pin_ended || m_end_section;
  if (!moment_free) {
    in_span* first = &*begin;
    // The points from the second to the last are walked as a contiguous array.
    check_combined_points(first + 1, first + (end - begin), extremes, axial, shear);
    extremes.store();
    return;
  }
  // The last point finished quietly, or null after a full check, so the copy shortcut only copies
  // from a point known to be free of failures.
  const in_span* quiet = nullptr;
  for (auto p = begin + 1; p != end; ++p) {
    const bool same_axial = same_bits(p->axial_load(), axial.N);
    const bool same_shear = same_bits(p->shear(), shear.V);
    if (quiet != nullptr && same_axial && same_shear) {
      p->set_column_stability_factor(quiet->column_stability_factor());
      if (!m_end_section) {
        p->set_csia(quiet->csia());
        p->set_csi(quiet->csi());
      }
      if (m_shear_test == shear_test::tested) p->set_fv(quiet->fv());
      continue;
    }
    // Only the terms whose input changed are recomputed.
    if (!same_axial) compute_axial_terms(p->axial_load(), axial);
    if (!same_shear) compute_shear_terms(p->shear(), shear);
    if (check_point_quietly(*p, axial, shear, extremes)) {
      quiet = &*p;
    } else {
      // The check receives the current extremes before check_point notes into it, and load takes
      // up what that call changed. Without this, a later store would overwrite its notes.
      extremes.store();
      check_point(*p);
      extremes.load();
      quiet = nullptr;
    }
  }
  // Writes the extremes of the quietly checked points back into the check.
  extremes.store();
}

void nds_2001_calculator::check_combined_points(in_span* first, in_span* last,
                                                running_extremes& extremes, axial_terms& axial,
                                                shear_terms& shear) {
  // Extremes that hold other values than a point's are noted point by
  // point into the check.
  if (!extremes.local) {
    // Each point goes through check_point, which notes into the check directly.
    for (in_span* p = first; p != last; ++p) check_point(*p);
    return;
  }
  // Under compression every point checks these first.
  const bool constants_hold = m_material->allowable_bending_stress() > 0 &&
                              m_flat_use_factor > 0 && m_repetitive_member_factor_Fb > 0 &&
                              m_beam_stability_factor > 0;
  const bool tested = m_shear_test == shear_test::tested;
  const bool grouped = m_group != nds_member_group::none;
  const bool noted_fv = tested && m_counts_for_max_fv;
  const double column_stability_factor = static_cast<double>(m_column_stability_factor);
  const long double sx = m_section->sx();
  const int member = static_cast<int>(m_member_index);

  // The running extremes, kept in locals while the points are checked.
  running_extremes::slot& T = extremes.tension;
  running_extremes::slot& C = extremes.compression;
  running_extremes::slot& F = extremes.fv;
  // Local copies of the kept extremes; put_back and take_up keep the slots and these locals in
  // step.
  double tension = T.kept_value, compression = C.kept_value, fv_max = F.kept_value;
  double tension_x = T.kept_local_x, compression_x = C.kept_local_x, fv_x = F.kept_local_x;
  int tension_member = T.kept_member, compression_member = C.kept_member,
      fv_member = F.kept_member;
  const auto put_back = [&] {
    T.kept_value = tension, C.kept_value = compression, F.kept_value = fv_max;
    T.kept_local_x = tension_x, C.kept_local_x = compression_x, F.kept_local_x = fv_x;
    T.kept_member = tension_member, C.kept_member = compression_member, F.kept_member = fv_member;
  };
  const auto take_up = [&] {
    tension = T.kept_value, compression = C.kept_value, fv_max = F.kept_value;
    tension_x = T.kept_local_x, compression_x = C.kept_local_x, fv_x = F.kept_local_x;
    tension_member = T.kept_member, compression_member = C.kept_member, fv_member = F.kept_member;
  };

  // A point that is not quiet goes to check_point, with the extremes put
  // back into the check around it. After a point that recorded failures
  // the next one goes straight there: where a member fails, its
  // neighbouring points mostly do.
  const structure::system& the_system = m_member->system();
  bool after_failure = false;
  // The order is put_back, store, check, load, take_up. The failure count before and after the
  // check sets after_failure, which stays true only while each full check records something new.
  const auto check_in_full = [&](in_span& point) {
    put_back();
    extremes.store();
    const auto recorded = the_system.failures_end() - the_system.failures_begin();
    check_point(point);
    after_failure = the_system.failures_end() - the_system.failures_begin() != recorded;
    extremes.load();
    take_up();
  };
  for (in_span* p = first; p != last; ++p) {
    if (after_failure) {
      check_in_full(*p);
      continue;
    }
    // Shear terms are only refreshed when the member is shear-tested, since quiet reads them only
    // then.
    if (!same_bits(p->axial_load(), axial.N)) compute_axial_terms(p->axial_load(), axial);
    if (tested && !same_bits(p->shear(), shear.V)) compute_shear_terms(p->shear(), shear);
    // The values of check_combined; quiet when no failure is recorded and
    // no consistency check fails.
    bool quiet = !axial.fails && !(tested && shear.fails);
    long double csib = 0.0L;
    long double csi = 0.0L;
    const bool in_tension = axial.N >= 0.0;
    if (quiet) {
      const long double M = p->moment();
      if (in_tension) {
        csib = std::fabs(6.0L * M / m_b_d2) / m_Fb_prime;
        csi = axial.csia + csib;
        // Any csi above 0.99 goes to the full check, which decides by rounding; r2 never exceeds
        // csi, so the second tension equation needs no separate test.
        quiet = axial.csia >= 0.0L && csib >= 0.0L && csi >= 0.0L &&
                !(m_combined_tension_failures && csi > 0.99L);
      } else {
        const long double fb1 = std::fabs(M) / sx;
        // amplified_Fb1 can be negative without a recorded failure (a pass without strength
        // checks); csib is then flipped, as in check_combined.
        csib = fb1 / axial.amplified_Fb1;
        quiet = constants_hold && !(m_strength && exceeds_to_the_pound(fb1, m_FbE));
        if (csib < 0.0L) csib = -csib;
        csi = axial.csia + csib;
        quiet = quiet && csib >= 0.0L && axial.csia >= 0.0L && csi >= 0.0L &&
                !(m_strength && exceeds_one(csi));
      }
    }
    if (!quiet) {
      check_in_full(*p);
      continue;
    }
    const double x = p->local_x();
    // The double passed to set_csi; the extremes compare this same value, as note_csi does through
    // point.csi().
    const double stored_csi = static_cast<double>(csi);
    p->set_column_stability_factor(column_stability_factor);
    p->set_csia(axial.csia_as_stored);
    p->set_csib(static_cast<double>(csib));
    p->set_csi(stored_csi);
    // Group none notes no combined extreme, as in note_csi.
    if (grouped) {
      if (in_tension) {
        if (tension < stored_csi) tension = stored_csi, tension_member = member, tension_x = x;
      } else if (compression < stored_csi) {
        compression = stored_csi, compression_member = member, compression_x = x;
      }
    }
    if (tested) {
      const double fv = shear.fv_as_stored;
      p->set_fv(fv);
      // Compared by magnitude with a strict >, as in note_fv.
      if (noted_fv && std::fabs(fv) > std::fabs(fv_max)) fv_max = fv, fv_member = member, fv_x = x;
    }
  }
  // Leaves the final extremes in the slots; check_points then stores them into the check.
  put_back();
}

// Records a failure at the point's local x with the given ratio and text.
void nds_2001_calculator::fail_at(const in_span& point, long double ratio, std::string text) {
  m_check->record_failure(
      member_failure(*m_member, point.local_x(), ratio, std::move(text), false));
}

// Records a failure of the whole member, with no point or ratio.
void nds_2001_calculator::fail_member(std::string text) {
  m_check->record_failure(member_failure(*m_member, std::move(text)));
}

}  // namespace structure
