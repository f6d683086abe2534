/*
 * Builds the shared layout of the two-position advanced dialogs. A subclass adds OK and Cancel
 * through add_ok_cancel, fills the controls with fill_from and calls check_positions_on_change
 * with its OK. On OK it writes back with write_to.
 */
#include "app/dialogs/advanced_position_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QVBoxLayout>

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"

advanced_position_dialog::advanced_position_dialog(const char* object_name, const QString& caption,
                                                   const QString& caption_label, bool with_chord)
    : spec_edit_dialog(object_name, caption) {
  Label1 = make_label("lblMain", caption_label);
  Label2 = make_label("Label2", QStringLiteral("From:"));
  editFrom = make_length_edit("editFrom");
  Label3 = make_label("Label3", QStringLiteral("To:"));
  editTo = make_length_edit("editTo");
  cboEnd = make_list("cboEnd", end_items(), 0);
  // Without with_chord, cboChord stays null, yet fill_from and write_to use it whenever the Spec
  // has chord(), so with_chord has to be true for such kinds.
  if (with_chord) cboChord = make_list("cboChord", chord_items(), 0);

  auto* positions = new vex_bcb::TGroupPanel;
  positions->SetBorderWidth(5);
  positions->SetBevelOuter(bvLowered);
  auto* row = new QHBoxLayout(positions);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(5);
  row->addWidget(Label2);
  // Stretch factor 1 on both edits splits the spare width evenly between From and To.
  row->addWidget(editFrom, 1);
  row->addSpacing(5);
  row->addWidget(Label3);
  row->addWidget(editTo, 1);

  m_rows->addWidget(Label1);
  m_rows->addWidget(positions);
  m_rows->addWidget(cboEnd);
  if (cboChord != nullptr) m_rows->addWidget(cboChord);
  m_rows->addStretch();
}

void advanced_position_dialog::add_ok_cancel(vex_bcb::TAlignedButton*& ok, const char* ok_name,
                                             vex_bcb::TAlignedButton*& cancel, std::function<void()> on_ok) {
  // The Cancel button's object name is fixed to "AlignedButton1" for every subclass.
  add_buttons(ok, ok_name, cancel, "AlignedButton1", std::move(on_ok));
}

void advanced_position_dialog::check_positions_on_change(QAbstractButton* ok) {
  check_readable_positions_on_change({editFrom, editTo}, ok);
}

void advanced_position_dialog::set_positions(const std::string& from, const std::string& to) {
  editFrom->SetGivenLengthSpec(from);
  editTo->SetGivenLengthSpec(to);
}

// These reach QComboBox out of line because the header only declares it, and the header's
// templates cannot call members of an incomplete type.
void advanced_position_dialog::set_index(QComboBox* box, int index) { box->setCurrentIndex(index); }

int advanced_position_dialog::index_of(const QComboBox* box) { return box->currentIndex(); }

std::string advanced_position_dialog::from_text() const { return vcl::text_to_store(editFrom); }

std::string advanced_position_dialog::to_text() const { return vcl::text_to_store(editTo); }
