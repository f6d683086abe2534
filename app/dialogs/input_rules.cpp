/*
 * Checks and converts the texts of the spec dialogs' fields. A position is checked in two stages:
 * position_characters_only screens the characters, then stdplus's length parser reads the text.
 * accepted_position adds the range from 0 to the current joist's stock length, and the checkers
 * colour each field through show_valid and switch OK. A magnitude goes out through magnitude_text
 * and comes back through box_magnitude. That function prefers a number given to the box
 * (vcl::given_number) over reading its text, so the number set by show_magnitude, not its
 * six-digit text, comes back while the box still holds it.
 */
#include "app/dialogs/input_rules.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPalette>
#include <QWidget>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <locale>
#include <sstream>
#include <string>
#include <typeinfo>

#include "app/dialogs/main_window_link.h"
#include "joist/brindlast.h"
#include "joist/input_limits.h"
#include "stdplus/length.h"
#include "vcl/Graphics.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/AnsiString_stream.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/TVexSpinEdit.h"

void show_valid(QWidget* field, bool valid) {
  QPalette palette = field->palette();
  palette.setColor(QPalette::Base, vcl::to_QColor(valid ? clWhite : clRed));
  field->setPalette(palette);
}

bool position_characters_only(const QString& text) {
  for (const QChar c : text)
    if (!(c.isDigit() && c.unicode() < 128) && c != u'\'' && c != u'"' && c != u'.') return false;
  return true;
}

bool readable_position(const QString& text) {
  if (text.isEmpty()) return false;
  try {
    // Only whether the parse throws matters; the value is dropped, so a negative or overlong
    // length still counts as readable.
    static_cast<void>(stdplus::parse_length_specification(text.toStdString()));
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

void check_readable_positions(const std::vector<QLineEdit*>& fields, QAbstractButton* ok) {
  bool all = true;
  for (QLineEdit* field : fields) {
    const bool valid = readable_position(field->text());
    show_valid(field, valid);
    // Every field is coloured, even after one has failed; all only decides OK.
    all = all && valid;
  }
  ok->setEnabled(all);
}

void check_readable_positions_on_change(const std::vector<QLineEdit*>& fields, QAbstractButton* ok) {
  // The lambda holds copies of the vector and the button pointer, and each connection uses its
  // field as context, so it ends when that field is destroyed.
  const auto check = [fields, ok] { check_readable_positions(fields, ok); };
  for (QLineEdit* field : fields) QObject::connect(field, &QLineEdit::textChanged, field, check);
  // Runs once now, so the initial texts set OK before any edit.
  check();
}

std::optional<long double> accepted_position(const QString& text, unsigned stock_length) {
  // The character filter runs first, so a minus sign, a blank or a letter is refused whatever the
  // parser would make of it.
  if (text.isEmpty() || !position_characters_only(text)) return std::nullopt;
  long double inches = 0;
  try {
    inches = stdplus::parse_length_specification(text.toStdString());
  } catch (const std::exception&) {
    return std::nullopt;
  }
  // Both bounds are inclusive and compared in inches: against a stock length of 240, a text read
  // as 240 passes and one read as 240.5 fails.
  if (inches < 0 || inches > static_cast<long double>(stock_length)) return std::nullopt;
  return inches;
}

void check_position(vex_bcb::TVexLengthEdit* field, QAbstractButton* ok) {
  // current_joist() throws std::runtime_error when no main window is linked, so this check needs
  // the link installed.
  const bool valid = accepted_position(field->text(), current_joist().stock_length()).has_value();
  show_valid(field, valid);
  ok->setEnabled(valid);
}

void check_position_pair(vex_bcb::TVexLengthEdit* field, vex_bcb::TVexLengthEdit* partner,
                         QAbstractButton* ok) {
  const unsigned stock_length = current_joist().stock_length();
  // A forbidden character in field turns it red and OK off at once; partner is then left as it is.
  if (!position_characters_only(field->text())) {
    show_valid(field, false);
    ok->setEnabled(false);
    return;
  }
  const bool valid = accepted_position(field->text(), stock_length).has_value();
  show_valid(field, valid);
  // An invalid field turns OK off but does not return, so partner's characters are still screened
  // below.
  if (!valid) ok->setEnabled(false);
  // partner is never turned white here; only a forbidden character changes its colour.
  if (!position_characters_only(partner->text())) {
    show_valid(partner, false);
    ok->setEnabled(false);
    return;
  }
  // OK comes on only when both are accepted. Otherwise it keeps its earlier state: a valid field
  // with a partner of 300 against a stock length of 240 leaves OK as it was.
  if (valid && accepted_position(partner->text(), stock_length)) ok->setEnabled(true);
}

QString magnitude_text(long double value) {
  vex_bcb::AnsiString_stream stream;
  stream << value;
  stream.flush();
  return vcl::to_QString(stream.str());
}

void show_magnitude(QLineEdit* box, long double value) {
  box->setText(magnitude_text(value));
  vcl::give_number(box, value);
}

QString whole_number_text(long double value) {
  if (!std::isfinite(value)) return QStringLiteral("0");
  // trunc goes toward zero: 45.75 gives 45, -90.5 gives -90, and -0.4 gives -0, which the next
  // test writes as "0".
  const long double whole = std::trunc(value);
  // Written whole, never in an exponent's form; no "-0".
  if (whole == 0) return QStringLiteral("0");
  char text[64];
  // %.0Lf writes every digit of the truncated value, so 3000000000 stays "3000000000" rather than
  // "3e+09".
  std::snprintf(text, sizeof text, "%.0Lf", whole);
  return QString::fromLatin1(text);
}

namespace {

// Both spin kinds follow this order: the given number wins while the field holds it, then
// HeldValue of its text, whose int widens to long double.
template <class Spin>
std::optional<long double> given_or_held(const Spin* field) {
  if (const std::optional<long double> given = vcl::given_number(field)) return given;
  if (const std::optional<int> held = field->HeldValue()) return *held;
  return std::nullopt;
}

}  // namespace

std::optional<long double> whole_number_of(const vex_bcb::TVexSpinEdit* field) { return given_or_held(field); }

std::optional<long double> whole_number_of(const vex_bcb::TVexSpinCombo* field) { return given_or_held(field); }

not_a_number::not_a_number(std::string_view field, const QString& text)
    : boost::bad_lexical_cast(typeid(std::string), typeid(long double)), m_message(field) {
  // Because the text is trimmed, a text of blanks only counts as empty.
  if (text.trimmed().isEmpty())
    m_message += " is empty";
  else
    m_message += " \"" + text.toStdString() + "\" is not a number";
}

// As boost::lexical_cast reads a long double, but always with a decimal
// point, whatever the user's locale.
long double read_magnitude(const QString& text, std::string_view field) {
  std::string number = text.toStdString();
  while (!number.empty() && number.back() == ' ') number.pop_back();
  if (number.empty() || std::isspace(static_cast<unsigned char>(number.front())))
    throw not_a_number(field, text);
  std::istringstream in(number);
  // The classic locale keeps '.' as the decimal point, so "12.5" reads as 12.5 even where the
  // user's locale writes a decimal comma.
  in.imbue(std::locale::classic());
  long double value = 0;
  in >> value;
  // The read must reach the end of the input: "12.5x" reads 12.5 but leaves "x", so it is refused.
  if (in.fail() || in.peek() != std::char_traits<char>::eof()) throw not_a_number(field, text);
  // The number text goes on without its trailing blanks, so the joist's error quotes it cleaned.
  return brindlast::checked_magnitude(field, number, value);
}

long double box_magnitude(const QLineEdit* box, std::string_view field) {
  if (const std::optional<long double> given = vcl::given_number(box)) return *given;
  return read_magnitude(box->text(), field);
}
