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
    m_has_feet = false;
    m_second_sign = false;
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
  void set_feet(const char*, const char*) const {
    m_feet = m_value;
    m_has_feet = true;
  }
  // A sign on the inches joins them to the feet; without feet it is a
  // second sign (after the length's own, or read as none: " -5" is 5).
  void set_inches(const char* first, const char*) const {
    m_inches = m_value;
    if (!m_has_feet && (*first == '+' || *first == '-')) m_second_sign = true;
  }
  bool second_sign() const { return m_second_sign; }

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
  mutable bool m_has_feet = false;
  mutable bool m_second_sign = false;
};

template <typename ScannerT>
struct length_grammar::definition {
  sc::rule<ScannerT> sign, fraction, rational, value, unsigned_fraction, unsigned_rational,
      unsigned_value, feet_mark, inch_mark, feet, inches, separator, length;

  explicit definition(const length_grammar& self) {
    using sc::ch_p;
    using sc::int_p;  // signed 32-bit, no match on overflow
    using sc::real_p;
    using sc::str_p;
    using sc::ureal_p;
    const sc::uint_parser<int> uint_p;  // digits alone, within a signed 32-bit
    using action = void (length_grammar::*)(const char*, const char*) const;
    auto act = [&self](action f) {
      return [&self, f](const char* first, const char* last) { (self.*f)(first, last); };
    };

    // No rule skips white space: blanks and tabs match only where named.
    sign = (ch_p('+') | ch_p('-'))[([&self](const char* first, const char*) {
      self.m_sign = *first;
    })];
    // A length takes one sign. Only the first number of a value may carry
    // one (never a denominator, nor the numerator after a whole number);
    // the feet never (the length's own sign stands before them), the inches
    // only after a feet part (set_inches). Otherwise --5' would read as
    // +60 and +-5 as 5.
    const auto numerator = [&self](int n) { self.m_numerator = n; };
    const auto denominator = [&self](int d) { self.m_denominator = d; };
    const auto whole = [&self](int w) { self.m_whole = w; };
    const auto real = [&self](double v) { self.m_value = v; };
    unsigned_fraction = uint_p[numerator] >> '/' >> uint_p[denominator];
    fraction = int_p[numerator] >> '/' >> uint_p[denominator];
    unsigned_rational = uint_p[whole] >> (ch_p(' ') | ch_p('-')) >> unsigned_fraction;
    rational = int_p[whole] >> (ch_p(' ') | ch_p('-')) >> unsigned_fraction;
    unsigned_value = unsigned_fraction[act(&length_grammar::set_value_fraction)] |
                     unsigned_rational[act(&length_grammar::set_value_rational)] | ureal_p[real];
    value = fraction[act(&length_grammar::set_value_fraction)] |
            rational[act(&length_grammar::set_value_rational)] | real_p[real];
    feet_mark = ch_p('\'') | (*ch_p(' ') >> str_p("ft"));
    inch_mark = ch_p('"') | (*ch_p(' ') >> str_p("in"));
    feet = (unsigned_value >> feet_mark)[act(&length_grammar::set_feet)];
    inches = (value >> !inch_mark)[act(&length_grammar::set_inches)];
    separator = ch_p('\t') | ch_p(' ');
    // The first alternative, once matched, is kept even when text follows;
    // the second (feet alone) serves texts such as 12' and 5 ft.
    // Blanks or tabs may follow the sign, before feet as before inches:
    // "- 6'" is -72 as "- 6\"" is -6.
    length = (!(sign[act(&length_grammar::set_value_sign)] >> *separator) >> !feet >> *separator >>
              inches) |
             (!(sign[act(&length_grammar::set_value_sign)] >> *separator) >> feet);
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
  if (!info.full || grammar.second_sign()) throw invalid_length_specification();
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
