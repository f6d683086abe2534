// Every caller of the main window's rebuild learns that it stopped: a box of
// the General page holding a text the joist refuses (a quantity that is no
// whole number, a span that is no length) stops the rebuild, and the passes
// it leaves hold the joist as it was before. Maximize Loads then says why
// and leaves its load as it was, never a largest passing load from passes
// that were not rebuilt; an item dialog's OK, an add and a Remove show the
// refusal; Save and Analyze refuse naming the box, whatever the spacing.

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <functional>
#include <string>
#include <vector>

#include "app/dialogs/TformLoadsStandardEdit.h"
#include "app/forms/TListView.h"
#include "app/forms/frmAdvancedConcentratedLiveLoad.h"
#include "common/modal_user.h"
#include "dialog_fixture.h"
#include "joist/load_standard.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

using test_support::file_text;
using strings = std::vector<std::string>;

class StoppedRebuild : public test_support::DialogTest {
 protected:
  void SetUp() override {
    DialogTest::SetUp();
    if (!window->actOptionAdvancedLoadCommands->isChecked()) window->actOptionAdvancedLoadCommands->trigger();
  }

  brindlast::load_standard& standard() { return dynamic_cast<brindlast::load_standard&>(*joist().load(0)); }

  // The standard load's Properties, its dialog handed to act.
  void standard_properties(const std::function<void(TformLoadsStandardEdit&)>& act) {
    test_support::modal_user user([&](QDialog& dialog) { act(dynamic_cast<TformLoadsStandardEdit&>(dialog)); });
    window->lvLoads->SetSelectedIndex(0);
    // The actions follow the window's state when the event loop goes idle
    // (after an analysis too).
    window->UpdateActions();
    window->actLoadProperties->trigger();
    EXPECT_EQ(user.runs, 1);
  }

  // The top chord live load typed into its box, and OK.
  void top_live(const char* value) {
    standard_properties([&](TformLoadsStandardEdit& dialog) {
      type(dialog.editTopLive, QString::fromLatin1(value));
      dialog.btnOk->click();
    });
  }

  // Maximize Loads of the top chord live load with the count typed, then
  // Cancel; what the top chord live load's box showed after the search.
  std::string maximize(const char* count) {
    std::string shown;
    standard_properties([&](TformLoadsStandardEdit& dialog) {
      dialog.tabs->setCurrentWidget(dialog.tabAdvanced);
      type(dialog.spinMaxIterations, QString::fromLatin1(count));
      dialog.btnMaximizeLoads->click();
      shown = dialog.editTopLive->text().toStdString();
      dialog.AlignedButton1->click();
    });
    return shown;
  }
};

QPushButton* default_button(QDialog& dialog) {
  for (QPushButton* button : dialog.findChildren<QPushButton*>())
    if (button->isDefault()) return button;
  return nullptr;
}

// The case. On the New joist a top chord live load of 600 psf
// fails; back at 40 psf, a box of the General page is given a text the
// joist refuses. One step of Maximize Loads would try 600 psf on passes
// still built with 40 psf, which pass: the search says instead that the
// joist cannot be rebuilt, naming the box, and the load keeps 40 psf.
TEST_F(StoppedRebuild, MaximizeLoadsSaysTheRebuildStoppedNamingTheBox) {
  struct row {
    vex_bcb::TVexSpinEdit* TformMain::*spin;
    vex_bcb::TVexLengthEdit* TformMain::*length;
    const char* text;
    const char* refusal;
  };
  const row rows[] = {
      {&TformMain::spinJoistCount, nullptr, "2.5", "Quantity \"2.5\" is not a whole number"},
      {nullptr, &TformMain::editSpan, "12'x", "Span \"12'x\" is not a length"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.refusal);
    window->actJoistNew->trigger();
    top_live("600");
    joist().analyze();
    ASSERT_FALSE(joist().no_failures());
    top_live("40");
    QLineEdit* box = r.spin ? static_cast<QLineEdit*>((*window).*(r.spin)) : (*window).*(r.length);
    type(box, QString::fromLatin1(r.text));
    ASSERT_TRUE(red(box));
    dialogs.boxes.clear();

    EXPECT_EQ(maximize("1"), "40");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].caption, "Maximize Loads");
    EXPECT_EQ(dialogs.boxes[0].icon, vcl::MsgIcon::Warning);
    EXPECT_EQ(dialogs.boxes[0].text.toStdString(),
              std::string("The joist cannot be rebuilt: ") + r.refusal +
                  "\nMaximize Loads stopped; the Top Chord Live Load keeps 40 psf.");
    EXPECT_EQ(standard().top_live(), 40);
    EXPECT_EQ(panel(7).toStdString(), std::string("<ERROR: ") + r.refusal + ">");

    if (r.spin == &TformMain::spinJoistCount) {
      // For review: the box as the program shows it.
      const QString folder_path = QStringLiteral(BRINDLAST_REVIEW_DIR "/dialogs");
      ASSERT_TRUE(QDir().mkpath(folder_path));
      QMessageBox shown(QMessageBox::Warning, dialogs.boxes[0].caption, dialogs.boxes[0].text, QMessageBox::Ok);
      shown.show();
      EXPECT_TRUE(shown.grab().save(folder_path + "/maximize_loads_rebuild_stopped_box.png"));
    }

    // Whole again, the search runs on rebuilt passes and finds less than
    // 600 psf, which fails.
    type(box, QString::fromLatin1(r.spin ? "3" : "12'"));
    dialogs.boxes.clear();
    EXPECT_NE(maximize("1"), "600");
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_LT(standard().top_live(), 600);
  }
  EXPECT_EQ(error_texts(), strings{});
}

// Every item's dialog and command while the quantity box holds 2.5: the
// item is added, changed or removed, and the rebuild that follows says
// that it stopped, naming the box; so do the kinds without a dialog.
TEST_F(StoppedRebuild, EveryItemCommandSaysTheRebuildStopped) {
  register_concentrated_live_load_dialog();
  const std::string refusal = "Quantity \"2.5\" is not a whole number";
  struct row {
    vcl::Action* TformMain::*add;
    TListView* TformMain::*list;
    vcl::Action* TformMain::*properties;
    vcl::Action* TformMain::*remove;
  };
  using T = TformMain;
  const auto support = [](vcl::Action* T::*add) {
    return row{add, &T::lvSupports, &T::actSupportProperties, &T::actSupportRemove};
  };
  const auto load = [](vcl::Action* T::*add) { return row{add, &T::lvLoads, &T::actLoadProperties, &T::actLoadRemove}; };
  const auto advanced = [](vcl::Action* T::*add) {
    return row{add, &T::lvAdvanced, &T::actAdvancedProperties, &T::actAdvancedRemove};
  };
  const row rows[] = {
      support(&T::actSupportSimple),          support(&T::actSupportPin),
      support(&T::actSupportRoller),          support(&T::actSupportFixed),
      support(&T::actSupportCustom),          load(&T::actLoadStandard),
      load(&T::actLoadUniform),               load(&T::actLoadLinearlyVariable),
      load(&T::actLoadConcentrated),          advanced(&T::actAdvancedGusset),
      advanced(&T::actAdvancedMultiplePlies), advanced(&T::actAdvancedDoubleMember),
      advanced(&T::actAdvancedMissingMember), advanced(&T::actAdvancedMissingWeb),
      advanced(&T::actAdvancedCd),            advanced(&T::actAdvancedLOver),
      advanced(&T::actCommercialLiveLoad),    advanced(&T::actAdvancedFlipBrindlast),
      advanced(&T::actAdvancedFullTrim),      advanced(&T::actAdvancedIncludeFileName),
      advanced(&T::actAdvancedDesignConsideration),
  };
  // The dialog's OK, its positions and restraints given where it needs them.
  test_support::modal_user user([](QDialog& dialog) {
    for (const char* name : {"editFrom", "editTo"})
      if (auto* edit = dialog.findChild<vex_bcb::TVexLengthEdit*>(QString::fromLatin1(name)))
        type(edit, QString::fromLatin1(name[4] == 'F' ? "2'" : "4'"));
    if (auto* vertical = dialog.findChild<QCheckBox*>(QStringLiteral("ckVertical"))) vertical->setChecked(true);
    QPushButton* ok = default_button(dialog);
    ASSERT_NE(ok, nullptr);
    ok->click();
    EXPECT_FALSE(dialog.isVisible()) << dialog.windowTitle().toStdString();
  });
  for (const row& r : rows) {
    vcl::Action* add = (*window).*(r.add);
    SCOPED_TRACE(add->objectName().toStdString());
    window->actJoistNew->trigger();
    type(window->spinJoistCount, QStringLiteral("2.5"));
    TListView* list = (*window).*(r.list);
    const int before = list->ItemsCount();
    dialogs.boxes.clear();

    add->trigger();
    EXPECT_EQ(list->ItemsCount(), before + 1);
    EXPECT_EQ(error_texts(), strings{refusal});
    dialogs.boxes.clear();

    list->SetSelectedIndex(list->ItemsCount() - 1);
    const int runs = user.runs;
    ((*window).*(r.properties))->trigger();
    // A kind without a dialog has no Properties to speak of.
    if (user.runs > runs) {
      EXPECT_EQ(error_texts(), strings{refusal});
    }
    dialogs.boxes.clear();

    list->SetSelectedIndex(list->ItemsCount() - 1);
    ((*window).*(r.remove))->trigger();
    EXPECT_EQ(list->ItemsCount(), before);
    EXPECT_EQ(error_texts(), strings{refusal});
    EXPECT_EQ(panel(7).toStdString(), "<ERROR: " + refusal + ">");
  }
}

// A spacing chosen while the quantity box holds a text it cannot hold,
// "NONE" (the joist alone, whose report still prints the box's Qty) as any
// other: the rebuild stays stopped and says so, and nothing goes on from
// the passes it left. Save refuses, the file unchanged; Analyze refuses
// before anything is analysed; Maximize Loads stops.
TEST_F(StoppedRebuild, ASpacingChosenWhileTheQuantityIsRefused) {
  const std::string given = file_text({"[General]", "Depth=12\"", "Quantity=12", "Spacing=19.2\"", "Span=12'", "",
                                       "[Loads]", "0=0", "", "[Loads/0]", "TopLive=40", "", "[Supports]", "0=0"});
  for (const char* spacing : {"NONE", "16\""}) {
    SCOPED_TRACE(spacing);
    const std::string file = folder.write("spacing.jdf", given);
    window->LoadJoistFile(AnsiString(file), false);
    ASSERT_EQ(joist().loads_count(), 1);
    ASSERT_EQ(window->lvLoads->ItemsCount(), 1);
    type(window->spinJoistCount, QStringLiteral("2.5"));
    dialogs.boxes.clear();
    pick(window->cboSpacing, QString::fromLatin1(spacing));
    EXPECT_EQ(panel(7), "<ERROR: Quantity \"2.5\" is not a whole number>");
    EXPECT_TRUE(red(window->spinJoistCount));
    EXPECT_TRUE(dialogs.boxes.empty());

    window->actJoistSave->trigger();
    EXPECT_EQ(error_texts(), strings{"Could not save \"" + file + "\": quantity \"2.5\" is not a whole number"});
    EXPECT_EQ(test_support::temp_folder::read_file(file), given);
    dialogs.boxes.clear();
    if (spacing == std::string("NONE")) {
      // For review: NONE chosen, the quantity red and named in the panel.
      window->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
      window->resize(900, 480);
      QApplication::processEvents();
      EXPECT_TRUE(window->grab().save(QStringLiteral(BRINDLAST_REVIEW_DIR "/main_window_spacing_none_quantity_refused.png")));
    }

    {
      test_support::modal_user preview([](QDialog& dialog) { dialog.reject(); });
      window->actJoistAnalyze->trigger();
      EXPECT_EQ(preview.runs, 0);
    }
    EXPECT_EQ(error_texts(), strings{"Quantity \"2.5\" is not a whole number"});
    dialogs.boxes.clear();

    EXPECT_EQ(maximize("1"), "40");
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text.toStdString(),
              "The joist cannot be rebuilt: Quantity \"2.5\" is not a whole number\n"
              "Maximize Loads stopped; the Top Chord Live Load keeps 40 psf.");
    EXPECT_EQ(standard().top_live(), 40);
  }
}

}  // namespace
