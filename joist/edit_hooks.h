#ifndef JOIST_EDIT_HOOKS_H
#define JOIST_EDIT_HOOKS_H

// How a spec's edit reaches its dialog. The user interface registers one
// hook per family and type id at start-up; a kind's edit runs the hook of
// its id. Without a hook edit answers false and the spec stays unchanged,
// so the engine and its tests run without any dialog.

#include <functional>

namespace brindlast {

class advanced_spec;
class load_spec;
class support_spec;

// Each hook shows the dialog of the spec's kind, writes into the spec only
// on OK, and answers whether OK was chosen.
using support_edit_hook = std::function<bool(support_spec& spec)>;
using load_edit_hook =
    std::function<bool(load_spec& spec, bool show_advanced, std::function<void()> rebuild)>;
using advanced_edit_hook = std::function<bool(advanced_spec& spec)>;

// Register the hook for a type id of the family, replacing an earlier one;
// an empty hook removes it.
void set_support_edit_hook(int type_id, support_edit_hook hook);
void set_load_edit_hook(int type_id, load_edit_hook hook);
void set_advanced_edit_hook(int type_id, advanced_edit_hook hook);
// Removes every hook of the three families.
void clear_edit_hooks();

// Run the hook registered for the spec's type id; false when there is none.
bool run_edit_hook(support_spec& spec);
bool run_edit_hook(load_spec& spec, bool show_advanced, std::function<void()> rebuild);
bool run_edit_hook(advanced_spec& spec);

}  // namespace brindlast

#endif
