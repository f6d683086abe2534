#ifndef JOIST_NUMBER_FIELD_H
#define JOIST_NUMBER_FIELD_H

// Numbers of a named input, read strictly: the whole text must be one
// number, so that "5,000" is refused rather than read as 5. The errors name
// the input and quote its text (cut to a readable length), as the length
// inputs' do:
//   LiveMagnitude "5,000" is not a number

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brindlast {

// The text of an error about a named input:
//   <field> "<text, cut to a readable length>" <what>
std::string field_error_text(std::string_view field, std::string_view text, std::string_view what);

// What an error about a named input names: the input, its whole text and
// what is wrong with it, so that the reader of a file can name the line
// that gave the text:
//   <refusal>: line <n><remark>
//   TopLive "4O" is not a number: line 21
//   0 "7" is no kind of support: line 5; the kinds are 0 (Simple Supports), ...
class field_fault {
 public:
  const std::string& field() const { return m_field; }
  const std::string& text() const { return m_text; }
  // <field> "<text>" <what>
  std::string refusal() const { return field_error_text(m_field, m_text, m_what); }
  // What the refusal says after the line, if anything.
  const std::string& remark() const { return m_remark; }

 protected:
  field_fault(std::string_view field, std::string_view text, std::string_view what, std::string_view remark = {})
      : m_field(field), m_text(text), m_what(what), m_remark(remark) {}
  field_fault(const field_fault&) = default;
  field_fault& operator=(const field_fault&) = default;
  virtual ~field_fault() = default;

 private:
  std::string m_field;
  std::string m_text;
  std::string m_what;
  std::string m_remark;
};

// The error of field_error_text, followed by the remark, with its input
// and text.
class field_error : public std::runtime_error, public field_fault {
 public:
  field_error(std::string_view field, std::string_view text, std::string_view what, std::string_view remark = {})
      : std::runtime_error(field_error_text(field, text, what).append(remark)),
        field_fault(field, text, what, remark) {}
};

// An error about a named input that says it in a sentence of its own, as a
// dialog shows it ("Cd values higher than 1.6 are not supported."); the
// reader of a file names it as every other input (refusal(): Cd "1.7" is
// more than 1.6).
class field_rule_error : public std::runtime_error, public field_fault {
 public:
  field_rule_error(const std::string& sentence, std::string_view field, std::string_view text, std::string_view what)
      : std::runtime_error(sentence), field_fault(field, text, what) {}
};

// The length of the decimal number at the start of the text: an optional
// sign, digits with an optional decimal point (a digit at least), then an
// exponent only where digits follow its "e"; 0 when no number begins there.
std::size_t decimal_number_length(std::string_view text);

// A decimal number, as the program writes one: an optional sign, digits
// with an optional decimal point, an optional exponent; blanks and tabs
// around it are allowed. It is read as a double, as the joist files'
// numbers have always been; a number too small for one reads as zero.
// Raises std::runtime_error
//   <field> "<text>" is not a number          (any other text, "NaN" included)
//   <field> "<text>" is not a finite number   ("inf", or too large for a double)
long double number_field(std::string_view field, std::string_view text);
// The same, read to the precision of a long double rather than of a double.
long double extended_number_field(std::string_view field, std::string_view text);

// A number as the joist files write it: six significant digits in the
// form a stream writes a double by default (0.1492, 1.7e+06) when they read
// back (number_field) as the same number, else the shortest text that does,
// so that a number read from a file is written back unchanged and a file
// the program wrote is written again byte for byte.
std::string number_text(long double value);
// The same for a number read to the precision of a long double
// (extended_number_field).
std::string extended_number_text(long double value);

// A whole number (an optional sign and digits, blanks and tabs around it)
// from low to high. Raises std::runtime_error
//   <field> "<text>" is not a whole number
//   <field> "<text>" is less than <low>
//   <field> "<text>" is more than <high>
long long whole_number_field(std::string_view field, std::string_view text, long long low,
                             long long high);

// Raises std::runtime_error when value lies outside [low, high], the limit
// followed by unit ("\"" for inches), or is NaN ("is not a number"):
//   <field> "<text>" is less than <low><unit>
//   <field> "<text>" is more than <high><unit>
void check_limits(std::string_view field, std::string_view text, long double value,
                  long double low, long double high, std::string_view unit = {});

// The text of a limit in a message: a whole number in plain digits
// (1000000, not 1e+06), any other as to_string writes it.
std::string limit_text(long double limit);

}  // namespace brindlast

#endif
