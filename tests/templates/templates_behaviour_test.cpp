// Every template as an analysis model: it solves under floor loads with
// symmetric results, passes its plate and splice checks at a usual floor
// load, runs every check of a load pass, and stays solvable after the
// modifications that remove, move or mirror its nodes.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/structure_failures.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plates.h"
#include "templates_fixture.h"
#include "templates_pass.h"

namespace {

using namespace templates_fixture;
using namespace templates_pass;

constexpr std::uint32_t none = static_cast<std::uint32_t>(-1);

double general_constant(const char* section, int depth) {
  stdplus::windows::resource_stream in("GENERAL_INI");
  stdplus::ini_mem ini;
  ini.read(in);
  return stdplus::ini_read(ini, section, std::to_string(depth), 0.0);
}

end_section_constants constants_of(const template_info& t) {
  end_section_constants c;
  c.osb_depth = general_constant("osb_depth", t.depth);
  c.web_depth = general_constant("web_depth", t.depth);
  c.node_depth = t.node_depth;
  c.shear_flow_constant = general_constant("shear_flow_constant", t.depth);
  return c;
}

// Axial force, tension positive.
double axial(const structure::member& m) { return -m.end_action_i_force_x(); }

// The chord member at y whose span holds x (left piece at a node).
const structure::member& chord_at(const structure::system& s, double x, double y) {
  for (auto m = s.members_begin(); m != s.members_end(); ++m)
    if (m->category() == "chord" && m->from_node().y() == y && m->from_node().x() < x &&
        m->to_node().x() >= x)
      return *m;
  throw std::runtime_error("no chord member there");
}

template <class Failure>
int count_failures(const structure::system& s) {
  int n = 0;
  for (auto f = s.failures_begin(); f != s.failures_end(); ++f) n += dynamic_cast<const Failure*>(*f) != nullptr;
  return n;
}

TEST(TemplateBehaviour, SolvesUnderFloorLoadsWithSymmetricResults) {
  const floor_load load;
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const double L = t.length;
    const double T = t.node_depth;
    const structure::plane_frame& frame = frame_of(t.name);
    auto pass = loaded_copy(frame, load, node_at(frame, 0, 0), node_at(frame, L, 0));
    ASSERT_NO_THROW(pass->analyze());

    // Each support carries half of the load on both chords.
    const double total = (load.top() + load.bottom()) * L;
    const structure::node& pin = pass->node_at(node_at(*pass, 0, 0));
    const structure::node& roller = pass->node_at(node_at(*pass, L, 0));
    EXPECT_NEAR(pin.reaction_y(), total / 2, 1e-6 * total);
    EXPECT_NEAR(roller.reaction_y(), total / 2, 1e-6 * total);
    EXPECT_NEAR(pin.reaction_x(), 0, 1e-6 * total);

    // Deflections downward, largest near midspan, mirror-symmetric.
    double largest = 0;
    double x_of_largest = 0;
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n)
      if (-n->displacement_y() > largest) {
        largest = -n->displacement_y();
        x_of_largest = n->x();
      }
    ASSERT_GT(largest, 0);
    EXPECT_LE(std::abs(x_of_largest - L / 2), 12.0);
    for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) {
      const structure::node& mirror = pass->node_at(node_at(*pass, L - n->x(), n->y()));
      EXPECT_NEAR(n->displacement_y(), mirror.displacement_y(), 1e-6 * largest)
          << "node " << n->index();
    }
    // Near midspan the bottom chord pulls and the top chord pushes.
    EXPECT_GT(axial(chord_at(*pass, L / 2, 0)), 0);
    EXPECT_LT(axial(chord_at(*pass, L / 2, T)), 0);
  }
}

TEST(TemplateBehaviour, PassesPlateAndSpliceChecksUnderAFloorLoad) {
  // 40 psf live and 10 psf dead on top, 5 psf dead below, at 16 in.
  const floor_load load;
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const double L = t.length;
    const structure::plane_frame& frame = frame_of(t.name);
    auto pass = loaded_copy(frame, load, node_at(frame, 0, 0), node_at(frame, L, 0));
    add_checks(*pass, L, constants_of(t));
    ASSERT_NO_THROW(pass->analyze());

    EXPECT_EQ(count_failures<structure::plate_failure>(*pass), 0);
    EXPECT_EQ(count_failures<structure::splice_plate_failure>(*pass), 0);
    const auto* tpi = find_check<structure::tpi_2007_post_processor>(*pass);
    ASSERT_NE(tpi, nullptr);
    // Every kind of plate ratio was computed, a web one included.
    EXPECT_GT(tpi->max_web_embedment_ratio(), 0);
    EXPECT_LT(tpi->max_web_embedment_ratio(), 1);
    EXPECT_GT(tpi->max_chord_embedment_ratio(), 0);
    EXPECT_LT(tpi->max_chord_embedment_ratio(), 1);
    EXPECT_GT(tpi->max_shear_ratio(), 0);
    EXPECT_LT(tpi->max_shear_ratio(), 1);
    EXPECT_GE(tpi->max_tension_ratio(), 0);
    EXPECT_LT(tpi->max_tension_ratio(), 1);
    if (L > 288) {
      EXPECT_GT(tpi->max_bottom_splice_ratio(), 0);
      EXPECT_LT(tpi->max_bottom_splice_ratio(), 1);
      EXPECT_GT(tpi->max_top_splice_ratio(), 0);
      EXPECT_LT(tpi->max_top_splice_ratio(), 1);
    } else {
      EXPECT_EQ(tpi->max_bottom_splice_ratio(), -1);
      EXPECT_EQ(tpi->max_top_splice_ratio(), -1);
    }

    // The end sections: both glue steps ran (the frame reaches past both
    // limits) and give the same ratio.
    const auto* end = find_check<structure::post_processor_end_section>(*pass);
    ASSERT_NE(end, nullptr);
    EXPECT_GT(end->left_glue_ratio(), 0);
    EXPECT_EQ(end->left_glue_ratio(), end->right_glue_ratio());
  }
}

TEST(TemplateBehaviour, GlueFailureNamesTheNodeAtTheEndSectionLimit) {
  const floor_load load;
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const double L = t.length;
    const structure::plane_frame& frame = frame_of(t.name);
    auto pass = loaded_copy(frame, load, node_at(frame, 0, 0), node_at(frame, L, 0));
    end_section_constants c = constants_of(t);
    c.shear_stress_allowable = 1;  // far too weak a glue
    structure::post_processor_end_section end(c.perimeter_of_adhesion, c.shear_stress_allowable,
                                              c.perimeter_of_adhesion, c.shear_stress_allowable,
                                              12.75L, L - 12.75L, c.osb_depth, c.web_depth,
                                              c.node_depth, c.shear_flow_constant, 1);
    pass->add_post_processor(end);
    ASSERT_NO_THROW(pass->analyze());
    std::vector<std::uint32_t> named;
    for (auto f = pass->failures_begin(); f != pass->failures_end(); ++f)
      if (const auto* nf = dynamic_cast<const structure::node_failure*>(*f)) {
        if ((*f)->message().rfind("Glue shear ratio exceeds 1.0", 0) == 0) named.push_back(nf->node_index());
      }
    // The first node at each limit is the bottom chord's.
    EXPECT_EQ(named, (std::vector<std::uint32_t>{node_at(*pass, 12.75, 0), node_at(*pass, L - 12.75, 0)}));
    EXPECT_EQ(std::count(named.begin(), named.end(), none), 0);
  }
}

// Removes the node at (x, y) with its members.
void remove_node_at(structure::system& s, double x, double y) {
  const std::uint32_t i = node_at(s, x, y);
  ASSERT_NE(i, none) << "(" << x << ", " << y << ")";
  s.remove_node(i);
}

void expect_solves_with_plates(structure::plane_frame& pass, double total) {
  pass.add_post_processor(structure::tpi_2007_post_processor(true));
  ASSERT_NO_THROW(pass.analyze());
  double reactions = 0;
  for (auto n = pass.nodes_begin(); n != pass.nodes_end(); ++n) reactions += n->reaction_y();
  EXPECT_NEAR(reactions, total, 1e-6 * total);
  EXPECT_EQ(count_failures<structure::plate_failure>(pass), 0);
}

TEST(TemplateBehaviour, StaysSolvableWhenTrimmedOrFlipped) {
  const floor_load load;
  for (const template_info& t : all_templates()) {
    SCOPED_TRACE(t.name);
    const double L = t.length;
    const double T = t.node_depth;
    const structure::plane_frame& frame = frame_of(t.name);

    {
      SCOPED_TRACE("full 12 in trims");
      structure::plane_frame trimmed(frame);
      // The top corner goes first, then the bottom one, at each end.
      remove_node_at(trimmed, 0, T);
      remove_node_at(trimmed, 0, 0);
      remove_node_at(trimmed, L, T);
      remove_node_at(trimmed, L, 0);
      // The first surviving node is the end post's foot.
      EXPECT_EQ(trimmed.node_at(0).x(), 12.75);
      EXPECT_EQ(trimmed.node_at(0).y(), 0);
      auto pass = loaded_copy(trimmed, load, node_at(trimmed, 12.75, 0),
                              node_at(trimmed, L - 12.75, 0));
      expect_solves_with_plates(*pass, (load.top() + load.bottom()) * (L - 2 * 12.75));
    }
    {
      SCOPED_TRACE("6 in trims");
      structure::plane_frame trimmed(frame);
      for (double y : {0.0, T}) {
        trimmed.node_at(node_at(trimmed, 0, y)).set_x(6);
        trimmed.node_at(node_at(trimmed, L, y)).set_x(L - 6);
      }
      auto pass = loaded_copy(trimmed, load, node_at(trimmed, 6, 0), node_at(trimmed, L - 6, 0));
      expect_solves_with_plates(*pass, (load.top() + load.bottom()) * (L - 12));
    }
    {
      SCOPED_TRACE("flipped");
      structure::plane_frame flipped(frame);
      for (auto n = flipped.nodes_begin(); n != flipped.nodes_end(); ++n) {
        ASSERT_TRUE(n->y() == 0 || n->y() == T);
        n->set_y(n->y() == T ? 0 : T);
        if (auto* p = n->plate()) p->set_top(-p->top() - p->height());
      }
      auto pass = loaded_copy(flipped, load, node_at(flipped, 0, 0), node_at(flipped, L, 0));
      expect_solves_with_plates(*pass, (load.top() + load.bottom()) * L);
    }
  }
}

}  // namespace
