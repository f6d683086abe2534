#ifndef STDPLUS_LENGTH_H
#define STDPLUS_LENGTH_H

// Feet-and-inch length texts ("12'", "2'6\"", "3'-6 1/2in", "1.5", "5 ft")
// turned into inches.

#include <stdexcept>
#include <string>
#include <string_view>

namespace stdplus {

// A text that is not wholly a length.
class invalid_length_specification : public std::runtime_error {
 public:
  invalid_length_specification();
  // The same error with a text that says more, such as which input failed.
  explicit invalid_length_specification(const std::string& text);
};

// Inches of a feet-inch text. An apostrophe or "ft" marks feet, a double
// quote or "in" marks inches (the inch mark is optional); a bare number is
// inches. Values are integers, fractions ("1/2"), whole numbers with a
// fraction ("6 1/2", "6-1/2") or real numbers. A leading sign applies to the
// whole length; the inches after a feet part count by their magnitude, so
// "3'-6\"" is 42. Blanks or tabs may stand between the sign and the number,
// for feet and inches alike ("- 6'" is -72, "- 6\"" is -6). A length takes
// one sign: "--5'", "+-5", "- -5", " -5", "1/-2" and "6 -1/2" are no
// lengths.
// Raises invalid_length_specification for anything else, and for a length
// that is not finite (a zero denominator, a number too large for a double).
long double parse_length_specification(std::string_view text);

// The feet-inch text of a length in inches, as a user would type it and the
// parser reads it back: whole feet with the feet mark, then the inches left
// with the inch mark, to a hundredth of an inch and without trailing
// zeros; the feet part alone for whole feet, the inches alone below a foot.
// 45 gives 3'9", 72 gives 6', 6.5 gives 6.5", 0 gives 0'.
std::string length_text(long double inches);

}  // namespace stdplus

#endif
