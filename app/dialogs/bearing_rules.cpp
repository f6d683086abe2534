/*
 * Applies the 1.75" and 3.5" bearing minimums to a bearing combo box and its OK button.
 */
#include "app/dialogs/bearing_rules.h"

#include <QAbstractButton>
#include <QComboBox>

#include "app/dialogs/input_rules.h"
#include "stdplus/length.h"
#include "vcl/qt/given_value.h"

std::optional<long double> bearing_inches(const QString& text) {
  try {
    return stdplus::parse_length_specification(text.toStdString());
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

void check_bearing(QComboBox* bearing, bool squash, QAbstractButton* ok) {
  const QString text = bearing->currentText();
  // With a squash block, 2" reads as 2 inches, below 3.5, so the box shows invalid and OK goes
  // off.
  const std::optional<long double> inches = text.isEmpty() ? std::nullopt : bearing_inches(text);
  const bool valid = inches && *inches >= (squash ? least_squash_bearing : least_bearing);
  show_valid(bearing, valid);
  ok->setEnabled(valid);
}

void raise_to_squash_bearing(QComboBox* bearing, QAbstractButton* ok) {
  bearing->setEditText(QStringLiteral("3.5\""));
  vcl::let_given_go(bearing);
  show_valid(bearing, true);
  ok->setEnabled(true);
}
