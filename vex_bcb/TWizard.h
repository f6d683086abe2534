#ifndef VEX_BCB_TWIZARD_H
#define VEX_BCB_TWIZARD_H

// A container for step-by-step dialogs: a sequence of pages, one shown at a
// time, with Next and Previous along each page's successor and predecessor.
// A new wizard has one page, Page0, shown. Pages are added through the page
// collection (PageCollection()->Add()).
//
// A page change fires, in order: the old page's OnBeforeLeavePage and the
// new page's OnBeforeSwitchToPage (both only when the index changes), then
// the new page's OnPageActivate and the wizard's OnPageChanged. While the
// shown page is not validated, every idle moment of the application fires
// its OnPageValidate.

#include <QWidget>
#include <memory>

#include "vex_bcb/TWizardPage.h"

class QStackedWidget;

namespace vcl {
class ActionList;
}

namespace vex_bcb {

class TWizardPageCollection;

class TWizard : public QWidget {
  Q_OBJECT

 public:
  explicit TWizard(QWidget* parent = nullptr);
  // Deletes the pages with their items.
  ~TWizard() override;

  TWizardPageCollection* GetPageCollection() const { return FPageCollection.get(); }
  // Takes the pages of the given collection (not null): the wizard's pages
  // are replaced by new ones with the source items' settings (see
  // TWizardPageCollection::Assign), and the page at the same index, or the
  // last one when there are fewer, is shown. The wizard's own collection
  // changes nothing.
  void SetPageCollection(const TWizardPageCollection* collection);
  // The shown page's index; -1 for none.
  int PageIndex() const { return FPageIndex; }
  // Shows the page at the index (see above); an index outside the pages is
  // ignored. Showing the shown page again activates it again.
  void SetPageIndex(int index);
  // The shown page; null when the index lies outside the pages.
  TWizardPage* GetCurrentPage() const;

  // To the shown page's NextPage, or the following page; nothing past the
  // last page.
  void Next();
  // To the shown page's PreviousPage, or the preceding page; nothing before
  // the first page.
  void Previous();

  // Fired with the wizard as Sender after a page is shown.
  TNotifyEvent OnPageChanged;

  // Runs at every idle moment: sets Done, and asks the shown page to
  // validate when it is not validated.
  virtual void OnApplicationIdle(QObject* Sender, bool& Done);

 private:
  friend class TWizardPageItem;
  // Takes the page into the wizard, hidden.
  void insert_page(TWizardPage* page);

  QStackedWidget* FPages;
  std::unique_ptr<TWizardPageCollection> FPageCollection;
  vcl::ActionList* FApplicationEvents;
  int FPageIndex = -1;
};

}  // namespace vex_bcb

#endif
