/*
 * Checks the structure model without solving it. The tests cover default values, deep copies of a
 * system and its plates, loads, failures and lookups, and the renumbering that node and member
 * insertion and removal cause in member ends, plate entries and squash links. They also cover
 * id-based material and section lookup, member geometry and stiffness constants, node load totals
 * and reactions, plate ownership, messages, failures, materials and pass code predicates. Each
 * test builds a fixture frame or a few parts by hand and acts through public operations. After any
 * change that shifts positions it calls expect_indexes_are_positions. Errors are compared by their
 * exact text through error_text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_system.h"
#include "common/error_text.h"
#include "model_fixture.h"

namespace {

using namespace structure;
using model_fixture::frame;
using model_fixture::make_member;
using model_fixture::make_member_plate;
using model_fixture::make_node;
using model_fixture::make_wood;

// All bits set: the value a new node or member reports for its index and for ends that have not
// been set.
constexpr std::uint32_t unset = static_cast<std::uint32_t>(-1);

using test_support::error_text;

// The member ids of a plate's member plates, in list order.
std::vector<std::uint32_t> member_ids(const structure::plate& p) {
  std::vector<std::uint32_t> ids;
  for (auto it = p.member_plates_begin(); it != p.member_plates_end(); ++it)
    ids.push_back((*it)->member_id());
  return ids;
}

// After any insert or remove, every node and member must report its position as its index and
// point back to s. An operation that shifts elements without renumbering the ones behind them
// fails here.
void expect_indexes_are_positions(const structure::system& s) {
  std::uint32_t i = 0;
  for (auto it = s.nodes_begin(); it != s.nodes_end(); ++it, ++i) {
    EXPECT_EQ(it->index(), i);
    EXPECT_EQ(&it->system(), &s);
  }
  i = 0;
  for (auto it = s.members_begin(); it != s.members_end(); ++it, ++i) {
    EXPECT_EQ(it->index(), i);
    EXPECT_EQ(&it->system(), &s);
  }
}

// --- construction ----------------------------------------------------------

TEST(ModelDefaults, NewObjectsHoldDefinedStartValues) {
  const node n;
  EXPECT_EQ(n.index(), unset);
  // -1 means no squash link, as the squash link test below relies on.
  EXPECT_EQ(n.squash_idx(), -1.0);
  EXPECT_FALSE(n.is_restrained());
  EXPECT_EQ(n.x(), 0.0);
  EXPECT_EQ(n.loads_begin(), n.loads_end());
  EXPECT_EQ(n.plate(), nullptr);
  EXPECT_EQ(n.splice_plate(), nullptr);

  const member m;
  EXPECT_EQ(m.from(), unset);
  EXPECT_EQ(m.to(), unset);
  EXPECT_EQ(m.index(), unset);
  EXPECT_EQ(m.in_span_increment(), 1.0);
  EXPECT_EQ(m.beta(), 1.0);
  // Length stays 0 until calculate_length runs.
  EXPECT_EQ(m.length(), 0.0);
  EXPECT_TRUE(m.material_id().empty());
  EXPECT_FALSE(m.laterally_supported());

  // Values without a documented start value start at 0.
  const material_wood wood;
  // The elastic modulus and the parallel-to-grain shear start at 1.0 and Kbe at its own constant,
  // so only values without a set start, such as Emin, start at 0.
  EXPECT_EQ(wood.elastic_modulus(), 1.0);
  EXPECT_EQ(wood.allowable_shear_parallel_to_grain(), 1.0);
  EXPECT_EQ(wood.Kbe(), 0.439);
  EXPECT_EQ(wood.Emin(), 0.0);
  const material_steel steel;
  EXPECT_EQ(steel.Fy(), 0.0);
  EXPECT_EQ(steel.Fv(), 0.0);
  const cross_section_rectangle rectangle;
  EXPECT_TRUE(rectangle.id().empty());
  EXPECT_EQ(rectangle.width(), 0.0);
  EXPECT_EQ(rectangle.nominal_width(), 0u);
  const cross_section_w w;
  EXPECT_EQ(w.d_over_Af(), 0.0L);
  const plate_tpi95 p;
  EXPECT_EQ(p.width(), 0.0);
  EXPECT_EQ(p.top(), 0.0);
  EXPECT_EQ(p.member_plates_count(), 0u);

  const frame f;
  // count starts at 1 while spacing and x offset start at 0, and a new system is not analysed.
  EXPECT_EQ(f.count(), 1);
  EXPECT_EQ(f.pass_code(), 0);
  EXPECT_EQ(f.spacing(), 0.0L);
  EXPECT_EQ(f.x_offset(), 0.0L);
  EXPECT_FALSE(f.analysed());
}

// Points keep the values that are only carried between documents in a
// block of their own; they read as any other value, are copied with the
// point and start at 0.
TEST(InSpanPoints, CarriedValuesReadBackAndCopyWithThePoint) {
  in_span p;
  EXPECT_EQ(p.Fb_CD(), 0.0);
  EXPECT_EQ(p.E_Ci(), 0.0);
  p.set_Fb_CD(1.15);
  // A stored -0.0 compares equal to 0.0, so only std::signbit shows whether the sign survives
  // storage and copying.
  p.set_E_Ci(-0.0);
  p.set_fb(1234.5);
  p.set_moment(7.0);
  EXPECT_EQ(p.Fb_CD(), 1.15);
  EXPECT_TRUE(std::signbit(p.E_Ci()));
  EXPECT_EQ(p.fb(), 1234.5);
  EXPECT_EQ(p.Fbrg_Cb(), 0.0);

  in_span copy(p);
  in_span assigned;
  assigned = p;
  // Changing the source after copying shows that the copy and the assigned object hold values of
  // their own.
  p.set_Fb_CD(2.0);  // the copies keep their own values
  for (const in_span* q : {&copy, &assigned}) {
    EXPECT_EQ(q->Fb_CD(), 1.15);
    EXPECT_TRUE(std::signbit(q->E_Ci()));
    EXPECT_EQ(q->fb(), 1234.5);
    EXPECT_EQ(q->moment(), 7.0);
  }
  // A negative zero is a value of its own too.
  in_span zero;
  zero.set_Fv_CM(-0.0);
  EXPECT_TRUE(std::signbit(zero.Fv_CM()));
  zero.set_Fv_CM(0.0);
  EXPECT_FALSE(std::signbit(zero.Fv_CM()));
}

// A component that belongs to no system fails as soon as it must reach one. absolute_x checks at
// one place and from_node and material at another, and the text names the failed check and its
// place.
TEST(Component, UnattachedComponentFailsWithItsLocation) {
  const node n;
  EXPECT_EQ(error_text([&] { (void)n.absolute_x(); }),
            "Runtime failure: (m_system) Location:analysis/structure_component(35):");
  const member m;
  EXPECT_EQ(error_text([&] { (void)m.from_node(); }),
            "Runtime failure: (m_system) Location:analysis/structure_component(29):");
  EXPECT_EQ(error_text([&] { (void)m.material(); }),
            "Runtime failure: (m_system) Location:analysis/structure_component(29):");
}

// A visitor for node& applied to a const node throws rather than doing nothing. A visitor for the
// base basic_material_wood is not matched by a material_wood, because dispatch goes by the exact
// class, and the error text names that class.
TEST(Visitors, DispatchOnTheExactClassAndConstness) {
  struct node_visitor : stdplus::visitor<node> {
    int visits = 0;
    void visit(node&) override { ++visits; }
  };
  struct const_node_visitor : stdplus::visitor<const node> {
    int visits = 0;
    void visit(const node&) override { ++visits; }
  };
  struct wood_base_visitor : stdplus::visitor<basic_material_wood> {
    void visit(basic_material_wood&) override {}
  };

  node n;
  const node& read_only = n;
  node_visitor by_node;
  n.accept(by_node);
  EXPECT_EQ(by_node.visits, 1);
  EXPECT_THROW(read_only.accept(by_node), std::runtime_error);

  const_node_visitor by_const_node;
  read_only.accept(by_const_node);
  EXPECT_EQ(by_const_node.visits, 1);

  material_wood wood;
  wood_base_visitor by_base;
  const std::string text = error_text([&] { wood.accept(by_base); });
  EXPECT_NE(text.find("host-type=\"structure::material_wood\""), std::string::npos) << text;
}

// --- copy ----------------------------------------------------------------------

TEST(SystemCopy, CopyIsSelfContained) {
  frame source;
  model_fixture::build_two_bay_frame(source);
  std::ostringstream log_stream;
  // A log is set on the source to show that the copy does not take it: the copy falls back to
  // std::clog.
  source.set_log(&log_stream);
  source.add_message("note", structure::system::priority_notes);
  source.add_failure(member_failure(source.member_at(1), "too long"));
  model_fixture::counting_check check;
  source.add_post_processor(check);
  source.set_analysed(true);

  // clone is reached through the base type, and the dynamic_cast checks that the copy is still a
  // frame.
  const std::unique_ptr<structure::system> copy(source.clone());
  ASSERT_NE(dynamic_cast<frame*>(copy.get()), nullptr);
  expect_indexes_are_positions(*copy);
  ASSERT_EQ(copy->nodes_count(), 3u);
  ASSERT_EQ(copy->members_count(), 2u);

  // The plate of the copied node sees the copy, and owns new member plates.
  structure::plate* copied_plate = copy->node_at(1).plate();
  ASSERT_NE(copied_plate, nullptr);
  EXPECT_NE(copied_plate, source.node_at(1).plate());
  EXPECT_EQ(&copied_plate->system(), copy.get());
  EXPECT_EQ(&source.node_at(1).plate()->system(), &source);
  EXPECT_EQ(member_ids(*copied_plate), (std::vector<std::uint32_t>{0, 1}));
  // The first entries are compared as pointers, so different addresses mean the member plates were
  // copied, not shared.
  EXPECT_NE(*copied_plate->member_plates_begin(), *source.node_at(1).plate()->member_plates_begin());
  EXPECT_NE(dynamic_cast<plate_tpi95*>(copied_plate), nullptr);

  // Members look their material up in the copy, not in the source.
  EXPECT_EQ(&copy->member_at(0).material(), copy->find_material("wood"));
  EXPECT_NE(copy->find_material("wood"), source.find_material("wood"));
  EXPECT_EQ(copy->member_at(0).elastic_modulus(), 1.6e6);
  EXPECT_EQ(copy->member_at(1).cross_section().width(), 3.5);

  // Loads are copies with the same values.
  EXPECT_EQ(copy->node_at(1).loads_begin()->force_y(), -100);
  const member& copied_member = copy->member_at(1);
  ASSERT_EQ(copied_member.loads_end() - copied_member.loads_begin(), 2);
  // Different pointers with the same local_x 30 show that member loads are copied, not shared.
  EXPECT_NE(*copied_member.loads_begin(), *source.member_at(1).loads_begin());
  EXPECT_EQ(dynamic_cast<const load_concentrated&>(**copied_member.loads_begin()).local_x(), 30);

  // Pass data, messages, failures and checks travel; the log does not.
  EXPECT_EQ(copy->name(), "DL");
  EXPECT_EQ(copy->pass_code(), 0x03);
  EXPECT_EQ(copy->x_offset(), -2.5L);
  EXPECT_EQ(copy->count(), 3);
  EXPECT_EQ(copy->spacing(), 16.0L);
  EXPECT_TRUE(copy->analysed());
  EXPECT_EQ(copy->messages_end() - copy->messages_begin(), 1);
  ASSERT_EQ(copy->failures_end() - copy->failures_begin(), 1);
  // The stored failure is a new object carrying the same message.
  EXPECT_NE(*copy->failures_begin(), *source.failures_begin());
  EXPECT_EQ((*copy->failures_begin())->message(), "too long");
  EXPECT_EQ(copy->post_processors_end() - copy->post_processors_begin(), 1);
  EXPECT_EQ(&copy->log(), &std::clog);
  EXPECT_EQ(&source.log(), &log_stream);
  // absolute_x adds the system's x_offset, 120 + (-2.5) = 117.5, which shows that the copied node
  // reaches the copied pass data.
  EXPECT_EQ(copy->node_at(2).absolute_x(), 117.5L);

  // Changing the copy leaves the source alone.
  copy->node_at(1).set_x(61);
  copy->node_at(1).plate()->remove_member_plate(0);
  copy->remove_member(1);
  EXPECT_EQ(source.node_at(1).x(), 60);
  EXPECT_EQ(member_ids(*source.node_at(1).plate()), (std::vector<std::uint32_t>{0, 1}));
  EXPECT_EQ(source.members_count(), 2u);
}

// Adding a node taken from another system copies it and points the copy's plate at the receiving
// system, while the original plate keeps its own.
TEST(SystemCopy, NodeCopiedIntoAnotherSystemHandsItsPlateThatSystem) {
  frame first;
  frame second;
  first.add_node(make_node(0, 0)).set_plate(plate_tpi95());
  EXPECT_EQ(&first.node_at(0).plate()->system(), &first);
  second.add_node(first.node_at(0));
  EXPECT_EQ(&second.node_at(0).plate()->system(), &second);
}

// --- nodes and members -------------------------------------------------------------

TEST(SystemNodes, AddAndLookUpByPosition) {
  frame f;
  // add_node appends, so each returned node's index is its position.
  EXPECT_EQ(f.add_node(make_node(0, 0)).index(), 0u);
  EXPECT_EQ(f.add_node(make_node(10, 0)).index(), 1u);
  EXPECT_EQ(f.node_at(1).x(), 10);
  // Only the prefix is compared (rfind at 0) because the rest of the text holds a place that the
  // test does not pin.
  const std::string text = error_text([&] { f.node_at(2); });
  EXPECT_EQ(text.rfind("Runtime failure: (index < m_nodes.size()) Location:analysis/structure_system(", 0), 0u)
      << text;
  // Looking up any member in a system without members throws.
  EXPECT_THROW(f.member_at(0), std::runtime_error);
}

// Nodes are kept in order of x, then y. Every member end at or past the insert position moves up
// by one, and ends before it stay.
TEST(SystemNodes, InsertSortedShiftsMemberEndsAndRenumbers) {
  frame f;
  f.add_node(make_node(0, 0));
  f.add_node(make_node(0, 10));
  f.add_node(make_node(120, 0));
  f.add_member(make_member(0, 2));
  f.add_member(make_member(1, 2));

  // Between the ends in x: after both x = 0 nodes.
  node& middle = f.insert_node_sorted(make_node(60, 0));
  EXPECT_EQ(middle.index(), 2u);
  EXPECT_EQ(f.member_at(0).to(), 3u);
  EXPECT_EQ(f.member_at(1).from(), 1u);

  // Same x and y as an existing node: right after it.
  EXPECT_EQ(f.insert_node_sorted(make_node(0, 0)).index(), 1u);
  EXPECT_EQ(f.node_at(2).y(), 10);

  // Left of everything: first, every member end moves up by one.
  EXPECT_EQ(f.insert_node_sorted(make_node(-5, 0)).index(), 0u);
  EXPECT_EQ(f.member_at(0).from(), 1u);
  EXPECT_EQ(f.member_at(0).to(), 5u);
  EXPECT_EQ(f.member_at(1).from(), 3u);
  EXPECT_EQ(f.member_at(1).to(), 5u);
  EXPECT_EQ(f.member_at(0).to_node().x(), 120);
  expect_indexes_are_positions(f);
}

// Two nodes share an x by the place rule, as a template lists its nodes:
// a top chord node a rounding's width (1e-10") left or right of a bottom
// chord node goes in after it, the lower first; a bottom one beside a top
// one before it.
TEST(SystemNodes, InsertSortedTakesARoundingsWidthAsOneX) {
  for (const double offset : {-1e-10, 1e-10}) {
    SCOPED_TRACE(offset);
    frame f;
    f.add_node(make_node(0, 0));
    f.add_node(make_node(60, 0));
    f.add_node(make_node(120, 10));
    // Whichever side the offset falls on, the y 10 node at about 60 goes after (60, 0) at index 2.
    // The y 0 node at about 120 goes before (120, 10) at index 3, which pushes the top node to 4.
    EXPECT_EQ(f.insert_node_sorted(make_node(60 + offset, 10)).index(), 2u);
    EXPECT_EQ(f.insert_node_sorted(make_node(120 + offset, 0)).index(), 3u);
    EXPECT_EQ(f.node_at(4).y(), 10);
    expect_indexes_are_positions(f);
  }
}

TEST(SystemNodes, RemoveNodeTakesItsMembersAndRenumbers) {
  // Nodes 0..3 along x; node 1 is shared by members 0 (0-1) and 1 (1-2);
  // member 2 runs 2-3. Node 2 has a plate gripping members 1 and 2.
  frame f;
  for (double x : {0.0, 40.0, 80.0, 120.0}) f.add_node(make_node(x, 0));
  f.add_member(make_member(0, 1));
  f.add_member(make_member(1, 2));
  f.add_member(make_member(2, 3));
  plate_tpi95 p;
  p.add_member_plate(make_member_plate(1, 1.0));
  p.add_member_plate(make_member_plate(2, 2.0));
  f.node_at(2).set_plate(p);

  // Removing node 1 also removes members 0 and 1, which used it. Only the former member 2 remains,
  // now member 0, and its ends 2 and 3 move down to 1 and 2.
  f.remove_node(1);
  ASSERT_EQ(f.nodes_count(), 3u);
  ASSERT_EQ(f.members_count(), 1u);
  EXPECT_EQ(f.member_at(0).from(), 1u);
  EXPECT_EQ(f.member_at(0).to(), 2u);
  EXPECT_EQ(f.member_at(0).from_node().x(), 80);
  // The plate lost the removed member's entry; the survivor is member 0 now.
  const structure::plate& remaining = *f.node_at(1).plate();
  // The plate entry for removed member 1 is dropped, and the entry for the old member 2 is
  // renumbered to 0. Its area 2.0 shows which entry stayed.
  EXPECT_EQ(member_ids(remaining), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ((*remaining.member_plates_begin())->embedment_area(), 2.0);
  expect_indexes_are_positions(f);
}

// A squash link names its bearing node by position: inserting or removing
// a node keeps every link on the node it named (a fractional link keeps its
// fraction), and a link to a removed node is cleared.
TEST(SystemNodes, SquashLinksFollowTheirNodesThroughInsertAndRemove) {
  // Bottom chord at x = 0, 120, 240; the top nodes above the two ends link
  // to the bearings below them.
  frame f;
  for (double x : {0.0, 120.0, 240.0}) f.add_node(make_node(x, 0));
  f.add_node(make_node(240, 10)).set_squash_idx(2.0);    // node 3 -> node 2
  f.add_node(make_node(250, 10)).set_squash_idx(-1.0);   // node 4, no link
  f.node_at(0).set_squash_idx(3.5);                      // node 0 -> node 3
  // The cast truncates a fractional link, so 3.5 and 4.5 name nodes 3 and 4.
  const auto linked = [&f](std::uint32_t at) -> const node& {
    return f.node_at(static_cast<std::uint32_t>(f.node_at(at).squash_idx()));
  };

  // Left of both bearings: both links move up by one, fraction kept.
  f.insert_node_sorted(make_node(60, 0));
  EXPECT_EQ(f.node_at(4).squash_idx(), 3.0);
  EXPECT_EQ(linked(4).x(), 240);
  EXPECT_EQ(linked(4).y(), 0);
  EXPECT_EQ(f.node_at(0).squash_idx(), 4.5);
  EXPECT_EQ(linked(0).y(), 10);
  EXPECT_EQ(f.node_at(5).squash_idx(), -1.0);

  // Right of every linked node: nothing moves. The new node's own link is
  // read in the numbering before the insert.
  node right = make_node(260, 0);
  right.set_squash_idx(3.0);
  EXPECT_EQ(f.insert_node_sorted(right).squash_idx(), 3.0);
  EXPECT_EQ(f.node_at(4).squash_idx(), 3.0);
  node left = make_node(-10, 0);
  left.set_squash_idx(3.0);
  // (-10, 0) goes in at 0, and its own link 3 moves to 4 like every link already stored. The node
  // that was 4 is now node 5 with link 4.0, which the ASSERT below reads.
  EXPECT_EQ(f.insert_node_sorted(left).squash_idx(), 4.0);
  EXPECT_EQ(linked(0).x(), 240);

  // Removing a node left of a bearing moves its link down; removing the
  // bearing clears the link that named it.
  ASSERT_EQ(f.node_at(5).squash_idx(), 4.0);
  // Before this, the nodes run x -10, 0, 60, 120, (240, 0), (240, 10), (250, 10) and 260. Removing
  // x 60 moves every link above 2 down by one: 4 to 3, 5.5 to 4.5 and 4 to 3.
  f.remove_node(2);  // the node at x = 60
  EXPECT_EQ(f.node_at(4).squash_idx(), 3.0);
  EXPECT_EQ(linked(4).x(), 240);
  EXPECT_EQ(linked(4).y(), 0);
  EXPECT_EQ(f.node_at(1).squash_idx(), 4.5);
  EXPECT_EQ(f.node_at(0).squash_idx(), 3.0);
  // Removing the bearing at index 3 clears the top node's link to it. The link at node 1 moves
  // from 4.5 to 3.5, which truncates to the top node, now at 3.
  f.remove_node(3);  // the bearing at x = 240
  EXPECT_EQ(f.node_at(3).squash_idx(), -1.0);
  EXPECT_EQ(f.node_at(1).x(), 0);
  EXPECT_EQ(linked(1).y(), 10);  // the link to the top node, now node 3
  expect_indexes_are_positions(f);
}

// Removing member 0 drops plate entries that name it and moves higher ids down by one in every
// plate. Node 1's plate goes from {0, 1} to {0}, and node 2's plate goes from {1, 2} to {0, 1}.
TEST(SystemMembers, RemoveMemberRenumbersMemberPlatesEverywhere) {
  frame f;
  model_fixture::build_two_bay_frame(f);
  f.add_node(make_node(180, 0));
  f.add_member(make_member(2, 3));
  plate_tpi95 far_plate;
  far_plate.add_member_plate(make_member_plate(1, 1.0));
  far_plate.add_member_plate(make_member_plate(2, 2.0));
  f.node_at(2).set_plate(far_plate);

  f.remove_member(0);
  EXPECT_EQ(member_ids(*f.node_at(1).plate()), (std::vector<std::uint32_t>{0}));
  EXPECT_EQ(member_ids(*f.node_at(2).plate()), (std::vector<std::uint32_t>{0, 1}));
  ASSERT_EQ(f.members_count(), 2u);
  EXPECT_EQ(f.member_at(0).from(), 1u);
  EXPECT_EQ(f.member_at(1).from(), 2u);
  expect_indexes_are_positions(f);
}

// --- materials and cross sections -----------------------------------------------

TEST(SystemMaterials, AddKeepsTheFirstOfAnId) {
  frame f;
  f.add_material(make_wood("wood", 1.0e6));
  // A second material with the same id is ignored, so the first one, with modulus 1.0e6, stays.
  // Missing ids give nullptr.
  f.add_material(make_wood("wood", 2.0e6));
  EXPECT_EQ(f.find_material("wood")->elastic_modulus(), 1.0e6);
  EXPECT_EQ(f.find_material("steel"), nullptr);
  EXPECT_EQ(f.find_cross_section("2x4"), nullptr);
}

TEST(SystemMaterials, RenameMovesTheMaterialAndItsMembers) {
  frame f;
  model_fixture::build_two_bay_frame(f);
  f.add_material(make_wood("web", 1.2e6));
  f.member_at(1).set_material_id("web");
  const basic_material* before = &f.member_at(0).material();

  // The rename keeps the same object, so the pointer taken before it is still valid. Only members
  // that used the old id take the new one, and member 1 keeps "web".
  basic_material& renamed = f.rename_material_id("wood", "chord");
  EXPECT_EQ(renamed.id(), "chord");
  EXPECT_EQ(f.find_material("wood"), nullptr);
  EXPECT_EQ(f.find_material("chord"), &renamed);
  EXPECT_EQ(f.member_at(0).material_id(), "chord");
  EXPECT_EQ(f.member_at(1).material_id(), "web");
  EXPECT_EQ(&f.member_at(0).material(), &renamed);
  EXPECT_EQ(before->elastic_modulus(), 1.6e6);  // the object itself was kept

  // Renaming to an id that already exists throws and leaves the members and the existing "web"
  // material untouched.
  EXPECT_EQ(error_text([&] { f.rename_material_id("chord", "web"); }),
            "New material id already exists");
  EXPECT_EQ(f.member_at(0).material_id(), "chord");
  EXPECT_EQ(f.find_material("web")->elastic_modulus(), 1.2e6);

  basic_cross_section& section = f.rename_cross_section_id("2x4", "2x4 flat");
  EXPECT_EQ(section.id(), "2x4 flat");
  EXPECT_EQ(f.member_at(1).cross_section_id(), "2x4 flat");
  EXPECT_EQ(&f.member_at(1).cross_section(), &section);
  f.add_cross_section(model_fixture::make_2x4());
  EXPECT_EQ(error_text([&] { f.rename_cross_section_id("2x4", "2x4 flat"); }),
            "New cross section id already exists");
}

TEST(SystemMaterials, RemoveClearsTheMembersIds) {
  frame f;
  model_fixture::build_two_bay_frame(f);
  f.remove_material_id("wood");
  f.remove_cross_section_id("2x4");
  EXPECT_EQ(f.find_material("wood"), nullptr);
  EXPECT_TRUE(f.member_at(0).material_id().empty());
  EXPECT_TRUE(f.member_at(1).cross_section_id().empty());
}

// The id may be handed in as a member's own text, which the operation
// itself changes: every member using it must still follow.
TEST(SystemMaterials, IdTakenFromAMemberReachesEveryMember) {
  frame f;
  model_fixture::build_two_bay_frame(f);

  // The string passed in is member 0's own id, which the rename itself changes. Member 1 still
  // follows, so the old id is read before member 0 is rewritten, and the same holds for the three
  // calls below.
  f.rename_material_id(f.member_at(0).material_id(), "chord");
  EXPECT_EQ(f.member_at(0).material_id(), "chord");
  EXPECT_EQ(f.member_at(1).material_id(), "chord");
  EXPECT_EQ(f.find_material("wood"), nullptr);
  ASSERT_NE(f.find_material("chord"), nullptr);
  EXPECT_EQ(f.find_material("chord")->id(), "chord");

  f.rename_cross_section_id(f.member_at(1).cross_section_id(), "flat");
  EXPECT_EQ(f.member_at(0).cross_section_id(), "flat");
  EXPECT_EQ(f.find_cross_section("2x4"), nullptr);

  f.remove_material_id(f.member_at(0).material_id());
  EXPECT_TRUE(f.member_at(1).material_id().empty());
  EXPECT_EQ(f.find_material("chord"), nullptr);

  f.remove_cross_section_id(f.member_at(0).cross_section_id());
  EXPECT_TRUE(f.member_at(1).cross_section_id().empty());
  EXPECT_EQ(f.find_cross_section("flat"), nullptr);
}

// The material is looked up by id on each access, so both set_material_id and writing through the
// reference that material_id returns switch the modulus at once.
TEST(MemberLookup, ChangingAnIdNeverUsesTheOldMaterial) {
  frame f;
  model_fixture::build_two_bay_frame(f);
  f.add_material(make_wood("stiff", 2.0e6));
  member& m = f.member_at(0);
  EXPECT_EQ(m.elastic_modulus(), 1.6e6);
  m.set_material_id("stiff");
  EXPECT_EQ(m.elastic_modulus(), 2.0e6);
  m.material_id() = "wood";
  EXPECT_EQ(m.elastic_modulus(), 1.6e6);
}

TEST(MemberLookup, MissingIdsAreReportedAndLookedUpAgain) {
  frame f;
  f.add_node(make_node(0, 0));
  f.add_node(make_node(50, 0));
  member& m = f.add_member(make_member(0, 1, "oak", "4x4"));
  // A missing material makes calculate_stiffness_constants throw with the id in the text. After
  // oak is added, the missing section is reported next.
  EXPECT_EQ(error_text([&] { m.calculate_stiffness_constants(); }),
            "Could not find material \"oak\" in structure.");
  f.add_material(make_wood("oak", 1.6e6));
  EXPECT_EQ(error_text([&] { (void)m.area_cross_section(); }),
            "Could not find cross-section \"4x4\" in structure.");
  // The modulus is found now, so an earlier failed lookup is not kept.
  EXPECT_EQ(m.elastic_modulus(), 1.6e6);
}

// --- member operations -----------------------------------------------------------

TEST(MemberGeometry, LengthAndStiffnessConstants) {
  frame f;
  f.add_material(make_wood("wood", 1.6e6));
  structure::cross_section_rectangle section = model_fixture::make_2x4();
  section.set_moment_of_inertia_z(5.359375);
  f.add_cross_section(section);
  f.add_node(make_node(0, 0));
  f.add_node(make_node(30, 40));
  member& m = f.add_member(make_member(0, 1));

  // The 30, 40 components give length 50. The effective length follows the length until it is set,
  // and a set value of 24 survives a new calculate_length.
  m.calculate_length();
  EXPECT_EQ(m.length_component_x(), 30);
  EXPECT_EQ(m.length_component_y(), 40);
  EXPECT_EQ(m.length_component_z(), 0);
  EXPECT_EQ(m.length(), 50);
  EXPECT_EQ(m.effective_length(), 50);
  m.set_effective_length(24);
  m.calculate_length();
  EXPECT_EQ(m.effective_length(), 24);

  m.calculate_stiffness_constants();
  // The axial constant is E A / L = 1.6e6 x 5.25 / 50 = 168000. The flexural Z2 value is 4 E I / L
  // = 4 x 1.6e6 x 5.359375 / 50 = 686000.
  EXPECT_DOUBLE_EQ(m.stiffness_constant_axial(), 168000);
  EXPECT_DOUBLE_EQ(m.stiffness_constant_flexural_Z2(), 686000);
  // beta 0 zeroes both flexural constants and leaves the axial one as it was.
  m.set_beta(0);
  m.calculate_stiffness_constants();
  EXPECT_DOUBLE_EQ(m.stiffness_constant_axial(), 168000);
  EXPECT_EQ(m.stiffness_constant_flexural_Z2(), 0);
  EXPECT_EQ(m.stiffness_constant_flexural_Z4(), 0);

  m.set_total_load(-12);
  m.add_in_span(in_span());
  // reset_outputs clears the length, the stiffness constants and the in-span points. It keeps the
  // set effective length, the increment and the total load, so only reset_effective_length lets
  // calculate_length fill it again.
  m.reset_outputs();
  EXPECT_EQ(m.length(), 0);
  EXPECT_EQ(m.stiffness_constant_axial(), 0);
  EXPECT_EQ(m.in_spans_begin(), m.in_spans_end());
  EXPECT_EQ(m.effective_length(), 24);
  EXPECT_EQ(m.in_span_increment(), 1.0);
  EXPECT_EQ(m.total_load(), -12);
  m.reset_effective_length();
  m.calculate_length();
  EXPECT_EQ(m.effective_length(), 50);
}

TEST(MemberGeometry, EquivalentJointLoadsAreTheRotatedRestrainedActions) {
  // A member sloping at 30-40-50: R rows [cx, cy, 0], [-cy, cx, 0], [0, 0, 1].
  frame f;
  f.add_node(make_node(0, 0));
  f.add_node(make_node(30, 40));
  member& m = f.add_member(make_member(0, 1));
  m.rotation_matrix() = stdplus::array2d(3, 3);
  m.rotation_matrix()(0, 0) = 0.6;
  m.rotation_matrix()(0, 1) = 0.8;
  m.rotation_matrix()(1, 0) = -0.8;
  m.rotation_matrix()(1, 1) = 0.6;
  m.rotation_matrix()(2, 2) = 1;
  // Twelve end actions are given, six at each end. Only the first two forces and the last moment
  // of each end take part in the x, y and moment z results checked below, and the 99 entries
  // appear in none of them.
  m.add_restrained_end_actions(10, 20, 99, 99, 99, 5, -10, 30, 99, 99, 99, -7);

  // Each node gets minus the transposed rotation times its end's actions. At the start, x = -(0.6
  // x 10 - 0.8 x 20) = 10, y = -(0.8 x 10 + 0.6 x 20) = -20 and the moment is -5.
  m.add_equivalent_joint_loads();
  const node& start = f.node_at(0);
  EXPECT_DOUBLE_EQ(start.equivalent_load_x(), -(0.6 * 10 - 0.8 * 20));
  EXPECT_DOUBLE_EQ(start.equivalent_load_y(), -(0.8 * 10 + 0.6 * 20));
  EXPECT_DOUBLE_EQ(start.equivalent_load_moment_z(), -5);
  const node& end = f.node_at(1);
  EXPECT_DOUBLE_EQ(end.equivalent_load_x(), -(0.6 * -10 - 0.8 * 30));
  EXPECT_DOUBLE_EQ(end.equivalent_load_y(), -(0.8 * -10 + 0.6 * 30));
  EXPECT_DOUBLE_EQ(end.equivalent_load_moment_z(), 7);
}

// --- nodes ------------------------------------------------------------------------

TEST(NodeLoads, TotalsAndReactionsTakeTheirComponents) {
  node n;
  load_joint l;
  l.set_force_x(1);
  l.set_force_y(-2);
  l.set_force_z(3);
  l.set_moment_x(10);
  l.set_moment_y(20);
  l.set_moment_z(4);
  n.add_load(l);
  n.add_load(l);
  n.set_equivalent_load_y(0.5);
  n.set_equivalent_load_moment_x(7);

  // The two equal joint loads add to x 2, y -4 and z 6, and the equivalent y of 0.5 makes -3.5.
  // Moment x is only the equivalent 7, moment y stays 0 and moment z is 8.
  n.calculate_total_loads();
  EXPECT_EQ(n.total_load_x(), 2);
  EXPECT_EQ(n.total_load_y(), -3.5);
  EXPECT_EQ(n.total_load_z(), 6);
  EXPECT_EQ(n.total_load_moment_x(), 7);  // the joint loads' moment x is left out
  EXPECT_EQ(n.total_load_moment_y(), 0);
  EXPECT_EQ(n.total_load_moment_z(), 8);

  n.set_restrain_y(true);
  n.set_restrain_rotate_x(true);
  n.set_restrain_rotate_y(true);
  // Only restrained directions get a reaction, equal to minus the joint loads alone. y is -(-4) =
  // 4, not 3.5, and the moments are -20 and -40. Unrestrained x and moment z stay 0.
  n.subtract_joint_loads_from_reactions();
  EXPECT_EQ(n.reaction_x(), 0);
  EXPECT_EQ(n.reaction_y(), 4);
  EXPECT_EQ(n.reaction_moment_x(), -20);
  EXPECT_EQ(n.reaction_moment_y(), -40);
  EXPECT_EQ(n.reaction_moment_z(), 0);
  EXPECT_TRUE(n.is_restrained());
}

TEST(NodeLoads, ResetOutputsKeepsInputsAndClearsPlateResults) {
  node n;
  n.set_surcharge_y(5);
  n.set_has_been_checked(true);
  n.set_bearing_length(3.5);
  n.set_reaction_y(10);
  n.set_displacement_theta_z(0.1);
  n.set_output_fbrg(300);
  plate_tpi95 p;
  p.set_output_shear_ratio(0.7);
  p.set_output_tension_ratio(0.9);
  p.set_output_chord_embedment_ratio(1.2);
  p.set_gusset_bonus(0.25);
  p.add_member_plate(make_member_plate(0, 7.5));
  (*p.member_plates_begin())->set_output_force_ratio(0.8);
  n.set_plate(p);
  splice_plate_tpi95 splice;
  splice.set_output_plate_ratio_left(0.5);
  splice.set_debug_M_left(123);
  n.set_splice_plate(splice);

  // Results are zeroed, while the surcharge, the checked flag and the bearing length stay. On the
  // plates, the output ratios clear but the gusset bonus, the member plate force ratio and the
  // splice debug moment stay.
  n.reset_outputs();
  EXPECT_EQ(n.reaction_y(), 0);
  EXPECT_EQ(n.displacement_theta_z(), 0);
  EXPECT_EQ(n.output_fbrg(), 0);
  EXPECT_EQ(n.surcharge_y(), 5);
  EXPECT_TRUE(n.has_been_checked());
  EXPECT_EQ(n.bearing_length(), 3.5);
  const auto& reset_plate = dynamic_cast<const plate_tpi95&>(*n.plate());
  EXPECT_EQ(reset_plate.output_shear_ratio(), 0);
  EXPECT_EQ(reset_plate.output_tension_ratio(), 0);
  EXPECT_EQ(reset_plate.output_chord_embedment_ratio(), 0);
  EXPECT_EQ(reset_plate.gusset_bonus(), 0.25);
  EXPECT_EQ((*reset_plate.member_plates_begin())->output_force_ratio(), 0.8);
  const auto& reset_splice = dynamic_cast<const splice_plate_tpi95&>(*n.splice_plate());
  EXPECT_EQ(reset_splice.output_plate_ratio_left(), 0);
  EXPECT_EQ(reset_splice.debug_M_left(), 123);
}

// --- plates ----------------------------------------------------------------------

TEST(Plates, FindAndRemoveTakeTheFirstMatch) {
  plate_tpi95 p;
  EXPECT_EQ(p.find_member_plate(0), p.member_plates_end());
  p.add_member_plate(make_member_plate(4, 1.0));
  p.add_member_plate(make_member_plate(5, 2.0));
  p.add_member_plate(make_member_plate(4, 3.0));
  EXPECT_EQ(p.find_member_plate(7), p.member_plates_end());
  // Lookups by member id stop at the first match, so the entry with area 1.0 is found, not the one
  // with 3.0.
  EXPECT_EQ((*p.find_member_plate(4))->embedment_area(), 1.0);

  // Removal takes only the first entry for id 4, which leaves areas 2.0 and 3.0. An id with no
  // entry changes nothing.
  p.remove_member_plate(4);
  ASSERT_EQ(p.member_plates_count(), 2u);
  EXPECT_EQ((*p.member_plates_begin())->embedment_area(), 2.0);
  EXPECT_EQ((*p.find_member_plate(4))->embedment_area(), 3.0);
  p.remove_member_plate(9);  // nothing to remove
  EXPECT_EQ(p.member_plates_count(), 2u);

  // The base plate's reset clears the member plates' force ratios.
  struct bare_plate : structure::plate {
    bare_plate* clone() const override { return new bare_plate(*this); }
    void do_accept(stdplus::base_visitor<void>&) override {}
    void do_accept(stdplus::base_visitor<void>&) const override {}
  } bare;
  bare.add_member_plate(make_member_plate(0, 1.0));
  (*bare.member_plates_begin())->set_output_force_ratio(0.9);
  // Here the base reset zeroes the force ratio, while the plate_tpi95 in the test above kept its
  // 0.8.
  bare.reset_outputs();
  EXPECT_EQ((*bare.member_plates_begin())->output_force_ratio(), 0);
}

TEST(Plates, ClonesOwnNewLiveMemberPlates) {
  plate_tpi95 source;
  source.set_width(3);
  source.set_chord_embedment_area(7.5);
  for (std::uint32_t i = 0; i < 3; ++i) source.add_member_plate(make_member_plate(i, 1.0 + i));

  const structure::plate& as_plate = source;
  // Cloning through the base pointer keeps the plate_tpi95 type and its fields, and makes a new
  // member plate for each entry in the same order.
  std::unique_ptr<structure::plate> copy(as_plate.clone());
  const auto* copy_tpi = dynamic_cast<const plate_tpi95*>(copy.get());
  ASSERT_NE(copy_tpi, nullptr);
  EXPECT_EQ(copy_tpi->width(), 3);
  EXPECT_EQ(copy_tpi->chord_embedment_area(), 7.5);
  ASSERT_EQ(copy->member_plates_count(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    const member_plate* original = *(source.member_plates_begin() + i);
    const member_plate* cloned = *(copy->member_plates_begin() + i);
    EXPECT_NE(original, cloned);
    EXPECT_EQ(cloned->member_id(), i);
    EXPECT_EQ(cloned->embedment_area(), original->embedment_area());
    EXPECT_TRUE(member_plate::is_instance(cloned));
    EXPECT_TRUE(member_plate::is_instance(original));
  }

  const member_plate* gone = *copy->member_plates_begin();
  // Destroying the copy ends its member plates, so the plate owns the entries it clones.
  copy.reset();
  EXPECT_FALSE(member_plate::is_instance(gone));
}

TEST(Plates, SettingAPlateReplacesAndDestroysTheOldOne) {
  frame f;
  node& n = f.add_node(make_node(0, 0));
  plate_tpi95 first;
  first.set_width(3);
  first.add_member_plate(make_member_plate(0, 7.5));
  n.set_plate(first);
  const structure::plate* old_plate = n.plate();
  const member_plate* old_entry = *old_plate->member_plates_begin();

  plate_tpi95 second;
  second.set_width(1);
  // The new plate replaces the old one in the node, takes f as its system, and has no entries.
  n.set_plate(second);
  ASSERT_NE(n.plate(), nullptr);
  EXPECT_EQ(n.plate()->width(), 1);
  EXPECT_EQ(n.plate()->member_plates_count(), 0u);
  EXPECT_EQ(&n.plate()->system(), &f);
  // The entry owned by the replaced plate no longer exists, while the caller's plate passed to the
  // first set_plate still holds its entry.
  EXPECT_FALSE(member_plate::is_instance(old_entry));  // went with the old plate
  EXPECT_TRUE(member_plate::is_instance(*first.member_plates_begin()));  // the caller's stays
}

// --- messages and failures -----------------------------------------------------

TEST(SystemMessages, BearingAdviceIsAddedOnce) {
  frame f;
  f.add_message("first", structure::system::priority_supports);
  // The second call adds nothing once the note has been added. The stored note has priority 9 and
  // comes after the earlier message.
  f.add_bearing_length_message();
  f.add_bearing_length_message();
  ASSERT_EQ(f.messages_end() - f.messages_begin(), 2);
  EXPECT_EQ(f.messages_begin()->second, "first");
  const structure::system::message& advice = *(f.messages_begin() + 1);
  EXPECT_EQ(advice.first, 9);
  EXPECT_EQ(advice.second,
            "- Bearing length less than minimum required by NDS.  Try  increasing the bearing "
            "length and/or transmitting up to 10,000 pounds of surcharge load (when the "
            "surcharge is located directly above the support at end of Brindlast) by using "
            "SPGr2 or better squash blocks.");
  EXPECT_TRUE(f.bearing_note_added());
}

TEST(Failures, KindsValuesAndTheStoredCopy) {
  frame f;
  model_fixture::build_two_bay_frame(f);

  // The short form gives local_x -1, ratio 0 and counts as reported.
  const member_failure simple(f.member_at(1), "slender");
  EXPECT_EQ(simple.member_index(), 1u);
  EXPECT_EQ(simple.local_x(), -1.0L);
  EXPECT_EQ(simple.ratio(), 0.0L);
  EXPECT_TRUE(simple.reported());

  // A check flags its governing failure through the stored object.
  failure* stored = f.add_failure(member_failure(f.member_at(0), 12.5L, 1.3L, "Fb", false));
  EXPECT_EQ(*f.failures_begin(), stored);
  EXPECT_FALSE((*f.failures_begin())->reported());
  stored->set_reported(true);
  EXPECT_TRUE((*f.failures_begin())->reported());

  const plate_failure plate_fail(f.node_at(1), 1.25L, "plate");
  const node_failure& as_node_failure = plate_fail;
  // Cloning through node_failure keeps the plate_failure type, its node index, ratio and message.
  std::unique_ptr<failure> copy(as_node_failure.clone());
  const auto* copied = dynamic_cast<const plate_failure*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->node_index(), 1u);
  EXPECT_EQ(copied->ratio(), 1.25L);
  EXPECT_EQ(copied->message(), "plate");
  EXPECT_TRUE(copied->reported());

  const cll_failure cll("Concentrated Live Load Fails", true);
  std::unique_ptr<failure> cll_copy(cll.clone());
  EXPECT_NE(dynamic_cast<cll_failure*>(cll_copy.get()), nullptr);
  EXPECT_EQ(cll_copy->message(), "Concentrated Live Load Fails");
}

// --- materials and sections --------------------------------------------------------

TEST(MaterialsAndSections, EditRefusesAndSwapIdExchanges) {
  EXPECT_EQ(error_text([] { cross_section_w().edit(); }), "cross sections are not editable.");
  EXPECT_EQ(error_text([] { cross_section_rectangle().edit(); }), "cross sections are not editable.");
  EXPECT_EQ(error_text([] { material_steel().edit(); }), "materials are not editable.");
  EXPECT_EQ(error_text([] { material_wood().edit(); }), "materials are not editable.");

  // edit throws for every material and section kind. swap_id exchanges the id with the caller's
  // string.
  material_wood wood = make_wood("A", 1.7e6);
  wood.set_Emin(620000);
  std::string id = "B";
  wood.swap_id(id);
  EXPECT_EQ(wood.id(), "B");
  EXPECT_EQ(id, "A");

  const basic_material& as_base = wood;
  // Cloning through basic_material keeps the material_wood type and every field, including the id
  // just swapped in.
  std::unique_ptr<basic_material> copy(as_base.clone());
  const auto* copied = dynamic_cast<const material_wood*>(copy.get());
  ASSERT_NE(copied, nullptr);
  EXPECT_EQ(copied->id(), "B");
  EXPECT_EQ(copied->name(), "Wood A");
  EXPECT_EQ(copied->elastic_modulus(), 1.7e6);
  EXPECT_EQ(copied->Emin(), 620000);
}

// --- pass code ------------------------------------------------------------------------

TEST(PassCode, Predicates) {
  struct row {
    pass_code_type code;
    bool dl, dlt, strength, unfactored;
  };
  // D 0x01, L 0x02, T 0x08, Cd 0x10; higher bits are ignored.
  const row rows[] = {
      {0x03, true, false, true, true},            // DL
      {0x0B, true, true, false, true},            // DLT (also passes the DL mask)
      {0x1B, false, false, true, false},          // DLTCd
      {0x08, false, false, false, true},          // T
      {0x01, false, false, true, true},           // D
      {0x02, false, false, true, true},           // L
      {0x1083, true, false, true, true},          // DL with further flags
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.code);
    EXPECT_EQ(is_dl_pass(r.code), r.dl);
    EXPECT_EQ(is_dlt_pass(r.code), r.dlt);
    EXPECT_EQ(is_dl_or_dlt_pass(r.code), r.dl || r.dlt);
    EXPECT_EQ(is_strength_pass(r.code), r.strength);
    EXPECT_EQ(is_unfactored_pass(r.code), r.unfactored);
  }
  // 0x1B has both bits of 0x18 set: T (0x08) and Cd (0x10).
  EXPECT_TRUE(pass_matches(0x1B, 0x18, 0x18));
}

}  // namespace
