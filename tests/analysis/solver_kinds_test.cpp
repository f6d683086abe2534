// The system kinds that are not solved: what each one sets up before it
// refuses, and how it refuses.

#include <exception>
#include <limits>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "analysis/structure_beam.h"
#include "analysis/structure_grid.h"
#include "analysis/structure_plane_truss.h"
#include "analysis/structure_space_frame.h"
#include "analysis/structure_space_truss.h"
#include "solver_frames.h"

namespace {

using namespace solver_frames;

// Fills a kind with a two-member line along x, supported at both ends.
void fill(structure::system& s) {
  add_material(s, "m", 1.0e6);
  add_section(s, "s", 1.0, 1.0);
  // Nodes sit at x 0, 50 and 100, so each member is 50 long. Node 0 carries the pin and node 2 the
  // roller.
  add_node(s, 0, 0, pin);
  add_node(s, 50, 0);
  add_node(s, 100, 0, roller);
  add_member(s, 0, 1);
  add_member(s, 1, 2);
}

// Runs analyze; returns "std::exception" for the plain refusal, the text
// of a runtime error, or "" when it completes.
std::string outcome(structure::system& s) {
  // runtime_error is caught before std::exception because it derives from it. In the other order
  // every refusal would read "std::exception" and the location texts could not be compared.
  try {
    s.analyze();
  } catch (const std::runtime_error& e) {
    return e.what();
  } catch (const std::exception&) {
    return "std::exception";
  }
  return "";
}

TEST(SolverKinds, DegreesOfFreedomAndCloning) {
  const structure::beam b;
  const structure::grid g;
  const structure::plane_truss pt;
  const structure::space_frame sf;
  const structure::space_truss st;
  EXPECT_EQ(b.dof_per_node(), 2u);
  EXPECT_EQ(g.dof_per_node(), 3u);
  EXPECT_EQ(pt.dof_per_node(), 2u);
  EXPECT_EQ(sf.dof_per_node(), 6u);
  EXPECT_EQ(st.dof_per_node(), 3u);

  structure::space_truss filled;
  fill(filled);
  // The clone goes through a base reference so the virtual clone is used. The dynamic_cast then
  // checks that the copy is still a space_truss.
  std::unique_ptr<structure::system> copy(static_cast<const structure::system&>(filled).clone());
  ASSERT_NE(dynamic_cast<structure::space_truss*>(copy.get()), nullptr);
  EXPECT_EQ(copy->nodes_count(), 3u);
  // Member 1 runs from node 1 (see fill), so its from_node must be the copy's own node 1, not the
  // original's. Cloning rewires members onto the new nodes.
  EXPECT_EQ(&copy->member_at(1).from_node(), &copy->node_at(1));
}

TEST(SolverKinds, BeamRunsToTheStiffnessStepThenRefuses) {
  structure::beam b;
  fill(b);
  std::ostringstream log;
  // The log is set before analyze so every step lands in the string stream. The exact text can
  // then be compared.
  b.set_log(&log);
  // The beam refuses with a plain std::exception, not a runtime_error, and stays unanalysed.
  EXPECT_EQ(outcome(b), "std::exception");
  EXPECT_FALSE(b.analysed());
  // Restrained nodes only: the pin adds y and rotation, the roller too.
  EXPECT_EQ(log.str(),
            "Resetting Outputs.\n"
            "Finished resetting outputs.\n"
            "Initializing Restraint Lists 1 (1) 0 (1) 1 (2) 0 (2) \n"
            "\n"
            "Cumulative Restraint List:\n"
            "1 1 2 2 \n"
            "Restraint Lists Initialized.\n"
            "Initializing number of unknowns:(4)\n"
            "Initializing member rotation matrices\n"
            "Member rotation matrices initialized.\n"
            "Initializing member stiffness matrices\n");
  // The rotation matrices are left empty, yet the axial constant is already set: 1.0e6 / 50 =
  // 20000 for the first 50-long member.
  EXPECT_EQ(b.member_at(0).rotation_matrix().rows(), 0u);
  EXPECT_EQ(b.member_at(0).stiffness_constant_axial(), 1.0e6 / 50);
}

TEST(SolverKinds, BeamConsistencyConditions) {
  {
    structure::beam b;
    fill(b);
    // Node 3 at x 150 belongs to no member, so 4 nodes against 2 + 1 fails the count check.
    add_node(b, 150, 0);  // one node too many
    std::ostringstream log;
    b.set_log(&log);
    EXPECT_EQ(outcome(b),
              "Runtime failure: (result == members_count() + 1) Location:analysis/structure_beam(17):");
  }
  {
    structure::beam b;
    fill(b);
    // Lifting node 2 to y 1 makes the second member's end leave the x axis, which the beam kind
    // rejects.
    b.node_at(2).set_y(1.0);
    std::ostringstream log;
    b.set_log(&log);
    EXPECT_EQ(outcome(b),
              "Runtime failure: (the_member.to_node().y() == 0) Location:analysis/structure_beam(29):");
  }
}

TEST(SolverKinds, PlaneTrussRotationMatrixHoldsInfinityOutsideItsBlock) {
  structure::plane_truss t;
  fill(t);
  // Node 1 is at (50, 0) and node 2 at (100, 50): a rise of 50 over a run of 50 gives both cosines
  // sqrt(0.5), about 0.7071.
  t.node_at(2).set_y(50.0);  // the second member rises at 45 degrees
  std::ostringstream log;
  t.set_log(&log);
  EXPECT_EQ(outcome(t), "std::exception");

  // Only the top-left 2x2 block holds the rotation; the third row and column are infinity.
  // EXPECT_EQ works here because infinity compares equal to itself.
  const double inf = std::numeric_limits<double>::infinity();
  const stdplus::array2d& R = t.member_at(1).rotation_matrix();
  const double c = t.member_at(1).direction_cosine_x();
  const double s = t.member_at(1).direction_cosine_y();
  EXPECT_DOUBLE_EQ(c, std::sqrt(0.5));
  EXPECT_EQ(R(0, 0), c);
  EXPECT_EQ(R(0, 1), s);
  EXPECT_EQ(R(1, 0), -s);
  EXPECT_EQ(R(1, 1), c);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(R(i, 2), inf);
    EXPECT_EQ(R(2, i), inf);
  }
  EXPECT_NE(log.str().find("Initializing Restraint Lists 1 (1) 1 (2) 0 (2) 1 (3) \n"), std::string::npos);
}

TEST(SolverKinds, RefusalsOfGridAndSpaceKinds) {
  struct row {
    std::unique_ptr<structure::system> kind;
    bool restrained;
    std::string expected;
  };
  // Each row pairs a kind with whether fill's supports stay, and the exact refusal text. The space
  // frame stops at a different place when it has no restraints.
  row rows[] = {
      {std::make_unique<structure::grid>(), true,
       "Runtime failure: (false) Location:analysis/structure_grid(34):"},
      {std::make_unique<structure::space_frame>(), true,
       "Runtime failure: (false) Location:analysis/structure_space_frame(26):"},
      {std::make_unique<structure::space_frame>(), false,
       "Runtime failure: (false) Location:analysis/structure_space_frame(17):"},
      {std::make_unique<structure::space_truss>(), true,
       "Runtime failure: (false) Location:analysis/structure_space_truss(14):"},
  };
  for (row& r : rows) {
    // The trace labels a failure with its row's expected text, so rows can be told apart.
    SCOPED_TRACE(r.expected);
    fill(*r.kind);
    // Clearing x and y on every node leaves the model unsupported; only the unrestrained
    // space-frame row takes this path.
    if (!r.restrained)
      for (auto it = r.kind->nodes_begin(); it != r.kind->nodes_end(); ++it) {
        it->set_restrain_x(false);
        it->set_restrain_y(false);
      }
    // Each row gets a fresh log so the outputs of different kinds do not mix.
    std::ostringstream log;
    r.kind->set_log(&log);
    EXPECT_EQ(outcome(*r.kind), r.expected);
  }
}

TEST(SolverKinds, GridRestraintsAndUnknowns) {
  structure::grid g;
  fill(g);
  g.node_at(0).set_restrain_z(true);
  std::ostringstream log;
  g.set_log(&log);
  // The grid refuses anyway; only the log written before the refusal is checked.
  outcome(g);
  // Rotation x, rotation y, z per restrained node: 3 nodes x 3 - 2 restraints.
  EXPECT_NE(log.str().find("Initializing Restraint Lists 0 (0) 0 (0) 1 (1) 0 (1) 0 (1) 0 (1) \n"),
            std::string::npos)
      << log.str();
  EXPECT_NE(log.str().find("Initializing number of unknowns:(8)\n"), std::string::npos);
}

TEST(SolverKinds, EachKindIsVisitedAsItself) {
  // The probe visits a mutable plane_frame and a const beam, and records the order of the calls.
  struct probe : stdplus::visitor<structure::plane_frame, void>,
                 stdplus::visitor<const structure::beam, void> {
    std::string seen;
    void visit(structure::plane_frame&) override { seen += "plane_frame "; }
    void visit(const structure::beam&) override { seen += "beam "; }
  };
  probe p;
  structure::plane_frame f;
  const structure::beam b;
  f.accept(p);
  b.accept(p);
  EXPECT_EQ(p.seen, "plane_frame beam ");
  structure::grid g;
  // The probe has no visit for a grid, so the grid's accept throws a runtime_error.
  EXPECT_THROW(g.accept(p), std::runtime_error);
}

}  // namespace
