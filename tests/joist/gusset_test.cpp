// The plywood gusset: the widened members and the notes of a regenerated
// joist, the positions, the glue bonus of the end sections, and the steps
// of its application (member tolerance, plate bonus, splice plates, nails,
// consistency checks) on small frames.

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "analysis/structure_post_processor_end_section.h"
#include "common/error_text.h"
#include "joist/find_post_processor.h"
#include "joist/gusset.h"
#include "joist/pass_codes.h"
#include "advanced_fixture.h"
#include "stdplus/length.h"

namespace {

using advanced_fixture::add_member;
using advanced_fixture::add_node;
using advanced_fixture::add_plate;
using advanced_fixture::Advanced;
using advanced_fixture::joist_with;
using advanced_fixture::kinds_of;
using advanced_fixture::ladder;
using advanced_fixture::specs;
using brindlast::end_type;
using test_support::error_text;

// Both the dead-and-live tests and the no-gusset check compare messages against this text exactly,
// double spaces included, so it must stay character for character what the engine writes.
const char* const gusset_paragraph =
    "- APPLY 3/4 INCH PLYWOOD (G=0.5 MINIMUM) TO  BOTH FACES AS SHOWN IN DRAWING.  SECURE  WITH "
    "10d NAILS AT 3 INCH CENTERS INTO WEBS  AND CHORDS";

// Builds a spec that has not been applied. From and to stay as typed text until regeneration or
// apply resolves them against the joist. The end they are measured from defaults to left.
std::unique_ptr<brindlast::gusset> gusset(const std::string& from, const std::string& to,
                                          end_type end = end_type::left) {
  auto spec = std::make_unique<brindlast::gusset>();
  spec->set_from(from);
  spec->set_to(to);
  spec->set_end(end);
  return spec;
}

using GussetTest = Advanced;

// A gusset from 0 to 2' covers [0, 24] in. Every pass of the regenerated joist must give the
// gusset section to exactly the members inside that range widened by 1.5 in, and keep the
// template's section on all others. The built-in templates give three passes when no extra load is
// added.
TEST_F(GussetTest, WidensEveryMemberWithinTheGussetInEveryPass) {
  auto joist = joist_with(specs(gusset("0", "2'")));
  joist->regenerate("");
  ASSERT_EQ(joist->passes().size(), 3u);
  for (const auto& pass : joist->passes()) {
    SCOPED_TRACE(pass->name());
    int widened = 0;
    for (auto m = pass->members_begin(); m != pass->members_end(); ++m) {
      // A member counts as within only if both of its nodes lie in [-1.5, 25.5]. A member with one
      // end outside keeps the plain section.
      const bool within = m->from_node().x() >= -1.5 && m->from_node().x() <= 25.5 &&
                          m->to_node().x() >= -1.5 && m->to_node().x() <= 25.5;
      EXPECT_EQ(m->cross_section_id(), within ? "gusset-2x4" : "2x4") << "member " << m->index();
      widened += within;
    }
    // Guards against a band that matches nothing, which would let the per-member check pass
    // vacuously.
    EXPECT_GT(widened, 0);

    // The plywood adds 1.5 in to the width of the template's "2x4".
    const auto& plain = dynamic_cast<const structure::cross_section_rectangle&>(
        *pass->find_cross_section("2x4"));
    const auto& wide = dynamic_cast<const structure::cross_section_rectangle&>(
        *pass->find_cross_section("gusset-2x4"));
    // With the template's 2x4 at 3.5 in (checked below), the widened section is 5 in wide. Its
    // area is 5h, its moment of inertia 5h³/12 and its section modulus 5h²/6.
    const double w = plain.width() + 1.5;
    const double h = plain.height();
    EXPECT_EQ(wide.id(), "gusset-2x4");
    EXPECT_EQ(wide.width(), w);
    EXPECT_EQ(wide.height(), h);
    EXPECT_DOUBLE_EQ(wide.area_cross_section(), w * h);
    EXPECT_DOUBLE_EQ(wide.moment_of_inertia_z(), w * h * h * h / 12);
    EXPECT_DOUBLE_EQ(wide.sx(), w * h * h / 6);
    EXPECT_EQ(plain.width(), 3.5);  // the original stays for the members outside
  }
  // The spec keeps the range of the last pass.
  const auto& spec = dynamic_cast<const brindlast::gusset&>(*joist->advanced(0));
  // Each apply overwrites the spec's positions, so after regenerating they hold the last pass's
  // values. 2' from the left resolves to 0 and 24 in.
  EXPECT_EQ(spec.start_position(), 0);
  EXPECT_EQ(spec.end_position(), 24);
}

TEST_F(GussetTest, NotesOnlyInThePassesOfDeadAndLiveLoads) {
  struct row {
    bool temporary;
    std::vector<std::string> noted;
    std::vector<std::string> bare;
  };
  // Without a temporary load the passes are DL, D and L, and only DL carries the notes. Adding the
  // snow load gives DLT as well, which is noted. DLTCd, T, D and L stay bare.
  const row table[] = {
      {false, {"DL"}, {"D", "L"}},
      {true, {"DLT", "DL"}, {"DLTCd", "T", "D", "L"}},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.temporary);
    auto joist = joist_with(specs(gusset("0", "2'")));
    if (r.temporary) joist->add_load(advanced_fixture::snow_load());
    joist->regenerate("");
    // The note repeats from and to as typed ("2'"), not the resolved inches.
    const std::string applied = "- Plywood gusset applied 0 to 2' from left";
    for (const std::string& name : r.noted) {
      const auto& pass = advanced_fixture::pass_named(*joist, name);
      // Each noted pass has exactly one message with this text, and it is of kind 6.
      EXPECT_EQ(kinds_of(pass, gusset_paragraph), std::vector<int>{6}) << name;
      EXPECT_EQ(kinds_of(pass, applied), std::vector<int>{6}) << name;
    }
    for (const std::string& name : r.bare) {
      const auto& pass = advanced_fixture::pass_named(*joist, name);
      EXPECT_TRUE(kinds_of(pass, gusset_paragraph).empty()) << name;
      EXPECT_TRUE(kinds_of(pass, applied).empty()) << name;
    }
  }
  // Without a gusset no pass has the paragraph.
  auto plain = joist_with(specs());
  plain->regenerate("");
  EXPECT_TRUE(kinds_of(advanced_fixture::pass_named(*plain, "DL"), gusset_paragraph).empty());
}

TEST_F(GussetTest, PositionsInEitherOrderAndFromEitherEnd) {
  struct row {
    const char* from;
    const char* to;
    end_type end;
    long double start;
    long double finish;
    const char* note;
  };
  // "4'" to "2'" from the left resolves to the ordered range [24, 48], while the note keeps the
  // typed order. On the 120 in span, 0 to 2' from the right becomes 120 − 24 = 96 to 120.
  const row table[] = {
      {"4'", "2'", end_type::left, 24, 48, "- Plywood gusset applied 4' to 2' from left"},
      {"0", "2'", end_type::right, 96, 120, "- Plywood gusset applied 0 to 2' from right"},
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.note);
    auto joist = joist_with(specs(gusset(r.from, r.to, r.end)));
    joist->regenerate("");
    const auto& spec = dynamic_cast<const brindlast::gusset&>(*joist->advanced(0));
    EXPECT_EQ(spec.start_position(), r.start);
    EXPECT_EQ(spec.end_position(), r.finish);
    EXPECT_EQ(kinds_of(advanced_fixture::pass_named(*joist, "DL"), r.note), std::vector<int>{6});
  }

  // The dialog's normalize swaps the texts themselves; equal values stay.
  brindlast::gusset spec;
  spec.set_from("4'");
  spec.set_to("24");
  // 4' is 48 in, more than 24, so the two texts are swapped. Next, "2'" and "24\"" are both 24 in,
  // so normalize leaves them in place.
  spec.normalize();
  EXPECT_EQ(spec.from(), "24");
  EXPECT_EQ(spec.to(), "4'");
  spec.set_from("2'");
  spec.set_to("24\"");
  spec.normalize();
  EXPECT_EQ(spec.from(), "2'");
  EXPECT_EQ(spec.to(), "24\"");
  spec.set_from("two feet");
  // A from text that is not a length throws. The texts stay as they were, which the description
  // then shows.
  EXPECT_THROW(spec.normalize(), stdplus::invalid_length_specification);
  EXPECT_EQ(spec.description(), "two feet to 24\" from left end");

  // Before any application the range is 0.
  EXPECT_EQ(brindlast::gusset().start_position(), 0);
  EXPECT_EQ(brindlast::gusset().end_position(), 0);
}

// The d column holds the depth the bonus is computed from. For 11.875: d − 3 = 8.875, n =
// trunc(2.958) = 2, bonus = 424 / 8.875 ≈ 47.77 divided by the perimeter. For 16: n = trunc(13 /
// 3) = 4, bonus = 848 / 13 ≈ 65.23 divided by the perimeter. The bonus needs a gusset that starts
// at 0 from that end and reaches 22.75 in, which is 10 in past 12.75. The row starting at "1" gets
// none.
TEST_F(GussetTest, GlueBonusAtTheEndSectionsItCovers) {
  // The bonus 212 n / (d - 3), n = (d - 3) / 3 truncated, over the
  // perimeter of adhesion. A 12" joist's depth is its highest node + 1.5:
  // 11.875 for the built-in templates.
  struct row {
    const char* depth;
    long double d;
    const char* from;
    const char* to;
    end_type end;
    // Whether the left, respectively right, glue check should carry the bonus. A gusset measured
    // from one end never gives it at the other.
    bool left;
    bool right;
    // Defaults for the rows that only vary the gusset: a 10' span and no trims.
    const char* span = "10'";
    const char* left_trim = "0";
    const char* right_trim = "0";
  };
  const row table[] = {
      {"12\"", 11.875L, "0", "2'", end_type::left, true, false},
      {"12\"", 11.875L, "0", "22.75", end_type::left, true, false},  // 10 in past 12.75
      {"12\"", 11.875L, "0", "22.74", end_type::left, false, false},
      {"12\"", 11.875L, "1", "3'", end_type::left, false, false},  // not from the end
      {"12\"", 11.875L, "0", "22.75", end_type::right, false, true},
      {"12\"", 11.875L, "0", "22.74", end_type::right, false, false},
      {"16\"", 16, "0", "2'", end_type::left, true, false},
      // Reaching exactly 10 in past the end section as typed, whatever the
      // binary sum of a decimal position and trim: 22.65" + 0.1" is
      // 22.75" - 1.4e-15, 119.9" - 22.65" is 97.25" + 7e-15.
      {"12\"", 11.875L, "0", "22.65", end_type::left, true, false, "119.9", "0.1", "0"},
      {"12\"", 11.875L, "0", "22.05", end_type::left, true, false, "119.3", "0.7", "0"},
      {"12\"", 11.875L, "0", "22.65", end_type::right, false, true, "119.9", "0", "0.1"},
      {"12\"", 11.875L, "0", "22.05", end_type::right, false, true, "119.3", "0", "0.7"},
      {"12\"", 11.875L, "0", "22.64", end_type::left, false, false, "119.9", "0.1", "0"},
  };
  for (const row& r : table) {
    SCOPED_TRACE(std::string(r.depth) + " " + r.from + " to " + r.to + ", span " + r.span + ", trims " +
                 r.left_trim + " and " + r.right_trim);
    auto joist = joist_with(specs(gusset(r.from, r.to, r.end)), r.depth, r.span);
    joist->set_left_trim(r.left_trim);
    joist->set_right_trim(r.right_trim);
    joist->regenerate("");
    // The expectation is computed in long double, as the engine's inputs are, and only the sum is
    // narrowed to double for the comparison.
    const long double n = std::trunc((r.d - 3) / 3);
    const long double bonus = 212 * n / (r.d - 3) / joist->perimeter_of_adhesion();
    const double plain = static_cast<double>(joist->shear_stress_allowable());
    for (const auto& pass : joist->passes()) {
      // Every pass must carry an end-section check. Both of its glue allowables are compared, so a
      // bonus applied at the wrong end fails too.
      const auto* check = find_post_processor<structure::post_processor_end_section>(*pass);
      ASSERT_NE(check, nullptr);
      EXPECT_DOUBLE_EQ(check->allowable_shear_in_glue_left(),
                       r.left ? static_cast<double>(plain + bonus) : plain);
      EXPECT_DOUBLE_EQ(check->allowable_shear_in_glue_right(),
                       r.right ? static_cast<double>(plain + bonus) : plain);
    }
  }
}

// A gusset placed over [0, 24] of the 4' ladder, so that its steps can be
// run on frames of their own.
struct placed_gusset {
  // Members are initialised in declaration order, so the joist and the ladder frame both exist
  // before the constructor body calls apply.
  std::unique_ptr<brindlast::brindlast> joist = joist_fixture::make_joist("12\"", "4'");
  std::unique_ptr<structure::plane_frame> frame = ladder();
  brindlast::gusset spec;

  // The default "2'" places the gusset over [0, 24]. The splice-plate test passes "4'" for [0,
  // 48].
  explicit placed_gusset(const std::string& to = "2'") {
    spec.set_from("0");
    spec.set_to(to);
    spec.apply(*frame, *joist, brindlast::pass_code_d, 3);
  }
};

TEST_F(GussetTest, MembersWithinOneAndAHalfInchAreWidenedWithOneSharedSection) {
  auto joist = joist_fixture::make_joist("12\"", "4'");
  auto frame = ladder();
  // 25.5 is exactly 1.5 in past the gusset's end at 24, so a member reaching it is widened. At
  // 25.6 the member is not.
  const std::uint32_t near = add_node(*frame, 25.5, 5);
  const std::uint32_t far = add_node(*frame, 25.6, 5);
  const std::uint32_t reaches = add_member(*frame, 1, near, "weba");
  const std::uint32_t passes = add_member(*frame, 1, far, "weba");
  brindlast::gusset spec;
  spec.set_from("0");
  spec.set_to("2'");
  spec.apply(*frame, *joist, brindlast::pass_code_d, 3);

  // Eight nodes are the ladder's six plus the two added above, so apply made no new node at 0 or
  // at 24.
  ASSERT_EQ(frame->nodes_count(), 8u);  // the four positions had nodes
  EXPECT_EQ(frame->member_at(0).cross_section_id(), "gusset-2x4");  // bottom 0-24
  EXPECT_EQ(frame->member_at(1).cross_section_id(), "2x4");         // bottom 24-48
  EXPECT_EQ(frame->member_at(2).cross_section_id(), "gusset-2x4");  // top 0-24
  EXPECT_EQ(frame->member_at(3).cross_section_id(), "2x4");
  EXPECT_EQ(frame->member_at(reaches).cross_section_id(), "gusset-2x4");
  EXPECT_EQ(frame->member_at(passes).cross_section_id(), "2x4");
  // Two sections in all: the original 2x4 and one gusset section shared by every widened member,
  // not one copy per member.
  EXPECT_EQ(std::distance(frame->cross_sections_begin(), frame->cross_sections_end()), 2);
  // Outside the dl passes there is no note.
  EXPECT_EQ(frame->messages_begin(), frame->messages_end());
}

// A W section is refused with the same message whether the frame holds it or only names its id.
TEST_F(GussetTest, OnlyRectangularSectionsAreWidened) {
  auto joist = joist_fixture::make_joist("12\"", "4'");
  for (const bool missing : {false, true}) {
    auto frame = ladder();
    if (!missing) {
      structure::cross_section_w shape;
      shape.set_id("W8x10");
      frame->add_cross_section(shape);
    }
    frame->member_at(0).set_cross_section_id("W8x10");
    brindlast::gusset spec;
    EXPECT_EQ(error_text([&] { spec.apply(*frame, *joist, brindlast::pass_code_dl, 3); }),
              "Gussets may only be applied to rectangular cross sections");
  }
}

// Of the two plates inside, only the narrower one, at (24, 0), gets the 318 bonus; the one at (0,
// 10) gets none. The plate at (48, 0) lies outside and also gets none.
TEST_F(GussetTest, NarrowTrussPlatesInsideGetTheBonus) {
  auto joist = joist_fixture::make_joist("12\"", "4'");
  auto frame = ladder();
  auto& narrow = add_plate(*frame, 1, 2.9);   // (24, 0)
  auto& wide = add_plate(*frame, 3, 3.0);     // (0, 10)
  auto& outside = add_plate(*frame, 2, 2.9);  // (48, 0)
  brindlast::gusset spec;
  spec.apply(*frame, *joist, brindlast::pass_code_d, 3);
  EXPECT_EQ(narrow.gusset_bonus(), 318.0);
  EXPECT_EQ(wide.gusset_bonus(), 0);
  EXPECT_EQ(outside.gusset_bonus(), 0);
}

// A gusset whose end or start is typed at a node covers the node's plate,
// whatever the binary sum of a decimal position and trim: 23.9" + 0.1" is
// 24" - 1.4e-15, 23.1" + 0.9" is 24" + 1.4e-15.
TEST_F(GussetTest, AnEndTypedAtANodeCoversItsPlate) {
  struct row {
    const char* from;
    const char* to;
    const char* trim;
    bool start_at_node;  // else its end
  };
  // Each row resolves to a position summed from a decimal text and the left trim. The sum must
  // land on the node at 24 exactly, so the plate at (24, 0) is covered from either side of it.
  for (const row& r : {row{"0", "23.9", "0.1", false}, row{"0", "23.1", "0.9", false}, row{"0", "24", "0", false},
                       row{"23.1", "4'", "0.9", true}}) {
    SCOPED_TRACE(std::string(r.from) + " to " + r.to + " with a left trim of " + r.trim);
    auto joist = joist_fixture::make_joist("12\"", "4'");
    joist->set_left_trim(r.trim);
    auto frame = ladder();
    auto& narrow = add_plate(*frame, 1, 2.9);  // (24, 0)
    brindlast::gusset spec;
    spec.set_from(r.from);
    spec.set_to(r.to);
    spec.apply(*frame, *joist, brindlast::pass_code_d, 3);
    // The end that was typed at the node must read exactly 24 after apply.
    EXPECT_EQ(r.start_at_node ? spec.start_position() : spec.end_position(), 24);
    EXPECT_EQ(narrow.gusset_bonus(), 318.0);
  }
}

// Worked: at x = 15 the shorter run is 15, so k = 5, q = 445, vlaa = 100 + 445 / 20 = 122.25 and
// tension = 1000 + 445 / 2 = 1222.5. At 20 and 24 the run is capped at 18, giving k = 6 and q =
// 534. At 11.9 and 36.1 the shorter run is below 12, so nothing is gained.
TEST_F(GussetTest, SplicePlatesGainTheNailsAlongTheShorterRun) {
  // Over [0, 48]: k = run / 3 with the run in whole inches, at least 12
  // and at most 18; q = 89 k; vlaa gains q / (length width), the allowable
  // tension q / width.
  const placed_gusset placed("4'");
  struct row {
    double x;
    double q;
  };
  const row table[] = {{11.9, 0}, {12, 356}, {15, 445}, {20, 534}, {24, 534}, {36, 356}, {36.1, 0}};
  for (const row& r : table) {
    SCOPED_TRACE(r.x);
    structure::plane_frame frame;
    const std::uint32_t n = add_node(frame, r.x, 0);
    structure::splice_plate_tpi95 splice;
    splice.set_length(10);
    splice.set_width(2);
    splice.set_vlaa(100);
    splice.set_allowable_tension(1000);
    frame.node_at(n).set_splice_plate(splice);
    // Only the spec's resolved range from placed is used. The frame here is separate and holds the
    // single node.
    placed.spec.apply_to_splice_plate(frame.node_at(n));
    const auto& after = dynamic_cast<const structure::splice_plate_tpi95&>(*frame.node_at(n).splice_plate());
    EXPECT_DOUBLE_EQ(after.vlaa(), 100 + r.q / 20);
    EXPECT_DOUBLE_EQ(after.allowable_tension(), 1000 + r.q / 2);
  }
}

TEST_F(GussetTest, NailsByNailingLength) {
  // Gusset over [0, 24]. Two nails per whole 3 in of the nailed length,
  // which counts at most 12 in.
  const placed_gusset placed;
  struct row {
    const char* what;
    double from_x, from_y, to_x, to_y;
    bool node_is_from;
    bool far_plate;
    std::uint32_t nails;
  };
  // For example, 11.9 in holds three whole 3 in, giving 6 nails. 20 in is capped at 12, giving 8.
  // With a plate at the far end, 12 in is halved to 6, giving 4.
  const row table[] = {
      // Wholly inside: the length, half of it when the far end has a plate.
      {"2.9 in", 4, 0, 4, 2.9, true, false, 0},
      {"3 in", 4, 0, 4, 3, true, false, 2},
      {"6 in", 4, 0, 4, 6, true, false, 4},
      {"11.9 in", 4, 0, 4, 11.9, true, false, 6},
      {"12 in", 4, 0, 4, 12, true, false, 8},
      {"20 in", 4, 0, 4, 20, true, false, 8},
      {"12 in, far plate", 4, 0, 4, 12, true, true, 4},
      {"12 in at its end", 4, 0, 4, 12, false, false, 8},
      // Leaving past the end: the part inside, along the member.
      {"leaving, 4 in", 20, 0, 30, 0, true, false, 2},
      {"leaving sloped, 6 by 4", 18, 0, 30, 8, true, false, 4},  // 7.2 in
      {"leaving, half is less", 14, 0, 26, 0, true, true, 4},    // 10 in, half 6
      // Entering at the start.
      {"entering, 10 in", -2, 0, 10, 0, false, false, 6},
      {"entering, half is less", -2, 0, 10, 0, false, true, 4},
      {"entering at the node", 0, 0, 24, 0, false, false, 8},  // wholly inside
  };
  for (const row& r : table) {
    SCOPED_TRACE(r.what);
    structure::plane_frame frame;
    frame.add_cross_section(advanced_fixture::section_2x4());
    const std::uint32_t a = add_node(frame, r.from_x, r.from_y);
    const std::uint32_t b = add_node(frame, r.to_x, r.to_y);
    add_member(frame, a, b, "weba");
    const std::uint32_t node = r.node_is_from ? a : b;
    if (r.far_plate) add_plate(frame, r.node_is_from ? b : a, 4);
    // The plate at the nailed node is added last, so the plate that gets nailed is this one and
    // never the far one.
    auto& plate = add_plate(frame, node, 4, {0});
    placed.spec.nail_member_plate(frame, frame.node_at(node), **plate.member_plates_begin());
    EXPECT_EQ((*plate.member_plates_begin())->nails(), r.nails);
  }
}

// The node at −1 lies before the gusset's start at 0 and the node at 30 past its end at 24; each
// fails its own position check. The inside node at 10 meets member 0 but not member 1, which runs
// from 12 to 30. The expected texts name the failed condition and its place in joist/gusset, so
// they change with that source.
TEST_F(GussetTest, ConsistencyChecksNameTheGussetSource) {
  const placed_gusset placed;
  structure::plane_frame frame;
  frame.add_cross_section(advanced_fixture::section_2x4());
  const std::uint32_t before = add_node(frame, -1, 0);
  const std::uint32_t inside = add_node(frame, 10, 0);
  const std::uint32_t after = add_node(frame, 30, 0);
  const std::uint32_t other = add_node(frame, 12, 0);
  add_member(frame, before, inside);
  add_member(frame, other, after);
  structure::member_plate grip;
  const auto nail = [&](std::uint32_t node, std::uint32_t member) {
    grip.set_member_id(member);
    return error_text([&] { placed.spec.nail_member_plate(frame, frame.node_at(node), grip); });
  };
  EXPECT_EQ(nail(before, 0), "Runtime failure: (m_start_position <= node_x) Location:joist/gusset(187):");
  EXPECT_EQ(nail(after, 1), "Runtime failure: (node_x <= m_end_position) Location:joist/gusset(188):");
  // A member plate naming a member that does not meet the node.
  EXPECT_EQ(nail(inside, 1), "Runtime failure: (false) Location:joist/gusset(262):");
  EXPECT_EQ(nail(inside, 0), "no exception");
}

TEST_F(GussetTest, CheckLengthComparesThePositionsAsEntered) {
  auto joist = joist_fixture::make_joist("12\"", "10'");
  // Both reports begin with a newline and are appended to whatever message is passed in. An
  // in-range gusset appends nothing.
  const std::string beyond = "\n  One or more gussets extends beyond the length of the joist.";
  const std::string negative = "\n  One or more gussets has a negative position.";
  struct row {
    const char* from;
    const char* to;
    std::string reported;
  };
  // The span is 120 in. "10'" ends exactly there and is taken, while "10'1" at 121 goes beyond.
  // With end_type::right, "-1" still reads as a negative position. The spec is never applied, so
  // the positions are compared as entered.
  const row table[] = {
      {"0", "10'", ""}, {"0", "10'1", beyond}, {"11'", "12'", beyond}, {"-1", "2'", negative},
  };
  for (const row& r : table) {
    std::string message = "start";
    gusset(r.from, r.to, end_type::right)->check_length(*joist, message);
    EXPECT_EQ(message, "start" + r.reported) << r.from << " to " << r.to;
  }
}

}  // namespace
