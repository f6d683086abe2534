// Deflection check: whole L/ ratios against the whole criterion, failure
// texts, the criterion note and the governing failure of each member.

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_system.h"
#include "model_fixture.h"

namespace {

using structure::post_processor_deflection_check;

// Builds one in-span sample: `local_x` is its place along the member, and `dy` is its vertical
// deflection (a negative value means downwards).
structure::in_span point(double local_x, double dy) {
  structure::in_span p;
  p.set_local_x(local_x);
  p.set_dy(dy);
  return p;
}

// One member per list of deflections, points 12 in apart.
void build(model_fixture::frame& f, const std::vector<std::vector<double>>& deflections) {
  // Node 0 sits at x 0 and node 1 at x 240, so every member spans 240 in. Each list's n-th
  // deflection lands at local_x 12·n, starting from 0.
  f.add_node(model_fixture::make_node(0, 0));
  f.add_node(model_fixture::make_node(240, 0));
  for (const auto& list : deflections) {
    structure::member& m = f.add_member(model_fixture::make_member(0, 1));
    double x = 0;
    for (double dy : list) {
      m.add_in_span(point(x, dy));
      x += 12;
    }
  }
}

// Walks the failures in the system's own order. Any failure that is not a `member_failure` trips a
// nonfatal expectation and is dropped, so the size checks below count member failures only.
std::vector<const structure::member_failure*> member_failures(const structure::system& s) {
  std::vector<const structure::member_failure*> found;
  for (auto f = s.failures_begin(); f != s.failures_end(); ++f) {
    const auto* mf = dynamic_cast<const structure::member_failure*>(*f);
    EXPECT_NE(mf, nullptr);
    if (mf) found.push_back(mf);
  }
  return found;
}

// `length` and `criterion` go to the check as given. `dy` becomes the single point of a single
// member.
struct point_case {
  const char* label;
  long double length;
  long double criterion;
  double dy;
  double ratio;      // 0: the point passes
  const char* text;  // failure text
};

// The case's name in test names, instead of its bytes.
void PrintTo(const point_case& c, std::ostream* os) { *os << c.label; }

class deflection_point : public ::testing::TestWithParam<point_case> {};

TEST_P(deflection_point, whole_ratio_against_whole_criterion) {
  const point_case& c = GetParam();
  model_fixture::frame f;
  build(f, {{c.dy}});
  post_processor_deflection_check check("DL", c.criterion);
  check.set_length(c.length);
  check.process(f);

  const auto failures = member_failures(f);
  // A ratio of 0 marks a passing case: the check must record no failure at all, not even an
  // unreported one.
  if (c.ratio == 0) {
    EXPECT_TRUE(failures.empty());
    return;
  }
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_EQ(failures[0]->message(), c.text);
  // The ratio is computed in long double, so it is compared as a double within 1e-9. Example:
  // 0.669 / (240 / 360) = 1.0035.
  EXPECT_NEAR(static_cast<double>(failures[0]->ratio()), c.ratio, 1e-9);
  EXPECT_EQ(failures[0]->member_index(), 0u);
  // The single point sits at local_x 0, because `build` starts each member's points there.
  EXPECT_EQ(failures[0]->local_x(), 0.0L);
  EXPECT_TRUE(failures[0]->reported());  // the only, so the governing one
}

// The lambda names each instance by its label, for example
// `cases/deflection_point.whole_ratio_against_whole_criterion/one_below`. In `large_deflection`,
// 240 / 600 = 0.4 rounds to L/0 and the ratio is 600 / (240 / 240) = 600. A zero deflection and a
// zero criterion both yield no failure.
INSTANTIATE_TEST_SUITE_P(
    cases, deflection_point,
    ::testing::Values(
        // 240 / 0.6675 = 359.55 -> 360: passes L/360.
        point_case{"rounds_up_to_criterion", 240, 360, -0.6675, 0, ""},
        // 240 / 0.669 = 358.74 -> 359: fails, ratio 0.669 / (240 / 360).
        point_case{"one_below", 240, 360, 0.669, 0.669 / (240.0 / 360.0),
                   "DL deflection exceeds L/360 (Actual: L/359)"},
        point_case{"downwards_fails_too", 240, 360, -0.669, 0.669 / (240.0 / 360.0),
                   "DL deflection exceeds L/360 (Actual: L/359)"},
        // 719 / 2 = 359.5 exactly: halves round up, so it passes.
        point_case{"half_rounds_up", 719, 360, 2.0, 0, ""},
        point_case{"half_below", 717, 360, 2.0, 2.0 / (717.0 / 360.0),
                   "DL deflection exceeds L/360 (Actual: L/359)"},
        // Criterion 240.5 is judged as 241, the ratio uses 240.5: L/240.6
        // rounds to 241 and passes, L/240.4 rounds to 240 and fails.
        point_case{"fractional_criterion_passes", 240, 240.5, 240.0 / 240.6, 0, ""},
        point_case{"fractional_criterion_fails", 240, 240.5, 240.0 / 240.4, 240.5 / 240.4,
                   "DL deflection exceeds L/241 (Actual: L/240)"},
        point_case{"large_deflection", 240, 240, 600.0, 600.0 / 1.0,
                   "DL deflection exceeds L/240 (Actual: L/0)"},
        point_case{"zero_deflection_skipped", 240, 360, 0.0, 0, ""},
        point_case{"criterion_zero_never_fails", 240, 0, 100.0, 0, ""}),
    [](const ::testing::TestParamInfo<point_case>& info) { return std::string(info.param.label); });

// The limit is 240 / 360 = 0.667 in. Every point of members 0 and 1 exceeds it, so each adds a
// failure. Member 3's 0.5 gives 240 / 0.5 = 480 and passes, and its zeros are skipped, which
// leaves six failures.
TEST(deflection_check, only_the_largest_failure_of_each_member_is_reported) {
  model_fixture::frame f;
  // Member 0: three failing points, the middle one largest. Member 1: two
  // equal largest, the earlier is reported. Member 2: no points. Member 3:
  // passing and zero points.
  build(f, {{0.7, 0.9, 0.8}, {0.75, 0.9, 0.9}, {}, {0.0, 0.5, 0.0}});
  post_processor_deflection_check check("DL", 360);
  check.set_length(240);
  check.process(f);

  const auto failures = member_failures(f);
  ASSERT_EQ(failures.size(), 6u);
  // Failures are expected member by member and, within a member, in point order (local_x 0, 12,
  // 24). For member 1 the tie at 0.9 is reported at x 12, the earlier point.
  const std::vector<std::uint32_t> members{0, 0, 0, 1, 1, 1};
  const std::vector<double> local_x{0, 12, 24, 0, 12, 24};
  const std::vector<bool> reported{false, true, false, false, true, false};
  for (std::size_t i = 0; i < failures.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(failures[i]->member_index(), members[i]);
    EXPECT_EQ(failures[i]->local_x(), local_x[i]);
    EXPECT_EQ(failures[i]->reported(), reported[i]);
  }
  // 0.9 / (240 / 360) = 0.9 × 1.5 = 1.35.
  EXPECT_NEAR(static_cast<double>(failures[1]->ratio()), 0.9 * 1.5, 1e-9);
  // 240 / 0.7 = 342.86, which rounds to the "L/343" in the text.
  EXPECT_EQ(failures[0]->message(), "DL deflection exceeds L/360 (Actual: L/343)");
}

TEST(deflection_check, note_states_the_unrounded_criterion_even_without_points) {
  struct note_case {
    long double criterion;
    const char* text;
  };
  // The note prints the criterion unrounded, in default stream notation with six significant
  // digits: 240.5 stays 240.5, and 1234567 becomes 1.23457e+06. The note appears with no members
  // at all, and no failure is added.
  for (const note_case c : {note_case{360, "Deflection Criteria: L/360"},
                            note_case{240.5L, "Deflection Criteria: L/240.5"},
                            note_case{1234567, "Deflection Criteria: L/1.23457e+06"}}) {
    model_fixture::frame f;
    post_processor_deflection_check check("DL", c.criterion);
    check.set_length(240);
    check.process(f);
    ASSERT_EQ(f.messages_end() - f.messages_begin(), 1);
    EXPECT_EQ(f.messages_begin()->first, structure::system::priority_notes);
    EXPECT_EQ(f.messages_begin()->second, c.text);
    EXPECT_EQ(f.failures_begin(), f.failures_end());
  }
}

// A 1.2 in deflection gives 240 / 1.2 = L/200, which fails both L/360 and L/240. Each check is
// governed separately, so both failures are reported.
TEST(deflection_check, two_checks_each_add_their_note_and_failures) {
  model_fixture::frame f;
  build(f, {{1.2}});
  post_processor_deflection_check first("DL", 360);
  first.set_length(240);
  post_processor_deflection_check second("", 240);
  second.set_length(240);
  f.add_post_processor(first);
  f.add_post_processor(second);
  // Runs the registered checks in the order they were added. That order is why the notes and
  // failures appear first-check-first.
  for (auto p = f.post_processors_begin(); p != f.post_processors_end(); ++p) (*p)->process(f);

  ASSERT_EQ(f.messages_end() - f.messages_begin(), 2);
  EXPECT_EQ(f.messages_begin()[0].second, "Deflection Criteria: L/360");
  EXPECT_EQ(f.messages_begin()[1].second, "Deflection Criteria: L/240");
  const auto failures = member_failures(f);
  ASSERT_EQ(failures.size(), 2u);
  EXPECT_EQ(failures[0]->message(), "DL deflection exceeds L/360 (Actual: L/200)");
  // Without a name the text starts with the blank.
  EXPECT_EQ(failures[1]->message(), " deflection exceeds L/240 (Actual: L/200)");
  EXPECT_TRUE(failures[0]->reported());
  EXPECT_TRUE(failures[1]->reported());
}

// `clone` must carry the criterion set after construction (480 replacing 240) along with the name
// and length. The `unique_ptr` owns the copy.
TEST(deflection_check, clone_keeps_name_length_and_criterion) {
  post_processor_deflection_check check("DLT", 240);
  check.set_length(288);
  check.set_criterion(480);
  std::unique_ptr<post_processor_deflection_check> copy(check.clone());
  EXPECT_EQ(copy->name(), "DLT");
  EXPECT_EQ(copy->length(), 288.0L);
  EXPECT_EQ(copy->criterion(), 480.0L);
}

}  // namespace
