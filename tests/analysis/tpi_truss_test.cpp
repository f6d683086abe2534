// Truss-plate checks after a solve: a king-post truss of pin-ended members
// whose member forces follow from statics, with a plate that passes at the
// bottom of the post and one that fails at the apex.

#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "analysis/structure_cross_sections.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_materials.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/tpi_2007_post_processor.h"

namespace {

using structure::plate_tpi95;
using structure::tpi_2007_post_processor;

constexpr int conformance_bit = 0x80;
constexpr int splice_bit = 0x100;
constexpr int dl_pass = 0x03;
constexpr int t_without_cd = 0x0B;

structure::member_plate grip(std::uint32_t member, double area) {
  structure::member_plate mp;
  mp.set_member_id(member);
  mp.set_embedment_area(area);
  return mp;
}

plate_tpi95 plate(double tension_value) {
  plate_tpi95 p;
  p.set_width(3);
  p.set_height(3);
  p.set_V_LRAA(116);
  p.set_V_LRAE(86);
  p.set_V_LREA(86);
  p.set_V_LREE(86);
  p.set_chord_embedment_area(12);
  p.set_shear_length(3);
  p.set_shear_value(709);
  p.set_tension_value(tension_value);
  return p;
}

// Nodes 0 (0, 0) pin, 1 (24, 0), 2 (48, 0) roller, 3 (24, 12) apex; chords
// 0: 0-1 and 1: 1-2, diagonals 2: 0-3 and 3: 2-3, post 4: 1-3; every member
// pin-ended (beta 0), every node held against rotation. 1000 lb down at
// node 1: the post carries 1000 lb of tension, each diagonal 1118.03 lb of
// compression (500 lb vertical), each chord 1000 lb of tension.
structure::plane_frame king_post_truss(int pass_code) {
  structure::plane_frame f;
  structure::material_wood wood;
  wood.set_id("wood");
  wood.set_elastic_modulus(1.6e6);
  f.add_material(wood);
  structure::cross_section_rectangle section;
  section.set_id("2x4");
  section.set_area_cross_section(5.25);
  section.set_moment_of_inertia_z(0.984375);
  f.add_cross_section(section);

  const double xy[4][2] = {{0, 0}, {24, 0}, {48, 0}, {24, 12}};
  for (const auto& p : xy) {
    structure::node n;
    n.set_x(p[0]);
    n.set_y(p[1]);
    n.set_restrain_rotate_z(true);
    f.add_node(n);
  }
  f.node_at(0).set_restrain_x(true);
  f.node_at(0).set_restrain_y(true);
  f.node_at(2).set_restrain_y(true);

  const struct {
    std::uint32_t from, to;
    const char* category;
  } members[] = {{0, 1, "chord"}, {1, 2, "chord"}, {0, 3, "weba"}, {2, 3, "weba"}, {1, 3, "post"}};
  for (const auto& m : members) {
    structure::member bar;
    bar.set_from(m.from);
    bar.set_to(m.to);
    bar.set_category(m.category);
    bar.set_beta(0.0);
    bar.set_material_id("wood");
    bar.set_cross_section_id("2x4");
    f.add_member(bar);
  }

  structure::load_joint load;
  load.set_force_y(-1000);
  f.node_at(1).add_load(load);

  // Bottom of the post: post 1000 / (12 * 86) = 0.969, chord 1000 / 86 / 12
  // = 0.969, no horizontal force, no tension sum (the post's force at its
  // start is negative).
  plate_tpi95 bottom = plate(979);
  bottom.add_member_plate(grip(0, 0));
  bottom.add_member_plate(grip(4, 12));
  bottom.add_member_plate(grip(1, 0));
  f.node_at(1).set_plate(bottom);

  // Apex: diagonals 1118.03 / (12 * 107.145) = 0.87; post 1000 / (4 * 86)
  // = 2.91; the horizontal and vertical sums cancel; tension sum 1000 (the
  // post's force at its end) against 250 * 3: 1.33.
  plate_tpi95 apex = plate(250);
  apex.add_member_plate(grip(2, 12));
  apex.add_member_plate(grip(3, 12));
  apex.add_member_plate(grip(4, 4));
  f.node_at(3).set_plate(apex);

  // Splice in the bottom chord at node 1: Pa = 2 * 600; 1000 lb of tension
  // on two rows: 500 / 600 = 0.833.
  structure::splice_plate_tpi95 splice;
  splice.set_width(2);
  splice.set_allowable_tension(600);
  f.node_at(1).set_splice_plate(splice);

  f.set_pass_code(pass_code);
  f.add_post_processor(tpi_2007_post_processor((pass_code & conformance_bit) != 0));
  return f;
}

const tpi_2007_post_processor& check_of(const structure::system& s) {
  return dynamic_cast<const tpi_2007_post_processor&>(**s.post_processors_begin());
}

const plate_tpi95& plate_at(const structure::system& s, std::uint32_t node) {
  return dynamic_cast<const plate_tpi95&>(*s.node_at(node).plate());
}

std::vector<std::string> messages(const structure::system& s) {
  std::vector<std::string> texts;
  for (auto m = s.messages_begin(); m != s.messages_end(); ++m) texts.push_back(m->second);
  return texts;
}

TEST(tpi_truss, apex_plate_fails_and_post_plate_passes) {
  structure::plane_frame f = king_post_truss(dl_pass | conformance_bit | splice_bit);
  f.analyze();

  // Member forces as statics gives them.
  EXPECT_NEAR(f.member_at(4).end_action_j_force_x(), 1000.0, 1e-6);
  EXPECT_NEAR(f.member_at(2).end_action_j_force_x(), -1118.033988749895, 1e-6);

  std::vector<std::string> texts;
  for (auto i = f.failures_begin(); i != f.failures_end(); ++i) {
    const auto* failure = dynamic_cast<const structure::plate_failure*>(*i);
    ASSERT_NE(failure, nullptr);
    EXPECT_EQ(failure->node_index(), 3u);
    EXPECT_TRUE(failure->reported());
    texts.push_back(failure->message());
  }
  EXPECT_THAT(texts, ::testing::ElementsAre(
                         "Plate 3: Web Embedment Ratio = 2.91 > 1.0 in member 4 - 86",
                         "Plate 3: Tension Resistence Ratio = 1.33 ) > 1.0"));
  EXPECT_THAT(messages(f), ::testing::ElementsAre(
                               "- Product application does not conform to ANSI/TPI 1-2014 (Truss "
                               "Plate Institute)"));

  const plate_tpi95& bottom = plate_at(f, 1);
  EXPECT_NEAR(bottom.output_chord_embedment_ratio(), 1000.0 / 86.0 / 12.0, 1e-6);
  EXPECT_NEAR((*bottom.member_plates_begin()[1]).output_force_ratio(), 1000.0 / (12.0 * 86.0),
              1e-6);
  EXPECT_NEAR(bottom.output_shear_ratio(), 0.0, 1e-9);
  EXPECT_EQ(bottom.output_tension_ratio(), 0.0);

  const plate_tpi95& apex = plate_at(f, 3);
  const double v_diagonal = 116.0 - 30.0 * std::atan(0.5) / (std::numbers::pi / 2);
  EXPECT_NEAR((*apex.member_plates_begin()[0]).debug_vlr_theta(), v_diagonal, 1e-9);
  EXPECT_NEAR((*apex.member_plates_begin()[0]).output_force_ratio(),
              1118.033988749895 / (12.0 * v_diagonal), 1e-6);
  EXPECT_NEAR(apex.output_tension_ratio(), 1000.0 / 750.0, 1e-6);
  EXPECT_NEAR(apex.output_shear_ratio(), 0.0, 1e-9);
  EXPECT_NEAR(apex.output_chord_embedment_ratio(), 0.0, 1e-9);

  const auto& splice = dynamic_cast<const structure::splice_plate_tpi95&>(*f.node_at(1).splice_plate());
  EXPECT_NEAR(splice.output_plate_ratio_left(), 1000.0 / 1200.0, 1e-6);
  EXPECT_NEAR(splice.output_plate_ratio_right(), 1000.0 / 1200.0, 1e-6);

  const tpi_2007_post_processor& check = check_of(f);
  EXPECT_NEAR(static_cast<double>(check.max_chord_embedment_ratio()), 1000.0 / 86.0 / 12.0, 1e-6);
  EXPECT_EQ(check.max_chord_embedment_ratio_node(), 1);
  EXPECT_NEAR(static_cast<double>(check.max_web_embedment_ratio()), 1000.0 / 344.0, 1e-6);
  EXPECT_EQ(check.max_web_embedment_ratio_node(), 3);
  EXPECT_EQ(check.max_web_embedment_ratio_member(), 4);
  EXPECT_NEAR(static_cast<double>(check.max_tension_ratio()), 1000.0 / 750.0, 1e-6);
  EXPECT_EQ(check.max_tension_ratio_node(), 3);
  EXPECT_NEAR(static_cast<double>(check.max_bottom_splice_ratio()), 1000.0 / 1200.0, 1e-6);
  EXPECT_EQ(check.max_bottom_splice_ratio_node(), 1);
  EXPECT_EQ(check.max_top_splice_ratio_node(), -1);
}

TEST(tpi_truss, pass_with_temporary_loads_undivided_records_no_plate_failure) {
  structure::plane_frame f = king_post_truss(t_without_cd | conformance_bit);
  f.analyze();
  EXPECT_EQ(f.failures_begin(), f.failures_end());
  EXPECT_THAT(messages(f),
              ::testing::ElementsAre(
                  "- Product application conforms to ANSI/TPI 1-2014 (Truss Plate Institute)"));
  // The ratios are still worked out and kept.
  EXPECT_NEAR(plate_at(f, 3).output_tension_ratio(), 1000.0 / 750.0, 1e-6);
  EXPECT_EQ(check_of(f).max_tension_ratio_node(), 3);
  // No splice bit: the splice plate keeps the results of the reset.
  EXPECT_EQ(check_of(f).max_bottom_splice_ratio(), -1.0L);
}

}  // namespace
