// The custom support's dialog keeps OK off while no restraint is checked,
// and says why under its columns.

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPixmap>

#include "app/dialogs/TformSupportCustomEdit.h"
#include "dialog_fixture.h"
#include "joist/support_custom.h"

namespace {

using CustomSupportRestraints = test_support::DialogTest;

const QString reason =
    QStringLiteral("Check at least one restraint: a support that fixes nothing carries nothing.");

TEST_F(CustomSupportRestraints, OkStaysOffUntilADirectionIsFixed) {
  brindlast::support_custom spec;
  TformSupportCustomEdit dialog(&spec);
  open(dialog);
  auto* why = child<QLabel>(dialog, "lblRestraintNeeded");
  EXPECT_EQ(why->text(), reason);
  EXPECT_TRUE(why->isVisible());
  EXPECT_FALSE(enabled(dialog, "AlignedButton2"));

  // The review picture: the dialog as it opens on a new custom support.
  const QString folder = QStringLiteral(BRINDLAST_REVIEW_DIR "/dialogs");
  ASSERT_TRUE(QDir().mkpath(folder));
  EXPECT_TRUE(dialog.grab().save(folder + "/formSupportCustomEdit_no_restraint.png"));

  // Any one box enables OK; clearing the last one disables it again.
  for (const char* name : {"ckHorizontal", "ckVertical", "ckRotation"}) {
    SCOPED_TRACE(name);
    auto* box = child<QCheckBox>(dialog, name);
    box->click();
    EXPECT_TRUE(enabled(dialog, "AlignedButton2"));
    EXPECT_FALSE(why->isVisible());
    box->click();
    EXPECT_FALSE(enabled(dialog, "AlignedButton2"));
    EXPECT_TRUE(why->isVisible());
  }

  // With a restraint, OK follows the position; without, a valid position
  // does not enable it.
  child<QCheckBox>(dialog, "ckVertical")->click();
  auto* position = child<vex_bcb::TVexLengthEdit>(dialog, "editLength");
  type(position, QStringLiteral("40'"));
  EXPECT_FALSE(enabled(dialog, "AlignedButton2"));
  type(position, QStringLiteral("6'"));
  EXPECT_TRUE(enabled(dialog, "AlignedButton2"));
  child<QCheckBox>(dialog, "ckVertical")->click();
  type(position, QStringLiteral("5'"));
  EXPECT_FALSE(enabled(dialog, "AlignedButton2"));

  // A support that fixes something opens with OK on and no reason shown.
  brindlast::support_custom fixed;
  fixed.set_fix_rotation(true);
  TformSupportCustomEdit second(&fixed);
  open(second);
  EXPECT_TRUE(enabled(second, "AlignedButton2"));
  EXPECT_FALSE(child<QLabel>(second, "lblRestraintNeeded")->isVisible());
  ASSERT_TRUE(press(second, "AlignedButton2"));
  EXPECT_TRUE(fixed.fix_rotation());
}

}  // namespace
