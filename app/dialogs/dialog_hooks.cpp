/*
 * Registers, for each support, load and advanced spec kind, the function the joist code calls to
 * edit a spec of that type id; each function opens the matching dialog. Three templates wrap an
 * edit function that takes the concrete spec into the hook signature of its family, casting the
 * base reference down. Pin, roller and fixed supports share the support_positioned editor. The
 * standard load is wired by hand because its editor takes the extra arguments the other loads
 * ignore.
 */
#include "app/dialogs/dialog_hooks.h"

#include "app/dialogs/TformAdvancedDeflectionCriteria.h"
#include "app/dialogs/TformAdvancedDoubleMemberEdit.h"
#include "app/dialogs/TformAdvancedGussetEdit.h"
#include "app/dialogs/TformAdvancedMissingMemberEdit.h"
#include "app/dialogs/TformAdvancedMissingWebEdit.h"
#include "app/dialogs/TformAdvancedMultiplePlyEdit.h"
#include "app/dialogs/TformCD.h"
#include "app/dialogs/TformLoadConcentratedEdit.h"
#include "app/dialogs/TformLoadLinearlyVariableEdit.h"
#include "app/dialogs/TformLoadUniformEdit.h"
#include "app/dialogs/TformLoadsStandardEdit.h"
#include "app/dialogs/TformSimpleSupportEdit.h"
#include "app/dialogs/TformSupportCustomEdit.h"
#include "app/dialogs/TformSupportEdit.h"
#include "app/dialogs/custom_design_consideration_edit.h"
#include "joist/CD.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/custom_design_consideration.h"
#include "joist/double_member.h"
#include "joist/edit_hooks.h"
#include "joist/gusset.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/multiple_ply.h"
#include "joist/support_custom.h"
#include "joist/support_fixed.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist/support_simple.h"

namespace {

// The hook of a kind whose edit takes only the spec. The hook runs only
// for specs of its own type id, so the cast holds.
template <class Spec, bool (*Edit)(Spec&)>
void support_hook() {
  // Edit is a template argument, so the lambda captures nothing and each instantiation is its own
  // function.
  brindlast::set_support_edit_hook(
      Spec::id, [](brindlast::support_spec& spec) { return Edit(static_cast<Spec&>(spec)); });
}

template <class Spec, bool (*Edit)(Spec&)>
void advanced_hook() {
  brindlast::set_advanced_edit_hook(
      Spec::id, [](brindlast::advanced_spec& spec) { return Edit(static_cast<Spec&>(spec)); });
}

template <class Spec, bool (*Edit)(Spec&)>
void load_hook() {
  // The advanced-view flag and the rebuild callback are dropped, since these editors take only the
  // spec.
  brindlast::set_load_edit_hook(Spec::id, [](brindlast::load_spec& spec, bool, std::function<void()>) {
    return Edit(static_cast<Spec&>(spec));
  });
}

// Adapts a pin, roller or fixed spec to edit_support_positioned through its support_positioned
// base, giving each kind a function of the exact Spec& type that support_hook needs.
template <class Spec>
bool edit_positioned(Spec& spec) {
  return edit_support_positioned(spec);
}

}  // namespace

void register_dialog_hooks() {
  support_hook<brindlast::support_simple, edit_support_simple>();
  support_hook<brindlast::support_pin, edit_positioned<brindlast::support_pin>>();
  support_hook<brindlast::support_roller, edit_positioned<brindlast::support_roller>>();
  support_hook<brindlast::support_fixed, edit_positioned<brindlast::support_fixed>>();
  support_hook<brindlast::support_custom, edit_support_custom>();

  // The standard load's editor receives whether to show advanced items and the callback that
  // rebuilds, so it cannot use load_hook.
  brindlast::set_load_edit_hook(
      brindlast::load_standard::id,
      [](brindlast::load_spec& spec, bool show_advanced, std::function<void()> rebuild) {
        return edit_load_standard(static_cast<brindlast::load_standard&>(spec), show_advanced,
                                  std::move(rebuild));
      });
  load_hook<brindlast::load_uniform, edit_load_uniform>();
  load_hook<brindlast::load_linearly_variable, edit_load_linearly_variable>();
  load_hook<brindlast::load_concentrated, edit_load_concentrated>();

  // Each advanced kind, the Cd and deflection criteria included, gets its own dialog by type id.
  advanced_hook<brindlast::gusset, edit_gusset>();
  advanced_hook<brindlast::multiple_ply, edit_multiple_ply>();
  advanced_hook<brindlast::double_member, edit_double_member>();
  advanced_hook<brindlast::missing_member, edit_missing_member>();
  advanced_hook<brindlast::missing_web, edit_missing_web>();
  advanced_hook<brindlast::custom_design_consideration, edit_custom_design_consideration>();
  advanced_hook<brindlast::CD, edit_CD>();
  advanced_hook<brindlast::advanced_deflection_criteria, edit_advanced_deflection_criteria>();
}
