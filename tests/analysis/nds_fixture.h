#ifndef TESTS_ANALYSIS_NDS_FIXTURE_H
#define TESTS_ANALYSIS_NDS_FIXTURE_H

// Frames for the NDS check tests, built in code without solving: members
// get their lengths and in-span points (axial load, moment, shear) set by
// hand, nodes their reactions, so each test states the forces it judges.

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/structure_system.h"
#include "model_fixture.h"

namespace nds_fixture {

// A system whose solving steps do nothing.
using frame = model_fixture::frame;

// Pass codes: DL (dead and live, no T) is a strength, unfactored and DL
// pass; the bits of the pure axial (24), combined tension (26) and
// conformance (0x80) failures and lines are added where a test needs them.
inline constexpr int dl = 0x03;
inline constexpr int bit24 = 0x01000000;
inline constexpr int bit26 = 0x04000000;
inline constexpr int conformance = 0x80;
inline constexpr int t_without_cd = 0x0B;  // not a strength pass
inline constexpr int t_with_cd = 0x1B;     // strength, not unfactored
// The joist model's "DL" pass.
inline constexpr int joist_dl_pass = 0x078417E3;

// The model files' bottom chord material.
inline structure::material_wood make_lumber(const std::string& id = "wood") {
  structure::material_wood wood;
  wood.set_id(id);
  wood.set_name("Lumber");
  wood.set_elastic_modulus(1.7e6);
  wood.set_shear_modulus(1.0);
  wood.set_allowable_bending_stress(2500);
  wood.set_allowable_tensile_stress(1300);
  wood.set_allowable_compression_parallel_to_grain(1850);
  wood.set_allowable_compression_perpendicular_to_grain(565);
  wood.set_allowable_shear_parallel_to_grain(175);
  wood.set_Kbe(0.439);
  wood.set_Emin(620000);
  return wood;
}

// A rectangle of the given actual and nominal sizes.
inline structure::cross_section_rectangle make_rectangle(const std::string& id, double height,
                                                         double width, double nominal_height,
                                                         unsigned nominal_width) {
  structure::cross_section_rectangle section;
  section.set_id(id);
  section.set_name(id);
  section.set_height(height);
  section.set_width(width);
  section.set_area_cross_section(height * width);
  section.set_moment_of_inertia_z(width * height * height * height / 12.0);
  section.set_sx(width * height * height / 6.0);
  section.set_nominal_height(nominal_height);
  section.set_nominal_width(nominal_width);
  return section;
}

// The model files' "2x4", laid flat in the plane of the joist.
inline structure::cross_section_rectangle make_flat_2x4() {
  return make_rectangle("2x4", 1.5, 3.5, 2, 4);
}

// A 2x4 on edge.
inline structure::cross_section_rectangle make_on_edge_2x4() {
  return make_rectangle("2x4 on edge", 3.5, 1.5, 2, 4);
}

struct member_spec {
  double x1 = 0, y1 = 0, x2 = 30, y2 = 0;
  std::string category = "chord";
  double beta = 1.0;
  std::string section_id = "2x4";
  std::string material = "wood";
  double effective_length = 0.0;  // 0: the member length
  bool laterally_supported = false;
};

// A frame with the lumber material and the flat and on-edge 2x4 sections.
inline void prepare(frame& f, int pass_code = dl, int count = 1, long double spacing = 16.0L) {
  static std::ostream quiet(nullptr);  // the check's log lines go nowhere
  f.set_log(&quiet);
  f.add_material(make_lumber());
  f.add_cross_section(make_flat_2x4());
  f.add_cross_section(make_on_edge_2x4());
  f.set_pass_code(pass_code);
  f.set_count(count);
  f.set_spacing(spacing);
}

// Adds two new nodes and a member between them, its length set (no solve).
inline structure::member& add_member(frame& f, const member_spec& spec) {
  structure::node a;
  a.set_x(spec.x1);
  a.set_y(spec.y1);
  structure::node b;
  b.set_x(spec.x2);
  b.set_y(spec.y2);
  const std::uint32_t from = f.add_node(a).index();
  const std::uint32_t to = f.add_node(b).index();
  structure::member m;
  m.set_from(from);
  m.set_to(to);
  m.set_category(spec.category);
  m.set_beta(spec.beta);
  m.set_material_id(spec.material);
  m.set_cross_section_id(spec.section_id);
  m.set_laterally_supported(spec.laterally_supported);
  structure::member& stored = f.add_member(m);
  stored.calculate_length();
  if (spec.effective_length != 0.0) stored.set_effective_length(spec.effective_length);
  return stored;
}

inline structure::in_span point(double local_x, double axial_load, double moment,
                                double shear = 0.0) {
  structure::in_span p;
  p.set_local_x(local_x);
  p.set_axial_load(axial_load);
  p.set_moment(moment);
  p.set_shear(shear);
  return p;
}

struct failure_view {
  std::string text;
  long double ratio;
  bool reported;
  long double local_x;
};

// The failures of a system, member and node failures with their ratios.
inline std::vector<failure_view> failures(const structure::system& s) {
  std::vector<failure_view> out;
  for (auto it = s.failures_begin(); it != s.failures_end(); ++it) {
    const structure::failure* f = *it;
    failure_view v{f->message(), 0.0L, f->reported(), -1.0L};
    if (auto* mf = dynamic_cast<const structure::member_failure*>(f)) {
      v.ratio = mf->ratio();
      v.local_x = mf->local_x();
    } else if (auto* nf = dynamic_cast<const structure::node_failure*>(f)) {
      v.ratio = nf->ratio();
    }
    out.push_back(v);
  }
  return out;
}

inline std::vector<std::string> messages(const structure::system& s) {
  std::vector<std::string> out;
  for (auto it = s.messages_begin(); it != s.messages_end(); ++it) out.push_back(it->second);
  return out;
}

// Runs a check of the pass's code on the frame and returns it.
inline structure::post_processor_nds_2001 run(frame& f, long double load_duration_factor = 1.0L) {
  structure::post_processor_nds_2001 check(f.pass_code(), load_duration_factor);
  check.process(f);
  return check;
}

}  // namespace nds_fixture

#endif
