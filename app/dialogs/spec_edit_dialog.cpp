/*
 * Builds the shared dialog frame. The dialog's own layout holds a client panel, whose layout holds
 * m_inputs, and add_buttons appends the button row to the dialog's layout, so it has to run after
 * the constructor. Subclasses fill m_rows, add their buttons, then call run. showEvent centres the
 * frame over the main window on the first show only.
 */
#include "app/dialogs/spec_edit_dialog.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/dialogs/main_window_link.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/guarded.h"

spec_edit_dialog::spec_edit_dialog(const char* object_name, const QString& caption, bool lowered_inputs)
    : QDialog(main_window_widget(),
              Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint) {
  setObjectName(QString::fromLatin1(object_name));
  setWindowTitle(caption);
  setSizeGripEnabled(true);

  auto* client = new vex_bcb::TGroupPanel;
  client->SetBorderWidth(5);
  client->SetBevelOuter(bvNone);
  auto* client_layout = new QVBoxLayout(client);
  client_layout->setContentsMargins(0, 0, 0, 0);
  client_layout->setSpacing(0);
  m_inputs = new vex_bcb::TGroupPanel;
  m_inputs->SetBorderWidth(5);
  m_inputs->SetBevelOuter(lowered_inputs ? bvLowered : bvNone);
  m_rows = new QVBoxLayout(m_inputs);
  m_rows->setContentsMargins(0, 0, 0, 0);
  m_rows->setSpacing(5);
  // A stretch of 1 gives any extra height to the inputs panel, not to the button row.
  client_layout->addWidget(m_inputs, 1);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  layout->addWidget(client, 1);
}

void spec_edit_dialog::add_buttons(vex_bcb::TAlignedButton*& ok, const char* ok_name,
                                   vex_bcb::TAlignedButton*& cancel, const char* cancel_name,
                                   std::function<void()> on_ok) {
  ok = new vex_bcb::TAlignedButton(QStringLiteral("OK"), nullptr);
  ok->setObjectName(QString::fromLatin1(ok_name));
  ok->setDefault(true);
  ok->setAutoDefault(true);
  cancel = new vex_bcb::TAlignedButton(QStringLiteral("Cancel"), nullptr);
  cancel->setObjectName(QString::fromLatin1(cancel_name));
  cancel->setAutoDefault(false);

  auto* buttons = new vex_bcb::TGroupPanel;
  buttons->SetBorderWidth(5);
  buttons->SetBevelOuter(bvNone);
  auto* row = new QHBoxLayout(buttons);
  row->setContentsMargins(0, 0, 0, 0);
  row->setSpacing(0);
  row->addStretch();
  row->addWidget(ok);
  row->addWidget(new vex_bcb::TVerticalSpacer);
  row->addWidget(cancel);
  // layout() is the QVBoxLayout made in the constructor, and this cast relies on that.
  static_cast<QVBoxLayout*>(layout())->addWidget(buttons);

  // on_ok is moved into the lambda, so the handler lives as long as the connection.
  connect(ok, &QPushButton::clicked, this, [this, on_ok = std::move(on_ok)] {
    if (vex_bcb::guarded(on_ok)) accept();
  });
  connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}

bool spec_edit_dialog::run() { return vcl::exec_modal(*this) == QDialog::Accepted; }

void spec_edit_dialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Only the first show centres the dialog, so a dialog the user moved and then shows again stays
  // where it was left.
  if (m_placed) return;
  m_placed = true;
  QWidget* window = main_window_widget();
  if (window == nullptr) return;
  QRect frame = geometry();
  // Only the centre moves; the size that the layout gave stays.
  frame.moveCenter(window->geometry().center());
  setGeometry(frame);
}
