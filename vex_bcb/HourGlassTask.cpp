#include "vex_bcb/HourGlassTask.h"

#include <QCursor>
#include <QGuiApplication>

namespace vex_bcb {

// The application's override-cursor stack keeps the cursors to go back to.
HourGlassTask::HourGlassTask() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }

HourGlassTask::~HourGlassTask() { QGuiApplication::restoreOverrideCursor(); }

}  // namespace vex_bcb
