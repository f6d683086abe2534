// The limits of the joist's inputs: the setters that the file reader and
// the dialogs go through refuse a value beyond them, naming the input, the
// value and the limit, and change nothing; at the limits themselves every
// number an analysis computes stays finite, so that no internal check of
// the model is ever what the user reads.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "common/error_text.h"
#include "common/scoped_env.h"
#include "common/temp_folder.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/brindlast.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/register_spec_types.h"
#include "joist/support_pin.h"
#include "joist_fixture.h"
#include "stdplus/ini_mem.h"
#include "stdplus/runtime_check.h"

namespace {

using test_support::error_text;

TEST(InputLimits, MagnitudeSettersRefuseWhatNoTrussCarries) {
  const long double nan = std::numeric_limits<long double>::quiet_NaN();
  brindlast::load_standard standard;
  brindlast::load_uniform uniform;
  brindlast::load_linearly_variable variable;
  brindlast::load_concentrated point;
  brindlast::advanced_concentrated_live_load scan;
  struct row {
    std::function<void()> set;
    std::function<long double()> get;
    const char* error;
  };
  const row rows[] = {
      {[&] { standard.set_top_live(1e308L); }, [&] { return standard.top_live(); },
       "TopLive \"1e+308\" is more than 1000000"},
      {[&] { standard.set_bottom_dead(-1e308L); }, [&] { return standard.bottom_dead(); },
       "BottomDead \"-1e+308\" is less than -1000000"},
      {[&] { uniform.set_horizontal_live_magnitude(1000000.5L); },
       [&] { return uniform.horizontal_live_magnitude(); }, "HorizontalLiveMagnitude \"1e+06\" is more than 1000000"},
      {[&] { variable.set_end_dead_magnitude(nan); }, [&] { return variable.end_dead_magnitude(); },
       "EndDeadMagnitude \"nan\" is not a number"},
      {[&] { point.set_couple_live_magnitude(-2e6L); }, [&] { return point.couple_live_magnitude(); },
       "CoupleLiveMagnitude \"-2e+06\" is less than -1000000"},
      // The scan's dialog holds any int.
      {[&] { scan.set_magnitude(2147483647); }, [&] { return scan.magnitude(); },
       "magnitude \"2.14748e+09\" is more than 1000000"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.error);
    const long double before = r.get();
    EXPECT_EQ(error_text(r.set), r.error);
    EXPECT_EQ(r.get(), before);
  }
  // The limits themselves are taken.
  standard.set_top_live(1e6L);
  point.set_dead_magnitude(-1e6L);
  EXPECT_EQ(standard.top_live(), 1e6L);
  EXPECT_EQ(point.dead_magnitude(), -1e6L);
}

TEST(InputLimits, GeneralInputsBeyondTheirLimits) {
  brindlast::brindlast joist;
  joist.set_depth("16\"");
  joist.set_spacing("16\"");
  struct row {
    std::function<void()> set;
    const char* error;  // nullptr: taken
  };
  const row rows[] = {
      {[&] { joist.set_depth("1\""); }, nullptr},
      {[&] { joist.set_depth("10'"); }, nullptr},
      {[&] { joist.set_depth("1e308"); }, "Depth \"1e308\" is more than 120\""},
      {[&] { joist.set_depth("10'0.5\""); }, "Depth \"10'0.5\"\" is more than 120\""},
      {[&] { joist.set_depth("-0"); }, "Depth \"-0\" is less than 1\""},
      {[&] { joist.set_depth("1e-320"); }, "Depth \"1e-320\" is less than 1\""},
      {[&] { joist.set_spacing("10'"); }, nullptr},
      {[&] { joist.set_spacing("1e308"); }, "Spacing \"1e308\" is more than 120\""},
      {[&] { joist.set_spacing("121\""); }, "Spacing \"121\"\" is more than 120\""},
      {[&] { joist.set_spacing("-0"); }, "Spacing must be greater than zero"},
      {[&] { joist.set_orientation(2147483647); }, nullptr},
      {[&] { joist.set_orientation(-2147483648.0L); }, nullptr},
      {[&] { joist.set_orientation(1e308L); }, "Orientation \"1e+308\" is more than 2147483647"},
      {[&] { joist.set_orientation(-2147483649.0L); }, "Orientation \"-2.14748e+09\" is less than -2147483648"},
      {[&] { joist.set_orientation(std::numeric_limits<long double>::quiet_NaN()); },
       "Orientation \"nan\" is not a number"},
  };
  for (const row& r : rows) {
    const std::string depth = joist.depth_text();
    const std::string spacing = joist.spacing_text();
    const long double orientation = joist.orientation();
    const std::string error = error_text(r.set);
    if (!r.error) {
      EXPECT_EQ(error, "no exception");
      continue;
    }
    EXPECT_EQ(error, r.error);
    EXPECT_EQ(joist.depth_text(), depth);
    EXPECT_EQ(joist.spacing_text(), spacing);
    EXPECT_EQ(joist.orientation(), orientation);
  }
}

TEST(InputLimits, DurationFactorsBelowAnyLoadDuration) {
  brindlast::load_uniform uniform;
  struct row {
    const char* text;
    const char* error;
  };
  for (const row& r : {row{"0.5", nullptr}, row{"0.9 Permanent", nullptr},
                       row{"0.49", "Cd values lower than 0.5 are not supported."},
                       row{"1e-320", "Cd values lower than 0.5 are not supported."},
                       row{"0", "Cd values must be greater than zero."}}) {
    SCOPED_TRACE(r.text);
    const std::string error = error_text([&] { uniform.set_cd_text(r.text); });
    EXPECT_EQ(error, r.error ? r.error : "no exception");
  }
}

// The scan's patch has limits of its own: its side from 1" to 100', and its
// weight over the side's square a pressure within the loads' limits. A file
// beyond them is refused by the key's name and changes nothing.
TEST(InputLimits, TheScansPatchInAFile) {
  struct row {
    const char* magnitude;
    const char* side;
    const char* error;  // nullptr: read
  };
  const row rows[] = {
      {"2000", "2.5'", nullptr},
      {"2000", "1\"", nullptr},
      {"1000000", "100'", nullptr},
      {"2000", "1e-160", "application_length \"1e-160\" is less than 1\""},
      {"2000", "0", "application_length \"0\" is less than 1\""},
      {"2000", "-2'", "application_length \"-2'\" is less than 1\""},
      {"2000", "100'0.01\"", "application_length \"100'0.01\"\" is more than 1200\""},
      {"2000", "2,5'", "application_length \"2,5'\" is not a length"},
      // 1" square is 1/144 sq ft: 6944 lbs is 999936 psf, 7000 lbs 1008000.
      {"6944", "1\"", nullptr},
      {"-6944", "1\"", nullptr},
      {"7000", "1\"", "application_length \"1\"\" puts 7000 lbs at 1008000 psf, more than 1000000"},
      {"-7000", "1\"", "application_length \"1\"\" puts -7000 lbs at -1008000 psf, less than -1000000"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.magnitude) + " lbs over " + r.side);
    stdplus::ini_mem document;
    document.set("Advanced/0", "magnitude", r.magnitude);
    document.set("Advanced/0", "application_length", r.side);
    brindlast::advanced_concentrated_live_load scan;
    EXPECT_EQ(error_text([&] { scan.read(document, "Advanced/0"); }), r.error ? r.error : "no exception");
    EXPECT_EQ(scan.application_length(), r.error ? "2.5'" : r.side);
    EXPECT_EQ(scan.magnitude(), r.error ? 2000 : std::stold(r.magnitude));
  }
}

// At the patch's limits every position of a scan solves to the end: no
// internal check of the model fires (a side near zero once did).
TEST(InputLimits, AScanAtThePatchsLimitsStaysFinite) {
  brindlast::register_spec_types();
  const test_support::temp_folder home("input_limits_scan_home");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  struct patch {
    long double weight;
    const char* side;
  };
  for (const patch& p : {patch{6944, "1\""}, patch{-6944, "1\""}, patch{1e6L, "100'"}}) {
    SCOPED_TRACE(p.side);
    auto joist = joist_fixture::make_new_joist("12\"", "12'");
    auto scan = std::make_unique<brindlast::advanced_concentrated_live_load>();
    scan->set_magnitude(p.weight);
    scan->set_application_length(p.side);
    scan->set_scan_increment("1'");
    joist->add_advanced(std::move(scan));
    joist->regenerate("");
    try {
      joist->analyze();
    } catch (const stdplus::runtime_check_failure& e) {
      ADD_FAILURE() << e.what();
    }
  }
}

// Every load at the largest magnitude of its sign, at the largest spacing
// and the smallest duration factor, in psf (scaled by the spacing) and in
// plf: the analysis runs to its end (the joist fails, of course), and no
// internal check fires on the way.
TEST(InputLimits, AnAnalysisAtTheLimitsStaysFinite) {
  brindlast::register_spec_types();
  const test_support::temp_folder home("input_limits_home");
  const test_support::scoped_env data_home("XDG_DATA_HOME", home.path().c_str());
  for (const long double magnitude : {1e6L, -1e6L}) {
    for (const bool plf : {false, true}) {
      SCOPED_TRACE(std::to_string(static_cast<double>(magnitude)) + (plf ? " plf" : " psf"));
      auto joist = joist_fixture::make_new_joist("16\"", "20'");
      joist->set_spacing("120\"");
      auto pin = std::make_unique<brindlast::support_pin>();
      pin->set_position("10'");
      joist->add_support(std::move(pin));
      auto standard = std::make_unique<brindlast::load_standard>();
      standard->set_top_live(magnitude);
      standard->set_top_dead(magnitude);
      standard->set_bottom_live(magnitude);
      standard->set_bottom_dead(magnitude);
      joist->add_load(std::move(standard));
      auto uniform = std::make_unique<brindlast::load_uniform>();
      uniform->set_from("1'");
      uniform->set_to("9'");
      uniform->set_live_magnitude(magnitude);
      uniform->set_horizontal_dead_magnitude(magnitude);
      uniform->set_cd_text("0.5");
      uniform->set_pounds_per_linear_foot(plf);
      joist->add_load(std::move(uniform));
      auto variable = std::make_unique<brindlast::load_linearly_variable>();
      variable->set_from("11'");
      variable->set_to("19'");
      variable->set_start_live_magnitude(magnitude);
      variable->set_end_dead_magnitude(-magnitude);
      variable->set_pounds_per_linear_foot(plf);
      joist->add_load(std::move(variable));
      auto point = std::make_unique<brindlast::load_concentrated>();
      point->set_position("5'");
      point->set_live_magnitude(magnitude);
      point->set_horizontal_live_magnitude(magnitude);
      point->set_couple_dead_magnitude(magnitude);
      point->set_cd_text("0.5");
      joist->add_load(std::move(point));

      joist->regenerate("");
      std::string reasons;
      joist->validate(reasons);
      ASSERT_EQ(reasons, "");
      try {
        joist->analyze();
      } catch (const stdplus::runtime_check_failure& e) {
        ADD_FAILURE() << e.what();
      }
      EXPECT_FALSE(joist->no_failures());
    }
  }
}

}  // namespace
