#ifndef APP_FORMS_FOREACHCHILDCONTROL_H
#define APP_FORMS_FOREACHCHILDCONTROL_H

#include <functional>

class QWidget;

// Calls f once for each direct child control of the control, in the order
// of its children. Child windows (dialogs, menus, tool windows) are no
// controls of it and are skipped.
void ForEachChildControl(QWidget* control, const std::function<void(QWidget*)>& f);

#endif
