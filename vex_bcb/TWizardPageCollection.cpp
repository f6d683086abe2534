#include "vex_bcb/TWizardPageCollection.h"

#include <algorithm>

#include "vex_bcb/TWizardPageItem.h"

namespace vex_bcb {

TWizardPageCollection::TWizardPageCollection(TWizard* owner) : FOwner(owner) {}

TWizardPageCollection::~TWizardPageCollection() { Clear(); }

TWizardPageItem* TWizardPageCollection::GetItem(int index) const { return FItems.at(static_cast<std::size_t>(index)); }

int TWizardPageCollection::IndexOf(const TWizardPageItem* item) const {
  const auto found = std::find(FItems.begin(), FItems.end(), item);
  return found == FItems.end() ? -1 : static_cast<int>(found - FItems.begin());
}

TWizardPageItem* TWizardPageCollection::Add() { return new TWizardPageItem(this); }

void TWizardPageCollection::Delete(int index) { delete GetItem(index); }

void TWizardPageCollection::Clear() {
  // Each item takes itself out of the list.
  while (!FItems.empty()) delete FItems.back();
}

}  // namespace vex_bcb
