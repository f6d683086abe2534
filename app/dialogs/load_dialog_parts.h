#ifndef APP_DIALOGS_LOAD_DIALOG_PARTS_H
#define APP_DIALOGS_LOAD_DIALOG_PARTS_H

// Pieces that the load dialogs build alike: a page of a load-set tab with
// its live and dead rows, the dead-load rows that a Cd other than 1 hides,
// and the names of the magnitude boxes in errors.

#include <QString>
#include <string>

class QLabel;
class QLineEdit;
class kept_numbers;
class QTabWidget;
class QWidget;

// A tab page holding the two labelled magnitude rows.
QWidget* load_set_page(const char* name, QLabel* live_label, QLineEdit* live, QLabel* dead_label,
                       QLineEdit* dead);

// Offers (Cd 1) or takes away (any other Cd) a dead load: enabled and shown,
// or disabled, "0" and hidden, together with its label.
void offer_dead_load(QLineEdit* dead, QLabel* dead_label, bool offered);

// The leading number of each text is not 0.
bool carries_load(const QLineEdit* live, const QLineEdit* dead);

// A magnitude box's name in an error, as the dialog labels it now: the
// caption of its load-set tab and its label, without the unit ("Vertical
// Live Load", with a Cd other than 1 "Vertical Load"; "Couple Live Load"
// for "Live Load (ft*lb)").
std::string magnitude_field(const QTabWidget* tabs, QWidget* page, const QLabel* label);

// A magnitude box's number on OK: the spec's own while the box shows what
// it was filled with, else what it shows, named in an error as labelled.
long double box_magnitude(const kept_numbers& kept, const QLineEdit* box, const QTabWidget* tabs, QWidget* page,
                          const QLabel* label);

#endif
