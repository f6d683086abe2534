/*
 * Execute builds the folder dialog on the stack around a read-only QFileSystemModel that lists
 * only folders and drives. For as long as the dialog is open, its widgets are published in the F
 * members so that the public helpers and the private handlers can reach them. Selection changes,
 * OK and the initial setup are wired through guarded_slot and guarded, and the handlers keep the
 * edit box, the OK button and the user's events in step. After the modal loop, the current item is
 * turned into the stored path and name. A scope guard nulls the members on every exit.
 */
#include "vex_bcb/TVexBrowseFolder.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeView>
#include <QVBoxLayout>
#include <memory>

#include "stdplus/scope_exit.h"
#include "vcl/native_path.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/GetPathFromIDList.h"
#include "vex_bcb/StringAppendDelimiter.h"
#include "vex_bcb/guarded.h"

namespace vex_bcb {

TVexBrowseFolder::TVexBrowseFolder(QObject* owner) : QObject(owner) {}

TVexBrowseFolder::~TVexBrowseFolder() = default;

bool TVexBrowseFolder::Execute() {
  QFileSystemModel model;
  model.setReadOnly(true);
  model.setFilter(QDir::AllDirs | QDir::Drives | QDir::NoDotAndDotDot);
  // An empty root path starts the model at the file system's top level, where the drives appear.
  model.setRootPath(QString());

  QDialog dialog(QApplication::activeWindow());
  dialog.setObjectName(QStringLiteral("dlgBrowseForFolder"));
  dialog.setWindowTitle(QStringLiteral("Browse For Folder"));
  dialog.resize(340, 420);
  auto* layout = new QVBoxLayout(&dialog);
  auto* instructions = new QLabel(vcl::to_QString(FInstructions), &dialog);
  instructions->setObjectName(QStringLiteral("lblInstructions"));
  instructions->setWordWrap(true);
  layout->addWidget(instructions);
  QLabel* status = nullptr;
  if (FFlags.contains(bff_SatusText)) {
    status = new QLabel(&dialog);
    status->setObjectName(QStringLiteral("lblStatus"));
    layout->addWidget(status);
  }
  auto* tree = new QTreeView(&dialog);
  tree->setObjectName(QStringLiteral("tvFolders"));
  tree->setModel(&model);
  tree->setHeaderHidden(true);
  // Only the name column stays visible; the model's size, type and date columns are hidden.
  for (int column = 1; column < model.columnCount(); ++column) tree->hideColumn(column);
  tree->setSortingEnabled(true);
  tree->sortByColumn(0, Qt::AscendingOrder);
  layout->addWidget(tree, 1);
  QLineEdit* edit = nullptr;
  if (FFlags.contains(bff_EditBox)) {
    edit = new QLineEdit(&dialog);
    edit->setObjectName(QStringLiteral("edtFolder"));
    layout->addWidget(edit);
  }
  auto* buttons = new QHBoxLayout;
  // The result of the no-folder button.
  constexpr int no_folder = QDialog::Accepted + 1;
  if (!FNoFolderCaption.IsEmpty()) {
    auto* none = new QPushButton(vcl::to_QString(FNoFolderCaption), &dialog);
    none->setObjectName(QStringLiteral("btnNoFolder"));
    none->setAutoDefault(false);
    // Ends the modal loop with a result code distinct from Accepted and Rejected, which Execute
    // tests first.
    connect(none, &QPushButton::clicked, &dialog, [&dialog] { dialog.done(no_folder); });
    buttons->addWidget(none);
  }
  buttons->addStretch(1);
  auto* ok = new QPushButton(QStringLiteral("OK"), &dialog);
  ok->setObjectName(QStringLiteral("btnOk"));
  ok->setDefault(true);
  ok->setEnabled(false);  // until a folder is selected
  auto* cancel = new QPushButton(QStringLiteral("Cancel"), &dialog);
  cancel->setObjectName(QStringLiteral("btnCancel"));
  cancel->setAutoDefault(false);
  buttons->addWidget(ok);
  buttons->addWidget(cancel);
  layout->addLayout(buttons);

  // The dialog and model live on this stack frame, so the pointers are valid only during
  // exec_modal; the scope_exit below clears them on return or exception, and later helper calls
  // then do nothing.
  FDialog = &dialog;
  FModel = &model;
  FTree = tree;
  FStatus = status;
  FEdit = edit;
  FOk = ok;
  const stdplus::scope_exit forget([this] {
    FDialog = nullptr;
    FModel = nullptr;
    FTree = nullptr;
    FStatus = nullptr;
    FEdit = nullptr;
    FOk = nullptr;
  });

  connect(tree->selectionModel(), &QItemSelectionModel::currentChanged, &dialog,
          guarded_slot([this](const QModelIndex& current, const QModelIndex&) { DialogSelChanged(current); }));
  // Folders load in the background, and each is sorted after it has
  // loaded: the tree shows the selected folder again when its own folder
  // has loaded and when that folder has been sorted.
  auto sort_pending = std::make_shared<bool>(false);
  // The flag is held in a shared_ptr so that both lambdas, which capture it by value, see one
  // value. Only the load of the folder that contains the current item matters; loads of other
  // folders leave the view alone.
  connect(&model, &QFileSystemModel::directoryLoaded, &dialog, [tree, &model, sort_pending](const QString& folder) {
    const QModelIndex current = tree->currentIndex();
    if (!current.isValid() || model.filePath(current.parent()) != folder) return;
    tree->scrollTo(current, QAbstractItemView::PositionAtCenter);
    *sort_pending = true;
  });
  // Acts only on the first layout change after such a load, the re-sort, and clears the flag so
  // that later layout changes do not scroll.
  connect(&model, &QAbstractItemModel::layoutChanged, &dialog, [tree, sort_pending] {
    if (!*sort_pending) return;
    *sort_pending = false;
    if (tree->currentIndex().isValid()) tree->scrollTo(tree->currentIndex(), QAbstractItemView::PositionAtCenter);
  });
  connect(ok, &QPushButton::clicked, &dialog, guarded_slot([this] { OkClicked(); }));
  connect(cancel, &QPushButton::clicked, &dialog, &QDialog::reject);
  // Runs before the modal loop, so InitialFolder and OnDialogInitialize work on a complete dialog
  // that is not yet shown.
  guarded([this] { DialogInitialized(); });

  const int result = vcl::exec_modal(dialog);
  // The no-folder result counts as confirmed and clears both results.
  if (result == no_folder) {
    FFolder = AnsiString();
    FDisplayName = AnsiString();
    return true;
  }
  // Any other result, such as Cancel or closing the window, leaves Folder and DisplayName as they
  // were.
  if (result != QDialog::Accepted) return false;
  const QModelIndex item = tree->currentIndex();
  const AnsiString path = GetPathFromIDList(item);
  // A path that already ends in / or \, such as the root /, keeps its ending; any other path gets
  // a backslash.
  FFolder = StringAppendDelimiter(path, "/\\", '\\');
  FDisplayName = vcl::to_AnsiString(model.fileName(item));
  return true;
}

void TVexBrowseFolder::SetSelection(const AnsiString& path) {
  if (!FModel) return;
  // Paths may be in the program's form, with "\" between folders.
  const QString native = QDir::cleanPath(QString::fromStdString(native_path(path.str())));
  // An unknown path gives an invalid index, which clears the current item; the resulting selection
  // change then disables OK.
  SetSelection(FModel->index(native));
}

void TVexBrowseFolder::SetSelection(const QModelIndex& item) {
  if (!FTree) return;
  // Expands every ancestor so the item can be seen; expanding also makes the file-system model
  // load those folders.
  for (QModelIndex parent = item.parent(); parent.isValid(); parent = parent.parent()) FTree->expand(parent);
  FTree->setCurrentIndex(item);
  if (item.isValid()) FTree->scrollTo(item, QAbstractItemView::PositionAtCenter);
}

void TVexBrowseFolder::SetStatusText(const AnsiString& text) {
  if (FStatus) FStatus->setText(vcl::to_QString(text));
}

void TVexBrowseFolder::EnableOK(bool enable) {
  if (FOk) FOk->setEnabled(enable);
}

void TVexBrowseFolder::DialogInitialized() {
  if (!FInitialFolder.IsEmpty()) SetSelection(FInitialFolder);
  if (OnDialogInitialize) OnDialogInitialize(this);
}

void TVexBrowseFolder::DialogSelChanged(const QModelIndex& item) {
  // With the empty second argument, an item that is no file-system folder yields an empty path,
  // which disables OK.
  const AnsiString path = GetPathFromIDList(item, "");
  // Keeps the edit box mirroring the selection, so OkClicked can tell typed text from this copy.
  if (FEdit) FEdit->setText(item.isValid() ? FModel->fileName(item) : QString());
  EnableOK(!path.IsEmpty());
  if (OnSelectionChange) OnSelectionChange(this, path);
}

bool TVexBrowseFolder::DialogValidateFailed(const AnsiString& text) {
  if (OnValidateFailed) OnValidateFailed(this, text);
  // Always keeps the dialog open, so OkClicked returns without accepting.
  return true;
}

void TVexBrowseFolder::OkClicked() {
  const QModelIndex current = FTree->currentIndex();
  if (FEdit) {
    // A name typed in the edit box, absolute or under the selected folder,
    // is confirmed when it names a folder.
    const QString typed = FEdit->text().trimmed();
    const QString selected = current.isValid() ? FModel->fileName(current) : QString();
    // Text equal to the selected item's name is only the mirror set by DialogSelChanged and needs
    // no lookup.
    if (!typed.isEmpty() && typed != selected) {
      const QString base = vcl::to_QString(GetPathFromIDList(current, ""));
      // For example, typing Reports with base C:/Data gives C:/Data/Reports, while a relative name
      // with no folder selected gives no candidate.
      const QString candidate = QDir::isAbsolutePath(typed) ? typed
                                : base.isEmpty()            ? QString()
                                                            : QDir(base).filePath(typed);
      if (!candidate.isEmpty() && QFileInfo(candidate).isDir()) {
        // Selecting the typed folder makes it current, so the check below accepts it.
        SetSelection(FModel->index(QDir::cleanPath(candidate)));
      } else if (FFlags.contains(bff_Validate) && DialogValidateFailed(vcl::to_AnsiString(typed))) {
        // Without bff_Validate, the rejected name is ignored and OK goes on to accept whatever
        // folder the tree still has selected.
        return;
      }
    }
  }
  // Re-reads the current item, since a typed folder may have replaced it; OK does nothing while no
  // file-system folder is current.
  if (!GetPathFromIDList(FTree->currentIndex(), "").IsEmpty()) FDialog->accept();
}

}  // namespace vex_bcb
