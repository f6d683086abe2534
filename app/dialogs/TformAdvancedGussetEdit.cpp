/*
 * Edits a plywood gusset's From and To positions and its end. Each change to either edit reruns
 * ValidateEdits, which parses both texts, colours each edit and enables OK only when both lie
 * within the joist's stock length and span at least the configured minimum gusset length. OK
 * normalizes a copy holding the new texts, writes its from and to back to the spec, then the end
 * from the combo box.
 */
#include "app/dialogs/TformAdvancedGussetEdit.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <cmath>
#include <utility>

#include "app/dialogs/input_rules.h"
#include "app/dialogs/main_window_link.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/gusset.h"
#include "stdplus/length.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/guarded.h"

namespace {

// The inches of the text; -1 when it is not a length.
long double position_or_minus_one(const QString& text) {
  try {
    // A text that is no length gives -1, which judge rejects as below 0.
    return stdplus::parse_length_specification(text.toStdString());
  } catch (const std::exception&) {
    return -1;
  }
}

// Colours the edit and answers whether it holds a position on the joist.
bool judge(vex_bcb::TVexLengthEdit* edit, long double inches, unsigned stock_length) {
  const bool valid =
      !edit->text().isEmpty() && inches >= 0 && inches <= static_cast<long double>(stock_length);
  show_valid(edit, valid);
  return valid;
}

QString heading() {
  // The configured minimum is shown rounded to whole inches by %0.0f.
  return QStringLiteral("Plywood Gusset Position [Min Length:") +
         QString::asprintf("%0.0f", static_cast<double>(current_settings().minimum_gusset_length())) +
         QStringLiteral("\"]");
}

}  // namespace

TformAdvancedGussetEdit::TformAdvancedGussetEdit(brindlast::gusset* spec)
    : advanced_position_dialog("formAdvancedGussetEdit", QStringLiteral("Gusset Properties"), QString(),
                               false),
      m_spec(spec) {
  lblMain = Label1;
  add_ok_cancel(btnOk, "btnOk", AlignedButton1, [this] { btnOkClick(); });
  connect(editFrom, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { ValidateEdits(); }));
  connect(editTo, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { ValidateEdits(); }));
  fill_from(*m_spec);
  lblMain->setText(heading());
  // Run once so that OK starts disabled when the spec's positions break the rules.
  ValidateEdits();
}

void TformAdvancedGussetEdit::ValidateEdits() {
  const unsigned stock_length = current_joist().stock_length();
  long double from = position_or_minus_one(editFrom->text());
  long double to = position_or_minus_one(editTo->text());
  bool valid = judge(editFrom, from, stock_length);
  valid = judge(editTo, to, stock_length) && valid;
  // Order does not matter: From 30 and To 10 become a span of 20, which fails a minimum of 24.
  if (from > to) std::swap(from, to);
  if (current_settings().minimum_gusset_length() > to - from) valid = false;
  btnOk->setEnabled(valid);
}

void TformAdvancedGussetEdit::btnOkClick() {
  // A copy keeps the spec untouched while normalize works; only from and to are read back from it.
  brindlast::gusset checked = *m_spec;
  checked.set_from(from_text());
  checked.set_to(to_text());
  checked.normalize();
  m_spec->set_from(checked.from());
  m_spec->set_to(checked.to());
  m_spec->set_end(static_cast<brindlast::end_type>(cboEnd->currentIndex()));
}

bool edit_gusset(brindlast::gusset& spec) { return TformAdvancedGussetEdit(&spec).run(); }
