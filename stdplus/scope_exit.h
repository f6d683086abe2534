#ifndef STDPLUS_SCOPE_EXIT_H
#define STDPLUS_SCOPE_EXIT_H

// Scope guard: runs its action when the scope is left, also by an
// exception. The action must not throw (it runs in a destructor).
//
//   const stdplus::scope_exit close_file([fd] { ::close(fd); });

#include <utility>

namespace stdplus {

template <class Action>
class scope_exit {
 public:
  explicit scope_exit(Action action) : m_action(std::move(action)) {}
  ~scope_exit() { m_action(); }

  scope_exit(const scope_exit&) = delete;
  scope_exit& operator=(const scope_exit&) = delete;

 private:
  Action m_action;
};

}  // namespace stdplus

#endif
