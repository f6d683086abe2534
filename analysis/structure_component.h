#ifndef ANALYSIS_STRUCTURE_COMPONENT_H
#define ANALYSIS_STRUCTURE_COMPONENT_H

// An element that belongs to one structure::system and knows it.

#include "analysis/structure_element.h"
#include "stdplus/runtime_check.h"

namespace structure {

class component : public element {
 public:
  ~component() override = default;

  // Attaches the component to a system (not owned; null detaches).
  virtual void set_system(structure::system* the_system) { m_system = the_system; }

  // The system that holds the component; an unattached component fails the
  // consistency check.
  structure::system& system() {
    STDPLUS_RUNTIME_CHECK_AT(m_system, "analysis/structure_component", 29);
    return *m_system;
  }
  const structure::system& system() const {
    STDPLUS_RUNTIME_CHECK_AT(m_system, "analysis/structure_component", 35);
    return *m_system;
  }

 protected:
  component() = default;
  component(const component&) = default;
  component& operator=(const component&) = default;

  structure::system* m_system = nullptr;
};

}  // namespace structure

#endif
