#ifndef VEX_BCB_ENABLEDMANAGER_H
#define VEX_BCB_ENABLEDMANAGER_H

// Scope guard: sets a control's (or an action's) enabled state for the
// scope and puts the former state back when it is left, also by an
// exception. Control is any class with isEnabled() and setEnabled(bool), as
// widgets and actions have.

namespace vex_bcb {

template <class Control>
class EnabledManager {
 public:
  EnabledManager(Control* control, bool enabled) : m_control(control), m_saved(control->isEnabled()) {
    m_control->setEnabled(enabled);
  }
  ~EnabledManager() { m_control->setEnabled(m_saved); }
  EnabledManager(const EnabledManager&) = delete;
  EnabledManager& operator=(const EnabledManager&) = delete;

 private:
  Control* m_control;
  bool m_saved;
};

}  // namespace vex_bcb

#endif
