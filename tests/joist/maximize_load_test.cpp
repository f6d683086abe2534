// Maximize Loads without a window: the bisection against a joist that
// passes up to a known value, so that the value found follows in closed
// form (the largest multiple of the last interval, high / 2^steps, that
// passes), the try at 0 when every step fails, and the first failure named
// when not even 0 passes.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/structure_failures.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "joist/brindlast.h"
#include "joist/maximize_load.h"
#include "joist/register_spec_types.h"
#include "joist_fixture.h"
#include "stdplus/to_string.h"

namespace {

// A joist that passes while the value it was last rebuilt with satisfies
// the verdict; it records what the search did.
struct fake_joist {
  fake_joist(std::function<bool(long double)> passes, long double start) : verdict(std::move(passes)), load(start) {}

  std::function<bool(long double)> verdict;
  long double load;
  long double rebuilt_with = std::numeric_limits<long double>::quiet_NaN();
  std::vector<long double> analysed;
  int rebuilds = 0;
  std::vector<std::string> calls;

  brindlast::load_search_calls search_calls() {
    brindlast::load_search_calls c;
    c.set_load = [this](long double value) {
      load = value;
      calls.push_back("set " + stdplus::to_string(value));
    };
    c.step = [this](int step) { calls.push_back("step " + std::to_string(step)); };
    c.rebuild = [this] {
      rebuilt_with = load;
      ++rebuilds;
      calls.push_back("rebuild");
    };
    c.analyze = [this] {
      analysed.push_back(rebuilt_with);
      calls.push_back("analyze");
      return verdict(rebuilt_with);
    };
    c.first_failure = [] { return std::string("DL pass: Member 3: fails"); };
    return c;
  }
};

TEST(MaximizeLoad, BisectionTable) {
  const auto up_to = [](long double limit) { return [limit](long double v) { return v <= limit; }; };
  const auto down_to = [](long double limit) { return [limit](long double v) { return v >= limit; }; };
  const auto always = [](long double) { return true; };
  struct row {
    const char* what;
    long double start;
    int steps;
    std::function<bool(long double)> verdict;
    long double first_try;  // the first value analysed (none without steps)
    long double found;      // the load at the end
    int analyses;
    int rebuilds;
    std::optional<std::string> answer;
  };
  // 40 psf: high 1200; after 10 steps 1200 / 1024 = 1.171875 apart, and
  // the largest multiple of that at or below 500 is 426 x 1.171875.
  // 0 psf: high 5000; after 4 steps 312.5 apart: 3 x 312.5 below 1000.
  // -10 psf: high -300; after 2 steps 75 apart: -75 is the last to pass.
  // Passing at every step: 1200 (1 - 2^-32). Above 30 times the largest
  // load (1e6) the bound is the largest load itself.
  const row rows[] = {
      {"40 psf, passing up to 500", 40, 10, up_to(500), 600, 426 * 1.171875L, 10, 11, std::nullopt},
      {"0 psf searches up to 5000", 0, 4, up_to(1000), 2500, 937.5L, 4, 5, std::nullopt},
      {"a negative load searches down to 30 times it", -10, 2, down_to(-100), -150, -75, 2, 3, std::nullopt},
      {"passing at every step", 40, 32, always, 600, 1200 * (1 - std::ldexp(1.0L, -32)), 32, 33, std::nullopt},
      {"a load above the limit / 30", 900000, 3, always, 500000, 875000, 3, 4, std::nullopt},
      {"a load below -(limit / 30)", -900000, 3, always, -500000, -875000, 3, 4, std::nullopt},
      // Every step fails, 0 passes: 0 is the largest value known to pass.
      {"passing only at 0", 40, 3, up_to(0), 600, 0, 4, 5, std::nullopt},
      // Every step fails and 0 too: the load as it was, and the failure.
      {"failing even at 0", 40, 4, up_to(-1), 600, 40, 5, 6, "DL pass: Member 3: fails"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    fake_joist joist{r.verdict, r.start};
    const std::optional<std::string> answer = brindlast::maximize_load(r.start, r.steps, joist.search_calls());
    EXPECT_EQ(answer, r.answer);
    ASSERT_FALSE(joist.analysed.empty());
    EXPECT_EQ(joist.analysed.front(), r.first_try);
    EXPECT_EQ(joist.load, r.found);
    EXPECT_EQ(static_cast<int>(joist.analysed.size()), r.analyses);
    EXPECT_EQ(joist.rebuilds, r.rebuilds);
    // The joist is left rebuilt with the load it holds.
    EXPECT_EQ(joist.rebuilt_with, joist.load);
  }
}

// Each step stores its value, reports the step, rebuilds and analyses, in
// that order; the end stores the value that passed and rebuilds once more.
// Without steps nothing is called.
TEST(MaximizeLoad, OrderOfTheCalls) {
  fake_joist joist{[](long double v) { return v <= 700; }, 40};
  EXPECT_EQ(brindlast::maximize_load(40, 2, joist.search_calls()), std::nullopt);
  EXPECT_EQ(joist.calls, (std::vector<std::string>{"set 600", "step 1", "rebuild", "analyze", "set 900",
                                                   "step 2", "rebuild", "analyze", "set 600", "rebuild"}));

  fake_joist untouched{[](long double) { return true; }, 40};
  EXPECT_EQ(brindlast::maximize_load(40, 0, untouched.search_calls()), std::nullopt);
  EXPECT_TRUE(untouched.calls.empty());
  EXPECT_EQ(untouched.load, 40);
}

// An error of a call (the load gone from the joist) ends the search where
// it comes and passes on.
TEST(MaximizeLoad, AnErrorEndsTheSearch) {
  fake_joist joist{[](long double) { return true; }, 40};
  brindlast::load_search_calls calls = joist.search_calls();
  calls.analyze = [&joist] {
    joist.calls.push_back("analyze");
    if (joist.rebuilds == 2) throw std::runtime_error("The standard load is no longer in the joist.");
    return true;
  };
  EXPECT_THROW(brindlast::maximize_load(40, 5, calls), std::runtime_error);
  EXPECT_EQ(joist.rebuilds, 2);
  EXPECT_EQ(joist.calls.back(), "analyze");
  EXPECT_EQ(joist.load, 900);
}

class FirstFailure : public joist_fixture::data_home_test {
 protected:
  FirstFailure() : data_home_test("joist_first_failure") {}
  static void SetUpTestSuite() { brindlast::register_spec_types(); }
};

// The first reported failure in pass order (DL, D, L), else the first of
// all; a member's names the member.
TEST_F(FirstFailure, FirstReportedInPassOrderElseFirstOfAll) {
  struct failure_at {
    std::size_t pass;
    bool member;
    bool reported;
    const char* message;
  };
  struct row {
    const char* what;
    std::vector<failure_at> failures;
    std::string expected;
  };
  const row rows[] = {
      {"no failure", {}, ""},
      {"an unreported one before a reported one", {{1, true, false, "quiet"}, {2, false, true, "plate"}}, "L pass: plate"},
      {"only unreported ones", {{1, true, false, "first"}, {2, false, false, "second"}}, "D pass: Member 7: first"},
      {"reported ones in two passes", {{2, false, true, "later"}, {0, true, true, "earlier"}},
       "DL pass: Member 7: earlier"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    const auto joist = joist_fixture::make_new_joist("12\"", "12'");
    joist->regenerate("");
    ASSERT_EQ(joist->passes().size(), 3u);
    for (const failure_at& f : r.failures) {
      structure::plane_frame& pass = *joist->passes()[f.pass];
      if (f.member)
        pass.add_failure(structure::member_failure(pass.member_at(7), -1, 0, f.message, f.reported));
      else
        pass.add_failure(structure::plate_failure(pass.node_at(2), 1.5L, f.message))->set_reported(f.reported);
    }
    EXPECT_EQ(brindlast::first_failure_text(*joist), r.expected);
  }
}

}  // namespace
