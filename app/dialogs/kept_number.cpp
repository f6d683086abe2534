/*
 * Stores, for each field pointer, the text the field showed and the number behind it. Every keep,
 * shows_kept and value overload passes to the QObject form, with the text read from the field:
 * text() for a line edit, GetText() for a spin combo. A later keep for the same field replaces its
 * entry, and forget removes it.
 */
#include "app/dialogs/kept_number.h"

#include <QLineEdit>
#include <climits>
#include <cmath>

#include "app/dialogs/input_rules.h"
#include "vex_bcb/TVexSpinCombo.h"

void kept_numbers::keep(const QObject* field, const QString& shown, long double value) {
  m_kept[field] = kept{shown, value};
}

void kept_numbers::keep(const QLineEdit* field, long double value) { keep(field, field->text(), value); }

void kept_numbers::keep(const vex_bcb::TVexSpinCombo* field, long double value) {
  keep(field, field->GetText(), value);
}

bool kept_numbers::shows_kept(const QObject* field, const QString& shown) const {
  const auto found = m_kept.find(field);
  return found != m_kept.end() && found->second.shown == shown;
}

bool kept_numbers::shows_kept(const QLineEdit* field) const { return shows_kept(field, field->text()); }

bool kept_numbers::shows_kept(const vex_bcb::TVexSpinCombo* field) const {
  return shows_kept(field, field->GetText());
}

long double kept_numbers::value(const QObject* field, const QString& shown, long double read) const {
  // at cannot throw here, because shows_kept has just found the entry.
  return shows_kept(field, shown) ? m_kept.at(field).value : read;
}

long double kept_numbers::value(const QLineEdit* field, long double read) const {
  return value(field, field->text(), read);
}

long double kept_numbers::value(const vex_bcb::TVexSpinCombo* field, long double read) const {
  return value(field, field->GetText(), read);
}

int nearest_whole(long double value) {
  // NaN maps to 0, and values beyond int saturate, so 3e9 gives INT_MAX rather than going through
  // an out-of-range cast.
  if (std::isnan(value)) return 0;
  const long double whole = std::trunc(value);
  if (whole <= static_cast<long double>(INT_MIN)) return INT_MIN;
  if (whole >= static_cast<long double>(INT_MAX)) return INT_MAX;
  return static_cast<int>(whole);
}

// Unlike the input_rules overload, the number goes to kept rather than being given to the box
// itself.
void show_magnitude(QLineEdit* box, long double value, kept_numbers& kept) {
  box->setText(magnitude_text(value));
  kept.keep(box, value);
}
