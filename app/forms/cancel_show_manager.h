#ifndef APP_FORMS_CANCEL_SHOW_MANAGER_H
#define APP_FORMS_CANCEL_SHOW_MANAGER_H

// Scope guard: the main window's Cancel action is visible for its life and
// hidden again when it ends, also by an exception.

class TformMain;

class cancel_show_manager {
 public:
  explicit cancel_show_manager(TformMain* window);
  ~cancel_show_manager();
  cancel_show_manager(const cancel_show_manager&) = delete;
  cancel_show_manager& operator=(const cancel_show_manager&) = delete;

 private:
  TformMain* m_window;  // not owned
};

#endif
