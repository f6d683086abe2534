/*
 * Edits a CD spec's duration factor through a read-only centred note above an editable list of
 * factors with labels. The constructor shows the spec's factor to 15 significant digits and marks
 * it given. OK uses the given number while one is held, and otherwise the leading number of the
 * text. It throws for zero or less, and resets anything above 2.0 to 1.0 after a warning.
 */
#include "app/dialogs/TformCD.h"

#include <QComboBox>
#include <QPlainTextEdit>
#include <QVBoxLayout>
#include <locale>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "app/dialogs/input_rules.h"
#include "joist/CD.h"
#include "vcl/Graphics.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/given_value.h"
#include "vcl/qt/single_line.h"
#include "vex_bcb/TAlignedButton.h"

namespace {

// The number at the start of the text, blanks before it skipped; a text
// that does not begin with a number raises not_a_number (a
// boost::bad_lexical_cast) naming the duration factor.
long double leading_factor(const QString& text) {
  std::istringstream in(text.toStdString());
  // The classic locale keeps '.' as the decimal point, and extraction stops at the first character
  // that cannot continue a number, so "1.15 - Snow Load" reads as 1.15.
  in.imbue(std::locale::classic());
  long double value = 0;
  // A text such as "Snow" fails extraction and is reported under the field name.
  if (!(in >> value)) throw not_a_number("Duration Factor", text);
  return value;
}

}  // namespace

TformCD::TformCD(brindlast::CD* spec)
    : spec_edit_dialog("formCD", QStringLiteral("Edit CD"), false), m_spec(spec) {
  Memo1 = new QPlainTextEdit;
  Memo1->setObjectName(QStringLiteral("Memo1"));
  Memo1->setReadOnly(true);
  Memo1->setFrameShape(QFrame::NoFrame);
  Memo1->setPlainText(QStringLiteral("Apply Duration Factor per \nTable 2.3.2 NDS 2005\n"));
  QTextOption centred = Memo1->document()->defaultTextOption();
  centred.setAlignment(Qt::AlignHCenter);
  Memo1->document()->setDefaultTextOption(centred);
  QPalette face = Memo1->palette();
  face.setColor(QPalette::Base, vcl::to_QColor(clBtnFace));
  Memo1->setPalette(face);
  // Three line heights plus 8 pixels; with the scroll bar off, the note never scrolls.
  Memo1->setFixedHeight(3 * Memo1->fontMetrics().lineSpacing() + 8);
  Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

  editCD = new QComboBox;
  editCD->setObjectName(QStringLiteral("editCD"));
  editCD->setEditable(true);
  editCD->setInsertPolicy(QComboBox::NoInsert);
  vcl::keep_single_line(editCD);
  editCD->addItems({QStringLiteral("0.9 - Dead Load Without Live Load"),
                    QStringLiteral("1.0 - Standard Occupancy Live Load"), QStringLiteral("1.15 - Snow Load"),
                    QStringLiteral("1.25 - Construction Load"),
                    QStringLiteral("1.33 - California Earthquake Load"),
                    QStringLiteral("1.6 - Wind/Earthquake Load"), QStringLiteral("2.0 - Impact Load")});
  m_rows->addWidget(Memo1);
  m_rows->addWidget(editCD);
  m_rows->addStretch();
  add_buttons(btnOk, "btnOk", btnCancel, "btnCancel", [this] { btnOkClick(); });
  // Fifteen significant digits show 1.15 as 1.15, not as the double's longer binary expansion.
  editCD->setEditText(QString::number(m_spec->cd(), 'g', 15));
  vcl::give_number(editCD, m_spec->cd());
}

void TformCD::btnOkClick() {
  const std::optional<long double> given = vcl::given_number(editCD);
  // For example, typing "1.25 - Construction Load" gives 1.25.
  long double factor = given ? *given : leading_factor(editCD->currentText());
  // Checked before the cap, so 0 or -1 throws and nothing is stored.
  if (factor <= 0) throw std::runtime_error("Cd values must be greater than zero.");
  // For example, 2.5 warns and stores 1.0, while exactly 2.0 passes.
  if (factor > 2.0L) {
    vcl::message_box(QStringLiteral("CD cannot be higher than 2.0. It has been automatically reset to 1.0."),
                     QStringLiteral("Warning"), vcl::MsgButtons::Ok, vcl::MsgIcon::Warning);
    factor = 1.0L;
  }
  m_spec->set_cd(static_cast<double>(factor));
}

bool edit_CD(brindlast::CD& spec) { return TformCD(&spec).run(); }
