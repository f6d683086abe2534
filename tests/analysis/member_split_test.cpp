#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_system.h"
#include "model_fixture.h"

namespace {

using namespace structure;
using model_fixture::frame;
using model_fixture::make_member;
using model_fixture::make_member_plate;
using model_fixture::make_node;

// Kinds and intensities (force y) of a member's loads, in order.
std::vector<std::pair<std::string, double>> load_list(const member& m) {
  std::vector<std::pair<std::string, double>> loads;
  for (auto it = m.loads_begin(); it != m.loads_end(); ++it) {
    if (const auto* u = dynamic_cast<const load_uniform*>(*it))
      loads.emplace_back("uniform", u->force_y());
    else if (const auto* v = dynamic_cast<const load_linearly_variable*>(*it))
      loads.emplace_back("variable", v->force_y());
    else if (const auto* c = dynamic_cast<const load_concentrated*>(*it))
      loads.emplace_back("concentrated", c->force_y());
  }
  return loads;
}

// A bottom chord 0-120 and a top chord 0-120 at y 10, with a post at each
// end; the plate at the chord's end node grips the chord (member 0) and the
// post (member 3). Node order by x then y: (0,0), (0,10), (120,0), (120,10).
void build_panel(frame& f) {
  f.add_node(make_node(0, 0));
  f.add_node(make_node(0, 10));
  f.add_node(make_node(120, 0));
  f.add_node(make_node(120, 10));
  f.add_member(make_member(0, 2));  // bottom chord
  f.add_member(make_member(1, 3));  // top chord
  f.add_member(make_member(0, 1));  // left post
  f.add_member(make_member(2, 3));  // right post
  plate_tpi95 p;
  p.add_member_plate(make_member_plate(0, 7.5));
  p.add_member_plate(make_member_plate(3, 4.0));
  f.node_at(2).set_plate(p);
}

struct split_case {
  double distance;
  double first_variable;   // the first part's linearly variable load
  double second_uniform;   // the uniform load carried into the second part
  double second_variable;  // the second part's linearly variable load
};

// A load rising from 0 to w over the member, cut at r = d / L: the first
// part rises to w*r; the second carries w*r uniformly plus a rise to
// w*(1 - r).
TEST(MemberSplit, SharesLinearlyVariableLoadsByLength) {
  const split_case cases[] = {
      {30, -0.25, -0.25, -0.75},
      {60, -0.5, -0.5, -0.5},
      {90, -0.75, -0.75, -0.25},
  };
  for (const split_case& c : cases) {
    SCOPED_TRACE(c.distance);
    frame f;
    build_panel(f);
    load_linearly_variable variable;
    variable.set_force_y(-1);
    f.member_at(0).add_load(variable);
    load_uniform uniform;
    uniform.set_force_y(-2);
    f.member_at(0).add_load(uniform);

    node& inserted = f.member_at(0).split(c.distance);
    EXPECT_EQ(inserted.x(), c.distance);
    EXPECT_EQ(inserted.y(), 0);
    EXPECT_EQ(inserted.index(), 2u);
    ASSERT_EQ(f.members_count(), 5u);

    const member& first = f.member_at(0);
    const member& second = f.member_at(4);
    EXPECT_EQ(first.from(), 0u);
    EXPECT_EQ(first.to(), 2u);
    EXPECT_EQ(second.from(), 2u);
    EXPECT_EQ(second.to(), 3u);
    EXPECT_EQ(second.to_node().x(), 120);
    EXPECT_EQ(second.material_id(), "wood");
    using loads = std::vector<std::pair<std::string, double>>;
    EXPECT_EQ(load_list(first), (loads{{"variable", c.first_variable}, {"uniform", -2}}));
    EXPECT_EQ(load_list(second), (loads{{"variable", c.second_variable},
                                       {"uniform", -2},
                                       {"uniform", c.second_uniform}}));
  }
}

TEST(MemberSplit, RenumbersNodesAndMovesTheEndMemberPlate) {
  frame f;
  build_panel(f);
  f.member_at(0).split(30);

  // The new node sits between x 0 and 120; the ends behind it moved up.
  ASSERT_EQ(f.nodes_count(), 5u);
  EXPECT_EQ(f.member_at(1).from(), 1u);
  EXPECT_EQ(f.member_at(1).to(), 4u);
  EXPECT_EQ(f.member_at(3).from(), 3u);
  EXPECT_EQ(f.member_at(3).to(), 4u);
  for (std::uint32_t i = 0; i < f.nodes_count(); ++i) EXPECT_EQ(f.node_at(i).index(), i);
  for (std::uint32_t i = 0; i < f.members_count(); ++i) {
    EXPECT_EQ(f.member_at(i).index(), i);
    EXPECT_EQ(&f.member_at(i).system(), &f);
  }

  // The plate at the old end node grips the second part now.
  const structure::plate& p = *f.node_at(3).plate();
  std::vector<std::uint32_t> ids;
  for (auto it = p.member_plates_begin(); it != p.member_plates_end(); ++it)
    ids.push_back((*it)->member_id());
  EXPECT_EQ(ids, (std::vector<std::uint32_t>{4, 3}));
  EXPECT_EQ(f.member_at(4).to_node().plate(), &p);
}

// A refused split leaves nodes, members, loads and plates as they were.
TEST(MemberSplit, RefusedSplitChangesNothing) {
  struct refused_case {
    std::uint32_t member;
    long double distance;
    std::string text;
  };
  const refused_case cases[] = {
      {2, 5, "member::split is only supported for horizontal members"},
      {0, 150,
       "Runtime failure: (0.0L <= this_length_ratio && this_length_ratio <= 1.0L) "
       "Location:analysis/structure_member(663):"},
      {0, -10,
       "Runtime failure: (0.0L <= this_length_ratio && this_length_ratio <= 1.0L) "
       "Location:analysis/structure_member(663):"},
  };
  for (const refused_case& c : cases) {
    SCOPED_TRACE(c.text);
    frame f;
    build_panel(f);
    load_linearly_variable variable;
    variable.set_force_y(-1);
    f.member_at(0).add_load(variable);

    try {
      f.member_at(c.member).split(c.distance);
      ADD_FAILURE() << "split accepted";
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), c.text);
    }
    EXPECT_EQ(f.nodes_count(), 4u);
    EXPECT_EQ(f.members_count(), 4u);
    EXPECT_EQ(f.member_at(0).to(), 2u);
    EXPECT_EQ(f.member_at(3).from(), 2u);
    EXPECT_EQ(load_list(f.member_at(0)),
              (std::vector<std::pair<std::string, double>>{{"variable", -1}}));
    EXPECT_EQ((*f.node_at(2).plate()->member_plates_begin())->member_id(), 0u);
  }
}

TEST(MemberSplit, MemberWithoutLengthIsRefused) {
  frame f;
  f.add_node(make_node(40, 0));
  f.add_node(make_node(40, 0));
  f.add_member(make_member(0, 1));
  try {
    f.member_at(0).split(0);
    ADD_FAILURE() << "split accepted";
  } catch (const std::runtime_error& e) {
    EXPECT_EQ(std::string(e.what()),
              "Runtime failure: (stdplus::equivalent( this_length_ratio + that_length_ratio , "
              "1.0L , 0.001L )) Location:analysis/structure_member(662):");
  }
  EXPECT_EQ(f.nodes_count(), 2u);
  EXPECT_EQ(f.members_count(), 1u);
}

TEST(MemberSplit, MemberWithoutSystemIsRefused) {
  member m;
  EXPECT_THROW(m.split(10), std::runtime_error);
}

}  // namespace
