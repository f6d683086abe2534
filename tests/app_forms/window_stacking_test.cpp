// The result windows float above the main window only, and every box and
// dialog of the program opens above them: it belongs to the main window
// (not to a result window, even the active one), and it is raised and made
// active as it shows, after which no result window comes up again.
//
// What Qt's offscreen platform lets a test see of the stacking: the
// windows' flags, their transient parents (the window each is kept above),
// and the raise (ZOrderChange) and activation events in the order they
// come. The stacking that a window manager makes of these is not seen.

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <functional>
#include <string>
#include <vector>

#include "app/forms/frmAdvancedConcentratedLiveLoad.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "common/modal_user.h"
#include "joist/advanced_concentrated_live_load.h"
#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/dialogs.h"

namespace {

// The raises and activations of windows, in order.
class StackingLog : public QObject {
 public:
  struct entry {
    const QWidget* window;
    QEvent::Type type;
  };
  StackingLog() { qApp->installEventFilter(this); }
  ~StackingLog() override { qApp->removeEventFilter(this); }
  std::vector<entry> entries;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::ZOrderChange && event->type() != QEvent::WindowActivate) return false;
    const auto* widget = qobject_cast<const QWidget*>(watched);
    if (widget && widget->isWindow()) entries.push_back({widget, event->type()});
    return false;
  }
};

class WindowStacking : public test_support::MainWindowTest {
 protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
    for (vcl::Action* option : {window->actOptionDisplayNodeOutputs, window->actOptionDisplayMemberOutputs})
      if (!option->isChecked()) option->trigger();
    for (QWidget* result : results()) ASSERT_TRUE(QTest::qWaitForWindowExposed(result));
    // The user has clicked into the node window.
    window->m_node_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->m_node_window));
  }

  std::vector<QWidget*> results() const { return {window->m_node_window, window->m_member_window}; }
};

TEST_F(WindowStacking, TheResultWindowsFloatAboveTheMainWindowOnly) {
  for (QWidget* result : results()) {
    SCOPED_TRACE(result->windowTitle().toStdString());
    EXPECT_EQ(result->windowType(), Qt::Tool);
    // Not above other programs' windows.
    EXPECT_FALSE(result->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(result->windowHandle()->flags() & Qt::WindowStaysOnTopHint);
    // Kept above the main window.
    EXPECT_EQ(result->windowHandle()->transientParent(), window->windowHandle());
  }
}

TEST_F(WindowStacking, BoxesAndDialogsOpenAboveTheResultWindows) {
  // The real boxes, answered by the modal user below.
  const vcl::ScopedDialogHooks real_boxes({});
  struct row {
    const char* what;
    std::function<void(TformMain&)> open;
    std::function<bool(const QDialog&)> is_it;
  };
  const row rows[] = {
      {"the question whether to save changes",
       [](TformMain& w) {
         type(w.editProject, "Changed");
         w.actJoistNew->trigger();
       },
       [](const QDialog& d) {
         const auto* box = qobject_cast<const QMessageBox*>(&d);
         return box && box->text() == "Save changes to Untitled?";
       }},
      {"the developer options", [](TformMain& w) { w.actOptionDeveloperOptions->trigger(); },
       [](const QDialog& d) { return d.windowTitle() == "Developer Options"; }},
      {"the concentrated live load dialog, made without an owner",
       [](TformMain&) {
         register_concentrated_live_load_dialog();
         brindlast::advanced_concentrated_live_load spec;
         spec.edit();
       },
       [](const QDialog& d) { return dynamic_cast<const TformAdvancedConcentratedLiveLoad*>(&d) != nullptr; }},
  };
  for (const row& r : rows) {
    SCOPED_TRACE(r.what);
    window->m_node_window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window->m_node_window));
    StackingLog log;
    int seen = 0;
    test_support::modal_user user([&](QDialog& dialog) {
      if (!r.is_it(dialog)) return dialog.reject();
      ++seen;
      EXPECT_EQ(dialog.windowHandle()->transientParent(), window->windowHandle());
      EXPECT_EQ(QApplication::activeWindow(), &dialog);
      // Raised as it showed, and no result window raised since; the last
      // window activated is the dialog. (Qt also sends a tool window an
      // activation when its owner's dialog becomes active: the tool window
      // is drawn as active with it, and stays where it was.)
      std::size_t raised = log.entries.size();
      const QWidget* activated = nullptr;
      for (std::size_t i = 0; i < log.entries.size(); ++i) {
        const StackingLog::entry& e = log.entries[i];
        if (e.type == QEvent::WindowActivate) activated = e.window;
        if (e.type != QEvent::ZOrderChange) continue;
        if (e.window == &dialog && raised == log.entries.size()) raised = i;
        for (const QWidget* result : results())
          EXPECT_FALSE(e.window == result && raised < i) << result->windowTitle().toStdString() << " raised at " << i;
      }
      EXPECT_LT(raised, log.entries.size());
      EXPECT_EQ(activated, &dialog);
      for (const QWidget* result : results()) EXPECT_TRUE(result->isVisible());
      dialog.reject();
    });
    r.open(*window);
    EXPECT_EQ(seen, 1);
  }
}

}  // namespace
