/*
 * Compares two modifications by their order() values, the smaller one first.
 */
#include "joist/advanced_order.h"

#include "joist/advanced_spec.h"

namespace brindlast {

bool advanced_order::operator()(const advanced_spec* a, const advanced_spec* b) const {
  return a->order() < b->order();
}

}  // namespace brindlast
