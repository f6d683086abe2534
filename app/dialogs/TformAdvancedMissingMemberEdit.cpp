#include "app/dialogs/TformAdvancedMissingMemberEdit.h"

#include <QComboBox>

#include "joist/missing_member.h"
#include "vex_bcb/TVexLengthEdit.h"

TformAdvancedMissingMemberEdit::TformAdvancedMissingMemberEdit(brindlast::missing_member* spec)
    : advanced_position_dialog("formAdvancedMissingMemberEdit", QStringLiteral("Missing Member Properties"),
                               QStringLiteral("Missing Member Position"), true),
      m_spec(spec) {
  add_ok_cancel(AlignedButton2, "AlignedButton2", AlignedButton1, [this] { AlignedButton2Click(); });
  editFrom->SetLengthSpec(m_spec->from());
  editTo->SetLengthSpec(m_spec->to());
  cboEnd->setCurrentIndex(static_cast<int>(m_spec->end()));
  cboChord->setCurrentIndex(static_cast<int>(m_spec->chord()));
}

void TformAdvancedMissingMemberEdit::AlignedButton2Click() {
  m_spec->set_from(editFrom->text().toStdString());
  m_spec->set_to(editTo->text().toStdString());
  m_spec->set_end(static_cast<brindlast::end_type>(cboEnd->currentIndex()));
  m_spec->set_chord(static_cast<brindlast::chord_type>(cboChord->currentIndex()));
}

bool edit_missing_member(brindlast::missing_member& spec) { return TformAdvancedMissingMemberEdit(&spec).run(); }
