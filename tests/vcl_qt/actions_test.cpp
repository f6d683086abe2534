/*
 * Tests vcl::ActionList and vcl::Action: a list becomes the Qt parent of the actions added to it
 * and calls each OnUpdate handler when the event loop goes idle or when UpdateActions is called,
 * without nesting those passes. An exception from one handler is shown through the dialog hooks,
 * which DialogRecorder records, and the remaining handlers still run. Actions take their icon from
 * the list's ImageList by index, and a list drops actions that are deleted or added to another
 * list.
 */
#include <gtest/gtest.h>

#include <QEventLoop>
#include <QIcon>
#include <QPixmap>
#include <QTimer>
#include <stdexcept>

#include "common/dialog_recorder.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/ActionList.h"
#include "vcl/qt/ImageList.h"

namespace {

// Runs the event loop for a while; it waits, so it goes idle.
void run_loop(int ms) {
  // A local loop quit by a timer keeps the test waiting for ms milliseconds while idle processing
  // goes on.
  QEventLoop loop;
  QTimer::singleShot(ms, &loop, &QEventLoop::quit);
  loop.exec();
}

TEST(ActionList, UpdatesEveryActionWhenTheLoopGoesIdle) {
  vcl::ActionList list;
  auto* save = new vcl::Action("Save", nullptr);
  auto* analyze = new vcl::Action("Analyze", nullptr);
  list.Add(save);
  list.Add(analyze);
  EXPECT_EQ(save->parent(), &list);
  EXPECT_EQ(save->GetActionList(), &list);

  bool busy = true;
  int updates = 0;
  save->OnUpdate = [&](vcl::Action* sender) {
    ++updates;
    sender->setEnabled(!busy);
  };
  analyze->OnUpdate = [&](vcl::Action* sender) { sender->setChecked(busy); };
  analyze->setCheckable(true);

  // Idle passes may repeat, so the count is only checked to be positive.
  run_loop(30);
  EXPECT_GT(updates, 0);
  EXPECT_FALSE(save->isEnabled());
  EXPECT_TRUE(analyze->isChecked());

  busy = false;
  // UpdateActions runs every handler at once instead of waiting for idle.
  list.UpdateActions();  // on demand
  EXPECT_TRUE(save->isEnabled());
  EXPECT_FALSE(analyze->isChecked());
}

TEST(ActionList, UpdatingIsGuardedAgainstReentry) {
  vcl::ActionList list;
  auto* action = new vcl::Action(&list);
  list.Add(action);
  int depth = 0;
  int deepest = 0;
  // The handler tries both ways back into an update pass; deepest stays 1 only if a pass started
  // while another runs is skipped.
  action->OnUpdate = [&](vcl::Action*) {
    ++depth;
    deepest = std::max(deepest, depth);
    list.UpdateActions();  // a direct nested call
    run_loop(5);           // a nested loop that goes idle
    --depth;
  };
  run_loop(30);
  EXPECT_EQ(deepest, 1);
}

TEST(ActionList, AFailingHandlerIsShownAndTheOthersStillRun) {
  test_support::DialogRecorder user;
  vcl::ActionList list;
  auto* failing = new vcl::Action(&list);
  auto* next = new vcl::Action(&list);
  list.Add(failing);
  list.Add(next);
  failing->OnUpdate = [](vcl::Action*) { throw std::runtime_error("update failed"); };
  int next_updates = 0;
  next->OnUpdate = [&](vcl::Action*) { ++next_updates; };
  list.UpdateActions();
  EXPECT_EQ(next_updates, 1);
  ASSERT_EQ(user.errors().size(), 1u);
  EXPECT_EQ(user.errors()[0], "update failed");
}

TEST(ActionList, ActionsShowTheirImageByIndex) {
  vcl::ImageList images;
  for (Qt::GlobalColor c : {Qt::red, Qt::green, Qt::blue}) {
    QPixmap p(16, 16);
    p.fill(c);
    images.Add(QIcon(p));
  }
  EXPECT_EQ(images.Count(), 3);
  // Indices count from 0, so with three images both 3 and -1 are out of range and give a null
  // icon.
  EXPECT_TRUE(images.Icon(3).isNull());
  EXPECT_TRUE(images.Icon(-1).isNull());

  vcl::ActionList list;
  auto* action = new vcl::Action(&list);
  action->SetImageIndex(1);
  list.Add(action);
  // The index is kept while the list has no images and applied when SetImages is called; cacheKey
  // compares the icon data itself.
  EXPECT_TRUE(action->icon().isNull());  // no images yet
  list.SetImages(&images);
  EXPECT_EQ(action->icon().cacheKey(), images.Icon(1).cacheKey());
  action->SetImageIndex(2);
  EXPECT_EQ(action->icon().cacheKey(), images.Icon(2).cacheKey());
  action->SetImageIndex(-1);
  EXPECT_TRUE(action->icon().isNull());

  action->SetTag(3);
  action->SetCategory("Joist");
  EXPECT_EQ(action->Tag(), 3);
  EXPECT_EQ(action->Category(), "Joist");
}

TEST(ActionList, ForgetsActionsThatGo) {
  vcl::ActionList list;
  auto* kept = new vcl::Action(&list);
  auto* gone = new vcl::Action(&list);
  list.Add(kept);
  list.Add(gone);
  // The list notices the deletion, so Actions no longer holds the pointer.
  delete gone;
  EXPECT_EQ(list.Actions(), QList<vcl::Action*>{kept});
  vcl::ActionList other;
  // Adding to another list takes the action out of the first and changes GetActionList.
  other.Add(kept);  // moves
  EXPECT_TRUE(list.Actions().isEmpty());
  EXPECT_EQ(kept->GetActionList(), &other);
  // Update returns false when OnUpdate is not set.
  EXPECT_FALSE(kept->Update());  // no handler
}

}  // namespace
