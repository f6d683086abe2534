#ifndef VCL_QT_GIVEN_VALUE_H
#define VCL_QT_GIVEN_VALUE_H

// A field that a form fills from a joist file holds the value the file gave
// behind what it shows: the bytes of a text (a Windows-1252 text shown
// decoded, a length's zero shown as 0, a Cd text shown as the list's item)
// or a number (a magnitude shown to six digits, a whole number of a spin
// control). The value stands until the designer's first edit of that field:
// typing, pasting, cutting, undo, dropping, a choice from its list or the
// wheel over it, the arrows of a spin control. From then on the field gives
// what it shows, whatever it shows, the text it opened with included. The
// program's own writes into the field never let the value go; a rule of a
// form that changes a field on the designer's move lets that field's value
// go itself (let_given_go).
//
// The record lives on the field. A line edit and a combo box (its list and
// its edit, when it has one when the value is given) report the designer's
// edits themselves; a control of another kind reports them with
// let_given_go.

#include <optional>
#include <string>

class QComboBox;
class QLineEdit;
class QWidget;

namespace vcl {

// Records the bytes as the text behind what the field shows now: the field
// holds them, anew, until the designer's next edit.
void give_text(QWidget* field, const std::string& bytes);
// Records the number behind what the field shows now, alike.
void give_number(QWidget* field, long double value);
// Shows the bytes (to_QString_as_given) in the edit, or in the combo box's
// edit, from their start, and gives them. A limit on typing
// (keep_single_line) does not cut them.
void show_given_text(QLineEdit* edit, const std::string& bytes);
void show_given_text(QComboBox* box, const std::string& bytes);

// The designer's edit of the field, or a form's rule that changed it: what
// the field shows is taken from now on. A field that holds nothing stays so.
void let_given_go(QWidget* field);
// Whether the field still holds a value given to it.
bool holds_given(const QWidget* field);

// The number given to the field while it holds it; nullopt once it is let
// go, or when none was given.
std::optional<long double> given_number(const QWidget* field);
// The text to write back: the bytes given while the field holds them, else
// what it shows, as UTF-8.
std::string text_to_store(const QLineEdit* edit);
std::string text_to_store(const QComboBox* box);

}  // namespace vcl

#endif
