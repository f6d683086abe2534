/*
 * Keeps a registry of edit dialogs, with one map from type id to hook for each family, and lets a
 * spec's edit call the hook of its own id. The user interface fills the maps; clearing them, or
 * setting an empty hook, removes entries.
 */
#include "joist/edit_hooks.h"

#include <map>
#include <utility>

#include "joist/advanced_spec.h"
#include "joist/load_spec.h"
#include "joist/support_spec.h"

namespace brindlast {
namespace {

template <class Hook>
std::map<int, Hook>& hooks() {
  // Each hook type has its own map. The three hook types are distinct function types, so the
  // families never share ids.
  static std::map<int, Hook> registered;
  return registered;
}

template <class Hook>
void set_hook(int type_id, Hook hook) {
  if (hook)
    hooks<Hook>()[type_id] = std::move(hook);
  else
    hooks<Hook>().erase(type_id);
}

// A copy of the hook, so that a hook may replace itself while it runs; empty
// when none is registered.
template <class Hook>
Hook find_hook(int type_id) {
  const auto found = hooks<Hook>().find(type_id);
  return found == hooks<Hook>().end() ? Hook() : found->second;
}

}  // namespace

void set_support_edit_hook(int type_id, support_edit_hook hook) { set_hook(type_id, std::move(hook)); }

void set_load_edit_hook(int type_id, load_edit_hook hook) { set_hook(type_id, std::move(hook)); }

void set_advanced_edit_hook(int type_id, advanced_edit_hook hook) {
  set_hook(type_id, std::move(hook));
}

void clear_edit_hooks() {
  hooks<support_edit_hook>().clear();
  hooks<load_edit_hook>().clear();
  hooks<advanced_edit_hook>().clear();
}

bool run_edit_hook(support_spec& spec) {
  const support_edit_hook hook = find_hook<support_edit_hook>(spec.type_id());
  // An empty hook means nothing is registered for the id, and the spec answers false without being
  // changed.
  return hook && hook(spec);
}

bool run_edit_hook(load_spec& spec, bool show_advanced, std::function<void()> rebuild) {
  const load_edit_hook hook = find_hook<load_edit_hook>(spec.type_id());
  return hook && hook(spec, show_advanced, std::move(rebuild));
}

bool run_edit_hook(advanced_spec& spec) {
  const advanced_edit_hook hook = find_hook<advanced_edit_hook>(spec.type_id());
  return hook && hook(spec);
}

}  // namespace brindlast
