#ifndef ANALYSIS_NDS_2001_CALCULATOR_H
#define ANALYSIS_NDS_2001_CALCULATOR_H

// The NDS working object of one wood member in one pass: its adjustment
// factors (flat use, repetitive member), slenderness ratios and beam and
// column stability factors, fixed when it is built, and the point checks
// (axial, combined axial and bending, buckling, shear) that the NDS check
// applies to every in-span point of the member. Used by
// structure::post_processor_nds_2001 only.
//
// In this file d is the section's height (the depth in the frame's plane),
// b its width and lu the member's effective length.

#include <cstdint>
#include <string>

#include "analysis/structure_post_processor_nds_2001.h"

namespace structure {

class member;
class in_span;
class material_wood;
class cross_section_rectangle;

class nds_2001_calculator {
 public:
  // Computes the member's factors, raises the three running maxima of the
  // repetitive member factors (Fb, Ft, Fc) to the member's factors and
  // records the beam slenderness failure (strength passes). Raises
  // std::bad_cast for a material that is not wood and std::runtime_error
  // for a section that is not a rectangle.
  nds_2001_calculator(post_processor_nds_2001& check, member& the_member,
                      long double& max_repetitive_member_factor_Fb,
                      long double& max_repetitive_member_factor_Ft,
                      long double& max_repetitive_member_factor_Fc);

  // Writes the column stability factor into the point, then runs the
  // axial, combined and shear checks on it.
  void check_point(in_span& point);
  // check_point on every point of the member, in order. The values that
  // depend on a point's axial force or shear alone are worked out once
  // for a run of points that share them.
  void check_points();
  void check_axial(in_span& point);
  void check_combined(in_span& point);
  void check_shear(in_span& point);

  // The column slenderness limits of a pin-ended member that has carried
  // axial load; once per member, after its last point.
  void check_column_slenderness();

  // Cfu, the flat use factor of Fb.
  static long double calculate_flat_use_factor(const member& the_member);
  // Cr of Fb: 1.15 for nominal 2 to 4 inch members in a run of 3 or more
  // joists at most 24 inches apart (the count and spacing of the member's
  // system), else 1.0.
  static long double calculate_repetitive_member_factor(const member& the_member);
  static long double calculate_repetitive_member_factor_Ft(long double repetitive_member_factor_Fb);
  static long double calculate_repetitive_member_factor_Fc(long double repetitive_member_factor_Fb);
  // RB, NDS 3.3.3.
  static long double calculate_beam_slenderness_ratio(const member& the_member);
  // le/d: lu over the smaller of b and d.
  static long double calculate_column_slenderness_ratio(const member& the_member);
  // CL from the calculator's RB and Cr of Fb.
  long double calculate_beam_stability_factor() const;
  // CP from the calculator's le/d.
  long double calculate_column_stability_factor() const;

  long double flat_use_factor() const noexcept { return m_flat_use_factor; }
  long double repetitive_member_factor_Fb() const noexcept { return m_repetitive_member_factor_Fb; }
  long double repetitive_member_factor_Ft() const noexcept { return m_repetitive_member_factor_Ft; }
  long double repetitive_member_factor_Fc() const noexcept { return m_repetitive_member_factor_Fc; }
  long double beam_slenderness_ratio() const noexcept { return m_beam_slenderness_ratio; }
  long double beam_stability_factor() const noexcept { return m_beam_stability_factor; }
  long double column_slenderness_ratio() const noexcept { return m_column_slenderness_ratio; }
  long double column_stability_factor() const noexcept { return m_column_stability_factor; }
  long double pin_ended_axial_load() const noexcept { return m_pin_ended_axial_load; }

 private:
  // The member's values that every point reads, computed once.
  void prepare_point_values();
  // Records a failure at the point (unreported until it governs).
  void fail_at(const in_span& point, long double ratio, std::string text);
  // Records a failure without position (reported from the start).
  void fail_member(std::string text);

  post_processor_nds_2001* m_check;
  member* m_member;
  long double m_flat_use_factor;
  long double m_repetitive_member_factor_Fb;
  long double m_repetitive_member_factor_Ft;
  long double m_repetitive_member_factor_Fc;
  long double m_beam_slenderness_ratio;
  long double m_beam_stability_factor;
  long double m_column_slenderness_ratio;
  long double m_column_stability_factor;
  long double m_pin_ended_axial_load;

  // Looked up once per member: the points read them at every step.
  const material_wood* m_material;
  const cross_section_rectangle* m_section;
  nds_member_group m_group;
  std::uint32_t m_member_index;
  bool m_end_section;
  bool m_pin_ended;
  bool m_counts_for_max_fv;
  bool m_start_at_y0;

  // Per-member values of the point checks (prepare_point_values).
  long double m_area;       // A
  long double m_b_d2;       // b d^2
  long double m_Ft_prime;   // Ft Cr
  long double m_Fc_prime;   // Fc Cr CP
  long double m_Fb_prime;   // Fb Cr Cfu, bending with tension
  long double m_Fb1_prime;  // Fb Cfu Cr CL, bending with compression
  long double m_FcE1;       // 0.822 Emin / (K lu / d)^2, over Cd where applied
  long double m_FbE;        // Kbe E / RB^2
  long double m_Pcr;        // pi^2 E Iz / lu^2
  long double m_Pcr_s;      // pi^2 E 5.359375 / (2 Lsb)^2
  long double m_Fv;
  bool m_strength;
  bool m_pure_axial_failures;
  bool m_combined_tension_failures;
  // What check_points keeps from the last point's axial force and shear.
  struct axial_terms;
  struct shear_terms;
  void compute_axial_terms(double N, axial_terms& terms) const;
  void compute_shear_terms(double V, shear_terms& terms) const;
  struct running_extremes;
  // The checks of one point of a pin-ended member or an end section when
  // none of them records a failure or fails a consistency check, with the
  // extremes kept in the running copy; false (and nothing changed)
  // otherwise.
  bool check_point_quietly(in_span& point, const axial_terms& axial, const shear_terms& shear,
                           running_extremes& extremes);
  // check_point on the points from first to last of a member that takes the
  // combined check (neither pin-ended nor an end section).
  void check_combined_points(in_span* first, in_span* last, running_extremes& extremes,
                             axial_terms& axial, shear_terms& shear);

  // Whether the member is long enough to be shear-tested: settled at the
  // first point, since the setting is read only when a point needs it.
  enum class shear_test { unknown, tested, skipped };
  shear_test m_shear_test = shear_test::unknown;
};

}  // namespace structure

#endif
