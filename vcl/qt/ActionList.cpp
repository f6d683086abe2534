/*
 * Keeps actions linked both ways with each action's list pointer and runs every action's update
 * handler when the thread's event loop is about to wait. Adding an action moves it out of any
 * other list.
 */
#include "vcl/qt/ActionList.h"

#include <QAbstractEventDispatcher>
#include <exception>

#include "vcl/qt/Action.h"
#include "vcl/qt/ImageList.h"
#include "vcl/qt/show_exception.h"

namespace vcl {

ActionList::ActionList(QObject* parent) : QObject(parent) {
  // When the thread has no event dispatcher yet, the list is never connected and does not update
  // on idle.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread()))
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this, &ActionList::UpdateActions);
}

ActionList::~ActionList() {
  // Clearing the back-pointers stops actions that outlive the list from calling Remove on it.
  for (Action* action : m_actions) action->m_list = nullptr;
}

void ActionList::Add(Action* action) {
  if (action->m_list == this) return;
  if (action->m_list) action->m_list->Remove(action);
  m_actions.append(action);
  action->m_list = this;
  // An unparented action becomes a child of the list, so Qt deletes it with the list.
  if (!action->parent()) action->setParent(this);
  action->show_image();
}

void ActionList::Remove(Action* action) {
  if (action->m_list != this) return;
  m_actions.removeAll(action);
  action->m_list = nullptr;
}

void ActionList::SetImages(ImageList* images) {
  if (m_images) disconnect(m_images, nullptr, this, nullptr);
  m_images = images;
  if (m_images) connect(m_images, &QObject::destroyed, this, [this] { SetImages(nullptr); });
  for (Action* action : m_actions) action->show_image();
}

void ActionList::UpdateActions() {
  // The flag stops a nested run when a handler lets the event loop wait again.
  if (m_updating) return;
  m_updating = true;
  // A copy: a handler may add or remove actions.
  const QList<Action*> actions = m_actions;
  for (Action* action : actions) {
    // Skips actions that an earlier handler removed.
    if (!m_actions.contains(action)) continue;
    try {
      action->Update();
    } catch (...) {
      // Catching here lets the remaining actions update and keeps m_updating from staying set.
      show_exception(std::current_exception());
    }
  }
  m_updating = false;
}

}  // namespace vcl
