// The positions a concentrated-live-load scan plans, and the increments it
// refuses before it starts: ones that cannot move the patch (the scan would
// never end) and ones that ask for more positions than a scan may take.

#include <gtest/gtest.h>

#include <string>

#include "common/error_text.h"
#include "joist/advanced_concentrated_live_load.h"

namespace {

using brindlast::advanced_concentrated_live_load;
using test_support::error_text;

// The increment is a length: it is named as typed, without quotes that its
// inch mark would double.
std::string too_small(const std::string& increment) {
  return "Cannot run test because the scan increment " + increment +
         " is too small to move the patch from one position to the next.";
}

std::string too_many(const std::string& increment, const std::string& count) {
  return "Cannot run test because the scan increment " + increment + " asks for " + count +
         " positions, more than the 100000 one scan may take.";
}

const std::string not_positive = "Cannot run test because the scan increment must be greater than zero.";

// On a 12' span (144") the default patch of 2.5' (30") fits from 0 to 114",
// and the snapshot position centres it at 72 - 15 = 57".
TEST(ScanPlan, IncrementsThatAdvanceAndOnesThatDoNot) {
  struct row {
    const char* increment;
    const char* start;
    const char* stop;
    bool only_snapshot;
    std::string refusal;  // empty: planned from first to last
    long double first;
    long double last;
  };
  const row rows[] = {
      {"1\"", "-1.0", "-1.0", false, "", 0, 114},
      {"6", "1'", "2'", false, "", 12, 24},
      // 114 + 1e-30 rounds back to 114: the position would never move.
      {"1e-30", "-1.0", "-1.0", false, too_small("1e-30"), 0, 0},
      {"1e-300", "-1.0", "-1.0", false, too_small("1e-300"), 0, 0},
      // Places within 1e-9" of each other are one: such a step never leaves
      // its place.
      {"1e-9\"", "-1.0", "-1.0", false, too_small("1e-9\""), 0, 0},
      {"1e-10\"", "-1.0", "-1.0", false, too_small("1e-10\""), 0, 0},
      {"1e-9\"", "5'", "5'", false, too_small("1e-9\""), 0, 0},
      // A single position, but the step would never leave it.
      {"1e-30", "5'", "5'", false, too_small("1e-30"), 0, 0},
      // The snapshot position alone is scanned once and never stepped from.
      {"1e-30", "-1.0", "-1.0", true, "", 57, 57},
      {"0", "-1.0", "-1.0", false, not_positive, 0, 0},
      {"-1\"", "-1.0", "-1.0", false, not_positive, 0, 0},
      {"0", "-1.0", "-1.0", true, not_positive, 0, 0},
      // 1/1024" is exact in binary: 114" holds 114 * 1024 = 116736 steps,
      // so 116737 positions.
      {"0.0009765625", "-1.0", "-1.0", false, too_many("0.0009765625", "116737"), 0, 0},
      // 99999 steps (99999 / 1024 = 97.6552734375"): 100000 positions, the
      // most a scan takes; one step more is refused.
      {"0.0009765625", "0", "97.6552734375", false, "", 0, 97.6552734375L},
      {"0.0009765625", "0", "97.65625", false, too_many("0.0009765625", "100001"), 0, 0},
      // A decimal increment: 10" / 0.0001" is 100000 steps, 100001
      // positions, though 10 over the increment in binary is a hair below
      // 100000; 9.9999" is one step less, the most a scan takes (the stop
      // as typed: a decimal is read to the nearest double).
      {"0.0001", "0", "10", false, too_many("0.0001", "100001"), 0, 0},
      {"0.0001\"", "0", "10", false, too_many("0.0001\"", "100001"), 0, 0},
      {"0.0001", "0", "9.9999", false, "", 0, 9.9999},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.increment) + " from " + r.start + " to " + r.stop +
                 (r.only_snapshot ? " (snapshot only)" : ""));
    advanced_concentrated_live_load spec;
    spec.set_scan_increment(r.increment);
    spec.set_scan_start(r.start);
    spec.set_scan_stop(r.stop);
    spec.set_only_snapshot_position(r.only_snapshot);
    if (!r.refusal.empty()) {
      EXPECT_EQ(error_text([&] { spec.plan(144); }), r.refusal);
      continue;
    }
    const advanced_concentrated_live_load::positions where = spec.plan(144);
    EXPECT_EQ(where.start, r.first);
    EXPECT_EQ(where.stop, r.last);
    EXPECT_EQ(where.side, 30);
  }
}

// Every increment in tenths, hundredths or thousandths of an inch that
// divides the 114" of positions (79 of them; many sum in binary
// to a hair past 114", and 114 over some of them is a hair below a whole
// number): the positions are 0, 1, 2 ... increments from 0, the last of
// them 114" itself, and they are as many as the range holds plus one.
TEST(ScanPlan, EveryDecimalIncrementThatDividesTheRangeEndsAtTheStop) {
  int increments = 0;
  for (const long long scale : {10LL, 100LL, 1000LL}) {
    const long long range = 114 * scale;
    for (long long n = 1; n <= range; ++n) {
      if (range % n != 0 || (n % 10 == 0 && scale > 10)) continue;  // each decimal once
      const long long steps = range / n;
      if (steps + 1 > 100000) continue;
      ++increments;
      const std::string text = std::to_string(n / scale) + "." +
                               std::string(std::to_string(scale).size() - 1 - std::to_string(n % scale).size(), '0') +
                               std::to_string(n % scale);
      SCOPED_TRACE(text);
      advanced_concentrated_live_load spec;
      spec.set_scan_increment(text);
      const advanced_concentrated_live_load::positions where = spec.plan(144);
      ASSERT_EQ(where.count, steps + 1);
      EXPECT_EQ(where.at(where.count - 1), 114);
      for (const long long k : {1LL, steps / 2, steps - 1})
        EXPECT_NEAR(static_cast<double>(where.at(static_cast<long>(k))), static_cast<double>(k * n) / scale, 1e-9);
    }
  }
  EXPECT_EQ(increments, 79);
}

}  // namespace
