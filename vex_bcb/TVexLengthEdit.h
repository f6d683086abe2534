#ifndef VEX_BCB_TVEXLENGTHEDIT_H
#define VEX_BCB_TVEXLENGTHEDIT_H

// The one-line edit in which forms take a length: a feet-inch text such as
// 12' or 2'6, or a plain number of inches. The text is the whole state;
// LengthSpec is the text, Length its value in inches. textChanged is the
// change event.

#include <QLineEdit>

#include "vcl/AnsiString.h"

namespace vex_bcb {

class TVexLengthEdit : public QLineEdit {
  Q_OBJECT

 public:
  explicit TVexLengthEdit(QWidget* parent = nullptr);

  // The text in inches; 0 when it is not a length (the empty text
  // included).
  long double GetLength() const;
  // The value in fixed notation with 4 decimals and a point (6 gives
  // "6.0000").
  void SetLength(long double inches);
  AnsiString GetLengthSpec() const;
  // Stores the trimmed text; a text whose value is zero within 0.0001 inch
  // is stored as "0", the empty text as it is. A text that is not a length
  // raises EPropertyError with the parser's message and leaves the text as
  // it was.
  void SetLengthSpec(const AnsiString& spec);
  // SetLengthSpec with a length text that a file gave, which the edit also
  // holds (vcl/qt/given_value.h): vcl::text_to_store gives it back byte for
  // byte (a zero written 0" shown as 0) until the user edits the text.
  void SetGivenLengthSpec(const std::string& spec);
};

}  // namespace vex_bcb

#endif
