// The analysis log: every step's lines in order, the restraint-list dump,
// the combined load list and the band-widening lines.

#include <fstream>
#include <locale>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/structure_post_processor_in_span.h"
#include "common/decimal_comma_locale.h"
#include "solver_frames.h"

namespace {

using namespace solver_frames;

std::vector<std::string> lines_of(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A pin, a free node loaded with -10 at x 50 and a roller, with the in-span
// check: the expected log is written out by hand in the data file.
TEST(SolverLog, SmallFrameLogMatchesLineByLine) {
  structure::plane_frame f = three_node_beam();
  add_joint_load(f, 1, 0, -10);
  f.add_post_processor(structure::post_processor_in_span());
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();

  std::ifstream golden(BRINDLAST_TEST_DATA_DIR "/solver_three_node_beam.log");
  ASSERT_TRUE(golden) << "missing golden log";
  std::stringstream expected;
  expected << golden.rdbuf();

  const std::vector<std::string> want = lines_of(expected.str());
  const std::vector<std::string> got = lines_of(log.str());
  for (std::size_t i = 0; i < std::min(want.size(), got.size()); ++i)
    EXPECT_EQ(got[i], want[i]) << "line " << i + 1;
  EXPECT_EQ(got.size(), want.size());
  EXPECT_EQ(log.str(), expected.str());
}

// The dump of the restraint lists for a pinned node followed by a free
// node, written before the unstable model fails.
TEST(SolverLog, RestraintListDumpOfPinAndFreeNode) {
  structure::plane_frame f;
  add_material(f, "m", 1.0e6);
  add_section(f, "s", 1.0, 1.0);
  add_node(f, 0, 0, pin);
  add_node(f, 10, 0);
  add_member(f, 0, 1);  // a bar on a pin alone turns about it
  std::ostringstream log;
  f.set_log(&log);
  EXPECT_THROW(f.analyze(), std::runtime_error);
  EXPECT_EQ(log.str().rfind("Resetting Outputs.\n"
                            "Finished resetting outputs.\n"
                            "Initializing Restraint Lists 1 (1) 1 (2) 0 (2) 0 (2) 0 (2) 0 (2) \n"
                            "\n"
                            "Cumulative Restraint List:\n"
                            "1 2 2 2 2 2 \n"
                            "Restraint Lists Initialized.\n"
                            "Initializing number of unknowns:(4)\n",
                            0),
            0u)
      << log.str();
  // The failed decomposition is the last step logged.
  EXPECT_NE(log.str().find("Decomposing joint stiffness matrix\n"), std::string::npos);
  EXPECT_EQ(log.str().find("Joint stiffness matrix decomposed."), std::string::npos);
}

TEST(SolverLog, CombinedLoadListShowsEquivalentLoads) {
  // Uniform -1 on the pin-roller beam of 100: w L / 2 = 50 and w L^2 / 12
  // = 833.333 reach the nodes as equivalent loads.
  structure::plane_frame f = pin_roller_beam();
  add_uniform(f, 0, -1.0);
  std::ostringstream log;
  f.set_log(&log);
  f.analyze();
  EXPECT_NE(log.str().find("Building combined joint load list.\n"
                           "3 0\n"
                           "4 -50\n"
                           "0 -833.333\n"
                           "1 0\n"
                           "5 -50\n"
                           "2 833.333\n"
                           "Combined joint load list built.\n"),
            std::string::npos)
      << log.str();
}

// The desktop program runs under the user's locale; a log stream made then
// takes it too. The numbers of the log and of the solver's messages do not.
TEST(SolverLog, NumbersIgnoreADecimalCommaLocale) {
  const test_support::decimal_comma_locale locale;
  ASSERT_TRUE(locale.active());
  std::ostringstream log;
  ASSERT_EQ(std::use_facet<std::numpunct<char>>(log.getloc()).decimal_point(), ',');

  structure::plane_frame f = pin_roller_beam();
  add_uniform(f, 0, -1.0);
  f.set_log(&log);
  f.analyze();
  EXPECT_NE(log.str().find("4 -50\n0 -833.333\n"), std::string::npos) << log.str();

  structure::plane_frame g = pin_roller_beam();
  g.node_at(1).set_squash_idx(1234.5);
  g.set_log(&log);
  try {
    g.analyze();
    ADD_FAILURE() << "no error";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(),
                 "Node 1 names squash-block bearing node 1234.5, which is not a node of the "
                 "structure.");
  }
}

TEST(SolverLog, NoLogSetWritesToStandardLog) {
  structure::plane_frame f = pin_roller_beam();
  std::ostringstream captured;
  std::streambuf* old = std::clog.rdbuf(captured.rdbuf());
  try {
    f.analyze();
  } catch (...) {
    std::clog.rdbuf(old);
    throw;
  }
  std::clog.rdbuf(old);
  EXPECT_EQ(captured.str().rfind("Resetting Outputs.\n", 0), 0u);
  EXPECT_NE(captured.str().find("Support reactions determined.\n"), std::string::npos);
}

}  // namespace
