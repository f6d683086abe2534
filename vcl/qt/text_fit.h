#ifndef VCL_QT_TEXT_FIT_H
#define VCL_QT_TEXT_FIT_H

// Sizes that follow the font in use, so that no interface font cuts a
// text: a form's designed sizes are the least, never the most.

#include <QSize>
#include <QString>

class QLabel;
class QWidget;

namespace vcl {

// The width that the label needs to show text whole in its font, with its
// frame and indent (the label's own measure); its text stays as it was.
int label_width_for(QLabel& label, const QString& text);

// Sets the widget's minimum size to the designed one, grown to what its
// content needs in the font in use. (A minimum set on a widget replaces its
// content's own in every layout, and would cut the texts that need more.)
void set_minimum_size_for_content(QWidget& widget, QSize designed);

}  // namespace vcl

#endif
