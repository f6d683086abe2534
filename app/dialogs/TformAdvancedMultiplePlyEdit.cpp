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
  // The nearest number of plies the spin edit takes; left as it is, the
  // spec keeps its own (one ply, or more than three, from a file).
  spinPlies->SetValue(nearest_whole(m_spec->plies()));
  m_kept.keep(spinPlies, m_spec->plies());
}

void TformAdvancedMultiplePlyEdit::AlignedButton2Click() {
  if (m_kept.shows_kept(spinPlies)) return;
  m_spec->set_plies(static_cast<unsigned>(spinPlies->CheckValue(spinPlies->GetValue())));
}

bool edit_multiple_ply(brindlast::multiple_ply& spec) { return TformAdvancedMultiplePlyEdit(&spec).run(); }
