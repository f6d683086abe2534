#include "app/forms/cancel_show_manager.h"

#include "app/forms/frmMain.h"

// The constructor shows the main window's Cancel action and the destructor hides it; the window
// must outlive the guard.
cancel_show_manager::cancel_show_manager(TformMain* window) : m_window(window) { m_window->ShowCancelAction(); }

cancel_show_manager::~cancel_show_manager() { m_window->HideCancelAction(); }
