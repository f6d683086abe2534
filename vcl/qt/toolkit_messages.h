#ifndef VCL_QT_TOOLKIT_MESSAGES_H
#define VCL_QT_TOOLKIT_MESSAGES_H

// Keeps the toolkit's own diagnostics off standard error. Qt's debug,
// information and warning output (a missing runtime folder, a platform that
// cannot open a document or raise a window, size hints that an offscreen
// window cannot pass on, a display connection that broke) is meant for
// Qt's developers, not for the user, whose standard error carries only the
// program's own texts (the message boxes of a run without a display, which
// do not pass through Qt's message handler). Critical and fatal messages
// still reach the handler that was installed before (Qt's own: standard
// error), and a fatal one still ends the program.

namespace vcl {

// Installs the filter for the rest of the program; may be called before the
// application object exists, and more than once.
void quiet_toolkit_messages();

}  // namespace vcl

#endif
