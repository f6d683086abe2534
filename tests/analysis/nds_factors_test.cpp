// Member adjustment factors, slenderness and stability of the NDS check.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "analysis/nds_2001_calculator.h"
#include "nds_fixture.h"

using namespace nds_fixture;
using structure::nds_2001_calculator;

namespace {

// Builds the calculator of the frame's first member, as the check would.
struct calculator_of {
  // The post-processor is built from the frame's pass code with a load duration factor of 1.0.
  // Members initialize in declaration order, so check and the three maxima exist before calc is
  // constructed from them.
  structure::post_processor_nds_2001 check;
  // Running maxima start at 1.0. The repetitive-member test expects them to match the member's
  // factors once calc is built.
  long double max_fb = 1.0L, max_ft = 1.0L, max_fc = 1.0L;
  nds_2001_calculator calc;
  calculator_of(frame& f, structure::member& m)
      : check(f.pass_code(), 1.0L), calc(check, m, max_fb, max_ft, max_fc) {}
};

}  // namespace

// Each row gets a fresh frame because prepare adds the material and sections again. The sections
// are flat, with actual depth 1.5 under breadth 20. Heights 2 and 2.9 give the same factor at
// width 4, while heights 1 and 5 fall back to 1.0.
TEST(NdsFactors, FlatUseFactorByNominalSize) {
  struct row {
    double nominal_height;
    unsigned nominal_width;
    long double expected;
  };
  const row rows[] = {
      {2, 0, 1.0L},  {2, 3, 1.0L},  {2, 4, 1.1L},   {2, 5, 1.1L}, {3, 6, 1.15L},
      {2, 8, 1.15L}, {3, 10, 1.2L}, {2, 12, 1.2L},  {4, 4, 1.0L}, {4, 5, 1.05L},
      {4, 8, 1.05L}, {4, 10, 1.1L}, {2.9, 4, 1.1L}, {1, 4, 1.0L}, {5, 4, 1.0L},
  };
  for (const row& r : rows) {
    frame f;
    prepare(f);
    // Actual height 1.5 under width 20 keeps the section flat whatever its nominal size.
    f.add_cross_section(make_rectangle("flat", 1.5, 20.0, r.nominal_height, r.nominal_width));
    member_spec spec;
    spec.section_id = "flat";
    structure::member& m = add_member(f, spec);
    EXPECT_DOUBLE_EQ(static_cast<double>(nds_2001_calculator::calculate_flat_use_factor(m)),
                     static_cast<double>(r.expected))
        << r.nominal_height << "x" << r.nominal_width;
  }
}

TEST(NdsFactors, FlatUseFactorIsOneOnEdge) {
  frame f;
  prepare(f);
  f.add_cross_section(make_rectangle("edge 2x12", 3.5, 1.5, 2, 12));
  member_spec spec;
  spec.section_id = "edge 2x12";
  EXPECT_EQ(nds_2001_calculator::calculate_flat_use_factor(add_member(f, spec)), 1.0L);
}

// Sizes without a table entry throw std::runtime_error, and what() carries the failed condition
// and its location. The 4x3 row fails a width condition rather than the table lookup.
TEST(NdsFactors, FlatUseFactorWithoutTableEntryIsAConsistencyFailure) {
  struct row {
    double nominal_height;
    unsigned nominal_width;
    const char* text;
  };
  const row rows[] = {
      {2, 9, "Runtime failure: (false) Location:analysis/structure_post_processor_nds_2001(172):"},
      {4, 9, "Runtime failure: (false) Location:analysis/structure_post_processor_nds_2001(182):"},
      {4, 3,
       "Runtime failure: (nom_width > 3) "
       "Location:analysis/structure_post_processor_nds_2001(176):"},
  };
  for (const row& r : rows) {
    frame f;
    prepare(f);
    f.add_cross_section(make_rectangle("flat", 1.5, 20.0, r.nominal_height, r.nominal_width));
    member_spec spec;
    spec.section_id = "flat";
    structure::member& m = add_member(f, spec);
    try {
      nds_2001_calculator::calculate_flat_use_factor(m);
      // ADD_FAILURE is used instead of FAIL so that the remaining rows still run after one row
      // does not throw.
      ADD_FAILURE() << "no error for " << r.nominal_height << "x" << r.nominal_width;
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), r.text);
    }
  }
}

// Fb gets 1.15 and Ft and Fc get 1.1 only with a count of at least 3 and spacing of at most 24.
// Two joists at 24, or three at 24.5, drop back to 1.0.
TEST(NdsFactors, RepetitiveMemberFactorNeedsThreeJoistsAtMost24Apart) {
  struct row {
    int count;
    long double spacing;
    long double fb, ft_fc;
  };
  const row rows[] = {
      {3, 24.0L, 1.15L, 1.1L},
      {5, 16.0L, 1.15L, 1.1L},
      {2, 24.0L, 1.0L, 1.0L},
      {3, 24.5L, 1.0L, 1.0L},
  };
  for (const row& r : rows) {
    frame f;
    // The count and spacing set on the frame are what the calculator reads for the
    // repetitive-member rule.
    prepare(f, dl, r.count, r.spacing);
    structure::member& m = add_member(f, member_spec{});
    calculator_of c(f, m);
    EXPECT_EQ(c.calc.repetitive_member_factor_Fb(), r.fb) << r.count << " at " << r.spacing;
    EXPECT_EQ(c.calc.repetitive_member_factor_Ft(), r.ft_fc);
    EXPECT_EQ(c.calc.repetitive_member_factor_Fc(), r.ft_fc);
    // The running maxima follow the member.
    EXPECT_EQ(c.max_fb, r.fb);
    EXPECT_EQ(c.max_ft, r.ft_fc);
    EXPECT_EQ(c.max_fc, r.ft_fc);
  }
}

// Three joists at 16 would qualify, so the 1.0 here comes from the 6x6 nominal size alone.
TEST(NdsFactors, RepetitiveMemberFactorOnlyForNominal2To4) {
  frame f;
  prepare(f, dl, 3, 16.0L);
  f.add_cross_section(make_rectangle("6x6", 5.5, 5.5, 6, 6));
  member_spec spec;
  spec.section_id = "6x6";
  EXPECT_EQ(nds_2001_calculator::calculate_repetitive_member_factor(add_member(f, spec)), 1.0L);
}

TEST(NdsFactors, FlatMemberSlendernessAndColumnStability) {
  // Flat 2x4, lu 30, not laterally supported: lu/d 20, le = max(53.4, 55.2).
  frame f;
  prepare(f, dl, 3, 24.0L);
  structure::member& m = add_member(f, member_spec{});  // bottom chord, x 0 to 30 at y 0
  calculator_of c(f, m);
  // Flat 2x4 takes the same 1.1 as the table row for 2x4.
  EXPECT_NEAR(static_cast<double>(c.calc.flat_use_factor()), 1.1, 1e-15);
  // RB = sqrt(le d / b^2) with le 55.2, d 1.5 and b 3.5. That is sqrt(82.8 / 12.25) = sqrt(6.759)
  // = 2.5998.
  EXPECT_NEAR(static_cast<double>(c.calc.beam_slenderness_ratio()), 2.5998, 5e-5);
  EXPECT_EQ(c.calc.beam_stability_factor(), 1.0L);  // flat: d not above b
  // le/d is 30 / 1.5 = 20, with K 1.0 for a member on the bottom line.
  EXPECT_NEAR(static_cast<double>(c.calc.column_slenderness_ratio()), 20.0, 1e-12);
  // FcE 0.3 * 1.7e6 / 400 = 1275 against Fc 1850.
  EXPECT_NEAR(static_cast<double>(c.calc.column_stability_factor()), 0.5526, 5e-5);
}

TEST(NdsFactors, OnEdgeMemberBeamStability) {
  // On edge, lu 30: lu/d 8.57, le = max(59.4, 55.2); Cr of Fb 1.15.
  frame f;
  prepare(f, dl, 3, 16.0L);
  member_spec spec;
  spec.section_id = "2x4 on edge";
  structure::member& m = add_member(f, spec);
  calculator_of c(f, m);
  EXPECT_EQ(c.calc.flat_use_factor(), 1.0L);
  // le is 1.63 * 30 + 3 * 3.5 = 59.4, so RB = sqrt(59.4 * 3.5 / 2.25) = sqrt(92.4) = 9.6125.
  EXPECT_NEAR(static_cast<double>(c.calc.beam_slenderness_ratio()), 9.6125, 5e-5);
  EXPECT_NEAR(static_cast<double>(c.calc.beam_stability_factor()), 0.9741, 5e-5);
}

TEST(NdsFactors, BeamEffectiveLengthSwitchesAtSevenDepths) {
  // On edge (d 3.5, b 1.5): lu 24.5 is exactly 7 depths and takes the
  // larger long formula, lu 24.4 takes 2.06 lu; laterally supported, lu.
  struct row {
    double lu;
    bool laterally_supported;
    double le;
  };
  const row rows[] = {
      {24.5, false, std::max(1.63 * 24.5 + 3 * 3.5, 1.84 * 24.5)},
      {24.4, false, 2.06 * 24.4},
      {24.4, true, 24.4},
  };
  for (const row& r : rows) {
    frame f;
    prepare(f);
    member_spec spec;
    spec.section_id = "2x4 on edge";
    spec.effective_length = r.lu;
    spec.laterally_supported = r.laterally_supported;
    // Expected RB with d 3.5 and b 1.5. At lu 24.5 the long formula gives 50.435, which exceeds
    // 1.84 lu = 45.08.
    const double expected = std::sqrt(r.le * 3.5 / (1.5 * 1.5));
    EXPECT_NEAR(static_cast<double>(
                    nds_2001_calculator::calculate_beam_slenderness_ratio(add_member(f, spec))),
                expected, 1e-12)
        << r.lu;
  }
}

TEST(NdsFactors, TopChordHasNoColumnReduction) {
  frame f;
  prepare(f);
  member_spec top;
  // Both ends at y 30 put the member off the bottom line, where the top-chord rule leaves CP at
  // 1.0.
  top.y1 = top.y2 = 30;
  structure::member& m = add_member(f, top);
  calculator_of c(f, m);
  EXPECT_EQ(c.calc.column_stability_factor(), 1.0L);

  // A sloped member starting off the bottom line is reduced.
  member_spec sloped;
  sloped.y1 = 30;
  sloped.y2 = 0;
  structure::member& w = add_member(f, sloped);
  calculator_of d(f, w);
  EXPECT_LT(d.calc.column_stability_factor(), 1.0L);
}

TEST(NdsFactors, StabilityFactorOfAZeroLengthMemberIsOne) {
  // RB and le/d of 0 make the formulas infinite over infinite: held at 1.
  frame f;
  prepare(f);
  member_spec spec;
  spec.section_id = "2x4 on edge";
  // x1 is 0 as well, so both nodes coincide and the computed length is 0.
  spec.x2 = 0;
  structure::member& m = add_member(f, spec);
  calculator_of c(f, m);
  EXPECT_EQ(c.calc.beam_stability_factor(), 1.0L);
  EXPECT_EQ(c.calc.column_stability_factor(), 1.0L);
}

// The W section is accepted when added. The refusal comes only when run processes the member.
TEST(NdsFactors, NonRectangularSectionIsRefused) {
  frame f;
  prepare(f);
  structure::cross_section_w w;
  w.set_id("W8x10");
  w.set_height(8);
  w.set_width(4);
  f.add_cross_section(w);
  member_spec spec;
  spec.section_id = "W8x10";
  add_member(f, spec);
  try {
    run(f);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NDS 2015 post-processor only supports rectangular cross-sections");
  }
}

TEST(NdsFactors, NonWoodMaterial) {
  frame f;
  prepare(f);
  structure::material_steel steel;
  steel.set_id("steel");
  f.add_material(steel);
  member_spec spec;
  spec.material = "steel";
  structure::member& m = add_member(f, spec);
  // The flat use factor fails with std::bad_cast on a steel material, while the slenderness ratio
  // throws a runtime_error with a message.
  EXPECT_THROW(nds_2001_calculator::calculate_flat_use_factor(m), std::bad_cast);
  try {
    nds_2001_calculator::calculate_beam_slenderness_ratio(m);
    FAIL() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "NDS 2015 post-processor only supports wooden materials");
  }
  // The check passes over such members.
  EXPECT_NO_THROW(run(f));
  EXPECT_TRUE(failures(f).empty());
}

namespace {

// A 1 x 1 inch section makes RB the square root of lu (laterally supported)
// and le/d equal to lu, so slenderness limits can be reached exactly.
frame& slender_frame(frame& f, int pass_code, double lu, double beta, double axial_load) {
  prepare(f, pass_code);
  f.add_cross_section(make_rectangle("1x1", 1.0, 1.0, 1, 1));
  member_spec spec;
  spec.section_id = "1x1";
  spec.category = "weba";
  // A beta of 0 makes the member pin-ended for the column slenderness checks. The tests pass 1.0
  // where they need it not pin-ended.
  spec.beta = beta;
  spec.effective_length = lu;
  spec.laterally_supported = true;
  structure::member& m = add_member(f, spec);
  // A single point at local x 0 carries the axial load with no moment.
  m.add_in_span(point(0, axial_load, 0));
  return f;
}

}  // namespace

// lu is passed as rb squared, so RB equals rb. The message rounds 50.5 to 51. In the pass without
// strength checks nothing is recorded, while the strength pass with Cd still records RB 62.
TEST(NdsFactors, BeamSlendernessLimit) {
  struct row {
    double rb;
    int pass_code;
    const char* text;  // null: nothing recorded
  };
  const row rows[] = {
      {50.4, dl, nullptr},
      {50.5, dl,
       "The beam slenderness ratio for bending members, Rb=51, exceeds 50, see NDS 2015 paragraph "
       "3.3.3.7"},
      {50.5, t_without_cd, nullptr},
      {62.3, t_with_cd,
       "The beam slenderness ratio for bending members, Rb=62, exceeds 50, see NDS 2015 paragraph "
       "3.3.3.7"},
  };
  for (const row& r : rows) {
    frame f;
    slender_frame(f, r.pass_code, r.rb * r.rb, 1.0, 0.0);
    const auto check = run(f);
    const auto list = failures(f);
    if (r.text == nullptr) {
      EXPECT_TRUE(list.empty()) << r.rb;
      continue;
    }
    ASSERT_EQ(list.size(), 1u) << r.rb;
    EXPECT_EQ(list[0].text, r.text);
    // Slenderness is judged for the whole member, so the view keeps local_x at -1 and ratio at 0.
    EXPECT_EQ(list[0].local_x, -1.0L);
    EXPECT_EQ(list[0].ratio, 0.0L);
    EXPECT_TRUE(list[0].reported);
    EXPECT_FALSE(check.conforms());
  }
}

// 50.4 passes. Up to 75, a compressed member gets the construction-purposes note. At 75.5 even a
// tensile load fails against 75. Beta 1, or a zero axial load, records nothing.
TEST(NdsFactors, ColumnSlendernessLimitOfPinEndedMembers) {
  struct row {
    double le_d;
    double beta;
    double axial_load;
    const char* text;
  };
  const row rows[] = {
      {50.4, 0.0, -10.0, nullptr},
      {75.4, 0.0, -10.0,
       "The column slenderness ratio for bending members, Re=75, exceeds 50, see NDS 2015 "
       "paragraph 3.7.1.4. The ratio does not exceed the maximum of 75 for construction "
       "purposes."},
      {75.5, 0.0, 10.0,
       "The column slenderness ratio for bending members, Re=76, exceeds 75, see NDS 2015 "
       "paragraph 3.7.1.4"},
      {75.5, 1.0, -10.0, nullptr},  // not pin-ended
      {75.5, 0.0, 0.0, nullptr},    // no axial load at the last point
  };
  for (const row& r : rows) {
    frame f;
    // RB stays below 50 here: sqrt(75.5) is under 9.
    slender_frame(f, dl, r.le_d, r.beta, r.axial_load);
    run(f);
    std::vector<std::string> texts;
    for (const auto& v : failures(f))
      if (v.text.rfind("The column slenderness", 0) == 0) texts.push_back(v.text);
    if (r.text == nullptr) {
      EXPECT_TRUE(texts.empty()) << r.le_d;
    } else {
      ASSERT_EQ(texts.size(), 1u) << r.le_d;
      EXPECT_EQ(texts[0], r.text);
    }
  }
}

TEST(NdsFactors, ColumnSlendernessReadsTheLastPointInStrengthPassesOnly) {
  // Pin-ended 1 x 1 web with le/d 60 (RB under 8).
  struct row {
    std::vector<double> axial_loads;
    int pass_code;
    bool fails;
  };
  const row rows[] = {
      {{-10.0, 0.0}, dl, false},  // the load at the latest point counts
      {{0.0, -10.0}, dl, true},
      {{0.0, 10.0}, t_with_cd, true},
      {{0.0, -10.0}, t_without_cd, false},
  };
  for (const row& r : rows) {
    frame f;
    slender_frame(f, r.pass_code, 60.0, 0.0, r.axial_loads[0]);
    // Extra points go at local x 1, 2 and so on. The last point added decides whether the member
    // counts as axially loaded.
    for (std::size_t i = 1; i < r.axial_loads.size(); ++i)
      f.member_at(0).add_in_span(point(static_cast<double>(i), r.axial_loads[i], 0));
    run(f);
    std::vector<std::string> texts;
    for (const auto& v : failures(f)) texts.push_back(v.text);
    if (!r.fails) {
      // The pass code prints in hex, so its bits can be read off a failure message.
      EXPECT_TRUE(texts.empty()) << r.axial_loads.back() << " " << std::hex << r.pass_code;
      continue;
    }
    EXPECT_EQ(texts, (std::vector<std::string>{
                         "The column slenderness ratio for bending members, Re=60, exceeds 50, "
                         "see NDS 2015 paragraph 3.7.1.4. The ratio does not exceed the maximum "
                         "of 75 for construction purposes."}));
  }
}

TEST(NdsFactors, SlendernessFailuresAreListedAndAPointFailureGoverns) {
  // RB 50.5 and le/d 2550.25 on a pin-ended member whose point fails in
  // tension with ft/Ft 1.2.
  frame f;
  // bit24 enables pure axial failures. An axial load of 1.2 * 1300 on the 1 x 1 area gives ft/Ft =
  // 1.2.
  slender_frame(f, dl | bit24, 50.5 * 50.5, 0.0, 1.2 * 1300.0);
  run(f);
  const auto list = failures(f);
  // Failures are listed in this order: beam slenderness first, then the point failure, then column
  // slenderness.
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].text.rfind("The beam slenderness ratio", 0), 0u);
  EXPECT_EQ(list[1].text, "ft/Ft=1.20 exceeds 1.0, see NDS 2015 paragraph 3.8.1");
  EXPECT_NEAR(static_cast<double>(list[1].ratio), 1.2, 1e-12);
  EXPECT_EQ(list[2].text.rfind(
                "The column slenderness ratio for bending members, Re=2550, exceeds 75", 0),
            0u);
  // Every listed failure is marked reported, not just one of them.
  for (const auto& v : list) EXPECT_TRUE(v.reported) << v.text;
}
