#ifndef JOIST_FIND_POST_PROCESSOR_H
#define JOIST_FIND_POST_PROCESSOR_H

// The check of one kind in a pass: the first of the pass's checks, in list
// order, whose dynamic type is T or derives from it; null when there is
// none. The report, the concentrated-live-load scan and the plywood gusset
// look up the in-span, NDS, truss-plate and end-section checks with it.

#include "analysis/structure_system.h"

template <class T>
T* find_post_processor(structure::system& pass) {
  for (auto it = pass.post_processors_begin(); it != pass.post_processors_end(); ++it)
    if (T* found = dynamic_cast<T*>(*it)) return found;
  return nullptr;
}

template <class T>
const T* find_post_processor(const structure::system& pass) {
  for (auto it = pass.post_processors_begin(); it != pass.post_processors_end(); ++it)
    if (const T* found = dynamic_cast<const T*>(*it)) return found;
  return nullptr;
}

#endif
