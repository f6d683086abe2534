#include "stdplus/length.h"

#include <cmath>
#include <string>

#include <boost/spirit/include/classic_core.hpp>

#include "stdplus/to_string.h"

namespace stdplus {

namespace sc = boost::spirit::classic;

invalid_length_specification::invalid_length_specification()
    : std::runtime_error("invalid length specification") {}

invalid_length_specification::invalid_length_specification(const std::string& text)
    : std::runtime_error(text) {}

// The grammar of a length text. It carries the state of one parse; the
// actions write into it as their rules match (also inside an alternative
// that fails later, which is harmless: a later match stores again).
class length_grammar : public sc::grammar<length_grammar> {
 public:
  // Back to the state a parse starts from.
  void reset() {
    m_sign_factor = 1.0L;
    m_sign = '+';
    m_numerator = 0;
    m_denominator = 1;
    m_whole = 0;
    m_value = 0.0L;
    m_feet = 0.0L;
    m_inches = 0.0L;
  }

  // Inches of the text just parsed. The inches after a feet part count by
  // their magnitude so that the hyphen of 3'-6" joins feet and inches.
  long double total_inches() const {
    return (std::fabs(m_inches) + m_feet * 12.0L) * m_sign_factor;
  }

  void set_value_sign(const char*, const char*) const {
    m_sign_factor = m_sign == '+' ? 1.0L : -1.0L;
  }
  void set_value_fraction(const char*, const char*) const {
    m_value = quotient();
  }
  void set_value_rational(const char*, const char*) const {
    m_value = m_whole >= 0 ? m_whole + quotient() : m_whole - quotient();
  }
  void set_feet(const char*, const char*) const { m_feet = m_value; }
  void set_inches(const char*, const char*) const { m_inches = m_value; }

  template <typename ScannerT>
  struct definition;

 private:
  // The fraction just matched. A zero denominator is no length: the parse
  // would otherwise end in an infinite or undefined number of inches.
  long double quotient() const {
    if (m_denominator == 0) throw invalid_length_specification();
    return static_cast<long double>(m_numerator) / m_denominator;
  }

  mutable long double m_sign_factor = 1.0L;
  mutable char m_sign = '+';
  mutable int m_numerator = 0;
  mutable int m_denominator = 1;
  mutable int m_whole = 0;
  mutable long double m_value = 0.0L;
  mutable long double m_feet = 0.0L;
  mutable long double m_inches = 0.0L;
};

template <typename ScannerT>
struct length_grammar::definition {
  sc::rule<ScannerT> sign, fraction, rational, value, feet_mark, inch_mark, feet, inches,
      separator, length;

  explicit definition(const length_grammar& self) {
    using sc::ch_p;
    using sc::int_p;  // signed 32-bit, no match on overflow
    using sc::real_p;
    using sc::str_p;
    using action = void (length_grammar::*)(const char*, const char*) const;
    auto act = [&self](action f) {
      return [&self, f](const char* first, const char* last) { (self.*f)(first, last); };
    };

    // No rule skips white space: blanks and tabs match only where named.
    sign = (ch_p('+') | ch_p('-'))[([&self](const char* first, const char*) {
      self.m_sign = *first;
    })];
    fraction = int_p[([&self](int n) { self.m_numerator = n; })] >> '/' >>
               int_p[([&self](int d) { self.m_denominator = d; })];
    rational = int_p[([&self](int w) { self.m_whole = w; })] >> (ch_p(' ') | ch_p('-')) >>
               fraction;
    value = fraction[act(&length_grammar::set_value_fraction)] |
            rational[act(&length_grammar::set_value_rational)] |
            real_p[([&self](double v) { self.m_value = v; })];
    feet_mark = ch_p('\'') | (*ch_p(' ') >> str_p("ft"));
    inch_mark = ch_p('"') | (*ch_p(' ') >> str_p("in"));
    feet = (value >> feet_mark)[act(&length_grammar::set_feet)];
    inches = (value >> !inch_mark)[act(&length_grammar::set_inches)];
    separator = ch_p('\t') | ch_p(' ');
    // The first alternative, once matched, is kept even when text follows;
    // the second (feet alone) serves texts such as 12' and 5 ft.
    length = (!sign[act(&length_grammar::set_value_sign)] >> !feet >> *separator >> inches) |
             (!sign[act(&length_grammar::set_value_sign)] >> feet);
  }

  const sc::rule<ScannerT>& start() const { return length; }
};

long double parse_length_specification(std::string_view text) {
  // The grammar builds its rules once per thread; each parse resets its state.
  thread_local length_grammar grammar;
  grammar.reset();
  const char* first = text.data();
  const char* last = first + text.size();
  const sc::parse_info<const char*> info = sc::parse(first, last, grammar);
  if (!info.full) throw invalid_length_specification();
  const long double inches = grammar.total_inches();
  if (!std::isfinite(inches)) throw invalid_length_specification();
  return inches;
}

std::string length_text(long double inches) {
  // Whole hundredths, so that 11.999 rounds up to the next foot. The texts
  // of the numbers are the classic locale's, whatever the user's. A length
  // no joist has (not finite, or beyond whole feet in 64 bits) is written
  // in inches.
  if (!(std::fabs(inches) < 1e15L)) return to_string(inches) + "\"";
  const long double hundredths = std::round(std::fabs(inches) * 100.0L);
  const long double feet = std::floor(hundredths / 1200.0L);
  const long double rest = hundredths - feet * 1200.0L;
  std::string text = inches < 0 && hundredths != 0 ? "-" : "";
  if (feet != 0 || rest == 0) text += std::to_string(static_cast<long long>(feet)) + "'";
  if (rest != 0) text += to_string(static_cast<double>(rest / 100.0L)) + "\"";
  return text;
}

}  // namespace stdplus
