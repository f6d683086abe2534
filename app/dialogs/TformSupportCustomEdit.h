#ifndef APP_DIALOGS_TFORMSUPPORTCUSTOMEDIT_H
#define APP_DIALOGS_TFORMSUPPORTCUSTOMEDIT_H

// "Support Properties" of a custom support: position, end, chord and
// bearing at the left, the three restraints at the right. The bearing is
// not checked; OK stays off until at least one restraint is checked, and
// the line under the columns says why.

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
  // Any restraint box changed.
  void ckRestraintClick();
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
  // "Check at least one restraint: ...", shown while none is checked.
  QLabel* lblRestraintNeeded;
  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  bool any_restraint() const;
  // The position check, then OK off and the reason shown while no
  // restraint is checked.
  void check_inputs();

  brindlast::support_custom* m_spec;
};

bool edit_support_custom(brindlast::support_custom& spec);

#endif
