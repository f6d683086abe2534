/*
 * Keeps the length as the edit's text alone. The getters parse or return the text, and the setters
 * format a value or check a text before writing it. The given variant additionally records the
 * file's exact text through vcl::give_text once it has been stored.
 */
#include "vex_bcb/TVexLengthEdit.h"

#include <cmath>
#include <exception>
#include <ios>

#include "stdplus/length.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
#include "vcl/qt/single_line.h"
#include "vex_bcb/AnsiString_stream.h"

namespace vex_bcb {

// A length is one line: a pasted line break becomes a blank.
TVexLengthEdit::TVexLengthEdit(QWidget* parent) : QLineEdit(parent) { vcl::keep_single_line(this); }

long double TVexLengthEdit::GetLength() const {
  try {
    return stdplus::parse_length_specification(vcl::to_AnsiString(text()).str());
  } catch (...) {
    return 0;
  }
}

void TVexLengthEdit::SetLength(long double inches) {
  AnsiString_stream stream;
  // Fixed notation with precision 4, so 1/3 gives 0.3333 and 2.5 gives 2.5000.
  stream.setf(std::ios::fixed, std::ios::floatfield);
  stream.precision(4);
  stream << inches;
  setText(vcl::to_QString(stream.str()));
}

AnsiString TVexLengthEdit::GetLengthSpec() const { return vcl::to_AnsiString(text()); }

void TVexLengthEdit::SetLengthSpec(const AnsiString& spec) {
  AnsiString stored = spec.Trim();
  if (!stored.IsEmpty()) {
    double value;
    try {
      // Parsed only to check the text and to spot a near-zero value; the stored text stays the
      // trimmed input, so 2'6 stays 2'6 while 0.00001 becomes 0.
      value = static_cast<double>(stdplus::parse_length_specification(stored.str()));
    } catch (const std::exception& e) {
      // Rethrown before setText, so a text that fails to parse leaves the edit unchanged.
      throw EPropertyError(e.what());
    }
    if (std::fabs(value) < 0.0001) stored = "0";
  }
  setText(vcl::to_QString(stored));
}

void TVexLengthEdit::SetGivenLengthSpec(const std::string& spec) {
  // Stored first, so an invalid text throws before anything is handed to give_text.
  SetLengthSpec(spec);
  vcl::give_text(this, spec);
}

}  // namespace vex_bcb
