// Writes a picture of every spec dialog, as it opens on a new spec, for a
// person to look at: review/dialogs/<dialog>.png in the build folder.

#include <QDir>
#include <QPixmap>
#include <functional>
#include <memory>

#include "app/dialogs/TformAdvancedDeflectionCriteria.h"
#include "app/dialogs/TformAdvancedDoubleMemberEdit.h"
#include "app/dialogs/TformAdvancedGussetEdit.h"
#include "app/dialogs/TformAdvancedMissingMemberEdit.h"
#include "app/dialogs/TformAdvancedMissingWebEdit.h"
#include "app/dialogs/TformAdvancedMultiplePlyEdit.h"
#include "app/dialogs/TformCD.h"
#include "app/dialogs/TformLoadConcentratedEdit.h"
#include "app/dialogs/TformLoadLinearlyVariableEdit.h"
#include "app/dialogs/TformLoadUniformEdit.h"
#include "app/dialogs/TformLoadsStandardEdit.h"
#include "app/dialogs/TformSimpleSupportEdit.h"
#include "app/dialogs/TformSupportCustomEdit.h"
#include "app/dialogs/TformSupportEdit.h"
#include "dialog_fixture.h"
#include "joist/CD.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/double_member.h"
#include "joist/gusset.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/multiple_ply.h"
#include "joist/support_custom.h"
#include "joist/support_pin.h"
#include "joist/support_simple.h"
#include "stdplus/ini_mem.h"

namespace {

using ReviewPictures = test_support::DialogTest;

// Builds one spec of each kind, some set up as a file would give them, and hands each to a dialog
// maker. For each maker in turn it opens the dialog, grabs a picture of it and checks the dialog
// is no smaller than its layout's minimum size hint. It then saves the picture named after the
// dialog's object name.
TEST_F(ReviewPictures, EveryDialog) {
  // Set before any maker runs, so every dialog in the list is built with advanced load commands
  // on.
  settings->set_advanced_load_commands(true);
  brindlast::support_simple simple;
  brindlast::support_pin pin;
  brindlast::support_custom custom;
  brindlast::load_uniform uniform;
  uniform.set_live_magnitude(40);
  uniform.set_dead_magnitude(10);
  // A file's snow load with a dead load beside it: both show, the dead load
  // read-only.
  brindlast::load_uniform snow;
  snow.set_live_magnitude(40);
  snow.set_dead_magnitude(150);
  snow.set_cd_text("1.15 Snow Load");
  // A file's point load with a dead load beside a Cd of 0.9: its own Cd,
  // locked.
  brindlast::load_concentrated lighter;
  lighter.set_position("10'");
  lighter.set_live_magnitude(500);
  lighter.set_dead_magnitude(100);
  lighter.set_cd_text("0.9");
  lighter.set_point(true);
  // A file's five plies.
  brindlast::multiple_ply five;
  stdplus::ini_mem five_plies;
  // The text carries its own section header with CRLF line ends. The ply spec then reads the
  // section named Advanced/0 from it, so its dialog opens on five plies.
  five_plies.read("[Advanced/0]\r\nPlies=5\r\n");
  five.read(five_plies, "Advanced/0");
  brindlast::load_linearly_variable variable;
  brindlast::load_concentrated concentrated;
  concentrated.set_live_magnitude(300);
  brindlast::double_member doubled;
  brindlast::missing_member missing;
  brindlast::missing_web web;
  brindlast::gusset gusset;
  brindlast::multiple_ply plies;
  brindlast::CD cd;
  brindlast::advanced_deflection_criteria criteria;
  // The cast requires the joist's load 0 to be a standard load. A reference dynamic_cast throws
  // std::bad_cast otherwise, ending the test instead of handing the dialog a wrong object.
  auto& standard = dynamic_cast<brindlast::load_standard&>(*joist().load(0));

  // Each maker builds its dialog only when the loop calls it, so one dialog lives at a time. The
  // lambdas take the specs by reference, and these stay alive because they are locals of this test
  // body.
  const std::function<std::unique_ptr<QDialog>()> makers[] = {
      [&] { return std::make_unique<TformSimpleSupportEdit>(&simple); },
      [&] { return std::make_unique<TformSupportEdit>(&pin); },
      [&] { return std::make_unique<TformSupportCustomEdit>(&custom); },
      [&] { return std::make_unique<TformLoadsStandardEdit>(&standard, true); },
      [&] {
        auto d = std::make_unique<TformLoadsStandardEdit>(&standard, true);
        // A second picture of a dialog already in the list needs its own object name, since the
        // saved file is named after objectName; otherwise this picture would overwrite the plain
        // one.
        d->setObjectName(QStringLiteral("formLoadsStandardEdit_Advanced"));
        // The picture shows the Advanced tab instead of the tab the dialog opens on.
        d->tabs->setCurrentWidget(d->tabAdvanced);
        return d;
      },
      [&] { return std::make_unique<TformLoadUniformEdit>(&uniform); },
      [&] {
        auto d = std::make_unique<TformLoadUniformEdit>(&snow);
        // Named apart from the plain uniform load picture, which it would otherwise replace.
        d->setObjectName(QStringLiteral("formLoadUniformEdit_dead_beside_snow"));
        return d;
      },
      [&] { return std::make_unique<TformLoadLinearlyVariableEdit>(&variable); },
      [&] { return std::make_unique<TformLoadConcentratedEdit>(&concentrated); },
      [&] {
        auto d = std::make_unique<TformLoadConcentratedEdit>(&lighter);
        // Named apart from the plain concentrated load picture for the same reason.
        d->setObjectName(QStringLiteral("formLoadConcentratedEdit_dead_beside_cd_0.9"));
        return d;
      },
      [&] { return std::make_unique<TformAdvancedDoubleMemberEdit>(&doubled); },
      [&] { return std::make_unique<TformAdvancedMissingMemberEdit>(&missing); },
      [&] { return std::make_unique<TformAdvancedMissingWebEdit>(&web); },
      [&] { return std::make_unique<TformAdvancedGussetEdit>(&gusset); },
      [&] { return std::make_unique<TformAdvancedMultiplePlyEdit>(&plies); },
      [&] {
        auto d = std::make_unique<TformAdvancedMultiplePlyEdit>(&five);
        // Named apart from the ply dialog built on the default spec.
        d->setObjectName(QStringLiteral("formAdvancedMultiplePlyEdit_five_plies"));
        return d;
      },
      [&] { return std::make_unique<TformCD>(&cd); },
      [&] { return std::make_unique<TformAdvancedDeflectionCriteria>(&criteria); },
  };
  // The macro has to expand to a string literal, joined with "/dialogs" at compile time. mkpath
  // makes any missing parent folders and also succeeds when the folder already exists.
  const QString folder = QStringLiteral(BRINDLAST_REVIEW_DIR "/dialogs");
  ASSERT_TRUE(QDir().mkpath(folder));
  for (const auto& make : makers) {
    // Owned by this pass only: the unique_ptr deletes the dialog before the next maker runs.
    std::unique_ptr<QDialog> dialog = make();
    open(*dialog);
    // grab renders the dialog as shown into a pixmap; a null one means nothing was drawn.
    const QPixmap picture = dialog->grab();
    EXPECT_FALSE(picture.isNull());
    // Nothing is squeezed below the size its layout asks for.
    EXPECT_GE(dialog->width(), dialog->minimumSizeHint().width()) << dialog->objectName().toStdString();
    EXPECT_GE(dialog->height(), dialog->minimumSizeHint().height()) << dialog->objectName().toStdString();
    // The snow dialog, for example, is saved as the dialogs folder's
    // formLoadUniformEdit_dead_beside_snow.png. The object name is streamed so a failed save says
    // which dialog it was.
    EXPECT_TRUE(picture.save(folder + "/" + dialog->objectName() + ".png"))
        << dialog->objectName().toStdString();
  }
}

}  // namespace
