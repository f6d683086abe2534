#ifndef VEX_BCB_TWIZARDPAGECOLLECTION_H
#define VEX_BCB_TWIZARDPAGECOLLECTION_H

// The pages of a wizard as a collection of items, in page order; it owns
// its items, and each item owns its page.

#include <vector>

#include "vcl/AnsiString.h"

namespace vex_bcb {

class TWizard;
class TWizardPageItem;

class TWizardPageCollection {
 public:
  // owner: the wizard whose pages the items stand for (not null).
  explicit TWizardPageCollection(TWizard* owner);
  // Deletes every item, and with it its page.
  ~TWizardPageCollection();
  TWizardPageCollection(const TWizardPageCollection&) = delete;
  TWizardPageCollection& operator=(const TWizardPageCollection&) = delete;

  TWizard* Owner() const { return FOwner; }
  int Count() const { return static_cast<int>(FItems.size()); }
  // The item at the index; raises std::out_of_range outside 0 to Count - 1.
  TWizardPageItem* GetItem(int index) const;
  // Assigns the given item (not null) to the item at the index (see
  // TWizardPageItem::Assign); raises std::out_of_range as GetItem does.
  void SetItem(int index, const TWizardPageItem* item);
  // Replaces the items by one new item per item of the source, each
  // assigned from its source item; the new pages take default names.
  // Assigning the collection to itself changes nothing.
  void Assign(const TWizardPageCollection& source);
  // "<wizard name>.PageCollection"; the class name "TWizardPageCollection"
  // when the wizard has no name.
  AnsiString GetNamePath() const;
  int IndexOf(const TWizardPageItem* item) const;
  // Appends a new item, and so a new page.
  TWizardPageItem* Add();
  // Deletes the item at the index with its page.
  void Delete(int index);
  void Clear();

 private:
  friend class TWizardPageItem;

  TWizard* FOwner;
  std::vector<TWizardPageItem*> FItems;
};

}  // namespace vex_bcb

#endif
