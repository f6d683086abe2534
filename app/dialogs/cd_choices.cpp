/*
 * Supplies the Cd combo box of the load dialogs. Its items come from the CDS_TXT resource,
 * fill_cd_box picks the item or text matching a spec's Cd, and held_cd with cap_cd read and bound
 * what the designer typed.
 */
#include "app/dialogs/cd_choices.h"

#include <QComboBox>
#include <QLineEdit>

#include "joist/duration_factor.h"
#include "joist/read_leading_number.h"
#include "stdplus/equivalent.h"
#include "stdplus/load_text_lines.h"
#include "vcl/Classes.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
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
  // First pass: an exact text match with case ignored, so a stored text in another case still
  // finds its item.
  for (int i = 0; i < box->count(); ++i) {
    if (box->itemText(i).compare(wanted, Qt::CaseInsensitive) != 0) continue;
    box->setCurrentIndex(i);
    return;
  }
  const bool other = brindlast::cd_other_than_one(cd);
  const auto other_than_one = [](const QString& text) {
    return brindlast::cd_other_than_one(read_leading_number(text.toStdString()));
  };
  // Second pass: a cd of 1.15 selects the first item whose leading number is 1.15 within 0.001, as
  // long as both sides agree on being other than one.
  for (int i = 0; i < box->count(); ++i) {
    const QString item = box->itemText(i);
    if (!stdplus::equivalent(read_leading_number(item.toStdString()), cd, 0.001)) continue;
    if (other_than_one(item) != other) continue;
    box->setCurrentIndex(i);
    return;
  }
  // Index -1 comes first, so the edit text stands alone rather than naming an item.
  box->setCurrentIndex(-1);
  box->setEditText(other_than_one(fallback) == other ? fallback : vcl::to_QString_as_given(cd_text));
}

long double held_cd(const QComboBox* box) { return read_leading_number(vcl::text_to_store(box)); }

bool cap_cd(QComboBox* box) {
  long double x = held_cd(box);
  // Typed 2.0: the text becomes the cap and x becomes 1.6, so the answer is false.
  if (x > 1.6L) {
    box->setEditText(QStringLiteral("1.6 - Maximum Cd allowed"));
    // The cap's text stands selected: the designer's next key replaces it
    // whole rather than adding to it (99 typed key by key is capped twice,
    // never "1.6 - Maximum Cd allowed9").
    if (QLineEdit* edit = box->lineEdit()) edit->selectAll();
    x = 1.6L;
  }
  return !brindlast::cd_other_than_one(x);
}
