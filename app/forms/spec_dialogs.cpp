#include "app/forms/spec_dialogs.h"

#include "app/dialogs/dialog_hooks.h"
#include "app/dialogs/main_window_link.h"
#include "app/forms/frmMain.h"
#include "joist/edit_hooks.h"

// Each spec dialog registers itself here, for its family and type id, as
// it is built. The dialogs reach the main window through the link.
void register_spec_dialogs() {
  set_main_window_link({[]() -> brindlast::brindlast* { return formMain ? formMain->m_joist.get() : nullptr; },
                        []() -> brindlast::config* { return formMain ? formMain->m_config : nullptr; },
                        []() -> QWidget* { return formMain; },
                        [](const std::function<void()>& work) {
                          if (formMain)
                            formMain->RunBusy(work);
                          else
                            work();
                        }});
  register_dialog_hooks();
}
