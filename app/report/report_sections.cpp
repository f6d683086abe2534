/*
 * Turns a pass's failure list and design messages into report lines, appended to the vector passed
 * to the constructor. Failures are read in one walk over the range. Ordinary failures are appended
 * as they come, and only the largest member failure and the largest plate failure are held back
 * for the end. Design messages are read in ten walks, one per priority, so a message's place
 * depends on its priority first and its list order second.
 */
#include "app/report/report_sections.h"

#include "analysis/structure_failures.h"
#include "app/report/report_fields.h"

namespace {

using report_fields::line_size;

TFontStyles bold_italic() {
  TFontStyles style;
  style << fsBold << fsItalic;
  return style;
}

text_entry failure_line(const std::string& text) {
  return text_entry(text, TFontStyles(), line_size).set_color(clRed);
}

}  // namespace

void report_sections::PrintFailures(const std::string& title, failure_iterator first,
                                    failure_iterator last) {
  if (first == last) return;
  // The title goes in once the range is non-empty, even if no failure in it is reported, so a list
  // of only unreported failures prints a bare title.
  m_lines.push_back(text_entry(title, TFontStyles(), line_size).set_heading(true));

  long double member_ratio = 0;
  std::string member_text;
  long double plate_ratio = 0;
  std::string plate_text;
  for (auto it = first; it != last; ++it) {
    const structure::failure& f = **it;
    if (!f.reported()) continue;
    if (const auto* mf = dynamic_cast<const structure::member_failure*>(&f)) {
      if (mf->ratio() >= member_ratio) {
        member_ratio = mf->ratio();
        // The local x in the general notation of six significant digits.
        report_fields::row text;
        // Built only when this failure becomes the new maximum, so earlier, smaller member
        // failures cost one compare each and leave no text.
        text << "Member " << mf->member_index() << " local x:" << mf->local_x() << " "
             << mf->message();
        member_text = text.str();
      }
    } else if (const auto* pf = dynamic_cast<const structure::plate_failure*>(&f)) {
      if (pf->ratio() >= plate_ratio) {
        plate_ratio = pf->ratio();
        plate_text = pf->message();
      }
    } else {
      // Other failure kinds print at once, so they come before the member and plate lines.
      m_lines.push_back(failure_line(f.message()));
    }
  }
  if (!member_text.empty()) m_lines.push_back(failure_line(member_text));
  // A plate failure whose message is empty leaves plate_text empty and prints nothing.
  if (!plate_text.empty()) m_lines.push_back(failure_line(plate_text));
}

void report_sections::PrintDesignConsiderations(const std::string& title, message_iterator first,
                                                message_iterator last) {
  if (first == last) return;
  m_lines.push_back(text_entry(title, bold_italic(), line_size).set_heading(true));
  for (int priority = 0; priority <= 9; ++priority)
    PrintDesignConsiderationsOfPriority(first, last, priority);
}

void report_sections::PrintDesignConsiderationsOfPriority(message_iterator first,
                                                          message_iterator last, int priority) {
  for (auto it = first; it != last; ++it) {
    // The key is compared as a signed char, so a key whose signed-char value lies outside 0 to 9
    // is never printed.
    if (static_cast<int>(static_cast<signed char>(it->first)) != priority) continue;
    // Any occurrence of WARNING counts, wherever it stands in the message.
    const bool warning = it->second.find("WARNING") != std::string::npos;
    m_lines.emplace_back(it->second, warning ? bold_italic() : TFontStyles(), line_size);
  }
}
