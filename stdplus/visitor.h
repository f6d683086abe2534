#ifndef STDPLUS_VISITOR_H
#define STDPLUS_VISITOR_H

// Acyclic visitor. A visitable class dispatches on its exact class: the
// visitor is asked (by a cross-cast) whether it also derives from
// visitor<C> (visitor<const C> for read-only visits); if not, the visitor's
// do_visit_unrecognized gets the host. Visited classes know nothing of the
// visitors, and a visitor handles only the classes it names.
//
// A concrete visitable class writes its dispatch in one line:
//
//   class node : public component {
//    ...
//    protected:
//     STDPLUS_VISITABLE()
//   };

#include <stdexcept>
#include <string>
#include <type_traits>

#include "stdplus/demangle.h"

namespace stdplus {

// Run-time type identity: the static type under which a visitor receives a
// host that it does not handle.
class has_rtti {
 public:
  virtual ~has_rtti() = default;
};

template <class R = void>
class base_visitor {
 public:
  virtual ~base_visitor() = default;

  // Called when the visitor has no visit for the host's exact class. The
  // default raises std::runtime_error naming both classes; a visitor that
  // passes over unknown hosts overrides both forms.
  virtual R do_visit_unrecognized(has_rtti& host) {
    throw std::runtime_error("do_visit_unrecognized( has_rtti& ). visitor-type=\"" +
                             type_name(typeid(*this)) + "\".  host-type=\"" +
                             type_name(typeid(host)) + "\".");
  }
  virtual R do_visit_unrecognized(const has_rtti& host) {
    throw std::runtime_error("do_visit_unrecognized( has_rtti const& ). visitor-type=\"" +
                             type_name(typeid(*this)) + "\".  host-type=\"" +
                             type_name(typeid(host)) + "\".");
  }
};

// The interface of a visitor that handles T (T may be const-qualified for
// read-only visits). A concrete visitor derives from one instance per class;
// the virtual base makes them share one base_visitor.
template <class T, class R = void>
class visitor : public virtual base_visitor<R> {
 public:
  virtual R visit(T& host) = 0;
  virtual ~visitor() = default;
};

template <class R = void>
class base_visitable : public has_rtti {
 public:
  virtual ~base_visitable() = default;
  virtual R accept(base_visitor<R>& v) { return do_accept(v); }
  virtual R accept(base_visitor<R>& v) const { return do_accept(v); }

 protected:
  virtual R do_accept(base_visitor<R>& v) = 0;
  virtual R do_accept(base_visitor<R>& v) const = 0;
};

// The dispatch of do_accept for a host of exact class C.
template <class C, class R>
inline R dispatch_accept(C& host, base_visitor<R>& v) {
  if (auto* typed = dynamic_cast<visitor<C, R>*>(&v)) return typed->visit(host);
  return v.do_visit_unrecognized(static_cast<has_rtti&>(host));
}

template <class C, class R>
inline R dispatch_accept(const C& host, base_visitor<R>& v) {
  if (auto* typed = dynamic_cast<visitor<const C, R>*>(&v)) return typed->visit(host);
  return v.do_visit_unrecognized(static_cast<const has_rtti&>(host));
}

}  // namespace stdplus

// Overrides both do_accept forms of the enclosing class with the exact-class
// dispatch. The class is taken from *this, so the line is the same in every
// class.
#define STDPLUS_VISITABLE()                                                         \
  void do_accept(::stdplus::base_visitor<void>& v) override {                       \
    ::stdplus::dispatch_accept<std::remove_reference_t<decltype(*this)>, void>(*this, v); \
  }                                                                                 \
  void do_accept(::stdplus::base_visitor<void>& v) const override {                 \
    ::stdplus::dispatch_accept<std::remove_cvref_t<decltype(*this)>, void>(*this, v); \
  }

#endif
