#ifndef APP_DIALOGS_TFORMLOADUNIFORMEDIT_H
#define APP_DIALOGS_TFORMLOADUNIFORMEDIT_H

// "Uniform Load Properties": From and To, end and chord, the unit, the
// duration factor (Cd) and the vertical and horizontal live and dead
// magnitudes on two tabs marked by whether they carry load. A Cd other than
// 1 takes the dead loads away at once.

#include "app/dialogs/spec_edit_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QTabWidget;

namespace brindlast {
class load_uniform;
}
namespace vex_bcb {
class TAlignedButton;
class TVexLengthEdit;
}  // namespace vex_bcb

class TformLoadUniformEdit : public spec_edit_dialog {
 public:
  explicit TformLoadUniformEdit(brindlast::load_uniform* spec);

  void editFromChange();
  void editToChange();
  void changeMagnitudeEditor();
  void cboCdChange();
  void btnOkClick();

  QLabel* Label1;
  QLabel* Label3;
  vex_bcb::TVexLengthEdit* editFrom;
  QLabel* Label4;
  vex_bcb::TVexLengthEdit* editTo;
  QComboBox* cboFrom;
  QComboBox* cboChord;
  QRadioButton* radPsf;
  QRadioButton* radPlf;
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
  brindlast::load_uniform* m_spec;
};

bool edit_load_uniform(brindlast::load_uniform& spec);

#endif
