#include "vex_bcb/TVexPrintPreviewDialog.h"

#include <QApplication>
#include <utility>

#include "vcl/qt/dialogs.h"
#include "vex_bcb/TfrmVexPrintPreview.h"

namespace vex_bcb {

TVexPrintPreviewDialog::TVexPrintPreviewDialog(QObject* owner)
    : QObject(owner), FForm(std::make_unique<TfrmVexPrintPreview>()) {}

TVexPrintPreviewDialog::~TVexPrintPreviewDialog() = default;

TPrintPageEvent TVexPrintPreviewDialog::OnPrintPage() const { return FForm->Preview->OnPrintPage; }

void TVexPrintPreviewDialog::SetOnPrintPage(TPrintPageEvent handler) { FForm->Preview->OnPrintPage = std::move(handler); }

bool TVexPrintPreviewDialog::Execute() {
  // Pages drawn where nobody can see them (a batch run without a display)
  // would only cost time and memory.
  if (vcl::modal_run_unseen()) return false;
  FForm->Preview->GeneratePages();
  // The form has no owner window: centre it over the window in use, or
  // over the owner's window when none is active yet (a batch run).
  const QWidget* main = QApplication::activeWindow();
  if (main == nullptr || main == FForm.get())
    if (const auto* owner = qobject_cast<const QWidget*>(parent()); owner && owner->isVisible()) main = owner->window();
  if (main && main != FForm.get()) FForm->move(main->frameGeometry().center() - FForm->rect().center());
  return vcl::exec_modal(*FForm) == QDialog::Accepted;
}

void TVexPrintPreviewDialog::Print() { FForm->Preview->Print(); }

}  // namespace vex_bcb
