#include "app/dialogs/TformAdvancedDoubleMemberEdit.h"

#include <QComboBox>

#include "joist/double_member.h"
#include "vex_bcb/TVexLengthEdit.h"

TformAdvancedDoubleMemberEdit::TformAdvancedDoubleMemberEdit(brindlast::double_member* spec)
    : advanced_position_dialog("formAdvancedDoubleMemberEdit", QStringLiteral("Double Member Properties"),
                               QStringLiteral("Double Member Position"), true),
      m_spec(spec) {
  add_ok_cancel(AlignedButton2, "AlignedButton2", AlignedButton1, [this] { AlignedButton2Click(); });
  editFrom->SetLengthSpec(m_spec->from());
  editTo->SetLengthSpec(m_spec->to());
  cboEnd->setCurrentIndex(static_cast<int>(m_spec->end()));
  cboChord->setCurrentIndex(static_cast<int>(m_spec->chord()));
}

void TformAdvancedDoubleMemberEdit::AlignedButton2Click() {
  m_spec->set_from(editFrom->text().toStdString());
  m_spec->set_to(editTo->text().toStdString());
  m_spec->set_end(static_cast<brindlast::end_type>(cboEnd->currentIndex()));
  m_spec->set_chord(static_cast<brindlast::chord_type>(cboChord->currentIndex()));
}

bool edit_double_member(brindlast::double_member& spec) { return TformAdvancedDoubleMemberEdit(&spec).run(); }
