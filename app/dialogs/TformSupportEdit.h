#ifndef APP_DIALOGS_TFORMSUPPORTEDIT_H
#define APP_DIALOGS_TFORMSUPPORTEDIT_H

// "Support Properties" of a pin, roller or fixed support: its position and
// end, its chord (offered when the settings allow top-chord supports), its
// bearing length and, where the kind allows one, a squash block.

#include "app/dialogs/spec_edit_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace brindlast {
class support_positioned;
}
namespace vex_bcb {
class TAlignedButton;
class TVexLengthEdit;
}  // namespace vex_bcb

class TformSupportEdit : public spec_edit_dialog {
 public:
  explicit TformSupportEdit(brindlast::support_positioned* spec);

  void editLengthChange();
  void editBearingChange();
  void CheckBox1Click();
  void AlignedButton2Click();

  QLabel* Label1;
  vex_bcb::TVexLengthEdit* editLength;
  QComboBox* cboFrom;
  QComboBox* cboChord;
  QLabel* Label2;
  QComboBox* editBearing;
  QCheckBox* CheckBox1;
  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  brindlast::support_positioned* m_spec;
};

bool edit_support_positioned(brindlast::support_positioned& spec);

#endif
