#include "app/dialogs/cd_choices.h"

#include <QComboBox>
#include <QLineEdit>

#include "joist/read_leading_number.h"
#include "stdplus/equivalent.h"
#include "stdplus/load_text_lines.h"
#include "vcl/Classes.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/single_line.h"

QStringList cd_choices() {
  TStringList lines;
  load_text_lines("CDS_TXT", text_lines_from_resource, lines, true);
  QStringList choices;
  for (int i = 0; i < lines.Count(); ++i) choices << vcl::to_QString(lines[i]);
  return choices;
}

QComboBox* make_cd_box(const char* name) {
  auto* box = new QComboBox;
  box->setObjectName(QString::fromLatin1(name));
  box->setEditable(true);
  box->setInsertPolicy(QComboBox::NoInsert);
  // The Cd text is one line of the joist file.
  vcl::keep_single_line(box);
  return box;
}

void fill_cd_box(QComboBox* box, const std::string& cd_text, long double cd, const QString& fallback) {
  box->clear();
  box->addItems(cd_choices());
  const QString wanted = vcl::to_QString(cd_text);
  for (int i = 0; i < box->count(); ++i) {
    if (box->itemText(i).compare(wanted, Qt::CaseInsensitive) != 0) continue;
    box->setCurrentIndex(i);
    return;
  }
  for (int i = 0; i < box->count(); ++i) {
    if (!stdplus::equivalent(read_leading_number(box->itemText(i).toStdString()), cd, 0.001)) continue;
    box->setCurrentIndex(i);
    return;
  }
  box->setCurrentIndex(-1);
  box->setEditText(fallback);
}

bool cap_cd(QComboBox* box) {
  long double x = read_leading_number(box->currentText().toStdString());
  if (x > 1.6L) {
    box->setEditText(QStringLiteral("1.6 - Maximum Cd allowed"));
    x = 1.6L;
  }
  return x == 1;
}
