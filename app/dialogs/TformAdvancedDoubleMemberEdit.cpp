/*
 * Edits a double member through the shared position dialog: filled from the spec, written back on
 * OK; edit_double_member returns what run returns.
 */
#include "app/dialogs/TformAdvancedDoubleMemberEdit.h"

#include "joist/double_member.h"
#include "vex_bcb/TAlignedButton.h"

TformAdvancedDoubleMemberEdit::TformAdvancedDoubleMemberEdit(brindlast::double_member* spec)
    : advanced_position_dialog("formAdvancedDoubleMemberEdit", QStringLiteral("Double Member Properties"),
                               QStringLiteral("Double Member Position"), true),
      m_spec(spec) {
  add_ok_cancel(AlignedButton2, "AlignedButton2", AlignedButton1, [this] { AlignedButton2Click(); });
  fill_from(*m_spec);
  // OK is added first, since its button is the one handed on here.
  check_positions_on_change(AlignedButton2);
}

void TformAdvancedDoubleMemberEdit::AlignedButton2Click() { write_to(*m_spec); }

bool edit_double_member(brindlast::double_member& spec) { return TformAdvancedDoubleMemberEdit(&spec).run(); }
