#ifndef TESTS_APP_DIALOGS_DIALOG_FIXTURE_H
#define TESTS_APP_DIALOGS_DIALOG_FIXTURE_H

// The spec dialogs over a main window whose joist has a known stock length
// (a 13 ft span: 168 inches), with the dialogs registered as edit hooks.
// Controls are found by their object names.

#include <QAbstractButton>
#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QTest>
#include <map>
#include <string>
#include <vector>

#include "app/forms/spec_dialogs.h"
#include "app_forms/main_window_fixture.h"
#include "stdplus/ini_mem.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinCombo.h"

namespace test_support {

// The text of a joist file from its lines, each ended by CR LF.
inline std::string file_text(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

// Every key of every section of a file's text, as "[section] key".
inline std::map<std::string, std::string> keys_of(const std::string& text) {
  stdplus::ini_mem document;
  document.read(text);
  std::map<std::string, std::string> keys;
  for (const auto& [section, values] : document.sections())
    for (const auto& [key, value] : values) keys["[" + section + "] " + key] = value;
  return keys;
}


class DialogTest : public MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    register_spec_dialogs();
    window->editSpan->setText(QStringLiteral("13'"));
    ASSERT_EQ(joist().stock_length(), 168u);
  }

  template <class T = QWidget>
  static T* child(const QDialog& dialog, const char* name) {
    T* control = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // Shows the dialog as the modal run would.
  static void open(QDialog& dialog) {
    dialog.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&dialog));
  }

  // Types as the user would, after clearing the field.
  using MainWindowTest::type;
  static void type(QComboBox* box, const QString& text) { type(box->lineEdit(), text); }
  static void type(vex_bcb::TVexSpinCombo* spin, const QString& text) {
    type(spin->Edit() != nullptr ? spin->Edit() : spin->ComboBox()->lineEdit(), text);
  }

  // Picks an item of a combo box as the user would.
  static void pick(QComboBox* box, int index) {
    box->setCurrentIndex(index);
    emit box->activated(index);
  }
  static void pick(QComboBox* box, const QString& text) { pick(box, box->findText(text)); }

  // Presses the button; true when the dialog then closed with OK.
  static bool press(QDialog& dialog, const char* button) {
    dialog.setResult(QDialog::Rejected);
    child<QAbstractButton>(dialog, button)->click();
    return !dialog.isVisible() && dialog.result() == QDialog::Accepted;
  }

  // The texts of the error displays shown so far, without the kind that
  // the exception bridge appends ("  [" ... "]").
  std::vector<std::string> error_texts() const { return test_support::error_texts(dialogs); }

  static bool enabled(const QDialog& dialog, const char* button) {
    return child<QAbstractButton>(dialog, button)->isEnabled();
  }
};

}  // namespace test_support

#endif
