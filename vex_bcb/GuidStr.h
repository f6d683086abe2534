#ifndef VEX_BCB_GUIDSTR_H
#define VEX_BCB_GUIDSTR_H

#include "vcl/AnsiString.h"

namespace vex_bcb {

// A new GUID as 38 characters: 32 upper-case hexadecimal digits in the
// groups 8-4-4-4-12, joined by hyphens, in braces.
AnsiString GuidStr();

}  // namespace vex_bcb

#endif
