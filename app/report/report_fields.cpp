#include "app/report/report_fields.h"

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"

namespace report_fields {

std::string fixed(long double value, int decimals) {
  row text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

std::string member_nodes(const structure::member& the_member) {
  row text;
  text << " [" << std::setw(2) << the_member.from_node().index() << "-" << std::setw(2)
       << the_member.to_node().index() << "] ";
  return text.str();
}

}  // namespace report_fields
