#ifndef JOIST_DURATION_FACTOR_H
#define JOIST_DURATION_FACTOR_H

// The load duration factor (Cd) that a Cd text such as "1.15 Snow Load"
// names, checked as the uniform and concentrated loads check it before
// they store a text.

#include <string>

namespace brindlast {

// The text's leading number (read_leading_number). Raises
// std::runtime_error
//   "Cd values higher than 1.6 are not supported."
// above 1.6 (1.6 itself passes), and
//   "Cd values must be greater than zero."
// for 0 or below (the passes that apply Cd divide the loads by it); a text
// that does not begin with a number reads as 0 and is refused naming it
// (cut to a readable length, number_field.h):
//   Cd "x" is not a number
// Above 0 and below
// smallest_duration_factor (no load duration is that long) it raises
//   "Cd values lower than 0.5 are not supported."
// Each is a field_fault of the input Cd and the text, which the reader of a
// joist file names as its other numbers (Cd "1.7" is more than 1.6, Cd "0"
// is not above zero, Cd "0.3" is less than 0.5), with its line.
long double duration_factor_of(const std::string& cd_text);

inline constexpr long double smallest_duration_factor = 0.5L;

// Whether a load of this Cd is temporary: any Cd but exactly 1, as the
// report tells the designer ("any Load where Cd is not 1.0"). Such a load
// adds the passes with T, and its dialog takes its dead loads away.
constexpr bool cd_other_than_one(long double cd) { return cd != 1; }

}  // namespace brindlast

#endif
