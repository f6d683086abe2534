#include "app/dialogs/TformAdvancedMultiplePlyEdit.h"

#include <QLabel>
#include <QVBoxLayout>

#include "app/dialogs/dialog_controls.h"
#include "joist/multiple_ply.h"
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
  spinPlies->SetValue(static_cast<int>(m_spec->plies()));
}

void TformAdvancedMultiplePlyEdit::AlignedButton2Click() {
  m_spec->set_plies(static_cast<unsigned>(spinPlies->CheckValue(spinPlies->GetValue())));
}

bool edit_multiple_ply(brindlast::multiple_ply& spec) { return TformAdvancedMultiplePlyEdit(&spec).run(); }
