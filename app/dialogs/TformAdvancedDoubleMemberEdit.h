#ifndef APP_DIALOGS_TFORMADVANCEDDOUBLEMEMBEREDIT_H
#define APP_DIALOGS_TFORMADVANCEDDOUBLEMEMBEREDIT_H

// "Double Member Properties": the From and To texts as typed, the end and the
// chord. Nothing is checked here; the spec parses its texts when applied.

#include "app/dialogs/advanced_position_dialog.h"

namespace brindlast {
class double_member;
}

class TformAdvancedDoubleMemberEdit : public advanced_position_dialog {
 public:
  // A From or To text that is not a length raises EPropertyError.
  explicit TformAdvancedDoubleMemberEdit(brindlast::double_member* spec);

  void AlignedButton2Click();

  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  brindlast::double_member* m_spec;
};

bool edit_double_member(brindlast::double_member& spec);

#endif
