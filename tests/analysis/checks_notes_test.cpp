// Cantilever and concentrated-load notes: one priority-8 line each.

#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_system.h"
#include "model_fixture.h"

namespace {

// The cases point at these namespace-scope strings rather than holding copies, so the strings live
// for the whole run and each case is compared with the exact text the check should add.
const std::string cantilevers = "- Cantilever(s) have been considered";
const std::string no_cantilevers = "- No Cantilevers have been considered";
const std::string concentrated = "- Concentrated Load(s) have been considered";
const std::string no_concentrated = "- No Concentrated Loads have been considered";

// Runs the check on the frame and returns its one message.
template <class Check>
std::string note_of(model_fixture::frame& f) {
  // A default-constructed check is enough here, and process is called on the unsolved frame
  // itself.
  Check check;
  check.process(f);
  // Exactly one message is expected; when none was added, an empty string is returned so that the
  // caller's comparison fails instead of the end iterator being dereferenced.
  EXPECT_EQ(f.messages_end() - f.messages_begin(), 1);
  if (f.messages_begin() == f.messages_end()) return {};
  // The note must carry the loads-considered priority and must add no failure.
  EXPECT_EQ(f.messages_begin()->first, structure::system::priority_loads_considered);
  EXPECT_EQ(f.failures_begin(), f.failures_end());
  return f.messages_begin()->second;
}

// Nodes at x 0, 24, 48, 72, 96 along the bottom chord.
void build_line(model_fixture::frame& f) {
  // Five nodes 24 in apart are joined by members 0-3 with no supports or loads, so each case adds
  // only what it tests.
  for (double x : {0.0, 24.0, 48.0, 72.0, 96.0}) f.add_node(model_fixture::make_node(x, 0));
  for (std::uint32_t i = 0; i < 4; ++i) f.add_member(model_fixture::make_member(i, i + 1));
}

// One parameter holds a label for the test name, a setup that runs after build_line, and the note
// to expect.
struct cantilever_case {
  const char* label;
  std::function<void(model_fixture::frame&)> supports;
  const std::string* note;
};

// The case's name in test names, instead of its bytes.
void PrintTo(const cantilever_case& c, std::ostream* os) { *os << c.label; }

class cantilever_note : public ::testing::TestWithParam<cantilever_case> {};

TEST_P(cantilever_note, compares_outer_nodes_with_outer_vertical_supports) {
  model_fixture::frame f;
  build_line(f);
  GetParam().supports(f);
  EXPECT_EQ(note_of<structure::post_processor_cantilever_check>(f), *GetParam().note);
}

INSTANTIATE_TEST_SUITE_P(
    cases, cantilever_note,
    ::testing::Values(
        cantilever_case{"outermost_supported",
                        [](model_fixture::frame& f) {
                          // Both outermost nodes are vertically supported, so no node lies outside
                          // the supports.
                          f.node_at(0).set_restrain_y(true);
                          f.node_at(4).set_restrain_y(true);
                        },
                        &no_cantilevers},
        cantilever_case{"right_support_moved_in",
                        [](model_fixture::frame& f) {
                          f.node_at(0).set_restrain_y(true);
                          // Node 4 becomes the outermost node at 97, while node 3, moved to 96 and
                          // supported, is the outer right support.
                          f.node_at(4).set_x(97);  // one inch past the support at 96
                          f.node_at(3).set_x(96);
                          f.node_at(3).set_restrain_y(true);
                        },
                        &cantilevers},
        cantilever_case{"left_support_moved_in",
                        [](model_fixture::frame& f) {
                          // Node 1 at x 24 is the leftmost vertical support, and node 0 at x 0
                          // lies outside it.
                          f.node_at(1).set_restrain_y(true);
                          f.node_at(4).set_restrain_y(true);
                        },
                        &cantilevers},
        // A top-chord node straight above the support does not overhang it.
        cantilever_case{"node_at_support_x",
                        [](model_fixture::frame& f) {
                          f.node_at(0).set_restrain_y(true);
                          f.node_at(4).set_restrain_y(true);
                          // The new node shares x 96 with the right support and sits 12 in above
                          // it.
                          f.add_node(model_fixture::make_node(96, 12));
                        },
                        &no_cantilevers},
        cantilever_case{"no_vertical_support",
                        [](model_fixture::frame& f) {
                          // Horizontal and rotational restraints are no supports here.
                          f.node_at(0).set_restrain_x(true);
                          f.node_at(4).set_restrain_rotate_z(true);
                        },
                        &cantilevers},
        cantilever_case{"outer_node_restrained_only_horizontally",
                        [](model_fixture::frame& f) {
                          // Node 4 at x 96 lies past the support at node 3 (x 72), and its
                          // horizontal restraint does not make it a support.
                          f.node_at(0).set_restrain_y(true);
                          f.node_at(3).set_restrain_y(true);
                          f.node_at(4).set_restrain_x(true);
                        },
                        &cantilevers}),
    [](const ::testing::TestParamInfo<cantilever_case>& info) { return std::string(info.param.label); });

// Even with no nodes, the check still adds one message: the no-cantilever note.
TEST(cantilever_note, system_without_nodes_has_none) {
  model_fixture::frame f;
  EXPECT_EQ(note_of<structure::post_processor_cantilever_check>(f), no_cantilevers);
}

struct load_case {
  const char* label;
  std::function<void(model_fixture::frame&)> loads;
  const std::string* note;
};

void PrintTo(const load_case& c, std::ostream* os) { *os << c.label; }

class concentrated_load_note : public ::testing::TestWithParam<load_case> {};

TEST_P(concentrated_load_note, joint_loads_or_concentrated_in_span_loads) {
  model_fixture::frame f;
  build_line(f);
  GetParam().loads(f);
  EXPECT_EQ(note_of<structure::post_processor_concentrated_load_check>(f), *GetParam().note);
}

// The generator names each case by its label, so gtest needs every label to be unique and a valid
// identifier.
INSTANTIATE_TEST_SUITE_P(
    cases, concentrated_load_note,
    ::testing::Values(
        load_case{"no_loads", [](model_fixture::frame&) {}, &no_concentrated},
        load_case{"distributed_only",
                  [](model_fixture::frame& f) {
                    // A uniform and a linearly variable member load are both distributed, so
                    // neither counts as concentrated.
                    structure::load_uniform uniform;
                    uniform.set_force_y(-3);
                    f.member_at(0).add_load(uniform);
                    structure::load_linearly_variable variable;
                    variable.set_force_y(-2);
                    f.member_at(3).add_load(variable);
                  },
                  &no_concentrated},
        load_case{"zero_joint_load",
                  [](model_fixture::frame& f) { f.node_at(2).add_load(structure::load_joint()); },
                  &concentrated},
        load_case{"concentrated_in_span_after_a_uniform",
                  [](model_fixture::frame& f) {
                    // A uniform load with no force comes first on member 3, so the expected note
                    // holds only if the concentrated load at local x 6 behind it is found.
                    f.member_at(3).add_load(structure::load_uniform());
                    structure::load_concentrated point;
                    point.set_local_x(6);
                    point.set_force_y(-400);
                    f.member_at(3).add_load(point);
                  },
                  &concentrated}),
    [](const ::testing::TestParamInfo<load_case>& info) { return std::string(info.param.label); });

// An empty frame still gets one message: the no-concentrated note.
TEST(concentrated_load_note, system_without_nodes_or_members_has_none) {
  model_fixture::frame f;
  EXPECT_EQ(note_of<structure::post_processor_concentrated_load_check>(f), no_concentrated);
}

}  // namespace
