// What the window's File Open makes of a joist file's input: a depth given
// in another form of an offered length selects that item; a depth that is
// not offered is kept, shown and saved, with a warning that names it and
// the depths offered; a file that lists a modification held once twice is
// refused with its message, and the joist shown stays.

#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <regex>

#include "common/event_passes.h"
#include "common/modal_user.h"
#include "joist/brindlast.h"
#include "joist/save_joist.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

using OpenedFileInput = test_support::MainWindowTest;

// The file dialogs keep their first filter (the kind by the extension).
using test_support::choose;
using test_support::error_texts;

// A description file of a 20' joist with the depth text and a project.
std::string joist_file(const test_support::temp_folder& folder, const std::string& name, const std::string& depth) {
  return folder.write(name, "[General]\r\nDepth=" + depth +
                                "\r\nProject=Read on\r\nSpan=20'\r\n[Loads]\r\n0=0\r\n[Supports]\r\n0=0\r\n");
}

std::vector<QString> items(const QComboBox& box) {
  std::vector<QString> texts;
  for (int i = 0; i < box.count(); ++i) texts.push_back(box.itemText(i));
  return texts;
}

const std::vector<QString> offered{"12\"", "14\"", "16\"", "18\""};

TEST_F(OpenedFileInput, ADepthIsMatchedByItsLength) {
  for (const char* depth : {"16", "16\"", "16.0\"", "1'4\"", "16 in"}) {
    SCOPED_TRACE(depth);
    const std::string file = joist_file(folder, "depth.jdf", depth);
    {
      auto user = choose(file);
      window->actJoistOpen->trigger();
    }
    EXPECT_TRUE(dialogs.boxes.empty()) << dialogs.boxes.front().text.toStdString();
    EXPECT_EQ(window->cboDepth->currentIndex(), 2);
    EXPECT_EQ(items(*window->cboDepth), offered);
    EXPECT_EQ(joist().depth(), 16.0L);
    EXPECT_EQ(joist().stock_name(), "J1620");
    EXPECT_EQ(window->editProject->text(), "Read on");
    EXPECT_EQ(panel(7).toStdString(), "File Opened:" + file);
  }
}

TEST_F(OpenedFileInput, ADepthThatIsNotOfferedIsNamedKeptAndSaved) {
  // A folder whose templates offer the depth 20" as well: the 16" frames
  // with their top chord raised to a 20" joist's, 18.5" above the bottom
  // chord.
  const test_support::temp_folder templates("templates_20");
  for (const auto& entry : std::filesystem::directory_iterator(BRINDLAST_TEMPLATE_DIR))
    std::filesystem::copy(entry.path(), templates.dir());
  for (const char* feet : {"20", "22", "24"}) {
    const std::string frame = test_support::temp_folder::read_file(templates.path(std::string("J16") + feet + ".frame"));
    templates.write(std::string("J20") + feet + ".frame",
                    std::regex_replace(frame, std::regex("(\n *y=\")14\\.5\""), "$0118.5\""));
  }
  // Its general settings give the 20" joist's constants, each after the
  // 18" one of its section: node, osb and web depth 2" more, the shear
  // flow constant the 18" one.
  std::string general = test_support::temp_folder::read_file(templates.path("general.ini"));
  for (const auto& [deepest, deeper] : {std::pair{"\n18=16.5\n", "20=18.5\n"}, std::pair{"\n18=16\n", "20=18\n"},
                                        std::pair{"\n18=15\n", "20=17\n"},
                                        std::pair{"\n18=0.09898331225076\n", "20=0.09898331225076\n"}}) {
    const auto at = general.find(deepest);
    ASSERT_NE(at, std::string::npos) << deepest;
    general.insert(at + std::string(deepest).size(), deeper);
  }
  templates.write("general.ini", general);

  const std::string file = joist_file(folder, "deep.jdf", "20\"");
  const std::string warning = "The file \"" + file +
                              "\" has the depth 20\", which is not one of the depths offered: 12\", 14\", 16\", 18\".";
  // Without a template of that depth: the warning, then the rebuild's error
  // (the built-in templates have none).
  {
    auto user = choose(file);
    window->actJoistOpen->trigger();
  }
  ASSERT_EQ(dialogs.boxes.size(), 2u);
  EXPECT_EQ(dialogs.boxes[0].text.toStdString(), warning);
  EXPECT_EQ(dialogs.boxes[0].icon, vcl::MsgIcon::Warning);
  EXPECT_EQ(error_texts(dialogs),
            std::vector<std::string>{"No template file for selected span and depth. (J2020) The templates cover "
                                     "spans over 2': up to 24' at the depth 12\", 26' at 14\", 28' at 16\" and 30' "
                                     "at 18\"."});
  EXPECT_EQ(window->cboDepth->currentText(), "20\"");
  EXPECT_EQ(joist().depth_text(), "20\"");
  // The rest of the file is read and shown.
  EXPECT_EQ(window->editProject->text(), "Read on");
  EXPECT_EQ(window->editSpan->text(), "20'");
  EXPECT_TRUE(panel(7).startsWith("<ERROR: ")) << panel(7).toStdString();

  // With one: the warning alone; the depth stays through a save.
  settings->set_template_files(templates.path());
  dialogs.boxes.clear();
  window->LoadJoistFile(AnsiString(file), false);
  ASSERT_EQ(dialogs.boxes.size(), 1u);
  EXPECT_EQ(dialogs.boxes[0].text.toStdString(), warning);
  EXPECT_EQ(joist().stock_name(), "J2020");
  EXPECT_EQ(items(*window->cboDepth), (std::vector<QString>{"12\"", "14\"", "16\"", "18\"", "20\""}));
  const std::string saved = folder.path("saved.jdf");
  window->SaveJoistFile(saved);
  EXPECT_NE(test_support::temp_folder::read_file(saved).find("\r\nDepth=20\"\r\n"), std::string::npos);

  // Another depth chosen from the list is saved; the next joist shown has
  // the offered depths only.
  window->cboDepth->setCurrentIndex(1);
  window->cboDepthChange(window->cboDepth);
  window->SaveJoistFile(saved);
  EXPECT_NE(test_support::temp_folder::read_file(saved).find("\r\nDepth=14\"\r\n"), std::string::npos);
  window->actJoistNew->trigger();
  EXPECT_EQ(items(*window->cboDepth), offered);
  EXPECT_EQ(window->cboDepth->currentIndex(), 0);
}

TEST_F(OpenedFileInput, AModificationListedTwiceIsRefusedByName) {
  const std::string file =
      folder.write("flipped.jdf", "[General]\r\nSpan=14'\r\n[Advanced]\r\n0=2\r\n1=2\r\n");
  type(window->editProject, "Kept");
  const brindlast::brindlast* before = window->m_joist.get();
  {
    auto user = choose(file);
    window->actJoistOpen->trigger();
  }
  EXPECT_EQ(error_texts(dialogs),
            std::vector<std::string>{"Could not read file \"" + file +
                                     "\": \"Flip Joist\" is listed twice in [Advanced]; a joist holds it only "
                                     "once: line 5"});
  EXPECT_EQ(window->m_joist.get(), before);
  EXPECT_EQ(joist().span_text(), "12'");
  EXPECT_EQ(window->editProject->text(), "Kept");
}

// With a template folder that lacks the file's template, the error names
// the template of the file's joist (not the one the window showed before).
TEST_F(OpenedFileInput, AMissingTemplateIsTheFilesOwn) {
  std::filesystem::create_directory(folder.path("no templates"));
  settings->set_template_files(folder.path("no templates"));
  const std::string file = joist_file(folder, "file.jdf", "16\"");
  try {
    window->LoadJoistFile(AnsiString(file), false);
    ADD_FAILURE() << "opened";
  } catch (const std::exception& e) {
    EXPECT_EQ(std::string(e.what()), "No template file for selected span and depth. (" +
                                         folder.path("no templates") + "/J1620.frame)\n" +
                                         std::string(brindlast::template_folder_remedy));
  }
  EXPECT_EQ(window->editProject->text(), "Read on");
}

// For review: the General page with a depth that is not offered.
TEST_F(OpenedFileInput, ReviewPictureOfADepthNotOffered) {
  // Without a template of its depth the rebuild fails, as the status bar
  // shows.
  EXPECT_ANY_THROW(window->LoadJoistFile(AnsiString(joist_file(folder, "deep.jdf", "20\"")), false));
  window->resize(760, 480);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  window->cboDepth->showPopup();
  test_support::run_event_passes();
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/depth_not_offered.png")));
  QWidget* popup = window->cboDepth->view()->window();
  EXPECT_TRUE(popup->grab().save(dir + QStringLiteral("/depth_not_offered_list.png")));
  window->cboDepth->hidePopup();
}

}  // namespace
