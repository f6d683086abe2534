#ifndef JOIST_TEMPLATE_ELEMENT_COUNT_H
#define JOIST_TEMPLATE_ELEMENT_COUNT_H

// The limits of a template's size: no template that any joist has comes
// near them, and a document over them is refused as soon as it passes one,
// unread beyond. The reader counts as it makes the elements, and a save of
// an archive counts what it would write, so that a saved file always opens.

#include <stdexcept>
#include <string>
#include <string_view>

namespace brindlast {

// The most nodes and members a template may have, and elements of any kind
// and attributes in all: far beyond any joist (the longest template has 35
// nodes, 67 members, under 300 elements and 6,623 attributes), near enough
// that a hostile document is refused within a fraction of a second. Each
// attribute read costs about a microsecond (a given twice is set twice), so
// the attributes have a limit of their own: a document of one element that
// repeats an attribute to the largest file's size would take seconds.
inline constexpr unsigned long max_template_nodes = 10000;
inline constexpr unsigned long max_template_members = 10000;
inline constexpr unsigned long max_template_elements = 100000;
inline constexpr unsigned long max_template_attributes = 250000;

// A template with more of something than the limits above allow; the text
// says what, after the template's name: "has more nodes than any joist
// (over 10000)".
class template_limit_exceeded : public std::runtime_error {
 public:
  explicit template_limit_exceeded(const std::string& what);
};

// Counts a template's elements by tag, and its attributes, as they come, raising
// template_limit_exceeded as soon as one more than the limits allow comes.
class template_element_count {
 public:
  void add(std::string_view tag);
  // One attribute more.
  void add_attribute();

 private:
  unsigned long m_attributes = 0;
  unsigned long m_elements = 0;
  unsigned long m_nodes = 0;
  unsigned long m_members = 0;
};

}  // namespace brindlast

#endif
