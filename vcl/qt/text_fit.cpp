/*
 * Measures text by setting it on the label briefly, and grows designed minimum sizes to the
 * content's own.
 */
#include "vcl/qt/text_fit.h"

#include <QLabel>
#include <QWidget>

namespace vcl {

int label_width_for(QLabel& label, const QString& text) {
  const QString shown = label.text();
  label.setText(text);
  const int width = label.sizeHint().width();
  label.setText(shown);
  return width;
}

void set_minimum_size_for_content(QWidget& widget, QSize designed) {
  // expandedTo keeps each dimension's larger value: designed 100x20 with a hint of 120x18 gives
  // 120x20.
  widget.setMinimumSize(designed.expandedTo(widget.minimumSizeHint()));
}

}  // namespace vcl
