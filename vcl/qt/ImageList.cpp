/*
 * Keeps icons in the order they were added, so each index that Add returns stays valid.
 */
#include "vcl/qt/ImageList.h"

namespace vcl {

ImageList::ImageList(QObject* parent, int width, int height) : QObject(parent), m_width(width), m_height(height) {}

int ImageList::Add(const QIcon& icon) {
  m_icons.append(icon);
  return static_cast<int>(m_icons.size()) - 1;
}

int ImageList::Count() const { return static_cast<int>(m_icons.size()); }

QIcon ImageList::Icon(int index) const {
  // A negative or too large index gives a null icon instead of failing.
  return index >= 0 && index < m_icons.size() ? m_icons.at(index) : QIcon();
}

}  // namespace vcl
