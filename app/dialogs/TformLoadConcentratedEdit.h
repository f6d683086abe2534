#ifndef APP_DIALOGS_TFORMLOADCONCENTRATEDEDIT_H
#define APP_DIALOGS_TFORMLOADCONCENTRATEDEDIT_H

// "Concentrated Load Properties": the position, end and chord, point or
// distributed, the duration factor (Cd) and the vertical, horizontal and
// couple live and dead magnitudes on three marked tabs. The Cd can be
// changed only while the load has no dead part, and a dead load typed holds
// it at 1; a load that a file gives with a dead load beside another Cd
// opens with both, its Cd locked as given. The Couple page shows when the
// load has a couple or the advanced load commands are on.

#include "app/dialogs/spec_edit_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace brindlast {
class load_concentrated;
}
namespace vex_bcb {
class TAlignedButton;
class TVexLengthEdit;
}  // namespace vex_bcb

class TformLoadConcentratedEdit : public spec_edit_dialog {
 public:
  explicit TformLoadConcentratedEdit(brindlast::load_concentrated* spec);

  void editLengthChange();
  void changeMagnitudeEditor();
  // The designer's edit of a dead-load box.
  void deadLoadEdited(const QLineEdit* dead);
  void cboCdChange();
  void FormShow();
  void btnOkClick();

  QLabel* Label1;
  vex_bcb::TVexLengthEdit* editLength;
  QComboBox* cboFrom;
  QComboBox* cboChord;
  QRadioButton* radPoint;
  QRadioButton* radDistributed;
  QLabel* lblCd;
  QComboBox* cboCd;
  QTabWidget* tabsLoadSet;
  QWidget* tabVerticalLoad;
  QWidget* tabHorizontalLoad;
  QWidget* tabCoupleLoad;
  QLabel* lblVertLiveLoad;
  QLineEdit* editLiveMagnitude;
  QLabel* lblDeadMagnitude;
  QLineEdit* editDeadMagnitude;
  QLabel* lblHorzLiveLoad;
  QLineEdit* editHorzLiveMagnitude;
  QLabel* lblHorzDeadMagnitude;
  QLineEdit* editHorzDeadMagnitude;
  QLabel* lblCoupleLiveLoad;
  QLineEdit* editCoupleLiveMagnitude;
  QLabel* lblCoupleDeadMagnitude;
  QLineEdit* editCoupleDeadMagnitude;
  vex_bcb::TAlignedButton* btnOk;
  vex_bcb::TAlignedButton* AlignedButton1;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  // The Cd change rule's second step: the dead loads offered (Cd 1) or
  // taken away, and the live loads labelled to match.
  void offer_dead_loads(bool one);

  brindlast::load_concentrated* m_spec;
  // The Cd that a file gives beside a dead load other than at 1 stands,
  // shown in the locked box, until the designer adds or changes a dead
  // load or changes the Cd.
  bool m_given_cd_stands = false;
};

bool edit_load_concentrated(brindlast::load_concentrated& spec);

#endif
