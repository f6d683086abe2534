#ifndef JOIST_INPUT_LIMITS_H
#define JOIST_INPUT_LIMITS_H

// The limits of the joist's inputs: far beyond anything a floor truss
// needs, and near enough that every force, stress and ratio an analysis
// derives from them stays a finite number. The joist's setters, the joist
// file reader and the dialogs refuse a value beyond them with an error
// that names the input, its text and the limit (number_field.h):
//   TopLive "1e308" is more than 1000000

#include <string_view>

namespace brindlast {

// Load magnitudes, of every kind and unit (lb, plf, psf, in-lb): from
// -largest_load_magnitude to largest_load_magnitude.
inline constexpr long double largest_load_magnitude = 1e6L;
// The joist spacing, above zero and at most this, inches (10').
inline constexpr long double largest_spacing = 120;
// The joist depth, inches.
inline constexpr long double smallest_depth = 1;
inline constexpr long double largest_depth = 120;
// The floor orientation: the range of the window's orientation box (an
// int), so that every value it holds converts to it.
inline constexpr long double smallest_orientation = -2147483648.0L;
inline constexpr long double largest_orientation = 2147483647.0L;

// The magnitude when it lies within the limits; raises check_limits' error
// naming field and text otherwise.
long double checked_magnitude(std::string_view field, std::string_view text, long double value);
// The same for a value given as a number: the text quoted is the value's.
long double checked_magnitude(std::string_view field, long double value);

}  // namespace brindlast

#endif
