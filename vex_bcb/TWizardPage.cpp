#include "vex_bcb/TWizardPage.h"

namespace vex_bcb {

TWizardPage::TWizardPage(QWidget* parent) : QWidget(parent) {
  setContentsMargins(5, 5, 5, 5);  // the border
  hide();                          // until the wizard shows it
}

TWizardPage::~TWizardPage() = default;

void TWizardPage::DoValidate(QObject* Sender) {
  if (OnPageValidate) OnPageValidate(Sender);
}

}  // namespace vex_bcb
