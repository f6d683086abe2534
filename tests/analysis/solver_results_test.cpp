// The analysis run: it solves its own clone, never the caller's system,
// and stamps the start, end and duration of the run.

#include <ctime>
#include <sstream>
#include <stdexcept>

#include <gtest/gtest.h>

#include "analysis/structure_beam.h"
#include "analysis/structure_results.h"
#include "solver_frames.h"

namespace {

using namespace solver_frames;

// std::mktime takes a non-const pointer and may normalise its argument, so the tm is taken by
// value; it reads the stamp as local time, giving seconds comparable with std::time.
std::time_t seconds_of(std::tm t) { return std::mktime(&t); }

TEST(SolverResults, RunSolvesACloneAndStampsTheTimes) {
  structure::plane_frame f = pin_roller_beam();
  add_uniform(f, 0, -1.0);

  // before and after bracket the run at whole-second resolution, so the stamps must fall between
  // them.
  const std::time_t before = std::time(nullptr);
  structure::results run(f);
  ASSERT_NE(run.system(), nullptr);
  ASSERT_NE(run.system(), &f);
  std::ostringstream log;
  run.system()->set_log(&log);
  run.run();
  const std::time_t after = std::time(nullptr);

  // The caller's frame is untouched; the run's copy is solved.
  EXPECT_FALSE(f.analysed());
  EXPECT_EQ(f.node_at(0).reaction_y(), 0.0);
  ASSERT_NE(dynamic_cast<structure::plane_frame*>(run.system()), nullptr);
  EXPECT_TRUE(run.system()->analysed());
  EXPECT_TRUE(near_rel(run.system()->node_at(0).reaction_y(), 50.0));
  EXPECT_FALSE(log.str().empty());

  const std::time_t start = seconds_of(run.start_time());
  const std::time_t end = seconds_of(run.end_time());
  EXPECT_LE(before, start);
  EXPECT_LE(start, end);
  EXPECT_LE(end, after);
  // The duration must equal the difference of the two stamps exactly.
  EXPECT_EQ(run.analysis_time(), std::difftime(end, start));
}

TEST(SolverResults, FailedRunKeepsTheEarlierEndTime) {
  structure::plane_frame f = pin_roller_beam();
  structure::results run(f);
  std::ostringstream log;
  run.system()->set_log(&log);
  run.run();
  const double first_duration = run.analysis_time();
  const std::time_t first_end = seconds_of(run.end_time());

  structure::plane_frame broken = pin_roller_beam();
  // With node 0 no longer held horizontally, nothing holds the frame sideways, and the run is
  // expected to throw.
  broken.node_at(0).set_restrain_x(false);  // rollers only
  run.set_system(broken);
  // The log is set again because set_system replaced the clone.
  run.system()->set_log(&log);
  EXPECT_THROW(run.run(), std::runtime_error);
  EXPECT_EQ(seconds_of(run.end_time()), first_end);
  EXPECT_EQ(run.analysis_time(), first_duration);
  EXPECT_FALSE(run.system()->analysed());
}

TEST(SolverResults, SetSystemKeepsACloneOfTheLastOne) {
  structure::results run;
  EXPECT_EQ(run.system(), nullptr);
  EXPECT_THROW(run.run(), std::runtime_error);  // nothing to run

  structure::plane_frame f = pin_roller_beam();
  structure::beam b;
  add_node(b, 0, 0);
  run.set_system(f);
  run.set_system(b);
  ASSERT_NE(dynamic_cast<structure::beam*>(run.system()), nullptr);
  EXPECT_EQ(run.system()->nodes_count(), 1u);
  // Renaming b after it was set leaves the stored name empty, showing that set_system kept its own
  // copy.
  b.set_name("changed");
  EXPECT_EQ(run.system()->name(), "");
}

TEST(SolverResults, CopiesOwnTheirSystems) {
  structure::plane_frame f = pin_roller_beam();
  structure::results run(f);
  std::ostringstream log;
  run.system()->set_log(&log);
  run.run();

  const structure::results copy(run);
  ASSERT_NE(copy.system(), nullptr);
  EXPECT_NE(copy.system(), run.system());
  EXPECT_TRUE(copy.system()->analysed());
  EXPECT_EQ(copy.analysis_time(), run.analysis_time());
  // Member 0 of the copy refers to the copy's own node 0, not to a node of run's system.
  EXPECT_EQ(&copy.system()->member_at(0).from_node(), &copy.system()->node_at(0));

  structure::results assigned;
  // Assignment also gives the target its own system, here with the frame's two nodes.
  assigned = run;
  EXPECT_NE(assigned.system(), run.system());
  EXPECT_EQ(assigned.system()->nodes_count(), 2u);
}

}  // namespace
