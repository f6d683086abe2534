/*
 * Formats numbers and member node pairs as report fields, writing each through a classic-locale
 * row stream.
 */
#include "app/report/report_fields.h"

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"

namespace report_fields {

std::string fixed(long double value, int decimals) {
  row text;
  text << std::fixed << std::setprecision(decimals) << value;
  return text.str();
}

// A member from node 3 to node 12 writes " [ 3-12] ".
std::ostream& operator<<(std::ostream& out, const member_nodes& nodes) {
  return out << " [" << std::setw(2) << nodes.m_member.from_node().index() << "-" << std::setw(2)
             << nodes.m_member.to_node().index() << "] ";
}

}  // namespace report_fields
