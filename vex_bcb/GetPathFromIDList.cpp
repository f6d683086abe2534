/*
 * Turns a folder-view index into a path only when the index is valid and its model is a
 * QFileSystemModel; otherwise the one-argument form raises and the two-argument form returns the
 * fallback.
 */
#include "vex_bcb/GetPathFromIDList.h"

#include <QFileSystemModel>
#include <QModelIndex>

#include "vcl/SysUtils.h"
#include "vcl/qt/convert.h"

namespace vex_bcb {

namespace {

const QFileSystemModel* file_system_of(const QModelIndex& item) {
  return item.isValid() ? qobject_cast<const QFileSystemModel*>(item.model()) : nullptr;
}

}  // namespace

AnsiString GetPathFromIDList(const QModelIndex& item) {
  const QFileSystemModel* model = file_system_of(item);
  if (!model) throw Exception("Pidl is not a path.");
  return vcl::to_AnsiString(model->filePath(item));
}

AnsiString GetPathFromIDList(const QModelIndex& item, const AnsiString& fallback) {
  // Checking first means the fallback needs no raised and caught exception.
  return file_system_of(item) ? GetPathFromIDList(item) : fallback;
}

}  // namespace vex_bcb
