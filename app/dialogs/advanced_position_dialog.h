#ifndef APP_DIALOGS_ADVANCED_POSITION_DIALOG_H
#define APP_DIALOGS_ADVANCED_POSITION_DIALOG_H

// The frame of the advanced modifications placed between two positions
// (double member, missing member, missing web, gusset): a caption label,
// the From and To length edits side by side, the end choice and, where the
// kind has one, the chord choice; OK and Cancel below.

#include <functional>

#include "app/dialogs/spec_edit_dialog.h"

class QComboBox;
class QLabel;

namespace vex_bcb {
class TAlignedButton;
class TVexLengthEdit;
}  // namespace vex_bcb

class advanced_position_dialog : public spec_edit_dialog {
 public:
  QLabel* Label1;
  QLabel* Label2;
  vex_bcb::TVexLengthEdit* editFrom;
  QLabel* Label3;
  vex_bcb::TVexLengthEdit* editTo;
  QComboBox* cboEnd;
  // Null where the kind has no chord.
  QComboBox* cboChord = nullptr;

 protected:
  // caption_label: the text of the label above the positions.
  advanced_position_dialog(const char* object_name, const QString& caption, const QString& caption_label,
                           bool with_chord);

  // Makes the button row, OK named ok_name.
  void add_ok_cancel(vex_bcb::TAlignedButton*& ok, const char* ok_name, vex_bcb::TAlignedButton*& cancel,
                     std::function<void()> on_ok);
};

#endif
