#ifndef APP_DIALOGS_INPUT_RULES_H
#define APP_DIALOGS_INPUT_RULES_H

// The input rules that the spec dialogs share: the colour of a checked
// field, the checks of position texts against the stock length of the main
// window's current joist, and how magnitudes are shown and read.

#include <QString>
#include <boost/lexical_cast/bad_lexical_cast.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QAbstractButton;
class QLineEdit;
class QWidget;

namespace vex_bcb {
class TVexLengthEdit;
class TVexSpinCombo;
class TVexSpinEdit;
}  // namespace vex_bcb

// clWhite for a valid field, clRed for an invalid one, on the field's
// palette Base.
void show_valid(QWidget* field, bool valid);

// True when every character is a digit, a feet mark ('), an inch mark (")
// or a decimal point; the empty text passes.
bool position_characters_only(const QString& text);

// True when the length parser reads the text, whatever its value; the
// empty text is no length.
bool readable_position(const QString& text);

// Colours each field by whether its text is a readable position and
// enables OK exactly when all are. For fields whose texts go to the joist
// as typed, where only the engine judges the value.
void check_readable_positions(const std::vector<QLineEdit*>& fields, QAbstractButton* ok);
// The same check now and on every change of any of the fields, for as
// long as the fields live.
void check_readable_positions_on_change(const std::vector<QLineEdit*>& fields, QAbstractButton* ok);

// The inches of a position text the dialogs accept: only position
// characters, not empty, a length the parser takes, from 0 to the stock
// length (both included). nullopt otherwise, also for a text the parser
// rejects (two feet marks): such a text is simply invalid.
std::optional<long double> accepted_position(const QString& text, unsigned stock_length);

// The one-field check: the field turns white and OK is enabled when its
// text is an accepted position of the current joist, else red and disabled.
void check_position(vex_bcb::TVexLengthEdit* field, QAbstractButton* ok);

// The check of a From and To pair after field changed. field is coloured
// by its own verdict; partner turns red (and OK off) only for a character
// that no position may hold; OK comes on only when both are accepted and
// otherwise keeps its state unless field was invalid.
void check_position_pair(vex_bcb::TVexLengthEdit* field, vex_bcb::TVexLengthEdit* partner,
                         QAbstractButton* ok);

// A magnitude as the dialogs show it: general notation with at most six
// significant digits (40, 12.5, 1.23457e+06).
QString magnitude_text(long double value);
// Shows a magnitude in its box and gives the box the number behind the
// text (vcl/qt/given_value.h).
void show_magnitude(QLineEdit* box, long double value);

// A number in a field of whole numbers (a spin control): its whole part,
// toward zero, written out in digits (45.75 as 45, -90.5 as -90,
// 3000000000 as it is); what is not a number as 0.
QString whole_number_text(long double value);

// The number a field of whole numbers gives: the number given to it while
// it holds it (vcl/qt/given_value.h), else the value its text holds
// (HeldValue). nullopt for a text the field cannot hold (a fraction, no
// number, a number past its range or below its enforced minimum): such a
// field is shown red and nothing is stored from it.
std::optional<long double> whole_number_of(const vex_bcb::TVexSpinEdit* field);
std::optional<long double> whole_number_of(const vex_bcb::TVexSpinCombo* field);

// A number typed into the named field that does not read as one. Its text
// names the field, so that the user knows which input to mend:
//   <field> "<text>" is not a number
//   <field> is empty                  (nothing but blanks typed)
class not_a_number : public boost::bad_lexical_cast {
 public:
  not_a_number(std::string_view field, const QString& text);
  const char* what() const noexcept override { return m_message.c_str(); }

 private:
  std::string m_message;
};

// A magnitude text of the named field read on OK: the whole text must be
// one number (trailing blanks allowed), with a decimal point in any locale.
// Raises not_a_number otherwise, and the joist's error for a magnitude
// beyond its limits (joist/input_limits.h):
//   <field> "<text>" is more than 1000000
long double read_magnitude(const QString& text, std::string_view field);
// A magnitude box's number on OK: the number given to the box while it
// holds it, else its text read as read_magnitude reads it.
long double box_magnitude(const QLineEdit* box, std::string_view field);

#endif
