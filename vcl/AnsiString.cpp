#include "vcl/AnsiString.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

#include "vcl/SysUtils.h"

namespace {

// Any byte up to and including the space counts as blank, so tabs, CR, LF and other control bytes
// are trimmed too, while bytes above 127 are not.
bool is_blank(char c) { return static_cast<unsigned char>(c) <= ' '; }

// Case folding of the letters A to Z only, whatever the C library's locale:
// the same names compare equal on every machine.
int ascii_lower(unsigned char c) { return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c; }

// Accepts surrounding blanks, an optional sign, then decimal digits or hex digits after "0x", "0X"
// or "$"; a sign or prefix with no digits after it fails. Example: " -$1F " trims to "-$1F", sets
// negative, base 16 and v = 31, and the result is -31.
bool parse_int(const std::string& text, int& value) {
  const std::string t = AnsiString(text).Trim().str();
  if (t.empty()) return false;
  std::size_t pos = 0;
  bool negative = false;
  if (t[pos] == '+' || t[pos] == '-') negative = t[pos++] == '-';
  int base = 10;
  if (pos + 1 < t.size() && t[pos] == '0' && (t[pos + 1] == 'x' || t[pos + 1] == 'X')) {
    base = 16;
    pos += 2;
  } else if (pos < t.size() && t[pos] == '$') {
    base = 16;
    ++pos;
  }
  if (pos >= t.size()) return false;
  long long v = 0;
  for (; pos < t.size(); ++pos) {
    const char c = t[pos];
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return false;
    v = v * base + d;
    // Stopping once v exceeds the largest unsigned value keeps the long long from overflowing on
    // long digit strings.
    if (v > static_cast<long long>(std::numeric_limits<unsigned>::max())) return false;
  }
  if (negative) v = -v;
  // Only decimal values are range-checked against int; hexadecimal values up to 0xFFFFFFFF are
  // converted with wraparound, so "$FFFFFFFF" gives -1.
  if (base == 10 && (v > std::numeric_limits<int>::max() || v < std::numeric_limits<int>::min())) return false;
  value = static_cast<int>(v);
  return true;
}

}  // namespace

AnsiString::AnsiString(int value) : m_text(std::to_string(value)) {}

AnsiString::AnsiString(double value) {
  std::ostringstream os;
  os.imbue(std::locale::classic());
  os.precision(15);
  os << value;
  m_text = os.str();
}

AnsiString AnsiString::SubString(int index, int count) const {
  // An index below 1 is moved to 1 without shortening count, so SubString(0, 3) of "abcdef" gives
  // "abc"; substr stops a count that runs past the end at the end.
  if (index < 1) index = 1;
  if (count <= 0 || index > Length()) return AnsiString();
  return AnsiString(m_text.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}

int AnsiString::Pos(const AnsiString& text) const {
  // An empty text is found at offset 0, so Pos of an empty text answers 1.
  const auto p = m_text.find(text.m_text);
  return p == std::string::npos ? 0 : static_cast<int>(p) + 1;
}

AnsiString AnsiString::Trim() const { return TrimLeft().TrimRight(); }

AnsiString AnsiString::TrimLeft() const {
  std::size_t b = 0;
  while (b < m_text.size() && is_blank(m_text[b])) ++b;
  return AnsiString(m_text.substr(b));
}

AnsiString AnsiString::TrimRight() const {
  std::size_t e = m_text.size();
  while (e > 0 && is_blank(m_text[e - 1])) --e;
  return AnsiString(m_text.substr(0, e));
}

AnsiString AnsiString::UpperCase() const {
  std::string s = m_text;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return c >= 'a' && c <= 'z' ? c - 32 : c; });
  return AnsiString(std::move(s));
}

AnsiString AnsiString::LowerCase() const {
  std::string s = m_text;
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return c >= 'A' && c <= 'Z' ? c + 32 : c; });
  return AnsiString(std::move(s));
}

int AnsiString::ToInt() const {
  int v = 0;
  if (!parse_int(m_text, v)) throw EConvertError("'" + *this + "' is not a valid integer value");
  return v;
}

int AnsiString::ToIntDef(int def) const {
  int v = 0;
  return parse_int(m_text, v) ? v : def;
}

double AnsiString::ToDouble() const {
  const std::string t = Trim().str();
  std::istringstream is(t);
  is.imbue(std::locale::classic());
  double v = 0;
  is >> v;
  // The stream must consume the whole trimmed text: "1.5x" fails because extraction stops before
  // "x" without reaching the end.
  if (t.empty() || is.fail() || !is.eof()) throw EConvertError("'" + *this + "' is not a valid floating point value");
  return v;
}

int AnsiCompareText(const AnsiString& a, const AnsiString& b) {
  const std::string& x = a.str();
  const std::string& y = b.str();
  const std::size_t n = std::min(x.size(), y.size());
  for (std::size_t i = 0; i < n; ++i) {
    const int cx = ascii_lower(static_cast<unsigned char>(x[i]));
    const int cy = ascii_lower(static_cast<unsigned char>(y[i]));
    // Bytes compare as unsigned values after folding, so "a" and "A" tie and a byte above 127
    // sorts after every ASCII letter.
    if (cx != cy) return cx < cy ? -1 : 1;
  }
  if (x.size() == y.size()) return 0;
  // When one text is a prefix of the other, the shorter sorts first: "ab" before "ABC".
  return x.size() < y.size() ? -1 : 1;
}

bool SameText(const AnsiString& a, const AnsiString& b) { return AnsiCompareText(a, b) == 0; }
