#ifndef JOIST_ADVANCED_ORDER_H
#define JOIST_ADVANCED_ORDER_H

// The order of the joist's advanced modifications: ascending application
// order. Used with a stable sort, so equal orders keep insertion order.

namespace brindlast {

class advanced_spec;

struct advanced_order {
  bool operator()(const advanced_spec* a, const advanced_spec* b) const;
};

}  // namespace brindlast

#endif
