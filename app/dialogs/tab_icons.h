#ifndef APP_DIALOGS_TAB_ICONS_H
#define APP_DIALOGS_TAB_ICONS_H

// The marks on the load-set tabs of the uniform and concentrated load
// dialogs: six 16 by 16 icons, a grey arrow for a set whose magnitudes are
// all zero and the same arrow in green for a set that carries load.
//   0, 1  arrow pointing down (vertical)
//   2, 3  arrow pointing right (horizontal)
//   4, 5  turning arrow (couple)

#include <QIcon>

class QTabWidget;
class QWidget;

QIcon tab_icon(int index);

// Gives page's tab the icon grey_index (zero set) or grey_index + 1
// (loaded); the tab's data holds the index shown.
void mark_tab(QTabWidget* tabs, QWidget* page, int grey_index, bool loaded);

// The icon index that page's tab shows; -1 for none.
int tab_mark(const QTabWidget* tabs, const QWidget* page);

#endif
