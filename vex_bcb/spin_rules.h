#ifndef VEX_BCB_SPIN_RULES_H
#define VEX_BCB_SPIN_RULES_H

// The value rules that the spin edit and the spin combo share.

#include <QString>
#include <algorithm>
#include <climits>

namespace vex_bcb::spin_rules {

// value bounded by max when max_enforced, then by min when min_enforced;
// min and max are not compared with each other.
inline int check_value(int value, int min, int max, bool min_enforced, bool max_enforced) {
  if (max_enforced) value = std::min(value, max);
  if (min_enforced) value = std::max(value, min);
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
