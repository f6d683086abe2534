#include "app/dialogs/TformAdvancedMissingWebEdit.h"

#include <QComboBox>

#include "joist/missing_web.h"
#include "vex_bcb/TVexLengthEdit.h"

TformAdvancedMissingWebEdit::TformAdvancedMissingWebEdit(brindlast::missing_web* spec)
    : advanced_position_dialog("formAdvancedMissingWebEdit", QStringLiteral("Missing Web Properties"),
                               QStringLiteral("Missing Member Position"), false),
      m_spec(spec) {
  add_ok_cancel(AlignedButton2, "AlignedButton2", AlignedButton1, [this] { AlignedButton2Click(); });
  editFrom->SetLengthSpec(m_spec->from());
  editTo->SetLengthSpec(m_spec->to());
  cboEnd->setCurrentIndex(static_cast<int>(m_spec->end()));
}

void TformAdvancedMissingWebEdit::AlignedButton2Click() {
  m_spec->set_from(editFrom->text().toStdString());
  m_spec->set_to(editTo->text().toStdString());
  m_spec->set_end(static_cast<brindlast::end_type>(cboEnd->currentIndex()));
}

bool edit_missing_web(brindlast::missing_web& spec) { return TformAdvancedMissingWebEdit(&spec).run(); }
