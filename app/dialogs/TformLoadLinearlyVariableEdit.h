#ifndef APP_DIALOGS_TFORMLOADLINEARLYVARIABLEEDIT_H
#define APP_DIALOGS_TFORMLOADLINEARLYVARIABLEEDIT_H

// "Linearly Variable Load Properties": From and To, end and chord, the unit
// and the live and dead intensities at the load's start (From column) and
// end (To column). It has no duration factor.

#include "app/dialogs/continuous_load_dialog.h"

class QComboBox;
class QLabel;
class QLineEdit;

namespace brindlast {
class load_linearly_variable;
}
namespace vex_bcb {
class TAlignedButton;
}

class TformLoadLinearlyVariableEdit : public continuous_load_dialog {
 public:
  explicit TformLoadLinearlyVariableEdit(brindlast::load_linearly_variable* spec);

  void AlignedButton2Click();

  QLabel* Label2;
  QLabel* Label5;
  QLineEdit* editFromLiveMagnitude;
  QLabel* Label6;
  QLineEdit* editToLiveMagnitude;
  QLabel* Label7;
  QLabel* Label8;
  QLineEdit* editFromDeadMagnitude;
  QLabel* Label9;
  QLineEdit* editToDeadMagnitude;
  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  brindlast::load_linearly_variable* m_spec;
};

bool edit_load_linearly_variable(brindlast::load_linearly_variable& spec);

#endif
