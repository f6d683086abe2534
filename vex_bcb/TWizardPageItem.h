#ifndef VEX_BCB_TWIZARDPAGEITEM_H
#define VEX_BCB_TWIZARDPAGEITEM_H

// The item of a wizard's page collection that stands for one page: it owns
// the page (deleting the item deletes the page) and reads and writes the
// page's properties. An item puts itself at the end of its collection when
// made and takes itself out when deleted; the collection owns it.

#include <QObject>
#include <utility>

#include "vcl/AnsiString.h"
#include "vex_bcb/TWizardPage.h"

namespace vex_bcb {

class TWizardPageCollection;

class TWizardPageItem : public QObject {
  Q_OBJECT

 public:
  // Makes a new page, owned and shown by the collection's wizard.
  explicit TWizardPageItem(TWizardPageCollection* collection);
  // Takes the page given (not null) and hands it to the collection's
  // wizard.
  TWizardPageItem(TWizardPageCollection* collection, TWizardPage* page);
  ~TWizardPageItem() override;

  TWizardPageCollection* Collection() const { return FCollection; }
  // The item's position in its collection.
  int Index() const;

  // Names an unnamed page "Page" followed by the item's index.
  void DefaultName();
  void DoValidate(QObject* Sender);
  // The page, which is told that this item stands for it.
  TWizardPage* GetPage();
  // The page's name.
  AnsiString GetDisplayName() const { return GetName(); }
  // The collection's name path followed at once by the page's name, e.g.
  // "wizSetup.PageCollectionPage0".
  AnsiString GetNamePath() const;
  // Takes the other item's settings for this item's page: description,
  // successor and predecessor, the validated flag and the four events. The
  // page keeps its name and its controls.
  void Assign(const TWizardPageItem& source);

  AnsiString GetName() const;
  void SetName(const AnsiString& name);
  AnsiString GetDescription() const { return FPage->Description(); }
  void SetDescription(const AnsiString& description) { FPage->SetDescription(description); }
  int GetPreviousPage() const { return FPage->PreviousPage(); }
  void SetPreviousPage(int index) { FPage->SetPreviousPage(index); }
  int GetNextPage() const { return FPage->NextPage(); }
  void SetNextPage(int index) { FPage->SetNextPage(index); }
  bool GetValidated() const { return FPage->Validated(); }
  void SetValidated(bool validated) { FPage->SetValidated(validated); }
  TNotifyEvent GetOnPageActivate() const { return FPage->OnPageActivate; }
  void SetOnPageActivate(TNotifyEvent handler) { FPage->OnPageActivate = std::move(handler); }
  TNotifyEvent GetOnBeforeSwitchToPage() const { return FPage->OnBeforeSwitchToPage; }
  void SetOnBeforeSwitchToPage(TNotifyEvent handler) { FPage->OnBeforeSwitchToPage = std::move(handler); }
  TNotifyEvent GetOnBeforeLeavePage() const { return FPage->OnBeforeLeavePage; }
  void SetOnBeforeLeavePage(TNotifyEvent handler) { FPage->OnBeforeLeavePage = std::move(handler); }
  TNotifyEvent GetOnValidate() const { return FPage->OnPageValidate; }
  void SetOnValidate(TNotifyEvent handler) { FPage->OnPageValidate = std::move(handler); }

 private:
  void adopt(TWizardPage* page);

  TWizardPageCollection* FCollection;
  TWizardPage* FPage = nullptr;
};

}  // namespace vex_bcb

#endif
