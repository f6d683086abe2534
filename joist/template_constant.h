#ifndef JOIST_TEMPLATE_CONSTANT_H
#define JOIST_TEMPLATE_CONSTANT_H

// The text of a constant of the glue check, as a template folder's
// general.ini and an archive's [Template] section give it: a number,
// followed at most by the constant's own unit. A number read up to where it
// stops, with whatever follows passed over, would analyse "345 kPa" as 345
// psi or "330 mm" as 330" without a word.

#include <string>
#include <string_view>

namespace brindlast {

// What may follow a constant's number.
enum class constant_unit {
  none,    // the shear flow constant
  psi,     // the allowable glue shear: psi
  inches,  // the depths and the glue perimeter: in, inch, inches or "
};

// The unit of the constant of the key: the key of a general.ini section
// ("shear_stress_allowable" in [glue], a depth's key in [osb_depth], ...)
// or of an archive's [Template] ("glue/osb_depth", ...).
constant_unit unit_of_constant(std::string_view section, std::string_view key);

// How a constant's text reads.
enum class constant_fault {
  none,
  no_number,     // it does not begin with a number (blanks aside)
  not_finite,    // an infinity, or a number too large for the precision read
  not_the_unit,  // something other than the constant's unit follows the number
};

struct constant_text {
  long double value = 0;
  constant_fault fault = constant_fault::none;
};

// Reads the text: blanks, a decimal number (an optional sign, digits with an
// optional decimal point, an optional exponent), blanks, then nothing or the
// unit (its letters in either case), then blanks. The number is read to the
// precision of a float with single_precision (a template folder's constants
// are held so), else of a double (an archive's, written to six significant
// digits). A number too small for the precision reads as zero.
constant_text read_constant_text(std::string_view text, constant_unit unit, bool single_precision);

// What a refusal says of a text followed by something other than the unit:
//   is not a number in psi (only the unit psi may follow the number)
//   is not a number in inches (only the unit in, inch, inches or " may
//   follow the number)
//   is not a number (nothing may follow the number)
std::string not_in_unit_text(constant_unit unit);

}  // namespace brindlast

#endif
