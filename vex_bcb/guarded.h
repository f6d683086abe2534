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

// A slot for connect(): calls f inside guarded, with the signal's arguments
// when f takes them, else with none.
template <class F>
auto guarded_slot(F f) {
  return [f = std::move(f)](auto&&... args) mutable {
    guarded([&] {
      if constexpr (std::is_invocable_v<F&, decltype(args)...>)
        f(std::forward<decltype(args)>(args)...);
      else
        f();
    });
  };
}

}  // namespace vex_bcb

#endif
