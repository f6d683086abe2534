// The program's entry: registers the spec kinds and their dialogs, makes
// the application and the main window, and runs the event loop.

#include <exception>

#include "app/forms/frmMain.h"
#include "app/forms/spec_dialogs.h"
#include "joist/register_spec_types.h"
#include "stdplus/retain_freed_memory.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/show_exception.h"
#include "vex_bcb/TranslateCppException.h"

void RegisterSpecTypes() {
  brindlast::register_spec_types();
  register_spec_dialogs();
}

int main(int argc, char** argv) {
  stdplus::retain_freed_memory();
  vex_bcb::install_exception_bridge();
  RegisterSpecTypes();
  vcl::Application application(argc, argv);
  application.SetTitle(QStringLiteral("Brindlast Selector"));
  try {
    TformMain window;
    window.show();
    application.exec();
  } catch (...) {
    vcl::show_exception(std::current_exception());
  }
  return 0;
}
