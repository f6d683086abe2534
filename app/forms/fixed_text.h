#ifndef APP_FORMS_FIXED_TEXT_H
#define APP_FORMS_FIXED_TEXT_H

// A number as the forms show it: fixed notation with the given number of
// decimals, a point, a leading minus for negatives, no grouping (123.456
// with 2 decimals is "123.46").

#include <QString>
#include <ios>

#include "vcl/qt/convert.h"
#include "vex_bcb/AnsiString_stream.h"

inline QString fixed_text(long double value, int decimals) {
  vex_bcb::AnsiString_stream text;
  text.setf(std::ios::fixed, std::ios::floatfield);
  text.precision(decimals);
  text << value;
  return vcl::to_QString(text.str());
}

#endif
