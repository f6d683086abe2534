#ifndef APP_DIALOGS_CD_CHOICES_H
#define APP_DIALOGS_CD_CHOICES_H

// The load duration factor (Cd) choices of the uniform and concentrated load
// dialogs: the list from the "CDS_TXT" resource, the selection of a spec's
// Cd, and the first step of the Cd change rule.

#include <QString>
#include <QStringList>
#include <string>

class QComboBox;

// The lines of "CDS_TXT", empty lines skipped. Raises
// stdplus::windows::load_resource_error when the resource is missing.
QStringList cd_choices();

// An editable combo box named name that reacts to the user only; the
// dialog connects its activated and its line edit's textEdited.
QComboBox* make_cd_box(const char* name);

// Fills box with the choices and selects the item whose text equals cd_text
// (ignoring case), else the first whose leading number equals cd within
// 0.001, else shows fallback as the box's text. An item or a fallback that
// reads as 1 for a Cd other than 1 (cd_other_than_one), or the other way
// round, is not shown for it: 1.0005 is not "1.0 Occupancy Live Load", and
// a fallback 1 (1.0000001 to six digits) gives way to cd_text as given.
void fill_cd_box(QComboBox* box, const std::string& cd_text, long double cd, const QString& fallback);

// The Cd that the box holds: the leading number of the text it stores on
// OK (the text given to it while it holds that, else what it shows).
long double held_cd(const QComboBox* box);

// The Cd change rule's first step, on held_cd: a Cd above 1.6 becomes
// "1.6 - Maximum Cd allowed", selected so that the next key typed replaces
// it, a change of Cd like any other, so the rule goes on with 1.6. Returns whether the Cd, capped, is 1 (not
// cd_other_than_one, the joist's own rule): the dialog then offers the
// dead loads, and takes them away for any other.
bool cap_cd(QComboBox* box);

#endif
