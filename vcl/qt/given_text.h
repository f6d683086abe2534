#ifndef VCL_QT_GIVEN_TEXT_H
#define VCL_QT_GIVEN_TEXT_H

// A text field filled from a text that a file gave keeps that text's bytes:
// written back while it still shows what it was filled with, it gives those
// bytes again, whatever it showed them as (a Windows-1252 text decoded, a
// length's zero as 0, a Cd text as the list's item). Once it shows
// anything else (the user's edit, or a rule of the form that changed it),
// it gives what it shows, as UTF-8.

#include <string>

class QLineEdit;
class QString;

namespace vcl {

// Shows the bytes in the edit (to_QString_as_given), from its start, and
// remembers them. A limit on typing (keep_single_line) does not cut them.
void show_given_text(QLineEdit* edit, const std::string& bytes);
// Remembers the bytes as those of what the edit shows now: the form has
// shown them in its own way.
void remember_given_text(QLineEdit* edit, const std::string& bytes);
// The text to write back: the bytes remembered while the edit shows what
// it showed them as; else what it shows, as UTF-8.
std::string text_to_store(const QLineEdit* edit);
// The rule itself, for a text shown elsewhere (an input box): the bytes
// given while the text shown is what they were shown as (given_as); else
// the text shown, as UTF-8.
std::string text_to_store(const std::string& given, const QString& given_as, const QString& shown);

}  // namespace vcl

#endif
