/*
 * Edits a simple support's inset, bearing length and left and right squash blocks. The constructor
 * wires each control to a check before it loads the spec's values, so the checks run on the
 * opening values too. The inset check and the bearing and squash rules each turn AlignedButton2 on
 * or off. AlignedButton2Click writes the spec only after it has read every control.
 */
#include "app/dialogs/TformSimpleSupportEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QVBoxLayout>

#include "app/dialogs/bearing_rules.h"
#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "joist/support_simple.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

TformSimpleSupportEdit::TformSimpleSupportEdit(brindlast::support_simple* spec)
    : spec_edit_dialog("formSimpleSupportEdit", QStringLiteral("Simple Support Properties")), m_spec(spec) {
  Label1 = make_label("Label1", QStringLiteral("Inset Distance"));
  editInset = make_length_edit("editInset");
  Label2 = make_label("Label2", QStringLiteral("Bearing Length"));
  editBearing = make_bearing_box("editBearing");
  CheckBox1 = make_check("CheckBox1", QStringLiteral("Squash Block Left"));
  CheckBox2 = make_check("CheckBox2", QStringLiteral("Squash Block Right"));
  m_rows->addWidget(labelled(Label1, editInset));
  m_rows->addWidget(labelled(Label2, editBearing));
  m_rows->addWidget(CheckBox1);
  m_rows->addWidget(CheckBox2);
  m_rows->addStretch();
  m_inputs->setMinimumSize(182, 109);
  add_buttons(AlignedButton2, "AlignedButton2", AlignedButton1, "AlignedButton1",
              [this] { AlignedButton2Click(); });

  connect(editInset, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { editInsetChange(); }));
  on_user_edit(editBearing, [this] { editBearingChange(); });
  connect(CheckBox1, &QCheckBox::toggled, this, vex_bcb::guarded_slot([this] { CheckBox1Click(); }));
  connect(CheckBox2, &QCheckBox::toggled, this, vex_bcb::guarded_slot([this] { CheckBox2Click(); }));

  // The explicit editInsetChange() that follows runs check_position on the opening inset, so
  // AlignedButton2 starts enabled or disabled to match it.
  editInset->SetGivenLengthSpec(m_spec->m_inset);
  editInsetChange();
  vcl::show_given_text(editBearing, m_spec->m_bearing);
  {
    // The squash blocks as given, beside the bearing as given: the rule
    // that raises the bearing acts on the designer's click.
    const QSignalBlocker quiet_left(CheckBox1);
    const QSignalBlocker quiet_right(CheckBox2);
    CheckBox1->setChecked(m_spec->squash_left());
    CheckBox2->setChecked(m_spec->squash_right());
  }
  editInset->setFocus();
}

void TformSimpleSupportEdit::editInsetChange() { check_position(editInset, AlignedButton2); }

void TformSimpleSupportEdit::editBearingChange() {
  check_bearing(editBearing, CheckBox1->isChecked() || CheckBox2->isChecked(), AlignedButton2);
}

void TformSimpleSupportEdit::CheckBox1Click() { squash_click(CheckBox1->isChecked()); }

void TformSimpleSupportEdit::CheckBox2Click() { squash_click(CheckBox2->isChecked()); }

// Runs on both checking and unchecking. An empty bearing, or a checked box with a bearing below
// least_squash_bearing, is raised to the squash bearing. Text that does not parse turns the box
// red and disables OK. For example, unchecking the last box with a bearing of least_bearing or
// more marks the bearing valid and enables OK again.
void TformSimpleSupportEdit::squash_click(bool now_checked) {
  const QString text = editBearing->currentText();
  if (text.isEmpty()) {
    raise_to_squash_bearing(editBearing, AlignedButton2);
    return;
  }
  const std::optional<long double> inches = bearing_inches(text);
  if (!inches) {
    show_valid(editBearing, false);
    AlignedButton2->setEnabled(false);
    return;
  }
  if (now_checked && *inches < least_squash_bearing) raise_to_squash_bearing(editBearing, AlignedButton2);
  // While either box stays checked, the squash rule above decides and the plain minimum is not
  // applied.
  if (CheckBox1->isChecked() || CheckBox2->isChecked()) return;
  // Below least_bearing with no squash block, the box and OK stay as the last check left them.
  if (*inches < least_bearing) return;
  show_valid(editBearing, true);
  AlignedButton2->setEnabled(true);
}

void TformSimpleSupportEdit::AlignedButton2Click() {
  // Empty boxes are stored as defaults: a bearing of 1.75" and an inset of 0".
  std::string bearing = vcl::text_to_store(editBearing);
  if (bearing.empty()) bearing = "1.75\"";
  std::string inset = vcl::text_to_store(editInset);
  if (inset.empty()) inset = "0\"";
  m_spec->m_inset = inset;
  m_spec->m_bearing = bearing;
  m_spec->set_squash_left(CheckBox1->isChecked());
  m_spec->set_squash_right(CheckBox2->isChecked());
}

// Answers what run() answers for a dialog on this spec.
bool edit_support_simple(brindlast::support_simple& spec) { return TformSimpleSupportEdit(&spec).run(); }
