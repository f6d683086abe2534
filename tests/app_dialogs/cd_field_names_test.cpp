// With a duration factor other than 1 the load dialogs label the live-load
// boxes "Load": an error about such a box names it as labelled.

#include <QLabel>
#include <QTabWidget>
#include <memory>
#include <string>

#include "app/dialogs/TformLoadConcentratedEdit.h"
#include "app/dialogs/TformLoadUniformEdit.h"
#include "dialog_fixture.h"
#include "joist/load_concentrated.h"
#include "joist/load_uniform.h"

namespace {

using CdFieldNames = test_support::DialogTest;

const QString snow = QStringLiteral("1.15 Snow Load");
const QString occupancy = QStringLiteral("1.0 Occupancy Live Load");

TEST_F(CdFieldNames, AnErrorNamesTheBoxAsLabelled) {
  struct row {
    bool concentrated;
    const char* box;
    const char* label;
    const char* with_cd_one;    // the name with a Cd of 1
    const char* with_other_cd;  // the name with the snow load's 1.15
  };
  const row rows[] = {
      {false, "editLiveMagnitude", "lblLiveMagnitude", "Vertical Live Load", "Vertical Load"},
      {false, "editHorzLiveMagnitude", "lblHorzLiveMagnitude", "Horizontal Live Load", "Horizontal Load"},
      {true, "editLiveMagnitude", "lblVertLiveLoad", "Vertical Live Load", "Vertical Load"},
      {true, "editHorzLiveMagnitude", "lblHorzLiveLoad", "Horizontal Live Load", "Horizontal Load"},
      {true, "editCoupleLiveMagnitude", "lblCoupleLiveLoad", "Couple Live Load", "Couple Load"},
  };
  for (const row& r : rows) {
    for (const bool other_cd : {true, false}) {
      SCOPED_TRACE(std::string(r.concentrated ? "concentrated " : "uniform ") + r.box +
                   (other_cd ? " Cd 1.15" : " Cd 1"));
      brindlast::load_uniform uniform;
      brindlast::load_concentrated concentrated;
      std::unique_ptr<QDialog> dialog;
      if (r.concentrated)
        dialog = std::make_unique<TformLoadConcentratedEdit>(&concentrated);
      else
        dialog = std::make_unique<TformLoadUniformEdit>(&uniform);
      open(*dialog);
      // Away from 1 and, for the second round, back.
      pick(child<QComboBox>(*dialog, "cboCd"), snow);
      if (!other_cd) pick(child<QComboBox>(*dialog, "cboCd"), occupancy);
      const std::string name = other_cd ? r.with_other_cd : r.with_cd_one;
      // The label reads the name's last words, after the tab's caption.
      EXPECT_TRUE(name.ends_with(" " + child<QLabel>(*dialog, r.label)->text().section(" (", 0, 0).toStdString()));
      dialogs.boxes.clear();
      type(child<QLineEdit>(*dialog, r.box), QStringLiteral("1,500"));
      EXPECT_FALSE(press(*dialog, "btnOk"));
      ASSERT_EQ(dialogs.errors().size(), 1u);
      EXPECT_EQ(error_texts()[0], name + " \"1,500\" is not a number");
    }
  }
}

}  // namespace
