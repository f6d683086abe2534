/*
 * Turns a key press into the character code it types: named keys first, then Ctrl with a letter,
 * then the event's own text; Delete and code 127 give 0.
 */
#include "vcl/qt/key_char.h"

#include <QKeyEvent>

namespace vcl {

int key_char(const QKeyEvent& event) {
  const int key = event.key();
  switch (key) {
    case Qt::Key_Backspace: return 8;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return 9;
    case Qt::Key_Return:
    case Qt::Key_Enter: return 13;
    case Qt::Key_Escape: return 27;
    case Qt::Key_Delete: return 0;
    default: break;
  }
  const Qt::KeyboardModifiers mods = event.modifiers();
  // Ctrl+C gives 3 (Key_C minus Key_A is 2, plus 1); with Alt also held, the typed text decides
  // instead.
  if ((mods & Qt::ControlModifier) && !(mods & Qt::AltModifier) && key >= Qt::Key_A && key <= Qt::Key_Z)
    return key - Qt::Key_A + 1;
  const QString text = event.text();
  if (text.isEmpty()) return 0;
  const int c = text.at(0).unicode();
  return c == 127 ? 0 : c;
}

}  // namespace vcl
