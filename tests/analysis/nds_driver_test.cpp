// The NDS check's run: failures and the governing one per member, the kept
// results, the repetitive member notes, the conformance lines and the log.

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "nds_fixture.h"

using namespace nds_fixture;
using structure::post_processor_nds_2001;

namespace {

// Kind-5 lines a run emits when its pass carries the conformance bit and records no failure; the
// ConformanceLines rows show both lines come out in this order.
const std::vector<std::string> conforming = {
    "- Product application conforms to NDS 2015",
    "- Product application conforms to IBC 2012 for residential construction"};
// Kind-5 lines a run emits once any failure is recorded, whether or not the pass carries the
// conformance bit.
const std::vector<std::string> not_conforming = {
    "- Product application does not conform to NDS 2015",
    "- Product application does not conform to IBC 2012"};

// Collects the text of every kind-5 message in emission order, so tests compare both the lines and
// their order.
std::vector<std::string> conformance_lines(const frame& f) {
  std::vector<std::string> out;
  for (auto it = f.messages_begin(); it != f.messages_end(); ++it)
    if (it->first == 5) out.push_back(it->second);
  return out;
}

// A flat chord whose points fail in shear with the given ratios fv/Fv.
void shear_failures(frame& f, std::initializer_list<double> ratios) {
  // Each call adds a new default member, so failures from separate calls belong to separate
  // members.
  structure::member& m = add_member(f, member_spec{});
  double x = 0;
  // Points sit at local x 0, 1, 2 and so on. The force is chosen so that fv = 3V / (2 A) with A =
  // 5.25 equals r times Fv = 175. For example, r = 1.2 gives V = 735 and fv = 210, which matches
  // the "210.00 > 175.00" text checked below.
  for (double r : ratios) m.add_in_span(point(x++, 0, 0, r * 175 * 2 * 5.25 / 3));
}

}  // namespace

TEST(NdsDriver, ConformanceLines) {
  struct row {
    int pass_code;
    bool failing;
    std::vector<std::string> expected;
  };
  // The last three rows show that one failure turns the output into the non-conforming lines, even
  // without the conformance bit. With no failure and no conformance bit, nothing is emitted.
  const row rows[] = {
      {dl | conformance, false, conforming},
      {dl, false, {}},
      {dl, true, not_conforming},
      {dl | conformance, true, not_conforming},
      {t_without_cd, true, not_conforming},  // any pass with a failure
  };
  for (const row& r : rows) {
    frame f;
    prepare(f, r.pass_code);
    if (r.failing) {
      // A bearing failure is recorded in every unfactored pass.
      add_member(f, member_spec{});
      // A restrained node with a 1200 reaction on a 0.5 bearing length fails in bearing, which
      // gives a failure without any in-span point.
      f.node_at(0).set_restrain_y(true);
      f.node_at(0).set_reaction_y(1200);
      f.node_at(0).set_bearing_length(0.5);
    }
    run(f);
    // Pass codes are bit sets, so a failing row is reported in hex.
    EXPECT_EQ(conformance_lines(f), r.expected) << std::hex << r.pass_code;
  }
}

// A steel member is skipped by the check even under huge forces, so no failure is recorded and the
// conforming lines still appear.
TEST(NdsDriver, SystemWithoutWoodMembersConforms) {
  frame f;
  prepare(f, dl | conformance);
  structure::material_steel steel;
  steel.set_id("steel");
  f.add_material(steel);
  member_spec spec;
  spec.material = "steel";
  add_member(f, spec).add_in_span(point(0, -1e9, 1e9, 1e9));
  run(f);
  EXPECT_TRUE(failures(f).empty());
  EXPECT_EQ(conformance_lines(f), conforming);
}

TEST(NdsDriver, GoverningFailureIsTheFirstOfTheLargestRatio) {
  frame f;
  prepare(f);
  // Ratios 1.5 and 1.5 tie; only the first of them, at local x 1, becomes the member's reported
  // failure.
  shear_failures(f, {1.2, 1.5, 1.5});
  // Ratio 0.5 passes, so this member adds nothing to the list, which therefore holds three
  // entries.
  shear_failures(f, {0.5});  // a member without failures marks nothing
  run(f);
  const auto list = failures(f);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_FALSE(list[0].reported);
  EXPECT_TRUE(list[1].reported);
  EXPECT_FALSE(list[2].reported);
  EXPECT_EQ(list[1].local_x, 1.0L);
}

TEST(NdsDriver, GoverningFailureIsKeptPerMember) {
  frame f;
  prepare(f);
  shear_failures(f, {1.5});
  // The second member's 1.3 failure (list index 2) is reported over its 1.2 failure, independently
  // of the first member.
  shear_failures(f, {1.2, 1.3});
  run(f);
  const auto list = failures(f);
  ASSERT_EQ(list.size(), 3u);
  EXPECT_TRUE(list[0].reported);
  EXPECT_FALSE(list[1].reported);
  EXPECT_TRUE(list[2].reported);
}

TEST(NdsDriver, BearingFailureNeverTakesThePlaceOfTheGoverningFailure) {
  // A member failing in shear (1.2) whose start node fails in bearing
  // with a larger ratio (1.2137): the shear failure is still the member's.
  frame f;
  prepare(f);
  shear_failures(f, {1.2});
  f.node_at(0).set_restrain_y(true);
  f.node_at(0).set_reaction_y(1200);
  f.node_at(0).set_bearing_length(0.5);
  run(f);
  const auto list = failures(f);
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0].text, "fv exceeds Fv : 210.00 > 175.00");
  EXPECT_TRUE(list[0].reported);
  // The bearing failure is matched by prefix and is reported as well. It is kept apart from the
  // member's governing shear failure rather than competing with it.
  EXPECT_EQ(list[1].text.rfind("NDS 2015, 3.10: Bearing Length at exterior node 0", 0), 0u);
  EXPECT_TRUE(list[1].reported);
}

TEST(NdsDriver, RepetitiveMemberNoteShowsTheLargestFactorOfAllMembers) {
  // A 2x4 (1.15) followed by a 6x6 (1.0) in a run of three.
  frame f;
  // Arguments are the DL pass, a count of 3 members and a spacing of 16, the conditions under
  // which the repetitive member factor applies.
  prepare(f, dl, 3, 16.0L);
  f.add_cross_section(make_rectangle("6x6", 5.5, 5.5, 6, 6));
  add_member(f, member_spec{});
  member_spec post;
  post.section_id = "6x6";
  add_member(f, post);
  run(f);
  std::vector<std::string> notes;
  for (auto it = f.messages_begin(); it != f.messages_end(); ++it)
    if (it->first == 9) notes.push_back(it->second);
  // A single set of notes appears, carrying the 2x4's 1.15 rather than the 6x6's 1.0 for Fb.
  EXPECT_EQ(notes,
            (std::vector<std::string>{
                "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fb): 1.15",
                "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Ft): 1.10",
                "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fc): 1.10"}));
}

TEST(NdsDriver, RepetitiveMemberNotesInTheDlPass) {
  struct row {
    int pass_code;
    int count;
    std::vector<std::string> expected;
  };
  // With a count of 1 the DL pass emits the single "not considered" note. Pass 0x01, or DL with
  // the extra 0x10 bit, emits no notes.
  const row rows[] = {
      {dl,
       3,
       {"- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fb): 1.15",
        "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Ft): 1.10",
        "- ANSI/TPI 1-2014 6.4.2.1(a) Repetitive Member Factor Applied (Fc): 1.10"}},
      {dl, 1, {"- Repetitive member factor has not been considered."}},
      {0x01, 3, {}},  // not the DL pass
      {dl | 0x10, 3, {}},
  };
  for (const row& r : rows) {
    frame f;
    prepare(f, r.pass_code, r.count, 16.0L);
    add_member(f, member_spec{});
    run(f);
    std::vector<std::string> notes;
    for (auto it = f.messages_begin(); it != f.messages_end(); ++it)
      if (it->first == 9) notes.push_back(it->second);
    EXPECT_EQ(notes, r.expected) << r.count;
  }
}

TEST(NdsDriver, SupportedNodesInNodeOrder) {
  frame f;
  prepare(f);
  // Adds 31 nodes, 0 through 30, so that node order and restraint order differ.
  for (int i = 0; i <= 30; ++i) {
    structure::node n;
    n.set_x(i);
    f.add_node(n);
  }
  f.node_at(30).set_restrain_y(true);
  f.node_at(0).set_restrain_x(true);
  f.node_at(12).set_restrain_rotate_z(true);
  const auto check = run(f);
  // A node counts as supported under any of the three restraints. The list is sorted by node
  // index, not by the order in which restraints were set.
  EXPECT_EQ(check.supported_nodes(), (std::vector<int>{0, 12, 30}));
}

TEST(NdsDriver, CombinedStressExtremesByGroup) {
  frame f;
  prepare(f);
  member_spec web;
  web.category = "webb";
  web.y2 = 10;
  // The sign of the second point argument decides the group: positive goes to tension and negative
  // to compression. "webb" counts as a web.
  add_member(f, web).add_in_span(point(2, 1000, 1000));   // member 0, tension
  add_member(f, web).add_in_span(point(3, -1000, 1000));  // member 1, compression
  member_spec top;
  top.y1 = top.y2 = 12;
  // A flat member at y 12 starts above the bottom line, so it is grouped as a top chord.
  add_member(f, top).add_in_span(point(4, -500, 200));           // member 2
  add_member(f, member_spec{}).add_in_span(point(5, 800, 900));  // member 3, bottom chord
  member_spec post;
  post.category = "post";
  // Category "post" belongs to no group, so its index never reaches an extreme.
  add_member(f, post).add_in_span(point(6, 1e5, 1e5));  // no group
  const auto check = run(f);

  auto csi = [&](int member) {
    // Reads the index that the run stored on each member's first point; the extremes are long
    // double, hence the cast.
    return static_cast<long double>(f.member_at(member).in_spans_begin()->csi());
  };
  EXPECT_EQ(check.web_tension_csi(), csi(0));
  EXPECT_EQ(check.web_tension_csi_member(), 0);
  EXPECT_EQ(check.web_tension_csi_local_x(), 2.0L);
  EXPECT_EQ(check.web_compression_csi(), csi(1));
  EXPECT_EQ(check.web_compression_csi_member(), 1);
  EXPECT_EQ(check.top_chord_compression_csi(), csi(2));
  EXPECT_EQ(check.top_chord_compression_csi_member(), 2);
  EXPECT_EQ(check.top_chord_compression_csi_local_x(), 4.0L);
  // Groups that received no point stay at 0.
  EXPECT_EQ(check.top_chord_tension_csi(), 0.0L);
  EXPECT_EQ(check.bottom_chord_tension_csi(), csi(3));
  EXPECT_EQ(check.bottom_chord_tension_csi_member(), 3);
  EXPECT_EQ(check.bottom_chord_compression_csi(), 0.0L);
  EXPECT_GT(csi(4), csi(3));  // the post's larger index went nowhere
}

TEST(NdsDriver, ChordGroupFollowsTheStartNode) {
  // Sloped chords: one rising from the bottom line, one falling to it; a
  // category in other letter case belongs to no group.
  frame f;
  prepare(f);
  member_spec rising;
  rising.y2 = 10;
  // Starts on the bottom line and rises, so it counts as a bottom chord.
  add_member(f, rising).add_in_span(point(1, 100, 1000));  // member 0: bottom chord
  member_spec falling;
  falling.y1 = 10;
  // Starts at y 10 and falls to the bottom line, yet the start node makes it a top chord.
  add_member(f, falling).add_in_span(point(2, 100, 900));  // member 1: top chord
  member_spec other_case;
  // Matching is case-sensitive, so "Chord" joins no group despite its index of 5000.
  other_case.category = "Chord";
  add_member(f, other_case).add_in_span(point(3, 100, 5000));
  const auto check = run(f);
  EXPECT_EQ(check.bottom_chord_tension_csi_member(), 0);
  EXPECT_EQ(check.bottom_chord_tension_csi(),
            static_cast<long double>(f.member_at(0).in_spans_begin()->csi()));
  EXPECT_EQ(check.top_chord_tension_csi_member(), 1);
  EXPECT_EQ(check.top_chord_tension_csi(),
            static_cast<long double>(f.member_at(1).in_spans_begin()->csi()));
  EXPECT_GT(f.member_at(2).in_spans_begin()->csi(), f.member_at(0).in_spans_begin()->csi());
}

TEST(NdsDriver, NoteCsiKeepsTheFirstOfEqualValues) {
  frame f;
  prepare(f);
  member_spec web;
  web.category = "weba";
  add_member(f, web);
  add_member(f, web);
  // Calls note_csi directly without a run, feeding the same point to two members.
  post_processor_nds_2001 check(dl, 1.0L);
  structure::in_span p = point(7, 0, 0);
  p.set_csi(0.4);
  check.note_csi(f.member_at(0), p);
  p.set_local_x(9);
  // An equal 0.4 from member 1 at local x 9 does not replace member 0, so ties keep the first
  // point. A zero axial force lands in the tension group.
  check.note_csi(f.member_at(1), p);
  EXPECT_EQ(check.web_tension_csi(), static_cast<long double>(0.4));
  EXPECT_EQ(check.web_tension_csi_member(), 0);
  EXPECT_EQ(check.web_tension_csi_local_x(), 7.0L);
  EXPECT_EQ(check.web_compression_csi(), 0.0L);
}

TEST(NdsDriver, MaxFvSkipsEndSectionsAndOsb) {
  frame f;
  prepare(f);
  for (const char* category : {"endsection", "osb", "chord", "weba"}) {
    member_spec spec;
    spec.category = category;
    // Every member gets beta 0, the same for all four categories.
    spec.beta = 0;
    add_member(f, spec);
  }
  // End sections and OSB carry the largest shears (900 and 800) but are left out of max_fv.
  f.member_at(0).add_in_span(point(1, 0, 0, 900));
  f.member_at(1).add_in_span(point(1, 0, 0, 800));
  // Shear is compared by magnitude: |-100| gives 100 * 3 / (2 * 5.25), about 28.57, which beats
  // the web's 90.
  f.member_at(2).add_in_span(point(3, 0, 0, -100));
  f.member_at(3).add_in_span(point(4, 0, 0, 90));
  const auto check = run(f);
  EXPECT_NEAR(static_cast<double>(check.max_fv()), 100 * 3 / (2 * 5.25), 1e-12);
  EXPECT_EQ(check.max_fv_member(), 2);
  EXPECT_EQ(check.max_fv_local_x(), 3.0L);
}

TEST(NdsDriver, LogLines) {
  frame f;
  prepare(f);
  std::ostringstream log;
  // The run writes exactly two lines to the stream set on the frame, one at the start and one at
  // the end.
  f.set_log(&log);
  run(f);
  EXPECT_EQ(log.str(),
            "Performing NDIS Post-Processing\nFinished Performing NDIS Post-Processing\n");
}

TEST(NdsDriver, CloneCarriesSettingsAndResults) {
  frame f;
  prepare(f, dl | conformance);
  shear_failures(f, {1.2});
  post_processor_nds_2001 check(f.pass_code(), 1.6L);
  check.process(f);
  // clone returns a base-class pointer, owned here, whose dynamic type is still the NDS check.
  std::unique_ptr<structure::post_processor> copy(check.clone());
  auto* nds = dynamic_cast<post_processor_nds_2001*>(copy.get());
  ASSERT_NE(nds, nullptr);
  EXPECT_EQ(nds->pass_code(), dl | conformance);
  EXPECT_EQ(nds->load_duration_factor(), 1.6L);
  // The single 1.2 shear failure from the run is carried over as non-conforming.
  EXPECT_FALSE(nds->conforms());
  EXPECT_EQ(nds->max_fv(), check.max_fv());
  EXPECT_EQ(nds->bottom_chord_tension_csi(), check.bottom_chord_tension_csi());

  // Before a run the results hold their initial values.
  const post_processor_nds_2001 fresh(0, 1.0L);
  EXPECT_TRUE(fresh.conforms());
  EXPECT_EQ(fresh.max_fv(), 0.0L);
  EXPECT_EQ(fresh.web_tension_csi_member(), 0);
  EXPECT_TRUE(fresh.supported_nodes().empty());
}

TEST(NdsDriver, ResultSettersForTheReport) {
  post_processor_nds_2001 check(0, 1.0L);
  check.set_web_compression_csi(0.75L);
  check.set_web_compression_csi_member(4);
  // The local-x accessor returns a writable reference, so assigning through it stores the value.
  check.web_compression_csi_local_x() = 12.5L;
  EXPECT_EQ(check.web_compression_csi(), 0.75L);
  EXPECT_EQ(check.web_compression_csi_member(), 4);
  EXPECT_EQ(check.web_compression_csi_local_x(), 12.5L);
}

TEST(NdsDriver, MissingMaterialEndsTheRunWithTheLookupError) {
  frame f;
  prepare(f);
  member_spec spec;
  spec.material = "nowhere";
  add_member(f, spec);
  // The unknown material id makes the run throw std::runtime_error instead of recording a failure.
  EXPECT_THROW(run(f), std::runtime_error);
}
