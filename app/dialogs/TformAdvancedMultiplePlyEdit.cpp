#include "app/dialogs/TformAdvancedMultiplePlyEdit.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "joist/multiple_ply.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexSpinEdit.h"

TformAdvancedMultiplePlyEdit::TformAdvancedMultiplePlyEdit(brindlast::multiple_ply* spec)
    : spec_edit_dialog("formAdvancedMultiplePlyEdit", QStringLiteral("Multiple Ply Settings")), m_spec(spec) {
  Label1 = make_label("Label1", QStringLiteral("# Plys"));
  spinPlies = new vex_bcb::TVexSpinEdit;
  spinPlies->setObjectName(QStringLiteral("spinPlies"));
  spinPlies->SetMinValue(2);
  spinPlies->SetMaxValue(3);
  spinPlies->SetMinValueEnforced(true);
  spinPlies->SetMaxValueEnforced(true);
  m_rows->addWidget(Label1);
  m_rows->addWidget(spinPlies);
  m_rows->addStretch();
  add_buttons(AlignedButton2, "AlignedButton2", AlignedButton1, "AlignedButton1",
              [this] { AlignedButton2Click(); });
  // The spec's count as it is, one ply or more than three from a file too;
  // the arrows and typing lead into 2 to 3.
  spinPlies->setText(whole_number_text(m_spec->plies()));
  vcl::give_number(spinPlies, m_spec->plies());
  QObject::connect(spinPlies, &QLineEdit::textChanged, this, [this] { ValidatePlies(); });
  ValidatePlies();
}

bool TformAdvancedMultiplePlyEdit::ValidatePlies() {
  const bool valid = whole_number_of(spinPlies).has_value();
  show_valid(spinPlies, valid);
  AlignedButton2->setEnabled(valid);
  return valid;
}

void TformAdvancedMultiplePlyEdit::AlignedButton2Click() {
  // A silent refusal: the dialog stays open.
  if (!ValidatePlies()) throw EAbort("");
  // Left as it opened, the spec keeps its own count.
  if (vcl::holds_given(spinPlies)) return;
  m_spec->set_plies(static_cast<unsigned>(*spinPlies->HeldValue()));
}

bool edit_multiple_ply(brindlast::multiple_ply& spec) { return TformAdvancedMultiplePlyEdit(&spec).run(); }
