/*
 * Formats a fresh random QUuid in braces, then upper-cases its hex digits.
 */
#include "vex_bcb/GuidStr.h"

#include <QUuid>

#include "vcl/qt/convert.h"

namespace vex_bcb {

AnsiString GuidStr() { return vcl::to_AnsiString(QUuid::createUuid().toString(QUuid::WithBraces).toUpper()); }

}  // namespace vex_bcb
