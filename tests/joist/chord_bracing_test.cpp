// A chord is braced in the frame's plane only where something holds it: a
// member other than the chord's own, or a support. Over a node that joins
// only the two chord members in line the chord is one piece, and each of
// its members is checked over the whole run (set_chord_unbraced_lengths);
// the nodes the program puts in for loads, supports and cuts keep the
// run's length.

#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "document_text.h"
#include "joist/brindlast.h"
#include "joist/chord_bracing.h"
#include "joist/load_concentrated.h"
#include "joist/load_standard.h"
#include "joist/missing_web.h"
#include "joist/open_joist.h"
#include "joist/register_spec_types.h"
#include "joist/support_simple.h"
#include "advanced_fixture.h"
#include "joist_fixture.h"
#include "stdplus/xml/printer.h"

namespace {

using advanced_fixture::add_member;
using advanced_fixture::add_node;
using joist_fixture::failure_log;

// --- the run finder on small frames -----------------------------------------------

// A bottom chord of three 24" panels, nodes at x 0, 24, 48 and 72, under a
// top chord from 0 to 72 at y 10, with an end block at each end. The two
// inner bottom nodes join only the chord until a case adds something.
struct small_frame {
  structure::plane_frame frame;
  std::uint32_t b0, b1, b2, b3, t0, t3;
  std::uint32_t left, middle, right, top;  // the chord members

  small_frame() {
    b0 = add_node(frame, 0, 0);
    t0 = add_node(frame, 0, 10);
    b1 = add_node(frame, 24, 0);
    b2 = add_node(frame, 48, 0);
    b3 = add_node(frame, 72, 0);
    t3 = add_node(frame, 72, 10);
    add_member(frame, b0, t0, "endsection");
    add_member(frame, b3, t3, "endsection");
    left = add_member(frame, b0, b1);
    middle = add_member(frame, b1, b2);
    right = add_member(frame, b2, b3);
    top = add_member(frame, t0, t3);
    frame.reset_effective_lengths();
    frame.calculate_member_lengths();
  }

  double length_of(std::uint32_t member) const { return frame.member_at(member).effective_length(); }
};

// The effective lengths of the bottom chord's members from left to right,
// found from what a case did to the frame; the members are looked up by
// their left node's x, since a case may split or remove some.
std::vector<double> bottom_chord_lengths(const structure::plane_frame& frame) {
  std::vector<std::pair<double, double>> found;
  for (auto m = frame.members_begin(); m != frame.members_end(); ++m) {
    const structure::node& a = m->from_node();
    const structure::node& b = m->to_node();
    if (a.y() == 0 && b.y() == 0) found.emplace_back(std::min(a.x(), b.x()), m->effective_length());
  }
  std::sort(found.begin(), found.end());
  std::vector<double> lengths;
  for (const auto& [x, length] : found) lengths.push_back(length);
  return lengths;
}

struct bracing_case {
  const char* what;
  std::function<void(small_frame&)> change;
  std::vector<double> bottom;  // the bottom chord members' lengths, left to right
};

TEST(ChordBracing, ARunGoesOnOverNodesThatNothingHolds) {
  const std::vector<bracing_case> cases = {
      {"two bare nodes: one run of three panels", [](small_frame&) {}, {72, 72, 72}},
      {"a web at 24 ends the run there",
       [](small_frame& f) { add_member(f.frame, f.b1, f.t0, "weba"); },
       {24, 48, 48}},
      {"a post at 48",
       [](small_frame& f) { add_member(f.frame, f.b2, add_node(f.frame, 48, 10), "post"); },
       {48, 48, 24}},
      {"an end post at 24",
       [](small_frame& f) { add_member(f.frame, f.b1, add_node(f.frame, 24, 10), "endpost"); },
       {24, 48, 48}},
      {"an osb member at 48", [](small_frame& f) { add_member(f.frame, f.b2, f.t3, "osb"); }, {48, 48, 24}},
      {"a vertical support at a bare frame node braces",
       [](small_frame& f) { f.frame.node_at(f.b1).set_restrain_y(true); },
       {24, 48, 48}},
      {"so does a horizontal one",
       [](small_frame& f) { f.frame.node_at(f.b2).set_restrain_x(true); },
       {48, 48, 24}},
      {"and a squash block that links the node to a support on the other chord",
       [](small_frame& f) { f.frame.node_at(f.b1).set_squash_idx(f.t0); },
       {24, 48, 48}},
      {"a split node in a panel keeps the run: one panel, not two",
       [](small_frame& f) { f.frame.member_at(f.middle).split(12); },
       {72, 72, 72, 72}},
      {"a split node with a support on it keeps the run",
       [](small_frame& f) { f.frame.member_at(f.middle).split(12).set_restrain_y(true); },
       {72, 72, 72, 72}},
      {"a cut ends the run at its end; the cut panel counts whole",
       [](small_frame& f) {
         // As a missing member cuts the chord from 36 to 48: the split
         // node at 36 is the cut's end, the member beyond it goes.
         f.frame.member_at(f.middle).split(12);
         f.frame.remove_member(f.frame.members_count() - 1);
       },
       {48, 48, 24}},
      {"a trimmed end panel counts at its untrimmed length",
       [](small_frame& f) {
         f.frame.node_at(f.b0).set_x(2);
         f.frame.node_at(f.t0).set_x(2);
       },
       {72, 72, 72}},
      {"members given right to left",
       [](small_frame& f) {
         for (const std::uint32_t m : {f.left, f.right}) {
           structure::member& chord = f.frame.member_at(m);
           const std::uint32_t from = chord.from();
           chord.set_from(chord.to());
           chord.set_to(from);
         }
       },
       {72, 72, 72}},
  };
  for (const bracing_case& c : cases) {
    SCOPED_TRACE(c.what);
    small_frame f;
    c.change(f);
    brindlast::set_chord_unbraced_lengths(f.frame);
    EXPECT_EQ(bottom_chord_lengths(f.frame), c.bottom);
    // The top chord is one panel between its two end blocks, and the end
    // blocks are no chord members.
    EXPECT_EQ(f.length_of(f.top), 72);
    EXPECT_EQ(f.frame.member_at(0).effective_length(), 10);
  }
}

// The top chord alike: a bare top node between two webbed ones joins its
// two panels, and only the chord that has such a node changes.
TEST(ChordBracing, TheTopChordIsWalkedAlike) {
  structure::plane_frame frame;
  const std::uint32_t b0 = add_node(frame, 0, 0);
  const std::uint32_t t0 = add_node(frame, 0, 12.5);
  const std::uint32_t b1 = add_node(frame, 30, 0);
  const std::uint32_t t1 = add_node(frame, 30, 12.5);
  const std::uint32_t b2 = add_node(frame, 60, 0);
  const std::uint32_t t2 = add_node(frame, 60, 12.5);
  add_member(frame, b0, t0, "endsection");
  add_member(frame, b1, t0, "weba");
  add_member(frame, b1, t2, "weba");
  add_member(frame, b2, t2, "endsection");
  const std::uint32_t bottom_left = add_member(frame, b0, b1);
  const std::uint32_t bottom_right = add_member(frame, b1, b2);
  const std::uint32_t top_left = add_member(frame, t0, t1);
  const std::uint32_t top_right = add_member(frame, t1, t2);
  frame.reset_effective_lengths();
  frame.calculate_member_lengths();
  brindlast::set_chord_unbraced_lengths(frame);
  EXPECT_EQ(frame.member_at(top_left).effective_length(), 60);
  EXPECT_EQ(frame.member_at(top_right).effective_length(), 60);
  EXPECT_EQ(frame.member_at(bottom_left).effective_length(), 30);
  EXPECT_EQ(frame.member_at(bottom_right).effective_length(), 30);
}

// --- joists -------------------------------------------------------------------------

std::string printed(const structure::plane_frame& frame) {
  std::ostringstream out;
  stdplus::xml::print(frame, out, true);
  return out.str();
}

// J1426's top chord member 25 runs from node 14 at (144", 12.5") to node
// 16 at (168", 12.5"). Split at 156" as the program splits it for a load,
// it ends at the new node 16 and member 59 runs on from there; printed, the
// frame gives a node with nothing attached but the chord, and no mark of
// the split.
void split_member_25(structure::plane_frame& frame) {
  structure::node& at = frame.member_at(25).split(12);
  EXPECT_EQ(at.x(), 156);
  EXPECT_EQ(frame.members_count(), 60u);
}

class ChordBracingJoist : public joist_fixture::data_home_test {
 protected:
  ChordBracingJoist() : data_home_test("chord_bracing") {}
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  // 26', 14" deep, 16" o.c., 12 joists, simple supports, 10 psf dead on
  // the top chord and 5 psf on the bottom one, and a 600 lb live point
  // load on the top chord at 156".
  static std::unique_ptr<brindlast::brindlast> point_load_floor() {
    auto joist = joist_fixture::make_joist("14\"", "26'");
    joist->set_spacing("16\"");
    joist->set_quantity(12);
    joist->add_support(std::make_unique<brindlast::support_simple>());
    auto standard = std::make_unique<brindlast::load_standard>();
    standard->set_top_live(0);
    standard->set_top_dead(10);
    standard->set_bottom_live(0);
    standard->set_bottom_dead(5);
    joist->add_load(std::move(standard));
    auto point = std::make_unique<brindlast::load_concentrated>();
    point->set_position("156\"");
    point->set_chord(brindlast::chord_type::top);
    point->set_point(true);
    point->set_live_magnitude(600);
    joist->add_load(std::move(point));
    return joist;
  }

  static std::unique_ptr<brindlast::brindlast> analysed(std::unique_ptr<brindlast::brindlast> joist,
                                                        const std::string& folder = "") {
    joist->regenerate(folder);
    joist->analyze();
    return joist;
  }
};

// One structure, one verdict. At 156" member 25 carries fc = 5,142.61 /
// 5.25 = 979.54 psi and fb1 = 2,652.92 / 1.3125 = 2,021.27 psi; Fc' = 1850
// x 1.1 = 2035 psi (the top chord has no column reduction), Fb1' = 2500 x
// 1.1 (flat use) x 1.15 (repetitive) = 3162.5 psi. Braced by the webs at
// 144" and 168" only, the chord buckles in its plane over 24": FcE1 =
// 0.822 x 620,000 / (0.65 x 24 / 1.5)² = 4,711.91 psi, and Eq.(3.9-3) gives
// (979.54 / 2035)² + 2021.27 / (3162.5 x (1 - 979.54 / 4711.91)) = 0.2317 +
// 0.8069 = 1.04, a failure. Over 12" it would be 0.906. The node at 156"
// braces nothing, whether the program makes it for the load or the
// template gives it.
TEST_F(ChordBracingJoist, ANodeWithNothingAttachedBracesNothing) {
  const double fc = 979.54, fb1 = 2021.27, Fc_prime = 1850 * 1.1, Fb1_prime = 2500 * 1.1 * 1.15;
  const double slenderness = 0.65 * 24 / 1.5;
  const double FcE1 = 0.822 * 620000 / (slenderness * slenderness);
  ASSERT_NEAR(FcE1, 4711.91, 0.01);
  const double ratio = std::pow(fc / Fc_prime, 2) + fb1 / (Fb1_prime * (1 - fc / FcE1));
  ASSERT_NEAR(ratio, 1.039, 0.0005);
  // The ratio to the hundredth, with a point in every locale.
  char hundredths[16];
  const auto written = std::to_chars(hundredths, hundredths + sizeof hundredths, ratio, std::chars_format::fixed, 2);
  const std::string equation = "(NDS 2015 Eq.(3.9-3)=" + std::string(hundredths, written.ptr) +
                               ")>1.0, see Sec.3.9.2-Bending and Axial Compression";

  // The built-in J1426, whose node at 156" the program makes for the load:
  // member 25 fails at its end there, and member 59 from it on, in the DL
  // pass; the live load alone passes.
  const std::string log = failure_log(*analysed(point_load_floor()));
  EXPECT_EQ(log, "DL failures\nMember failure:25 local x:12 " + equation + "\nMember failure:59 local x:0 " +
                     equation + "\nD failures\nL failures\n");

  // The template folder whose J1426 has the node at 156".
  {
    const joist_fixture::template_folder_copy folder;
    auto frame = brindlast::brindlast::load_frame(folder.path("J1426.frame"), brindlast::source_file);
    split_member_25(*frame);
    folder.write("J1426.frame", printed(*frame));
    const auto joist = analysed(point_load_floor(), folder.path());
    EXPECT_EQ(failure_log(*joist), log);
    for (const auto& pass : joist->passes()) {
      EXPECT_EQ(pass->member_at(25).effective_length(), 24) << pass->name();
      EXPECT_EQ(pass->member_at(59).effective_length(), 24) << pass->name();
    }
  }

  // An archive whose template has it.
  auto saved = point_load_floor();
  saved->regenerate("");
  const auto opened = brindlast::read_joist(document_text::document_of(document_text::text_of(*saved, true)), true);
  split_member_25(*opened->base_frame());
  const auto archived =
      analysed(brindlast::read_joist(document_text::document_of(document_text::text_of(*opened, true)), true));
  EXPECT_EQ(failure_log(*archived), log);
}

// A Missing Web from 150" to 162" takes both webs off the bottom chord node
// at 156" of J1426 (144" to 156" and 156" to 168"): the chord is one piece
// from 132" to 180", and its members 10 and 11 are checked over 48". The
// column stability factor of the bottom chord by hand (2x4 flat, d =
// 1.5", E = 1,700,000 psi, Fc = 1850 psi, c = 0.8): over 48", le/d = 32,
// FcE = 0.3 x 1,700,000 / 32² = 498.05 psi, r = FcE / Fc = 0.26922, A = (1 +
// r) / 1.6 = 0.79326, CP = A - (A² - r / 0.8)^½ = 0.25220; over a 24" panel
// le/d = 16, FcE = 1,992.19 psi, r = 1.07686, A = 1.29804 and CP =
// 0.71595.
TEST_F(ChordBracingJoist, AMissingWebThatBaresAChordNodeJoinsItsPanels) {
  const auto stability = [](double lu) {
    const double FcE = 0.3 * 1700000 / std::pow(lu / 1.5, 2);
    const double r = FcE / 1850;
    const double A = (1 + r) / 1.6;
    return A - std::sqrt(A * A - r / 0.8);
  };
  ASSERT_NEAR(stability(48), 0.25220, 0.00001);
  ASSERT_NEAR(stability(24), 0.71595, 0.00001);

  auto joist = point_load_floor();
  auto cut = std::make_unique<brindlast::missing_web>();
  cut->set_from("150\"");
  cut->set_to("162\"");
  joist->add_advanced(std::move(cut));
  joist = analysed(std::move(joist));
  for (const auto& pass : joist->passes()) {
    SCOPED_TRACE(pass->name());
    const auto column_factor = [&pass](std::uint32_t member) {
      const structure::member& m = pass->member_at(member);
      EXPECT_NE(m.in_spans_begin(), m.in_spans_end());
      return m.in_spans_begin() == m.in_spans_end() ? 0.0 : m.in_spans_begin()->column_stability_factor();
    };
    for (const std::uint32_t across : {10u, 11u}) {
      ASSERT_EQ(pass->member_at(across).from_node().y(), 0);
      EXPECT_EQ(pass->member_at(across).effective_length(), 48) << "member " << across;
      EXPECT_NEAR(column_factor(across), stability(48), 1e-9) << "member " << across;
    }
    for (const std::uint32_t beside : {9u, 12u}) {
      EXPECT_EQ(pass->member_at(beside).effective_length(), 24) << "member " << beside;
      EXPECT_NEAR(column_factor(beside), stability(24), 1e-9) << "member " << beside;
    }
  }
}

}  // namespace
