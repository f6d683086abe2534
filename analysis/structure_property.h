#ifndef ANALYSIS_STRUCTURE_PROPERTY_H
#define ANALYSIS_STRUCTURE_PROPERTY_H

// Accessors of a stored model property. Every property has a getter of its
// own name and a setter "set_" + name; the _REF forms add a non-const getter
// returning a reference, for code that updates the value in place. The
// property name is also the element's XML attribute name. Used inside a
// public section; the field itself is m_ + name.

#include <string>
#include <utility>

#define STRUCTURE_PROPERTY(type, name)                    \
  type name() const noexcept { return m_##name; }         \
  void set_##name(type value) noexcept { m_##name = value; }

#define STRUCTURE_PROPERTY_REF(type, name) \
  STRUCTURE_PROPERTY(type, name)           \
  type& name() noexcept { return m_##name; }

// Text properties: the setter takes its argument by value and moves it in;
// the const getter returns a copy, so a caller's text never changes or
// dangles when the object is later renamed or destroyed.
#define STRUCTURE_TEXT_PROPERTY(name)                                   \
  std::string name() const { return m_##name; }                         \
  void set_##name(std::string value) { m_##name = std::move(value); }

#define STRUCTURE_TEXT_PROPERTY_REF(name) \
  STRUCTURE_TEXT_PROPERTY(name)           \
  std::string& name() noexcept { return m_##name; }

#endif
