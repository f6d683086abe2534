#ifndef VEX_BCB_STRINGSUPDATER_H
#define VEX_BCB_STRINGSUPDATER_H

// Brackets changes to a string list with BeginUpdate and EndUpdate, so a
// visible list repaints once when the changes are done, also on an exception.

#include "vcl/Classes.h"

class TStringsUpdater : public TObject {
 public:
  explicit TStringsUpdater(TStrings* strings) : m_strings(strings) {
    if (m_strings) m_strings->BeginUpdate();
  }
  ~TStringsUpdater() override {
    if (m_strings) m_strings->EndUpdate();
  }
  TStringsUpdater(const TStringsUpdater&) = delete;
  TStringsUpdater& operator=(const TStringsUpdater&) = delete;

 private:
  TStrings* m_strings;  // not owned
};

#endif
