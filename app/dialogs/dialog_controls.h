#ifndef APP_DIALOGS_DIALOG_CONTROLS_H
#define APP_DIALOGS_DIALOG_CONTROLS_H

// The controls of the spec dialogs, made with their object names, and the
// rows that stack them.

#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace vex_bcb {
class TAlignedButton;
class TVexLengthEdit;
}  // namespace vex_bcb

QLabel* make_label(const char* name, const QString& caption);
QLineEdit* make_edit(const char* name);
// A length edit holding "0".
vex_bcb::TVexLengthEdit* make_length_edit(const char* name);
// A drop-down list with the items, the item index chosen.
QComboBox* make_list(const char* name, const QStringList& items, int index);
// "From Left", "From Right" and "Bottom Chord", "Top Chord".
QStringList end_items();
QStringList chord_items();
// The editable bearing box: 1.75", 3.5", 5.5", 7.25", showing 1.75".
QComboBox* make_bearing_box(const char* name);
QCheckBox* make_check(const char* name, const QString& caption);
QRadioButton* make_radio(const char* name, const QString& caption);
vex_bcb::TAlignedButton* make_button(const char* name, const QString& caption);

// Runs handler (inside the error display) when the user picks an item of
// the editable box or types into it, never when the program sets its text.
// The box lets a value given to it go first (given_value.h).
void on_user_edit(QComboBox* box, std::function<void()> handler);

// A row of controls side by side, 5 pixels apart; a null entry is a
// stretch.
QWidget* make_row(std::initializer_list<QWidget*> controls);
// A label at the left (at least label_width wide) and a control filling
// the rest.
QWidget* labelled(QWidget* label, QWidget* control, int label_width = 90);

#endif
