#include <QDir>
#include <QEvent>
#include <QMessageBox>
#include <QObject>
#include <QPalette>
#include <QTest>
#include <QProgressBar>
#include <QRadioButton>
#include <QTabWidget>
#include <cmath>
#include <vector>

#include "analysis/structure_failures.h"
#include "analysis/structure_plane_frame.h"
#include "app/dialogs/TformLoadsStandardEdit.h"
#include "app/dialogs/input_rules.h"
#include "app/forms/TListView.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/load_standard.h"
#include "joist/support_simple.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

// Counts the main window's rebuilds: each clears the status message, which
// rewrites the status bar's hint (a ToolTipChange event, sent at every
// write).
class RebuildCounter : public QObject {
 public:
  int rebuilds = 0;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::ToolTipChange) ++rebuilds;
    return false;
  }
};

class MaximizeLoads : public test_support::DialogTest {
 protected:
  brindlast::load_standard& standard() { return dynamic_cast<brindlast::load_standard&>(*joist().load(0)); }

  // Rebuilds and analyses the joist with the top chord live load at value.
  bool passes_with(long double value) {
    standard().set_top_live(value);
    window->UpdateJoistFromControlsNoThrow();
    joist().analyze();
    return joist().no_failures();
  }

  std::unique_ptr<TformLoadsStandardEdit> dialog_on_the_joist() {
    auto dialog = std::make_unique<TformLoadsStandardEdit>(&standard(), true);
    dialog->m_rebuild = [this] {
      ++rebuilds;
      window->UpdateJoistFromControlsNoThrow();
    };
    return dialog;
  }

  // OK after a search: the joist holds the value found, and an analysis of
  // it passes.
  void ok_stores_a_passing_value(TformLoadsStandardEdit& dialog, long double found) {
    ASSERT_TRUE(press(dialog, "btnOk"));
    EXPECT_EQ(standard().top_live(), found);
    window->UpdateJoistFromControlsNoThrow();
    joist().analyze();
    EXPECT_TRUE(joist().no_failures());
    EXPECT_TRUE(dialogs.errors().empty());
  }

  // Adds a concentrated-live-load scan of the magnitude (lbs), 3 ft apart.
  void add_scan(long double magnitude) {
    auto scan = std::make_unique<brindlast::advanced_concentrated_live_load>();
    scan->set_magnitude(magnitude);
    scan->set_scan_increment("3'");
    joist().add_advanced(std::move(scan));
  }

  int rebuilds = 0;
};

TEST_F(MaximizeLoads, AdvancedPageFollowsTheOption) {
  brindlast::load_standard spec;
  for (bool advanced : {false, true}) {
    TformLoadsStandardEdit dialog(&spec, advanced);
    auto* tabs = child<QTabWidget>(dialog, "tabs");
    EXPECT_EQ(tabs->isTabVisible(tabs->indexOf(dialog.tabAdvanced)), advanced);
    EXPECT_EQ(tabs->currentWidget(), dialog.TabSheet1);
    EXPECT_EQ(child<QLineEdit>(dialog, "editTopLive")->text(), "40");
    EXPECT_EQ(child<QLineEdit>(dialog, "editBottomDead")->text(), "5");
    EXPECT_EQ(child<QLineEdit>(dialog, "spinMaxIterations")->text(), "32");
  }
}

// The search on the 13 ft joist: the result passes, the result plus the
// final interval (1200 / 2^10 for the 40 psf top live load) fails.
TEST_F(MaximizeLoads, ResultPassesAndTheNextStepFails) {
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  child<vex_bcb::TVexSpinEdit>(*dialog, "spinMaxIterations")->SetValue(10);
  child<QAbstractButton>(*dialog, "btnMaximizeLoads")->click();
  EXPECT_EQ(rebuilds, 11);
  EXPECT_EQ(child<QProgressBar>(*dialog, "pbAutomaticLoading")->maximum(), 10);
  EXPECT_EQ(child<QProgressBar>(*dialog, "pbAutomaticLoading")->value(), 10);
  EXPECT_TRUE(enabled(*dialog, "btnOk") && enabled(*dialog, "AlignedButton1"));
  const long double result = standard().top_live();
  EXPECT_EQ(child<QLineEdit>(*dialog, "editTopLive")->text(), magnitude_text(result));
  const long double interval = 1200.0L / 1024.0L;
  EXPECT_GT(result, 0);
  EXPECT_LT(result, 1200);
  // The result is one of the bisection's points.
  EXPECT_EQ(std::fmod(result, interval), 0.0L);
  ASSERT_TRUE(press(*dialog, "btnOk"));
  EXPECT_TRUE(passes_with(result));
  EXPECT_FALSE(passes_with(result + interval));
  EXPECT_TRUE(dialogs.errors().empty());
}

// The README's sample joist (20', 40/10/5 psf at 16" o.c.) on supports 3.5"
// in from its ends: the overhangs' deflection is judged on the span value,
// so it no longer stops the search; what fails just above the value found
// is no deflection limit.
TEST_F(MaximizeLoads, ShortOverhangsDoNotStopTheSearchOnDeflection) {
  window->LoadJoistFile(BRINDLAST_SAMPLE_JOIST);
  dynamic_cast<brindlast::support_simple&>(*joist().support(0)).m_inset = "3.5\"";
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  dialog->btnMaximizeLoadsClick();  // 32 steps from 0 to 30 times 40 psf
  const long double found = standard().top_live();
  ASSERT_TRUE(press(*dialog, "btnOk"));
  EXPECT_TRUE(passes_with(found));
  EXPECT_FALSE(passes_with(found + 1200.0L / 4294967296.0L));
  for (const auto& pass : joist().passes())
    for (auto f = pass->failures_begin(); f != pass->failures_end(); ++f)
      EXPECT_EQ((*f)->message().find("deflection"), std::string::npos) << (*f)->message();
  EXPECT_TRUE(dialogs.errors().empty());
}

// The box shows the found value to six digits, and that rounding may lie
// above the largest value that passed: OK stores the exact value while the
// box still shows the search's text, and that joist passes.
TEST_F(MaximizeLoads, OkStoresTheValueThatPassed) {
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  dialog->btnMaximizeLoadsClick();  // 32 steps
  const long double found = standard().top_live();
  ASSERT_EQ(child<QLineEdit>(*dialog, "editTopLive")->text(), magnitude_text(found));
  ok_stores_a_passing_value(*dialog, found);
}

// A box the user has changed is read as typed; a box that still shows what
// the dialog wrote keeps the exact value behind it, also when the dialog is
// opened again on a value with more digits than it shows.
TEST_F(MaximizeLoads, OkReadsOnlyTheBoxesTheUserChanged) {
  standard().set_top_live(121.0619509L);
  standard().set_bottom_dead(1.0L / 3.0L);
  auto dialog = dialog_on_the_joist();
  EXPECT_EQ(child<QLineEdit>(*dialog, "editTopLive")->text(), "121.062");
  type(child<QLineEdit>(*dialog, "editBottomDead"), QStringLiteral("0.5"));
  type(child<QLineEdit>(*dialog, "editTopDead"), QStringLiteral("12"));
  ASSERT_TRUE(press(*dialog, "btnOk"));
  EXPECT_EQ(standard().top_live(), 121.0619509L);
  EXPECT_EQ(standard().top_dead(), 12);
  EXPECT_EQ(standard().bottom_live(), 0);
  EXPECT_EQ(standard().bottom_dead(), 0.5L);
}

// Each analysis with a concentrated-live-load scan puts copies of the
// joist's loads back in its list; the search must go on acting on the load
// in the joist, not on the one it started with.
TEST_F(MaximizeLoads, SearchFollowsTheLoadThroughAScan) {
  auto scan = std::make_unique<brindlast::advanced_concentrated_live_load>();
  scan->set_magnitude(300);
  scan->set_scan_increment("3'");
  joist().add_advanced(std::move(scan));
  const int loads = joist().loads_count();
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  std::vector<long double> tried;
  dialog->m_rebuild = [&] {
    tried.push_back(standard().top_live());
    window->UpdateJoistFromControlsNoThrow();
  };
  child<vex_bcb::TVexSpinEdit>(*dialog, "spinMaxIterations")->SetValue(4);
  child<QAbstractButton>(*dialog, "btnMaximizeLoads")->click();
  ASSERT_TRUE(dialogs.errors().empty()) << error_texts().front();

  // The bisection's points reached the joist: 600 first, then one of 300
  // or 900, each a new point; then the result.
  ASSERT_EQ(tried.size(), 5u);
  EXPECT_EQ(tried[0], 600);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_EQ(std::fabs(tried[i] - tried[i - 1]), 1200.0L / (2 << i)) << i;
  const long double found = standard().top_live();
  EXPECT_EQ(tried[4], found);
  EXPECT_EQ(child<QLineEdit>(*dialog, "editTopLive")->text(), magnitude_text(found));
  // The joist's loads are as before but for the searched one.
  EXPECT_EQ(joist().loads_count(), loads);
  EXPECT_EQ(standard().top_dead(), 10);
  EXPECT_EQ(standard().bottom_live(), 0);
  EXPECT_EQ(standard().bottom_dead(), 5);

  ok_stores_a_passing_value(*dialog, found);
}

// The same through the main window: the option on, the scan added, the
// standard load's Properties, Maximize Loads on the Advanced page, then OK.
TEST_F(MaximizeLoads, ThroughPropertiesWithAScan) {
  if (!window->actOptionAdvancedLoadCommands->isChecked()) window->actOptionAdvancedLoadCommands->trigger();
  auto scan = std::make_unique<brindlast::advanced_concentrated_live_load>();
  scan->set_magnitude(300);
  scan->set_scan_increment("3'");
  joist().add_advanced(std::move(scan));
  long double found = 0;
  test_support::modal_user user([&](QDialog& dialog) {
    auto& edit = dynamic_cast<TformLoadsStandardEdit&>(dialog);
    edit.tabs->setCurrentWidget(edit.tabAdvanced);
    edit.spinMaxIterations->SetValue(6);
    edit.btnMaximizeLoads->click();
    found = standard().top_live();
    EXPECT_EQ(edit.editTopLive->text(), magnitude_text(found));
    edit.btnOk->click();
  });
  window->lvLoads->SetSelectedIndex(0);
  window->actLoadProperties->trigger();
  ASSERT_EQ(user.runs, 1);
  EXPECT_GT(found, 0);
  EXPECT_NE(found, 600);  // the first step's value, all that reached the joist before
  EXPECT_EQ(joist().loads_count(), 1);
  EXPECT_EQ(standard().top_live(), found);
  joist().analyze();
  EXPECT_TRUE(joist().no_failures());
  EXPECT_TRUE(dialogs.errors().empty());
}

// A load that leaves the joist during the search (here the rebuild removes
// it) ends the search with an error; OK then writes nowhere in the joist.
TEST_F(MaximizeLoads, LoadGoneFromTheJoistEndsTheSearch) {
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  dialog->m_rebuild = [this] {
    if (joist().loads_count() > 0) joist().erase_load(joist().loads_begin());
    window->UpdateJoistFromControlsNoThrow();
  };
  child<QAbstractButton>(*dialog, "btnMaximizeLoads")->click();
  ASSERT_EQ(error_texts().size(), 1u);
  EXPECT_EQ(error_texts()[0], "The standard load is no longer in the joist.");
  EXPECT_EQ(joist().loads_count(), 0);
  // There is nothing left to search: the button stays off, and a second
  // press repeats nothing.
  EXPECT_FALSE(enabled(*dialog, "btnMaximizeLoads"));
  child<QAbstractButton>(*dialog, "btnMaximizeLoads")->click();
  EXPECT_EQ(error_texts().size(), 1u);
  EXPECT_FALSE(enabled(*dialog, "btnMaximizeLoads"));
  EXPECT_TRUE(enabled(*dialog, "btnOk") && enabled(*dialog, "AlignedButton1"));
  EXPECT_TRUE(press(*dialog, "btnOk"));
  EXPECT_EQ(joist().loads_count(), 0);
}

// A scan of 20,000 lbs fails whatever the live load, 0 included (its pass
// holds the dead loads and the patch alone): the search says so with the
// first failure and changes nothing; OK stores what the boxes held.
TEST_F(MaximizeLoads, NothingPassesNotEvenZero) {
  add_scan(20000);
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  type(dialog->editTopDead, QStringLiteral("12"));
  dialog->spinMaxIterations->SetValue(4);
  rebuilds = 0;
  dialog->btnMaximizeLoads->click();
  ASSERT_TRUE(dialogs.errors().empty()) << error_texts().front();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].caption, "Maximize Loads");
  EXPECT_EQ(dialogs.boxes[0].icon, vcl::MsgIcon::Warning);
  EXPECT_EQ(dialogs.boxes[0].text,
            "No Top Chord Live Load passes: the joist fails already at 0 psf.\n"
            "First failure, DL pass: Concentrated Live Load Fails");
  // Four steps, the try at 0, and the joist rebuilt with the load as it was.
  EXPECT_EQ(rebuilds, 6);
  EXPECT_EQ(standard().top_live(), 40);
  EXPECT_EQ(dialog->editTopLive->text(), "40");
  EXPECT_EQ(dialog->editTopDead->text(), "12");
  EXPECT_EQ(dialog->editBottomLive->text(), "0");
  EXPECT_EQ(dialog->editBottomDead->text(), "5");
  EXPECT_TRUE(enabled(*dialog, "btnMaximizeLoads"));

  // For a person to look at: the box as the program shows it, and the
  // Advanced page after the search.
  const QString folder = QStringLiteral(BRINDLAST_REVIEW_DIR "/dialogs");
  ASSERT_TRUE(QDir().mkpath(folder));
  QMessageBox box(QMessageBox::Warning, dialogs.boxes[0].caption, dialogs.boxes[0].text, QMessageBox::Ok);
  box.show();
  EXPECT_TRUE(box.grab().save(folder + "/maximize_loads_nothing_passes_box.png"));
  dialog->tabs->setCurrentWidget(dialog->tabAdvanced);
  EXPECT_TRUE(dialog->grab().save(folder + "/maximize_loads_nothing_passes_advanced.png"));

  ASSERT_TRUE(press(*dialog, "btnOk"));
  EXPECT_EQ(standard().top_live(), 40);
  EXPECT_EQ(standard().top_dead(), 12);
}

// A joist left without passes (a rebuild that failed) fails every step and
// names no failure.
TEST_F(MaximizeLoads, NothingToAnalyse) {
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  dialog->m_rebuild = [this] { joist().passes().clear(); };
  dialog->radioLoadingItems[1]->setChecked(true);
  dialog->spinMaxIterations->SetValue(2);
  dialog->btnMaximizeLoads->click();
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text,
            "No Top Chord Dead Load passes: at 0 psf the joist has no passes to analyse.");
  EXPECT_EQ(standard().top_dead(), 10);
  EXPECT_EQ(dialog->editTopDead->text(), "10");
}

// When every step fails but the joist passes with the load at 0, 0 is the
// largest value known to pass, and the search ends there without a word.
TEST_F(MaximizeLoads, PassingOnlyAtZeroGivesZero) {
  ASSERT_FALSE(passes_with(600));
  ASSERT_TRUE(passes_with(0));
  standard().set_top_live(40);
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  dialog->spinMaxIterations->SetValue(1);  // the one step tries 600
  dialog->btnMaximizeLoads->click();
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(standard().top_live(), 0);
  EXPECT_EQ(dialog->editTopLive->text(), "0");
  ASSERT_TRUE(press(*dialog, "btnOk"));
  EXPECT_EQ(standard().top_live(), 0);
}

// The scan changes the joist's loads at every position; during the search
// the window is busy and does not rebuild for that: the window rebuilds
// only when the search asks. The value found is the one that a bisection
// of the same steps finds with the window idle, where every scan position
// rebuilds it.
TEST_F(MaximizeLoads, ScanPositionsDoNotRebuildTheWindow) {
  add_scan(300);
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  dialog->spinMaxIterations->SetValue(6);
  RebuildCounter counter;
  window->StatusBar->installEventFilter(&counter);
  bool busy_in_analyses = true;
  dialog->m_rebuild = [&] {
    ++rebuilds;
    window->UpdateJoistFromControlsNoThrow();
  };
  // Every rebuild but the one after the search precedes an analysis; the
  // flag is checked when the scan asks for the loads of a position.
  joist().set_on_loads_changed([&](void*) {
    if (!window->m_busy) busy_in_analyses = false;
    window->OnLoadsChanged();
  });
  dialog->btnMaximizeLoads->click();
  window->StatusBar->removeEventFilter(&counter);
  joist().set_on_loads_changed([this](void*) { window->OnLoadsChanged(); });
  ASSERT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(rebuilds, 7);
  EXPECT_EQ(counter.rebuilds, rebuilds);
  EXPECT_TRUE(busy_in_analyses);
  EXPECT_FALSE(window->m_busy);
  const long double found = standard().top_live();

  // The bisection again, with the window idle.
  counter.rebuilds = 0;
  window->StatusBar->installEventFilter(&counter);
  long double low = 0;
  long double high = 1200;
  for (int step = 0; step < 6; ++step) {
    const long double mid = (low + high) / 2;
    (passes_with(mid) ? low : high) = mid;
  }
  window->StatusBar->removeEventFilter(&counter);
  EXPECT_EQ(found, low);
  EXPECT_GT(found, 0);
  // 1200 / 2^6 apart: 6 steps, each one rebuild and a scan of 4 positions
  // (0, 3, 6 and 9 ft of the 13 ft joist, the patch 2.5 ft long), each a
  // rebuild when the window is idle.
  EXPECT_EQ(counter.rebuilds, 6 * (1 + 4));
}

TEST_F(MaximizeLoads, CancelRestoresTheOpeningValue) {
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  child<vex_bcb::TVexSpinEdit>(*dialog, "spinMaxIterations")->SetValue(3);
  dialog->radioLoadingItems[3]->setChecked(true);
  child<QAbstractButton>(*dialog, "btnMaximizeLoads")->click();
  EXPECT_NE(standard().bottom_dead(), 5);
  rebuilds = 0;
  EXPECT_FALSE(press(*dialog, "AlignedButton1"));
  EXPECT_EQ(standard().bottom_dead(), 5);
  EXPECT_EQ(standard().top_live(), 40);
  EXPECT_EQ(rebuilds, 1);
}

TEST_F(MaximizeLoads, BoundsStepsAndRefusals) {
  // A count below 1 is refused as any other text the box cannot hold: red,
  // Maximize Loads off, and a search asked for all the same runs no step,
  // changes nothing and never reaches the progress bar.
  auto dialog = dialog_on_the_joist();
  auto* count = child<vex_bcb::TVexSpinEdit>(*dialog, "spinMaxIterations");
  auto* progress = child<QProgressBar>(*dialog, "pbAutomaticLoading");
  child<QLineEdit>(*dialog, "editTopLive")->setText(QStringLiteral("77"));
  for (const char* text : {"0", "-1"}) {
    SCOPED_TRACE(text);
    count->setText(QString::fromLatin1(text));
    EXPECT_EQ(count->palette().color(QPalette::Base), QColor(255, 0, 0));
    EXPECT_FALSE(enabled(*dialog, "btnMaximizeLoads"));
    dialog->btnMaximizeLoadsClick();
    EXPECT_EQ(rebuilds, 0);
    EXPECT_EQ(progress->maximum(), 100);
    EXPECT_EQ(child<QLineEdit>(*dialog, "editTopLive")->text(), "77");
    EXPECT_EQ(standard().top_live(), 40);
  }
  EXPECT_TRUE(dialogs.boxes.empty());
  // The arrows stop at the smallest count.
  count->SetValue(1);
  count->DownClick(count);
  EXPECT_EQ(count->text(), "1");
  EXPECT_TRUE(enabled(*dialog, "btnMaximizeLoads"));

  // Without the rebuild there is no search.
  dialog->m_rebuild = nullptr;
  child<QAbstractButton>(*dialog, "btnMaximizeLoads")->click();
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_EQ(error_texts()[0], "can't maximize loads from this version of the software.  sorry");
  EXPECT_EQ(standard().top_live(), 40);
}

// Max. Iterations typed while the search runs (the search lets the dialog
// take the designer's keys at every step): the search goes on with the
// count it started with; the box is judged as typed, red at once for a
// count it cannot hold, and Maximize Loads comes back after the search
// only for a count it can.
TEST_F(MaximizeLoads, MaxIterationsTypedDuringASearch) {
  auto dialog = dialog_on_the_joist();
  open(*dialog);
  dialog->tabs->setCurrentWidget(dialog->tabAdvanced);
  auto* count = dialog->spinMaxIterations;
  const auto shown_red = [count] { return count->palette().color(QPalette::Base) == QColor(255, 0, 0); };
  struct row {
    const char* typed;
    bool taken;
  };
  for (const row& r : {row{"-5", false}, row{"0", false}, row{"2.5", false}, row{"2", true}}) {
    SCOPED_TRACE(r.typed);
    standard().set_top_live(40);
    count->SetValue(3);
    std::vector<int> steps;
    bool red_as_typed = false;
    bool off_as_typed = false;
    dialog->m_rebuild = [&] {
      const int step = dialog->pbAutomaticLoading->value();
      if (steps.empty()) {
        count->setFocus();
        count->selectAll();
        QTest::keyClicks(count, QString::fromLatin1(r.typed));
        red_as_typed = shown_red();
        off_as_typed = !dialog->btnMaximizeLoads->isEnabled();
      }
      if (steps.empty() || steps.back() != step) steps.push_back(step);
      window->UpdateJoistFromControlsNoThrow();
    };
    dialog->btnMaximizeLoads->click();
    ASSERT_EQ(count->text().toStdString(), r.typed);
    EXPECT_EQ(steps, (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(dialog->pbAutomaticLoading->maximum(), 3);
    EXPECT_EQ(red_as_typed, !r.taken);
    EXPECT_TRUE(off_as_typed);
    EXPECT_EQ(shown_red(), !r.taken);
    EXPECT_EQ(dialog->btnMaximizeLoads->isEnabled(), r.taken);
  }
  EXPECT_TRUE(dialogs.boxes.empty());
}

// A load not yet in the joist cannot be maximised: its analyses would never
// see it.
TEST_F(MaximizeLoads, OfferedOnlyForALoadOfTheJoist) {
  brindlast::load_standard added;
  TformLoadsStandardEdit dialog(&added, true);
  EXPECT_FALSE(enabled(dialog, "btnMaximizeLoads"));
  auto on_the_joist = dialog_on_the_joist();
  EXPECT_TRUE(enabled(*on_the_joist, "btnMaximizeLoads"));
}

// The bisection's first point for a zero load is 2500 (the bound 5000);
// the buttons are off while it runs.
TEST_F(MaximizeLoads, ZeroLoadSearchesUpTo5000) {
  auto dialog = dialog_on_the_joist();
  dialog->radioLoadingItems[2]->setChecked(true);  // bottom live, 0
  std::vector<long double> tried;
  bool buttons_off = true;
  dialog->m_rebuild = [&] {
    // OK, Cancel and Maximize Loads are off while the search runs.
    for (const char* button : {"btnOk", "AlignedButton1", "btnMaximizeLoads"})
      if (enabled(*dialog, button)) buttons_off = false;
    EXPECT_TRUE(dialog->searching());
    tried.push_back(standard().bottom_live());
    window->UpdateJoistFromControlsNoThrow();
  };
  child<vex_bcb::TVexSpinEdit>(*dialog, "spinMaxIterations")->SetValue(1);
  dialog->btnMaximizeLoadsClick();
  ASSERT_GE(tried.size(), 1u);
  EXPECT_EQ(tried[0], 2500);
  EXPECT_TRUE(buttons_off);
  EXPECT_TRUE(enabled(*dialog, "btnOk") && enabled(*dialog, "btnMaximizeLoads"));
}

// The search stays within the loads a joist takes: a load so large that
// thirty times it would pass the joist's limit (joist/input_limits.h)
// searches up to the limit, not beyond it into an error.
TEST_F(MaximizeLoads, TheSearchStaysWithinTheLimits) {
  // The bisection's first point is half the bound: 30 times the load, held
  // to 1000000 on either side, so 500000 and -500000.
  struct row {
    long double start;
    long double first;
  };
  for (const row& r : {row{900000, 500000}, row{-900000, -500000}}) {
    standard().set_top_live(r.start);
    TformLoadsStandardEdit dialog(&standard(), true);
    std::vector<long double> tried;
    dialog.m_rebuild = [&] {
      tried.push_back(standard().top_live());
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
