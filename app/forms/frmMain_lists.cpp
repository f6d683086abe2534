// The main window's spec lists: the add, Properties and Remove commands,
// the list keys, the items and the enabling rules.

#include <QKeyEvent>

#include "app/forms/TListView.h"
#include "app/forms/frmMain.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "stdplus/silent.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/convert.h"

namespace {

QString text(const std::string& value) { return vcl::to_QString(value); }

// Both the main Return key and the keypad Enter key count as Enter.
bool is_enter(int key) { return key == Qt::Key_Return || key == Qt::Key_Enter; }

}  // namespace

// The action's Tag chooses the kind of support spec the factory makes. Nothing happens while busy
// or when the sender is not an action.
void TformMain::OnSupportAdd(QObject* sender) {
  auto* action = dynamic_cast<vcl::Action*>(sender);
  if (m_busy || action == nullptr) return;
  std::unique_ptr<brindlast::support_spec> spec = CreateSupportSpec(SupportSpecFactory(), action->Tag());
  // A declined edit leaves the spec in this scope, where it is destroyed unadded; a programmatic
  // change adds it without showing the edit dialog.
  if (m_programmatic_change || spec->edit()) m_joist->add_support(std::move(spec));
}

void TformMain::OnLoadAdd(QObject* sender) {
  auto* action = dynamic_cast<vcl::Action*>(sender);
  if (m_busy || action == nullptr) return;
  std::unique_ptr<brindlast::load_spec> spec = CreateLoadSpec(LoadSpecFactory(), action->Tag());
  // The edit dialog receives the advanced-load-commands setting and a callback that rebuilds the
  // joist from the controls.
  if (m_programmatic_change ||
      spec->edit(m_config->advanced_load_commands(), [this] { UpdateJoistFromControls(); }))
    m_joist->add_load(std::move(spec));
}

void TformMain::OnAdvancedAdd(QObject* sender) {
  auto* action = dynamic_cast<vcl::Action*>(sender);
  if (m_busy || action == nullptr) return;
  std::unique_ptr<brindlast::advanced_spec> spec = CreateAdvancedSpec(AdvancedSpecFactory(), action->Tag());
  // Unlike supports and loads, an advanced spec is always edited first, even during a programmatic
  // change.
  if (!spec->edit()) return;
  // add_advanced may throw stdplus::silent, which is caught here so that no error is shown.
  try {
    m_joist->add_advanced(std::move(spec));
  } catch (const stdplus::silent&) {
    // A kind held once: the earlier one has been taken away instead.
  }
}

// SelectedIndex is negative when no row is selected. An embedded template or a busy window also
// turns the command into a no-op.
void TformMain::actSupportPropertiesExecute(QObject*) {
  const int index = lvSupports->SelectedIndex();
  if (m_busy || index < 0 || m_joist->embedded_template()) return;
  if (!m_joist->support(index)->edit()) return;
  // The file is marked modified and the joist rebuilt only when the edit returns true.
  MarkModified();
  UpdateJoistFromControls();
}

void TformMain::actLoadPropertiesExecute(QObject*) {
  const int index = lvLoads->SelectedIndex();
  if (m_busy || index < 0 || m_joist->embedded_template()) return;
  if (!m_joist->load(index)->edit(m_config->advanced_load_commands(), [this] { UpdateJoistFromControls(); }))
    return;
  MarkModified();
  UpdateJoistFromControls();
}

void TformMain::actAdvancedPropertiesExecute(QObject*) {
  const int index = lvAdvanced->SelectedIndex();
  if (m_busy || index < 0 || m_joist->embedded_template()) return;
  if (!m_joist->advanced(index)->edit()) return;
  MarkModified();
  UpdateJoistFromControls();
}

void TformMain::actSupportRemoveExecute(QObject*) {
  const int index = lvSupports->SelectedIndex();
  if (m_busy || index < 0 || m_joist->embedded_template()) return;
  // Through the const reference, the const supports_begin is called; adding the list's index gives
  // the position of the spec to erase, so the list and the joist must share their order.
  const brindlast::brindlast& joist = *m_joist;
  m_joist->erase_support(joist.supports_begin() + index);
}

void TformMain::actLoadRemoveExecute(QObject*) {
  const int index = lvLoads->SelectedIndex();
  if (m_busy || index < 0 || m_joist->embedded_template()) return;
  const brindlast::brindlast& joist = *m_joist;
  m_joist->erase_load(joist.loads_begin() + index);
}

void TformMain::actAdvancedRemoveExecute(QObject*) {
  const int index = lvAdvanced->SelectedIndex();
  if (m_busy || index < 0 || m_joist->embedded_template()) return;
  const brindlast::brindlast& joist = *m_joist;
  m_joist->erase_advanced(joist.advanced_begin() + index);
}

// The keys run the same handlers as the actions, so the same busy, selection and template guards
// apply.
void TformMain::lvSupportsKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
  if (is_enter(key))
    actSupportPropertiesExecute(lvSupports);
  else if (key == Qt::Key_Delete)
    actSupportRemoveExecute(lvSupports);
}

void TformMain::lvLoadsKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
  if (is_enter(key))
    actLoadPropertiesExecute(lvLoads);
  else if (key == Qt::Key_Delete)
    actLoadRemoveExecute(lvLoads);
}

void TformMain::lvAdvancedKeyDown(QObject*, int& key, Qt::KeyboardModifiers) {
  if (is_enter(key))
    actAdvancedPropertiesExecute(lvAdvanced);
  else if (key == Qt::Key_Delete)
    actAdvancedRemoveExecute(lvAdvanced);
}

// While the window fills its own controls the items stay blank; their texts
// come at the next repaint. An index beyond the joist's list (a count not
// yet refreshed after a failed rebuild) stays blank too.
void TformMain::lvSupportsData(QObject*, TListItem* item) {
  if (m_programmatic_change || item->Index >= m_joist->supports_count()) return;
  const brindlast::support_spec* spec = m_joist->support(item->Index);
  item->Caption = text(spec->name());
  // The sub-items are appended in column order: description, then restraint.
  item->SubItems << text(spec->description()) << text(spec->restraint_text());
}

void TformMain::lvLoadsData(QObject*, TListItem* item) {
  if (m_programmatic_change || item->Index >= m_joist->loads_count()) return;
  const brindlast::load_spec* spec = m_joist->load(item->Index);
  item->Caption = text(spec->name());
  // The sub-items follow column order: location, then magnitude.
  item->SubItems << text(spec->location_text()) << text(spec->magnitude_text());
}

void TformMain::lvAdvancedData(QObject*, TListItem* item) {
  if (m_programmatic_change || item->Index >= m_joist->advanced_count()) return;
  const brindlast::advanced_spec* spec = m_joist->advanced(item->Index);
  item->Caption = text(spec->name());
  item->SubItems << text(spec->description());
}

// This rule serves actions that need no selection, and it is refused only for an embedded template
// or while busy.
void TformMain::act_UpdateNonJafEnabled(QObject* sender) {
  if (auto* action = dynamic_cast<vcl::Action*>(sender))
    action->setEnabled(!m_joist->embedded_template() && !m_busy);
}

// The action is enabled only with a selected row, no embedded template and no running work.
void TformMain::actSupportsEnableIfSelected(QObject* sender) {
  if (auto* action = dynamic_cast<vcl::Action*>(sender))
    action->setEnabled(lvSupports->SelectedIndex() >= 0 && !m_joist->embedded_template() && !m_busy);
}

void TformMain::actLoadsEnableIfSelected(QObject* sender) {
  if (auto* action = dynamic_cast<vcl::Action*>(sender))
    action->setEnabled(lvLoads->SelectedIndex() >= 0 && !m_joist->embedded_template() && !m_busy);
}

void TformMain::actAdvancedEnableIfSelected(QObject* sender) {
  if (auto* action = dynamic_cast<vcl::Action*>(sender))
    action->setEnabled(lvAdvanced->SelectedIndex() >= 0 && !m_joist->embedded_template() && !m_busy);
}

void TformMain::OnSupportsChanged() {
  if (m_programmatic_change) return;
  MarkModified();
  // Resetting the count and invalidating make the list ask lvSupportsData again for every visible
  // row.
  lvSupports->SetItemsCount(m_joist->supports_count());
  lvSupports->Invalidate();
  UpdateJoistFromControls();
}

void TformMain::OnLoadsChanged() {
  if (m_programmatic_change) return;
  // The scan's loads during an analysis are no change (MarkModified
  // leaves them out).
  MarkModified();
  // The list is refreshed even while busy, so the loads list keeps showing the scan's changes.
  lvLoads->SetItemsCount(m_joist->loads_count());
  lvLoads->Invalidate();
  // While an analysis runs only the concentrated-live-load scan changes the
  // loads: it builds its own pass from them at every position and has the
  // joist rebuilt when it ends, so a rebuild here would be thrown away.
  if (m_busy) return;
  UpdateJoistFromControls();
}

void TformMain::OnAdvancedChanged() {
  if (m_programmatic_change) return;
  MarkModified();
  lvAdvanced->SetItemsCount(m_joist->advanced_count());
  lvAdvanced->Invalidate();
  UpdateJoistFromControls();
}
