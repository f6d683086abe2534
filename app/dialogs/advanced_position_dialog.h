#ifndef APP_DIALOGS_ADVANCED_POSITION_DIALOG_H
#define APP_DIALOGS_ADVANCED_POSITION_DIALOG_H

// The frame of the advanced modifications placed between two positions
// (double member, missing member, missing web, gusset): a caption label,
// the From and To length edits side by side, the end choice and, where the
// kind has one, the chord choice; OK and Cancel below.

#include <functional>
#include <string>

#include "app/dialogs/spec_edit_dialog.h"
#include "joist/chord_type.h"
#include "joist/end_type.h"

class QAbstractButton;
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

  // From and To judged on every change and once now: an empty or
  // unreadable text turns red and switches ok off, as the joist could not
  // be rebuilt with it. The value itself is left to the engine.
  void check_positions_on_change(QAbstractButton* ok);

  // The controls from a spec with from, to, end and, where the dialog has
  // the choice, chord. A text that is not a length raises EPropertyError.
  template <class Spec>
  void fill_from(const Spec& spec) {
    set_positions(spec.from(), spec.to());
    set_index(cboEnd, static_cast<int>(spec.end()));
    if constexpr (requires { spec.chord(); }) set_index(cboChord, static_cast<int>(spec.chord()));
  }

  // The texts as typed (as the spec gave them while the fields still show
  // them so) and the choices into the spec.
  template <class Spec>
  void write_to(Spec& spec) const {
    spec.set_from(from_text());
    spec.set_to(to_text());
    spec.set_end(static_cast<brindlast::end_type>(index_of(cboEnd)));
    if constexpr (requires { spec.chord(); })
      spec.set_chord(static_cast<brindlast::chord_type>(index_of(cboChord)));
  }

  // The From and To texts to write into the spec.
  std::string from_text() const;
  std::string to_text() const;

 private:
  void set_positions(const std::string& from, const std::string& to);
  static void set_index(QComboBox* box, int index);
  static int index_of(const QComboBox* box);
};

#endif
