#ifndef APP_DIALOGS_TFORMSUPPORTCUSTOMEDIT_H
#define APP_DIALOGS_TFORMSUPPORTCUSTOMEDIT_H

// "Support Properties" of a custom support: position, end, chord and
// bearing at the left, the three restraints at the right. Neither the
// bearing nor the restraints are checked.

#include "app/dialogs/spec_edit_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace brindlast {
class support_custom;
}
namespace vex_bcb {
class TAlignedButton;
class TVexLengthEdit;
}  // namespace vex_bcb

class TformSupportCustomEdit : public spec_edit_dialog {
 public:
  explicit TformSupportCustomEdit(brindlast::support_custom* spec);

  void editLengthChange();
  void AlignedButton2Click();

  QLabel* Label1;
  vex_bcb::TVexLengthEdit* editLength;
  QComboBox* cboFrom;
  QComboBox* cboChord;
  QLabel* Label3;
  QComboBox* editBearing;
  QLabel* Label2;
  QCheckBox* ckHorizontal;
  QCheckBox* ckVertical;
  QCheckBox* ckRotation;
  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  brindlast::support_custom* m_spec;
};

bool edit_support_custom(brindlast::support_custom& spec);

#endif
