#ifndef APP_FORMS_FLOAT_WINDOW_H
#define APP_FORMS_FLOAT_WINDOW_H

// What the two floating result windows share: the window kind, and the
// caption and value rows.

#include <QPoint>
#include <QString>
#include <optional>

class QCloseEvent;
class QLabel;
class QLineEdit;
class QVBoxLayout;
class QWidget;

// A tool window with a close box only, kept above owner (and only above
// owner: not above other programs' windows nor the program's dialogs).
void make_float_window(QWidget* window, QWidget* owner, const QString& caption);

// Moves the window (and makes it smaller, down to its minimum size, when it
// is larger than the screen) so that its frame lies wholly in the screen's
// available area.
void keep_on_screen(QWidget* window);
// keep_on_screen now, as the window shows, and again once the window system
// has framed it.
void keep_on_screen_as_shown(QWidget* window);

// Where a result window was when it was last hidden. The main window hides
// the result windows at every rebuild and shows them again after an
// analysis: shown again, a window opens where the user left it (kept on the
// screen). The place is handed to the window system with the window, as
// the program's own: a window manager places a window that is shown again
// without one as a new window, wherever its placement puts new windows.
class float_window_place {
 public:
  // From the window's hide event: remembers the place of its client area
  // (a place that does not depend on the window manager's frame).
  void hidden(const QWidget& window);
  // From the window's show event, before the window system shows it: back
  // to the place remembered, if any, then wholly on the screen
  // (keep_on_screen_as_shown).
  void shown(QWidget& window) const;

 private:
  std::optional<QPoint> m_place;
};

// Appends the label that tells why a result window shows no values,
// hidden; the window widens to show its text whole.
QLabel* add_note(QVBoxLayout* layout);

// Appends a caption and, under it, a read-only value box named name.
QLineEdit* add_value_row(QVBoxLayout* layout, const QString& caption, const char* name);

// True for a close that the user asked for (the close box, through the
// window system); false for the closes that the program makes, among them
// the application's close of every window as it ends.
bool closed_by_user(const QCloseEvent* event);

// The close of a result window: flips the main window's Display Node
// Outputs (node_window) or Display Member Outputs option, stores the new
// state in the settings and saves the file. Nothing happens without a main
// window.
void flip_output_option(bool node_window);

#endif
