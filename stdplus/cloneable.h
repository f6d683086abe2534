#ifndef STDPLUS_CLONEABLE_H
#define STDPLUS_CLONEABLE_H

// Polymorphic copying. A class names cloneable<itself> among its bases to
// offer clone() under its own type; a derived class that wants clone() to
// return its own type names cloneable<derived> again and overrides clone()
// once (the covariant override serves both bases):
//
//   class plate : public component, public stdplus::cloneable<plate> { ... };
//   class plate_tpi95 : public plate, public stdplus::cloneable<plate_tpi95> {
//     plate_tpi95* clone() const override { return new plate_tpi95(*this); }
//   };

#include <memory>

namespace stdplus {

// Names the class that a cloneable base is about.
template <class T>
class has_this_t {
 public:
  using this_t = T;
};

// Common tag of every cloneable base.
class cloneable_ultimate_base {};

template <class T>
class cloneable : public has_this_t<T>, public cloneable_ultimate_base {
 public:
  // A new copy of the object, owned by the caller.
  virtual T* clone() const = 0;

 protected:
  ~cloneable() = default;
};

// An owning pointer holding a clone of *p; null for null.
template <class T>
auto clone(const T* p) -> std::unique_ptr<std::remove_pointer_t<decltype(p->clone())>> {
  using result_t = std::remove_pointer_t<decltype(p->clone())>;
  return std::unique_ptr<result_t>(p ? p->clone() : nullptr);
}

}  // namespace stdplus

#endif
