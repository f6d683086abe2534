#ifndef TESTS_APP_FORMS_MAIN_WINDOW_FIXTURE_H
#define TESTS_APP_FORMS_MAIN_WINDOW_FIXTURE_H

// A main window over settings of its own in a temporary folder, with the
// spec kinds registered, the message boxes answered by a recorder and no
// edit hook left behind; and the answers a test gives the file dialogs.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTest>
#include <QWindow>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "app/forms/frmMain.h"
#include "common/dialog_recorder.h"
#include "common/modal_user.h"
#include "common/temp_folder.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/register_spec_types.h"

namespace test_support {

// Answers the next file dialog with a file name, typed as the user would
// (the whole path in the name box), and a filter (from 1); 0 keeps the
// filter the dialog opens with.
inline modal_user choose(const std::string& file, int filter = 0) {
  return modal_user([file, filter](QDialog& modal) {
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    ASSERT_NE(dialog, nullptr);
    if (filter > 0) dialog->selectNameFilter(dialog->nameFilters()[filter - 1]);
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    name->setText(QString::fromStdString(file));
    QMetaObject::invokeMethod(dialog, "accept");
  });
}

// The texts of the error displays shown so far, as the boxes show them.
inline std::vector<std::string> error_texts(const DialogRecorder& dialogs) {
  std::vector<std::string> texts;
  for (const QString& error : dialogs.errors()) texts.push_back(error.toStdString());
  return texts;
}

class MainWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { brindlast::register_spec_types(); }

  void SetUp() override {
    settings = std::make_unique<brindlast::config>(settings_file());
    window = std::make_unique<TformMain>(nullptr, settings.get());
  }

  void TearDown() override {
    window.reset();
    brindlast::clear_edit_hooks();
  }

  std::string settings_file() const { return folder.path("BrindlastSelector.ini"); }
  // The settings as the file holds them now.
  brindlast::config saved() const { return brindlast::config(settings_file()); }

  brindlast::brindlast& joist() const { return *window->m_joist; }
  // The main window's caption as the window system is handed it (Qt reads
  // "[*]" in the stored text as the place of a changed window's mark).
  std::string caption() const {
    window->winId();  // makes the native window that the title goes to
    return window->windowHandle()->title().toStdString();
  }
  QString panel(int index) const { return window->StatusPanel(index)->text(); }

  // Types into a line edit as the user would, over its whole text (the
  // empty text clears it).
  static void type(QLineEdit* edit, const QString& text) {
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
  }

  static QColor base(const QWidget* control) { return control->palette().color(QPalette::Base); }
  static bool red(const QWidget* control) { return base(control) == QColor(255, 0, 0); }
  static bool normal(const QWidget* control) { return base(control) == QColor(255, 255, 255); }

  // A folder of the name in the test's folder with copies of the built-in
  // template files named (by default those the New joist needs); its path.
  std::string template_folder(const std::string& name,
                              std::initializer_list<const char*> files = {"general.ini", "J1212.frame"}) const {
    const QString path = QString::fromStdString(folder.path(name));
    QDir().mkpath(path);
    for (const char* file : files)
      QFile::copy(QString::fromLatin1(BRINDLAST_TEMPLATE_DIR) + "/" + file, path + "/" + file);
    return path.toStdString();
  }

  temp_folder folder{"brindlast_main"};
  DialogRecorder dialogs;
  std::unique_ptr<brindlast::config> settings;
  std::unique_ptr<TformMain> window;
};

}  // namespace test_support

#endif
