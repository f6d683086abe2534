/*
 * Edits a missing member through advanced_position_dialog: the constructor wires OK and Cancel,
 * loads the caller's spec into the controls, then ties OK to the position check; OK's handler
 * writes the controls back into that same spec.
 */
#include "app/dialogs/TformAdvancedMissingMemberEdit.h"

#include "joist/missing_member.h"
#include "vex_bcb/TAlignedButton.h"

TformAdvancedMissingMemberEdit::TformAdvancedMissingMemberEdit(brindlast::missing_member* spec)
    : advanced_position_dialog("formAdvancedMissingMemberEdit", QStringLiteral("Missing Member Properties"),
                               QStringLiteral("Missing Member Position"), true),
      m_spec(spec) {
  add_ok_cancel(AlignedButton2, "AlignedButton2", AlignedButton1, [this] { AlignedButton2Click(); });
  fill_from(*m_spec);
  check_positions_on_change(AlignedButton2);
}

void TformAdvancedMissingMemberEdit::AlignedButton2Click() { write_to(*m_spec); }

bool edit_missing_member(brindlast::missing_member& spec) {
  return TformAdvancedMissingMemberEdit(&spec).run();
}
