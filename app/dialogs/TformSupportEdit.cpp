/*
 * Edits a positioned support (pin, roller or fixed) in a modal dialog. The constructor builds the
 * rows, wires the checks and fills every control from the spec, and AlignedButton2Click, the OK
 * handler, writes them all back. Position edits go through check_position, while bearing edits and
 * squash clicks go through the bearing rules, and each of these switches OK on or off. The squash
 * block and the bearing depend on each other: ticking the box can raise the bearing to 3.5", and a
 * typed bearing is judged against 1.75" or 3.5" by the box's state.
 */
#include "app/dialogs/TformSupportEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialogs/bearing_rules.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "app/dialogs/main_window_link.h"
#include "config/config.h"
#include "joist/support_positioned.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

TformSupportEdit::TformSupportEdit(brindlast::support_positioned* spec)
    : spec_edit_dialog("formSupportEdit", QStringLiteral("Support Properties")), m_spec(spec) {
  Label1 = make_label("Label1", QStringLiteral("Support Position"));
  editLength = make_length_edit("editLength");
  cboFrom = make_list("cboFrom", end_items(), 0);
  cboChord = make_list("cboChord", chord_items(), 0);
  Label2 = make_label("Label2", QStringLiteral("Bearing Length"));
  editBearing = make_bearing_box("editBearing");
  CheckBox1 = make_check("CheckBox1", QStringLiteral("Squash Block"));
  m_rows->addWidget(labelled(Label1, editLength, 105));
  m_rows->addWidget(cboFrom);
  m_rows->addWidget(cboChord);
  m_rows->addWidget(labelled(Label2, editBearing, 105));
  m_rows->addWidget(CheckBox1);
  m_rows->addStretch();
  m_inputs->setMinimumSize(182, 109);
  add_buttons(AlignedButton2, "AlignedButton2", AlignedButton1, "AlignedButton1",
              [this] { AlignedButton2Click(); });

  connect(editLength, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { editLengthChange(); }));
  // Only the designer's edits run the bearing check; the given bearing shown below does not.
  on_user_edit(editBearing, [this] { editBearingChange(); });
  connect(CheckBox1, &QCheckBox::toggled, this, vex_bcb::guarded_slot([this] { CheckBox1Click(); }));

  editLength->SetGivenLengthSpec(m_spec->position());
  // Judges the given position at once, so OK reflects it from the start.
  editLengthChange();
  vcl::show_given_text(editBearing, m_spec->bearing());
  // The enum values serve as list indices, so their order must match end_items and chord_items.
  cboFrom->setCurrentIndex(static_cast<int>(m_spec->end()));
  cboChord->setCurrentIndex(static_cast<int>(m_spec->chord()));
  // A hidden chord choice still carries the spec's chord back.
  cboChord->setVisible(current_settings().allow_top_chord_supports());
  CheckBox1->setVisible(m_spec->squash_allowed());
  {
    // The squash block as given, beside the bearing as given: the rule that
    // raises the bearing acts on the designer's click.
    const QSignalBlocker quiet(CheckBox1);
    CheckBox1->setChecked(m_spec->squash());
  }
  editLength->setFocus();
}

void TformSupportEdit::editLengthChange() { check_position(editLength, AlignedButton2); }

void TformSupportEdit::editBearingChange() {
  check_bearing(editBearing, CheckBox1->isChecked(), AlignedButton2);
}

void TformSupportEdit::CheckBox1Click() {
  const QString text = editBearing->currentText();
  const bool checked = CheckBox1->isChecked();
  // No bearing typed: ticking the box fills in 3.5"; unticking leaves the empty box as it is.
  if (text.isEmpty()) {
    if (checked) raise_to_squash_bearing(editBearing, AlignedButton2);
    return;
  }
  const std::optional<long double> inches = bearing_inches(text);
  if (!inches) {
    show_valid(editBearing, false);
    AlignedButton2->setEnabled(false);
    return;
  }
  // Ticked with a readable bearing: 2" is raised to 3.5", while 5.5" stays and OK keeps its state.
  if (checked) {
    if (*inches < least_squash_bearing) raise_to_squash_bearing(editBearing, AlignedButton2);
    return;
  }
  // Unticked: only the 1.75" minimum applies, so 2" shows valid and enables OK.
  show_valid(editBearing, *inches >= least_bearing);
  AlignedButton2->setEnabled(*inches >= least_bearing);
}

void TformSupportEdit::AlignedButton2Click() {
  std::string bearing = vcl::text_to_store(editBearing);
  // An empty bearing stores 1.75", the least bearing, and an empty position stores 0".
  if (bearing.empty()) bearing = "1.75\"";
  std::string position = vcl::text_to_store(editLength);
  if (position.empty()) position = "0\"";
  m_spec->set_position(position);
  m_spec->set_bearing(bearing);
  m_spec->set_end(static_cast<brindlast::end_type>(cboFrom->currentIndex()));
  m_spec->set_chord(static_cast<brindlast::chord_type>(cboChord->currentIndex()));
  m_spec->set_squash(CheckBox1->isChecked());
}

bool edit_support_positioned(brindlast::support_positioned& spec) { return TformSupportEdit(&spec).run(); }
