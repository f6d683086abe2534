#ifndef STDPLUS_WINDOWS_AUTO_INTERFACE_H
#define STDPLUS_WINDOWS_AUTO_INTERFACE_H

// Holds one reference-counted interface pointer (anything with AddRef and
// Release): copying adds a reference, resetting or destroying releases the
// held one. Iid names the interface; it is only part of the type.

#include <utility>

namespace stdplus::windows {

template <typename Interface, const void* Iid = nullptr>
class auto_interface {
 public:
  auto_interface() = default;
  // Takes over the caller's reference.
  explicit auto_interface(Interface* pointer) : m_pointer(pointer) {}
  auto_interface(const auto_interface& other) : m_pointer(other.m_pointer) {
    if (m_pointer) m_pointer->AddRef();
  }
  auto_interface& operator=(const auto_interface& other) {
    if (this != &other) {
      if (other.m_pointer) other.m_pointer->AddRef();
      reset(other.m_pointer);
    }
    return *this;
  }
  ~auto_interface() { reset(); }

  // Releases the held pointer and takes over the caller's reference to the new one.
  void reset(Interface* pointer = nullptr) {
    Interface* old = std::exchange(m_pointer, pointer);
    if (old) old->Release();
  }

  Interface* get() const { return m_pointer; }
  Interface* operator->() const { return m_pointer; }
  explicit operator bool() const { return m_pointer != nullptr; }

 private:
  Interface* m_pointer = nullptr;
};

}  // namespace stdplus::windows

#endif
