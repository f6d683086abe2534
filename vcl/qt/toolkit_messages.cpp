/*
 * Installs a handler that drops Qt's debug, info and warning messages and passes the others to the
 * handler that was installed before it.
 */
#include "vcl/qt/toolkit_messages.h"

#include <QtGlobal>

namespace vcl {

namespace {

QtMessageHandler previous_handler = nullptr;

void filter(QtMsgType type, const QMessageLogContext& context, const QString& text) {
  if (type == QtDebugMsg || type == QtInfoMsg || type == QtWarningMsg) return;
  if (previous_handler) previous_handler(type, context, text);
}

}  // namespace

void quiet_toolkit_messages() {
  const QtMessageHandler previous = qInstallMessageHandler(filter);
  // A repeated call gets filter back as the previous handler; keeping that would make filter call
  // itself without end.
  if (previous != filter) previous_handler = previous;
}

}  // namespace vcl
