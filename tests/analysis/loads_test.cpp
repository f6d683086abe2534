#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"

namespace {

using namespace structure;

// The restrained end actions a member collects, in the order i force x,
// i force y, i moment z, j force x, j force y, j moment z, and its total load.
struct actions {
  double i_fx, i_fy, i_mz, j_fx, j_fy, j_mz, total;
};

actions collect(const load_in_span& load, double length) {
  member m;
  m.set_length(length);
  m.add_load(load);
  m.calculate_restrained_end_actions();
  for (auto it = m.loads_begin(); it != m.loads_end(); ++it) (*it)->add_to_total_load(m);
  return {m.restrained_end_action_i_force_x(), m.restrained_end_action_i_force_y(),
          m.restrained_end_action_i_moment_z(), m.restrained_end_action_j_force_x(),
          m.restrained_end_action_j_force_y(), m.restrained_end_action_j_moment_z(),
          m.total_load()};
}

load_uniform uniform(double fx, double fy, double fz = 0) {
  load_uniform l;
  l.set_force_x(fx);
  l.set_force_y(fy);
  l.set_force_z(fz);
  return l;
}

load_linearly_variable variable(double fx, double fy) {
  load_linearly_variable l;
  l.set_force_x(fx);
  l.set_force_y(fy);
  return l;
}

load_concentrated concentrated(double a, double fx, double fy, double mz) {
  load_concentrated l;
  l.set_local_x(a);
  l.set_force_x(fx);
  l.set_force_y(fy);
  l.set_moment_z(mz);
  return l;
}

struct fixed_end_case {
  std::string name;
  std::shared_ptr<load_in_span> load;
  double length;
  actions expected;
};

// Closed forms: uniform -wL/2, -wL^2/12, -wL/2, +wL^2/12; linearly variable
// -3wL/20, -wL^2/30, -7wL/20, +wL^2/20; concentrated P at a (b = L - a)
// -Pb^2(3a+b)/L^3, -Pab^2/L^2, -Pa^2(a+3b)/L^3, +Pa^2b/L^2, with a couple M
// adding 6Mab/L^3, Mb(2a-b)/L^2, -6Mab/L^3, Ma(2b-a)/L^2.
TEST(FixedEndActions, EveryLoadKind) {
  const fixed_end_case cases[] = {
      {"uniform", std::make_shared<load_uniform>(uniform(0, -1)), 120,
       {0, 60, 1200, 0, 60, -1200, -120}},
      {"uniform axial", std::make_shared<load_uniform>(uniform(2, 0)), 120,
       {-120, 0, 0, -120, 0, 0, 0}},
      {"uniform force z is carried only", std::make_shared<load_uniform>(uniform(0, -1, 50)), 120,
       {0, 60, 1200, 0, 60, -1200, -120}},
      {"linearly variable", std::make_shared<load_linearly_variable>(variable(0, -1)), 120,
       {0, 18, 480, 0, 42, -720, -60}},
      // Axial intensity 0 to p: p*L/6 at the start, p*L/3 at the end.
      {"linearly variable axial", std::make_shared<load_linearly_variable>(variable(3, 0)), 120,
       {-60, 0, 0, -120, 0, 0, 0}},
      {"concentrated", std::make_shared<load_concentrated>(concentrated(30, 0, -10, 0)), 120,
       {0, 8.4375, 168.75, 0, 1.5625, -56.25, -10}},
      {"concentrated axial", std::make_shared<load_concentrated>(concentrated(30, 8, 0, 0)), 120,
       {-6, 0, 0, -2, 0, 0, 0}},
      {"concentrated at midspan", std::make_shared<load_concentrated>(concentrated(60, 0, -10, 0)),
       120, {0, 5, 150, 0, 5, -150, -10}},
      {"concentrated at the start", std::make_shared<load_concentrated>(concentrated(0, 0, -10, 0)),
       120, {0, 10, 0, 0, 0, 0, -10}},
      {"couple at the start", std::make_shared<load_concentrated>(concentrated(0, 0, 0, 40)), 120,
       {0, 0, -40, 0, 0, 0, 0}},
      // a = 30, b = 90: 6*M*a*b/L^3 = 6*40*2700/1728000 = 0.375;
      // M*b*(2a-b)/L^2 = 40*90*(-30)/14400 = -7.5; M*a*(2b-a)/L^2 = 40*30*150/14400 = 12.5.
      {"couple in the span", std::make_shared<load_concentrated>(concentrated(30, 0, 0, 40)), 120,
       {0, 0.375, -7.5, 0, -0.375, 12.5, 0}},
      // Beyond the end b = -30: -P*b^2*(3a+b)/L^3 = 10*900*420/1728000,
      // -P*a*b^2/L^2 = 10*150*900/14400, +P*a^2*b/L^2 = -10*22500*(-30)/14400.
      {"concentrated beyond the end",
       std::make_shared<load_concentrated>(concentrated(150, 0, -10, 0)), 120,
       {0, 2.1875, 93.75, 0, 7.8125, 468.75, -10}},
  };
  for (const fixed_end_case& c : cases) {
    SCOPED_TRACE(c.name);
    const actions got = collect(*c.load, c.length);
    EXPECT_NEAR(got.i_fx, c.expected.i_fx, 1e-9);
    EXPECT_NEAR(got.i_fy, c.expected.i_fy, 1e-9);
    EXPECT_NEAR(got.i_mz, c.expected.i_mz, 1e-9);
    EXPECT_NEAR(got.j_fx, c.expected.j_fx, 1e-9);
    EXPECT_NEAR(got.j_fy, c.expected.j_fy, 1e-9);
    EXPECT_NEAR(got.j_mz, c.expected.j_mz, 1e-9);
    EXPECT_NEAR(got.total, c.expected.total, 1e-9);
  }
}

TEST(FixedEndActions, LoadsOfOneMemberSuperpose) {
  member m;
  m.set_length(120);
  m.add_load(uniform(0, -1));
  m.add_load(uniform(0, -1));
  m.add_load(concentrated(30, 0, -10, 0));
  m.calculate_restrained_end_actions();
  EXPECT_DOUBLE_EQ(m.restrained_end_action_i_force_y(), 120 + 8.4375);
  EXPECT_DOUBLE_EQ(m.restrained_end_action_i_moment_z(), 2400 + 168.75);
  EXPECT_DOUBLE_EQ(m.restrained_end_action_j_force_y(), 120 + 1.5625);
  EXPECT_DOUBLE_EQ(m.restrained_end_action_j_moment_z(), -2400 - 56.25);

  // A reset clears them, so the next solve starts from zero.
  m.reset_outputs();
  EXPECT_EQ(m.restrained_end_action_i_force_y(), 0);
  EXPECT_EQ(m.restrained_end_action_j_moment_z(), 0);
}

TEST(FixedEndActions, MembersStoreClones) {
  member m;
  load_uniform mine = uniform(0, -1);
  m.add_load(mine);
  mine.set_force_y(-5);
  const auto* stored = dynamic_cast<const load_uniform*>(*m.loads_begin());
  ASSERT_NE(stored, nullptr);
  EXPECT_NE(stored, &mine);
  EXPECT_EQ(stored->force_y(), -1);

  // Copying the member clones its loads.
  const member copy(m);
  EXPECT_NE(*copy.loads_begin(), *m.loads_begin());
  EXPECT_EQ(dynamic_cast<const load_uniform&>(**copy.loads_begin()).force_y(), -1);
}

}  // namespace
