#ifndef VEX_BCB_TFRMVEXPRINTPREVIEW_H
#define VEX_BCB_TFRMVEXPRINTPREVIEW_H

// The print preview form: a tool bar with the paging and printer commands
// over the preview control, and the Print and Cancel buttons below. Print
// closes the form with Accepted, Cancel, Escape and the close box with
// Rejected. The paging buttons (and the separator after them) show only
// when they can act.

#include <QDialog>

class QPushButton;
class QToolBar;
class QWheelEvent;

namespace vcl {
class Action;
class ActionList;
class ImageList;
}  // namespace vcl

namespace vex_bcb {
class TAlignedButton;
class TGroupPanel;
class TVerticalSpacer;
class TVexPrintPreview;
}  // namespace vex_bcb

class TfrmVexPrintPreview : public QDialog {
  Q_OBJECT

 public:
  explicit TfrmVexPrintPreview(QWidget* parent = nullptr);
  ~TfrmVexPrintPreview() override;

  vex_bcb::TGroupPanel* GroupPanel1;
  QToolBar* ToolBar1;
  QAction* tbSpacer;  // the separator between the paging and printer buttons
  vex_bcb::TVexPrintPreview* Preview;
  vex_bcb::TGroupPanel* GroupPanel3;
  vex_bcb::TAlignedButton* AlignedButton1;
  vex_bcb::TVerticalSpacer* VerticalSpacer1;
  vex_bcb::TAlignedButton* AlignedButton2;
  vcl::ImageList* ImageList;
  vcl::ActionList* ActionManager;
  vcl::Action* actPreviousPage;
  vcl::Action* actNextPage;
  vcl::Action* actSelectPrinter;
  vcl::Action* actConfigure;
  vcl::Action* actPrint;
  vcl::Action* actCancel;

  void actPreviousPageExecute();
  void actNextPageExecute();
  void actSelectPrinterExecute();
  void actConfigureExecute();
  void actPrintExecute() {}
  void actCancelExecute() {}
  void actPreviousPageUpdate();
  void actNextPageUpdate();
  // Scrolls the page by trunc(WheelDelta / 24) pixels: 5 for one notch.
  void FormMouseWheel(QObject* Sender, Qt::KeyboardModifiers Shift, int WheelDelta, QPoint MousePos, bool& Handled);
  // Brings every action's state up to date.
  void FormActivate();
  // Whether Print may close the form: true when the printer has somewhere
  // to print. Without, the printer selection opens (it offers printing to
  // a PDF file); when it leaves no printer either, a message says what to
  // do and the form stays open, so the report is not lost.
  bool CanPrint();
  // Whether a print to a file may replace the file: asks when the file
  // exists. No opens the printer selection, to choose another file: its
  // Print prints there, its Cancel keeps the form open.
  bool MayReplaceOutputFile();

  // What to do when printing cannot start, after the reason.
  static constexpr const char* print_again_advice =
      " Choose a printer, or Print to File (PDF), with Select Printer, then press Print again.";

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  vcl::Action* make_action(const char* name, const QString& caption, const QString& hint, int image);
  void bind_button(QPushButton* button, QAction* action, int modal_result);
  void paging_update();
  void mouse_wheel(QObject* sender, QWheelEvent* event);
};

#endif
