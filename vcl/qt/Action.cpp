/*
 * An action takes its icon from its action list's images at its image index and keeps a
 * back-pointer to that list, which ActionList sets and clears.
 */
#include "vcl/qt/Action.h"

#include "vcl/qt/ActionList.h"
#include "vcl/qt/ImageList.h"

namespace vcl {

Action::Action(QObject* parent) : QAction(parent) {}

Action::Action(const QString& text, QObject* parent) : QAction(text, parent) {}

Action::~Action() {
  // Removing itself keeps the list from holding a pointer to a destroyed action.
  if (m_list) m_list->Remove(this);
}

void Action::SetImageIndex(int index) {
  m_image_index = index;
  show_image();
}

void Action::show_image() {
  const ImageList* images = m_list ? m_list->Images() : nullptr;
  setIcon(images ? images->Icon(m_image_index) : QIcon());
}

bool Action::Update() {
  if (!OnUpdate) return false;
  OnUpdate(this);
  return true;
}

}  // namespace vcl
