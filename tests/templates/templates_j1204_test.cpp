// The 12-inch, 4-foot template "J1204": the values of it that the rest of
// the program documents.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plates.h"
#include "templates_fixture.h"

namespace {

using namespace templates_fixture;

TEST(TemplateJ1204, Nodes) {
  const structure::plane_frame& f = frame_of("J1204");
  const std::vector<std::pair<double, double>> expected = {
      {0, 0},         {0, 10.375},     {12.75, 0}, {12.75, 10.375}, {24, 10.375},
      {35.25, 0},     {35.25, 10.375}, {48, 0},    {48, 10.375}};
  ASSERT_EQ(f.nodes_count(), expected.size());
  for (std::uint32_t i = 0; i < expected.size(); ++i) {
    EXPECT_EQ(f.node_at(i).x(), expected[i].first) << "node " << i;
    EXPECT_EQ(f.node_at(i).y(), expected[i].second) << "node " << i;
    // Nodes 2 to 6 carry a plate, the corners none.
    EXPECT_EQ(f.node_at(i).plate() != nullptr, i >= 2 && i <= 6) << "node " << i;
    EXPECT_EQ(f.node_at(i).splice_plate(), nullptr);
  }
}

TEST(TemplateJ1204, FirstMemberIsTheLeftEndPost) {
  const structure::plane_frame& f = frame_of("J1204");
  ASSERT_EQ(f.members_count(), 15u);
  const structure::member& m = f.member_at(0);
  EXPECT_EQ(m.from(), 2u);
  EXPECT_EQ(m.to(), 3u);
  EXPECT_EQ(m.category(), "endpost");
  EXPECT_EQ(m.material_id(), "post");
  EXPECT_EQ(m.cross_section_id(), "2x4");
  EXPECT_EQ(m.beta(), 1);
  EXPECT_EQ(m.in_span_increment(), 0.1);
}

TEST(TemplateJ1204, PlateAtTheLeftEndPostFoot) {
  const structure::plane_frame& f = frame_of("J1204");
  const auto& p = dynamic_cast<const structure::plate_tpi95&>(*f.node_at(2).plate());
  EXPECT_EQ(p.width(), 3);
  EXPECT_EQ(p.height(), 3);
  EXPECT_EQ(p.left(), -0.5);
  EXPECT_EQ(p.top(), -2.5);
  EXPECT_EQ(p.chord_embedment_area(), 7.5);
  EXPECT_EQ(p.shear_length(), 3);
  EXPECT_EQ(p.shear_value(), 709);
  EXPECT_EQ(p.tension_value(), 979);
  EXPECT_EQ(p.output_shear_ratio(), 0);
  EXPECT_EQ(p.output_tension_ratio(), 0);
  EXPECT_EQ(p.output_chord_embedment_ratio(), 0);
  std::vector<std::uint32_t> ids;
  for (auto mp = p.member_plates_begin(); mp != p.member_plates_end(); ++mp)
    ids.push_back((*mp)->member_id());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{0, 4, 5, 11}));

  // The 3 x 3 plate reaches from 0.5 below the chord centre line to 2.5
  // above it and from 0.5 left of the post's axis: it overlaps the 1.5 in
  // chord by 1.25 in over its width, on both faces.
  const double chord_left = 2 * 0.5 * 1.25;   // member 4, ends at the node
  const double chord_right = 2 * 2.5 * 1.25;  // member 5, starts there
  // The post's 1.5 in strip, from the chord face at 0.75 up to the plate's
  // top edge, over 1.25 in of the plate's width.
  const double post = 2 * 1.25 * (2.5 - 0.75);
  const std::vector<double> areas = {post, chord_left, chord_right};
  for (std::size_t i = 0; i < areas.size(); ++i)
    EXPECT_EQ((*(p.member_plates_begin() + i))->embedment_area(), areas[i]) << "entry " << i;
}

TEST(TemplateJ1204, PlatesHoldThreeOrFourMemberPlates) {
  const structure::plane_frame& f = frame_of("J1204");
  for (std::uint32_t i = 2; i <= 6; ++i) {
    const std::size_t count = f.node_at(i).plate()->member_plates_count();
    EXPECT_TRUE(count == 3 || count == 4) << "node " << i << ": " << count;
  }
  // The top-chord plate at an end post: 1 by 3, from 0.5 above the centre
  // line downwards.
  const auto* top = f.node_at(3).plate();
  EXPECT_EQ(top->width(), 1);
  EXPECT_EQ(top->height(), 3);
  EXPECT_EQ(top->left(), -0.5);
  EXPECT_EQ(top->top(), -0.5);
}

}  // namespace
