/*
 * Edits a missing web the same way as the missing-member dialog, but passes false as the base's
 * last argument: controls filled from the caller's spec, OK tied to the position check, and OK
 * writing back into that spec.
 */
#include "app/dialogs/TformAdvancedMissingWebEdit.h"

#include "joist/missing_web.h"
#include "vex_bcb/TAlignedButton.h"

TformAdvancedMissingWebEdit::TformAdvancedMissingWebEdit(brindlast::missing_web* spec)
    : advanced_position_dialog("formAdvancedMissingWebEdit", QStringLiteral("Missing Web Properties"),
                               QStringLiteral("Missing Member Position"), false),
      m_spec(spec) {
  add_ok_cancel(AlignedButton2, "AlignedButton2", AlignedButton1, [this] { AlignedButton2Click(); });
  fill_from(*m_spec);
  check_positions_on_change(AlignedButton2);
}

void TformAdvancedMissingWebEdit::AlignedButton2Click() { write_to(*m_spec); }

bool edit_missing_web(brindlast::missing_web& spec) { return TformAdvancedMissingWebEdit(&spec).run(); }
