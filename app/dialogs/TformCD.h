#ifndef APP_DIALOGS_TFORMCD_H
#define APP_DIALOGS_TFORMCD_H

// "Edit CD": the duration factor recorded for the joist, picked from the
// list of NDS factors or typed. Its leading number is stored; above 2.0 a
// warning resets it to 1.0, and a text without a number or a factor of 0 or
// below is refused. The factor shows to 15 digits; left as it opened, the
// spec keeps its own.

#include "app/dialogs/spec_edit_dialog.h"

class QComboBox;
class QPlainTextEdit;

namespace brindlast {
class CD;
}
namespace vex_bcb {
class TAlignedButton;
}

class TformCD : public spec_edit_dialog {
 public:
  explicit TformCD(brindlast::CD* spec);

  void btnOkClick();

  QPlainTextEdit* Memo1;
  QComboBox* editCD;
  vex_bcb::TAlignedButton* btnOk;
  vex_bcb::TAlignedButton* btnCancel;

 private:
  brindlast::CD* m_spec;
};

bool edit_CD(brindlast::CD& spec);

#endif
