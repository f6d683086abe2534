#ifndef JOIST_INT_TO_STRING_H
#define JOIST_INT_TO_STRING_H

// Plain decimal text of an unsigned integer (no sign, no leading zeros, no
// digit grouping), as the joist files store the integer keys of the specs.

#include <string>

std::string int_to_string(unsigned value);

#endif
