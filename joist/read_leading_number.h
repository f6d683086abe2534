#ifndef JOIST_READ_LEADING_NUMBER_H
#define JOIST_READ_LEADING_NUMBER_H

// The number at the start of a text, as an input stream in the classic
// locale reads a floating-point number: leading white space skipped, an
// optional sign, digits, a decimal point and an exponent; the reading stops
// at the first character that cannot continue the number, so
// "1.15 Snow Load" gives 1.15. A text that does not begin with a number
// (the empty text and a text of blanks included) gives 0. The duration
// factor texts of the loads and their dialogs are read with it.

#include <string>

class AnsiString;

long double read_leading_number(const std::string& text);
long double read_leading_number(const char* text);
long double read_leading_number(const AnsiString& text);

// Whether the text begins with a number as read_leading_number reads one
// (a number too large for a long double included); false for the texts it
// reads as 0 for want of one.
bool has_leading_number(const std::string& text);

#endif
