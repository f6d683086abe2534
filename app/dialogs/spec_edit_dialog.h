#ifndef APP_DIALOGS_SPEC_EDIT_DIALOG_H
#define APP_DIALOGS_SPEC_EDIT_DIALOG_H

// The frame that every spec dialog shares: a sizeable tool window with only
// the close box, opening over the centre of the main window; the inputs
// panel inside a 5-pixel border; the bottom row with OK (the default
// button) and Cancel at its right.
//
// OK runs the dialog's OK handler inside the error display and closes the
// dialog with OK only when the handler returns: a handler reads and checks
// every field before it writes the spec, so an error leaves the spec
// untouched and the dialog open. Cancel, Escape and the close box close
// with Cancel and write nothing.

#include <QDialog>
#include <functional>

class QVBoxLayout;

namespace vex_bcb {
class TAlignedButton;
class TGroupPanel;
}  // namespace vex_bcb

class spec_edit_dialog : public QDialog {
 public:
  // Shows the dialog modally; true when it closed with OK.
  bool run();

 protected:
  spec_edit_dialog(const char* object_name, const QString& caption, bool lowered_inputs = true);

  // Adds the button row; on_ok is the OK handler. The buttons are made
  // here and handed back through ok and cancel.
  void add_buttons(vex_bcb::TAlignedButton*& ok, const char* ok_name, vex_bcb::TAlignedButton*& cancel,
                   const char* cancel_name, std::function<void()> on_ok);

  void showEvent(QShowEvent* event) override;

  // The panel of the inputs and its column of rows.
  vex_bcb::TGroupPanel* m_inputs;
  QVBoxLayout* m_rows;

 private:
  bool m_placed = false;
};

#endif
