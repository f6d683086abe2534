// Truss-plate and splice-plate checks on joints built by hand: member forces
// and direction cosines are set directly, so every ratio follows from a
// closed form.

#include <cmath>
#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <ostream>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/structure_plane_frame.h"
#include "analysis/tpi_2002_post_processor.h"
#include "analysis/tpi_2007_post_processor.h"
#include "model_fixture.h"
#include "stdplus/runtime_check.h"

namespace {

using structure::plate_tpi95;
using structure::tpi_2002_post_processor;
using structure::tpi_2007_post_processor;

// Pass code that the joint constructor puts on every frame. Failures found in this pass are
// recorded, and a web ratio of 1.006 in this pass fails.
constexpr int dl_pass = 0x03;        // strength pass
// In this pass the web ratios and maxima are still computed, but a web over the limit records no
// failure. Splice plates still fail in it when the splice bit is also set.
constexpr int t_without_cd = 0x0B;   // not a strength pass
// ORed into a pass code to turn the splice-plate checks on. Without it, splice plates keep their
// zero outputs and the splice maxima stay at -1.
constexpr int splice_bit = 0x100;
constexpr double pi = 3.14159265358979323846;
// Expected ratio whenever an allowable value or a design area is zero. The failure text then
// prints it as "inf".
constexpr double inf = std::numeric_limits<double>::infinity();

// Conformance lines are read back from the system messages. 2007 gets the 2014 wording and 2002
// gets the 2002 wording. A failing run gets the "does not conform" line even when the flag is off;
// a passing run gets a line only when the flag is on.
const char* const conforms_2007 =
    "- Product application conforms to ANSI/TPI 1-2014 (Truss Plate Institute)";
const char* const fails_2007 =
    "- Product application does not conform to ANSI/TPI 1-2014 (Truss Plate Institute)";
const char* const conforms_2002 =
    "- Product application conforms to ANSI/TPI 1-2002 (Truss Plate Institute)";
const char* const fails_2002 =
    "- Product application does not conform to ANSI/TPI 1-2002 (Truss Plate Institute)";

// Closed form of the teeth resistance at angle theta (radians) to the grain.
double v_theta(double theta, double aa, double ea) {
  // Straight-line interpolation between aa at theta 0 and ea at theta pi/2. For acos(0.6) ≈ 0.9273
  // rad with 116 and 80: (0.6435*116 + 0.9273*80)/1.5708 ≈ 94.75.
  return ((pi / 2 - theta) * aa + theta * ea) / (pi / 2);
}

// Closed form of the chord embedment ratio for the force sums X and Y.
double chord_ratio(double X, double Y, double aa, double ee, double A) {
  // Angle in degrees from the absolute slope, so the signs of X and Y do not matter. X must be
  // nonzero; the plate tests pass 0.0001 where the plate has no horizontal force.
  const double phi = std::atan(std::fabs(Y / X)) * 180.0 / pi;
  const double v = (aa * (90.0 - phi) + ee * phi) / 90.0;
  // Resultant force over the interpolated resistance over the area. For X 1800, Y 2400: phi 53.13,
  // v = (116*36.87 + 86*53.13)/90 ≈ 98.29, 3000/98.29/7.5 ≈ 4.07.
  return std::sqrt(X * X + Y * Y) / v / A;
}

// Returns every message text in order. Any message whose priority is not priority_conformance
// makes the test fail.
std::vector<std::string> messages(const structure::system& s) {
  std::vector<std::string> texts;
  for (auto m = s.messages_begin(); m != s.messages_end(); ++m) {
    EXPECT_EQ(m->first, structure::system::priority_conformance);
    texts.push_back(m->second);
  }
  return texts;
}

// Downcasts each recorded failure to node_failure. A failure of another kind fails the test and is
// left out of the result, so callers only ever see node failures.
std::vector<const structure::node_failure*> failures(const structure::system& s) {
  std::vector<const structure::node_failure*> found;
  for (auto f = s.failures_begin(); f != s.failures_end(); ++f) {
    const auto* nf = dynamic_cast<const structure::node_failure*>(*f);
    EXPECT_NE(nf, nullptr);
    if (nf) found.push_back(nf);
  }
  return found;
}

// Texts of the node failures, in the order they were recorded.
std::vector<std::string> failure_texts(const structure::system& s) {
  std::vector<std::string> texts;
  for (const auto* f : failures(s)) texts.push_back(f->message());
  return texts;
}

// A plane frame with plated nodes. Each member runs between a plated node
// and a node of its own far away; its direction cosines and axial end
// forces are set by hand (the frame is never solved).
class joint {
 public:
  // Every joint starts in the strength pass. A test that needs another pass code sets it through
  // frame() before running the check.
  joint() { m_frame.set_pass_code(dl_pass); }

  // A plated node at (x, y) with the default design values; returns its index.
  std::uint32_t add_plated_node(double x = 0.0, double y = 0.0) {
    // Node index and design plate are pushed in step, so position i of m_plates belongs to node
    // m_plated[i]. install() relies on that pairing.
    const std::uint32_t index = add_node(x, y);
    m_plates.push_back(default_plate());
    m_plated.push_back(index);
    return index;
  }

  // The design values of the last plated node, before install().
  plate_tpi95& design() { return m_plates.back(); }

  // A member gripped by the last plated node at its start (i end) or end.
  std::uint32_t add_member(const std::string& category, double dcx, double dcy, double Fi,
                           double Fj, bool gripped_at_start = true) {
    // A plated node must have been added first; the member is attached to the most recent one.
    const std::uint32_t here = m_plated.back();
    // Each member gets its own far node at a distinct x. The far coordinates do not drive the
    // check, since the direction cosines below are set by hand.
    const std::uint32_t far = add_node(1000.0 + m_frame.nodes_count(), 500.0);
    // gripped_at_start decides which end sits at the plate. The tests read the plate-end force as
    // Fi for a member starting there and Fj for one ending there.
    structure::member m = model_fixture::make_member(gripped_at_start ? here : far,
                                                     gripped_at_start ? far : here);
    m.set_category(category);
    m.set_direction_cosine_x(dcx);
    m.set_direction_cosine_y(dcy);
    // Only axial end forces are set, since the frame is never solved. Posts must also keep Fj
    // within 0.001 of -Fi, or processing throws.
    m.set_end_action_i_force_x(Fi);
    m.set_end_action_j_force_x(Fj);
    return m_frame.add_member(m).index();
  }

  // A member plate of the last plated node.
  void grip(std::uint32_t member, double area, std::uint32_t nails = 0) {
    // A zero area makes the check skip this member plate. Each nail raises the allowable force:
    // with two nails, 2*116 + 2*106 = 444.
    structure::member_plate mp = model_fixture::make_member_plate(member, area);
    mp.set_nails(nails);
    // Goes into the design copy, so it must come before install(). After install() a change has to
    // be made on the node's own plate instead.
    m_plates.back().add_member_plate(mp);
  }

  // Puts the plates on their nodes (each node stores a clone).
  structure::plane_frame& install() {
    // Copies every design plate onto its node by position. run() calls this, so the results are
    // always written to fresh copies of the designs.
    for (std::size_t i = 0; i < m_plates.size(); ++i)
      m_frame.node_at(m_plated[i]).set_plate(m_plates[i]);
    return m_frame;
  }

  structure::plane_frame& frame() { return m_frame; }

  // Reads the plate stored on the node, which is the one that holds the check's outputs. The
  // reference dynamic_cast throws std::bad_cast if the plate is not a plate_tpi95.
  plate_tpi95& plate(std::uint32_t node) {
    return dynamic_cast<plate_tpi95&>(*m_frame.node_at(node).plate());
  }
  structure::member_plate& member_plate(std::uint32_t node, std::size_t position) {
    // Position follows the order of the grip() calls for that plate.
    return **(plate(node).member_plates_begin() + position);
  }

  template <class Check>
  Check run(Check check) {
    install();
    check.process(m_frame);
    return check;
  }

 private:
  // Webs interpolate between V_LRAA 116 (along the chord) and V_LREA 80 (across it); the chord
  // ratio uses V_LRAA with V_LREE 86. Shear and tension sums are divided by 709 or 979 and by the
  // width 3.
  static plate_tpi95 default_plate() {
    plate_tpi95 p;
    p.set_width(3);
    p.set_height(3);
    p.set_left(-0.5);
    p.set_top(-2.5);
    p.set_V_LRAA(116);
    p.set_V_LRAE(86);
    p.set_V_LREA(80);
    p.set_V_LREE(86);
    p.set_chord_embedment_area(7.5);
    p.set_shear_value(709);
    p.set_tension_value(979);
    return p;
  }

  // Plain node from the fixture; plated and far nodes share one index sequence.
  std::uint32_t add_node(double x, double y) {
    return m_frame.add_node(model_fixture::make_node(x, y)).index();
  }

  // Never analysed; only member end forces set by hand feed the check.
  structure::plane_frame m_frame;
  // Design plates, still editable through design() until install().
  std::vector<plate_tpi95> m_plates;
  // Node indices, parallel to m_plates.
  std::vector<std::uint32_t> m_plated;
};

// --- web embedment ---------------------------------------------------------

struct web_case {
  // Test name suffix, also printed by PrintTo.
  const char* name;
  const char* category;
  double dcx, dcy;
  // True when the member starts at the plate, so its Fi is the force checked.
  bool at_start;
  double Fi, Fj;
  double area;
  // Each nail adds 106 to the allowable force.
  std::uint32_t nails;
  double v;          // expected interpolated resistance
  double allowable;  // expected allowable force
  double ratio;      // expected force ratio
};

// Lets gtest show the case name instead of the raw bytes of the struct.
void PrintTo(const web_case& c, std::ostream* os) { *os << c.name; }

class tpi_web_embedment : public ::testing::TestWithParam<web_case> {};

TEST_P(tpi_web_embedment, interpolates_by_angle_and_adds_nails) {
  const web_case& c = GetParam();
  joint j;
  j.add_plated_node();
  j.grip(j.add_member(c.category, c.dcx, c.dcy, c.Fi, c.Fj, c.at_start), c.area, c.nails);
  // With the flag off and no failure, no conformance message is added.
  j.run(tpi_2007_post_processor(false));

  const structure::member_plate& mp = j.member_plate(0, 0);
  // The resistance at the web's angle; the next line is that value times the area, plus nails.
  EXPECT_NEAR(mp.debug_vlr_theta(), c.v, 1e-9);
  EXPECT_NEAR(mp.debug_f_allowable(), c.allowable, 1e-9);
  EXPECT_NEAR(mp.output_force_ratio(), c.ratio, 1e-12);
  // The two end values of the interpolation are reported unchanged.
  EXPECT_EQ(mp.debug_vlra_theta(), 116.0);
  EXPECT_EQ(mp.debug_vlre_theta(), 80.0);
  EXPECT_EQ(mp.embedment_area(), c.area);
}

// V_LRAA 116, V_LREA 80: horizontal 116, vertical 80, and at 60 degrees to
// the chord two thirds of the way: 116/3 + 2*80/3 = 92. Each nail adds 106.
INSTANTIATE_TEST_SUITE_P(
    cases, tpi_web_embedment,
    ::testing::Values(
        web_case{"horizontal", "weba", 1.0, 0.0, true, 100.0, -100.0, 2.0, 0, 116.0, 232.0,
                 100.0 / 232.0},
        web_case{"vertical_at_end", "webb", 0.0, 1.0, false, 40.0, -120.0, 2.0, 0, 80.0, 160.0,
                 0.75},
        web_case{"sixty_degrees", "webc", 0.5, std::sqrt(3.0) / 2, true, -138.0, 138.0, 2.0, 0,
                 92.0, 184.0, 0.75},
        web_case{"sixty_degrees_leaning_back", "weba", -0.5, std::sqrt(3.0) / 2, true, 46.0,
                 -46.0, 1.0, 0, 92.0, 92.0, 0.5},
        web_case{"two_nails", "weba", 1.0, 0.0, true, 222.0, -222.0, 2.0, 2, 116.0, 444.0, 0.5},
        // Rounding in the geometry can leave a cosine a hair past 1: it is
        // taken as horizontal rather than giving an undefined angle.
        web_case{"cosine_past_one", "weba", -std::nextafter(1.0, 2.0), 0.0, true, 100.0, -100.0,
                 2.0, 0, 116.0, 232.0, 100.0 / 232.0}),
    [](const auto& info) { return std::string(info.param.name); });

// With V_LRAA 100, area 1 and a horizontal web, the ratio is F/100. So 1.004 rounds to 1.00 and
// passes, 1.006 rounds to 1.01 and fails, and in the non-strength pass 1.006 records nothing.
TEST(tpi_web_embedment_limit, ratio_is_judged_to_the_hundredth_in_strength_passes) {
  struct limit_case {
    double F;
    int pass_code;
    bool fails;
  };
  for (const limit_case& c : {limit_case{100.4, dl_pass, false}, limit_case{100.6, dl_pass, true},
                              limit_case{100.6, t_without_cd, false}}) {
    SCOPED_TRACE(c.F);
    joint j;
    // Set before the check runs; the pass code decides whether a failure is recorded.
    j.frame().set_pass_code(c.pass_code);
    j.add_plated_node();
    j.design().set_V_LRAA(100);
    j.grip(j.add_member("weba", 1.0, 0.0, c.F, -c.F), 1.0);
    const auto check = j.run(tpi_2007_post_processor(true));

    const auto found = failures(j.frame());
    if (c.fails) {
      ASSERT_EQ(found.size(), 1u);
      EXPECT_NE(dynamic_cast<const structure::plate_failure*>(found[0]), nullptr);
      // The text carries the ratio rounded to hundredths and, after the dash, the interpolated
      // resistance.
      EXPECT_EQ(found[0]->message(), "Plate 0: Web Embedment Ratio = 1.01 > 1.0 in member 0 - 100");
      EXPECT_EQ(found[0]->node_index(), 0u);
      // The stored ratio is not rounded.
      EXPECT_NEAR(static_cast<double>(found[0]->ratio()), 1.006, 1e-12);
      EXPECT_TRUE(found[0]->reported());
      EXPECT_FALSE(check.conforms());
      EXPECT_THAT(messages(j.frame()), ::testing::ElementsAre(fails_2007));
    } else {
      EXPECT_TRUE(found.empty());
      EXPECT_THAT(messages(j.frame()), ::testing::ElementsAre(conforms_2007));
    }
    // The maximum is kept whether or not the ratio fails.
    EXPECT_NEAR(static_cast<double>(check.max_web_embedment_ratio()), c.F / 100.0, 1e-12);
  }
}

// Member 0 is an ungripped chord, so the web is member 1 and the text names it. The web ends at
// the plate and is read through Fj = 318. Allowable 2*106 = 212 gives 318/212 = 1.5.
TEST(tpi_web_embedment_limit, text_shows_the_interpolated_resistance) {
  joint j;
  j.add_plated_node();
  // Makes the across-the-chord value equal to the chord value.
  j.design().set_V_LREA(86);
  // 30 degrees to the chord: 116 - 30 * (1/3) = 106.
  j.add_member("chord", 1.0, 0.0, 0.0, 0.0);
  j.grip(j.add_member("webb", std::sqrt(3.0) / 2, 0.5, 0.0, 318.0, false), 2.0);
  j.run(tpi_2007_post_processor(false));
  EXPECT_THAT(failure_texts(j.frame()),
              ::testing::ElementsAre("Plate 0: Web Embedment Ratio = 1.5 > 1.0 in member 1 - 106"));
}

TEST(tpi_web_embedment_limit, skips_members_that_are_not_webs_or_posts) {
  // Category matching is exact and case-sensitive: "Web" and the empty string are skipped just
  // like chord-type members, while "weba" is checked.
  for (const char* category : {"chord", "endpost", "endsection", "osb", "Web", ""}) {
    SCOPED_TRACE(category);
    joint j;
    j.add_plated_node();
    j.grip(j.add_member(category, 0.6, 0.8, 5000.0, -5000.0), 1.0);
    // Sets a ratio on the design before install(), so the node's copy starts at 0.5. Its survival
    // shows the skipped member plate was never written.
    structure::member_plate& before = *(j.design().member_plates_begin()[0]);
    before.set_output_force_ratio(0.5);
    j.run(tpi_2007_post_processor(false));

    const structure::member_plate& mp = j.member_plate(0, 0);
    EXPECT_EQ(mp.output_force_ratio(), 0.5);
    EXPECT_EQ(mp.debug_f_allowable(), 0.0);
    // Nothing was summed: the sums are zero.
    EXPECT_EQ(j.plate(0).output_shear_ratio(), 0.0);
    EXPECT_EQ(j.plate(0).output_tension_ratio(), 0.0);
    EXPECT_TRUE(failures(j.frame()).empty());
  }
}

// Zero embedment area: the member plate is skipped and adds nothing to the plate sums. The web
// maxima keep their -1 markers.
TEST(tpi_web_embedment_limit, member_plate_without_embedment_is_skipped) {
  joint j;
  j.add_plated_node();
  j.grip(j.add_member("weba", 0.6, 0.8, 5000.0, -5000.0), 0.0);
  const auto check = j.run(tpi_2007_post_processor(false));
  EXPECT_EQ(j.member_plate(0, 0).output_force_ratio(), 0.0);
  EXPECT_EQ(j.member_plate(0, 0).debug_vlr_theta(), 0.0);
  EXPECT_EQ(check.max_web_embedment_ratio(), -1.0L);
  EXPECT_EQ(check.max_web_embedment_ratio_node(), -1);
  EXPECT_EQ(check.max_web_embedment_ratio_member(), -1);
  EXPECT_EQ(j.plate(0).output_shear_ratio(), 0.0);
}

// V_LRAA 0 on a horizontal web makes the allowable force zero. The ratio is then infinite even
// though the force is zero, and it is reported as a failure.
TEST(tpi_web_embedment_limit, zero_allowable_counts_as_failure) {
  joint j;
  j.add_plated_node();
  j.design().set_V_LRAA(0);
  j.grip(j.add_member("weba", 1.0, 0.0, 0.0, 0.0), 2.0);
  j.run(tpi_2007_post_processor(false));
  EXPECT_EQ(j.member_plate(0, 0).output_force_ratio(), inf);
  EXPECT_THAT(failure_texts(j.frame()),
              ::testing::Contains("Plate 0: Web Embedment Ratio = inf > 1.0 in member 0 - 0"));
}

// --- posts -----------------------------------------------------------------

struct post_case {
  const char* name;
  // The post starts at the plate, so the force checked there is -Fj.
  double Fj;        // end force at the post's far end (i end gets -Fj)
  bool with_web;    // a web is gripped by the same plate
  // The area is doubled only when the post is in compression.
  double area;      // expected member plate area afterwards
  // The chord area doubles too, but only when no web shares the plate.
  double chord_A;   // expected chord area used
};

void PrintTo(const post_case& c, std::ostream* os) { *os << c.name; }

class tpi_post : public ::testing::TestWithParam<post_case> {};

// A vertical post is checked against V_LREA 80. For compression, 300/(4*80) = 0.9375.
TEST_P(tpi_post, compression_doubles_embedment) {
  const post_case& c = GetParam();
  joint j;
  j.add_plated_node();
  // A vertical post starting at the plate.
  j.grip(j.add_member("post", 0.0, 1.0, -c.Fj, c.Fj), 2.0);
  // Zero-force web; it only matters because it is gripped by the same plate.
  if (c.with_web) j.grip(j.add_member("weba", 1.0, 0.0, 0.0, 0.0), 1.0);
  j.run(tpi_2007_post_processor(false));

  const structure::member_plate& mp = j.member_plate(0, 0);
  EXPECT_EQ(mp.embedment_area(), c.area);
  EXPECT_NEAR(mp.output_force_ratio(), std::fabs(c.Fj) / (c.area * 80.0), 1e-12);
  // Y = -Fj (F = -Fj at the i end), X = 0 replaced by 0.0001.
  EXPECT_NEAR(j.plate(0).output_chord_embedment_ratio(),
              chord_ratio(0.0001, -c.Fj, 116, 86, c.chord_A), 1e-12);
}

// Compression doubles the post area from 2 to 4 and the chord area from 7.5 to 15. Beside a web,
// only the post area doubles. Tension changes neither.
INSTANTIATE_TEST_SUITE_P(
    cases, tpi_post,
    ::testing::Values(post_case{"compression", -300.0, false, 4.0, 15.0},
                      post_case{"compression_beside_web", -300.0, true, 4.0, 7.5},
                      post_case{"tension", 300.0, false, 2.0, 7.5}),
    [](const auto& info) { return std::string(info.param.name); });

// The post balance check throws a runtime error whose text starts with the failed condition and
// the checking source file. This holds for both editions.
TEST(tpi_post_forces, unbalanced_post_stops_the_run) {
  const std::string condition =
      "Runtime failure: (stdplus::abs( the_member->end_action_j_force_x() - "
      "-the_member->end_action_i_force_x() ) < 0.001) Location:";
  for (bool edition_2007 : {true, false}) {
    joint j;
    j.add_plated_node();
    // The ends differ by 0.01, ten times the allowed 0.001.
    j.grip(j.add_member("post", 0.0, 1.0, 300.0, -299.99), 2.0);
    // Installs without run(), so that process() is called inside the try.
    j.install();
    try {
      if (edition_2007)
        tpi_2007_post_processor(false).process(j.frame());
      else
        tpi_2002_post_processor(false).process(j.frame());
      // Reached only if process() returns normally.
      ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
      EXPECT_THAT(e.what(), ::testing::StartsWith(
                                condition + (edition_2007 ? "analysis/tpi_2007_post_processor("
                                                          : "analysis/tpi_2002_post_processor(")));
      EXPECT_THAT(e.what(), ::testing::EndsWith("):"));
    }
  }
}

// The ends differ by 0.0009, just inside the 0.001 tolerance.
TEST(tpi_post_forces, balance_within_a_thousandth_of_a_pound_passes) {
  joint j;
  j.add_plated_node();
  j.grip(j.add_member("post", 0.0, 1.0, 300.0, -300.0009), 2.0);
  EXPECT_NO_THROW(j.run(tpi_2007_post_processor(false)));
}

// --- chord, shear and tension ------------------------------------------------

TEST(tpi_plate_sums, chord_shear_and_tension_from_two_webs) {
  joint j;
  j.add_plated_node();
  // Web A starts at the plate: F = Fi = 300 (> 0, adds to the tension sum).
  j.grip(j.add_member("weba", 0.6, 0.8, 300.0, -300.0, true), 6.0);
  // Web B ends at the plate: F = Fj = -500 (< 0, no tension sum).
  j.grip(j.add_member("webb", -0.6, 0.8, 500.0, -500.0, false), 6.0);
  // A chord gripped by the same plate adds nothing.
  j.grip(j.add_member("chord", 1.0, 0.0, 9000.0, -9000.0), 6.0);
  // Both webs and the chord are on one plate at node 0.
  const auto check = j.run(tpi_2007_post_processor(false));

  // X = 0.6*300 + (-0.6)(-500) = 480, Y = 0.8*300 + 0.8*(-500) = -160,
  // tension sum = 0.8*300 = 240.
  const plate_tpi95& p = j.plate(0);
  // X 480 and Y -160 give phi ≈ 18.43 degrees, between 116 and 86.
  EXPECT_NEAR(p.output_chord_embedment_ratio(), chord_ratio(480, -160, 116, 86, 7.5), 1e-12);
  // Shear uses the absolute horizontal sum over the shear value and the width 3.
  EXPECT_NEAR(p.output_shear_ratio(), 480.0 / 709.0 / 3.0, 1e-12);
  // Only web A's positive force counts toward tension: 0.8*300 = 240.
  EXPECT_NEAR(p.output_tension_ratio(), 240.0 / 979.0 / 3.0, 1e-12);
  EXPECT_NEAR(static_cast<double>(check.max_chord_embedment_ratio()), p.output_chord_embedment_ratio(),
              1e-15);
  EXPECT_EQ(check.max_chord_embedment_ratio_node(), 0);
  EXPECT_EQ(check.max_shear_ratio_node(), 0);
  EXPECT_EQ(check.max_tension_ratio_node(), 0);
  // theta = acos(0.6) for both webs.
  const double v = v_theta(std::acos(0.6), 116, 80);
  // Each web ratio is its absolute force over area times v; web B's 500 is the larger.
  EXPECT_NEAR(j.member_plate(0, 0).output_force_ratio(), 300.0 / (6.0 * v), 1e-12);
  EXPECT_NEAR(j.member_plate(0, 1).output_force_ratio(), 500.0 / (6.0 * v), 1e-12);
  // Web B, member 1, holds the web maximum.
  EXPECT_EQ(check.max_web_embedment_ratio_member(), 1);
  EXPECT_TRUE(failures(j.frame()).empty());
}

// No member plates: X falls back to 0.0001 and Y is 0, so phi is 0 and v is 116. Shear and tension
// stay 0.
TEST(tpi_plate_sums, plate_without_member_plates) {
  joint j;
  j.add_plated_node();
  j.run(tpi_2007_post_processor(false));
  const plate_tpi95& p = j.plate(0);
  EXPECT_NEAR(p.output_chord_embedment_ratio(), 0.0001 / 116.0 / 7.5, 1e-18);
  EXPECT_EQ(p.output_shear_ratio(), 0.0);
  EXPECT_EQ(p.output_tension_ratio(), 0.0);
  // Flag off and nothing failed, so no conformance line.
  EXPECT_TRUE(messages(j.frame()).empty());
}

// 2002 edition with the flag on. The web itself passes, since 94.75*100 exceeds 3000. The three
// plate failures come out in the order chord, shear, tension.
TEST(tpi_plate_sums, failure_texts_of_chord_shear_and_tension) {
  joint j;
  j.add_plated_node();
  j.design().set_shear_value(500);
  j.design().set_tension_value(600);
  // X = 1800, Y = 2400, tension sum 2400; the web itself passes.
  j.grip(j.add_member("weba", 0.6, 0.8, 3000.0, -3000.0), 100.0);
  j.run(tpi_2002_post_processor(true));

  // Chord: 3000 / (116 - 53.13/3) / 7.5 = 4.07; shear 1800/500/3 = 1.2;
  // tension 2400/600/3 = 1.33.
  EXPECT_THAT(failure_texts(j.frame()),
              ::testing::ElementsAre("Plate 0: Chord Embedment Ratio = 4.07 ) > 1.0",
                                     "Plate 0: Shear Resistence Ratio = 1.2 ) > 1.0",
                                     "Plate 0: Tension Resistence Ratio = 1.33 ) > 1.0"));
  for (const auto* f : failures(j.frame())) {
    EXPECT_NE(dynamic_cast<const structure::plate_failure*>(f), nullptr);
    EXPECT_TRUE(f->reported());
    EXPECT_EQ(f->node_index(), 0u);
  }
  // The second failure is shear, stored unrounded as 1800/500/3.
  EXPECT_NEAR(static_cast<double>(failures(j.frame())[1]->ratio()), 1.2, 1e-12);
  EXPECT_THAT(messages(j.frame()), ::testing::ElementsAre(fails_2002));
}

// The shear divisor L is the shear length when it is positive and below the width, otherwise the
// width: 2 gives 2, 0 gives 3, 4 gives 3.
TEST(tpi_plate_sums, shear_length_limits_the_width) {
  struct shear_case {
    double shear_length, width, L;
  };
  for (const shear_case& c : {shear_case{2, 3, 2}, shear_case{0, 3, 3}, shear_case{4, 3, 3}}) {
    SCOPED_TRACE(c.shear_length);
    joint j;
    j.add_plated_node();
    j.design().set_shear_length(c.shear_length);
    j.design().set_width(c.width);
    j.grip(j.add_member("weba", 1.0, 0.0, 300.0, -300.0), 10.0);
    j.run(tpi_2007_post_processor(false));
    EXPECT_NEAR(j.plate(0).output_shear_ratio(), 300.0 / 709.0 / c.L, 1e-12);
  }
}

// With no member plates the force sums are zero, yet zero design values still give infinity rather
// than NaN. All three are reported as failures.
TEST(tpi_plate_sums, zero_design_values_give_infinite_ratios) {
  joint j;
  j.add_plated_node();
  j.design().set_chord_embedment_area(0);
  j.design().set_shear_value(0);
  j.design().set_tension_value(0);
  j.run(tpi_2007_post_processor(true));
  const plate_tpi95& p = j.plate(0);
  EXPECT_EQ(p.output_chord_embedment_ratio(), inf);
  EXPECT_EQ(p.output_shear_ratio(), inf);
  EXPECT_EQ(p.output_tension_ratio(), inf);
  EXPECT_THAT(failure_texts(j.frame()),
              ::testing::ElementsAre("Plate 0: Chord Embedment Ratio = inf ) > 1.0",
                                     "Plate 0: Shear Resistence Ratio = inf ) > 1.0",
                                     "Plate 0: Tension Resistence Ratio = inf ) > 1.0"));
}

// The 2007 edition adds the bonus divided by the chord area to the area: 2.5 + 5/2.5 = 4.5. The
// 2002 edition keeps 2.5. The web gives X 180 and Y 240.
TEST(tpi_plate_sums, gusset_bonus_counts_in_the_2007_edition_only) {
  for (bool edition_2007 : {true, false}) {
    SCOPED_TRACE(edition_2007);
    joint j;
    j.add_plated_node();
    j.design().set_chord_embedment_area(2.5);
    j.design().set_gusset_bonus(5);
    j.grip(j.add_member("weba", 0.6, 0.8, 300.0, -300.0), 10.0);
    if (edition_2007)
      j.run(tpi_2007_post_processor(false));
    else
      j.run(tpi_2002_post_processor(false));
    // 2007: A + 5 / 2.5 = 4.5; 2002: A = 2.5.
    EXPECT_NEAR(j.plate(0).output_chord_embedment_ratio(),
                chord_ratio(180, 240, 116, 86, edition_2007 ? 4.5 : 2.5), 1e-12);
  }
}

// The bonus is not applied when the chord area is zero, so the ratio stays infinite.
TEST(tpi_plate_sums, gusset_bonus_without_chord_area_leaves_the_ratio_infinite) {
  joint j;
  j.add_plated_node();
  j.design().set_chord_embedment_area(0);
  j.design().set_gusset_bonus(5);
  j.run(tpi_2007_post_processor(false));
  EXPECT_EQ(j.plate(0).output_chord_embedment_ratio(), inf);
}

// --- maxima ----------------------------------------------------------------

TEST(tpi_maxima, ties_keep_the_later_web_and_the_earlier_plate) {
  // Both plates carry identical webs, so every ratio ties. The web maximum takes the last one
  // reached; the chord, shear and tension maxima keep the first plate.
  joint j;
  for (int n = 0; n < 2; ++n) {
    // Plated nodes are 0 and 3, because each plate's two far nodes come in between.
    j.add_plated_node(100.0 * n, 0.0);
    j.grip(j.add_member("weba", 0.6, 0.8, 300.0, -300.0), 2.0);
    j.grip(j.add_member("webb", 0.6, 0.8, 300.0, -300.0), 2.0);
  }
  // Nodes 0 and 3 carry plates; their webs are members 0, 1 and 2, 3.
  const auto check = j.run(tpi_2007_post_processor(false));
  EXPECT_EQ(check.max_web_embedment_ratio_node(), 3);
  EXPECT_EQ(check.max_web_embedment_ratio_member(), 3);
  EXPECT_EQ(check.max_chord_embedment_ratio_node(), 0);
  EXPECT_EQ(check.max_shear_ratio_node(), 0);
  EXPECT_EQ(check.max_tension_ratio_node(), 0);
  // The report's names read the same results.
  EXPECT_EQ(check.max_web_embedment_node(), 3);
  EXPECT_EQ(check.max_web_embedment_member(), 3);
  EXPECT_EQ(check.max_chord_embedment_node(), 0);
  EXPECT_EQ(check.max_shear_node(), 0);
  EXPECT_EQ(check.max_tension_node(), 0);
}

// Before any processing every maximum is -1 with node and member -1, and conforms() is true. A
// clone copies the results and the conformance settings of a processed check.
TEST(tpi_maxima, start_unset_and_clone_keeps_results) {
  const tpi_2007_post_processor fresh(true);
  EXPECT_EQ(fresh.max_chord_embedment_ratio(), -1.0L);
  EXPECT_EQ(fresh.max_chord_embedment_ratio_node(), -1);
  EXPECT_EQ(fresh.max_web_embedment_ratio(), -1.0L);
  EXPECT_EQ(fresh.max_web_embedment_ratio_node(), -1);
  EXPECT_EQ(fresh.max_web_embedment_ratio_member(), -1);
  EXPECT_EQ(fresh.max_shear_ratio(), -1.0L);
  EXPECT_EQ(fresh.max_shear_ratio_node(), -1);
  EXPECT_EQ(fresh.max_tension_ratio(), -1.0L);
  EXPECT_EQ(fresh.max_tension_ratio_node(), -1);
  EXPECT_EQ(fresh.max_bottom_splice_ratio(), -1.0L);
  EXPECT_EQ(fresh.max_bottom_splice_ratio_node(), -1);
  EXPECT_EQ(fresh.max_top_splice_ratio(), -1.0L);
  EXPECT_EQ(fresh.max_top_splice_ratio_node(), -1);
  EXPECT_TRUE(fresh.conforms());

  joint j;
  j.add_plated_node();
  j.grip(j.add_member("weba", 1.0, 0.0, 300.0, -300.0), 1.0);
  const auto check = j.run(tpi_2007_post_processor(true));
  const std::unique_ptr<structure::post_processor> copy(check.clone());
  const auto& cloned = dynamic_cast<const tpi_2007_post_processor&>(*copy);
  EXPECT_EQ(cloned.max_web_embedment_ratio(), check.max_web_embedment_ratio());
  EXPECT_EQ(cloned.max_web_embedment_ratio_node(), 0);
  EXPECT_FALSE(cloned.conforms());
  // True because the check was built with the flag on.
  EXPECT_TRUE(cloned.conformance_line());
}

// --- conformance, errors ----------------------------------------------------

TEST(tpi_conformance, line_by_flag_failure_and_edition) {
  struct conformance_case {
    bool edition_2007, flag, failing;
    std::optional<std::string> line;
  };
  for (const conformance_case& c :
       {conformance_case{true, true, false, conforms_2007},
        conformance_case{true, false, false, std::nullopt},
        conformance_case{true, false, true, fails_2007},
        conformance_case{true, true, true, fails_2007},
        conformance_case{false, true, false, conforms_2002},
        conformance_case{false, false, true, fails_2002}}) {
    SCOPED_TRACE(::testing::Message() << c.edition_2007 << c.flag << c.failing);
    joint j;
    j.add_plated_node();
    // Horizontal web, area 1, allowable 116: 500 fails (4.31) and 50 passes (0.43). Fj is unused
    // because the web starts at the plate.
    j.grip(j.add_member("weba", 1.0, 0.0, c.failing ? 500.0 : 50.0, 0.0), 1.0);
    if (c.edition_2007)
      j.run(tpi_2007_post_processor(c.flag));
    else
      j.run(tpi_2002_post_processor(c.flag));
    if (c.line)
      EXPECT_THAT(messages(j.frame()), ::testing::ElementsAre(*c.line));
    else
      EXPECT_TRUE(messages(j.frame()).empty());
  }
}

// A plate that grips a member not at its node is a fault of the frame the
// check was given, told by the internal check's type, so that the caller
// can name the template it came from.
TEST(tpi_errors, member_not_framing_into_the_plate_node) {
  // Member 0 runs from node 1 to the far node 2, so it never touches node 0.
  joint j;
  j.add_plated_node();
  j.add_plated_node(50.0, 0.0);
  const std::uint32_t member = j.add_member("weba", 1.0, 0.0, 300.0, -300.0);
  // The first plate grips a member of the second plated node.
  j.install();
  structure::plate& first = *j.frame().node_at(0).plate();
  first.add_member_plate(model_fixture::make_member_plate(member, 1.0));
  try {
    tpi_2007_post_processor(false).process(j.frame());
    ADD_FAILURE() << "no error";
  } catch (const stdplus::runtime_check_failure& e) {
    // The error is a runtime_check_failure whose text names the member and the node.
    EXPECT_STREQ(e.what(), "Error analyzing plate: member 0 does not frame into node 0");
  }
}

// Member 7 does not exist, since the frame has no members at all, and processing throws. A system
// of another kind makes the 2002 check throw std::bad_cast.
TEST(tpi_errors, member_index_beyond_the_members_and_other_system_kinds) {
  joint j;
  j.add_plated_node();
  j.grip(7, 1.0);
  j.install();
  EXPECT_THROW(tpi_2007_post_processor(false).process(j.frame()), std::runtime_error);

  model_fixture::frame other;
  EXPECT_THROW(tpi_2002_post_processor(false).process(other), std::bad_cast);
}

// --- splice plates ------------------------------------------------------------

// A chord through node 1 at height y: member 0 ends there (left piece),
// member 1 starts there (right piece). Splice plate width 3, allowable
// tension 500: Pa = 1500.
struct splice_joint {
  // Nodes 0, 1 and 2 at x -24, 0 and 24. The splice plate is on node 1.
  structure::plane_frame frame;

  splice_joint(double y, int pass_code, double left_P, double left_M, double right_Fi,
               double right_M) {
    // Tests OR in splice_bit; without it the splice plate is not checked.
    frame.set_pass_code(pass_code);
    for (double x : {-24.0, 0.0, 24.0}) frame.add_node(model_fixture::make_node(x, y));
    structure::member left = model_fixture::make_member(0, 1);
    left.set_category("chord");
    // The left piece ends at node 1, so its j-end force and moment are the ones checked.
    left.set_end_action_j_force_x(left_P);
    left.set_end_action_j_moment_z(left_M);
    frame.add_member(left);
    structure::member right = model_fixture::make_member(1, 2);
    right.set_category("chord");
    // The right piece starts at node 1, so its i-end values are checked.
    right.set_end_action_i_force_x(right_Fi);
    right.set_end_action_i_moment_z(right_M);
    frame.add_member(right);
    structure::splice_plate_tpi95 sp;
    sp.set_width(3);
    // With width 3, Pa = 3*500 = 1500. A row in tension is checked against Pa/2 = 750, a row in
    // compression against Pa.
    sp.set_allowable_tension(500);
    frame.node_at(1).set_splice_plate(sp);
  }

  structure::splice_plate_tpi95& splice() {
    // Returns the node's stored copy, which holds the outputs.
    return dynamic_cast<structure::splice_plate_tpi95&>(*frame.node_at(1).splice_plate());
  }
};

// Height 0 puts the plate in the bottom-splice maxima. Only the right piece fails, at 1.2.
TEST(tpi_splice, plate_ratio_of_both_pieces) {
  // Left: P 600, M 150: rows 400 and 200 in tension against 750: 0.5333.
  // Right: P = 600, M -900: rows -300 against 1500 (0.2) and 900 against
  // 750 (1.2).
  splice_joint s(0.0, dl_pass | splice_bit, 600.0, 150.0, -600.0, -900.0);
  tpi_2007_post_processor check(false);
  check.process(s.frame);

  const structure::splice_plate_tpi95& sp = s.splice();
  EXPECT_NEAR(sp.output_plate_ratio_left(), 400.0 / 750.0, 1e-12);
  EXPECT_EQ(sp.debug_pallowable_left(), 1500.0);
  EXPECT_EQ(sp.debug_pactual_left(), 600.0);
  EXPECT_EQ(sp.debug_M_left(), 150.0);
  EXPECT_NEAR(sp.output_plate_ratio_right(), 1.2, 1e-12);
  EXPECT_EQ(sp.debug_pallowable_right(), 1500.0);
  EXPECT_EQ(sp.debug_pactual_right(), 600.0);
  EXPECT_EQ(sp.debug_M_right(), -900.0);
  // Gripping and tension ratios are not computed here and stay zero.
  EXPECT_EQ(sp.output_gripping_ratio_left(), 0.0);
  EXPECT_EQ(sp.output_tension_ratio_right(), 0.0);

  const auto found = failures(s.frame);
  ASSERT_EQ(found.size(), 1u);
  EXPECT_NE(dynamic_cast<const structure::splice_plate_failure*>(found[0]), nullptr);
  // The text names the splice node, the failing member's end nodes and the member index.
  EXPECT_EQ(found[0]->message(), "Splice Plate 1, Member (1-2) : Plate Ratio 1.2 > 1.0 in member 1");
  EXPECT_EQ(found[0]->node_index(), 1u);
  EXPECT_TRUE(found[0]->reported());
  EXPECT_NEAR(static_cast<double>(check.max_bottom_splice_ratio()), 1.2, 1e-12);
  EXPECT_EQ(check.max_bottom_splice_ratio_node(), 1);
  EXPECT_EQ(check.max_splice_bottom_node(), 1);
  // No top splice was seen, so the top maximum keeps its -1 marker.
  EXPECT_EQ(check.max_top_splice_ratio(), -1.0L);
  EXPECT_THAT(messages(s.frame), ::testing::ElementsAre(fails_2007));
}

// At height 10.375 the plate counts toward the top-splice maxima. The failure is still recorded in
// the non-strength pass.
TEST(tpi_splice, top_chord_compression_and_non_strength_passes) {
  // Compression on both sides: rows -600 against 1500 = 0.4 on the left;
  // right P = 1600 in tension, no moment: 800 against 750.
  splice_joint s(10.375, t_without_cd | splice_bit, -1200.0, 0.0, -1600.0, 0.0);
  tpi_2002_post_processor check(false);
  check.process(s.frame);
  EXPECT_NEAR(s.splice().output_plate_ratio_left(), 0.4, 1e-12);
  EXPECT_NEAR(s.splice().output_plate_ratio_right(), 800.0 / 750.0, 1e-12);
  EXPECT_EQ(check.max_bottom_splice_ratio(), -1.0L);
  EXPECT_EQ(check.max_top_splice_ratio_node(), 1);
  // Second name for the top maximum.
  EXPECT_NEAR(static_cast<double>(check.max_splice_top_ratio()), 800.0 / 750.0, 1e-12);
  // Splice plates fail in every pass that checks them.
  EXPECT_THAT(failure_texts(s.frame),
              ::testing::ElementsAre("Splice Plate 1, Member (1-2) : Plate Ratio 1.07 > 1.0 in member 1"));
}

// A pass code without splice_bit: even the 6000 lb right piece leaves every splice output at zero.
// The check conforms, and with the flag on it adds its line.
TEST(tpi_splice, not_checked_without_the_pass_bit) {
  splice_joint s(0.0, dl_pass, 600.0, 150.0, -6000.0, -900.0);
  tpi_2007_post_processor check(true);
  check.process(s.frame);
  EXPECT_EQ(s.splice().output_plate_ratio_left(), 0.0);
  EXPECT_EQ(s.splice().output_plate_ratio_right(), 0.0);
  EXPECT_EQ(s.splice().debug_pallowable_left(), 0.0);
  EXPECT_EQ(check.max_bottom_splice_ratio(), -1.0L);
  EXPECT_EQ(check.max_top_splice_ratio(), -1.0L);
  EXPECT_TRUE(failures(s.frame).empty());
  EXPECT_THAT(messages(s.frame), ::testing::ElementsAre(conforms_2007));
}

// A bottom chord along nodes 0, 1, ... with every piece carrying the same
// axial tension and a splice plate (width 3, allowable tension 500 unless
// given) at each listed node.
structure::plane_frame spliced_chord(std::uint32_t pieces, double tension,
                                     std::vector<std::uint32_t> spliced, double width = 3) {
  // pieces + 1 nodes every 24 along y 0. Piece i runs from node i to i + 1 with Fi = -tension and
  // Fj = tension. Each listed node gets its own copy of the splice plate.
  structure::plane_frame frame;
  frame.set_pass_code(dl_pass | splice_bit);
  for (std::uint32_t i = 0; i <= pieces; ++i)
    frame.add_node(model_fixture::make_node(24.0 * i, 0.0));
  for (std::uint32_t i = 0; i < pieces; ++i) {
    structure::member piece = model_fixture::make_member(i, i + 1);
    piece.set_category("chord");
    piece.set_end_action_i_force_x(-tension);
    piece.set_end_action_j_force_x(tension);
    frame.add_member(piece);
  }
  structure::splice_plate_tpi95 sp;
  sp.set_width(width);
  sp.set_allowable_tension(500);
  // Node indices must be within 0..pieces.
  for (std::uint32_t n : spliced) frame.node_at(n).set_splice_plate(sp);
  return frame;
}

// Tension 600 over two rows is 300 against 750 at all four piece ends. The bottom maximum keeps
// node 1, the first node reached.
TEST(tpi_splice, equal_ratios_keep_the_earlier_node) {
  // Every end gives 300 / 750 = 0.4.
  structure::plane_frame frame = spliced_chord(3, 600.0, {1, 2});
  tpi_2007_post_processor check(true);
  check.process(frame);
  for (std::uint32_t n : {1u, 2u}) {
    const auto& sp = dynamic_cast<const structure::splice_plate_tpi95&>(*frame.node_at(n).splice_plate());
    EXPECT_NEAR(sp.output_plate_ratio_left(), 0.4, 1e-12);
    EXPECT_NEAR(sp.output_plate_ratio_right(), 0.4, 1e-12);
  }
  EXPECT_NEAR(static_cast<double>(check.max_bottom_splice_ratio()), 0.4, 1e-12);
  EXPECT_EQ(check.max_bottom_splice_ratio_node(), 1);
}

// Width 0 makes Pa zero, and with zero force the ratio is infinite rather than undefined. It is
// reported against the left piece, member 0.
TEST(tpi_splice, zero_capacity_without_force_is_an_infinite_ratio) {
  // No width and no force: 0 / 0 would leave the plate unjudged.
  structure::plane_frame frame = spliced_chord(1, 0.0, {1}, 0.0);
  tpi_2007_post_processor check(true);
  check.process(frame);
  const auto& sp = dynamic_cast<const structure::splice_plate_tpi95&>(*frame.node_at(1).splice_plate());
  EXPECT_EQ(sp.output_plate_ratio_left(), inf);
  EXPECT_EQ(check.max_bottom_splice_ratio(), inf);
  EXPECT_THAT(failure_texts(frame), ::testing::ElementsAre(
                                        "Splice Plate 1, Member (0-1) : Plate Ratio inf > 1.0 in member 0"));
  EXPECT_THAT(messages(frame), ::testing::ElementsAre(fails_2007));
}

}  // namespace
