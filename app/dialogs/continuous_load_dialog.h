#ifndef APP_DIALOGS_CONTINUOUS_LOAD_DIALOG_H
#define APP_DIALOGS_CONTINUOUS_LOAD_DIALOG_H

// The frame of the loads that run between two positions (uniform, linearly
// variable): "Load Position" with From and To side by side as a checked
// pair, the end and chord choices and the unit (pounds per square foot or
// per linear foot). The dialog adds its own rows below.

#include "app/dialogs/spec_edit_dialog.h"

class QAbstractButton;
class QComboBox;
class QLabel;
class QRadioButton;

namespace brindlast {
class load_continuous;
}
namespace vex_bcb {
class TVexLengthEdit;
}

class continuous_load_dialog : public spec_edit_dialog {
 public:
  void editFromChange();
  void editToChange();

  QLabel* Label1;
  QLabel* Label3;
  vex_bcb::TVexLengthEdit* editFrom;
  QLabel* Label4;
  vex_bcb::TVexLengthEdit* editTo;
  QComboBox* cboFrom;
  QComboBox* cboChord;
  QRadioButton* radPsf;
  QRadioButton* radPlf;

 protected:
  continuous_load_dialog(const char* object_name, const QString& caption);

  // Connects the pair's checks to ok and fills From and To from the spec.
  void fill_positions(const brindlast::load_continuous& spec, QAbstractButton* ok);
  // The end, chord and unit choices from the spec.
  void fill_choices(const brindlast::load_continuous& spec, bool pounds_per_linear_foot);
  // Writes From, To, end and chord.
  void write_positions(brindlast::load_continuous& spec, const std::string& from,
                       const std::string& to) const;

 private:
  QAbstractButton* m_ok = nullptr;
};

#endif
