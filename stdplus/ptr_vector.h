#ifndef STDPLUS_PTR_VECTOR_H
#define STDPLUS_PTR_VECTOR_H

// Owning vector of polymorphic objects: elements are never null, each is
// deleted exactly once (when erased or with the vector), and a copy holds
// clones of the elements in the same order.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

#include "stdplus/cloneable.h"

namespace stdplus {

template <class T>
class ptr_vector {
  using storage = std::vector<T*>;

 public:
  using value_type = T*;
  using size_type = std::size_t;
  // Iteration is over the element pointers. The pointers may be reordered
  // (sorted, swapped) through the mutable iterators but not replaced.
  using iterator = typename storage::iterator;
  using const_iterator = typename storage::const_iterator;

  ptr_vector() = default;

  ptr_vector(const ptr_vector& other) {
    m_elements.reserve(other.m_elements.size());
    try {
      for (const T* p : other.m_elements) {
        std::unique_ptr<T> copy(p->clone());
        m_elements.push_back(copy.get());
        copy.release();
      }
    } catch (...) {
      destroy_all();
      throw;
    }
  }
  ptr_vector(ptr_vector&& other) noexcept : m_elements(std::move(other.m_elements)) {
    other.m_elements.clear();
  }

  ptr_vector& operator=(const ptr_vector& other) {
    if (this != &other) {
      ptr_vector copy(other);
      swap(copy);
    }
    return *this;
  }
  ptr_vector& operator=(ptr_vector&& other) noexcept {
    if (this != &other) {
      destroy_all();
      m_elements.swap(other.m_elements);
    }
    return *this;
  }

  ~ptr_vector() { destroy_all(); }

  void swap(ptr_vector& other) noexcept { m_elements.swap(other.m_elements); }

  // Takes the object; if appending fails, the owning pointer still destroys it.
  template <class U>
  void push_back(std::unique_ptr<U> p) {
    m_elements.push_back(p.get());
    p.release();
  }

  // Takes the object into the place before position; if inserting fails,
  // the owning pointer still destroys it.
  template <class U>
  iterator insert(const_iterator position, std::unique_ptr<U> p) {
    const iterator inserted = m_elements.insert(position, p.get());
    p.release();
    return inserted;
  }

  // Destroys the element, then closes the gap keeping the order of the rest.
  iterator erase(const_iterator position) {
    delete *position;
    return m_elements.erase(position);
  }
  void erase(size_type index) { erase(m_elements.cbegin() + static_cast<std::ptrdiff_t>(index)); }

  // Destroys every element.
  void clear() noexcept { destroy_all(); }

  size_type size() const noexcept { return m_elements.size(); }
  bool empty() const noexcept { return m_elements.empty(); }

  T* operator[](size_type index) const noexcept { return m_elements[index]; }

  iterator begin() noexcept { return m_elements.begin(); }
  iterator end() noexcept { return m_elements.end(); }
  const_iterator begin() const noexcept { return m_elements.begin(); }
  const_iterator end() const noexcept { return m_elements.end(); }

 private:
  void destroy_all() noexcept {
    for (T* p : m_elements) delete p;
    m_elements.clear();
  }

  storage m_elements;
};

}  // namespace stdplus

#endif
