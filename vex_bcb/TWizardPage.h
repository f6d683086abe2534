#ifndef VEX_BCB_TWIZARDPAGE_H
#define VEX_BCB_TWIZARDPAGE_H

// One step of a wizard: a panel (border 5) that carries the step's controls,
// with the page that Next and Previous go to from it and the events the
// wizard fires as it leaves, enters and activates the page. While the page
// is shown and not validated, the wizard asks it to validate itself at every
// idle moment (OnPageValidate); a handler sets Validated to stop that.

#include <QWidget>
#include <functional>

#include "vcl/AnsiString.h"

namespace vex_bcb {

class TWizardPageItem;

using TNotifyEvent = std::function<void(QObject* Sender)>;

class TWizardPage : public QWidget {
  Q_OBJECT

 public:
  explicit TWizardPage(QWidget* parent = nullptr);
  ~TWizardPage() override;

  // The collection item that stands for the page; null before one takes it.
  TWizardPageItem* Item() const { return FItem; }
  void SetItem(TWizardPageItem* item) { FItem = item; }
  // The index of the page that Next goes to; -1 for the following one.
  int NextPage() const { return FNextPage; }
  void SetNextPage(int index) { FNextPage = index; }
  // The index of the page that Previous goes to; -1 for the preceding one.
  int PreviousPage() const { return FPreviousPage; }
  void SetPreviousPage(int index) { FPreviousPage = index; }
  bool Validated() const { return FValidated; }
  void SetValidated(bool validated) { FValidated = validated; }
  const AnsiString& Description() const { return FDescription; }
  void SetDescription(const AnsiString& description) { FDescription = description; }

  // Fired with the page's item as Sender once the page is shown.
  TNotifyEvent OnPageActivate;
  // Fired with the page's item as Sender before the wizard switches to it.
  TNotifyEvent OnBeforeSwitchToPage;
  // Fired with the page as Sender before the wizard leaves it.
  TNotifyEvent OnBeforeLeavePage;
  // Fired with the page as Sender at idle moments while not validated.
  TNotifyEvent OnPageValidate;

  // Fires OnPageValidate with Sender when it is set.
  void DoValidate(QObject* Sender);

 private:
  TWizardPageItem* FItem = nullptr;
  int FNextPage = -1;
  int FPreviousPage = -1;
  bool FValidated = false;
  AnsiString FDescription;
};

}  // namespace vex_bcb

#endif
