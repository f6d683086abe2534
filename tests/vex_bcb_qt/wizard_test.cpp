// The wizard: its default pages, navigation along successors and
// predecessors, the order of the page events, validation at idle moments,
// and pages taken from another collection.

#include <gtest/gtest.h>

#include <QEventLoop>
#include <QPointer>
#include <QTimer>
#include <stdexcept>
#include <string>
#include <vector>

#include "vex_bcb/TWizard.h"
#include "vex_bcb/TWizardPage.h"
#include "vex_bcb/TWizardPageCollection.h"
#include "vex_bcb/TWizardPageItem.h"

namespace {

using namespace vex_bcb;

// Runs the event loop for a while; it waits, so the application goes idle.
void run_loop(int ms) {
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

// A wizard of four pages whose events are written down in order, each with
// its sender: "leave 0 page", "switch 2 item", "activate 2 item",
// "changed wizard".
class Wizard : public ::testing::Test {
 protected:
  Wizard() {
    for (int i = 0; i < 3; ++i) m_wizard.GetPageCollection()->Add();
    for (int i = 0; i < 4; ++i) {
      TWizardPageItem* item = m_wizard.GetPageCollection()->GetItem(i);
      TWizardPage* page = item->GetPage();
      const std::string n = std::to_string(i);
      page->OnBeforeLeavePage = [this, n](QObject* sender) { events.push_back("leave " + n + " " + kind(sender)); };
      item->SetOnBeforeSwitchToPage([this, n](QObject* sender) { events.push_back("switch " + n + " " + kind(sender)); });
      item->SetOnPageActivate([this, n](QObject* sender) { events.push_back("activate " + n + " " + kind(sender)); });
    }
    m_wizard.OnPageChanged = [this](QObject* sender) { events.push_back("changed " + kind(sender)); };
  }

  TWizardPage* page(int i) { return m_wizard.GetPageCollection()->GetItem(i)->GetPage(); }

  std::string kind(QObject* sender) {
    if (sender == &m_wizard) return "wizard";
    for (int i = 0; i < m_wizard.GetPageCollection()->Count(); ++i) {
      TWizardPageItem* item = m_wizard.GetPageCollection()->GetItem(i);
      if (sender == item) return "item " + std::to_string(i);
      if (sender == item->GetPage()) return "page " + std::to_string(i);
    }
    return "other";
  }

  TWizard m_wizard;
  std::vector<std::string> events;
};

TEST(WizardPages, NewWizardShowsPage0AndNamesAddedPages) {
  TWizard wizard;
  TWizardPageCollection* pages = wizard.GetPageCollection();
  ASSERT_EQ(pages->Count(), 1);
  EXPECT_EQ(wizard.PageIndex(), 0);
  EXPECT_EQ(pages->GetItem(0)->GetName(), "Page0");
  EXPECT_EQ(wizard.GetCurrentPage(), pages->GetItem(0)->GetPage());
  EXPECT_EQ(wizard.GetCurrentPage()->Item(), pages->GetItem(0));
  pages->Add();
  pages->Add();
  EXPECT_EQ(pages->GetItem(1)->GetName(), "Page1");
  EXPECT_EQ(pages->GetItem(2)->GetDisplayName(), "Page2");
  EXPECT_EQ(wizard.PageIndex(), 0);

  // A page of its own keeps its name; an unnamed one takes the default.
  auto* named = new TWizardPage;
  named->setObjectName(QStringLiteral("pgSummary"));
  new TWizardPageItem(pages, named);
  new TWizardPageItem(pages, new TWizardPage);
  EXPECT_EQ(pages->GetItem(3)->GetName(), "pgSummary");
  EXPECT_EQ(pages->GetItem(4)->GetName(), "Page4");
  EXPECT_EQ(named->parentWidget()->parentWidget(), &wizard);

  // Shown pages are visible, the others not; a page goes with its item.
  wizard.show();
  wizard.SetPageIndex(3);
  EXPECT_TRUE(named->isVisible());
  EXPECT_FALSE(pages->GetItem(0)->GetPage()->isVisible());
  QPointer<TWizardPage> second = pages->GetItem(1)->GetPage();
  pages->Delete(1);
  EXPECT_TRUE(second.isNull());
  EXPECT_EQ(pages->Count(), 4);
}

TEST_F(Wizard, NextAndPreviousFollowTheSuccessorsAndStopAtTheEnds) {
  struct step {
    const char* what;
    int from;
    int next_page;      // the page's NextPage
    int previous_page;  // the page's PreviousPage
    bool forward;
    int to;
  };
  const step steps[] = {
      {"following page", 1, -1, -1, true, 2},
      {"preceding page", 2, -1, -1, false, 1},
      {"last page, nothing follows", 3, -1, -1, true, 3},
      {"first page, nothing precedes", 0, -1, -1, false, 0},
      {"successor set", 0, 2, -1, true, 2},
      {"predecessor set", 3, -1, 1, false, 1},
      {"successor past the pages", 1, 4, -1, true, 1},
  };
  for (const step& s : steps) {
    for (int i = 0; i < 4; ++i) {
      m_wizard.GetPageCollection()->GetItem(i)->SetNextPage(-1);
      m_wizard.GetPageCollection()->GetItem(i)->SetPreviousPage(-1);
    }
    m_wizard.SetPageIndex(s.from);
    page(s.from)->SetNextPage(s.next_page);
    page(s.from)->SetPreviousPage(s.previous_page);
    events.clear();
    if (s.forward)
      m_wizard.Next();
    else
      m_wizard.Previous();
    EXPECT_EQ(m_wizard.PageIndex(), s.to) << s.what;
    if (s.to == s.from) {
      EXPECT_TRUE(events.empty()) << s.what;
    }
  }
}

TEST_F(Wizard, PageChangeFiresItsEventsInOrder) {
  page(0)->SetNextPage(2);
  m_wizard.Next();
  EXPECT_EQ(events, (std::vector<std::string>{"leave 0 page 0", "switch 2 item 2", "activate 2 item 2",
                                              "changed wizard"}));
  // The shown page again: no leaving or switching, activated again.
  events.clear();
  m_wizard.SetPageIndex(2);
  EXPECT_EQ(events, (std::vector<std::string>{"activate 2 item 2", "changed wizard"}));
}

TEST_F(Wizard, IndexOutsideThePagesIsIgnored) {
  m_wizard.SetPageIndex(1);
  events.clear();
  for (const int index : {4, -1, 100}) {
    EXPECT_NO_THROW(m_wizard.SetPageIndex(index));
    EXPECT_EQ(m_wizard.PageIndex(), 1);
    EXPECT_EQ(m_wizard.GetCurrentPage(), page(1));
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(Wizard, ShownPageIsAskedToValidateAtIdleUntilValidated) {
  std::vector<std::string> asked;
  for (int i = 0; i < 2; ++i)
    page(i)->OnPageValidate = [this, &asked, i](QObject* sender) {
      asked.push_back(std::to_string(i) + " " + kind(sender));
      // The first page is validated at its second request.
      if (i == 0 && asked.size() == 2) page(0)->SetValidated(true);
    };
  // Idle moments come whenever the loop waits for events.
  for (int i = 0; i < 50 && asked.size() < 2; ++i) run_loop(2);
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0], "0 page 0");
  EXPECT_EQ(asked[1], "0 page 0");
  run_loop(20);
  EXPECT_EQ(asked.size(), 2u);  // no more requests once it is validated

  // The next page is not validated: it is asked in turn, at every idle
  // moment.
  m_wizard.Next();
  for (int i = 0; i < 50 && asked.size() < 5; ++i) run_loop(2);
  ASSERT_GE(asked.size(), 5u);
  for (std::size_t i = 2; i < asked.size(); ++i) EXPECT_EQ(asked[i], "1 page 1");
}

TEST(WizardPages, NamePathIsTheCollectionsFollowedByThePageName) {
  TWizard wizard;
  TWizardPageItem* item = wizard.GetPageCollection()->GetItem(0);
  EXPECT_EQ(item->GetNamePath(), "TWizardPageCollectionPage0");
  wizard.setObjectName(QStringLiteral("wizSetup"));
  EXPECT_EQ(wizard.GetPageCollection()->GetNamePath(), "wizSetup.PageCollection");
  EXPECT_EQ(item->GetNamePath(), "wizSetup.PageCollectionPage0");
  item->SetName("pgIntro");
  EXPECT_EQ(item->GetNamePath(), "wizSetup.PageCollectionpgIntro");
}

TEST_F(Wizard, SetItemTakesTheOtherItemsSettingsButNotItsName) {
  TWizard source;
  TWizardPageItem* from = source.GetPageCollection()->GetItem(0);
  from->SetName("pgSummary");
  from->SetDescription("Summary");
  from->SetNextPage(3);
  from->SetPreviousPage(1);
  from->SetValidated(true);
  from->SetOnPageActivate([this](QObject* sender) { events.push_back("source activate " + kind(sender)); });

  TWizardPageCollection* pages = m_wizard.GetPageCollection();
  pages->SetItem(2, from);
  const TWizardPageItem* to = pages->GetItem(2);
  EXPECT_EQ(to->GetName(), "Page2");
  EXPECT_EQ(to->GetDescription(), "Summary");
  EXPECT_EQ(to->GetNextPage(), 3);
  EXPECT_EQ(to->GetPreviousPage(), 1);
  EXPECT_TRUE(to->GetValidated());
  EXPECT_EQ(pages->Count(), 4);
  EXPECT_EQ(from->GetName(), "pgSummary");  // the source is left as it was
  // The events came along, the source's empty ones too: its activation
  // handler now hears this wizard's item, and page 2 no longer reports its
  // switch.
  events.clear();
  m_wizard.SetPageIndex(2);
  EXPECT_EQ(events, (std::vector<std::string>{"leave 0 page 0", "source activate item 2", "changed wizard"}));

  // An item assigned to itself keeps its settings.
  pages->SetItem(2, pages->GetItem(2));
  EXPECT_EQ(pages->GetItem(2)->GetDescription(), "Summary");
  EXPECT_THROW(pages->SetItem(4, from), std::out_of_range);
  EXPECT_THROW(pages->SetItem(-1, from), std::out_of_range);
  EXPECT_THROW(pages->SetItem(0, nullptr), std::invalid_argument);
}

TEST_F(Wizard, SetPageCollectionReplacesThePagesByCopiesOfTheOthers) {
  TWizard source;
  TWizardPageCollection* theirs = source.GetPageCollection();
  theirs->Add();
  theirs->Add();
  for (int i = 0; i < 3; ++i) theirs->GetItem(i)->SetDescription(AnsiString("step ") + std::to_string(i).c_str());
  theirs->GetItem(0)->SetNextPage(2);
  theirs->GetItem(1)->SetOnPageActivate([this](QObject* sender) { events.push_back("source activate " + kind(sender)); });

  m_wizard.SetPageIndex(3);
  QPointer<TWizardPage> old_page = page(0);
  events.clear();
  m_wizard.SetPageCollection(theirs);

  TWizardPageCollection* ours = m_wizard.GetPageCollection();
  ASSERT_EQ(ours->Count(), 3);
  EXPECT_TRUE(old_page.isNull());  // the old pages went with their items
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(ours->GetItem(i)->GetName(), AnsiString("Page") + std::to_string(i).c_str());
    EXPECT_EQ(ours->GetItem(i)->GetDescription(), theirs->GetItem(i)->GetDescription());
    EXPECT_NE(ours->GetItem(i)->GetPage(), theirs->GetItem(i)->GetPage());
    EXPECT_EQ(ours->GetItem(i)->GetPage()->parentWidget()->parentWidget(), &m_wizard);
  }
  // Page 3 is gone: the last page shows, entered afresh.
  EXPECT_EQ(m_wizard.PageIndex(), 2);
  EXPECT_EQ(m_wizard.GetCurrentPage(), page(2));
  EXPECT_EQ(events, (std::vector<std::string>{"changed wizard"}));
  EXPECT_EQ(theirs->Count(), 3);

  // The copied successor and handler work in this wizard.
  m_wizard.SetPageIndex(0);
  m_wizard.Next();
  EXPECT_EQ(m_wizard.PageIndex(), 2);
  events.clear();
  m_wizard.SetPageIndex(1);
  EXPECT_EQ(events, (std::vector<std::string>{"source activate item 1", "changed wizard"}));

  // Its own collection, or none, changes nothing.
  m_wizard.SetPageCollection(ours);
  EXPECT_EQ(ours->Count(), 3);
  EXPECT_EQ(m_wizard.PageIndex(), 1);
  EXPECT_THROW(m_wizard.SetPageCollection(nullptr), std::invalid_argument);
  EXPECT_EQ(ours->Count(), 3);

  // An empty collection leaves the wizard without pages.
  while (theirs->Count() > 0) theirs->Delete(0);
  m_wizard.SetPageCollection(theirs);
  EXPECT_EQ(ours->Count(), 0);
  EXPECT_EQ(m_wizard.PageIndex(), -1);
  EXPECT_EQ(m_wizard.GetCurrentPage(), nullptr);
}

}  // namespace
