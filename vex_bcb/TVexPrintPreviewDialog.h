#ifndef VEX_BCB_TVEXPRINTPREVIEWDIALOG_H
#define VEX_BCB_TVEXPRINTPREVIEWDIALOG_H

// The print preview as a non-visual component: it owns the preview form,
// hands its page-drawing event to the form's preview control, and shows the
// form modally. Callers run Execute and, when it answers true (the user
// pressed Print), Print.

#include <QObject>
#include <memory>

#include "vex_bcb/TVexPrintPreview.h"

class TfrmVexPrintPreview;

namespace vex_bcb {

class TVexPrintPreviewDialog : public QObject {
  Q_OBJECT

 public:
  explicit TVexPrintPreviewDialog(QObject* owner = nullptr);
  ~TVexPrintPreviewDialog() override;

  // The event of the form's preview control; nothing is kept here.
  TPrintPageEvent OnPrintPage() const;
  void SetOnPrintPage(TPrintPageEvent handler);

  // Renders every page (an exception from the handler passes on before the
  // form shows), shows the form modally over the active window and answers
  // whether the user chose Print. Prints nothing. Where nobody can see the
  // form (vcl::modal_run_unseen) it renders nothing and answers false.
  bool Execute();
  // Prints every page on the global printer, drawing each one again.
  void Print();

  TfrmVexPrintPreview* Form() const { return FForm.get(); }

 private:
  std::unique_ptr<TfrmVexPrintPreview> FForm;
};

}  // namespace vex_bcb

#endif
