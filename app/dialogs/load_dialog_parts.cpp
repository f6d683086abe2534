/*
 * Builds the live and dead magnitude rows of a load dialog's tab page, switches the dead row, and
 * names the boxes in errors. offer_dead_load and show_given_dead_load are the two states of the
 * dead row. The second makes it read-only in the button face; the first undoes that by restoring
 * the default palette, so the read-only look goes whenever the row is offered or taken away.
 */
#include "app/dialogs/load_dialog_parts.h"

#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/dialogs/dialog_controls.h"
#include "app/dialogs/input_rules.h"
#include "joist/read_leading_number.h"
#include "vcl/Graphics.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"

QWidget* load_set_page(const char* name, QLabel* live_label, QLineEdit* live, QLabel* dead_label,
                       QLineEdit* dead) {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(name));
  auto* rows = new QVBoxLayout(page);
  rows->setContentsMargins(5, 5, 5, 5);
  rows->setSpacing(5);
  rows->addWidget(labelled(live_label, live, 110));
  rows->addWidget(labelled(dead_label, dead, 110));
  rows->addStretch();
  return page;
}

void offer_dead_load(QLineEdit* dead, QLabel* dead_label, bool offered) {
  if (!offered) {
    dead->setText(QStringLiteral("0"));
    // The box now shows "0", so a number a file gave it must no longer stand behind it.
    vcl::let_given_go(dead);
  }
  if (dead->isReadOnly()) {
    dead->setReadOnly(false);
    // A default QPalette drops the button face set by show_given_dead_load. The reset is done only
    // for a read-only box, so an editable box keeps its palette.
    dead->setPalette(QPalette());
  }
  dead->setEnabled(offered);
  dead->setVisible(offered);
  dead_label->setVisible(offered);
}

void show_given_dead_load(QLineEdit* dead, QLabel* dead_label) {
  dead->setReadOnly(true);
  // In the button face, as the platform shows a box that takes no typing.
  QPalette face = dead->palette();
  face.setColor(QPalette::Base, vcl::to_QColor(clBtnFace));
  dead->setPalette(face);
  dead->setEnabled(true);
  dead->setVisible(true);
  dead_label->setVisible(true);
}

bool carries_load(const QLineEdit* live, const QLineEdit* dead) {
  return read_leading_number(live->text().toStdString()) != 0 ||
         read_leading_number(dead->text().toStdString()) != 0;
}

std::string magnitude_field(const QTabWidget* tabs, QWidget* page, const QLabel* label) {
  QString name = tabs->tabText(tabs->indexOf(page)) + QLatin1Char(' ') + label->text();
  // Everything from the first " (" on is dropped, so a label without a unit is kept whole.
  const qsizetype unit = name.indexOf(QStringLiteral(" ("));
  if (unit >= 0) name.truncate(unit);
  return name.toStdString();
}

long double box_magnitude(const QLineEdit* box, const QTabWidget* tabs, QWidget* page, const QLabel* label) {
  return box_magnitude(box, magnitude_field(tabs, page, label));
}
