#ifndef APP_DIALOGS_TFORMSIMPLESUPPORTEDIT_H
#define APP_DIALOGS_TFORMSIMPLESUPPORTEDIT_H

// "Simple Support Properties": the inset of the two end supports, their
// bearing length and a squash block at each end.

#include "app/dialogs/spec_edit_dialog.h"

class QCheckBox;
class QComboBox;
class QLabel;

namespace brindlast {
class support_simple;
}
namespace vex_bcb {
class TAlignedButton;
class TVexLengthEdit;
}  // namespace vex_bcb

class TformSimpleSupportEdit : public spec_edit_dialog {
 public:
  explicit TformSimpleSupportEdit(brindlast::support_simple* spec);

  void editInsetChange();
  void editBearingChange();
  void CheckBox1Click();
  void CheckBox2Click();
  // Reads every field, then writes the spec.
  void AlignedButton2Click();

  QLabel* Label1;
  vex_bcb::TVexLengthEdit* editInset;
  QLabel* Label2;
  QComboBox* editBearing;
  QCheckBox* CheckBox1;
  QCheckBox* CheckBox2;
  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  void squash_click(bool now_checked);

  brindlast::support_simple* m_spec;
};

bool edit_support_simple(brindlast::support_simple& spec);

#endif
