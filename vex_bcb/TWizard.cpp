/*
 * Implements a wizard widget that shows one page at a time in a stacked widget, while its page
 * collection, whose items own the pages, fixes their order. Making an item adds its page to the
 * stack through insert_page without changing the shown page. SetPageIndex switches pages, fires
 * the page events and records FPageIndex; the constructor, Next, Previous and SetPageCollection
 * all go through it. An action's update handler hooks the wizard into the application's idle
 * updates, from which OnApplicationIdle asks the shown, unvalidated page to validate.
 */
#include "vex_bcb/TWizard.h"

#include <QStackedWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <stdexcept>

#include "vcl/qt/Action.h"
#include "vcl/qt/ActionList.h"
#include "vex_bcb/TWizardPageCollection.h"
#include "vex_bcb/TWizardPageItem.h"

namespace vex_bcb {

TWizard::TWizard(QWidget* parent)
    : QWidget(parent),
      FPages(new QStackedWidget(this)),
      FPageCollection(std::make_unique<TWizardPageCollection>(this)),
      FApplicationEvents(new vcl::ActionList(this)) {
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(FPages);
  // The action list runs its actions' updates whenever the application
  // goes idle: one action carries the wizard's idle handler.
  auto* idle = new vcl::Action(FApplicationEvents);
  idle->OnUpdate = [this](vcl::Action*) {
    bool done = false;
    OnApplicationIdle(this, done);
  };
  FApplicationEvents->Add(idle);
  // Adding the first item makes Page0 and passes it to insert_page, which uses FPages; FPages is
  // declared, and so built, before FPageCollection.
  FPageCollection->Add();
  // With FPageIndex still -1 this counts as a change of index, but a new page's handlers are
  // empty, so nothing fires.
  SetPageIndex(0);
}

TWizard::~TWizard() {
  // The pages go with their items, before the wizard's own children.
  FPageCollection.reset();
}

void TWizard::insert_page(TWizardPage* page) {
  // A stacked widget shows its first page at once: keep the shown one.
  QWidget* shown = FPages->currentWidget();
  FPages->addWidget(page);
  if (shown) FPages->setCurrentWidget(shown);
}

void TWizard::SetPageCollection(const TWizardPageCollection* collection) {
  if (!collection) throw std::invalid_argument("SetPageCollection: no page collection to assign");
  if (collection == FPageCollection.get()) return;
  const int shown = FPageIndex;
  FPageCollection->Assign(*collection);
  // The shown page went with the old items: show the new page at its index.
  FPageIndex = -1;
  // With FPageIndex at -1, SetPageIndex finds no old page, so no OnBeforeLeavePage reaches a
  // deleted page, and the new page counts as a switch.
  const int count = FPageCollection->Count();
  // Example: page 4 shown and 3 new items gives clamp(4, 0, 2) = 2; with -1 before, page 0 is
  // shown; with no items the index stays -1.
  if (count > 0) SetPageIndex(std::clamp(shown, 0, count - 1));
}

TWizardPage* TWizard::GetCurrentPage() const {
  if (FPageIndex < 0 || FPageIndex >= FPageCollection->Count()) return nullptr;
  return FPageCollection->GetItem(FPageIndex)->GetPage();
}

void TWizard::SetPageIndex(int index) {
  if (index < 0 || index >= FPageCollection->Count()) return;
  // Read before FPageIndex changes, so it is the page being left.
  TWizardPage* old_page = GetCurrentPage();
  TWizardPageItem* new_item = FPageCollection->GetItem(index);
  TWizardPage* new_page = new_item->GetPage();
  // Reselecting the shown index skips both before-events but still re-shows, activates and reports
  // the page.
  if (index != FPageIndex) {
    if (old_page && old_page->OnBeforeLeavePage) old_page->OnBeforeLeavePage(old_page);
    if (new_page->OnBeforeSwitchToPage) new_page->OnBeforeSwitchToPage(new_item);
  }
  if (FPages->indexOf(new_page) < 0) FPages->addWidget(new_page);
  FPages->setCurrentWidget(new_page);
  new_page->show();
  new_page->raise();
  new_page->update();
  // Set before OnPageActivate and OnPageChanged, so their handlers see the new index and page.
  FPageIndex = index;
  if (new_page->OnPageActivate) new_page->OnPageActivate(new_item);
  if (OnPageChanged) OnPageChanged(this);
}

void TWizard::Next() {
  TWizardPage* page = GetCurrentPage();
  if (!page) return;
  // Example: the page at index 2 of 3 with NextPage -1 gives target 3, not below 3, so nothing
  // happens; a negative target is ignored by SetPageIndex.
  const int target = page->NextPage() != -1 ? page->NextPage() : page->Item()->Index() + 1;
  if (target < FPageCollection->Count()) SetPageIndex(target);
}

void TWizard::Previous() {
  TWizardPage* page = GetCurrentPage();
  if (!page) return;
  // From index 0 with PreviousPage -1 the target is -1, so nothing happens; a target past the last
  // page is ignored by SetPageIndex.
  const int target = page->PreviousPage() != -1 ? page->PreviousPage() : page->Item()->Index() - 1;
  if (target >= 0) SetPageIndex(target);
}

void TWizard::OnApplicationIdle(QObject* /*Sender*/, bool& Done) {
  Done = true;
  TWizardPage* page = GetCurrentPage();
  // The page is its own Sender; this repeats at each idle moment until a handler sets Validated.
  if (page && !page->Validated()) page->DoValidate(page);
}

}  // namespace vex_bcb
