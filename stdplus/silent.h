#ifndef STDPLUS_SILENT_H
#define STDPLUS_SILENT_H

// A quiet abort: leaves the current operation; the user interface shows
// nothing for it, as for any EAbort.

#include "vcl/SysUtils.h"

namespace stdplus {

class silent : public EAbort {
 public:
  silent() : EAbort() {}
};

}  // namespace stdplus

#endif
