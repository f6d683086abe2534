#ifndef APP_DIALOGS_TFORMADVANCEDDEFLECTIONCRITERIA_H
#define APP_DIALOGS_TFORMADVANCEDDEFLECTIONCRITERIA_H

// "Deflection Criteria Properties": the application and the denominators n
// of the dead-load, live-load and total-load deflection limits L/n. Each
// application sets minimums; a denominator that still follows its minimum
// moves with it when the application changes, one the user set stays
// (raised to a higher minimum). OK is refused while a value is below its
// minimum or a text is no whole number (1500.5, a number past the range,
// no number), and the control is red. Each denominator shows its whole
// part; left alone, and not changed by an application chosen, it gives the
// spec's own.

#include <array>

#include "app/dialogs/spec_edit_dialog.h"

class QComboBox;
class QLabel;

namespace brindlast {
class advanced_deflection_criteria;
}
namespace vex_bcb {
class TAlignedButton;
class TGroupPanel;
class TVexSpinCombo;
}  // namespace vex_bcb

class TformAdvancedDeflectionCriteria : public spec_edit_dialog {
 public:
  explicit TformAdvancedDeflectionCriteria(brindlast::advanced_deflection_criteria* spec);

  void cbApplicationChange();
  void SpinChange(vex_bcb::TVexSpinCombo* sender);
  // Colours the three controls; true when each gives a denominator: none
  // below its minimum, none a text that is no whole number (OK follows).
  bool Validate();
  void btnOkClick();

  // Whether the spin combo still follows its application's minimum.
  bool follows_minimum(const vex_bcb::TVexSpinCombo* spin) const;

  QLabel* Label1;
  QComboBox* cbApplication;
  QLabel* Label2;
  vex_bcb::TVexSpinCombo* editDLCriteria;
  QLabel* Label3;
  vex_bcb::TVexSpinCombo* editLCriteria;
  vex_bcb::TGroupPanel* panelLEdit;
  QLabel* Label4;
  vex_bcb::TVexSpinCombo* editTCriteria;
  vex_bcb::TGroupPanel* panelTEdit;
  vex_bcb::TAlignedButton* btnOk;
  vex_bcb::TAlignedButton* btnCancel;

 private:
  std::size_t slot(const vex_bcb::TVexSpinCombo* spin) const;
  // The application rule's write: the value shown is what OK stores.
  static void set_by_rule(vex_bcb::TVexSpinCombo* spin, int value);

  brindlast::advanced_deflection_criteria* m_spec;
  bool m_filling = false;
  bool m_constructing = false;
  // Per spin combo (DL, L, T): follows its minimum.
  std::array<bool, 3> m_follows{};
};

bool edit_advanced_deflection_criteria(brindlast::advanced_deflection_criteria& spec);

#endif
