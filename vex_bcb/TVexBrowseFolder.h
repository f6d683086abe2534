#ifndef VEX_BCB_TVEXBROWSEFOLDER_H
#define VEX_BCB_TVEXBROWSEFOLDER_H

// Lets the user pick a folder: Execute shows a modal dialog with the
// instructions above a tree of the file system's folders, and keeps the
// confirmed folder's path, ending in a path separator, ready for file names
// to be appended. Only file-system folders can be confirmed.
//
// The dialog (object names): lblInstructions, lblStatus (with
// bff_SatusText), tvFolders, edtFolder (with bff_EditBox: the selected
// folder's name, or a name typed by the user), btnNoFolder (with a
// NoFolderCaption), btnOk, btnCancel.

#include <QObject>
#include <QPointer>
#include <functional>
#include <set>

#include "vcl/AnsiString.h"

class QDialog;
class QFileSystemModel;
class QLabel;
class QLineEdit;
class QModelIndex;
class QPushButton;
class QTreeView;

namespace vex_bcb {

// bff_DontGoBelowDomain, bff_NewDialogStyle and bff_Shareable change nothing
// here: the tree shows the local file system, in one style.
enum TVexBrowseFolderFlagValues {
  bff_DontGoBelowDomain,
  bff_EditBox,        // an edit box for a folder name under the tree
  bff_NewDialogStyle,
  bff_Shareable,
  bff_SatusText,      // a status line under the instructions
  bff_Validate,       // with bff_EditBox: a typed name that is no folder fires OnValidateFailed
};
using TVexBrowseFolderFlags = std::set<TVexBrowseFolderFlagValues>;

class TVexBrowseFolder : public QObject {
  Q_OBJECT

 public:
  explicit TVexBrowseFolder(QObject* owner = nullptr);
  ~TVexBrowseFolder() override;

  // The folder confirmed last, ending in a separator ("\", or the "/" of
  // the root), and its name as the tree shows it.
  const AnsiString& Folder() const { return FFolder; }
  const AnsiString& DisplayName() const { return FDisplayName; }
  // The folder selected when the dialog opens; empty for none.
  const AnsiString& InitialFolder() const { return FInitialFolder; }
  void SetInitialFolder(const AnsiString& folder) { FInitialFolder = folder; }
  // The text above the tree; "Browse For Folder" at first.
  const AnsiString& Instructions() const { return FInstructions; }
  void SetInstructions(const AnsiString& text) { FInstructions = text; }
  const TVexBrowseFolderFlags& Flags() const { return FFlags; }
  void SetFlags(const TVexBrowseFolderFlags& flags) { FFlags = flags; }
  // With a caption, the dialog shows a button of that caption beside OK
  // that confirms no folder at all: Execute then answers true with an
  // empty Folder and DisplayName. Empty (at first): no such button.
  const AnsiString& NoFolderCaption() const { return FNoFolderCaption; }
  void SetNoFolderCaption(const AnsiString& caption) { FNoFolderCaption = caption; }

  // Fired with the path of each new selection (empty for an item that is no
  // file-system folder, which also disables OK).
  std::function<void(TVexBrowseFolder* Sender, const AnsiString& Text)> OnSelectionChange;
  // Fired once the dialog is set up, before the user acts.
  std::function<void(TVexBrowseFolder* Sender)> OnDialogInitialize;
  // Fired with the text typed in the edit box when it names no folder (with
  // bff_EditBox and bff_Validate); the dialog stays open.
  std::function<void(TVexBrowseFolder* Sender, const AnsiString& Text)> OnValidateFailed;

  // Shows the dialog modally over the active window; true when the user
  // confirmed a folder (or no folder, see NoFolderCaption), which Folder
  // and DisplayName then give. Cancel leaves both as they were.
  bool Execute();

  // For the event handlers, while the dialog is open (no effect otherwise):
  // select a folder by path or by item, set the status line, enable or
  // disable OK.
  void SetSelection(const AnsiString& path);
  void SetSelection(const QModelIndex& item);
  void SetStatusText(const AnsiString& text);
  void EnableOK(bool enable);

 private:
  void DialogInitialized();
  void DialogSelChanged(const QModelIndex& item);
  // Answers whether the dialog stays open.
  bool DialogValidateFailed(const AnsiString& text);
  void OkClicked();

  AnsiString FFolder;
  AnsiString FDisplayName;
  AnsiString FInitialFolder;
  AnsiString FInstructions = "Browse For Folder";
  TVexBrowseFolderFlags FFlags;
  AnsiString FNoFolderCaption;

  // The open dialog's parts; null when no dialog is open.
  QPointer<QDialog> FDialog;
  QFileSystemModel* FModel = nullptr;
  QTreeView* FTree = nullptr;
  QLabel* FStatus = nullptr;
  QLineEdit* FEdit = nullptr;
  QPushButton* FOk = nullptr;
};

}  // namespace vex_bcb

#endif
