#include "app/forms/ForEachChildControl.h"

#include <QWidget>

void ForEachChildControl(QWidget* control, const std::function<void(QWidget*)>& f) {
  // A copy: f may add or remove children.
  const QObjectList children = control->children();
  for (QObject* child : children) {
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget == nullptr || widget->isWindow()) continue;
    f(widget);
  }
}
