#ifndef STDPLUS_CLONE_PTR_H
#define STDPLUS_CLONE_PTR_H

// Owning pointer to a polymorphic object that copies by cloning.

#include <memory>
#include <utility>

#include "stdplus/cloneable.h"

namespace stdplus {

template <class T>
class clone_ptr {
 public:
  using element_type = T;

  // Takes ownership of p (null allowed).
  explicit clone_ptr(T* p = nullptr) noexcept : m_ptr(p) {}
  template <class U>
  clone_ptr(std::unique_ptr<U> p) noexcept : m_ptr(p.release()) {}

  clone_ptr(const clone_ptr& other) : m_ptr(stdplus::clone(other.m_ptr).release()) {}
  clone_ptr(clone_ptr&& other) noexcept : m_ptr(std::exchange(other.m_ptr, nullptr)) {}

  // Clones first, so a failing clone leaves this unchanged. Assigning to
  // itself leaves it holding a fresh clone.
  clone_ptr& operator=(const clone_ptr& other) {
    T* copy = stdplus::clone(other.m_ptr).release();
    if (copy != m_ptr) {
      delete m_ptr;
      m_ptr = copy;
    }
    return *this;
  }
  clone_ptr& operator=(clone_ptr&& other) noexcept {
    if (this != &other) {
      delete m_ptr;
      m_ptr = std::exchange(other.m_ptr, nullptr);
    }
    return *this;
  }

  ~clone_ptr() { delete m_ptr; }

  // Destroys the held object and takes ownership of p.
  void reset(T* p = nullptr) noexcept {
    if (p != m_ptr) {
      delete m_ptr;
      m_ptr = p;
    }
  }
  // Gives up ownership.
  T* release() noexcept { return std::exchange(m_ptr, nullptr); }

  T* get() const noexcept { return m_ptr; }
  T& operator*() const noexcept { return *m_ptr; }
  T* operator->() const noexcept { return m_ptr; }
  explicit operator bool() const noexcept { return m_ptr != nullptr; }

 private:
  T* m_ptr;
};

}  // namespace stdplus

#endif
