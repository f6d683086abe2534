// Point checks of the NDS check: axial, combined axial and bending,
// buckling and shear at the in-span points of a member.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <stdexcept>
#include <string>

#include "config/config.h"
#include "nds_fixture.h"
#include "stdplus/format.h"
#include "stdplus/length.h"

using namespace nds_fixture;

namespace {

// Flat 2x4 of the model files: A 5.25, b 3.5, d 1.5, Sx 1.3125.
constexpr double A = 5.25;
constexpr double Sx = 1.3125;
constexpr double Fb_prime = 2500 * 1.1;  // Cfu 1.1, Cr 1.0, CL 1.0

// FcE1 of a flat top chord of lu 30 (K 0.65).
constexpr double top_chord_FcE1 = 0.822 * 620000 / ((0.65 * 30 / 1.5) * (0.65 * 30 / 1.5));

std::vector<failure_view> failures_starting(const frame& f, const std::string& prefix) {
  std::vector<failure_view> out;
  for (const auto& v : failures(f))
    if (v.text.rfind(prefix, 0) == 0) out.push_back(v);
  return out;
}

structure::member& top_chord(frame& f) {
  member_spec spec;
  spec.y1 = spec.y2 = 30;
  return add_member(f, spec);
}

}  // namespace

TEST(NdsPoints, TensionAndBendingOfAFlatChord) {
  frame f;
  prepare(f);
  structure::member& m = add_member(f, member_spec{});
  m.add_in_span(point(12, 1000, 1000));
  run(f);
  const structure::in_span& p = *f.member_at(0).in_spans_begin();
  // ft 190.48, fb 761.90.
  EXPECT_NEAR(p.csia(), 0.1465, 5e-5);
  EXPECT_NEAR(p.csib(), 0.2771, 5e-5);
  EXPECT_NEAR(p.csi(), 0.4236, 5e-5);
  EXPECT_NEAR(p.column_stability_factor(), 0.5526, 5e-5);
  EXPECT_TRUE(failures(f).empty());
}

TEST(NdsPoints, CompressionAndBendingOfAFlatTopChord) {
  struct row {
    int pass_code;
    long double load_duration_factor;
    double FcE1;
  };
  const row rows[] = {
      {dl, 1.6L, top_chord_FcE1},               // Cd not applied in this pass
      {dl | 0x10, 1.6L, top_chord_FcE1 / 1.6},  // the pass applies Cd
  };
  for (const row& r : rows) {
    frame f;
    prepare(f, r.pass_code);
    top_chord(f).add_in_span(point(15, -2000, 500));
    run(f, r.load_duration_factor);
    const structure::in_span& p = *f.member_at(0).in_spans_begin();
    const double fc = 2000 / A, fb1 = 500 / Sx;  // both 380.95
    const double csib = fb1 / (Fb_prime * (1 - fc / r.FcE1));
    EXPECT_NEAR(p.csia(), 0.0424, 5e-5);
    EXPECT_NEAR(p.csib(), csib, 1e-9);
    EXPECT_NEAR(p.csi(), 0.0424 + csib, 1e-4);
    EXPECT_EQ(p.column_stability_factor(), 1.0);
    EXPECT_TRUE(failures(f).empty());
  }
  // The worked value without Cd.
  EXPECT_NEAR(500 / Sx / (Fb_prime * (1 - 2000 / A / top_chord_FcE1)), 0.1586, 5e-5);
}

TEST(NdsPoints, EveryFactorEntersTheAllowableStresses) {
  // On-edge 2x4 bottom chord (d 3.5, b 1.5), lu 30, in a run of three
  // joists: Cfu 1.0, Cr 1.15 for Fb and 1.1 for Ft and Fc, CL 0.9741
  // (RB 9.6125), CP 0.5526 (le/d 20), K 1.0 (starts at y 0).
  frame f;
  prepare(f, dl, 3, 16.0L);
  member_spec spec;
  spec.section_id = "2x4 on edge";
  structure::member& m = add_member(f, spec);
  m.add_in_span(point(10, 1000, 1000));
  m.add_in_span(point(20, -2000, 500));
  run(f);
  const double CL = 0.9741, CP = 0.5526, Sx_edge = 1.5 * 3.5 * 3.5 / 6;
  auto p = f.member_at(0).in_spans_begin();

  // Tension: ft / (Ft Cr_Ft) + |6 M / (b d^2)| / (Fb Cr_Fb Cfu), no CL.
  EXPECT_NEAR(p->csia(), (1000 / A) / (1300 * 1.1), 1e-12);
  EXPECT_NEAR(p->csib(), (6 * 1000 / (1.5 * 3.5 * 3.5)) / (2500 * 1.15), 1e-12);

  // Compression: (fc / (Fc Cr_Fc CP))^2 + fb1 / (Fb Cfu Cr_Fb CL (1 - fc / FcE1)).
  ++p;
  const double fc = 2000 / A, fb1 = 500 / Sx_edge;
  const double FcE1 = 0.822 * 620000 / ((30 / 3.5) * (30 / 3.5));
  const double csia = (fc / (1850 * 1.1 * CP)) * (fc / (1850 * 1.1 * CP));
  const double csib = fb1 / (2500 * 1.15 * CL * (1 - fc / FcE1));
  EXPECT_NEAR(p->csia(), csia, 4e-4 * csia);  // CP and CL to four decimals
  EXPECT_NEAR(p->csib(), csib, 1e-4 * csib);
  EXPECT_NEAR(p->column_stability_factor(), CP, 5e-5);
  EXPECT_TRUE(failures(f).empty());
}

TEST(NdsPoints, Equation391RoundsBeforeComparingAndNeedsBit26) {
  // ft/Ft 0.5 (N 3412.5); the bending term makes up the rest.
  struct row {
    double csi;
    int pass_code;
    bool fails;
  };
  const row rows[] = {
      {1.004, dl | bit26, false},
      {1.006, dl | bit26, true},
      {1.006, dl, false},
      // Bit 26 alone decides: also in a pass without strength checks.
      {1.006, t_without_cd | bit26, true},
  };
  for (const row& r : rows) {
    frame f;
    prepare(f, r.pass_code);
    const double fb = (r.csi - 0.5) * Fb_prime;
    add_member(f, member_spec{}).add_in_span(point(3, 0.5 * 1300 * A, fb * 3.5 * 1.5 * 1.5 / 6));
    run(f);
    const auto list = failures(f);
    EXPECT_NEAR(f.member_at(0).in_spans_begin()->csi(), r.csi, 1e-12);
    if (!r.fails) {
      EXPECT_TRUE(list.empty()) << r.csi;
      continue;
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text,
              "( ( ft/Ft + fb/Fb )==1.01 ) > 1.0, see NDS 2015 section 3.9.1, equation (3.9-1)");
    EXPECT_NEAR(static_cast<double>(list[0].ratio), 1.01, 1e-12);
    EXPECT_EQ(list[0].local_x, 3.0L);
    EXPECT_TRUE(list[0].reported);  // the member's governing failure
  }
}

TEST(NdsPoints, Equation392) {
  // Pure bending: (|fb| - ft)/Fb' equals fb/Fb', so both equations fail.
  frame f;
  prepare(f, dl | bit26);
  add_member(f, member_spec{}).add_in_span(point(3, 0.0, 1.2 * Fb_prime * 3.5 * 1.5 * 1.5 / 6));
  run(f);
  const auto list = failures(f);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1].text,
            "( (|ft|-|fb|)/Fb** )==1.20 ) > 1.0, see NDS 2015 section 3.9.1, equation (3.9-2)");
}

TEST(NdsPoints, Equation393RecordsTheEquationAndTheNote) {
  struct row {
    double csi;
    double equation_ratio;
    const char* equation_text;
    bool equation_governs;
  };
  const row rows[] = {
      {1.234, 1.23, "(NDS 2015 Eq.(3.9-3)=1.23)>1.0, see Sec.3.9.2-Bending and Axial Compression",
       false},
      {1.236, 1.24, "(NDS 2015 Eq.(3.9-3)=1.24)>1.0, see Sec.3.9.2-Bending and Axial Compression",
       true},
  };
  for (const row& r : rows) {
    frame f;
    prepare(f);
    const double fc = 2000 / A;
    const double csia = (fc / 1850) * (fc / 1850);
    const double fb1 = (r.csi - csia) * Fb_prime * (1 - fc / top_chord_FcE1);
    top_chord(f).add_in_span(point(15, -2000, fb1 * Sx));
    run(f);
    const auto list = failures(f);
    ASSERT_EQ(list.size(), 2u) << r.csi;
    EXPECT_EQ(list[0].text, r.equation_text);
    EXPECT_NEAR(static_cast<double>(list[0].ratio), r.equation_ratio, 1e-12);
    const std::string note = (stdplus::format("Note:(fc=%0.2f)(Fc_prime=%0.2f)(fb1=%0.2f)"
                                              "(Fb1_prime=%0.2f)(FcE1=%0.2f)") %
                              fc % 1850.0 % fb1 % Fb_prime % top_chord_FcE1)
                                 .str();
    EXPECT_EQ(list[1].text, note);
    EXPECT_NEAR(static_cast<double>(list[1].ratio), r.csi, 1e-9);
    EXPECT_EQ(list[0].reported, r.equation_governs);
    EXPECT_EQ(list[1].reported, !r.equation_governs);
  }
}

TEST(NdsPoints, BendingBeyondFbEAndCompressionBeyondFcE1) {
  // On-edge top chord of lu 120: RB 21.6, FbE = Kbe E / RB^2.
  frame f;
  prepare(f);
  member_spec spec;
  spec.y1 = spec.y2 = 30;
  spec.x2 = 120;
  spec.section_id = "2x4 on edge";
  structure::member& m = add_member(f, spec);
  const double le = std::max(1.63 * 120 + 3 * 3.5, 1.84 * 120);
  const double FbE = 0.439 * 1.7e6 / (le * 3.5 / (1.5 * 1.5));
  const double FcE1 = 0.822 * 620000 / ((0.65 * 120 / 3.5) * (0.65 * 120 / 3.5));
  const double Sx_edge = 1.5 * 3.5 * 3.5 / 6;
  const double fb1 = std::round(FbE) + 2;
  const double fc = std::round(FcE1) + 3;
  m.add_in_span(point(60, -fc * A, fb1 * Sx_edge));
  run(f);
  const auto fbe = failures_starting(f, "(fb1=");
  ASSERT_EQ(fbe.size(), 1u);
  EXPECT_EQ(fbe[0].text, (stdplus::format("(fb1=%d) > (FbE=%d), see NDS 2015 Section 3.9.2 - "
                                          "Bending and Axial Compression") %
                          static_cast<long long>(fb1) % static_cast<long long>(std::round(FbE)))
                             .str());
  EXPECT_NEAR(static_cast<double>(fbe[0].ratio), fb1 / FbE, 1e-9);
  const auto fce = failures_starting(f, "(fc=");
  ASSERT_EQ(fce.size(), 1u);
  EXPECT_EQ(fce[0].text, (stdplus::format("(fc=%d) > (FcE1=%d), see NDS 2015 Section 3.9.2 - "
                                          "Bending and Axial Compression") %
                          static_cast<long long>(fc) % static_cast<long long>(std::round(FcE1)))
                             .str());
  // Beyond FcE1 the amplified bending term is taken by its size.
  EXPECT_GT(f.member_at(0).in_spans_begin()->csib(), 0.0);
}

TEST(NdsPoints, CompressionBeyondFcE1WithoutARecordedFailureKeepsGoing) {
  // Bottom chord (K 1), lu 30: FcE1 = 0.822 * 620000 / 400. In a pass
  // without strength checks nothing is recorded; the bending term is
  // counted by its size instead of ending the pass.
  const double FcE1 = 0.822 * 620000 / 400;
  const double fc = 1.5 * FcE1;
  frame f;
  prepare(f, t_without_cd);
  add_member(f, member_spec{}).add_in_span(point(15, -fc * A, 200 * Sx));
  structure::post_processor_nds_2001 check(f.pass_code(), 1.0L);
  ASSERT_NO_THROW(check.process(f));
  EXPECT_TRUE(failures(f).empty());
  const structure::in_span& p = *f.member_at(0).in_spans_begin();
  EXPECT_NEAR(p.csib(), 200 / (Fb_prime * (fc / FcE1 - 1)), 1e-9);
  EXPECT_GE(p.csi(), p.csia());
}

TEST(NdsPoints, PinEndedAxialStresses) {
  struct row {
    double axial_load;
    int pass_code;
    const char* text;  // null: nothing
  };
  const row rows[] = {
      {1300 * A * 1.004, dl | bit24, nullptr},
      {1300 * A * 1.006, dl | bit24, "ft/Ft=1.01 exceeds 1.0, see NDS 2015 paragraph 3.8.1"},
      {1300 * A * 1.5, dl, nullptr},  // pure axial failures need bit 24
      // Bit 24 alone decides: also in a pass without strength checks.
      {1300 * A * 1.006, t_without_cd | bit24,
       "ft/Ft=1.01 exceeds 1.0, see NDS 2015 paragraph 3.8.1"},
  };
  for (const row& r : rows) {
    frame f;
    prepare(f, r.pass_code);
    member_spec spec;
    spec.category = "weba";
    spec.beta = 0;
    spec.y2 = 10;  // a sloped web: not a top chord
    add_member(f, spec).add_in_span(point(5, r.axial_load, 99999));
    run(f);
    const structure::in_span& p = *f.member_at(0).in_spans_begin();
    // The combined check is skipped: csi is the axial index, bending ignored.
    EXPECT_NEAR(p.csi(), r.axial_load / A / 1300, 1e-12);
    EXPECT_EQ(p.csib(), 0.0);
    const auto list = failures(f);
    if (r.text == nullptr) {
      EXPECT_TRUE(list.empty());
    } else {
      ASSERT_EQ(list.size(), 1u);
      EXPECT_EQ(list[0].text, r.text);
    }
  }
}

TEST(NdsPoints, PinEndedCompressionUsesColumnStability) {
  // Bottom-line web of lu 30 (CP 0.5526): fc/Fc' 1.2 fails with bit 24,
  // also in a pass without strength checks.
  for (int pass_code : {dl | bit24, t_without_cd | bit24}) {
    frame f;
    prepare(f, pass_code);
    member_spec spec;
    spec.category = "webb";
    spec.beta = 0;
    structure::member& m = add_member(f, spec);
    const double CP = 0.552644;  // 0.5526 to four decimals
    m.add_in_span(point(5, -1.2 * 1850 * CP * A, 0));
    run(f);
    const auto list = failures_starting(f, "fc/Fc=");
    ASSERT_EQ(list.size(), 1u) << pass_code;
    EXPECT_EQ(list[0].text, "fc/Fc=1.20 exceeds 1.0, see NDS 2015 paragraph 3.6.3");
  }
}

TEST(NdsPoints, PinEndedEulerBuckling) {
  // Flat 2x4, E 1.7e6, lu 30: Pcr = pi^2 E Iz / lu^2 = 18351.3.
  struct row {
    double compression;
    bool fails;
  };
  const row rows[] = {{18351, false}, {18352, true}};
  for (const row& r : rows) {
    frame f;
    prepare(f);
    member_spec spec;
    spec.category = "webc";
    spec.beta = 0;
    spec.x2 = 0;  // vertical, 30 long
    spec.y1 = 30;
    spec.y2 = 60;
    add_member(f, spec).add_in_span(point(5, -r.compression, 0));
    run(f);
    const auto list =
        failures_starting(f, "NDS 2015, 3.7.1: Axial load exceeds Euler's buckling threshold:");
    if (!r.fails) {
      EXPECT_TRUE(list.empty());
      continue;
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text,
              "NDS 2015, 3.7.1: Axial load exceeds Euler's buckling threshold: 18352 vs 18351");
    const double Pcr = std::numbers::pi * std::numbers::pi * 1.7e6 * 0.984375 / 900;
    EXPECT_NEAR(Pcr, 18351.3, 0.05);
    EXPECT_NEAR(static_cast<double>(list[0].ratio), 18352 / Pcr, 1e-9);
  }
}

TEST(NdsPoints, StiffAxisBuckling) {
  // Lsb 24, E 1.7e6: Pcr_s = pi^2 E 5.359375 / 48^2 = 39028.4.
  struct row {
    double stiff_buckle_length;
    double compression;
    bool fails;
  };
  const row rows[] = {{24, 39028, false}, {24, 39029, true}, {0, 1e6, false}};
  for (const row& r : rows) {
    frame f;
    prepare(f);
    structure::member& m = top_chord(f);
    m.set_stiff_buckle_length(r.stiff_buckle_length);
    m.add_in_span(point(5, -r.compression, 0));
    run(f);
    const auto list = failures_starting(
        f, "NDS 2015, 3.7.1: Axial load exceeds Euler's buckling threshold for stiff-axis");
    if (!r.fails) {
      EXPECT_TRUE(list.empty()) << r.compression;
      continue;
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text,
              "NDS 2015, 3.7.1: Axial load exceeds Euler's buckling threshold for stiff-axis "
              "buckling: 39029 vs 39028");
    const double Pcr_s = std::numbers::pi * std::numbers::pi * 1.7e6 * 5.359375 / (48.0 * 48.0);
    EXPECT_NEAR(Pcr_s, 39028.4, 0.05);
    EXPECT_NEAR(static_cast<double>(list[0].ratio), 39029 / Pcr_s, 1e-12);
  }
}

TEST(NdsPoints, Shear) {
  struct row {
    std::string category;
    double length;
    double shear;
    double fv;         // negative: not written
    const char* text;  // null: no failure
  };
  const row rows[] = {
      {"chord", 30, 700, 200, "fv exceeds Fv : 200.00 > 175.00"},
      {"chord", 30, -700, 200, "fv exceeds Fv : 200.00 > 175.00"},
      {"chord", 30, 500, 500 * 3 / (2 * A), nullptr},
      {"endsection", 30, 700, 200, nullptr},  // computed, never a failure
      {"chord", 1.0, 700, 200, "fv exceeds Fv : 200.00 > 175.00"},
      {"chord", 0.9, 700, -1, nullptr},  // shorter than the minimum length
  };
  for (const row& r : rows) {
    frame f;
    prepare(f);
    member_spec spec;
    spec.category = r.category;
    spec.x2 = r.length;
    add_member(f, spec).add_in_span(point(0.5, 0, 0, r.shear));
    run(f);
    const structure::in_span& p = *f.member_at(0).in_spans_begin();
    if (r.fv < 0)
      EXPECT_EQ(p.fv(), 0.0) << r.category << " " << r.length;
    else
      EXPECT_NEAR(p.fv(), r.fv, 1e-9) << r.category << " " << r.length;
    const auto list = failures(f);
    if (r.text == nullptr) {
      EXPECT_TRUE(list.empty()) << r.category << " " << r.length;
      continue;
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].text, r.text);
    EXPECT_NEAR(static_cast<double>(list[0].ratio), 200.0 / 175.0, 1e-12);
  }
}

TEST(NdsPoints, EndSectionsGetNoAxialOrCombinedCheck) {
  frame f;
  prepare(f, dl | bit24 | bit26);
  member_spec spec;
  spec.category = "endsection";
  add_member(f, spec).add_in_span(point(1, -1e6, 1e6, 10));
  const auto check = run(f);
  EXPECT_TRUE(failures(f).empty());
  const structure::in_span& p = *f.member_at(0).in_spans_begin();
  EXPECT_EQ(p.csi(), 0.0);
  EXPECT_GT(p.fv(), 0.0);
  EXPECT_EQ(check.max_fv(), 0.0L);
  EXPECT_EQ(check.bottom_chord_compression_csi(), 0.0L);
}

namespace {

// Sets the minimum shear-test length for one test and restores the default.
struct minimum_shear_test_length {
  explicit minimum_shear_test_length(const std::string& text) {
    brindlast::config::instance().set_minimum_shear_test_member_length(text);
  }
  ~minimum_shear_test_length() {
    brindlast::config::instance().set_minimum_shear_test_member_length("1.0");
  }
};

}  // namespace

TEST(NdsPoints, MinimumShearTestLengthComesFromTheSettings) {
  {
    minimum_shear_test_length setting("2'");
    frame f;
    prepare(f);
    member_spec spec;
    spec.x2 = 20;
    add_member(f, spec).add_in_span(point(0, 0, 0, 700));
    run(f);
    EXPECT_EQ(f.member_at(0).in_spans_begin()->fv(), 0.0);
    EXPECT_TRUE(failures(f).empty());
  }
  {
    minimum_shear_test_length setting("two feet");
    frame f;
    prepare(f);
    add_member(f, member_spec{}).add_in_span(point(0, 0, 0, 700));
    EXPECT_THROW(run(f), stdplus::invalid_length_specification);
  }
}
