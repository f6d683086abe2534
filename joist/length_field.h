#ifndef JOIST_LENGTH_FIELD_H
#define JOIST_LENGTH_FIELD_H

// Length texts of a named input. The length parser's own error does not say
// which input failed; these name the input and quote its text.

#include <string>
#include <string_view>

#include "joist/number_field.h"
#include "stdplus/length.h"

namespace brindlast {

// The error for a text of the field that is not a length (the text cut to a
// readable length, stdplus/excerpt.h):
//   <field> "<text>" is not a length
// It keeps the field and the whole text, so that the item of the joist that
// gave them can be named (item_length_fault.h).
class not_a_length_error : public stdplus::invalid_length_specification, public field_fault {
 public:
  not_a_length_error(std::string_view field, const std::string& text);
};
not_a_length_error not_a_length(std::string_view field, const std::string& text);

// Inches of the field's text; a text that is not a length raises
// not_a_length(field, text).
long double length_field(std::string_view field, const std::string& text);

// Inches of a support's bearing length text (the field "Bearing"), which
// is no less than zero: a negative bearing would be read as none at all.
// Raises not_a_length for a text that is not a length, and otherwise
//   Bearing "<text>" is less than 0"
long double bearing_field(const std::string& text);

// The bearing text read from a joist file, refused when it is a negative
// length; a text that is no length is kept for the analysis to name.
void check_bearing_read(const std::string& text);

}  // namespace brindlast

#endif
