// Maximize Loads searches within the loads a joist takes: a load so large
// that thirty times it would pass the joist's limit (joist/input_limits.h)
// searches up to the limit, not beyond it into an error.

#include <QLineEdit>
#include <vector>

#include "app/dialogs/TformLoadsStandardEdit.h"
#include "dialog_fixture.h"
#include "joist/load_standard.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

using MaximizeLoadsLimits = test_support::DialogTest;

TEST_F(MaximizeLoadsLimits, TheSearchStaysWithinTheLimits) {
  auto& standard = dynamic_cast<brindlast::load_standard&>(*joist().load(0));
  // The bisection's first point is half the bound: 30 times the load, held
  // to 1000000 on either side, so 500000 and -500000.
  struct row {
    long double start;
    long double first;
  };
  for (const row& r : {row{900000, 500000}, row{-900000, -500000}}) {
    standard.set_top_live(r.start);
    TformLoadsStandardEdit dialog(&standard, true);
    std::vector<long double> tried;
    dialog.m_rebuild = [&] {
      tried.push_back(standard.top_live());
      window->UpdateJoistFromControlsNoThrow();
    };
    child<vex_bcb::TVexSpinEdit>(dialog, "spinMaxIterations")->SetValue(3);
    dialog.btnMaximizeLoadsClick();
    ASSERT_FALSE(tried.empty());
    EXPECT_EQ(tried[0], r.first);
    EXPECT_TRUE(dialogs.errors().empty());
  }
}

}  // namespace
