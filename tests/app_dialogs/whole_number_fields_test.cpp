// Every field of whole numbers, in the main window and in the dialogs: a
// text the field cannot hold (a fraction, a sign where none is taken, a
// number past the range, no number at all) is never stored as another
// number. A dialog shows the field red and takes no OK; the main window
// shows it red and refuses to save it, naming the field. Whatever is
// stored is what the field shows.

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QTabWidget>
#include <QTest>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/dialogs/TformLoadsStandardEdit.h"
#include "app/forms/TListView.h"
#include "app/forms/frmAdvancedConcentratedLiveLoad.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/load_standard.h"
#include "vcl/Graphics.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

using WholeNumberFields = test_support::DialogTest;
using lines = std::vector<std::string>;
using test_support::file_text;
using test_support::keys_of;

// The line edit the designer types into: the field itself, or the inner
// edit of a spin combo.
QLineEdit* typing_edit(QWidget* field) {
  if (auto* spin = qobject_cast<vex_bcb::TVexSpinCombo*>(field))
    return spin->Edit() != nullptr ? spin->Edit() : spin->ComboBox()->lineEdit();
  return qobject_cast<QLineEdit*>(field);
}

// Whether the field is shown red (a spin combo's inner control, else the
// field's own background).
bool shown_red(QWidget* field) {
  if (auto* spin = qobject_cast<vex_bcb::TVexSpinCombo*>(field)) return spin->GetColor() == clRed;
  return field->palette().color(QPalette::Base) == QColor(255, 0, 0);
}

// Puts the text over the field's whole text as the designer does: typed
// key by key where the field takes the keys, pasted where it refuses
// them (letters); the empty text by deleting what is there.
void enter(QWidget* field, const QString& text) {
  QLineEdit* edit = typing_edit(field);
  ASSERT_NE(edit, nullptr);
  edit->setFocus();
  edit->selectAll();
  QTest::keyClick(edit, Qt::Key_Delete);
  bool typed_only = true;
  for (const QChar c : text)
    if (!(c.isDigit() || c == u'.' || c == u'-' || c == u'+')) typed_only = false;
  if (typed_only) {
    QTest::keyClicks(edit, text);
  } else {
    QGuiApplication::clipboard()->setText(text);
    QTest::keySequence(edit, QKeySequence::Paste);
  }
  ASSERT_EQ(edit->text(), text);
}

lines general(lines given = {}) {
  lines all{"[General]", "Spacing=16\"", "Span=12'"};
  all.insert(all.begin() + 1, given.begin(), given.end());
  return all;
}

lines advanced(const char* kind, lines keys) {
  lines all{"[Advanced]", std::string("0=") + kind, "", "[Advanced/0]"};
  all.insert(all.end(), keys.begin(), keys.end());
  all.push_back("");
  const lines rest = general();
  all.insert(all.end(), rest.begin(), rest.end());
  return all;
}

struct field_case {
  const char* why;
  lines file;
  // On the General page when false, else in the first modification's
  // dialog.
  bool in_dialog;
  const char* field;
  const char* ok;      // the dialog's OK and Cancel buttons
  const char* cancel;
  std::string key;
  std::string opened;  // the file's value, which a refusal keeps
  // A number the field takes, and the texts beyond the usual refusals that
  // it takes as they show.
  const char* taken;
  std::vector<std::string> also_taken;
};

std::vector<field_case> fields() {
  const lines floor{"application=0", "dl_denominator=240", "l_denominator=480", "t_denominator=0"};
  const lines roof{"application=1", "dl_denominator=240", "l_denominator=360", "t_denominator=360"};
  const lines scan{"application_length=2'6", "magnitude=2000", "only_snapshot_position=0", "scan_increment=1\"",
                   "snapshot_position=-1"};
  return {
      {"quantity", general({"Quantity=12"}), false, "spinJoistCount", nullptr, nullptr, "[General] Quantity", "12",
       "7", {}},
      {"floor orientation", general({"Orientation=30"}), false, "spinFloorOrientation", nullptr, nullptr,
       "[General] Orientation", "30", "45", {}},
      {"plies", advanced("1", {"Plies=2"}), true, "spinPlies", "AlignedButton2", "AlignedButton1",
       "[Advanced/0] Plies", "2", "3", {}},
      {"a floor's DL denominator", advanced("10", floor), true, "editDLCriteria", "btnOk", "btnCancel",
       "[Advanced/0] dl_denominator", "240", "1500", {}},
      {"a floor's L denominator (its list)", advanced("10", floor), true, "editLCriteria", "btnOk", "btnCancel",
       "[Advanced/0] l_denominator", "480", "1500", {}},
      {"a roof's DL denominator", advanced("10", roof), true, "editDLCriteria", "btnOk", "btnCancel",
       "[Advanced/0] dl_denominator", "240", "1500", {}},
      {"a roof's L denominator", advanced("10", roof), true, "editLCriteria", "btnOk", "btnCancel",
       "[Advanced/0] l_denominator", "360", "1500", {}},
      {"a roof's T denominator", advanced("10", roof), true, "editTCriteria", "btnOk", "btnCancel",
       "[Advanced/0] t_denominator", "360", "1500", {}},
      // The scan's magnitude takes a sign, as the joist does.
      {"the scan's magnitude", advanced("11", scan), true, "spinMagnitude", "btnOk", "btnCancel",
       "[Advanced/0] magnitude", "2000", "1500", {"-5"}},
  };
}

TEST_F(WholeNumberFields, NothingButWhatTheFieldShowsIsEverSaved) {
  register_concentrated_live_load_dialog();
  const std::vector<std::string> texts{"1500.5", "1500.0", "-5", "3000000000", "abc", ""};
  for (const field_case& f : fields()) {
    std::vector<std::string> all = texts;
    all.push_back(f.taken);
    for (const std::string& text : all) {
      SCOPED_TRACE(std::string(f.why) + ": \"" + text + "\"");
      bool taken = text == f.taken;
      for (const std::string& also : f.also_taken) taken = taken || text == also;
      const std::string file = folder.write("whole.jdf", file_text(f.file));
      window->LoadJoistFile(AnsiString(file), false);
      dialogs.boxes.clear();
      const QString typed = QString::fromStdString(text);
      if (!f.in_dialog) {
        QWidget* field = window->findChild<QWidget*>(QString::fromLatin1(f.field));
        ASSERT_NE(field, nullptr);
        window->pnlFloorPosition->setVisible(true);
        enter(field, typed);
        EXPECT_EQ(shown_red(field), !taken);
      } else {
        test_support::modal_user user([&](QDialog& dialog) {
          QWidget* field = child(dialog, f.field);
          enter(field, typed);
          EXPECT_EQ(shown_red(field), !taken);
          EXPECT_EQ(enabled(dialog, f.ok), taken);
          // A refused OK leaves the dialog open; Cancel then closes it.
          if (!press(dialog, f.ok)) {
            EXPECT_FALSE(taken);
            child<QAbstractButton>(dialog, f.cancel)->click();
          }
        });
        window->lvAdvanced->SetSelectedIndex(0);
        window->actAdvancedProperties->trigger();
        EXPECT_EQ(user.runs, 1);
      }
      window->actJoistSave->trigger();
      const std::string saved = keys_of(test_support::temp_folder::read_file(file))[f.key];
      EXPECT_EQ(saved, taken ? text : f.opened);
      const std::vector<std::string> errors = error_texts();
      if (taken || f.in_dialog) {
        EXPECT_EQ(errors, std::vector<std::string>{});
      } else {
        // The main window names the field and the text it refuses.
        const QString name = f.field == std::string("spinJoistCount") ? "quantity" : "orientation";
        const std::string expected_start = "Could not save \"" + file + "\": ";
        EXPECT_EQ(errors.size(), 1u);
        for (const std::string& error : errors) {
          EXPECT_EQ(error.rfind(expected_start, 0), 0u) << error;
          EXPECT_TRUE(QString::fromStdString(error).contains(name + " \"" + typed + "\"", Qt::CaseInsensitive))
              << error;
        }
      }
    }
  }
}

// The standard loads dialog's Max. Iterations: a text it cannot hold, a
// count below 1 among them, is red and Maximize Loads is off until it holds
// a whole number of 1 or more again; a search asked for meanwhile runs
// nothing and raises nothing (no progress bar out of range).
TEST_F(WholeNumberFields, MaxIterationsTakesOnlyWholeNumbers) {
  auto& standard = dynamic_cast<brindlast::load_standard&>(*joist().load(0));
  TformLoadsStandardEdit dialog(&standard, true);
  int rebuilds = 0;
  dialog.m_rebuild = [&] {
    ++rebuilds;
    window->UpdateJoistFromControlsNoThrow();
  };
  open(dialog);
  dialog.tabs->setCurrentWidget(dialog.tabAdvanced);
  for (const char* text : {"1500.5", "1500.0", "3000000000", "abc", "", "-5", "0", "12"}) {
    SCOPED_TRACE(text);
    const bool taken = std::string(text) == "12";
    enter(dialog.spinMaxIterations, QString::fromLatin1(text));
    EXPECT_EQ(shown_red(dialog.spinMaxIterations), !taken);
    EXPECT_EQ(dialog.btnMaximizeLoads->isEnabled(), taken);
    if (taken) continue;
    dialog.btnMaximizeLoads->click();
    dialog.btnMaximizeLoadsClick();
    EXPECT_EQ(rebuilds, 0);
    if (std::string(text) == "-5") {
      const QString folder_path = QStringLiteral(BRINDLAST_REVIEW_DIR "/dialogs");
      ASSERT_TRUE(QDir().mkpath(folder_path));
      EXPECT_TRUE(dialog.grab().save(folder_path + "/refused_spinMaxIterations_below_1.png"));
    }
  }
  EXPECT_EQ(error_texts(), std::vector<std::string>{});
  EXPECT_TRUE(dialogs.boxes.empty());
}

// For review: each kind of whole-number field holding a text it refuses.
TEST_F(WholeNumberFields, ReviewPictures) {
  register_concentrated_live_load_dialog();
  const QString folder_path = QStringLiteral(BRINDLAST_REVIEW_DIR "/dialogs");
  ASSERT_TRUE(QDir().mkpath(folder_path));
  for (const field_case& f : fields()) {
    if (!f.in_dialog) continue;
    const std::string file = folder.write("whole.jdf", file_text(f.file));
    window->LoadJoistFile(AnsiString(file), false);
    test_support::modal_user user([&](QDialog& dialog) {
      enter(child(dialog, f.field), QStringLiteral("1500.5"));
      EXPECT_TRUE(dialog.grab().save(folder_path + "/refused_" + QString::fromLatin1(f.field) + ".png"));
      child<QAbstractButton>(dialog, f.cancel)->click();
    });
    window->lvAdvanced->SetSelectedIndex(0);
    window->actAdvancedProperties->trigger();
  }
  window->pnlFloorPosition->setVisible(true);
  window->spcFloorPosition->setVisible(true);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->resize(900, 480);
  enter(window->spinJoistCount, QStringLiteral("2.5"));
  enter(window->spinFloorOrientation, QStringLiteral("45.5"));
  // The save refused: the reason in the message panel.
  window->actJoistSave->trigger();
  QApplication::processEvents();
  EXPECT_TRUE(window->grab().save(QStringLiteral(BRINDLAST_REVIEW_DIR "/main_window_refused_whole_numbers.png")));
}

}  // namespace
