#ifndef VEX_BCB_TVEXFRMABOUTDLG_H
#define VEX_BCB_TVEXFRMABOUTDLG_H

// The about box: the program's picture on the left (its panel widened by a
// splitter), the company and product names on the right over a table of
// version facts, and an Ok button that Enter and Escape also press.

#include <QDialog>

class QLabel;
class QSplitter;
class QTableWidget;

namespace stdplus::windows {
class version_info;
}

namespace vex_bcb {
class TAlignedButton;
class TGroupPanel;
}  // namespace vex_bcb

class TvexfrmAboutDlg : public QDialog {
  Q_OBJECT

 public:
  explicit TvexfrmAboutDlg(QWidget* owner = nullptr);
  ~TvexfrmAboutDlg() override;

  vex_bcb::TGroupPanel* GroupPanel1;
  vex_bcb::TAlignedButton* btnOk;
  QSplitter* Splitter1;
  vex_bcb::TGroupPanel* GroupPanel2;
  QLabel* Image;
  vex_bcb::TGroupPanel* GroupPanel3;
  QLabel* lblCompanyName;
  QLabel* lblProductName;
  // The value list: a Key and a Value column.
  QTableWidget* vlVersionInfo;

  void btnOkClick();

  // Shows the company and product names and adds the rows File Version,
  // Copyright and Comments, each only when the version information holds a
  // non-empty value for it (US English, code page 1252).
  void ShowVersionInfo(const stdplus::windows::version_info& info);

 private:
  // Sets the value of the row with that key; a key not yet listed gets a
  // new row at the end.
  void SetValue(const QString& key, const QString& value);
  // Sizes the table's columns as the view sizes them for their texts and
  // captions (never below their designed widths), makes the table tall and
  // wide enough to show every row and column without a scroll bar, and
  // widens the form to hold it, in the font in use.
  void FitTexts();
};

#endif
