#ifndef VEX_BCB_GUARDED_H
#define VEX_BCB_GUARDED_H

// Exceptions never unwind through Qt's event dispatch: every slot and event
// handler body runs inside guarded, which shows an escaping exception with
// the error display and returns.
//
//   connect(btnOk, &QPushButton::clicked, this, [this] {
//     vex_bcb::guarded([&] { btnOkClick(); });
//   });

#include <exception>
#include <type_traits>
#include <utility>

#include "vcl/qt/show_exception.h"

namespace vex_bcb {

// Runs body; answers true when it ran to its end, false when it threw (the
// exception has been shown then).
template <class Body>
bool guarded(Body&& body) {
  try {
    std::forward<Body>(body)();
    return true;
  } catch (...) {
    vcl::show_exception(std::current_exception());
    return false;
  }
}

namespace detail {

// Calls f with args when it takes them, else with none. A function of its
// own: an "if constexpr" on the arguments of a generic lambda, written in a
// lambda nested in it, is not discarded by every compiler.
template <class F, class... Args>
void call_slot(F& f, Args&&... args) {
  if constexpr (std::is_invocable_v<F&, Args...>)
    f(std::forward<Args>(args)...);
  else
    f();
}

}  // namespace detail

// A slot for connect(): calls f inside guarded, with the signal's arguments
// when f takes them, else with none.
template <class F>
auto guarded_slot(F f) {
  return [f = std::move(f)](auto&&... args) mutable {
    guarded([&] { detail::call_slot(f, std::forward<decltype(args)>(args)...); });
  };
}

}  // namespace vex_bcb

#endif
