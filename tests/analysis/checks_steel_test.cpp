// Steel member check: web shear and bending stress of W-section steel
// members against the material's allowables.

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/structure_post_processor_steel.h"
#include "analysis/structure_system.h"
#include "model_fixture.h"

namespace {

// web_thickness 0.25 x T 10 = 2.5 in^2 of web; Sx 20 in^3.
structure::cross_section_w make_w(const std::string& id = "W12") {
  structure::cross_section_w w;
  w.set_id(id);
  w.set_web_thickness(0.25L);
  w.set_T(10.0L);
  w.set_sx(20.0);
  return w;
}

// These are the allowables every check here compares against. With the 2.5 in^2 web of make_w, a
// shear of 36000 gives fv = 14400, exactly Fv. With Sx 20, a moment of 480000 gives fb = 24000,
// exactly Fb.
structure::material_steel make_steel(const std::string& id = "steel") {
  structure::material_steel steel;
  steel.set_id(id);
  steel.set_Fv(14400);
  steel.set_allowable_bending_stress(24000);
  return steel;
}

// Builds one in-span result point: where it lies along the member, and the shear and moment the
// check reads there.
structure::in_span point(double local_x, double shear, double moment) {
  structure::in_span p;
  p.set_local_x(local_x);
  p.set_shear(shear);
  p.set_moment(moment);
  return p;
}

// One member from node 0 to node 1 with the given ids and points.
structure::member& build(model_fixture::frame& f, const std::string& material,
                         const std::string& section, const std::vector<structure::in_span>& points) {
  // Every call adds the same two materials and two sections again, so a second call on one frame
  // repeats them. Only the member and its points are new each time.
  f.add_material(make_steel());
  f.add_material(model_fixture::make_wood("wood", 1.6e6));
  f.add_cross_section(make_w());
  f.add_cross_section(model_fixture::make_2x4());
  // Nodes are added only to an empty frame, so every member built here runs between the same nodes
  // 0 and 1.
  if (f.nodes_begin() == f.nodes_end()) {
    f.add_node(model_fixture::make_node(0, 0));
    f.add_node(model_fixture::make_node(120, 0));
  }
  structure::member& m = f.add_member(model_fixture::make_member(0, 1, material, section));
  for (const auto& p : points) m.add_in_span(p);
  return m;
}

const structure::member_failure& failure_at(const structure::system& s, std::size_t i) {
  // Failures are stored as pointers behind an iterator that accepts + i. The reference cast throws
  // std::bad_cast if failure i is not a member_failure.
  return dynamic_cast<const structure::member_failure&>(**(s.failures_begin() + i));
}

TEST(steel_check, shear_and_bending_against_allowables) {
  model_fixture::frame f;
  std::ostringstream log;
  f.set_log(&log);
  build(f, "steel", "W12",
        {point(0, 40000, 0),            // fv 16000 > 14400
         point(12, -40000, 0),          // negative stress never exceeds
         point(24, 36000, 480000),      // fv exactly Fv, fb exactly Fb: passes
         point(36, 40000, 600000),      // both fail: shear first, then bending
         point(48, 0, -600000)});
  structure::post_processor_steel check;
  check.process(f);

  EXPECT_EQ(log.str(), "Performing Steel Post-Processing\n");
  // Five points give three failures. Point 0 fails shear, points 12 and 24 pass, and point 36
  // fails both, with shear recorded before bending. Point 48 passes because its moment is negative
  // and its shear is zero.
  ASSERT_EQ(f.failures_end() - f.failures_begin(), 3);
  struct expected {
    double local_x, ratio;
    const char* text;
  };
  // The ratio is the actual stress over the allowable. For example, 40000 / 2.5 = 16000 against
  // 14400 gives 1.111, and 600000 / 20 = 30000 against 24000 gives 1.25.
  const expected want[] = {{0, 16000.0 / 14400.0, "fv (16000) exceeds Fv (14400)"},
                           {36, 16000.0 / 14400.0, "fv (16000) exceeds Fv (14400)"},
                           {36, 30000.0 / 24000.0, "fb (30000) exceeds Fb (24000)"}};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& failure = failure_at(f, i);
    EXPECT_EQ(failure.member_index(), 0u);
    EXPECT_EQ(failure.local_x(), want[i].local_x);
    EXPECT_NEAR(static_cast<double>(failure.ratio()), want[i].ratio, 1e-12);
    EXPECT_EQ(failure.message(), want[i].text);
    // The check records failures without marking any of them reported.
    EXPECT_FALSE(failure.reported());
  }
  EXPECT_NEAR(static_cast<double>(failure_at(f, 0).ratio()), 1.111, 1e-3);
}

TEST(steel_check, other_sections_and_materials_are_skipped) {
  model_fixture::frame f;
  std::ostringstream log;
  f.set_log(&log);
  // A huge shear and moment on a steel non-W member and on a wood W member both yield nothing, so
  // each of these combinations is skipped.
  build(f, "steel", "2x4", {point(0, 1e9, 1e9)});  // steel rectangle
  build(f, "wood", "W12", {point(0, 1e9, 1e9)});   // wood W shape
  structure::post_processor_steel check;
  check.process(f);
  EXPECT_EQ(f.failures_begin(), f.failures_end());
}

TEST(steel_check, zero_web_area_with_zero_shear_counts_as_exceeding) {
  model_fixture::frame f;
  std::ostringstream log;
  f.set_log(&log);
  structure::cross_section_w flat = make_w("flat");
  // A zero web thickness gives a web area of zero. Even with zero shear the check records a shear
  // failure, and the zero moment adds no bending failure, which leaves exactly one.
  flat.set_web_thickness(0);
  f.add_cross_section(flat);
  build(f, "steel", "flat", {point(0, 0, 0)});
  structure::post_processor_steel check;
  check.process(f);
  ASSERT_EQ(f.failures_end() - f.failures_begin(), 1);
  // rfind from position 0 can only match at the start, so this checks that the message begins with
  // "fv (".
  EXPECT_EQ(failure_at(f, 0).message().rfind("fv (", 0), 0u);
}

TEST(steel_check, missing_lookup_raises_only_for_members_with_points) {
  model_fixture::frame f;
  std::ostringstream log;
  f.set_log(&log);
  // The section id matches no section. Because the member has no points, the check never looks it
  // up.
  build(f, "steel", "none", {});  // no points: not looked up
  structure::post_processor_steel check;
  EXPECT_NO_THROW(check.process(f));
  build(f, "steel", "none", {point(0, 1, 1)});
  // This second member has a point, so its missing section is looked up and the whole process
  // throws.
  EXPECT_THROW(check.process(f), std::runtime_error);
}

}  // namespace
