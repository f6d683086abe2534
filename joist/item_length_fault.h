#ifndef JOIST_ITEM_LENGTH_FAULT_H
#define JOIST_ITEM_LENGTH_FAULT_H

// A length of a support, load or modification that is no length. The
// reader keeps such a text as it stands (a joist file gives texts); the
// joist refuses it where it first parses it, while its passes are built or
// analysed, and names the item that gave it, so that the designer can find
// it: its list and number as the joist file writes them, its kind, and, for
// a joist read from a file, the line of the file that gives the text, as an
// editor counts lines:
//   [Supports/0] (Simple Supports) Bearing "abc" is not a length: line 27
//   of the file "/home/me/floor.jdf"

#include <cstddef>
#include <string>
#include <string_view>

#include "joist/length_field.h"

namespace brindlast {

class brindlast;

// The error naming the item; still a length's error, so that those who take
// one (the main window's span rule) take it alike.
class item_length_fault : public stdplus::invalid_length_specification {
 public:
  using stdplus::invalid_length_specification::invalid_length_specification;
};

// The fault of the item at the index of the joist's list (Supports, Loads
// or Advanced), of the kind (its type id and name). The file's number of
// the item is the one named where the joist's file gives the text in an
// item of that kind (the joist keeps its modifications in their order, not
// always the file's); else the joist's own.
item_length_fault name_item(const brindlast& joist, std::string_view list, std::size_t index, int type_id,
                            const std::string& kind, const not_a_length_error& fault);

// Runs the work of the item of the joist's list; its length that is no
// length is named with the item (name_item). Costs nothing more while the
// work raises nothing.
template <class List, class Spec, class Work>
void naming_item(const brindlast& joist, std::string_view list_name, const List& list, const Spec& spec,
                 Work&& work) {
  try {
    work();
  } catch (const not_a_length_error& fault) {
    std::size_t index = 0;
    for (auto it = list.begin(); it != list.end() && *it != &spec; ++it) ++index;
    throw name_item(joist, list_name, index, spec.type_id(), spec.name(), fault);
  }
}

}  // namespace brindlast

#endif
