/*
 * Constructors of the failure kinds. Each stores its message and reported flag; node failures also
 * store the node's index and ratio, and member failures the member's index, position and ratio.
 * Indexes are copied at construction, so a failure keeps no reference to the node or member.
 */
#include "analysis/structure_failures.h"

#include <utility>

#include "analysis/structure_member.h"
#include "analysis/structure_node.h"

namespace structure {

failure::failure(std::string message, bool reported)
    : m_message(std::move(message)), m_reported(reported) {}

// Node failures, and the plate kinds built on them, are always reported.
node_failure::node_failure(const node& the_node, long double ratio, std::string message)
    : failure(std::move(message), true), m_node_index(the_node.index()), m_ratio(ratio) {}

plate_failure::plate_failure(const node& the_node, long double ratio, std::string message)
    : node_failure(the_node, ratio, std::move(message)) {}

splice_plate_failure::splice_plate_failure(const node& the_node, long double ratio,
                                           std::string message)
    : node_failure(the_node, ratio, std::move(message)) {}

member_failure::member_failure(const member& the_member, std::string message)
    : failure(std::move(message), true),
      m_member_index(the_member.index()),
      m_local_x(-1.0L),
      m_ratio(0.0L) {}

member_failure::member_failure(const member& the_member, long double local_x, long double ratio,
                               std::string message, bool reported)
    : failure(std::move(message), reported),
      m_member_index(the_member.index()),
      m_local_x(local_x),
      m_ratio(ratio) {}

// Unlike node failures, the caller chooses whether a live-load failure is reported.
cll_failure::cll_failure(std::string message, bool reported)
    : failure(std::move(message), reported) {}

}  // namespace structure
