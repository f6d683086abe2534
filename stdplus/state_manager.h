#ifndef STDPLUS_STATE_MANAGER_H
#define STDPLUS_STATE_MANAGER_H

// Scope guard: sets a variable for the life of the guard and writes the saved
// value back when the scope is left, also by an exception.

#include <utility>

namespace stdplus {

template <class T>
class state_manager {
 public:
  state_manager(T& variable, const T& new_value) : m_variable(variable), m_saved(variable) {
    m_variable = new_value;
  }
  ~state_manager() { m_variable = std::move(m_saved); }

  state_manager(const state_manager&) = delete;
  state_manager& operator=(const state_manager&) = delete;

 private:
  T& m_variable;
  T m_saved;
};

}  // namespace stdplus

#endif
