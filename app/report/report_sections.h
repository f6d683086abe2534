#ifndef APP_REPORT_REPORT_SECTIONS_H
#define APP_REPORT_REPORT_SECTIONS_H

// The report's failure list and design considerations of one pass,
// appended as lines of 8 points to a report. They only append: nothing is
// drawn, nothing in the model changes.

#include <vector>

#include "analysis/structure_system.h"
#include "app/report/text_entry.h"

class report_sections {
 public:
  using failure_iterator = structure::system::failure_list::const_iterator;
  using message_iterator = structure::system::message_list::const_iterator;

  explicit report_sections(std::vector<text_entry>& lines) : m_lines(lines) {}

  // Nothing for an empty list. Otherwise the title (a heading), then in list
  // order every reported failure that is neither a member nor a plate
  // failure, then the reported member failure of the largest ratio and the
  // reported plate failure of the largest ratio (the last of equals wins;
  // ratios below 0 never print), all in red.
  void PrintFailures(const std::string& title, failure_iterator first, failure_iterator last);
  // Nothing for an empty list. Otherwise the title (bold italic heading),
  // then the messages of priority 0 to 9, each priority in insertion order.
  void PrintDesignConsiderations(const std::string& title, message_iterator first,
                                 message_iterator last);
  // The messages of one priority, in insertion order; those containing
  // "WARNING" bold italic.
  void PrintDesignConsiderationsOfPriority(message_iterator first, message_iterator last,
                                           int priority);

 private:
  std::vector<text_entry>& m_lines;
};

#endif
