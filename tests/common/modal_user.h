#ifndef TESTS_COMMON_MODAL_USER_H
#define TESTS_COMMON_MODAL_USER_H

// Stands in for the user at every modal run (vcl::exec_modal) while it
// lives: shows the dialog, hands it to act, and answers the dialog's result
// once act returns. act closes the dialog the way a user would (a button, a
// key, the close box); a dialog left open counts as rejected.

#include <QDialog>
#include <QTest>
#include <functional>
#include <utility>

#include "vcl/qt/dialogs.h"

namespace test_support {

class modal_user {
 public:
  explicit modal_user(std::function<void(QDialog&)> act)
      : m_act(std::move(act)), m_hook([this](QDialog& dialog) { return run(dialog); }) {}

  // How many modal runs there were.
  int runs = 0;

 private:
  int run(QDialog& dialog) {
    ++runs;
    dialog.setResult(QDialog::Rejected);
    dialog.show();
    static_cast<void>(QTest::qWaitForWindowExposed(&dialog));
    if (m_act) m_act(dialog);
    return dialog.isVisible() ? int(QDialog::Rejected) : dialog.result();
  }

  std::function<void(QDialog&)> m_act;
  vcl::ScopedModalHook m_hook;
};

}  // namespace test_support

#endif
