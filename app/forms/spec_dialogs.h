#ifndef APP_FORMS_SPEC_DIALOGS_H
#define APP_FORMS_SPEC_DIALOGS_H

// The user interface's side of the specs' edit operations: registers the
// dialog of every spec kind that has one as its edit hook
// (joist/edit_hooks.h). A kind without a registered dialog answers false
// to edit, so nothing is added or changed.

void register_spec_dialogs();

#endif
