#ifndef APP_DIALOGS_TFORMLOADUNIFORMEDIT_H
#define APP_DIALOGS_TFORMLOADUNIFORMEDIT_H

// "Uniform Load Properties": From and To, end and chord, the unit, the
// duration factor (Cd) and the vertical and horizontal live and dead
// magnitudes on two tabs marked by whether they carry load. A Cd other than
// 1 that the designer chooses takes the dead loads away at once; a load
// given with dead loads beside such a Cd opens showing them, read-only
// while that Cd stands.

#include "app/dialogs/continuous_load_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QTabWidget;

namespace brindlast {
class load_uniform;
}
namespace vex_bcb {
class TAlignedButton;
}

class TformLoadUniformEdit : public continuous_load_dialog {
 public:
  explicit TformLoadUniformEdit(brindlast::load_uniform* spec);

  void changeMagnitudeEditor();
  void cboCdChange();
  void btnOkClick();

  QLabel* Label2;
  QComboBox* cboCd;
  QTabWidget* tabsLoadSet;
  QWidget* tabVerticalLoad;
  QWidget* tabHorizontalLoad;
  QLabel* lblLiveMagnitude;
  QLineEdit* editLiveMagnitude;
  QLabel* lblDeadMagnitude;
  QLineEdit* editDeadMagnitude;
  QLabel* lblHorzLiveMagnitude;
  QLineEdit* editHorzLiveMagnitude;
  QLabel* lblHorzDeadMagnitude;
  QLineEdit* editHorzDeadMagnitude;
  vex_bcb::TAlignedButton* btnOk;
  vex_bcb::TAlignedButton* btnCancel;

 private:
  // The Cd change rule's second step: the dead loads offered (Cd 1) or
  // taken away, and the live loads labelled to match.
  void offer_dead_loads(bool one);

  brindlast::load_uniform* m_spec;
};

bool edit_load_uniform(brindlast::load_uniform& spec);

#endif
