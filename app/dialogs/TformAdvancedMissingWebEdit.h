#ifndef APP_DIALOGS_TFORMADVANCEDMISSINGWEBEDIT_H
#define APP_DIALOGS_TFORMADVANCEDMISSINGWEBEDIT_H

// "Missing Web Properties": the From and To texts as typed, the end. Nothing is checked here; the spec parses
// its texts when applied.

#include "app/dialogs/advanced_position_dialog.h"

namespace brindlast {
class missing_web;
}

class TformAdvancedMissingWebEdit : public advanced_position_dialog {
 public:
  // A From or To text that is not a length raises EPropertyError.
  explicit TformAdvancedMissingWebEdit(brindlast::missing_web* spec);

  void AlignedButton2Click();

  vex_bcb::TAlignedButton* AlignedButton2;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  brindlast::missing_web* m_spec;
};

bool edit_missing_web(brindlast::missing_web& spec);

#endif
