#ifndef APP_DIALOGS_TFORMADVANCEDGUSSETEDIT_H
#define APP_DIALOGS_TFORMADVANCEDGUSSETEDIT_H

// "Gusset Properties": From, To and the end of a plywood gusset. Both
// positions must lie on the stock length of the current joist and be at
// least the minimum gusset length (a setting) apart, in either order; OK
// stores them in order.

#include "app/dialogs/advanced_position_dialog.h"

namespace brindlast {
class gusset;
}

class TformAdvancedGussetEdit : public advanced_position_dialog {
 public:
  explicit TformAdvancedGussetEdit(brindlast::gusset* spec);

  void ValidateEdits();
  void btnOkClick();

  QLabel* lblMain;
  vex_bcb::TAlignedButton* btnOk;
  vex_bcb::TAlignedButton* AlignedButton1;

 private:
  brindlast::gusset* m_spec;
};

bool edit_gusset(brindlast::gusset& spec);

#endif
