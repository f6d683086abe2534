#ifndef APP_DIALOGS_DIALOG_HOOKS_H
#define APP_DIALOGS_DIALOG_HOOKS_H

// Makes every dialog of this library the edit hook of its spec kind
// (joist/edit_hooks.h): the five supports, the four loads, and the gusset,
// multiple ply, double member, missing member, missing web, custom design
// consideration, duration factor and deflection criteria modifications.
// The flip, the full trim and the file-name consideration take no input;
// the concentrated-live-load scan's dialog is registered by the analysis
// windows.

void register_dialog_hooks();

#endif
