#ifndef VEX_BCB_GETPATHFROMIDLIST_H
#define VEX_BCB_GETPATHFROMIDLIST_H

// The file-system path of an item that a folder view shows. An item stands
// for a file-system object when it is a valid index of a QFileSystemModel;
// anything else (no item, an item of another model) has no path.

#include "vcl/AnsiString.h"

class QModelIndex;

namespace vex_bcb {

// The item's path; raises Exception "Pidl is not a path." when the item
// names no file-system object.
AnsiString GetPathFromIDList(const QModelIndex& item);
// The item's path, or fallback when it names no file-system object.
AnsiString GetPathFromIDList(const QModelIndex& item, const AnsiString& fallback);

}  // namespace vex_bcb

#endif
