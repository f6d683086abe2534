#ifndef APP_DIALOGS_TFORMLOADCONCENTRATEDEDIT_H
#define APP_DIALOGS_TFORMLOADCONCENTRATEDEDIT_H

// "Concentrated Load Properties": the position, end and chord, point or
// distributed, the duration factor (Cd) and the vertical, horizontal and
// couple live and dead magnitudes on three marked tabs. The Cd can be
// changed only while the load has no dead part; the Couple page shows when
// the load has a couple or the advanced load commands are on.

#include "app/dialogs/kept_number.h"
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
  brindlast::load_concentrated* m_spec;
  kept_numbers m_kept;
};

bool edit_load_concentrated(brindlast::load_concentrated& spec);

#endif
