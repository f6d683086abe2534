#ifndef APP_DIALOGS_TFORMADVANCEDMULTIPLEPLYEDIT_H
#define APP_DIALOGS_TFORMADVANCEDMULTIPLEPLYEDIT_H

// "Multiple Ply Settings": the number of plies, 2 or 3. A count that a file
// gives outside them shows as it is and stays until the designer edits it.
// A typed text that is no count of 2 or 3 (2.5, 5, no number) is red and
// takes no OK; leaving the box moves a whole number into 2 to 3.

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

  // Refused (the dialog stays open) while the count is not valid.
  void AlignedButton2Click();
  // The count is valid when it is the spec's own, left as it opened, or a
  // whole number from 2 to 3; else the box is red and OK is off.
  bool ValidatePlies();

  QLabel* Label1;
  vex_bcb::TVexSpinEdit* spinPlies;
  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  brindlast::multiple_ply* m_spec;
};

bool edit_multiple_ply(brindlast::multiple_ply& spec);

#endif
