#ifndef APP_DIALOGS_TFORMADVANCEDMULTIPLEPLYEDIT_H
#define APP_DIALOGS_TFORMADVANCEDMULTIPLEPLYEDIT_H

// "Multiple Ply Settings": the number of plies, 2 or 3. A count that a file
// gives outside them shows as it is and stays until the designer edits it.

#include "app/dialogs/spec_edit_dialog.h"

class QLabel;

namespace brindlast {
class multiple_ply;
}
namespace vex_bcb {
class TAlignedButton;
class TVexSpinEdit;
}  // namespace vex_bcb

class TformAdvancedMultiplePlyEdit : public spec_edit_dialog {
 public:
  explicit TformAdvancedMultiplePlyEdit(brindlast::multiple_ply* spec);

  // A typed value outside 2 to 3 is bound into it first.
  void AlignedButton2Click();

  QLabel* Label1;
  vex_bcb::TVexSpinEdit* spinPlies;
  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  brindlast::multiple_ply* m_spec;
};

bool edit_multiple_ply(brindlast::multiple_ply& spec);

#endif
