/*
 * Lays out the From/To pair, the end and chord lists and the unit radios shared by the continuous
 * load dialogs. A subclass calls fill_positions once its OK button exists, then fill_choices. On
 * OK it hands its From and To texts to write_positions.
 */
#include "app/dialogs/continuous_load_dialog.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "joist/load_continuous.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

continuous_load_dialog::continuous_load_dialog(const char* object_name, const QString& caption)
    : spec_edit_dialog(object_name, caption) {
  Label1 = make_label("Label1", QStringLiteral("Load Position"));
  Label3 = make_label("Label3", QStringLiteral("From:"));
  editFrom = make_length_edit("editFrom");
  Label4 = make_label("Label4", QStringLiteral("To:"));
  editTo = make_length_edit("editTo");
  cboFrom = make_list("cboFrom", end_items(), 0);
  // The chord list starts on index 1, "Top Chord", until fill_choices sets the spec's chord.
  cboChord = make_list("cboChord", chord_items(), 1);
  radPsf = make_radio("radPsf", QStringLiteral("lbs/sq ft."));
  radPlf = make_radio("radPlf", QStringLiteral("lbs/linear ft."));
  m_rows->addWidget(Label1);
  m_rows->addWidget(make_row({Label3, editFrom, Label4, editTo}));
  m_rows->addWidget(make_row({cboFrom, cboChord}));
  // The null entry is a stretch that keeps the two radios at the left.
  m_rows->addWidget(make_row({radPsf, radPlf, nullptr}));
}

// Each edit is checked with its partner, the changed one first.
void continuous_load_dialog::editFromChange() { check_position_pair(editFrom, editTo, m_ok); }

void continuous_load_dialog::editToChange() { check_position_pair(editTo, editFrom, m_ok); }

void continuous_load_dialog::fill_positions(const brindlast::load_continuous& spec, QAbstractButton* ok) {
  // m_ok is stored before connecting, because both slots hand it to check_position_pair.
  m_ok = ok;
  connect(editFrom, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { editFromChange(); }));
  connect(editTo, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { editToChange(); }));
  // Each edit is judged right after its text is set: From while To still holds its starting "0",
  // then To with both texts in place.
  editFrom->SetGivenLengthSpec(spec.from());
  editFromChange();
  editTo->SetGivenLengthSpec(spec.to());
  editToChange();
}

void continuous_load_dialog::fill_choices(const brindlast::load_continuous& spec,
                                          bool pounds_per_linear_foot) {
  cboFrom->setCurrentIndex(static_cast<int>(spec.end()));
  cboChord->setCurrentIndex(static_cast<int>(spec.chord()));
  radPlf->setChecked(pounds_per_linear_foot);
  radPsf->setChecked(!pounds_per_linear_foot);
}

void continuous_load_dialog::write_positions(brindlast::load_continuous& spec, const std::string& from,
                                             const std::string& to) const {
  spec.set_from(from);
  spec.set_to(to);
  spec.set_end(static_cast<brindlast::end_type>(cboFrom->currentIndex()));
  spec.set_chord(static_cast<brindlast::chord_type>(cboChord->currentIndex()));
}
