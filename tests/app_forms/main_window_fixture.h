#ifndef TESTS_APP_FORMS_MAIN_WINDOW_FIXTURE_H
#define TESTS_APP_FORMS_MAIN_WINDOW_FIXTURE_H

// A main window over settings of its own in a temporary folder, with the
// spec kinds registered, the message boxes answered by a recorder and no
// edit hook left behind.

#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QLabel>
#include <QPalette>
#include <functional>
#include <memory>
#include <string>

#include "app/forms/frmMain.h"
#include "common/dialog_recorder.h"
#include "common/temp_folder.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/edit_hooks.h"
#include "joist/register_spec_types.h"

namespace test_support {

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
  QString panel(int index) const { return window->StatusPanel(index)->text(); }

  static QColor base(const QWidget* control) { return control->palette().color(QPalette::Base); }
  static bool red(const QWidget* control) { return base(control) == QColor(255, 0, 0); }
  static bool normal(const QWidget* control) { return base(control) == QColor(255, 255, 255); }

  temp_folder folder{"brindlast_main"};
  DialogRecorder dialogs;
  std::unique_ptr<brindlast::config> settings;
  std::unique_ptr<TformMain> window;
};

}  // namespace test_support

#endif
