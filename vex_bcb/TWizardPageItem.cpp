/*
 * Binds one wizard page to its collection: building an item appends it to the collection's list,
 * attaches the page, hands it to the owning wizard and names it by position; destroying it unlinks
 * it and deletes the page. Property accessors read and write the page itself, so the item holds no
 * copy of the settings.
 */
#include "vex_bcb/TWizardPageItem.h"

#include <algorithm>

#include "vcl/qt/convert.h"
#include "vex_bcb/AnsiString_stream.h"
#include "vex_bcb/TWizard.h"
#include "vex_bcb/TWizardPageCollection.h"

namespace vex_bcb {

TWizardPageItem::TWizardPageItem(TWizardPageCollection* collection)
    : TWizardPageItem(collection, new TWizardPage) {}

TWizardPageItem::TWizardPageItem(TWizardPageCollection* collection, TWizardPage* page) : FCollection(collection) {
  // Pushed before DefaultName, so Index() already gives the new position: the third item's page
  // becomes Page2.
  FCollection->FItems.push_back(this);
  adopt(page);
  DefaultName();
}

TWizardPageItem::~TWizardPageItem() {
  auto& items = FCollection->FItems;
  items.erase(std::remove(items.begin(), items.end(), this), items.end());
  // Deleting the widget also takes it out of the wizard's stacked widget.
  delete FPage;
}

void TWizardPageItem::adopt(TWizardPage* page) {
  FPage = page;
  FPage->SetItem(this);
  // insert_page adds the page to the stack without changing the page shown.
  FCollection->Owner()->insert_page(FPage);
}

int TWizardPageItem::Index() const { return FCollection->IndexOf(this); }

void TWizardPageItem::DefaultName() {
  // A page that already has a name keeps it.
  if (!FPage->objectName().isEmpty()) return;
  AnsiString_stream name;
  name << "Page" << Index();
  FPage->setObjectName(vcl::to_QString(name.str()));
}

void TWizardPageItem::DoValidate(QObject* Sender) { FPage->DoValidate(Sender); }

TWizardPage* TWizardPageItem::GetPage() {
  // The back-pointer is set again on every call, so Item() on the returned page names this item.
  FPage->SetItem(this);
  return FPage;
}

AnsiString TWizardPageItem::GetNamePath() const { return FCollection->GetNamePath() + GetName(); }

void TWizardPageItem::Assign(const TWizardPageItem& source) {
  if (&source == this) return;
  // Only settings are copied; the page's name, child controls and item link stay as they are.
  const TWizardPage& from = *source.FPage;
  FPage->SetDescription(from.Description());
  FPage->SetPreviousPage(from.PreviousPage());
  FPage->SetNextPage(from.NextPage());
  FPage->SetValidated(from.Validated());
  FPage->OnPageActivate = from.OnPageActivate;
  FPage->OnBeforeSwitchToPage = from.OnBeforeSwitchToPage;
  FPage->OnBeforeLeavePage = from.OnBeforeLeavePage;
  FPage->OnPageValidate = from.OnPageValidate;
}

AnsiString TWizardPageItem::GetName() const { return vcl::to_AnsiString(FPage->objectName()); }

void TWizardPageItem::SetName(const AnsiString& name) { FPage->setObjectName(vcl::to_QString(name)); }

}  // namespace vex_bcb
