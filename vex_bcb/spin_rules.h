#ifndef VEX_BCB_SPIN_RULES_H
#define VEX_BCB_SPIN_RULES_H

// The value rules that the spin edit and the spin combo share.

#include <QString>
#include <algorithm>
#include <climits>
#include <optional>

namespace vex_bcb::spin_rules {

// value bounded by max when max_enforced, then by min when min_enforced;
// min and max are not compared with each other.
inline int check_value(int value, int min, int max, bool min_enforced, bool max_enforced) {
  if (max_enforced) value = std::min(value, max);
  if (min_enforced) value = std::max(value, min);
  return value;
}

// The whole number a text spells, as the joist files write one: an
// optional sign and decimal digits, blanks around them allowed. nullopt for
// any other text (a fraction, 1500.0 too; letters; the empty text) and for
// a number that an int does not hold.
inline std::optional<int> whole_number(const QString& text) {
  const QString t = text.trimmed();
  const qsizetype first = !t.isEmpty() && (t[0] == u'+' || t[0] == u'-') ? 1 : 0;
  if (first == t.size()) return std::nullopt;
  for (qsizetype i = first; i < t.size(); ++i)
    if (t[i] < u'0' || t[i] > u'9') return std::nullopt;
  bool whole = false;
  const qlonglong number = t.toLongLong(&whole);
  if (!whole || number < INT_MIN || number > INT_MAX) return std::nullopt;
  return static_cast<int>(number);
}

// The value a text gives a control of these bounds: its whole number when
// that lies within the bounds that are enforced; nullopt otherwise.
inline std::optional<int> held_value(const QString& text, int min, int max, bool min_enforced, bool max_enforced) {
  const std::optional<int> value = whole_number(text);
  if (!value || check_value(*value, min, max, min_enforced, max_enforced) != *value) return std::nullopt;
  return value;
}

// value + step, held within the integer range. The step is wide enough for
// the negated increment of a down click, INT_MIN's included.
inline int stepped(int value, long long step) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(value) + step, INT_MIN, INT_MAX));
}

// The value an arrow steps from: value (the text as an int), except for a
// text that is a whole number beyond an int (a count a file gave), which
// steps from the nearest int.
inline int step_base(const QString& text, int value) {
  bool whole = false;
  const qlonglong number = text.trimmed().toLongLong(&whole);
  if (!whole || (number >= INT_MIN && number <= INT_MAX)) return value;
  return number < 0 ? INT_MIN : INT_MAX;
}

// The characters an integer is typed with: digits, signs, the decimal point
// (always "."), and control characters other than Enter.
inline bool number_char(int key) {
  return key == '.' || key == '+' || key == '-' || (key >= '0' && key <= '9') || (key >= 0 && key < 32 && key != 13);
}

// Whether a key that number_char takes is still refused while typing is
// off: printable characters and Backspace.
inline bool types_text(int key) { return key >= 32 || key == 8; }

}  // namespace vex_bcb::spin_rules

#endif
