#include "joist/read_leading_number.h"

#include <locale>
#include <sstream>

#include "vcl/AnsiString.h"

long double read_leading_number(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  // A failed extraction stores 0; an overflowing one the largest value of
  // the sign, which is the number the text begins with as far as a long
  // double can hold it.
  long double value = 0;
  in >> value;
  return value;
}

bool has_leading_number(const std::string& text) {
  std::istringstream in(text);
  in.imbue(std::locale::classic());
  long double value = 0;
  in >> value;
  // An overflow fails too, with the largest value of its sign.
  return !in.fail() || value != 0;
}

long double read_leading_number(const char* text) {
  return read_leading_number(std::string(text ? text : ""));
}

long double read_leading_number(const AnsiString& text) { return read_leading_number(text.str()); }
