#ifndef JOIST_INPUT_LIMITS_H
#define JOIST_INPUT_LIMITS_H

// The limits of the joist's inputs: far beyond anything a floor truss
// needs, and near enough that every force, stress and ratio an analysis
// derives from them stays a finite number. The joist's setters, the joist
// file reader and the dialogs refuse a value beyond them with an error
// that names the input, its text and the limit (number_field.h):
//   TopLive "1e308" is more than 1000000

#include <string>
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

// The side of the concentrated-live-load scan's square patch, inches (1"
// to 100'): the scan writes the patch's ends to a hundredth of an inch, so
// that a side of 1" keeps its length within 1%, and the patch's area
// divides its weight.
inline constexpr long double smallest_application_length = 1;
inline constexpr long double largest_application_length = 1200;

// The magnitude when it lies within the limits; raises check_limits' error
// naming field and text otherwise.
long double checked_magnitude(std::string_view field, std::string_view text, long double value);
// The same for a value given as a number: the text quoted is the value's.
long double checked_magnitude(std::string_view field, long double value);

// The side (inches) of the patch's length text when it lies within the
// limits; raises the length field's error for a text that is no length,
// and check_limits' error otherwise:
//   application_length "1e-160" is less than 1"
long double checked_application_length(std::string_view field, const std::string& text);
// Raises std::runtime_error when the weight (lbs) spread over the square of
// the side (inches) is a pressure beyond the load magnitudes' limits (psf),
// naming the side's field and text:
//   application_length "1"" puts 7000 lbs at 1008000 psf, more than 1000000
void check_patch_pressure(std::string_view field, const std::string& text, long double side,
                          long double weight);

}  // namespace brindlast

#endif
