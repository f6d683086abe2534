// Multiple plies and the flipped joist: sections, plates and the end
// section of regenerated joists, the ply count's limits, and the flip of
// the chord lines with its toggle.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "analysis/structure_post_processor_end_section.h"
#include "common/error_text.h"
#include "joist/find_post_processor.h"
#include "joist/flip.h"
#include "joist/gusset.h"
#include "joist/multiple_ply.h"
#include "joist/pass_codes.h"
#include "advanced_fixture.h"
#include "stdplus/ini_mem.h"

namespace {

using advanced_fixture::add_node;
using advanced_fixture::add_plate;
using advanced_fixture::Advanced;
using advanced_fixture::count_message;
using advanced_fixture::joist_with;
using advanced_fixture::kinds_of;
using advanced_fixture::pass_named;
using advanced_fixture::specs;
using test_support::error_text;

// Builds a multiple-ply spec with the given count; set_plies refuses counts below two, so callers
// pass at least 2 or the helper throws.
std::unique_ptr<brindlast::multiple_ply> plies(unsigned count) {
  auto spec = std::make_unique<brindlast::multiple_ply>();
  spec->set_plies(count);
  return spec;
}

// The dynamic_cast to a reference throws std::bad_cast if the section is not rectangular, and the
// lookup result is dereferenced, so the id must exist in the pass.
const structure::cross_section_rectangle& rectangle(const structure::system& pass,
                                                    const std::string& id) {
  return dynamic_cast<const structure::cross_section_rectangle&>(*pass.find_cross_section(id));
}

// Each pass of the joist against the same pass of the joist without
// modifications: the "2x4" and every truss plate are `factor` times as wide.
void expect_scaled(const brindlast::brindlast& joist, const brindlast::brindlast& plain,
                   double factor) {
  // Passes are paired by index, so both joists must regenerate the same passes in the same order.
  ASSERT_EQ(joist.passes().size(), plain.passes().size());
  for (std::size_t i = 0; i < joist.passes().size(); ++i) {
    const structure::plane_frame& pass = *joist.passes()[i];
    const structure::plane_frame& reference = *plain.passes()[i];
    SCOPED_TRACE(pass.name());
    const auto& section = rectangle(pass, "2x4");
    // With factor 2: width 7, area 10.5, moment of inertia 7 × 1.5³ / 12 = 1.96875, and sx 7 ×
    // 2.25 / 6 = 2.625; the height stays 1.5 because plies add only to the width.
    const double w = 3.5 * factor;
    EXPECT_EQ(section.width(), w);
    EXPECT_EQ(section.height(), 1.5);
    EXPECT_DOUBLE_EQ(section.area_cross_section(), w * 1.5);
    EXPECT_DOUBLE_EQ(section.moment_of_inertia_z(), w * 1.5 * 1.5 * 1.5 / 12);
    EXPECT_DOUBLE_EQ(section.sx(), w * 1.5 * 1.5 / 6);

    ASSERT_EQ(pass.nodes_count(), reference.nodes_count());
    int plates = 0;
    for (std::uint32_t n = 0; n < pass.nodes_count(); ++n) {
      const auto* plate = dynamic_cast<const structure::plate_tpi95*>(pass.node_at(n).plate());
      const auto* before =
          dynamic_cast<const structure::plate_tpi95*>(reference.node_at(n).plate());
      // Plates are compared node by node, so scaling must keep every plate on the same node and
      // add or drop none.
      ASSERT_EQ(plate == nullptr, before == nullptr);
      if (!plate) continue;
      ++plates;
      // Width, shear length and every embedment area grow with the factor, while the plate height
      // is left alone.
      EXPECT_EQ(plate->width(), before->width() * factor);
      EXPECT_EQ(plate->shear_length(), before->shear_length() * factor);
      EXPECT_EQ(plate->chord_embedment_area(), before->chord_embedment_area() * factor);
      EXPECT_EQ(plate->height(), before->height());
      ASSERT_EQ(plate->member_plates_count(), before->member_plates_count());
      for (std::size_t m = 0; m < plate->member_plates_count(); ++m)
        EXPECT_EQ(plate->member_plates_begin()[m]->embedment_area(),
                  before->member_plates_begin()[m]->embedment_area() * factor);
    }
    // Guards against a pass with no plates passing the plate checks without testing anything.
    EXPECT_GT(plates, 0);
  }
}

void expect_end_section_plies(const brindlast::brindlast& joist, int count) {
  // Four bearing lengths, each capacity multiplied by the ply count; with count 2 the 3.5 row
  // expects 7000.
  const structure::post_processor_end_section::bearing_table_type table{
      {1.75L, 3000.0L * count}, {3.5L, 3500.0L * count}, {5.5L, 4000.0L * count},
      {7.25L, 4500.0L * count}};
  for (const auto& pass : joist.passes()) {
    const auto* end = find_post_processor<structure::post_processor_end_section>(*pass);
    ASSERT_NE(end, nullptr);
    EXPECT_EQ(end->plies(), count) << pass->name();
    EXPECT_EQ(end->bearing_table(), table) << pass->name();
  }
}

using MultiplePly = Advanced;

TEST_F(MultiplePly, TwoPliesDoubleTheSectionsAndPlatesOfEveryPass) {
  auto plain = joist_with(specs());
  plain->regenerate("");
  // A default-constructed spec has two plies, so this joist is compared against factor 2.
  auto joist = joist_with(specs(std::make_unique<brindlast::multiple_ply>()));
  joist->regenerate("");
  expect_scaled(*joist, *plain, 2);
  expect_end_section_plies(*joist, 2);

  const std::string note = "- 2 MULTIPLE PLIES HAVE BEEN CONSIDERED";
  // The note is one message of kind 7 on the "DL" pass and is absent from "D" and "L".
  EXPECT_EQ(kinds_of(pass_named(*joist, "DL"), note), std::vector<int>{7});
  EXPECT_TRUE(kinds_of(pass_named(*joist, "D"), note).empty());
  EXPECT_TRUE(kinds_of(pass_named(*joist, "L"), note).empty());
}

TEST_F(MultiplePly, EverySpecScalesAgainAndTheFirstGivesTheEndSectionItsPlies) {
  auto plain = joist_with(specs());
  plain->regenerate("");
  // Specs compound: 3 plies then 2 plies gives a factor of 3 × 2 = 6, yet the end section takes
  // only the first spec's count, 3.
  auto joist = joist_with(specs(plies(3), plies(2)));
  joist->regenerate("");
  expect_scaled(*joist, *plain, 6);
  expect_end_section_plies(*joist, 3);
  const auto& dl = pass_named(*joist, "DL");
  EXPECT_EQ(kinds_of(dl, "- 3 MULTIPLE PLIES HAVE BEEN CONSIDERED"), std::vector<int>{7});
  // Each spec adds its own note, so both counts appear on "DL".
  EXPECT_EQ(kinds_of(dl, "- 2 MULTIPLE PLIES HAVE BEEN CONSIDERED"), std::vector<int>{7});
}

TEST_F(MultiplePly, OnePlyFromAFileScalesNothing) {
  stdplus::ini_mem document;
  // Reading from the document accepts a count of 1, which set_plies refuses, so a factor-1 spec
  // can only be made this way.
  document.set("Advanced/0", "Plies", "1");
  auto one = std::make_unique<brindlast::multiple_ply>();
  one->read(document, "Advanced/0");
  ASSERT_EQ(one->plies(), 1u);
  auto plain = joist_with(specs());
  plain->regenerate("");
  auto joist = joist_with(specs(std::move(one)));
  joist->regenerate("");
  // Factor 1 leaves every width and plate as in the plain joist, but the end section and note
  // still report one ply.
  expect_scaled(*joist, *plain, 1);
  expect_end_section_plies(*joist, 1);
  EXPECT_EQ(kinds_of(pass_named(*joist, "DL"), "- 1 MULTIPLE PLIES HAVE BEEN CONSIDERED"),
            std::vector<int>{7});
}

TEST_F(MultiplePly, TheGussetWidensTheSectionThatThePliesWidened) {
  auto gusset = std::make_unique<brindlast::gusset>();  // 0" to 2' from left
  auto joist = joist_with(specs(std::move(gusset), std::make_unique<brindlast::multiple_ply>()));
  // The gusset is listed first, but the multiple-ply spec ends up at index 0 and is applied first.
  ASSERT_EQ(joist->advanced(0)->type_id(), brindlast::multiple_ply::id);  // applied first
  joist->regenerate("");
  for (const auto& pass : joist->passes())
    EXPECT_EQ(rectangle(*pass, "gusset-2x4").width(), 2 * 3.5 + 1.5) << pass->name();
}

TEST_F(MultiplePly, SetPliesRefusesFewerThanTwo) {
  brindlast::multiple_ply spec;
  EXPECT_EQ(spec.plies(), 2u);
  EXPECT_EQ(spec.description(), "2 plies");
  // A refused value throws and leaves the previous count of 2 in place.
  for (unsigned refused : {0u, 1u}) {
    EXPECT_EQ(error_text([&] { spec.set_plies(refused); }), "invalid property value");
    EXPECT_EQ(spec.plies(), 2u);
  }
  spec.set_plies(3);
  EXPECT_EQ(spec.description(), "3 plies");
  // Any count from 2 upward is accepted here; 12 is stored as given.
  spec.set_plies(12);  // no upper bound here; the dialog offers 2 and 3
  EXPECT_EQ(spec.plies(), 12u);
}

TEST_F(MultiplePly, SectionsInIdOrderUntilOneIsNotRectangular) {
  auto frame = advanced_fixture::ladder();
  structure::cross_section_w shape;
  // Sections are handled in id order, so "2x4" is widened before "W8x10" is reached and rejected.
  shape.set_id("W8x10");  // after "2x4" in id order
  frame->add_cross_section(shape);
  brindlast::brindlast joist;
  EXPECT_EQ(error_text([&] {
              brindlast::multiple_ply().apply(*frame, joist, brindlast::pass_code_d, 3);
            }),
            "multiple-ply only supports rectangular cross sections");
  // The throw does not undo earlier work: "2x4" keeps its doubled width, 2 × 3.5 = 7.
  EXPECT_EQ(rectangle(*frame, "2x4").width(), 7);
}

TEST_F(MultiplePly, SplicePlatesWidenAndNodesWithoutPlatesAreSkipped) {
  structure::plane_frame frame;
  const std::uint32_t spliced = add_node(frame, 10, 0);
  // The middle node has no plate at all and must simply be skipped.
  add_node(frame, 20, 0);
  const std::uint32_t plated = add_node(frame, 30, 0);
  structure::splice_plate_tpi95 splice;
  splice.set_width(2);
  splice.set_length(8);
  frame.node_at(spliced).set_splice_plate(splice);
  add_plate(frame, plated, 2.5).set_shear_length(4);
  brindlast::brindlast joist;
  brindlast::multiple_ply spec;
  spec.set_plies(3);
  // Three plies scale the splice plate from 2 to 6 and the truss plate from 2.5 to 7.5; the splice
  // length of 8 is not scaled.
  spec.apply(frame, joist, brindlast::pass_code_d, 6);
  EXPECT_EQ(frame.node_at(spliced).splice_plate()->width(), 6);
  EXPECT_EQ(frame.node_at(spliced).splice_plate()->length(), 8);
  EXPECT_EQ(frame.node_at(plated).plate()->width(), 7.5);
  // Only the dl passes carry the note.
  EXPECT_EQ(frame.messages_begin(), frame.messages_end());
}

using Flip = Advanced;

TEST_F(Flip, SwapsTheChordLinesAndMirrorsThePlates) {
  auto joist = joist_with(specs(std::make_unique<brindlast::flip>()));
  std::unique_ptr<structure::plane_frame> stock;
  // build_model yields the frame before the flip runs, and a copy is flipped so the two can be
  // compared node by node.
  joist->build_model("", stock);
  ASSERT_NE(stock, nullptr);
  structure::plane_frame flipped(*stock);
  brindlast::flip().apply(flipped, *joist, brindlast::pass_code_dl, 2);
  int moved = 0;
  for (std::uint32_t n = 0; n < stock->nodes_count(); ++n) {
    const structure::node& before = stock->node_at(n);
    const structure::node& after = flipped.node_at(n);
    // In this joist the chords lie at 0 and 10.375, so each node moves to the other line while x
    // stays.
    EXPECT_EQ(after.y(), before.y() == 0 ? 10.375 : 0) << n;
    EXPECT_EQ(after.x(), before.x());
    ASSERT_EQ(after.plate() == nullptr, before.plate() == nullptr);
    if (!before.plate()) continue;
    // The plate is mirrored about the node: the new top is minus the old top minus the height, so
    // the plate covers the same band on the other side.
    EXPECT_EQ(after.plate()->top(), -before.plate()->top() - before.plate()->height()) << n;
    EXPECT_EQ(after.plate()->height(), before.plate()->height());
    ++moved;
  }
  EXPECT_GT(moved, 0);
  // The direct apply used the "DL" pass code, so this frame carries the upside-down note.
  EXPECT_EQ(kinds_of(flipped,
                     "- Product application is upside down; This design is not endorsed by "
                     "Brindlast Corporation."),
            std::vector<int>{7});

  // Every pass of the regenerated joist is flipped; only "DL" has the note.
  joist->regenerate("");
  for (const auto& pass : joist->passes()) {
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n)
      EXPECT_TRUE(n->y() == 0 || n->y() == 10.375) << pass->name();
    EXPECT_EQ(count_message(*pass,
                            "- Product application is upside down; This design is not endorsed "
                            "by Brindlast Corporation."),
              pass->name() == "DL" ? 1 : 0);
  }
}

TEST_F(Flip, PlateTopAndANodeBetweenTheChords) {
  structure::plane_frame frame;
  const std::uint32_t low = add_node(frame, 0, 0);
  const std::uint32_t high = add_node(frame, 0, 14.5);
  // Top -2 with height 5 gives a flipped top of -(-2) - 5 = -3.
  add_plate(frame, low, 3).set_top(-2.0);
  frame.node_at(low).plate()->set_height(5.0);
  brindlast::brindlast joist;
  brindlast::flip().apply(frame, joist, brindlast::pass_code_d, 2);
  // The two chord lines come from this frame's nodes, 0 and 14.5, not from the fixture joist.
  EXPECT_EQ(frame.node_at(low).y(), 14.5);
  EXPECT_EQ(frame.node_at(high).y(), 0);
  EXPECT_EQ(frame.node_at(low).plate()->top(), -3.0);

  // Stages other than 2 do nothing.
  brindlast::flip().apply(frame, joist, brindlast::pass_code_d, 3);
  EXPECT_EQ(frame.node_at(low).y(), 14.5);

  // This node lies at 7.25, between the chords, which makes the flip throw.
  add_node(frame, 10, 7.25);
  EXPECT_EQ(error_text([&] { brindlast::flip().apply(frame, joist, brindlast::pass_code_d, 2); }),
            "Cannot flip joist with nodes that are not on top or bottom");
  // The nodes before it have moved.
  EXPECT_EQ(frame.node_at(low).y(), 0);
  EXPECT_EQ(frame.node_at(high).y(), 14.5);
}

TEST_F(Flip, AddingItAgainTakesItAway) {
  brindlast::brindlast joist;
  int fired = 0;
  // Counts every change to the advanced list, removals included.
  joist.set_on_advanced_changed([&](void*) { ++fired; });
  joist.add_advanced(std::make_unique<brindlast::flip>());
  EXPECT_EQ(joist.advanced_count(), 1);
  // Adding a second flip removes the existing one and then throws, so the list goes from 1 back to
  // 0.
  EXPECT_THROW(joist.add_advanced(std::make_unique<brindlast::flip>()), brindlast::single_flip);
  EXPECT_EQ(joist.advanced_count(), 0);
  EXPECT_EQ(fired, 2);  // the add and the removal
  // With the list now empty, the next flip is accepted normally.
  joist.add_advanced(std::make_unique<brindlast::flip>());
  EXPECT_EQ(joist.advanced_count(), 1);

  // The quiet abort of the user interface.
  try {
    // The test requires this same throw to be catchable as stdplus::silent, and the existing flip
    // is again removed.
    joist.add_advanced(std::make_unique<brindlast::flip>());
    ADD_FAILURE() << "added";
  } catch (const stdplus::silent&) {
  }
  EXPECT_EQ(joist.advanced_count(), 0);
}

}  // namespace
