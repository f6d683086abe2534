// Through the main window: a save onto what is no regular file, an open of
// a file too large for a joist file, a FIFO among the template files. Each
// ends in a message; nothing waits, and the joist stays.

#include <sys/stat.h>
#include <unistd.h>

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <filesystem>
#include <fstream>
#include <regex>

#include "common/modal_user.h"
#include "common/watchdog.h"
#include "joist/brindlast.h"
#include "joist/open_joist.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

using UnusualFilesInTheWindow = test_support::MainWindowTest;

using test_support::choose;

TEST_F(UnusualFilesInTheWindow, EachEndsInAMessage) {
  const test_support::watchdog watchdog;  // should anything wait on a FIFO
  const std::string fifo = folder.path("fifo.jdf");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  // Save under the joist's name (the save dialog would ask about a file
  // that exists).
  joist().set_file_name(fifo);
  window->actJoistSave->trigger();
  ASSERT_EQ(dialogs.errors().size(), 1u);
  EXPECT_TRUE(dialogs.errors()[0].startsWith(
      QString::fromStdString("Could not write file \"" + fifo + "\": it is not a regular file")))
      << dialogs.errors()[0].toStdString();
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));

  const std::string huge = folder.write("huge.jdf", "[General]\r\n");
  std::filesystem::resize_file(huge, brindlast::max_joist_file_size + 1);
  const brindlast::brindlast* before = window->m_joist.get();
  {
    auto user = choose(huge);
    window->actJoistOpen->trigger();
  }
  ASSERT_EQ(dialogs.errors().size(), 2u);
  EXPECT_TRUE(dialogs.errors()[1].startsWith(QString::fromStdString(
      "Could not open file \"" + huge + "\": it is " + std::to_string(brindlast::max_joist_file_size + 1) +
      " bytes long, larger than any joist file can be")))
      << dialogs.errors()[1].toStdString();
  EXPECT_EQ(window->m_joist.get(), before);

  // A FIFO as the template of the span: the rebuild's error in the status
  // bar.
  const QString templates = QString::fromStdString(template_folder("templates", {"general.ini"}));
  const std::string frame = folder.path("templates/J1212.frame");
  ASSERT_EQ(::mkfifo(frame.c_str(), 0600), 0);
  settings->set_template_files(templates.toStdString());
  window->editSpan->setText("11'");
  EXPECT_EQ(panel(7).toStdString(), "<ERROR: Could not open file \"" + frame + "\": it is not a regular file " +
                                        std::string(brindlast::template_folder_remedy) + ">");
}

// The files of a template folder named for what they are, as the rebuild
// of a typed span shows its refusal in the status bar (on one line; the
// tool tip as written, the line on what to do on a line of its own): a
// folder that is not there (quietly, as a missing template is, while the
// span is typed), a template file of no bytes (a copy a full disk cut
// short), one with its nodes but no members; a file named as the folder
// as quietly as a folder that is not there.
TEST_F(UnusualFilesInTheWindow, TemplateFolderFilesAreNamedForWhatTheyAre) {
  const std::string remedy(brindlast::template_folder_remedy);
  const auto expect_refusal = [&](const std::string& refusal) {
    EXPECT_EQ(panel(7).toStdString(), "<ERROR: " + refusal + " " + remedy + ">");
    EXPECT_EQ(window->StatusBar->toolTip().toStdString(), "<ERROR: " + refusal + "\n" + remedy + ">");
    EXPECT_TRUE(red(window->editSpan));
  };
  const std::string gone = folder.path("gone_folder");
  settings->set_template_files(gone);
  window->editSpan->setText("11'");
  expect_refusal("The template folder \"" + gone + "\" does not exist.");
  EXPECT_EQ(dialogs.errors().size(), 0u);
  // For review: the window with the missing folder in its status bar.
  const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
  QDir().mkpath(dir);
  window->resize(1100, 700);
  window->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  EXPECT_TRUE(window->grab().save(dir + QStringLiteral("/template_folder_missing.png")));
  // A file where the folder should be is no folder, said as quietly.
  const std::string file = folder.write("a file", "[glue]\n");
  settings->set_template_files(file);
  window->editSpan->setText("12'");
  expect_refusal("The template folder \"" + file + "\" is not a folder.");
  EXPECT_EQ(dialogs.errors().size(), 0u);

  const std::string templates = template_folder("templates", {"general.ini"});
  settings->set_template_files(templates);
  const std::string frame = templates + "/J1212.frame";
  struct row {
    const char* what;
    std::string bytes;
    std::string refusal;
  };
  const std::string built = test_support::temp_folder::read_file(std::string(BRINDLAST_TEMPLATE_DIR) + "/J1212.frame");
  const row rows[] = {
      {"no bytes", "", "The template file \"" + frame + "\" is empty."},
      {"nodes without members", std::regex_replace(built, std::regex("  <member\r?\n[\\s\\S]*?\n  </member>\r?\n"), ""),
       "The template file \"" + frame +
           "\" has node 0 (x = 0, y = 0) that no member uses; every node of a joist's frame is an end of its members"},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    std::ofstream(frame, std::ios::binary) << r.bytes;
    window->editSpan->setText("10'");
    window->editSpan->setText("11'");
    expect_refusal(r.refusal);
  }
}

}  // namespace
