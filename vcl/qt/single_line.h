#ifndef VCL_QT_SINGLE_LINE_H
#define VCL_QT_SINGLE_LINE_H

// Text boxes whose text is kept as one line (of a joist file, say): a line
// break that is pasted, dropped, typed through an input method or set in
// code becomes a blank, so that the box never holds more than one line.

class QComboBox;
class QLineEdit;
class QString;

namespace vcl {

// The text with each line break (CR LF, a lone CR, a lone LF) replaced by
// one blank.
QString single_line(const QString& text);

// Keeps the box's text on one line from now on (a validator of the box's
// own, which replaces any validator it had); its current text is made one
// line too. A typed_limit above 0 is the most characters that the user's
// typing, pasting or dropping makes the text, as the platform's edit limit
// is: a text the program sets (setText) is kept whole however long, and the
// user may shorten it; typing into it goes in only as far as the limit
// allows (nothing while the text is that long or longer).
void keep_single_line(QLineEdit* edit, int typed_limit = 0);
// The same for an editable combo box's text; a box that is not editable
// holds no text of its own and is left as it is.
void keep_single_line(QComboBox* box);

}  // namespace vcl

#endif
