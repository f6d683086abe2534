#ifndef APP_DIALOGS_LOAD_DIALOG_PARTS_H
#define APP_DIALOGS_LOAD_DIALOG_PARTS_H

// Pieces that the load dialogs build alike: a page of a load-set tab with
// its live and dead rows, the dead-load rows that a Cd other than 1 hides,
// and the names of the magnitude boxes in errors.

#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class QTabWidget;
class QWidget;

// A tab page holding the two labelled magnitude rows.
QWidget* load_set_page(const char* name, QLabel* live_label, QLineEdit* live, QLabel* dead_label,
                       QLineEdit* dead);

// Offers (Cd 1) or takes away (any other Cd) a dead load: enabled, editable
// and shown, or disabled, "0" and hidden (the number a file gave the box
// let go), together with its label.
void offer_dead_load(QLineEdit* dead, QLabel* dead_label, bool offered);
// Shows a dead load that a file gives beside a Cd other than 1, with its
// label, read-only in the button face: it stays as given while that Cd
// stands.
void show_given_dead_load(QLineEdit* dead, QLabel* dead_label);

// The leading number of each text is not 0.
bool carries_load(const QLineEdit* live, const QLineEdit* dead);

// A magnitude box's name in an error, as the dialog labels it now: the
// caption of its load-set tab and its label, without the unit ("Vertical
// Live Load", with a Cd other than 1 "Vertical Load"; "Couple Live Load"
// for "Live Load (ft*lb)").
std::string magnitude_field(const QTabWidget* tabs, QWidget* page, const QLabel* label);

// A magnitude box's number on OK (box_magnitude of input_rules.h), named
// in an error as labelled.
long double box_magnitude(const QLineEdit* box, const QTabWidget* tabs, QWidget* page, const QLabel* label);

#endif
