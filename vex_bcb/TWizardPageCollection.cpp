/*
 * Keeps the wizard's items in page order as pointers it owns. Items append themselves to FItems
 * when built and erase themselves when deleted, through friend access, so the collection itself
 * only creates and deletes them.
 */
#include "vex_bcb/TWizardPageCollection.h"

#include <algorithm>
#include <stdexcept>

#include "vcl/qt/convert.h"
#include "vex_bcb/TWizard.h"
#include "vex_bcb/TWizardPageItem.h"

namespace vex_bcb {

TWizardPageCollection::TWizardPageCollection(TWizard* owner) : FOwner(owner) {}

TWizardPageCollection::~TWizardPageCollection() { Clear(); }

// A negative index becomes a huge size_t, so at() throws std::out_of_range for it too.
TWizardPageItem* TWizardPageCollection::GetItem(int index) const { return FItems.at(static_cast<std::size_t>(index)); }

void TWizardPageCollection::SetItem(int index, const TWizardPageItem* item) {
  // The index is checked before the argument, so a bad index throws out_of_range even with a null
  // item.
  TWizardPageItem* target = GetItem(index);
  if (!item) throw std::invalid_argument("SetItem: no page item to assign");
  target->Assign(*item);
}

void TWizardPageCollection::Assign(const TWizardPageCollection& source) {
  // Without this guard Clear would empty the source as well, leaving nothing to copy.
  if (&source == this) return;
  Clear();
  for (const TWizardPageItem* item : source.FItems) Add()->Assign(*item);
}

AnsiString TWizardPageCollection::GetNamePath() const {
  const QString wizard = FOwner->objectName();
  if (wizard.isEmpty()) return "TWizardPageCollection";
  return vcl::to_AnsiString(wizard) + ".PageCollection";
}

int TWizardPageCollection::IndexOf(const TWizardPageItem* item) const {
  const auto found = std::find(FItems.begin(), FItems.end(), item);
  return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

TWizardPageItem* TWizardPageCollection::Add() { return new TWizardPageItem(this); }

// The item's destructor erases it from FItems, so every later item's index drops by one.
void TWizardPageCollection::Delete(int index) { delete GetItem(index); }

void TWizardPageCollection::Clear() {
  // Each item takes itself out of the list.
  while (!FItems.empty()) delete FItems.back();
}

}  // namespace vex_bcb
