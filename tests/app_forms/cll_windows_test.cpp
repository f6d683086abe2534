// The two windows of the concentrated-live-load scan: the edit dialog
// (filled from the spec, written back on OK only, the snapshot row by the
// setting) and the progress window (what it shows, and its four buttons
// against a host that records what they ask for).

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPixmap>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <string>
#include <vector>

#include "app/forms/frmAdvancedConcentratedLiveLoad.h"
#include "app/forms/frmProgressConcentratedLiveLoad.h"
#include "app/forms/spec_dialogs.h"
#include "common/modal_user.h"
#include "config/config.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/output_folder.h"
#include "joist/scan_host.h"
#include "joist/scan_progress.h"
#include "main_window_fixture.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinCombo.h"

namespace {

using brindlast::advanced_concentrated_live_load;
using test_support::modal_user;

class CllEditDialog : public test_support::MainWindowTest {
 protected:
  // Opens the dialog for the spec through its edit, the dialogs linked to
  // the main window as the program links them, and lets act work it.
  bool edit(advanced_concentrated_live_load& spec, std::function<void(TformAdvancedConcentratedLiveLoad&)> act) {
    register_spec_dialogs();
    register_concentrated_live_load_dialog();
    modal_user user([&](QDialog& dialog) { act(dynamic_cast<TformAdvancedConcentratedLiveLoad&>(dialog)); });
    const bool ok = spec.edit();
    EXPECT_EQ(user.runs, 1);
    return ok;
  }

  // Types the text over the field's and checks what the dialog shows: a
  // refused text red with the reason in its hint and OK off, an accepted
  // one as usual with no hint and OK on; every other length as usual. Then
  // presses Return.
  static void type_and_expect(TformAdvancedConcentratedLiveLoad& d, vex_bcb::TVexLengthEdit* field, const char* text,
                              const std::string& reason) {
    const bool accepted = reason.empty();
    field->selectAll();
    QTest::keyClicks(field, QString::fromLatin1(text));
    EXPECT_EQ(red(field), !accepted);
    EXPECT_EQ(d.btnOk->isEnabled(), accepted);
    const std::string hint = field->toolTip().toStdString();
    if (accepted)
      EXPECT_EQ(hint, "");
    else
      EXPECT_NE(hint.find(reason), std::string::npos) << hint;
    for (QWidget* other :
         {d.lengthScanIncrement, d.lengthApplication, d.lengthSnapshotPosition, d.lengthStart, d.lengthStop})
      EXPECT_TRUE(other == field || normal(other));
    QTest::keyClick(&d, Qt::Key_Return);
  }
};

TEST_F(CllEditDialog, ANewSpecShowsItsDefaults) {
  advanced_concentrated_live_load spec;
  edit(spec, [](TformAdvancedConcentratedLiveLoad& d) {
    EXPECT_EQ(d.windowTitle(), "Concentrated Live Load");
    EXPECT_EQ(d.spinMagnitude->GetValue(), 2000);
    EXPECT_EQ(d.spinMagnitude->GetItems(), QStringList({"300", "1000", "2000", "3000"}));
    EXPECT_EQ(d.lengthScanIncrement->text(), "1.0\"");
    EXPECT_EQ(d.lengthApplication->text(), "2.5'");
    EXPECT_EQ(d.lengthSnapshotPosition->text(), "-1.0");
    EXPECT_EQ(d.lengthStart->text(), "-1.0");
    EXPECT_EQ(d.lengthStop->text(), "-1.0");
    EXPECT_FALSE(d.ckOnlyAtSnapshotPosition->isChecked());
    EXPECT_TRUE(d.groupSnapshotPosition->isVisible());
    EXPECT_TRUE(d.groupScanIncrement->isVisible());
    d.btnCancel->click();
  });
}

TEST_F(CllEditDialog, OkWritesEveryFieldBackAndCancelNone) {
  advanced_concentrated_live_load spec;
  spec.set_magnitude(2500.7L);  // as a file may hold it
  auto change_all = [](TformAdvancedConcentratedLiveLoad& d) {
    EXPECT_EQ(d.spinMagnitude->GetValue(), 2500);
    type(d.lengthScanIncrement, "6\"");
    type(d.lengthApplication, "2'");
    type(d.lengthSnapshotPosition, "5'");
    d.ckOnlyAtSnapshotPosition->setChecked(true);
    type(d.lengthStart, "1'");
    type(d.lengthStop, "8'");
  };

  EXPECT_FALSE(edit(spec, [&](TformAdvancedConcentratedLiveLoad& d) {
    change_all(d);
    d.btnCancel->click();
  }));
  EXPECT_EQ(spec.magnitude(), 2500.7L);
  EXPECT_EQ(spec.scan_increment(), "1.0\"");
  EXPECT_EQ(spec.application_length(), "2.5'");
  EXPECT_FALSE(spec.only_snapshot_position());

  // The magnitude left as shown, in whole pounds, keeps the file's number.
  EXPECT_TRUE(edit(spec, [&](TformAdvancedConcentratedLiveLoad& d) {
    change_all(d);
    d.btnOk->click();
  }));
  EXPECT_EQ(spec.magnitude(), 2500.7L);
  EXPECT_EQ(spec.scan_increment(), "6\"");
  EXPECT_EQ(spec.application_length(), "2'");
  EXPECT_EQ(spec.snapshot_position(), "5'");
  EXPECT_TRUE(spec.only_snapshot_position());
  EXPECT_EQ(spec.scan_start(), "1'");
  EXPECT_EQ(spec.scan_stop(), "8'");

  // Edited, it is stored as shown.
  EXPECT_TRUE(edit(spec, [&](TformAdvancedConcentratedLiveLoad& d) {
    type(d.spinMagnitude->ComboBox()->lineEdit(), QStringLiteral("2400"));
    d.btnOk->click();
  }));
  EXPECT_EQ(spec.magnitude(), 2400.0L);
}

// A magnitude the scan refuses (beyond the loads a joist takes) is shown as
// an error and leaves the dialog open and the scan as it was: no field is
// written before every one is taken.
TEST_F(CllEditDialog, AMagnitudeTheScanRefusesWritesNothingAndKeepsTheDialogOpen) {
  advanced_concentrated_live_load spec;
  EXPECT_FALSE(edit(spec, [&](TformAdvancedConcentratedLiveLoad& d) {
    type(d.lengthScanIncrement, "6\"");
    type(d.spinMagnitude->ComboBox()->lineEdit(), QStringLiteral("2000000"));
    d.btnOk->click();
    EXPECT_TRUE(d.isVisible());
    d.btnCancel->click();
  }));
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_NE(dialogs.errors()[0].toStdString().find("1000000"), std::string::npos)
      << dialogs.errors()[0].toStdString();
  EXPECT_EQ(spec.magnitude(), 2000.0L);
  EXPECT_EQ(spec.scan_increment(), "1.0\"");
}

// The lengths go to the scan as typed: each one emptied or made unreadable
// turns red and keeps OK off, so the dialog stays open. Any readable
// position passes; the increment must be above zero, the side length at
// least 1".
TEST_F(CllEditDialog, LengthsTheScanCannotUseKeepOkOff) {
  using L = vex_bcb::TVexLengthEdit * TformAdvancedConcentratedLiveLoad::*;
  using D = TformAdvancedConcentratedLiveLoad;
  const L fields[] = {&D::lengthScanIncrement, &D::lengthApplication, &D::lengthSnapshotPosition, &D::lengthStart,
                      &D::lengthStop};
  struct text_row {
    const char* text;
    bool position;   // accepted in a position field
    bool increment;  // accepted as the increment
    bool side;       // accepted as the side length
  };
  const text_row texts[] = {{"", false, false, false},   {"x", false, false, false}, {"1'2'", false, false, false},
                            {"12'", true, true, true},   {"-3", true, false, false}, {"0", true, false, false},
                            {"0'0", true, false, false}, {"0.5", true, true, false}};
  for (const L field : fields) {
    for (const text_row& row : texts) {
      const char* const text = row.text;
      const bool readable = field == &D::lengthScanIncrement ? row.increment
                            : field == &D::lengthApplication  ? row.side
                                                              : row.position;
      advanced_concentrated_live_load spec;
      const bool accepted = edit(spec, [&](D& d) {
        type(d.*field, QString::fromLatin1(text));
        const std::string at = (d.*field)->objectName().toStdString() + " '" + text + "'";
        EXPECT_EQ(normal(d.*field), readable) << at;
        EXPECT_EQ(red(d.*field), !readable) << at;
        EXPECT_EQ(d.btnOk->isEnabled(), readable) << at;
        for (const L other : fields)
          EXPECT_TRUE(other == field || normal(d.*other)) << at;
        QTest::keyClick(&d, Qt::Key_Return);
      });
      EXPECT_EQ(accepted, readable) << text;
    }
  }
  EXPECT_TRUE(dialogs.errors().empty());
}

// The side length has limits of its own (1" to 100'), and the magnitude
// spread over its square must be a pressure a load may have: a side beyond
// them is red with the reason as its hint and keeps OK off, as the
// magnitude changed over a small side does. A side near zero once left the
// patch no area and ended the analysis in an internal check.
TEST_F(CllEditDialog, AnApplicationLengthBeyondItsLimitsKeepsOkOff) {
  struct row {
    const char* side;
    int magnitude;
    const char* reason;  // "" when accepted
  };
  const row rows[] = {
      {"2.5'", 2000, ""},
      {"1e-160", 2000, "Application Length \"1e-160\" is less than 1\""},
      {"0.5", 300, "Application Length \"0.5\" is less than 1\""},
      {"100'", 2000, ""},
      {"101'", 2000, "Application Length \"101'\" is more than 1200\""},
      // A 1" square is 1/144 sq ft: 6944 lbs is 999936 psf.
      {"1\"", 6944, ""},
      {"1\"", 7000, "Application Length \"1\"\" puts 7000 lbs at 1008000 psf, more than 1000000"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.side) + " " + std::to_string(r.magnitude));
    const bool accepted = !*r.reason;
    advanced_concentrated_live_load spec;
    const bool ok = edit(spec, [&](TformAdvancedConcentratedLiveLoad& d) {
      type(d.spinMagnitude->ComboBox()->lineEdit(), QString::number(r.magnitude));
      type_and_expect(d, d.lengthApplication, r.side, r.reason);
    });
    EXPECT_EQ(ok, accepted);
    EXPECT_EQ(spec.application_length(), accepted ? r.side : "2.5'");
  }

  // The magnitude raised over a small side turns the side red, and lowered
  // again lets OK through.
  advanced_concentrated_live_load spec;
  EXPECT_TRUE(edit(spec, [](TformAdvancedConcentratedLiveLoad& d) {
    type(d.lengthApplication, QStringLiteral("1\""));
    EXPECT_TRUE(d.btnOk->isEnabled());
    // Typed, as a user changes it.
    const auto type_magnitude = [&d](const char* text) {
      QComboBox* box = d.spinMagnitude->ComboBox();
      QLineEdit* edit = box != nullptr && box->isVisible() ? box->lineEdit() : d.spinMagnitude->Edit();
      edit->selectAll();
      QTest::keyClicks(edit, QString::fromLatin1(text));
    };
    type_magnitude("7000");
    EXPECT_TRUE(red(d.lengthApplication));
    EXPECT_FALSE(d.btnOk->isEnabled());
    const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(d.grab().save(dir + QStringLiteral("/cll_dialog_refused_application_length.png")));
    type_magnitude("300");
    EXPECT_TRUE(normal(d.lengthApplication));
    d.btnOk->click();
  }));
  EXPECT_EQ(spec.application_length(), "1\"");
  EXPECT_EQ(spec.magnitude(), 300);
  EXPECT_TRUE(dialogs.errors().empty());
}

// The increment is also held to the scan's own plan on the main window's
// joist (the New joist: 12', so the 30" patch travels 0 to 114"): one too
// small to move the patch, or one that asks for more positions than a scan
// takes, is red with the reason as its hint and keeps OK off.
TEST_F(CllEditDialog, AnIncrementTheScanWouldRefuseKeepsOkOff) {
  struct row {
    const char* increment;
    const char* start;
    const char* stop;
    bool only_snapshot;
    const char* reason;  // "" when accepted
  };
  const row rows[] = {
      {"1\"", "-1.0", "-1.0", false, ""},
      {"1e-30", "-1.0", "-1.0", false, "increment 1e-30 is too small to move the patch"},
      {"1e-300", "-1.0", "-1.0", false, "increment 1e-300 is too small to move the patch"},
      // The snapshot position alone never steps.
      {"1e-30", "-1.0", "-1.0", true, ""},
      // 1/1024" over 114": 116737 positions; over 99999 / 1024" exactly the
      // most a scan takes, 100000.
      {"0.0009765625", "-1.0", "-1.0", false, "asks for 116737 positions, more than the 100000"},
      {"0.0009765625", "0", "97.6552734375", false, ""},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(std::string(r.increment) + " " + r.start + " " + r.stop);
    const bool accepted = !*r.reason;
    advanced_concentrated_live_load spec;
    const bool ok = edit(spec, [&](TformAdvancedConcentratedLiveLoad& d) {
      d.ckOnlyAtSnapshotPosition->setChecked(r.only_snapshot);
      type(d.lengthStart, QString::fromLatin1(r.start));
      type(d.lengthStop, QString::fromLatin1(r.stop));
      type_and_expect(d, d.lengthScanIncrement, r.increment, r.reason);
    });
    EXPECT_EQ(ok, accepted);
    EXPECT_EQ(spec.scan_increment(), accepted ? r.increment : "1.0\"");
  }

  // For review: the dialog refusing an increment that asks for too many
  // positions.
  advanced_concentrated_live_load shown;
  edit(shown, [](TformAdvancedConcentratedLiveLoad& d) {
    type(d.lengthScanIncrement, QStringLiteral("0.001"));
    const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(d.grab().save(dir + QStringLiteral("/cll_dialog_refused_increment.png")));
    d.btnCancel->click();
  });

  // Leaving the snapshot position alone brings the refusal back.
  advanced_concentrated_live_load spec;
  edit(spec, [](TformAdvancedConcentratedLiveLoad& d) {
    d.ckOnlyAtSnapshotPosition->setChecked(true);
    type(d.lengthScanIncrement, QStringLiteral("1e-30"));
    EXPECT_TRUE(d.btnOk->isEnabled());
    d.ckOnlyAtSnapshotPosition->setChecked(false);
    EXPECT_TRUE(red(d.lengthScanIncrement));
    EXPECT_FALSE(d.btnOk->isEnabled());
    d.btnCancel->click();
  });
  EXPECT_TRUE(dialogs.errors().empty());
}

TEST_F(CllEditDialog, WithTheSnapshotSettingOffTheRowIsHiddenAndOkStillWritesIt) {
  settings->set_show_cll_snapshot_position(false);
  advanced_concentrated_live_load spec;
  spec.set_snapshot_position("4'");
  spec.set_only_snapshot_position(true);
  EXPECT_TRUE(edit(spec, [](TformAdvancedConcentratedLiveLoad& d) {
    EXPECT_FALSE(d.groupSnapshotPosition->isVisible());
    EXPECT_TRUE(d.groupScanIncrement->isVisible());
    d.btnOk->click();
  }));
  EXPECT_EQ(spec.snapshot_position(), "4'");
  EXPECT_TRUE(spec.only_snapshot_position());
}

// A host that records what the progress window asks of it.
class recording_host : public brindlast::scan_host {
 public:
  int cancels = 0;
  std::vector<std::string> opened;
  // Whether the scan was paused at each preview.
  std::vector<bool> previews_paused;
  const brindlast::scan_progress* progress = nullptr;

  void process_messages() override {}
  bool cancel_requested() const override { return cancels > 0; }
  void request_cancel() override { ++cancels; }
  void repaint_frame() override {}
  std::string update_joist_from_controls(brindlast::brindlast&) noexcept override { return {}; }
  void print_preview() override { previews_paused.push_back(progress && progress->paused()); }
  void open_file(const std::string& path) override { opened.push_back(path); }
  std::unique_ptr<brindlast::scan_progress> open_progress() override { return nullptr; }
};

class CllProgressWindow : public ::testing::Test {
 protected:
  CllProgressWindow() { host.progress = &window; }

  recording_host host;
  TformProgressConcentratedLiveLoad window{nullptr, host};
};

TEST_F(CllProgressWindow, AToolWindowWithoutACloseButtonShowingThePatchAndThePosition) {
  EXPECT_EQ(window.windowTitle(), "Concentrated Live Load Analysis");
  // Above its owner only, not above other programs' windows.
  EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
  EXPECT_EQ(window.windowFlags() & Qt::WindowType_Mask, Qt::Tool);
  EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(window.lengthScanPosition->isReadOnly());
  EXPECT_TRUE(window.lengthApplication->isReadOnly());
  EXPECT_TRUE(window.spinMagnitude->GetReadOnly());

  window.show_patch(2000.9L, "2.5'");
  EXPECT_EQ(window.spinMagnitude->GetValue(), 2000);
  EXPECT_EQ(window.lengthApplication->text(), "2.5'");
  window.show_position(57.0L, 144.6L);
  EXPECT_EQ(window.pBar->maximum(), 144);
  EXPECT_EQ(window.pBar->value(), 57);
  EXPECT_EQ(window.lengthScanPosition->GetLength(), 57.0L);
  EXPECT_FALSE(window.paused());
  EXPECT_FALSE(window.step_requested());
}

TEST_F(CllProgressWindow, PauseStepAndCancel) {
  window.btnPause->click();
  EXPECT_TRUE(window.paused());
  EXPECT_EQ(window.btnPause->text(), "Continue");
  window.btnPause->click();
  EXPECT_FALSE(window.paused());
  EXPECT_EQ(window.btnPause->text(), "Pause");

  // Step while running pauses and asks for one more position.
  window.btnStep->click();
  EXPECT_TRUE(window.paused());
  EXPECT_TRUE(window.step_requested());
  EXPECT_EQ(window.btnPause->text(), "Continue");
  window.clear_step_request();  // the scan did its position
  EXPECT_TRUE(window.paused());

  // Cancel while paused asks the host and resumes, so the scan sees it.
  window.btnCancel->click();
  EXPECT_EQ(host.cancels, 1);
  EXPECT_FALSE(window.paused());
  EXPECT_EQ(window.btnPause->text(), "Pause");
  // Cancel while running leaves the scan running.
  window.btnCancel->click();
  EXPECT_EQ(host.cancels, 2);
  EXPECT_FALSE(window.paused());
}

TEST_F(CllProgressWindow, SnapshotPausesBeforeThePreviewAndOpensTheFileWithFullOutput) {
  brindlast::config& settings = brindlast::config::instance();
  const bool full_output = settings.full_output();
  settings.set_full_output(false);
  window.btnSnapshot->click();
  EXPECT_EQ(host.previews_paused, std::vector<bool>{true});
  EXPECT_TRUE(host.opened.empty());
  EXPECT_EQ(window.btnPause->text(), "Continue");

  settings.set_full_output(true);
  window.btnSnapshot->click();  // already paused: stays paused
  settings.set_full_output(full_output);
  EXPECT_EQ(host.previews_paused, (std::vector<bool>{true, true}));
  EXPECT_EQ(host.opened, std::vector<std::string>{brindlast::cll_snapshot_path()});
}

}  // namespace
