#ifndef APP_FORMS_TLISTVIEW_H
#define APP_FORMS_TLISTVIEW_H

// An owner-data list in report view: the list holds only its item count;
// the text of an item is asked from OnData whenever the view draws it, so
// what it shows is always its owner's current data. Rows are selected
// whole, one at a time, and nothing is edited in place. Double-click, keys
// and the context menu go to the owner's handlers and popup menu.

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>
#include <functional>
#include <vector>

class QMenu;

// One item as OnData fills it: the caption is the first column, the
// sub-items the further columns in order.
struct TListItem {
  int Index = 0;
  QString Caption;
  QStringList SubItems;
};

class TListView;

class TListModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TListModel(TListView* view);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  void add_column(const QString& caption);
  int count() const { return m_count; }
  // Resets the model: every view forgets its rows and its selection.
  void set_count(int count);

 private:
  TListView* m_view;
  QStringList m_columns;
  int m_count = 0;
};

class TListView : public QTableView {
  Q_OBJECT

 public:
  explicit TListView(QWidget* parent = nullptr);

  void AddColumn(const QString& caption, int width);
  int ItemsCount() const { return m_model->count(); }
  // Resets the rows; a selected index that is still in range stays
  // selected, as the items are known only by their index.
  void SetItemsCount(int count);
  // The selected item's index; -1 when none is selected.
  int SelectedIndex() const;
  void SetSelectedIndex(int index);
  // Redraws every visible item, asking OnData again.
  void Invalidate();
  // Gives each column but the last the width that its caption and the
  // texts in view need, and the last one the rest of the view, or what its
  // texts need when that is more (the list then scrolls sideways); so no
  // text is cut while there is room. Runs by itself, once the event loop
  // turns, whenever the items, the view's size, its scrolling or the font
  // change, and when the list shows.
  void FitColumns();

  // Fills the item (its Index is set) with the texts of its columns.
  std::function<void(QObject* sender, TListItem* item)> OnData;
  std::function<void(QObject* sender)> OnDblClick;
  // Every key press; setting key to 0 keeps it from the list's own
  // handling.
  std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)> OnKeyDown;
  QMenu* PopupMenu = nullptr;

 protected:
  void showEvent(QShowEvent* event) override;
  void changeEvent(QEvent* event) override;
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void contextMenuEvent(QContextMenuEvent* event) override;

 private:
  // FitColumns once the event loop turns (the texts of a change may not be
  // there yet: the owner may be filling its lists).
  void fit_later();

  TListModel* m_model;
  bool m_fit_pending = false;
  bool m_fitting = false;
};

#endif
