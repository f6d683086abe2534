#ifndef APP_DIALOGS_TFORMADVANCEDMISSINGMEMBEREDIT_H
#define APP_DIALOGS_TFORMADVANCEDMISSINGMEMBEREDIT_H

// "Missing Member Properties": the From and To texts as typed, the end and the
// chord. Nothing is checked here; the spec parses its texts when applied.

#include "app/dialogs/advanced_position_dialog.h"

namespace brindlast {
class missing_member;
}

class TformAdvancedMissingMemberEdit : public advanced_position_dialog {
 public:
  // A From or To text that is not a length raises EPropertyError.
  explicit TformAdvancedMissingMemberEdit(brindlast::missing_member* spec);

  void AlignedButton2Click();

  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  brindlast::missing_member* m_spec;
};

bool edit_missing_member(brindlast::missing_member& spec);

#endif
