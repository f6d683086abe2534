#include "app/forms/spec_dialogs.h"

#include "joist/edit_hooks.h"

// Each spec dialog registers itself here, for its family and type id, as
// it is built.
void register_spec_dialogs() {}
