// The plane-frame solver against closed forms: simple beams, a cantilever,
// a pin-jointed truss (method of joints and unit-load deflection), a
// portal frame, and the refusals of unstable or malformed models.

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "solver_frames.h"

namespace {

using namespace solver_frames;

std::string error_text(structure::system& s) {
  try {
    s.analyze();
  } catch (const std::runtime_error& e) {
    return e.what();
  }
  return "";
}

TEST(SolverPlaneFrame, PinRollerBeamUnderUniformLoad) {
  structure::plane_frame f = pin_roller_beam();
  add_uniform(f, 0, -1.0);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();

  const double L = 100, w = 1, EI = 1.0e8;
  EXPECT_TRUE(f.analysed());
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), w * L / 2));
  EXPECT_TRUE(near_rel(f.node_at(1).reaction_y(), w * L / 2));
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_x(), 0.0));
  const structure::member& m = f.member_at(0);
  EXPECT_TRUE(near_rel(m.end_action_i_force_y(), w * L / 2));
  EXPECT_TRUE(near_rel(m.end_action_j_force_y(), w * L / 2));
  EXPECT_TRUE(near_rel(m.end_action_i_moment_z(), 0.0, 1e-9, 1e-8));
  EXPECT_TRUE(near_rel(m.end_action_j_moment_z(), 0.0, 1e-9, 1e-8));
  // End slopes of a simple beam: -/+ w L^3 / 24 EI (0.000416667).
  EXPECT_TRUE(near_rel(f.node_at(0).displacement_theta_z(), -w * L * L * L / (24 * EI)));
  EXPECT_TRUE(near_rel(f.node_at(1).displacement_theta_z(), w * L * L * L / (24 * EI)));
  EXPECT_EQ(f.node_at(0).displacement_y(), 0.0);
}

TEST(SolverPlaneFrame, CentralPointLoadAndBetaScaling) {
  const double P = 10, L = 100, EI = 1.0e8;
  struct row {
    double beta;
    double factor;  // bending displacements scale with 1 / beta
  };
  for (const row r : {row{1.0, 1.0}, row{0.5, 2.0}}) {
    SCOPED_TRACE(r.beta);
    structure::plane_frame f = three_node_beam(r.beta);
    add_joint_load(f, 1, 0, -P);
    std::ostringstream log;
    f.set_log(&log);
    f.analyze();
    EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), P / 2));
    EXPECT_TRUE(near_rel(f.node_at(2).reaction_y(), P / 2));
    // -P L^3 / 48 EI = -0.00208333 for beta 1.
    EXPECT_TRUE(near_rel(f.node_at(1).displacement_y(), -r.factor * P * L * L * L / (48 * EI)));
    EXPECT_TRUE(near_rel(f.node_at(1).displacement_theta_z(), 0.0, 1e-9, 1e-15));
    // Midspan moment P L / 4 at the shared end of the two members.
    EXPECT_TRUE(near_rel(f.member_at(0).end_action_j_moment_z(), P * L / 4));
    // The axial stiffness (not scaled by beta) keeps the roller in place.
    EXPECT_TRUE(near_rel(f.node_at(2).displacement_x(), 0.0));
  }
}

TEST(SolverPlaneFrame, CantileverTipLoadHorizontalAndSloped) {
  const double P = -100, L = 120, E = 1.6e6, A = 5.25, I = 5.359375;
  const double pi = 3.14159265358979323846;
  for (double angle_degrees : {0.0, 30.0, 120.0}) {
    SCOPED_TRACE(angle_degrees);
    const double c = std::cos(angle_degrees * pi / 180), s = std::sin(angle_degrees * pi / 180);
    structure::plane_frame f;
    add_material(f, "m", E);
    add_section(f, "s", A, I);
    add_node(f, 0, 0, fixed);
    add_node(f, L * c, L * s);
    add_member(f, 0, 1);
    add_joint_load(f, 1, 0, P);
    std::ostringstream log;
    f.set_log(&log);
    f.analyze();

    // Member axes: axial share P s, transverse share P c of the vertical load.
    const double axial = P * s * L / (E * A);
    const double transverse = P * c * L * L * L / (3 * E * I);
    const structure::node& tip = f.node_at(1);
    EXPECT_TRUE(near_rel(tip.displacement_x(), axial * c - transverse * s, 1e-9, 1e-15));
    EXPECT_TRUE(near_rel(tip.displacement_y(), axial * s + transverse * c));
    EXPECT_TRUE(near_rel(tip.displacement_theta_z(), P * c * L * L / (2 * E * I), 1e-9, 1e-15));

    const structure::node& root = f.node_at(0);
    EXPECT_TRUE(near_rel(root.reaction_y(), -P));
    EXPECT_TRUE(near_rel(root.reaction_x(), 0.0, 1e-9, 1e-9));
    EXPECT_TRUE(near_rel(root.reaction_moment_z(), -P * L * c));
  }
}

// A king-post truss of pin-ended bars (beta 0, rotations held): pin 0 and
// roller 2 on the bottom chord, load P down at bottom node 1, apex 3.
TEST(SolverPlaneFrame, PinJointedTrussMatchesMethodOfJoints) {
  const double a = 48, h = 36, P = 1000, E = 1.6e6, A = 5.25;
  const double d = std::sqrt(a * a + h * h);
  const double sin_alpha = h / d;
  structure::plane_frame f;
  add_material(f, "m", E);
  add_section(f, "s", A, 1.0);
  add_node(f, 0, 0, {true, true, true});
  add_node(f, a, 0, no_rotation);
  add_node(f, 2 * a, 0, {false, true, true});
  add_node(f, a, h, no_rotation);
  add_member(f, 0, 1, 0.0);  // bottom chord
  add_member(f, 1, 2, 0.0);  // bottom chord
  add_member(f, 0, 3, 0.0);  // diagonal
  add_member(f, 1, 3, 0.0);  // post
  add_member(f, 2, 3, 0.0);  // diagonal
  add_joint_load(f, 1, 0, -P);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();

  // Axial force, tension positive: minus the i-end force along the member.
  const auto axial = [&f](int m) { return -f.member_at(m).end_action_i_force_x(); };
  const double chord = P * a / (2 * h);
  const double diagonal = -P / (2 * sin_alpha);
  EXPECT_TRUE(near_rel(axial(0), chord));
  EXPECT_TRUE(near_rel(axial(1), chord));
  EXPECT_TRUE(near_rel(axial(2), diagonal));
  EXPECT_TRUE(near_rel(axial(3), P));
  EXPECT_TRUE(near_rel(axial(4), diagonal));
  for (int m = 0; m < 5; ++m) {
    EXPECT_EQ(f.member_at(m).end_action_i_moment_z(), 0.0);
    EXPECT_TRUE(near_rel(f.member_at(m).end_action_i_force_y(), 0.0, 1e-9, 1e-9));
  }
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), P / 2));
  EXPECT_TRUE(near_rel(f.node_at(2).reaction_y(), P / 2));
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_x(), 0.0, 1e-9, 1e-9));

  // Unit-load method: delta = sum N^2 L / (P E A).
  const double delta = (P * P * h + 2 * diagonal * diagonal * d + 2 * chord * chord * a) / (P * E * A);
  EXPECT_TRUE(near_rel(f.node_at(1).displacement_y(), -delta));
}

// Fixed-base portal (columns h, Ic; beam b, Ib) swayed by H: with
// k = Ib h / (Ic b) the base moments are H h (3k + 1) / 2(6k + 1), the knee
// moments H h 3k / 2(6k + 1) and the sway H h^3 (3k + 2) / 12 E Ic (6k + 1).
// The textbook assumes bars that do not change length; holding the knees
// vertically and splitting H between them gives a model in which axial
// strain plays no part (no column force, no beam force by antisymmetry).
TEST(SolverPlaneFrame, PortalFrameSwayMatchesTextbook) {
  const double h = 100, b = 200, Ic = 1.0, Ib = 3.0, E = 1.0e6, H = 1000;
  const double k = Ib * h / (Ic * b);
  structure::plane_frame f;
  add_material(f, "m", E);
  add_section(f, "column", 10.0, Ic);
  add_section(f, "beam", 10.0, Ib);
  add_node(f, 0, 0, fixed);         // A
  add_node(f, 0, h, roller);        // B
  add_node(f, b, h, roller);        // C
  add_node(f, b, 0, fixed);         // D
  add_member(f, 0, 1, 1.0, "m", "column");
  add_member(f, 1, 2, 1.0, "m", "beam");
  add_member(f, 3, 2, 1.0, "m", "column");  // from a node without free dof
  add_joint_load(f, 1, H / 2, 0);
  add_joint_load(f, 2, H / 2, 0);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();

  const double sway = H * h * h * h * (3 * k + 2) / (12 * E * Ic * (6 * k + 1));
  const double base = H * h * (3 * k + 1) / (2 * (6 * k + 1));
  const double knee = H * h * 3 * k / (2 * (6 * k + 1));
  EXPECT_TRUE(near_rel(f.node_at(1).displacement_x(), sway));
  EXPECT_TRUE(near_rel(f.node_at(2).displacement_x(), sway));
  EXPECT_TRUE(near_rel(f.node_at(1).displacement_theta_z(), -3 * sway / (h * (2 + 3 * k))));
  for (int base_node : {0, 3}) {
    EXPECT_TRUE(near_rel(f.node_at(base_node).reaction_moment_z(), base));
    EXPECT_TRUE(near_rel(f.node_at(base_node).reaction_x(), -H / 2));
  }
  EXPECT_TRUE(near_rel(f.member_at(0).end_action_j_moment_z(), knee));
  EXPECT_TRUE(near_rel(f.member_at(2).end_action_j_moment_z(), knee));
  EXPECT_TRUE(near_rel(f.member_at(1).end_action_i_force_x(), 0.0, 1e-9, 1e-9));
}

// In-span force and couple on a simple span, worked by statics and the
// slope formulas of a simply supported beam: P down (force_y -10) and a
// counterclockwise couple M, both at a = 30 on L = 120.
//   R0 = P b / L + M / L, R1 = P a / L - M / L;
//   theta0 = [-P b (L^2 - b^2) + M (3 b^2 - L^2)] / 6 L EI;
//   theta1 = [ P a (L^2 - a^2) + M (3 a^2 - L^2)] / 6 L EI.
TEST(SolverPlaneFrame, InSpanForceAndCoupleGiveStaticReactionsAndSlopes) {
  const double L = 120, a = 30, b = L - a, P = 10, M = 1000, EI = 1.0e8;
  structure::plane_frame f;
  add_material(f, "m", EI);
  add_section(f, "s", 1.0e4, 1.0);
  add_node(f, 0, 0, pin);
  add_node(f, L, 0, roller);
  add_member(f, 0, 1);
  structure::load_concentrated load;
  load.set_local_x(a);
  load.set_force_y(-P);
  load.set_moment_z(M);
  f.member_at(0).add_load(load);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();

  const double r0 = P * b / L + M / L;  // 15.8333
  const double r1 = P * a / L - M / L;  // -5.8333: the couple lifts the roller end
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), r0));
  EXPECT_TRUE(near_rel(f.node_at(1).reaction_y(), r1));
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_x(), 0.0, 1e-9, 1e-9));
  const structure::member& m = f.member_at(0);
  EXPECT_TRUE(near_rel(m.end_action_i_force_y(), r0));
  EXPECT_TRUE(near_rel(m.end_action_j_force_y(), r1));
  EXPECT_TRUE(near_rel(m.end_action_i_moment_z(), 0.0, 1e-9, 1e-8));
  EXPECT_TRUE(near_rel(m.end_action_j_moment_z(), 0.0, 1e-9, 1e-8));
  EXPECT_TRUE(near_rel(f.node_at(0).displacement_theta_z(),
                       (-P * b * (L * L - b * b) + M * (3 * b * b - L * L)) / (6 * L * EI)));
  EXPECT_TRUE(near_rel(f.node_at(1).displacement_theta_z(),
                       (P * a * (L * L - a * a) + M * (3 * a * a - L * L)) / (6 * L * EI)));
}

// A cantilever rising at 30 degrees, fixed at its foot, under a uniform
// load across it (wy) and along it (px), both in member axes. The free end
// has no end actions; the root carries Fix = -px L, Fiy = -wy L,
// Miz = -wy L^2 / 2, and the reactions are those turned into structure
// axes. The tip moves u = px L^2 / 2 E A along and v = wy L^4 / 8 E I
// across the member and turns wy L^3 / 6 E I.
TEST(SolverPlaneFrame, InSpanLoadsOnASlopedCantilever) {
  const double L = 120, wy = -2, px = 0.5, E = 1.6e6, A = 5.25, I = 5.359375;
  const double pi = 3.14159265358979323846;
  const double c = std::cos(pi / 6), s = std::sin(pi / 6);
  structure::plane_frame f;
  add_material(f, "m", E);
  add_section(f, "s", A, I);
  add_node(f, 0, 0, fixed);
  add_node(f, L * c, L * s);
  add_member(f, 0, 1);
  add_uniform(f, 0, wy, px);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();

  const structure::member& m = f.member_at(0);
  const double Fix = -px * L, Fiy = -wy * L, Miz = -wy * L * L / 2;
  EXPECT_TRUE(near_rel(m.end_action_i_force_x(), Fix));
  EXPECT_TRUE(near_rel(m.end_action_i_force_y(), Fiy));
  EXPECT_TRUE(near_rel(m.end_action_i_moment_z(), Miz));
  EXPECT_TRUE(near_rel(m.end_action_j_force_x(), 0.0, 1e-9, 1e-9));
  EXPECT_TRUE(near_rel(m.end_action_j_force_y(), 0.0, 1e-9, 1e-9));
  EXPECT_TRUE(near_rel(m.end_action_j_moment_z(), 0.0, 1e-9, 1e-7));

  const structure::node& root = f.node_at(0);
  EXPECT_TRUE(near_rel(root.reaction_x(), c * Fix - s * Fiy));  // -60 c - 240 s
  EXPECT_TRUE(near_rel(root.reaction_y(), s * Fix + c * Fiy));  // -60 s + 240 c
  EXPECT_TRUE(near_rel(root.reaction_moment_z(), Miz));

  const double u = px * L * L / (2 * E * A), v = wy * L * L * L * L / (8 * E * I);
  const structure::node& tip = f.node_at(1);
  EXPECT_TRUE(near_rel(tip.displacement_x(), u * c - v * s));
  EXPECT_TRUE(near_rel(tip.displacement_y(), u * s + v * c));
  EXPECT_TRUE(near_rel(tip.displacement_theta_z(), wy * L * L * L / (6 * E * I)));
}

TEST(SolverPlaneFrame, FullyRestrainedSystemHasNoUnknowns) {
  structure::plane_frame f;
  add_material(f, "m", 1.0e6);
  add_section(f, "s", 1.0, 1.0);
  add_node(f, 0, 0, fixed);
  add_node(f, 120, 0, fixed);
  add_member(f, 0, 1);
  add_uniform(f, 0, -2.0);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();

  EXPECT_EQ(f.unknowns(), 0u);
  EXPECT_EQ(f.stiffness().rows(), 0u);
  ASSERT_EQ(f.displacements().size(), 6u);
  for (double d : f.displacements()) EXPECT_EQ(d, 0.0);
  // Fixed-end actions: w L / 2 and w L^2 / 12.
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), 120.0));
  EXPECT_TRUE(near_rel(f.node_at(1).reaction_y(), 120.0));
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_moment_z(), 2400.0));
  EXPECT_TRUE(near_rel(f.node_at(1).reaction_moment_z(), -2400.0));
}

TEST(SolverPlaneFrame, JointLoadsOnSupportsComeOffTheReactions) {
  structure::plane_frame f = pin_roller_beam();
  add_joint_load(f, 0, 7.0, -3.0);
  add_joint_load(f, 1, 0.0, -5.0);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();
  // Loads straight on the supports: the reactions balance them.
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_x(), -7.0));
  EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), 3.0));
  EXPECT_TRUE(near_rel(f.node_at(1).reaction_y(), 5.0));
}

TEST(SolverPlaneFrame, AnalyzingTwiceGivesTheSameResults) {
  structure::plane_frame f = three_node_beam();
  add_joint_load(f, 1, 0, -10);
  add_uniform(f, 1, -0.5);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();
  const double first_dy = f.node_at(1).displacement_y();
  const double first_r = f.node_at(2).reaction_y();
  const std::size_t first_band = f.stiffness().columns();
  f.analyze();
  EXPECT_EQ(f.node_at(1).displacement_y(), first_dy);
  EXPECT_EQ(f.node_at(2).reaction_y(), first_r);
  EXPECT_EQ(f.stiffness().columns(), first_band);
  EXPECT_EQ(f.displacements().size(), 9u);
}

TEST(SolverPlaneFrame, UnstableModelsStopInTheDecomposition) {
  const std::string advice =
      "\n\nThis is typically caused by a structure that does not have enough supports.  "
      "Try configuring the structure to have one pin and one roller.";
  {
    SCOPED_TRACE("rollers only");
    structure::plane_frame f = pin_roller_beam();
    f.node_at(0).set_restrain_x(false);
    add_uniform(f, 0, -1.0);
    std::ostringstream log;
    f.set_log(&log);
    const std::string text = error_text(f);
    EXPECT_EQ(text.rfind("<analysis/decompose_band> - decompose_band(...)\n(sum == ", 0), 0u) << text;
    EXPECT_NE(text.find(advice), std::string::npos) << text;
    EXPECT_FALSE(f.analysed());
  }
  {
    // The middle node's rotation, which no member resists, is held by the
    // solver; its vertical movement, which two pin-ended bars in one line
    // cannot stop, fails the decomposition with a pivot of 0.
    SCOPED_TRACE("node held only by pin-ended members in one line");
    structure::plane_frame f = three_node_beam(0.0);
    f.node_at(0).set_restrain_rotate_z(true);
    f.node_at(2).set_restrain_rotate_z(true);
    std::ostringstream log;
    f.set_log(&log);
    try {
      f.analyze();
      ADD_FAILURE() << "no error";
    } catch (const structure::unstable_freedom& e) {
      EXPECT_EQ(std::string(e.what()).rfind(
                    "<analysis/decompose_band> - decompose_band(...)\n(sum == 0) <= 0", 0),
                0u);
      EXPECT_EQ(e.node_index(), 1u);
      EXPECT_EQ(e.freedom(), 1u);
      EXPECT_EQ(e.why(), structure::unstable_freedom::cause::no_stiffness);
    }
  }
}

// A member may name its nodes either way round: the beam cut at midspan
// under a midspan load P gives the closed forms whichever way its halves
// run, and a half that runs from right to left carries its end actions in
// its own axes (local x to the left, local y down).
TEST(SolverPlaneFrame, MemberRunningEitherWaySolvesAlike) {
  const double P = 10, L = 100, EI = 1.0e8;
  struct order {
    const char* name;
    bool first_reversed, second_reversed;
  };
  for (const order o : {order{"both forwards", false, false}, order{"second backwards", false, true},
                        order{"first backwards", true, false}, order{"both backwards", true, true}}) {
    SCOPED_TRACE(o.name);
    structure::plane_frame f;
    add_material(f, "m", 1.0e8);
    add_section(f, "s", 1.0e4, 1.0);
    add_node(f, 0, 0, pin);
    add_node(f, 50, 0);
    add_node(f, 100, 0, roller);
    if (o.first_reversed) add_member(f, 1, 0); else add_member(f, 0, 1);
    if (o.second_reversed) add_member(f, 2, 1); else add_member(f, 1, 2);
    add_joint_load(f, 1, 0.0, -P);
    std::ostringstream log;
    f.set_log(&log);
    f.analyze();

    EXPECT_TRUE(f.analysed());
    EXPECT_TRUE(near_rel(f.node_at(0).reaction_y(), P / 2));
    EXPECT_TRUE(near_rel(f.node_at(2).reaction_y(), P / 2));
    EXPECT_TRUE(near_rel(f.node_at(0).reaction_x(), 0.0));
    EXPECT_TRUE(near_rel(f.node_at(1).displacement_y(), -P * L * L * L / (48 * EI), 1e-6));
    // End slopes of a simple beam under a central load: P L^2 / (16 EI).
    EXPECT_TRUE(near_rel(f.node_at(0).displacement_theta_z(), -P * L * L / (16 * EI), 1e-6));
    EXPECT_TRUE(near_rel(f.node_at(2).displacement_theta_z(), P * L * L / (16 * EI), 1e-6));
    // The support's end: the pin pushes up by P/2, which is +P/2 in the axes
    // of a member that starts there and -P/2 in those of one that ends
    // there running backwards (its local y points down). The midspan
    // moment P L / 4 comes out at the other end.
    const structure::member& first = f.member_at(0);
    if (o.first_reversed) {
      EXPECT_TRUE(near_rel(first.end_action_j_force_y(), -P / 2, 1e-6));
      EXPECT_TRUE(near_rel(std::fabs(first.end_action_i_moment_z()), P * L / 4, 1e-6));
    } else {
      EXPECT_TRUE(near_rel(first.end_action_i_force_y(), P / 2, 1e-6));
      EXPECT_TRUE(near_rel(std::fabs(first.end_action_j_moment_z()), P * L / 4, 1e-6));
    }
    const structure::member& second = f.member_at(1);
    if (o.second_reversed)
      EXPECT_TRUE(near_rel(second.end_action_i_force_y(), -P / 2, 1e-6));
    else
      EXPECT_TRUE(near_rel(second.end_action_j_force_y(), P / 2, 1e-6));
    EXPECT_EQ(log.str().find("negative column"), std::string::npos);
  }
}

TEST(SolverPlaneFrame, ZeroLengthMemberIsRefusedByName) {
  structure::plane_frame f = pin_roller_beam();
  add_node(f, 100, 0);
  add_member(f, 1, 2);  // both ends at x = 100
  std::ostringstream log;
  f.set_log(&log);
  EXPECT_EQ(error_text(f), "Member 1 (node 1 to node 2) has zero length: its end nodes lie at one point.");
  EXPECT_FALSE(f.analysed());
}

TEST(SolverPlaneFrame, MissingMaterialStopsTheAnalysis) {
  structure::plane_frame f = pin_roller_beam();
  f.member_at(0).set_material_id("oak");
  std::ostringstream log;
  f.set_log(&log);
  EXPECT_EQ(error_text(f), "Could not find material \"oak\" in structure.");
}

TEST(SolverPlaneFrame, ChecksRunAfterTheSolutionInOrder) {
  struct recording_check : structure::post_processor {
    std::string* trace;
    char tag;
    recording_check(std::string* t, char c) : trace(t), tag(c) {}
    void process(structure::system& s) override {
      // The reactions are there when a check runs.
      *trace += tag;
      *trace += s.node_at(0).reaction_y() != 0.0 ? '+' : '0';
    }
    recording_check* clone() const override { return new recording_check(*this); }

   protected:
    STDPLUS_VISITABLE()
  };
  std::string trace;
  structure::plane_frame f = pin_roller_beam();
  add_uniform(f, 0, -1.0);
  f.add_post_processor(recording_check(&trace, 'a'));
  f.add_post_processor(recording_check(&trace, 'b'));
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();
  EXPECT_EQ(trace, "a+b+");
}

}  // namespace
