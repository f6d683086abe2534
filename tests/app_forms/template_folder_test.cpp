// A template folder never locks the user out: a New joist that it cannot
// build leaves the window open with the error, the folder browser starts
// where the user can find the folder, refuses a folder without templates
// and goes back to the built-in templates.

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTreeView>

#include "common/modal_user.h"
#include "joist/brindlast.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TVexBrowseFolder.h"

namespace {

using TemplateFolder = test_support::MainWindowTest;

QPushButton* button(QDialog& dialog, const char* name) { return dialog.findChild<QPushButton*>(name); }

// The New joist cannot be built: its error is shown, the window is made
// all the same with the error in the status bar, and going back to the
// built-in templates rebuilds the joist.
TEST_F(TemplateFolder, ANewJoistThatCannotBeBuiltLeavesTheWindowOpen) {
  const std::string empty = folder.path("empty");
  QDir().mkpath(QString::fromStdString(empty));
  settings->set_template_files(empty);
  window = std::make_unique<TformMain>(nullptr, settings.get());
  // The status bar shows the line on what to do after the error, on one
  // line.
  const std::string missing = "No template file for selected span and depth. (" + empty + "/J1212.frame)";
  const std::string remedy(brindlast::template_folder_remedy);
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_EQ(dialogs.errors()[0], QString::fromStdString(missing + "\n" + remedy));
  EXPECT_EQ(panel(7).toStdString(), "<ERROR: " + missing + " " + remedy + ">");
  EXPECT_TRUE(joist().passes().empty());
  EXPECT_TRUE(window->actApplicationChangeTemplateFolder->isEnabled());

  test_support::modal_user user([](QDialog& dialog) { button(dialog, "btnNoFolder")->click(); });
  window->actApplicationChangeTemplateFolder->trigger();
  EXPECT_EQ(user.runs, 1);
  EXPECT_EQ(saved().template_files(), "");
  EXPECT_EQ(panel(7), "");
  EXPECT_FALSE(joist().passes().empty());
  EXPECT_EQ(dialogs.errors().size(), 1u);
}

// The browser starts at the stored folder, or at the user's home when none
// is stored (or it is gone).
TEST_F(TemplateFolder, TheBrowserStartsAtTheFolderOrTheHome) {
  const std::string templates = template_folder("templates");
  struct row {
    std::string stored;
    std::string start;
  };
  const std::string home = QDir::homePath().toStdString();
  for (const row& r : {row{templates, templates}, row{"", home}, row{folder.path("gone"), home}}) {
    SCOPED_TRACE(r.stored);
    settings->set_template_files(r.stored);
    test_support::modal_user cancel([](QDialog& dialog) { button(dialog, "btnCancel")->click(); });
    window->actApplicationChangeTemplateFolder->trigger();
    EXPECT_EQ(cancel.runs, 1);
    EXPECT_EQ(window->dlgBrowseForTemplateFolder->InitialFolder().str(), r.start);
    EXPECT_EQ(settings->template_files(), r.stored);
  }
}

// A folder without general.ini or without template files is refused with
// what a template folder holds; the browser opens there again.
TEST_F(TemplateFolder, AFolderWithoutTemplatesIsRefused) {
  const std::string templates = template_folder("templates");
  const std::string no_settings = template_folder("no_settings");
  QFile::remove(QString::fromStdString(no_settings + "/general.ini"));
  const std::string no_frames = template_folder("no_frames");
  QFile::remove(QString::fromStdString(no_frames + "/J1212.frame"));
  for (const std::string& refused : {no_settings, no_frames}) {
    SCOPED_TRACE(refused);
    settings->set_template_files(refused);
    dialogs.boxes.clear();
    int runs = 0;
    test_support::modal_user user([&](QDialog& dialog) {
      // The refused folder is confirmed, then the browser is cancelled.
      button(dialog, ++runs == 1 ? "btnOk" : "btnCancel")->click();
    });
    window->actApplicationChangeTemplateFolder->trigger();
    EXPECT_EQ(runs, 2);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text.toStdString(),
              "The folder \"" + refused + "/\" holds no joist templates. A template folder holds the file "
              "general.ini and the template files J1204.frame to J1830.frame.");
    EXPECT_EQ(window->dlgBrowseForTemplateFolder->InitialFolder().str(), refused + "\\");
    EXPECT_EQ(saved().template_files(), "");
  }

  // A folder with templates is taken, and the joist is rebuilt from it.
  settings->set_template_files(templates);
  test_support::modal_user user([](QDialog& dialog) { button(dialog, "btnOk")->click(); });
  window->actApplicationChangeTemplateFolder->trigger();
  EXPECT_EQ(saved().template_files(), templates + "\\");
  EXPECT_EQ(panel(7), "");
}

}  // namespace
