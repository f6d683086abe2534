/*
 * Raises template_limit_exceeded the moment one of four running counts passes its limit. The
 * template reader calls add for each element it makes and add_attribute for each attribute it
 * reads, so an oversized document is refused partway through.
 */
#include "joist/template_element_count.h"

#include <string>

namespace brindlast {

template_limit_exceeded::template_limit_exceeded(const std::string& what)
    : std::runtime_error(what) {}

void template_element_count::add(std::string_view tag) {
  // The count is raised before the compare, so exactly max_template_elements elements pass and the
  // next one throws. A node or member also counts here, and this check comes before its own.
  if (++m_elements > max_template_elements)
    throw template_limit_exceeded("has more elements than any joist's template (over " +
                                  std::to_string(max_template_elements) + ")");
  if (tag == "node" && ++m_nodes > max_template_nodes)
    throw template_limit_exceeded("has more nodes than any joist (over " + std::to_string(max_template_nodes) +
                                  ")");
  if (tag == "member" && ++m_members > max_template_members)
    throw template_limit_exceeded("has more members than any joist (over " +
                                  std::to_string(max_template_members) + ")");
}

void template_element_count::add_attribute() {
  if (++m_attributes > max_template_attributes)
    throw template_limit_exceeded("has more attributes than any joist's template (over " +
                                  std::to_string(max_template_attributes) + ")");
}

}  // namespace brindlast
