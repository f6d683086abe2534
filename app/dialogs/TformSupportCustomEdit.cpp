/*
 * Edits a custom support: its position measured along a length from a chosen end on a chosen
 * chord, its bearing text and three restraint flags. check_inputs is the one gate for OK. It runs
 * on position edits, on restraint clicks and once after the values are loaded. A support with no
 * restraint keeps OK disabled and shows a note. AlignedButton2Click writes every control back to
 * the spec.
 */
#include "app/dialogs/TformSupportCustomEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "joist/support_custom.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

TformSupportCustomEdit::TformSupportCustomEdit(brindlast::support_custom* spec)
    : spec_edit_dialog("formSupportCustomEdit", QStringLiteral("Support Properties")), m_spec(spec) {
  Label1 = make_label("Label1", QStringLiteral("Support Position"));
  editLength = make_length_edit("editLength");
  cboFrom = make_list("cboFrom", end_items(), 0);
  cboChord = make_list("cboChord", chord_items(), 0);
  Label3 = make_label("Label3", QStringLiteral("Bearing Length"));
  editBearing = make_bearing_box("editBearing");
  Label2 = make_label("Label2", QStringLiteral("Restraints"));
  ckHorizontal = make_check("ckHorizontal", QStringLiteral("Horizontal"));
  ckVertical = make_check("ckVertical", QStringLiteral("Vertical"));
  ckRotation = make_check("ckRotation", QStringLiteral("Rotation"));
  lblRestraintNeeded = make_label(
      "lblRestraintNeeded",
      QStringLiteral("Check at least one restraint: a support that fixes nothing carries nothing."));
  lblRestraintNeeded->setWordWrap(true);

  auto* left = new QVBoxLayout;
  left->setSpacing(5);
  left->addWidget(Label1);
  left->addWidget(editLength);
  left->addWidget(cboFrom);
  left->addWidget(cboChord);
  left->addWidget(Label3);
  left->addWidget(editBearing);
  left->addStretch();
  auto* right = new QVBoxLayout;
  right->setSpacing(5);
  right->addWidget(Label2);
  right->addWidget(ckHorizontal);
  right->addWidget(ckVertical);
  right->addWidget(ckRotation);
  right->addStretch();
  auto* columns = new QHBoxLayout;
  columns->setSpacing(10);
  columns->addLayout(left, 1);
  columns->addLayout(right);
  m_rows->addLayout(columns);
  m_rows->addWidget(lblRestraintNeeded);
  m_inputs->setMinimumSize(261, 155);
  add_buttons(AlignedButton2, "AlignedButton2", AlignedButton1, "AlignedButton1",
              [this] { AlignedButton2Click(); });

  connect(editLength, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { editLengthChange(); }));

  editLength->SetGivenLengthSpec(m_spec->position());
  // This runs before the restraint boxes are loaded, so the check_inputs call at the end of the
  // constructor is what settles OK and the note for the opening state.
  editLengthChange();
  vcl::show_given_text(editBearing, m_spec->bearing());
  // The combo rows are taken to be in enumerator order of end_type and chord_type.
  // AlignedButton2Click casts the index straight back, so the item lists and the enums must stay
  // in step.
  cboFrom->setCurrentIndex(static_cast<int>(m_spec->end()));
  cboChord->setCurrentIndex(static_cast<int>(m_spec->chord()));
  ckHorizontal->setChecked(m_spec->fix_horizontal());
  ckVertical->setChecked(m_spec->fix_vertical());
  ckRotation->setChecked(m_spec->fix_rotation());
  // The restraint boxes are connected only after their opening states are set, so loading them
  // does not fire ckRestraintClick.
  for (QCheckBox* box : {ckHorizontal, ckVertical, ckRotation})
    connect(box, &QCheckBox::toggled, this, vex_bcb::guarded_slot([this] { ckRestraintClick(); }));
  check_inputs();
}

void TformSupportCustomEdit::editLengthChange() { check_inputs(); }

void TformSupportCustomEdit::ckRestraintClick() { check_inputs(); }

bool TformSupportCustomEdit::any_restraint() const {
  return ckHorizontal->isChecked() || ckVertical->isChecked() || ckRotation->isChecked();
}

// Order matters here. check_position may enable OK for a valid position, and the restraint test
// afterwards can only disable it. With the steps swapped, a valid position would re-enable OK for
// a support with no restraint.
void TformSupportCustomEdit::check_inputs() {
  check_position(editLength, AlignedButton2);
  const bool restrained = any_restraint();
  if (!restrained) AlignedButton2->setEnabled(false);
  lblRestraintNeeded->setVisible(!restrained);
}

void TformSupportCustomEdit::AlignedButton2Click() {
  // The position and bearing are stored exactly as text_to_store returns them, with no default put
  // in for an empty box.
  const std::string position = vcl::text_to_store(editLength);
  const std::string bearing = vcl::text_to_store(editBearing);
  m_spec->set_position(position);
  m_spec->set_bearing(bearing);
  m_spec->set_end(static_cast<brindlast::end_type>(cboFrom->currentIndex()));
  m_spec->set_chord(static_cast<brindlast::chord_type>(cboChord->currentIndex()));
  m_spec->set_fix_horizontal(ckHorizontal->isChecked());
  m_spec->set_fix_vertical(ckVertical->isChecked());
  m_spec->set_fix_rotation(ckRotation->isChecked());
}

bool edit_support_custom(brindlast::support_custom& spec) { return TformSupportCustomEdit(&spec).run(); }
