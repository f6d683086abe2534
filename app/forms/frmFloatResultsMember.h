#ifndef APP_FORMS_FRMFLOATRESULTSMEMBER_H
#define APP_FORMS_FRMFLOATRESULTSMEMBER_H

// The floating window "Results [Member]": the in-span results of the
// member under the mouse at the first result point beyond the pointer. A
// tool window that stays on top of the main window, hidden until the main
// window shows it; the user closing it turns Display Member Outputs off.

#include <QWidget>

#include "app/forms/float_window.h"

class QLabel;
class QLineEdit;

namespace vex_bcb {
class TGroupPanel;
}
namespace structure {
class member;
}

class TformFloatResultsMember : public QWidget {
  Q_OBJECT

 public:
  explicit TformFloatResultsMember(QWidget* owner);

  // Fills the window from the member and the pointer's fraction of its
  // length from its start node (0 to 1).
  void SetMember(const structure::member& member, double fraction);
  // Empties every value and shows why there are none; the member's number
  // stays when index is one (0 or more).
  void ClearResults(const QString& why, int index = -1);
  // The OnClose handler: flips the main window's option and saves it.
  void FormClose(QObject* sender);

  vex_bcb::TGroupPanel* GroupPanel1;
  // Why the window shows no values; hidden while it shows a member's.
  QLabel* lblNote;
  QLineEdit* editResultMember;
  QLineEdit* editResultLocalX;
  QLineEdit* editAxialLoad;
  QLineEdit* editShear;
  QLineEdit* editMoment;
  QLineEdit* editDY;
  QLineEdit* editCSI;

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A font change sizes the window's content anew.
  void changeEvent(QEvent* event) override;
  // The window opens wholly on the screen, where it was when it was last
  // hidden.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The content's least sizes in the font in use.
  void fit_to_font();

  float_window_place m_place;
};

#endif
