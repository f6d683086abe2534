// TEMPORARY: the parts of the main window that wait for the painter, the
// joist files and the component library's dialogs.

#include <QFileInfo>
#include <QLabel>
#include <stdexcept>

#include "app/forms/frmMain.h"
#include "joist/brindlast.h"
#include "stdplus/state_manager.h"
#include "vcl/qt/convert.h"

void TformMain::PaintFramePaint(QObject*, QPainter&) {}
void TformMain::PaintFrameMouseMove(QObject*, Qt::KeyboardModifiers, int, int) {}
void TformMain::FitDrawing() {}
