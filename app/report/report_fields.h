#ifndef APP_REPORT_REPORT_FIELDS_H
#define APP_REPORT_REPORT_FIELDS_H

// Field helpers of the report's rows. Every row is built in a fresh stream,
// so no width or precision carries over from one row to the next; numbers
// use the classic locale (a point, no grouping).

#include <iomanip>
#include <ostream>
#include <sstream>
#include <string>

namespace structure {
class member;
}

namespace report_fields {

// The size in points of the report's plain lines, headings and rows.
inline constexpr float line_size = 8.0f;

// The value in fixed-point notation with the decimals, rounded to nearest,
// at its natural width (a wider field pads it with setw).
std::string fixed(long double value, int decimals);

// " [" + start node index in width 2 + "-" + end node index in width 2 + "] ",
// written straight into the row: text << member_nodes(m).
class member_nodes {
 public:
  explicit member_nodes(const structure::member& the_member) : m_member(the_member) {}
  friend std::ostream& operator<<(std::ostream& out, const member_nodes& nodes);

 private:
  const structure::member& m_member;
};

// A stream for one row: classic locale.
class row : public std::ostringstream {
 public:
  row() { imbue(std::locale::classic()); }
};

}  // namespace report_fields

#endif
