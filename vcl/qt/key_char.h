#ifndef VCL_QT_KEY_CHAR_H
#define VCL_QT_KEY_CHAR_H

class QKeyEvent;

namespace vcl {

// The character that a key press types, as the platform's key-press event
// gives it: Backspace 8, Tab 9, Enter 13, Escape 27, Ctrl with a letter the
// control code 1 to 26, otherwise the typed character's code; 0 when the
// key types nothing (arrows, Delete, function keys, modifiers alone).
int key_char(const QKeyEvent& event);

}  // namespace vcl

#endif
