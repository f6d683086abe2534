#ifndef APP_REPORT_REPORT_STORE_H
#define APP_REPORT_REPORT_STORE_H

// The composed report and how far the pages have printed it. Page 1
// replaces the lines and resets the index; every page advances the index by
// the lines it draws, so each page's body begins where the previous page's
// ended. A line too tall for a whole column is drawn in parts: the part
// counts its wrapped lines already drawn. All persist between pages (and
// between renderings).

#include <cstdint>
#include <vector>

#include "app/report/text_entry.h"

struct report_store {
  std::vector<text_entry> m_report_lines;
  // The first line not yet printed.
  std::int32_t m_report_line_index = 0;
  // The wrapped lines of that line already printed (0 for none).
  std::int32_t m_report_line_part = 0;
};

#endif
