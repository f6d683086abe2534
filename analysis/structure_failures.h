#ifndef ANALYSIS_STRUCTURE_FAILURES_H
#define ANALYSIS_STRUCTURE_FAILURES_H

// One design check that a solved pass does not satisfy. Failures are not
// model elements: no visitor dispatch, no system link. A system stores a
// clone of each failure it is given.

#include <cstdint>
#include <string>

#include "stdplus/cloneable.h"

namespace structure {

class node;
class member;

class failure : public stdplus::cloneable<failure> {
 public:
  failure* clone() const override = 0;
  virtual ~failure() = default;

  std::string message() const { return m_message; }
  // Only reported failures are listed and logged; the drawing marks all.
  bool reported() const noexcept { return m_reported; }
  void set_reported(bool reported) noexcept { m_reported = reported; }

 protected:
  failure(std::string message, bool reported);
  failure(const failure&) = default;
  failure& operator=(const failure&) = default;

 private:
  std::string m_message;
  bool m_reported;
};

// A failure at a node; reported from the start.
class node_failure : public failure {
 public:
  node_failure(const node& the_node, long double ratio, std::string message);
  node_failure* clone() const override { return new node_failure(*this); }

  std::uint32_t node_index() const noexcept { return m_node_index; }
  long double ratio() const noexcept { return m_ratio; }

 private:
  std::uint32_t m_node_index;
  long double m_ratio;
};

// The node's truss plate failed.
class plate_failure : public node_failure {
 public:
  plate_failure(const node& the_node, long double ratio, std::string message);
  plate_failure* clone() const override { return new plate_failure(*this); }
};

// The node's splice plate failed.
class splice_plate_failure : public node_failure {
 public:
  splice_plate_failure(const node& the_node, long double ratio, std::string message);
  splice_plate_failure* clone() const override { return new splice_plate_failure(*this); }
};

// A failure of a member, at a distance from its start node (-1 for none).
class member_failure : public failure {
 public:
  // No position (local x -1, ratio 0); reported.
  member_failure(const member& the_member, std::string message);
  member_failure(const member& the_member, long double local_x, long double ratio,
                 std::string message, bool reported);
  member_failure* clone() const override { return new member_failure(*this); }

  std::uint32_t member_index() const noexcept { return m_member_index; }
  long double local_x() const noexcept { return m_local_x; }
  long double ratio() const noexcept { return m_ratio; }

 private:
  std::uint32_t m_member_index;
  long double m_local_x;
  long double m_ratio;
};

// The concentrated-live-load scan failed.
class cll_failure : public failure {
 public:
  cll_failure(std::string message, bool reported);
  cll_failure* clone() const override { return new cll_failure(*this); }
};

}  // namespace structure

#endif
