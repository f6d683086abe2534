/*
 * Tests of the private settings dialog built over a config file: pressing OK with no changes
 * writes each setting out as a key line, and an unreadable length stored in the settings makes the
 * dialog's constructor throw.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QFile>
#include <QTextStream>

#include "app/forms/frmPrivateMain.h"
#include "common/temp_folder.h"
#include "config/config.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

// OK without changes writes all seventeen settings explicitly.
TEST(PrivateMain, OkWritesEverySetting) {
  test_support::temp_folder folder("brindlast_private");
  const std::string file = folder.path("BrindlastSelector.ini");
  brindlast::config settings(file);
  TformPrivateMain dialog(nullptr, &settings);
  // The dialog starts from the config's defaults.
  EXPECT_EQ(dialog.editSnapConcentratedLiveLoads->GetLength(), 0.25L);
  EXPECT_EQ(dialog.editSnapGussets->GetLength(), 1.5L);
  EXPECT_FALSE(dialog.ckSnapPlateGussets->isChecked());
  dialog.btnOkClick(&dialog);

  // Each line holding '=' counts as one written setting; section headers and blank lines do not.
  int values = 0;
  QFile text(QString::fromStdString(file));
  ASSERT_TRUE(text.open(QIODevice::ReadOnly));
  QTextStream in(&text);
  while (!in.atEnd())
    if (in.readLine().contains('=')) ++values;
  EXPECT_EQ(values, 17);
}

TEST(PrivateMain, ABadLengthInTheSettingsKeepsTheDialogFromOpening) {
  test_support::temp_folder folder("brindlast_private");
  brindlast::config settings(folder.path("BrindlastSelector.ini"));
  // "abc" is no length, so reading it while building the dialog throws.
  settings.set_snap_loads("abc");
  EXPECT_ANY_THROW(TformPrivateMain(nullptr, &settings));
}

}  // namespace
