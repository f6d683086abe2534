/*
 * Builds the print preview dialog: four 16-by-16 glyphs fill an image list, actions shared by the
 * tool bar and the bottom buttons are made, and the tool bar and preview are laid out above the
 * Print and Cancel row. Tool bar buttons are the actions themselves; bind_button makes each bottom
 * button mirror its action, trigger it, then close the form, Print only once CanPrint agrees.
 * FormActivate, run on show and on activation, updates the paging actions. While shown, the form
 * filters the application's wheel events and turns those over its widgets into preview scrolls.
 */
#include "vex_bcb/TfrmVexPrintPreview.h"

#include <QApplication>
#include <QEvent>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>
#include <QPrinter>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include "vcl/qt/Action.h"
#include "vcl/qt/ActionList.h"
#include "vcl/qt/ImageList.h"
#include "vcl/qt/Printer.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TVexPrintPreview.h"
#include "vex_bcb/guarded.h"

using namespace vex_bcb;

namespace {

// ---- The four tool bar glyphs, 16 by 16 -------------------------------------

QPixmap blank_glyph() {
  // Transparent, so only what a glyph draws shows over the tool button.
  QPixmap glyph(16, 16);
  glyph.fill(Qt::transparent);
  return glyph;
}

// A solid arrow head pointing left or right.
QIcon arrow_glyph(bool right) {
  QPixmap glyph = blank_glyph();
  QPainter p(&glyph);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(QColor(0, 0, 96), 1));
  p.setBrush(QColor(40, 80, 200));
  QPolygonF head;
  // Half-pixel coordinates put the 1-pixel outline on pixel centres; the right head's tip is at x
  // 12.5, the left one's at 3.5, both at mid-height y 8.
  if (right)
    head << QPointF(5, 2.5) << QPointF(12.5, 8) << QPointF(5, 13.5);
  else
    head << QPointF(11, 2.5) << QPointF(3.5, 8) << QPointF(11, 13.5);
  p.drawPolygon(head);
  return QIcon(glyph);
}

// A printer seen from the front: the sheet on top, the body, the tray slot.
void draw_printer(QPainter& p) {
  p.setPen(QPen(QColor(64, 64, 64), 1));
  p.setBrush(Qt::white);
  // Drawn back to front: the body, from y 6.5, covers the sheet's lower edge at 7.5, and the tray
  // covers the body's lower part.
  p.drawRect(QRectF(4.5, 1.5, 7, 6));
  p.setBrush(QColor(180, 180, 180));
  p.drawRect(QRectF(1.5, 6.5, 13, 6));
  p.setBrush(Qt::white);
  p.drawRect(QRectF(4.5, 10.5, 7, 4));
  p.setPen(QColor(0, 160, 0));
  p.drawPoint(QPointF(12.5, 8.5));
}

QIcon printer_glyph() {
  QPixmap glyph = blank_glyph();
  QPainter p(&glyph);
  draw_printer(p);
  return QIcon(glyph);
}

// The printer with a page-size mark: a corner bracket over its lower right.
QIcon setup_glyph() {
  QPixmap glyph = blank_glyph();
  QPainter p(&glyph);
  draw_printer(p);
  p.setPen(QPen(QColor(200, 40, 40), 2));
  // Two 2-pixel lines meeting at (15, 15) make the bracket along the bottom and right edges.
  p.drawLine(QPointF(9, 15), QPointF(15, 15));
  p.drawLine(QPointF(15, 15), QPointF(15, 9));
  return QIcon(glyph);
}

}  // namespace

TfrmVexPrintPreview::TfrmVexPrintPreview(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmVexPrintPreview"));
  setWindowTitle(QStringLiteral("Print Preview"));
  // CustomizeWindowHint with these hints gives title, system menu, maximize and close buttons, and
  // no minimize button.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint);
  resize(400, 400);
  setMinimumSize(400, 400);

  // Added in the order 0 to 3 that make_action's image argument refers to.
  ImageList = new vcl::ImageList(this);
  ImageList->setObjectName(QStringLiteral("ImageList"));
  ImageList->Add(arrow_glyph(false));
  ImageList->Add(arrow_glyph(true));
  ImageList->Add(printer_glyph());
  ImageList->Add(setup_glyph());
  ActionManager = new vcl::ActionList(this);
  ActionManager->setObjectName(QStringLiteral("ActionManager"));
  ActionManager->SetImages(ImageList);
  // Only the four tool bar actions get a hint and an image; Print and Cancel pass -1 and appear
  // only as the buttons below.
  actPreviousPage = make_action("actPreviousPage", QStringLiteral("&Previous Page"), QStringLiteral("Previous Page"), 0);
  actNextPage = make_action("actNextPage", QStringLiteral("&Next Page"), QStringLiteral("Next Page"), 1);
  actSelectPrinter =
      make_action("actSelectPrinter", QStringLiteral("&Select Printer"), QStringLiteral("Select Printer"), 2);
  actConfigure =
      make_action("actConfigure", QStringLiteral("&Configure Printer"), QStringLiteral("Configure Printer"), 3);
  actPrint = make_action("actPrint", QStringLiteral("&Print"), QString(), -1);
  actCancel = make_action("actCancel", QStringLiteral("Cancel"), QString(), -1);
  connect(actPreviousPage, &QAction::triggered, this, guarded_slot([this] { actPreviousPageExecute(); }));
  connect(actNextPage, &QAction::triggered, this, guarded_slot([this] { actNextPageExecute(); }));
  connect(actSelectPrinter, &QAction::triggered, this, guarded_slot([this] { actSelectPrinterExecute(); }));
  connect(actConfigure, &QAction::triggered, this, guarded_slot([this] { actConfigureExecute(); }));
  connect(actPrint, &QAction::triggered, this, guarded_slot([this] { actPrintExecute(); }));
  connect(actCancel, &QAction::triggered, this, guarded_slot([this] { actCancelExecute(); }));
  // Only the paging actions have update handlers; FormActivate runs them through ActionManager.
  actPreviousPage->OnUpdate = [this](vcl::Action*) { actPreviousPageUpdate(); };
  actNextPage->OnUpdate = [this](vcl::Action*) { actNextPageUpdate(); };

  // No margins or spacing: the two group panels fill the form, the upper one taking the extra
  // height.
  auto* form_layout = new QVBoxLayout(this);
  form_layout->setContentsMargins(0, 0, 0, 0);
  form_layout->setSpacing(0);

  GroupPanel1 = new TGroupPanel(this);
  GroupPanel1->setObjectName(QStringLiteral("GroupPanel1"));
  auto* main_layout = new QVBoxLayout(GroupPanel1);
  main_layout->setContentsMargins(0, 0, 0, 0);
  main_layout->setSpacing(0);
  ToolBar1 = new QToolBar(GroupPanel1);
  ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
  ToolBar1->setMovable(false);
  ToolBar1->setFloatable(false);
  ToolBar1->setIconSize(QSize(16, 16));
  ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
  ToolBar1->addAction(actPreviousPage);
  ToolBar1->addAction(actNextPage);
  // Kept so paging_update can hide the separator together with the paging buttons.
  tbSpacer = ToolBar1->addSeparator();
  tbSpacer->setObjectName(QStringLiteral("tbSpacer"));
  ToolBar1->addAction(actSelectPrinter);
  ToolBar1->addAction(actConfigure);
  const std::pair<QAction*, const char*> buttons[] = {{actPreviousPage, "ToolButton1"},
                                                      {actNextPage, "ToolButton2"},
                                                      {tbSpacer, "tbSpacer"},
                                                      {actSelectPrinter, "ToolButton4"},
                                                      {actConfigure, "ToolButton5"}};
  // widgetForAction gives the button, or the separator widget, that the tool bar made for each
  // action, so each can be named.
  for (const auto& [action, name] : buttons) ToolBar1->widgetForAction(action)->setObjectName(QString::fromLatin1(name));
  main_layout->addWidget(ToolBar1);
  Preview = new TVexPrintPreview(GroupPanel1);
  Preview->setObjectName(QStringLiteral("Preview"));
  Preview->SetTitle("Untitled Document");
  // Stretch 1: the preview takes all the height left under the tool bar.
  main_layout->addWidget(Preview, 1);
  form_layout->addWidget(GroupPanel1, 1);

  GroupPanel3 = new TGroupPanel(this);
  GroupPanel3->setObjectName(QStringLiteral("GroupPanel3"));
  auto* button_layout = new QHBoxLayout(GroupPanel3);
  button_layout->setContentsMargins(0, 0, 0, 0);
  button_layout->setSpacing(0);
  // The stretch pushes the buttons to the right edge.
  button_layout->addStretch(1);
  AlignedButton1 = new TAlignedButton(GroupPanel3);
  AlignedButton1->setObjectName(QStringLiteral("AlignedButton1"));
  VerticalSpacer1 = new TVerticalSpacer(GroupPanel3);
  VerticalSpacer1->setObjectName(QStringLiteral("VerticalSpacer1"));
  VerticalSpacer1->SetAlign(valRight);
  AlignedButton2 = new TAlignedButton(GroupPanel3);
  AlignedButton2->setObjectName(QStringLiteral("AlignedButton2"));
  for (TAlignedButton* button : {AlignedButton1, AlignedButton2}) button->setFixedSize(75, 25);
  // The buttons take their texts from the actions' captions; Print closes with Accepted, Cancel
  // with Rejected.
  bind_button(AlignedButton1, actPrint, QDialog::Accepted);
  bind_button(AlignedButton2, actCancel, QDialog::Rejected);
  // Enter presses Print; Cancel is not autoDefault, so focusing it does not make it take Enter.
  AlignedButton1->setDefault(true);
  AlignedButton1->setAutoDefault(true);
  AlignedButton2->setAutoDefault(false);
  button_layout->addWidget(AlignedButton1);
  button_layout->addWidget(VerticalSpacer1);
  button_layout->addWidget(AlignedButton2);
  form_layout->addWidget(GroupPanel3);

}

TfrmVexPrintPreview::~TfrmVexPrintPreview() = default;

vcl::Action* TfrmVexPrintPreview::make_action(const char* name, const QString& caption, const QString& hint,
                                              int image) {
  auto* action = new vcl::Action(caption, this);
  action->setObjectName(QString::fromLatin1(name));
  // An empty hint leaves both tool tip and status tip unset.
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
    action->setStatusTip(hint);
  }
  ActionManager->Add(action);
  // The index refers to ImageList, which was set on ActionManager before any action was made.
  action->SetImageIndex(image);
  return action;
}

// The button shows the action's caption and state; a click executes the
// action, then closes the form with the button's modal result.
void TfrmVexPrintPreview::bind_button(QPushButton* button, QAction* action, int modal_result) {
  const auto follow = [button, action] {
    button->setText(action->text());
    button->setEnabled(action->isEnabled());
    button->setVisible(action->isVisible());
  };
  // Copies the action's state once now; from then on the changed signal keeps the button in step.
  follow();
  // The button is the connection's context, so the connection ends with the button.
  connect(action, &QAction::changed, button, follow);
  connect(button, &QPushButton::clicked, this, [this, action, modal_result] {
    // The action's own handler runs first; the close decision comes after it.
    action->trigger();
    // Print closes only when the printer check says so; an error inside
    // the check is shown and leaves the preview open.
    bool close = modal_result != QDialog::Accepted;
    if (!close) guarded([&] { close = CanPrint(); });
    if (!close) return;
    // done hides the form, which ends its wheel filtering through hideEvent.
    done(modal_result);
  });
}

bool TfrmVexPrintPreview::CanPrint() {
  // A ready printer still needs the output-file check before Print may close.
  if (vcl::printer_ready(vcl::Printer())) return MayReplaceOutputFile();
  Preview->SelectPrinter();
  // A printer chosen in the selection lets Print close at once.
  if (vcl::printer_ready(vcl::Printer())) return true;
  vcl::message_box(QStringLiteral("No printer is installed or selected, so nothing was printed.") +
                       QString::fromLatin1(print_again_advice),
                   windowTitle(), vcl::MsgButtons::Ok, vcl::MsgIcon::Warning);
  return false;
}

bool TfrmVexPrintPreview::MayReplaceOutputFile() {
  const QString file = vcl::Printer().outputFileName();
  // No output file, or one that does not exist yet, means nothing is overwritten.
  if (file.isEmpty() || !QFileInfo::exists(file)) return true;
  if (vcl::message_box(QStringLiteral("The file \"%1\" exists already. Replace it?\n\nNo: choose another file.").arg(file),
                       windowTitle(), vcl::MsgButtons::YesNo, vcl::MsgIcon::Question) == vcl::MsgResult::Yes)
    return true;
  // The selection's result decides: true lets Print close, false keeps the form open.
  return Preview->SelectPrinter();
}

// Paging moves one step from the preview's current index; paging_update hides each action at its
// end.
void TfrmVexPrintPreview::actPreviousPageExecute() { Preview->SetPageIndex(Preview->PageIndex() - 1); }

void TfrmVexPrintPreview::actNextPageExecute() { Preview->SetPageIndex(Preview->PageIndex() + 1); }

void TfrmVexPrintPreview::actSelectPrinterExecute() { Preview->SelectPrinter(); }

void TfrmVexPrintPreview::actConfigureExecute() { Preview->ConfigurePrinter(); }

void TfrmVexPrintPreview::actPreviousPageUpdate() { paging_update(); }

void TfrmVexPrintPreview::actNextPageUpdate() { paging_update(); }

void TfrmVexPrintPreview::paging_update() {
  // Each is visible exactly when it is enabled. (Qt keeps a hidden action
  // disabled: the states are set from the values, not read back.)
  const int page = Preview->PageIndex();
  // Example with 3 pages: PageIndex 1 shows only Next, 2 shows both, 3 shows only Previous.
  const bool previous = page > 1;
  const bool next = page < Preview->PageCount();
  actPreviousPage->setEnabled(previous);
  actPreviousPage->setVisible(previous);
  actNextPage->setEnabled(next);
  actNextPage->setVisible(next);
  // The separator hides when both paging buttons do, e.g. a preview of one page shown at index 1.
  tbSpacer->setVisible(previous || next);
}

void TfrmVexPrintPreview::FormMouseWheel(QObject* /*Sender*/, Qt::KeyboardModifiers /*Shift*/, int WheelDelta,
                                         QPoint /*MousePos*/, bool& /*Handled*/) {
  // Examples: -120 gives -5, 30 gives 1, and any delta from -23 to 23 gives 0.
  Preview->ScrollVertically(WheelDelta / 24);  // integer division truncates toward zero
}

// Runs the paging update handlers, so the buttons match the preview's pages.
void TfrmVexPrintPreview::FormActivate() { ActionManager->UpdateActions(); }

void TfrmVexPrintPreview::mouse_wheel(QObject* sender, QWheelEvent* event) {
  bool handled = false;
  guarded([&] {
    // Only the vertical wheel delta is passed on; horizontal movement is dropped.
    FormMouseWheel(sender, event->modifiers(), event->angleDelta().y(), event->position().toPoint(), handled);
  });
  // The form's step replaces the scroll area's own.
  event->accept();
}

// While the form shows, it sees every wheel event over any of its controls
// before the control does, and turns it into its own scroll step.
bool TfrmVexPrintPreview::eventFilter(QObject* watched, QEvent* event) {
  // Only wheel events on widgets inside this form's window are taken; events of other windows pass
  // on untouched.
  if (event->type() == QEvent::Wheel && watched->isWidgetType() &&
      static_cast<QWidget*>(watched)->window() == this) {
    mouse_wheel(watched, static_cast<QWheelEvent*>(event));
    // Returning true stops the event, so the control under the mouse never scrolls on its own.
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

void TfrmVexPrintPreview::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // Filtering the whole application lets the form see wheel events before any child does; this
  // lasts only while the form is shown.
  qApp->installEventFilter(this);
  FormActivate();
}

void TfrmVexPrintPreview::hideEvent(QHideEvent* event) {
  // Removed before the base handler runs, undoing the install in showEvent.
  qApp->removeEventFilter(this);
  QDialog::hideEvent(event);
}

void TfrmVexPrintPreview::changeEvent(QEvent* event) {
  QDialog::changeEvent(event);
  // Only gaining activation refreshes the actions; losing it does not.
  if (event->type() == QEvent::ActivationChange && isActiveWindow()) FormActivate();
}
