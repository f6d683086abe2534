#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QTextStream>

#include "app/forms/TListView.h"
#include "app/forms/frmFloatResultsNode.h"
#include "common/modal_user.h"
#include "joist/save_joist.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/convert.h"
#include "vex_bcb/TVexLengthEdit.h"

namespace {

using Files = test_support::MainWindowTest;

using test_support::choose;

bool has_template(const std::string& file) {
  QFile text(QString::fromStdString(file));
  if (!text.open(QIODevice::ReadOnly)) return false;
  return QTextStream(&text).readAll().contains("[Template]");
}

TEST_F(Files, FileDialogFilters) {
  EXPECT_EQ(window->dlgFileOpen->nameFilters().size(), 4);
  EXPECT_EQ(window->dlgFileSave->nameFilters().size(), 3);
  EXPECT_EQ(window->dlgFileOpen->selectedNameFilter(), "Brindlast Files (*.jaf, *.jdf)");
}

// Save As writes an archive for a name ending in ".jaf" and a description
// file for one ending in ".jdf", whatever the filter, so that every file
// reopens as what it is; the filter decides for other names. A later Save
// does the same.
TEST_F(Files, SaveAsChoosesTheTemplateByExtensionThenFilter) {
  struct row {
    const char* name;
    int filter;
    bool with_template;
  };
  const row rows[] = {{"a.jaf", 1, true},  {"b.jdf", 2, false}, {"c.jaf", 3, true}, {"d.jdf", 3, false},
                      {"e.txt", 2, true},  {"f.txt", 1, false}, {"g.txt", 3, false}};
  for (const row& r : rows) {
    const std::string file = folder.path(r.name);
    {
      auto user = choose(file, r.filter);
      window->actJoistSaveAs->trigger();
      EXPECT_EQ(user.runs, 1) << r.name;
    }
    EXPECT_EQ(has_template(file), r.with_template) << r.name;
    EXPECT_EQ(joist().file_name(), file);
    EXPECT_EQ(caption(), "Brindlast Selector [" + file + "]");
    EXPECT_EQ(panel(7).toStdString(), "File Saved:" + file);
  }
  // The last filter (3) stays in force for Save: a ".jaf" name is an
  // archive all the same.
  joist().set_file_name(folder.path("h.jaf"));
  window->actJoistSave->trigger();
  EXPECT_TRUE(has_template(folder.path("h.jaf")));
}

// A name typed without an extension takes the filter's: ".jaf" for the
// archive filter chosen in the dialog, ".jdf" for the others.
TEST_F(Files, ANameWithoutExtensionTakesTheFiltersExtension) {
  struct row {
    int filter;
    const char* saved;
    bool with_template;
  };
  for (const row r : {row{2, "plain.jaf", true}, row{1, "plain.jdf", false}}) {
    test_support::modal_user user([&](QDialog& modal) {
      auto* dialog = qobject_cast<QFileDialog*>(&modal);
      ASSERT_NE(dialog, nullptr);
      // Chosen as the user chooses it: the dialog reports the choice.
      const QString filter = dialog->nameFilters()[r.filter - 1];
      dialog->selectNameFilter(filter);
      emit dialog->filterSelected(filter);
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(folder.path("plain")));
      QMetaObject::invokeMethod(dialog, "accept");
    });
    window->actJoistSaveAs->trigger();
    EXPECT_EQ(joist().file_name(), folder.path(r.saved));
    EXPECT_EQ(has_template(folder.path(r.saved)), r.with_template) << r.saved;
  }
}

// Until the save dialog has been used, Save decides by the extension, so
// that Ctrl+S keeps an archive an archive; a dialog cancelled (its filter
// changed first) leaves it so.
TEST_F(Files, SaveWithoutTheDialogDecidesByTheExtension) {
  struct row {
    const char* name;
    bool with_template;
  };
  for (const row& r : {row{"x.jaf", true}, row{"y.jdf", false}, row{"z.JAF", true}}) {
    const std::string file = folder.path(r.name);
    joist().set_file_name(file);
    window->actJoistSave->trigger();
    EXPECT_EQ(has_template(file), r.with_template) << r.name;
    EXPECT_EQ(panel(7).toStdString(), "File Saved:" + file);
  }
  test_support::modal_user cancel([](QDialog& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    dialog->selectNameFilter(dialog->nameFilters()[0]);
    dialog->reject();
  });
  window->actJoistSaveAs->trigger();
  EXPECT_EQ(cancel.runs, 1);
  const std::string file = folder.path("w.jaf");
  joist().set_file_name(file);
  window->actJoistSave->trigger();
  EXPECT_TRUE(has_template(file));
}

TEST_F(Files, SaveOfANewJoistAsksForAName) {
  test_support::modal_user cancel([](QDialog& modal) { modal.close(); });
  window->actJoistSave->trigger();
  EXPECT_EQ(cancel.runs, 1);
  EXPECT_EQ(joist().file_name(), "");
}

// An archive saved and opened again is read-only until regenerated.
TEST_F(Files, ArchiveRoundTrip) {
  const std::string file = folder.path("joist.jaf");
  window->editSpan->setText("11'6\"");
  {
    auto user = choose(file, 2);
    window->actJoistSaveAs->trigger();
  }
  window->actJoistNew->trigger();
  {
    auto user = choose(file, 1);
    window->actJoistOpen->trigger();
  }
  EXPECT_TRUE(joist().embedded_template());
  EXPECT_EQ(joist().span_text(), "11'6\"");
  EXPECT_EQ(window->editSpan->text(), "11'6\"");
  EXPECT_EQ(caption(), "Brindlast Selector [" + file + "]");
  EXPECT_EQ(panel(7).toStdString(), "File Opened:" + file);
  for (QWidget* input : window->m_input_controls) EXPECT_FALSE(input->isEnabled());
  window->UpdateActions();
  EXPECT_FALSE(window->actSupportSimple->isEnabled());
  EXPECT_FALSE(window->actAdvancedFullTrim->isEnabled());

  // Save of the opened archive (the save dialog never shown here: a new
  // window) keeps its template, by the extension.
  window.reset();
  window = std::make_unique<TformMain>(nullptr, settings.get());
  window->LoadJoistFile(AnsiString(file), true);
  window->actJoistSave->trigger();
  EXPECT_TRUE(has_template(file));

  dialogs.box_answers.push_back(vcl::MsgResult::Yes);
  window->actJoistRegenerate->trigger();
  EXPECT_FALSE(joist().embedded_template());
  EXPECT_EQ(joist().file_name(), "");
  for (QWidget* input : window->m_input_controls) EXPECT_TRUE(input->isEnabled());
}

// The description filter (2) reads any file as a description file; with
// the other filters the content tells an archive (it holds the template)
// from a description file, whatever the name says.
TEST_F(Files, OpenChoosesTheKindByTheDescriptionFilterOrTheContent) {
  const std::string archive_named_jdf = folder.path("archive.jdf");
  const std::string archive = folder.path("archive.jaf");
  const std::string description_named_jaf = folder.path("description.jaf");
  brindlast::save_joist(archive_named_jdf, joist(), true);
  brindlast::save_joist(archive, joist(), true);
  brindlast::save_joist(description_named_jaf, joist(), false);
  struct row {
    const std::string* file;
    int filter;
    bool read_only;
  };
  const row rows[] = {{&archive, 2, false},
                      {&archive_named_jdf, 2, false},
                      {&archive_named_jdf, 1, true},
                      {&archive_named_jdf, 3, true},
                      {&archive, 1, true},
                      {&archive, 4, true},
                      {&description_named_jaf, 1, false},
                      {&description_named_jaf, 3, false},
                      {&description_named_jaf, 4, false}};
  for (const row& r : rows) {
    auto user = choose(*r.file, r.filter);
    window->actJoistOpen->trigger();
    EXPECT_EQ(joist().file_name(), *r.file);
    EXPECT_EQ(joist().embedded_template(), r.read_only) << *r.file << " " << r.filter;
  }
  EXPECT_TRUE(dialogs.errors().empty());
}

// Through the Open command: the error reaches the error display, the
// joist, its caption and the status bar stay as they were.
TEST_F(Files, OpeningAFileThatCannotBeReadKeepsTheJoist) {
  const std::string broken = folder.path("broken.jaf");
  {
    QFile file(QString::fromStdString(broken));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("[General]\r\nSpan=14'\r\n[Template]\r\nLine0=<not a frame\r\n");
  }
  type(window->editProject, "Kept");
  window->actOptionDisplayNodeOutputs->trigger();
  const brindlast::brindlast* before = window->m_joist.get();
  window->ShowStatusMessage("");
  {
    auto user = choose(broken, 3);
    window->actJoistOpen->trigger();
    EXPECT_EQ(user.runs, 1);
  }
  EXPECT_EQ(dialogs.errors().size(), 1u);
  EXPECT_EQ(window->m_joist.get(), before);
  EXPECT_EQ(joist().project(), "Kept");
  EXPECT_EQ(joist().span_text(), "12'");
  EXPECT_FALSE(joist().embedded_template());
  EXPECT_EQ(window->editProject->text(), "Kept");
  // The change is still there to be saved.
  EXPECT_EQ(caption(), "Brindlast Selector [*]");
  EXPECT_FALSE(panel(7).startsWith("File Opened:"));
  for (QWidget* input : window->m_input_controls) EXPECT_TRUE(input->isEnabled());
  // The result windows were hidden before the file was read.
  EXPECT_FALSE(window->m_node_window->isVisible());
}

// A rebuild that fails stops the save: no file, the caption and the
// joist's name unchanged, the error in the status bar.
TEST_F(Files, AFailingRebuildStopsTheSave) {
  window->editSpan->blockSignals(true);
  window->editSpan->setText("40'");
  window->editSpan->blockSignals(false);
  const std::string file = folder.path("never.jdf");
  {
    auto user = choose(file, 1);
    window->actJoistSaveAs->trigger();
  }
  EXPECT_FALSE(QFile::exists(QString::fromStdString(file)));
  EXPECT_EQ(joist().file_name(), "");
  EXPECT_EQ(caption(), "Brindlast Selector []");
  EXPECT_TRUE(panel(7).startsWith("<ERROR: ")) << panel(7).toStdString();
  EXPECT_EQ(dialogs.errors().size(), 1u);
}

TEST_F(Files, AFileThatCannotBeReadLeavesTheJoist) {
  const brindlast::brindlast* before = window->m_joist.get();
  window->ShowStatusMessage("");
  // Missing, and a file of another kind.
  const std::string zeros = folder.write("zeros.jdf", std::string(512, '\0'));
  for (const std::string& file : {folder.path("missing.jdf"), zeros}) {
    SCOPED_TRACE(file);
    EXPECT_ANY_THROW(window->LoadJoistFile(AnsiString(file), false));
    EXPECT_EQ(window->m_joist.get(), before);
    EXPECT_FALSE(panel(7).startsWith("File Opened:"));
    EXPECT_EQ(caption(), "Brindlast Selector []");
  }
}

}  // namespace
