/*
 * Implements an owner-data list. TListModel keeps only a row count and the column captions, and
 * asks the view's OnData for each cell's text, while TListView sets up the table around it. Every
 * change that can alter the texts in view calls fit_later. fit_later folds these into one deferred
 * FitColumns per turn of the event loop, and m_fitting keeps one FitColumns from running inside
 * another. Calls into OnData, OnKeyDown and OnDblClick go through vex_bcb::guarded.
 */
#include "app/forms/TListView.h"

#include <QContextMenuEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMenu>
#include <QScrollBar>
#include <QTimer>
#include <algorithm>

#include "vex_bcb/guarded.h"

TListModel::TListModel(TListView* view) : QAbstractTableModel(view), m_view(view) {}

int TListModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : m_count; }

int TListModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(m_columns.size());
}

QVariant TListModel::data(const QModelIndex& index, int role) const {
  // OnData runs once for each cell drawn, so a row costs one call per visible column; without
  // OnData every cell is empty.
  if (role != Qt::DisplayRole || !index.isValid() || !m_view->OnData) return QVariant();
  TListItem item;
  item.Index = index.row();
  vex_bcb::guarded([&] { m_view->OnData(m_view, &item); });
  if (index.column() == 0) return item.Caption;
  const int sub = index.column() - 1;
  // Columns after the first map to SubItems: with three columns and SubItems holding one text,
  // column 1 shows that text and column 2 stays empty.
  return sub < item.SubItems.size() ? item.SubItems[sub] : QString();
}

QVariant TListModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 ||
      section >= m_columns.size())
    return QVariant();
  return m_columns[section];
}

void TListModel::add_column(const QString& caption) {
  const int column = static_cast<int>(m_columns.size());
  beginInsertColumns(QModelIndex(), column, column);
  m_columns.append(caption);
  endInsertColumns();
}

void TListModel::set_count(int count) {
  beginResetModel();
  m_count = count < 0 ? 0 : count;
  endResetModel();
}

TListView::TListView(QWidget* parent) : QTableView(parent), m_model(new TListModel(this)) {
  setModel(m_model);
  setSelectionBehavior(QAbstractItemView::SelectRows);
  setSelectionMode(QAbstractItemView::SingleSelection);
  setEditTriggers(QAbstractItemView::NoEditTriggers);
  setShowGrid(false);
  setWordWrap(false);
  verticalHeader()->hide();
  verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
  verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
  horizontalHeader()->setHighlightSections(false);
  horizontalHeader()->setStretchLastSection(false);
  // Rows scrolled into view may hold longer texts.
  connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this] { fit_later(); });
}

void TListView::AddColumn(const QString& caption, int width) {
  m_model->add_column(caption);
  setColumnWidth(m_model->columnCount() - 1, width);
}

void TListView::SetItemsCount(int count) {
  // The header keeps its column widths.
  const int selected = SelectedIndex();
  m_model->set_count(count);
  if (selected >= 0 && selected < m_model->count()) selectRow(selected);
  fit_later();
}

int TListView::SelectedIndex() const {
  const QModelIndexList rows = selectionModel()->selectedRows();
  return rows.isEmpty() ? -1 : rows.front().row();
}

void TListView::SetSelectedIndex(int index) {
  if (index < 0 || index >= m_model->count()) {
    clearSelection();
    return;
  }
  selectRow(index);
}

void TListView::Invalidate() {
  viewport()->update();
  fit_later();
}

void TListView::fit_later() {
  // Many changes in one turn of the event loop queue a single fit.
  if (m_fit_pending) return;
  m_fit_pending = true;
  QTimer::singleShot(0, this, [this] {
    m_fit_pending = false;
    FitColumns();
  });
}

void TListView::FitColumns() {
  const int columns = m_model->columnCount();
  // A hidden list is not fitted; showEvent asks for a fit when it shows.
  if (columns == 0 || !isVisible() || m_fitting) return;
  m_fitting = true;
  QHeaderView& header = *horizontalHeader();
  int used = 0;
  for (int column = 0; column < columns; ++column) {
    // The view's own measure of the texts in view, and the caption's.
    const int needed = std::max(header.sectionSizeHint(column), sizeHintForColumn(column));
    if (column + 1 < columns) {
      setColumnWidth(column, needed);
      used += needed;
    } else {
      // With a 500-pixel viewport and earlier columns of 120 and 80, the last column gets
      // max(needed, 300).
      setColumnWidth(column, std::max(needed, viewport()->width() - used));
    }
  }
  m_fitting = false;
}

void TListView::showEvent(QShowEvent* event) {
  QTableView::showEvent(event);
  fit_later();
}

void TListView::changeEvent(QEvent* event) {
  QTableView::changeEvent(event);
  if (event->type() == QEvent::FontChange) fit_later();
}

bool TListView::viewportEvent(QEvent* event) {
  const bool handled = QTableView::viewportEvent(event);
  // The viewport also resizes when a scroll bar appears or goes away.
  if (event->type() == QEvent::Resize) fit_later();
  return handled;
}

void TListView::keyPressEvent(QKeyEvent* event) {
  if (OnKeyDown) {
    int key = event->key();
    vex_bcb::guarded([&] { OnKeyDown(this, key, event->modifiers()); });
    // Only a zero stops the key; any other value the handler writes is dropped, because the base
    // handling reads the event's own key.
    if (key == 0) {
      event->accept();
      return;
    }
  }
  QTableView::keyPressEvent(event);
}

void TListView::mouseDoubleClickEvent(QMouseEvent* event) {
  // The base handling runs first, so OnDblClick sees the selection as the click left it.
  QTableView::mouseDoubleClickEvent(event);
  if (OnDblClick) vex_bcb::guarded([&] { OnDblClick(this); });
}

void TListView::contextMenuEvent(QContextMenuEvent* event) {
  if (!PopupMenu) {
    QTableView::contextMenuEvent(event);
    return;
  }
  // The menu opens at the event's screen position without blocking, and the event is accepted so
  // it goes no further.
  PopupMenu->popup(event->globalPos());
  event->accept();
}
