// A solved frame judged by the NDS check: a simply supported chord of flat
// 2x4 members under a uniform load, in the joist model's DL pass.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_in_span.h"
#include "nds_fixture.h"
#include "stdplus/round_to_multiple.h"

using namespace nds_fixture;

namespace {

constexpr double span = 96;
constexpr int bays = 4;
constexpr double bay = span / bays;
constexpr double Sx = 1.3125;
// Fb' of a flat 2x4 in a run of three joists: Fb Cr Cfu.
constexpr double Fb_prime = 2500 * 1.15 * 1.1;

// Pin at x 0, roller at x 96, both on 3.5 inch bearings; a uniform load of
// w pounds per inch downwards on every member.
void build_chord(structure::plane_frame& f, double w) {
  static std::ostream quiet(nullptr);
  f.set_log(&quiet);
  f.add_material(make_lumber());
  f.add_cross_section(make_flat_2x4());
  for (int i = 0; i <= bays; ++i) {
    structure::node n;
    n.set_x(bay * i);
    n.set_bearing_length(3.5);
    f.add_node(n);
  }
  f.node_at(0).set_restrain_x(true);
  f.node_at(0).set_restrain_y(true);
  f.node_at(bays).set_restrain_y(true);
  structure::load_uniform load;
  load.set_force_y(-w);
  for (int i = 0; i < bays; ++i) {
    structure::member m;
    m.set_from(i);
    m.set_to(i + 1);
    m.set_category("chord");
    m.set_material_id("wood");
    m.set_cross_section_id("2x4");
    m.add_load(load);
    f.add_member(m);
  }
  f.set_name("DL");
  f.set_pass_code(joist_dl_pass);
  f.set_count(3);
  f.set_spacing(16.0L);
  f.add_post_processor(structure::post_processor_in_span());
  f.add_post_processor(structure::post_processor_nds_2001(joist_dl_pass, 1.0L));
}

const structure::post_processor_nds_2001& nds_check(const structure::system& s) {
  for (auto it = s.post_processors_begin(); it != s.post_processors_end(); ++it)
    if (auto* nds = dynamic_cast<const structure::post_processor_nds_2001*>(*it)) return *nds;
  throw std::logic_error("no NDS check");
}

std::vector<std::string> messages_of_kind(const structure::system& s, int kind) {
  std::vector<std::string> out;
  for (auto it = s.messages_begin(); it != s.messages_end(); ++it)
    if (it->first == kind) out.push_back(it->second);
  return out;
}

const std::vector<std::string> repetitive_notes = {
    "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fb): 1.15",
    "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Ft): 1.10",
    "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fc): 1.10"};

// Combined stress index of the simply supported chord at x: M / Sx / Fb'.
double csi_at(double w, double x) { return w * x * (span - x) / 2 / Sx / Fb_prime; }

}  // namespace

TEST(NdsEndToEnd, UniformlyLoadedChordConforms) {
  const double w = 2;
  structure::plane_frame f;
  build_chord(f, w);
  f.analyze();

  EXPECT_TRUE(failures(f).empty());
  EXPECT_EQ(messages_of_kind(f, 9), repetitive_notes);
  EXPECT_EQ(messages_of_kind(f, 5),
            (std::vector<std::string>{
                "- Product application conforms to NDS 2015",
                "- Product application conforms to IBC 2012 for residential construction"}));

  const auto& check = nds_check(f);
  EXPECT_TRUE(check.conforms());
  // The largest index is at midspan (the shared end of members 1 and 2),
  // in tension or compression as the rounding of the zero axial force goes.
  const long double csi =
      std::max(check.bottom_chord_tension_csi(), check.bottom_chord_compression_csi());
  EXPECT_NEAR(static_cast<double>(csi), csi_at(w, span / 2), 1e-6);
  // Largest shear at the supports: 3/2 (w L / 2) / A.
  EXPECT_NEAR(static_cast<double>(check.max_fv()), 1.5 * w * span / 2 / 5.25, 1e-6);
  // Bearing stress R / (b lb).
  EXPECT_NEAR(f.node_at(0).output_fbrg(), w * span / 2 / (3.5 * 3.5), 1e-6);
  EXPECT_NEAR(f.node_at(bays).output_fbrg(), w * span / 2 / (3.5 * 3.5), 1e-6);
  EXPECT_EQ(check.supported_nodes(), (std::vector<int>{0, bays}));
}

TEST(NdsEndToEnd, OverloadedChordDoesNotConformWithOneReportedFailurePerMember) {
  const double w = 4;
  structure::plane_frame f;
  build_chord(f, w);
  f.analyze();

  EXPECT_EQ(messages_of_kind(f, 9), repetitive_notes);
  EXPECT_EQ(messages_of_kind(f, 5),
            (std::vector<std::string>{"- Product application does not conform to NDS 2015",
                                      "- Product application does not conform to IBC 2012"}));
  EXPECT_FALSE(nds_check(f).conforms());

  // Which members fail follows from the moment line: a point fails where
  // the rounded index exceeds 1 (points every inch).
  std::map<unsigned, int> reported, recorded;
  std::map<unsigned, long double> largest, reported_ratio;
  for (auto it = f.failures_begin(); it != f.failures_end(); ++it) {
    const auto* mf = dynamic_cast<const structure::member_failure*>(*it);
    ASSERT_NE(mf, nullptr) << (*it)->message();
    ++recorded[mf->member_index()];
    largest[mf->member_index()] = std::max(largest[mf->member_index()], mf->ratio());
    if (mf->reported()) {
      ++reported[mf->member_index()];
      reported_ratio[mf->member_index()] = mf->ratio();
    }
  }
  for (unsigned m = 0; m < bays; ++m) {
    bool fails = false;
    for (int x = 0; x <= bay; ++x)
      fails |= stdplus::round_to_multiple(csi_at(w, m * bay + x), 0.01L) > 1.0L;
    EXPECT_EQ(reported[m], fails ? 1 : 0) << "member " << m;
    EXPECT_EQ(recorded[m] > 0, fails) << "member " << m;
    if (fails) {
      EXPECT_EQ(reported_ratio[m], largest[m]) << "member " << m;
    }
  }
  // The two middle members.
  EXPECT_EQ(reported[0] + reported[1] + reported[2] + reported[3], 2);
}
