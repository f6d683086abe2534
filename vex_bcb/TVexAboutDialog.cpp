/*
 * Builds a fresh about form for each Execute, fills it from the running executable's version
 * information and the stored picture, and runs it modally. The unique_ptr destroys the form when
 * Execute returns or throws.
 */
#include "vex_bcb/TVexAboutDialog.h"

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <memory>

#include "stdplus/windows/version_info.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TvexfrmAboutDlg.h"

TVexAboutDialog::TVexAboutDialog(QObject* owner) : QObject(owner) {}

TVexAboutDialog::~TVexAboutDialog() = default;

void TVexAboutDialog::Execute() {
  const auto form = std::make_unique<TvexfrmAboutDlg>(QApplication::activeWindow());
  const stdplus::windows::version_info info(QFile::encodeName(vcl::exe_name()).toStdString());
  form->ShowVersionInfo(info);
  form->Image->setPixmap(FPicture);
  vcl::exec_modal(*form);
}
