// The folder browser: the folder confirmed, Cancel, the initial folder, the
// events and the operations for their handlers, the edit box with its
// validation, and the item-to-path rule. Writes review/folder_browser.png.

#include <gtest/gtest.h>

#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <QTest>
#include <QTreeView>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "common/error_text.h"
#include "common/modal_user.h"
#include "common/temp_folder.h"
#include "common/watchdog.h"
#include "vcl/SysUtils.h"
#include "vex_bcb/GetPathFromIDList.h"
#include "vex_bcb/TVexBrowseFolder.h"

namespace {

using test_support::error_text;
using test_support::modal_user;
using vex_bcb::TVexBrowseFolder;

QTreeView* tree_of(QDialog& dialog) { return dialog.findChild<QTreeView*>(QStringLiteral("tvFolders")); }
QPushButton* ok_of(QDialog& dialog) { return dialog.findChild<QPushButton*>(QStringLiteral("btnOk")); }
QLineEdit* edit_of(QDialog& dialog) { return dialog.findChild<QLineEdit*>(QStringLiteral("edtFolder")); }

// The path of the folder selected in the dialog's tree.
QString selected_path(QDialog& dialog) {
  QTreeView* tree = tree_of(dialog);
  return static_cast<QFileSystemModel*>(tree->model())->filePath(tree->currentIndex());
}

// What a user does: picks the folder in the tree.
void select(QDialog& dialog, const std::string& path) {
  QTreeView* tree = tree_of(dialog);
  tree->setCurrentIndex(static_cast<QFileSystemModel*>(tree->model())->index(QString::fromStdString(path)));
}

void click_ok(QDialog& dialog) { QTest::mouseClick(ok_of(dialog), Qt::LeftButton); }

class BrowseFolder : public ::testing::Test {
 protected:
  BrowseFolder() {
    std::filesystem::create_directories(m_data + "/Sub");
    std::filesystem::create_directories(m_folder.path("Reports"));
  }

  test_support::temp_folder m_folder{"brindlast_browse"};
  const std::string m_data = m_folder.path("Data");
  TVexBrowseFolder m_browser;
};

TEST_F(BrowseFolder, ConfirmedFolderEndsInOneSeparator) {
  EXPECT_EQ(m_browser.Instructions(), "Browse For Folder");
  struct row {
    std::string pick;
    std::string folder;
  };
  // Folders are given in the program's form: a "\" is appended; the root
  // already ends in a separator.
  for (const row& r : {row{m_data, m_data + "\\"}, row{"/", "/"}}) {
    modal_user user([&](QDialog& dialog) {
      EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblInstructions"))->text(), "Browse For Folder");
      select(dialog, r.pick);
      click_ok(dialog);
    });
    EXPECT_TRUE(m_browser.Execute()) << r.pick;
    EXPECT_EQ(m_browser.Folder().str(), r.folder);
  }
  modal_user user([&](QDialog& dialog) {
    select(dialog, m_data + "/Sub");
    click_ok(dialog);
  });
  ASSERT_TRUE(m_browser.Execute());
  EXPECT_EQ(m_browser.DisplayName(), "Sub");
}

TEST_F(BrowseFolder, CancelKeepsTheFormerFolder) {
  {
    modal_user user([&](QDialog& dialog) {
      select(dialog, m_data);
      click_ok(dialog);
    });
    ASSERT_TRUE(m_browser.Execute());
  }
  for (const auto& cancel : std::vector<std::function<void(QDialog&)>>{
           [](QDialog& d) { QTest::mouseClick(d.findChild<QPushButton*>(QStringLiteral("btnCancel")), Qt::LeftButton); },
           [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); },
           [](QDialog& d) { d.close(); }}) {
    modal_user user([&](QDialog& dialog) {
      select(dialog, m_folder.path("Reports"));
      cancel(dialog);
    });
    EXPECT_FALSE(m_browser.Execute());
    EXPECT_EQ(m_browser.Folder().str(), m_data + "\\");
    EXPECT_EQ(m_browser.DisplayName(), "Data");
  }
}

TEST_F(BrowseFolder, InitialFolderIsSelectedBeforeTheUserActs) {
  std::vector<std::string> events;
  m_browser.OnSelectionChange = [&](TVexBrowseFolder* sender, const AnsiString& path) {
    EXPECT_EQ(sender, &m_browser);
    events.push_back("selection " + path.str());
  };
  m_browser.OnDialogInitialize = [&](TVexBrowseFolder* sender) {
    EXPECT_EQ(sender, &m_browser);
    events.push_back("initialize");
  };
  // In the program's form, as a confirmed folder is kept.
  m_browser.SetInitialFolder((m_folder.path() + "\\Data\\").c_str());
  modal_user user([&](QDialog& dialog) {
    EXPECT_EQ(selected_path(dialog).toStdString(), m_data);
    EXPECT_TRUE(ok_of(dialog)->isEnabled());
    click_ok(dialog);
  });
  ASSERT_TRUE(m_browser.Execute());
  EXPECT_EQ(events, (std::vector<std::string>{"selection " + m_data, "initialize"}));
  EXPECT_EQ(m_browser.Folder().str(), m_data + "\\");
}

TEST_F(BrowseFolder, NoFolderSelectedLeavesOkDisabled) {
  std::vector<std::string> selections;
  m_browser.OnSelectionChange = [&](TVexBrowseFolder*, const AnsiString& path) { selections.push_back(path.str()); };
  modal_user user([&](QDialog& dialog) {
    // (The tree may select its first folder when it takes the focus.)
    select(dialog, m_data);
    selections.clear();
    EXPECT_TRUE(ok_of(dialog)->isEnabled());
    tree_of(dialog)->setCurrentIndex(QModelIndex());
    EXPECT_FALSE(ok_of(dialog)->isEnabled());
    click_ok(dialog);
    EXPECT_TRUE(dialog.isVisible());
    dialog.close();
  });
  EXPECT_FALSE(m_browser.Execute());
  EXPECT_EQ(selections, (std::vector<std::string>{""}));
}

TEST_F(BrowseFolder, HandlersSelectSetTheStatusAndEnableOk) {
  // With no dialog open the operations do nothing.
  m_browser.SetSelection(m_data.c_str());
  m_browser.SetStatusText("none");
  m_browser.EnableOK(true);

  m_browser.SetFlags({vex_bcb::bff_SatusText});
  m_browser.OnDialogInitialize = [&](TVexBrowseFolder* sender) { sender->SetSelection(m_data.c_str()); };
  m_browser.OnSelectionChange = [&](TVexBrowseFolder* sender, const AnsiString& path) {
    sender->SetStatusText("At " + path);
    // Only the Reports folder may be chosen.
    sender->EnableOK(path.str() == m_folder.path("Reports"));
  };
  modal_user user([&](QDialog& dialog) {
    const auto* status = dialog.findChild<QLabel*>(QStringLiteral("lblStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(selected_path(dialog).toStdString(), m_data);
    EXPECT_EQ(status->text().toStdString(), "At " + m_data);
    EXPECT_FALSE(ok_of(dialog)->isEnabled());
    select(dialog, m_folder.path("Reports"));
    EXPECT_TRUE(ok_of(dialog)->isEnabled());
    click_ok(dialog);
  });
  ASSERT_TRUE(m_browser.Execute());
  EXPECT_EQ(m_browser.Folder().str(), m_folder.path("Reports") + "\\");

  // Without the flag there is no status line.
  m_browser.SetFlags({});
  modal_user plain([](QDialog& dialog) {
    EXPECT_EQ(dialog.findChild<QLabel*>(QStringLiteral("lblStatus")), nullptr);
    EXPECT_EQ(edit_of(dialog), nullptr);
    dialog.close();
  });
  m_browser.Execute();
}

TEST_F(BrowseFolder, TypedNameThatIsNoFolder) {
  struct row {
    vex_bcb::TVexBrowseFolderFlags flags;
    std::vector<std::string> failures;  // OnValidateFailed texts
    std::string folder;                 // the folder confirmed
  };
  // With validation the dialog stays open at a bad name, and a good name
  // then confirms that folder; without, the selected folder is taken.
  const row rows[] = {{{vex_bcb::bff_EditBox, vex_bcb::bff_Validate}, {"nosuch"}, m_data + "/Sub\\"},
                      {{vex_bcb::bff_EditBox}, {}, m_data + "\\"}};
  for (const row& r : rows) {
    std::vector<std::string> failures;
    m_browser.SetFlags(r.flags);
    m_browser.SetInitialFolder(m_data.c_str());
    m_browser.OnValidateFailed = [&](TVexBrowseFolder*, const AnsiString& text) { failures.push_back(text.str()); };
    modal_user user([&](QDialog& dialog) {
      QLineEdit* edit = edit_of(dialog);
      ASSERT_NE(edit, nullptr);
      EXPECT_EQ(edit->text(), "Data");  // the selected folder's name
      edit->setText(QStringLiteral("nosuch"));
      click_ok(dialog);
      if (!dialog.isVisible()) return;
      edit->setText(QStringLiteral("Sub"));
      click_ok(dialog);
    });
    ASSERT_TRUE(m_browser.Execute());
    EXPECT_EQ(failures, r.failures);
    EXPECT_EQ(m_browser.Folder().str(), r.folder);
  }
}

TEST(GetPathFromIDList, OnlyFileSystemItemsHaveAPath) {
  QFileSystemModel files;
  const QModelIndex root = files.index(QStringLiteral("/"));
  EXPECT_EQ(vex_bcb::GetPathFromIDList(root), "/");
  EXPECT_EQ(vex_bcb::GetPathFromIDList(root, "none"), "/");

  QStandardItemModel other;
  other.appendRow(new QStandardItem(QStringLiteral("Printers")));
  for (const QModelIndex& item : {QModelIndex(), other.index(0, 0)}) {
    EXPECT_THROW(vex_bcb::GetPathFromIDList(item), Exception);
    EXPECT_EQ(error_text([&] { vex_bcb::GetPathFromIDList(item); }), "Pidl is not a path.");
    EXPECT_EQ(vex_bcb::GetPathFromIDList(item, "none"), "none");
  }
}

TEST_F(BrowseFolder, ReviewPicture) {
  m_browser.SetFlags({vex_bcb::bff_EditBox, vex_bcb::bff_SatusText});
  m_browser.SetInstructions("Choose the folder that holds the template files.");
  m_browser.SetInitialFolder(m_data.c_str());
  m_browser.OnSelectionChange = [](TVexBrowseFolder* sender, const AnsiString& path) { sender->SetStatusText(path); };
  modal_user user([&](QDialog& dialog) {
    QTreeView* tree = tree_of(dialog);
    const auto* model = static_cast<QFileSystemModel*>(tree->model());
    // The selected folder is in view once its folder has loaded and been
    // sorted; its own folders come in the background once it is open.
    tree->expand(tree->currentIndex());
    const auto in_view = [tree] { return tree->viewport()->rect().contains(tree->visualRect(tree->currentIndex())); };
    EXPECT_TRUE(QTest::qWaitFor([&] { return model->rowCount(tree->currentIndex()) > 0; }, test_support::far_wait_ms));
    // Its folder listed, the tree lays itself out anew at the next pass.
    QCoreApplication::processEvents();
    EXPECT_TRUE(QTest::qWaitFor(in_view, test_support::far_wait_ms));
    const QString dir = QStringLiteral(BRINDLAST_REVIEW_DIR);
    QDir().mkpath(dir);
    EXPECT_TRUE(dialog.grab().save(dir + QStringLiteral("/folder_browser.png")));
    dialog.close();
  });
  m_browser.Execute();
}

}  // namespace
