#ifndef ANALYSIS_STRUCTURE_POST_PROCESSOR_NDS_2001_H
#define ANALYSIS_STRUCTURE_POST_PROCESSOR_NDS_2001_H

// The NDS wood member check. After the in-span values check has filled the
// result points of every member, it builds the adjustment and stability
// factors of each wood member, checks its points (axial, combined axial and
// bending, buckling, shear) and the bearing and uplift at its supported end
// nodes, records every exceeded limit as a failure and, per member, marks
// the point failure with the largest ratio for listing. It closes with the
// repetitive member factor notes and the conformance lines of the pass, and
// keeps the largest combined stress index per member group and the largest
// shear stress for the report.

#include <cmath>
#include <cstdint>
#include <vector>

#include "analysis/structure_in_span.h"
#include "analysis/structure_pass_code.h"
#include "analysis/structure_post_processor.h"
#include "analysis/structure_property.h"

namespace structure {

class member;
class node;
class member_failure;

// Member groups of the combined-stress extremes.
enum class nds_member_group { none, web, top_chord, bottom_chord };

class post_processor_nds_2001 : public post_processor {
 public:
  // The pass code of the pass and the largest load-duration factor of the
  // joist's loads (the divisor of FcE1 in passes that apply Cd).
  post_processor_nds_2001(int pass_code, long double load_duration_factor);
  post_processor_nds_2001(const post_processor_nds_2001&) = default;
  post_processor_nds_2001& operator=(const post_processor_nds_2001&) = default;
  ~post_processor_nds_2001() override = default;

  post_processor_nds_2001* clone() const override { return new post_processor_nds_2001(*this); }

  // Checks every wood member of the solved system, then writes the notes
  // and conformance lines. Design limits become failures; a model the
  // check cannot handle (a section that is not a rectangle, a broken
  // consistency check) raises std::runtime_error.
  void process(structure::system& the_system) override;

  // Largest combined stress index per group, with its member and point.
  STRUCTURE_PROPERTY_REF(long double, top_chord_compression_csi)
  STRUCTURE_PROPERTY_REF(int, top_chord_compression_csi_member)
  STRUCTURE_PROPERTY_REF(long double, top_chord_compression_csi_local_x)
  STRUCTURE_PROPERTY_REF(long double, top_chord_tension_csi)
  STRUCTURE_PROPERTY_REF(int, top_chord_tension_csi_member)
  STRUCTURE_PROPERTY_REF(long double, top_chord_tension_csi_local_x)
  STRUCTURE_PROPERTY_REF(long double, web_compression_csi)
  STRUCTURE_PROPERTY_REF(int, web_compression_csi_member)
  STRUCTURE_PROPERTY_REF(long double, web_compression_csi_local_x)
  STRUCTURE_PROPERTY_REF(long double, web_tension_csi)
  STRUCTURE_PROPERTY_REF(int, web_tension_csi_member)
  STRUCTURE_PROPERTY_REF(long double, web_tension_csi_local_x)
  STRUCTURE_PROPERTY_REF(long double, bottom_chord_compression_csi)
  STRUCTURE_PROPERTY_REF(int, bottom_chord_compression_csi_member)
  STRUCTURE_PROPERTY_REF(long double, bottom_chord_compression_csi_local_x)
  STRUCTURE_PROPERTY_REF(long double, bottom_chord_tension_csi)
  STRUCTURE_PROPERTY_REF(int, bottom_chord_tension_csi_member)
  STRUCTURE_PROPERTY_REF(long double, bottom_chord_tension_csi_local_x)
  // Largest shear stress magnitude met (signed as met), its member and point.
  STRUCTURE_PROPERTY_REF(long double, max_fv)
  STRUCTURE_PROPERTY_REF(int, max_fv_member)
  STRUCTURE_PROPERTY_REF(long double, max_fv_local_x)

  int pass_code() const noexcept { return m_pass_code; }
  long double load_duration_factor() const noexcept { return m_load_duration_factor; }
  // False once any failure has been recorded.
  bool conforms() const noexcept { return m_conforms; }
  // Index of every restrained node, in node order; the first and the last
  // are the exterior supports.
  const std::vector<int>& supported_nodes() const noexcept { return m_supported_nodes; }

  // The system under examination (set by process).
  structure::system& checked_system();

  // Records a member failure: clears the conformance flag, adds the failure
  // to the system and keeps the stored copy as the member's governing
  // failure when its ratio is strictly the largest so far.
  void record_failure(const member_failure& the_failure);
  // Records a bearing failure: clears the conformance flag and adds it.
  void record_bearing_failure(const failure& the_failure);

  // Updates the combined-stress extremes with a point whose csi and
  // axial_load are set.
  void note_csi(const member& the_member, const in_span& point);
  void note_csi(nds_member_group group, std::uint32_t member_index, const in_span& point);
  // Updates max_fv with a point whose fv is set (not for end sections and
  // "osb" members).
  void note_fv(const member& the_member, const in_span& point);
  void note_fv_unchecked(std::uint32_t member_index, const in_span& point);

  // The group of a member, from its category and the y of its start node.
  static nds_member_group group_of(const member& the_member);
  // Whether the member's shear stress counts for max_fv.
  static bool counts_for_max_fv(const member& the_member);

  // Bearing and uplift at a supported end node of a wood member; a node is
  // examined once per system.
  void check_support(const member& the_member, node& the_node);
  void check_exterior_bearing(const member& the_member, node& the_node);
  void check_interior_bearing(const member& the_member, node& the_node);
  // The smallest standard bearing length strictly above the length; the
  // length itself from 9.25 on.
  static long double standard_bearing_length(long double length);

  // The minimum shear-test member length of the settings, in inches, read
  // once per run (the first time a point needs it).
  long double minimum_shear_test_member_length();

 protected:
  STDPLUS_VISITABLE()

 private:
  long double m_top_chord_compression_csi = 0.0L;
  int m_top_chord_compression_csi_member = 0;
  long double m_top_chord_compression_csi_local_x = 0.0L;
  long double m_top_chord_tension_csi = 0.0L;
  int m_top_chord_tension_csi_member = 0;
  long double m_top_chord_tension_csi_local_x = 0.0L;
  long double m_web_compression_csi = 0.0L;
  int m_web_compression_csi_member = 0;
  long double m_web_compression_csi_local_x = 0.0L;
  long double m_web_tension_csi = 0.0L;
  int m_web_tension_csi_member = 0;
  long double m_web_tension_csi_local_x = 0.0L;
  long double m_bottom_chord_compression_csi = 0.0L;
  int m_bottom_chord_compression_csi_member = 0;
  long double m_bottom_chord_compression_csi_local_x = 0.0L;
  long double m_bottom_chord_tension_csi = 0.0L;
  int m_bottom_chord_tension_csi_member = 0;
  long double m_bottom_chord_tension_csi_local_x = 0.0L;
  structure::system* m_system = nullptr;
  member_failure* m_governing_failure = nullptr;
  std::vector<int> m_supported_nodes;
  bool m_conforms = true;
  int m_pass_code;
  long double m_max_fv = 0.0L;
  int m_max_fv_member = 0;
  long double m_max_fv_local_x = 0.0L;
  long double m_load_duration_factor;

  // The parsed minimum shear-test length of the current run.
  bool m_have_minimum_shear_test_length = false;
  long double m_minimum_shear_test_length = 0.0L;
};

// The point checks call these at every point: inline.

inline void post_processor_nds_2001::note_csi(nds_member_group group, std::uint32_t member_index,
                                              const in_span& point) {
  long double* value;
  int* member_slot;
  long double* local_x;
  const bool tension = point.axial_load() >= 0.0;
  switch (group) {
    case nds_member_group::web:
      value = tension ? &m_web_tension_csi : &m_web_compression_csi;
      member_slot = tension ? &m_web_tension_csi_member : &m_web_compression_csi_member;
      local_x = tension ? &m_web_tension_csi_local_x : &m_web_compression_csi_local_x;
      break;
    case nds_member_group::top_chord:
      value = tension ? &m_top_chord_tension_csi : &m_top_chord_compression_csi;
      member_slot = tension ? &m_top_chord_tension_csi_member : &m_top_chord_compression_csi_member;
      local_x = tension ? &m_top_chord_tension_csi_local_x : &m_top_chord_compression_csi_local_x;
      break;
    case nds_member_group::bottom_chord:
      value = tension ? &m_bottom_chord_tension_csi : &m_bottom_chord_compression_csi;
      member_slot =
          tension ? &m_bottom_chord_tension_csi_member : &m_bottom_chord_compression_csi_member;
      local_x =
          tension ? &m_bottom_chord_tension_csi_local_x : &m_bottom_chord_compression_csi_local_x;
      break;
    default:
      return;
  }
  const long double csi = point.csi();
  if (*value < csi) {
    *value = csi;
    *member_slot = static_cast<int>(member_index);
    *local_x = point.local_x();
  }
}

inline void post_processor_nds_2001::note_fv_unchecked(std::uint32_t member_index,
                                                       const in_span& point) {
  if (std::fabs(static_cast<long double>(point.fv())) > std::fabs(m_max_fv)) {
    m_max_fv = point.fv();
    m_max_fv_member = static_cast<int>(member_index);
    m_max_fv_local_x = point.local_x();
  }
}

}  // namespace structure

#endif
