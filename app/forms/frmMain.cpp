// The main window's construction: its frame, the General page, the list
// pages, the actions, menus and tool bars.

#include "app/forms/frmMain.h"

#include <QAbstractEventDispatcher>
#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <optional>

#include "app/forms/TListView.h"
#include "app/forms/TPaintBox.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "app/forms/main_images.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "stdplus/state_manager.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/ActionList.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/ImageList.h"
#include "vcl/qt/dialogs.h"
#include "vcl/qt/single_line.h"
#include "vcl/qt/text_fit.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/TVexAboutDialog.h"
#include "vex_bcb/TVexBrowseFolder.h"
#include "vex_bcb/TVexPrintPreviewDialog.h"
#include "vex_bcb/THorizontalSpacer.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinEdit.h"
#include "vex_bcb/guarded.h"

// The one main window. The constructor sets it first, and the destructor clears it only while it
// still points to that window.
TformMain* formMain = nullptr;

namespace {

// Object names are plain ASCII; fromLatin1 turns them into QString.
QString name(const char* text) { return QString::fromLatin1(text); }

// The bottom panel's designed minimum width, which it keeps while the
// status bar needs no more.
constexpr int bottom_panel_minimum_width = 452;

// The most characters the user types into the Project or the Description.
constexpr int general_text_limit = 55;

// A layout without margins or spacing, as group panels take them.
template <class Layout>
Layout* tight(QWidget* parent) {
  auto* layout = new Layout(parent);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

// Makes a caption label in the column; add_input then makes it the buddy of the control that
// follows.
QLabel* add_label(QVBoxLayout* layout, const QString& caption, const char* object_name) {
  auto* label = new QLabel(caption);
  label->setObjectName(name(object_name));
  layout->addWidget(label);
  return label;
}

// Appends a labelled input to a panel's column, with a 5-pixel spacer
// before every pair but the first.
template <class Control>
Control* add_input(QVBoxLayout* column, const QString& caption, const char* label_name, const char* object_name,
                   const QString& hint) {
  if (column->count() > 0) column->addWidget(new vex_bcb::THorizontalSpacer);
  QLabel* label = add_label(column, caption, label_name);
  auto* control = new Control;
  control->setObjectName(name(object_name));
  // An empty hint sets no tool tip.
  if (!hint.isEmpty()) control->setToolTip(hint);
  // The buddy lets the label's mnemonic, where its caption has one, move the focus to the control.
  label->setBuddy(control);
  column->addWidget(control);
  return control;
}

// A length input that starts from the given length text, for example "12'" for the span or "0" for
// a trim.
vex_bcb::TVexLengthEdit* add_length(QVBoxLayout* column, const QString& caption, const char* label_name,
                                    const char* object_name, const QString& hint, const char* spec) {
  auto* edit = add_input<vex_bcb::TVexLengthEdit>(column, caption, label_name, object_name, hint);
  edit->SetLengthSpec(spec);
  return edit;
}

// A right-hand panel of the General page: 113 pixels wide, lowered outer
// bevel, border width 5.
vex_bcb::TGroupPanel* input_panel(const char* object_name) {
  auto* panel = new vex_bcb::TGroupPanel;
  panel->setObjectName(name(object_name));
  panel->SetBevelOuter(bvLowered);
  panel->SetBorderWidth(5);
  panel->setFixedWidth(113);
  panel->setMinimumHeight(125);
  return panel;
}

// The window's tool bars show icons only, at 16 pixels, and stay fixed in place without floating.
QToolBar* action_bar(const char* object_name, const QString& caption) {
  auto* bar = new QToolBar(caption);
  bar->setObjectName(name(object_name));
  bar->setToolButtonStyle(Qt::ToolButtonIconOnly);
  bar->setIconSize(QSize(16, 16));
  bar->setMovable(false);
  bar->setFloatable(false);
  return bar;
}

}  // namespace

// Builds the window in a fixed order. build_frame comes first because it makes the menu bar, image
// list, action list, tbGeneral and Pages. The General page follows and so takes tab 0. The actions
// must exist before build_list_pages and build_menus put them on tool bars and menus. After the
// dialogs come the result windows, the settings and a New joist; a failed New skips FormCreate and
// leaves the window on the General page.
TformMain::TformMain(QWidget* owner, brindlast::config* settings, bool show_start_failure) : QMainWindow(owner) {
  // Other forms reach the window while it is being built.
  formMain = this;
  setObjectName(QStringLiteral("formMain"));
  setWindowTitle(QStringLiteral("Brindlast Selector"));
  resize(960, 640);

  build_frame();
  build_general_page();
  build_actions();
  build_list_pages();
  build_menus();

  dlgFileOpen = new QFileDialog(this);
  dlgFileOpen->setObjectName(QStringLiteral("dlgFileOpen"));
  // Both file dialogs use Qt's own dialog instead of the platform's.
  dlgFileOpen->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dlgFileOpen->setAcceptMode(QFileDialog::AcceptOpen);
  dlgFileOpen->setFileMode(QFileDialog::ExistingFile);
  // A file name typed without a suffix gets .jdf.
  dlgFileOpen->setDefaultSuffix(QStringLiteral("jdf"));
  // Qt reads the matching patterns from the last parentheses of each filter, and
  // HideNameFilterDetails hides that part. The list therefore shows, for example, "Brindlast Files
  // (*.jaf, *.jdf)".
  dlgFileOpen->setNameFilters({QStringLiteral("Brindlast Files (*.jaf, *.jdf) (*.jaf *.jdf)"),
                               QStringLiteral("Brindlast Description File (*.jdf) (*.jdf)"),
                               QStringLiteral("Joist Archive File (*.jaf) (*.jaf)"),
                               QStringLiteral("Buest Guess (*.*) (*)")});
  dlgFileSave = new QFileDialog(this);
  dlgFileSave->setObjectName(QStringLiteral("dlgFileSave"));
  dlgFileSave->setOptions(QFileDialog::DontUseNativeDialog | QFileDialog::HideNameFilterDetails);
  dlgFileSave->setAcceptMode(QFileDialog::AcceptSave);
  dlgFileSave->setFileMode(QFileDialog::AnyFile);
  dlgFileSave->setDefaultSuffix(QStringLiteral("jdf"));
  dlgFileSave->setNameFilters({QStringLiteral("Joist Description File (*.jdf) (*.jdf)"),
                               QStringLiteral("Joist Archive File (*.jaf) (*.jaf)"),
                               QStringLiteral("Any File (*.*) (*)")});
  connect(dlgFileSave, &QFileDialog::filterSelected, this, [this] { follow_save_filter(); });
  dlgBrowseForTemplateFolder = new vex_bcb::TVexBrowseFolder(this);
  dlgBrowseForTemplateFolder->setObjectName(QStringLiteral("dlgBrowseForTemplateFolder"));
  dlgBrowseForTemplateFolder->SetInstructions("Browse For Folder");
  VexAboutDialog = new TVexAboutDialog(this);
  VexAboutDialog->setObjectName(QStringLiteral("VexAboutDialog"));
  VexAboutDialog->SetPicture(make_about_picture());
  VexPrintPreviewDialog = new vex_bcb::TVexPrintPreviewDialog(this);
  VexPrintPreviewDialog->setObjectName(QStringLiteral("VexPrintPreviewDialog"));
  // Each preview page goes to VexPrintPreviewDialogPrintPage; more is passed by reference for that
  // handler to set.
  VexPrintPreviewDialog->SetOnPrintPage([this](QObject* sender, vcl::Canvas* canvas, int page, int width,
                                               int height, bool& more) {
    VexPrintPreviewDialogPrintPage(sender, canvas, page, width, height, more);
  });

  // Construction proper: the result windows, the settings, the New joist.
  m_node_window = new TformFloatResultsNode(this);
  // Both result windows are made without a Qt parent, so the destructor deletes them itself.
  m_member_window = new TformFloatResultsMember(this);
  // A null settings pointer selects the process-wide config instance.
  m_config = settings ? settings : &brindlast::config::instance();
  // A New joist that cannot be built (no template for it in the template
  // folder, an unreadable folder, a broken general.ini) keeps the error in
  // the status bar; the window opens all the same, so that the user can
  // change the folder.
  std::optional<QString> start_failure;
  {
    // m_programmatic_change is held true for this block, so the control writes that New and
    // ApplyConfigToActions make count as the window's own, not the user's.
    stdplus::state_manager<bool> programmatic(m_programmatic_change, true);
    // Filled before New runs, because New sets these inputs' enabled state.
    m_input_controls = {editProject, editDescription, spinJoistCount, cboDepth,
                        cboSpacing,  editSpan,        editTrimLeft,   editTrimRight};
    // The New command rebuilds the joist from the controls and sets the
    // inputs' enabled state.
    try {
      // A std::exception from New becomes the start failure, and its message is read as UTF-8.
      actJoistNewExecute(nullptr);
    } catch (const std::exception& e) {
      start_failure = QString::fromUtf8(e.what());
    }
    // Runs whether or not New succeeded, still inside the programmatic block.
    ApplyConfigToActions();
  }

  // The idle update of the actions also shows the menu of the active page.
  if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance(thread()))
    connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, this,
            [this] { vex_bcb::guarded([&] { UpdateActions(); }); });

  // FormCreate runs only after a successful New.
  if (!start_failure) {
    vex_bcb::guarded([&] { FormCreate(this); });
    return;
  }
  // After a failed New the General page is made current. The message box shows only when the
  // caller asks for it.
  Pages->setCurrentWidget(TabSheet4);
  if (show_start_failure)
    vcl::message_box(*start_failure, vcl::application_title(), vcl::MsgButtons::Ok, vcl::MsgIcon::Error);
}

TformMain::~TformMain() {
  // The joist is released and the input list emptied before the result windows are deleted. Each
  // pointer is nulled after its delete.
  m_joist.reset();
  m_input_controls.clear();
  delete m_member_window;
  m_member_window = nullptr;
  delete m_node_window;
  m_node_window = nullptr;
  // Another window that has taken formMain in the meantime keeps it.
  if (formMain == this) formMain = nullptr;
}

// Makes the frame: the menu bar, the image list behind the action list, and the drawing panel with
// tbGeneral above PaintFrame. Below them comes the bottom panel, with Pages over the eight-panel
// status bar, and a vertical splitter between the two panels.
void TformMain::build_frame() {
  MainMenu = new QMenuBar(this);
  MainMenu->setObjectName(QStringLiteral("MainMenu"));
  setMenuBar(MainMenu);

  ImageList = make_main_images(this);
  ImageList->setObjectName(QStringLiteral("ImageList"));
  ActionManager = new vcl::ActionList(this);
  ActionManager->setObjectName(QStringLiteral("ActionManager"));
  // Actions later take their icons from this list by index.
  ActionManager->SetImages(ImageList);

  pnlDisplay = new vex_bcb::TGroupPanel;
  pnlDisplay->setObjectName(QStringLiteral("pnlDisplay"));
  pnlDisplay->SetBevelOuter(bvLowered);
  pnlDisplay->SetBorderWidth(3);
  pnlDisplay->setMinimumHeight(150);
  auto* display = tight<QVBoxLayout>(pnlDisplay);
  tbGeneral = action_bar("tbGeneral", QStringLiteral("General"));
  PaintFrame = new TPaintBox;
  PaintFrame->setObjectName(QStringLiteral("PaintFrame"));
  PaintFrame->setAutoFillBackground(true);
  // The paint box's paint, mouse-move and resize events go to the window's own handlers.
  PaintFrame->OnPaint = [this](TPaintBox* sender, QPainter& painter) { PaintFramePaint(sender, painter); };
  PaintFrame->OnMouseMove = [this](TPaintBox* sender, Qt::KeyboardModifiers shift, int x, int y) {
    PaintFrameMouseMove(sender, shift, x, y);
  };
  // Any change of the drawing's size (the window's or the splitter's) refits.
  PaintFrame->OnResize = [this](TPaintBox* sender) { FormResize(sender); };
  display->addWidget(tbGeneral);
  display->addWidget(PaintFrame, 1);

  pnlBottom = new vex_bcb::TGroupPanel;
  pnlBottom->setObjectName(QStringLiteral("pnlBottom"));
  pnlBottom->SetBorderWidth(3);
  pnlBottom->setMinimumSize(bottom_panel_minimum_width, 196);
  auto* bottom = tight<QVBoxLayout>(pnlBottom);
  Pages = new QTabWidget;
  Pages->setObjectName(QStringLiteral("Pages"));
  Pages->setMinimumHeight(160);
  Pages->setIconSize(QSize(16, 16));
  StatusBar = new QWidget;
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  auto* status = tight<QHBoxLayout>(StatusBar);
  status->setSpacing(2);
  // Panels 0, 2, 4 and 6 hold fixed captions; panels 1, 3, 5 and 7 hold the values beside them,
  // and panel 1 starts with a model text.
  for (int i = 0; i < 8; ++i) {
    auto* panel = new QLabel;
    panel->setObjectName(QStringLiteral("StatusPanel%1").arg(i));
    panel->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Panels 0, 2 and 6 are right-aligned; all the others are left-aligned.
    panel->setAlignment((i == 0 || i == 2 || i == 6 ? Qt::AlignRight : Qt::AlignLeft) | Qt::AlignVCenter);
    // The last panel runs to the bar's end; the others keep their widths.
    if (i == 7) panel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    status->addWidget(panel, i == 7 ? 1 : 0);
    m_status_panels[i] = panel;
  }
  m_status_panels[0]->setText(QStringLiteral("Selected Model:"));
  m_status_panels[1]->setText(QStringLiteral("J1212"));
  m_status_panels[2]->setText(QStringLiteral("Span:"));
  m_status_panels[4]->setText(QStringLiteral("Cursor:"));
  m_status_panels[6]->setText(QStringLiteral("Message:"));
  // Runs only once every panel has its text and its place in the bar, because the bar's size hint
  // sets the bottom panel's minimum width.
  size_status_panels();
  bottom->addWidget(Pages, 1);
  bottom->addWidget(new vex_bcb::THorizontalSpacer);
  bottom->addWidget(StatusBar);

  Splitter = new QSplitter(Qt::Vertical);
  Splitter->setObjectName(QStringLiteral("Splitter"));
  Splitter->setHandleWidth(5);
  Splitter->setOpaqueResize(true);
  // Neither pane can be dragged shut.
  Splitter->setChildrenCollapsible(false);
  Splitter->addWidget(pnlDisplay);
  Splitter->addWidget(pnlBottom);
  // Extra height goes to the drawing, while the bottom panel keeps its size.
  Splitter->setStretchFactor(0, 1);
  Splitter->setStretchFactor(1, 0);
  setCentralWidget(Splitter);
}

void TformMain::size_status_panels() {
  // The designed widths. A panel grows past its own width only when its widest text needs more in
  // the font in use.
  static const int widths[8] = {100, 60, 50, 50, 50, 70, 80, 50};
  // The widest text of each panel: its fixed text, a long stock name, a
  // span of hundreds of feet, a cursor far out in the drawing.
  static const char* const widest[8] = {"Selected Model:", "J00000", "Span:", "000.00 ft", "Cursor:",
                                        "-0000.0\",-0000.0\"", "Message:", ""};
  for (int i = 0; i < 8; ++i) {
    QLabel* panel = m_status_panels[i];
    // Example: if "Selected Model:" needs 112 pixels, panel 0 is fixed at 112; if it needs 90, it
    // stays at 100.
    const int width = std::max(widths[i], vcl::label_width_for(*panel, QString::fromLatin1(widest[i])));
    // Panel 7 gets only a minimum, so it can stretch to the end of the bar; the others are fixed.
    if (i == 7)
      panel->setMinimumWidth(width);
    else
      panel->setFixedWidth(width);
  }
  // The bottom panel's designed minimum width, or what the status bar needs.
  const QMargins border = pnlBottom->contentsMargins();
  // Example: a status-bar hint of 500 with a 3-pixel border on each side gives 506; a hint of 400
  // gives the designed 452.
  pnlBottom->setMinimumWidth(std::max(bottom_panel_minimum_width,
                                      StatusBar->minimumSizeHint().width() + border.left() + border.right()));
}

void TformMain::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  // Refits the status panels on a font change, but only after build_frame has made panel 0.
  if (event->type() == QEvent::FontChange && m_status_panels[0]) size_status_panels();
}

// Builds the General page: the Project, Description and Quantity column, a floor-position panel
// that starts hidden, and the Depth/Spacing and Span/Trim panels. It then wires each input's
// change handler and its modified mark.
void TformMain::build_general_page() {
  TabSheet4 = new QWidget;
  TabSheet4->setObjectName(QStringLiteral("TabSheet4"));
  auto* page = new QHBoxLayout(TabSheet4);
  page->setContentsMargins(5, 5, 5, 5);
  page->setSpacing(0);

  GroupPanel5 = new vex_bcb::TGroupPanel;
  GroupPanel5->setObjectName(QStringLiteral("GroupPanel5"));
  GroupPanel5->setMinimumWidth(175);
  auto* left = tight<QVBoxLayout>(GroupPanel5);
  editProject = add_input<QLineEdit>(left, QStringLiteral("Project"), "Label5", "editProject",
                                     QStringLiteral("Project Name"));
  editDescription = add_input<QLineEdit>(left, QStringLiteral("Description"), "Label4", "editDescription",
                                         QStringLiteral("Joist Description"));
  // Each is one line of the joist file: a pasted line break becomes a blank.
  // The user types at most 55 characters into either; a longer text that a
  // joist file gives is shown and kept whole.
  vcl::keep_single_line(editProject, general_text_limit);
  vcl::keep_single_line(editDescription, general_text_limit);
  spinJoistCount = add_input<vex_bcb::TVexSpinEdit>(left, QStringLiteral("Quantity"), "Label11", "spinJoistCount",
                                                    QStringLiteral("Number of Joists in this Run"));
  spinJoistCount->SetMinValueEnforced(true);
  left->addStretch();

  spcFloorPosition = new vex_bcb::TVerticalSpacer;
  spcFloorPosition->setObjectName(QStringLiteral("spcFloorPosition"));
  // The floor-position panel and its spacer start hidden; nothing in this construction shows them.
  spcFloorPosition->hide();
  pnlFloorPosition = input_panel("pnlFloorPosition");
  auto* floor = tight<QVBoxLayout>(pnlFloorPosition);
  // Floor X and Y start at "0" and have no hints.
  editFloorX = add_length(floor, QStringLiteral("Floor X"), "Label7", "editFloorX", QString(), "0");
  editFloorY = add_length(floor, QStringLiteral("Floor Y"), "Label8", "editFloorY", QString(), "0");
  spinFloorOrientation = add_input<vex_bcb::TVexSpinEdit>(floor, QStringLiteral("Orientation"), "Label9",
                                                          "spinFloorOrientation", QString());
  // Orientation runs up to 360, with its minimum enforced as well.
  spinFloorOrientation->SetMaxValue(360);
  spinFloorOrientation->SetMinValueEnforced(true);
  floor->addStretch();
  pnlFloorPosition->hide();

  GroupPanel2 = input_panel("GroupPanel2");
  auto* middle = tight<QVBoxLayout>(GroupPanel2);
  cboDepth = add_input<QComboBox>(middle, QStringLiteral("Depth"), "Label6", "cboDepth", QStringLiteral("Joist Depth"));
  cboDepth->addItems({QStringLiteral("12\""), QStringLiteral("14\""), QStringLiteral("16\""),
                      QStringLiteral("18\"")});
  // Depth starts at its first entry and spacing at NONE; neither start goes through a change
  // handler, since activated is raised only by the user.
  cboDepth->setCurrentIndex(0);
  cboSpacing =
      add_input<QComboBox>(middle, QStringLiteral("Spacing"), "lblSpacing", "cboSpacing", QStringLiteral("Joist Spacing"));
  // Spacing also takes typed values, and NoInsert keeps a typed value out of the list.
  cboSpacing->setEditable(true);
  cboSpacing->setInsertPolicy(QComboBox::NoInsert);
  cboSpacing->addItems({QStringLiteral("NONE"), QStringLiteral("12\""), QStringLiteral("13.7\""),
                        QStringLiteral("16\""), QStringLiteral("19.2\""), QStringLiteral("24\"")});
  cboSpacing->setCurrentIndex(0);
  middle->addStretch();

  GroupPanel3 = input_panel("GroupPanel3");
  auto* right = tight<QVBoxLayout>(GroupPanel3);
  editSpan = add_length(right, QStringLiteral("Span"), "Label1", "editSpan", QStringLiteral("Trimmed Length of Span"),
                        "12'");
  editTrimLeft = add_length(right, QStringLiteral("Left Trim"), "Label2", "editTrimLeft", QStringLiteral("Left Trim"), "0");
  editTrimRight =
      add_length(right, QStringLiteral("Right Trim"), "Label3", "editTrimRight", QStringLiteral("Right Trim"), "0");
  right->addStretch();

  // Only the left column stretches; the right-hand panels keep their fixed widths.
  page->addWidget(GroupPanel5, 1);
  page->addWidget(spcFloorPosition);
  page->addWidget(pnlFloorPosition);
  page->addWidget(new vex_bcb::TVerticalSpacer);
  page->addWidget(GroupPanel2);
  page->addWidget(new vex_bcb::TVerticalSpacer);
  page->addWidget(GroupPanel3);

  // Added first, so General is tab 0.
  Pages->addTab(TabSheet4, QStringLiteral("General"));

  // Change events: a line edit's for every change of its text, the combo
  // boxes' only for the user's choice or typing.
  connect(editProject, &QLineEdit::textChanged, this,
          vex_bcb::guarded_slot([this] { editProjectChange(editProject); }));
  connect(editDescription, &QLineEdit::textChanged, this,
          vex_bcb::guarded_slot([this] { editDescriptionChange(editDescription); }));
  connect(spinJoistCount, &QLineEdit::textChanged, this,
          vex_bcb::guarded_slot([this] { spinJoistCountChange(spinJoistCount); }));
  // Orientation goes to the same handler as Quantity, with itself as the sender.
  connect(spinFloorOrientation, &QLineEdit::textChanged, this,
          vex_bcb::guarded_slot([this] { spinJoistCountChange(spinFloorOrientation); }));
  connect(cboDepth, &QComboBox::activated, this, vex_bcb::guarded_slot([this] { cboDepthChange(cboDepth); }));
  connect(cboSpacing, &QComboBox::activated, this,
          vex_bcb::guarded_slot([this] { cboSpacingChange(cboSpacing); }));
  // Typing into the editable spacing reaches the handler through its line edit's textEdited, which
  // is raised only for the user's edits.
  connect(cboSpacing->lineEdit(), &QLineEdit::textEdited, this,
          vex_bcb::guarded_slot([this] { cboSpacingChange(cboSpacing); }));
  connect(editSpan, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { editSpanChange(editSpan); }));
  // Both floor coordinates go to JudgeFloorPosition.
  for (QLineEdit* floor : {static_cast<QLineEdit*>(editFloorX), static_cast<QLineEdit*>(editFloorY)})
    connect(floor, &QLineEdit::textChanged, this, vex_bcb::guarded_slot([this] { JudgeFloorPosition(); }));
  connect(editTrimLeft, &QLineEdit::textChanged, this,
          vex_bcb::guarded_slot([this] { editTrimChange(editTrimLeft); }));
  connect(editTrimRight, &QLineEdit::textChanged, this,
          vex_bcb::guarded_slot([this] { editTrimChange(editTrimRight); }));

  // Every input the user changes changes the joist (the window's own
  // writes set the programmatic flag).
  for (QLineEdit* input : {editProject, editDescription, static_cast<QLineEdit*>(spinJoistCount),
                           static_cast<QLineEdit*>(spinFloorOrientation), static_cast<QLineEdit*>(editFloorX),
                           static_cast<QLineEdit*>(editFloorY), static_cast<QLineEdit*>(editSpan),
                           static_cast<QLineEdit*>(editTrimLeft), static_cast<QLineEdit*>(editTrimRight),
                           cboSpacing->lineEdit()})
    connect(input, &QLineEdit::textChanged, this, [this] { MarkModified(); });
  // Depth and Spacing mark the joist modified only on the user's choice; typing into Spacing is
  // caught by its line edit in the loop above.
  for (QComboBox* choice : {cboDepth, cboSpacing})
    connect(choice, &QComboBox::activated, this, [this] { MarkModified(); });
}

// A list page: the tool bar sits above the list, and the list takes the extra height. bar is an
// out parameter, so the caller's tool-bar field is the one set here.
TListView* TformMain::make_list(QWidget* page, QToolBar*& bar, const char* bar_name,
                                const char* list_name, const QString& hint) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(0);
  bar = action_bar(bar_name, QString());
  auto* list = new TListView;
  list->setObjectName(name(list_name));
  // The hint shows as the list's tool tip.
  list->setToolTip(hint);
  layout->addWidget(bar);
  layout->addWidget(list, 1);
  return list;
}

// Adds the Supports, Loads and Advanced pages after General, so they become tabs 1 to 3. Each page
// needs the actions from build_actions for its tool bar and popup menu.
void TformMain::build_list_pages() {
  tabSupports = new QWidget;
  tabSupports->setObjectName(QStringLiteral("tabSupports"));
  lvSupports = make_list(tabSupports, tbSupports, "tbSupports", "lvSupports",
                         QStringLiteral("This list contains all of the supports for this application of "
                                        "the Brindlast product."));
  lvSupports->AddColumn(QStringLiteral("Type"), 100);
  lvSupports->AddColumn(QStringLiteral("Position"), 150);
  lvSupports->AddColumn(QStringLiteral("Fix"), 250);
  tbSupports->addActions({actSupportSimple});
  tbSupports->addSeparator();
  tbSupports->addActions({actSupportPin, actSupportRoller});
  tbSupports->addSeparator();
  tbSupports->addActions({actSupportProperties, actSupportRemove});

  tabLoads = new QWidget;
  tabLoads->setObjectName(QStringLiteral("tabLoads"));
  lvLoads = make_list(tabLoads, tbLoads, "tbLoads", "lvLoads",
                      QStringLiteral("This list contains all of the loads considered for this application "
                                     "of the Brindlast product.  Note: Loads are cumulative; i.e., "
                                     "multiple loads at the same location will superimpose on each other."));
  lvLoads->AddColumn(QStringLiteral("Type"), 100);
  lvLoads->AddColumn(QStringLiteral("Position"), 150);
  lvLoads->AddColumn(QStringLiteral("Magnitude"), 150);
  tbLoads->addActions({actLoadStandard});
  tbLoads->addSeparator();
  tbLoads->addActions({actLoadUniform, actLoadLinearlyVariable, actLoadConcentrated});
  tbLoads->addSeparator();
  tbLoads->addActions({actLoadProperties, actLoadRemove});

  tabAdvanced = new QWidget;
  tabAdvanced->setObjectName(QStringLiteral("tabAdvanced"));
  lvAdvanced = make_list(tabAdvanced, tbAdvanced, "tbAdvanced", "lvAdvanced",
                         QStringLiteral("This list contains all of the advanced options considered for "
                                        "this application of the Brindlast product."));
  lvAdvanced->AddColumn(QStringLiteral("Type"), 100);
  lvAdvanced->AddColumn(QStringLiteral("Details"), 300);
  tbAdvanced->addActions({actAdvancedGusset, actAdvancedMultiplePlies, actAdvancedFlipBrindlast,
                          actAdvancedDoubleMember, actAdvancedMissingMember, actAdvancedMissingWeb,
                          actAdvancedFullTrim, actAdvancedDesignConsideration, actAdvancedIncludeFileName,
                          actAdvancedLOver, actCommercialLiveLoad});
  tbAdvanced->addSeparator();
  tbAdvanced->addActions({actAdvancedProperties, actAdvancedRemove});

  Pages->addTab(tabSupports, QStringLiteral("Supports"));
  Pages->addTab(tabLoads, QStringLiteral("Loads"));
  Pages->addTab(tabAdvanced, QStringLiteral("Advanced"));
  // Tab 0 is General; it gets its icon here with the others.
  Pages->setTabIcon(0, ImageList->Icon(9));
  Pages->setTabIcon(1, ImageList->Icon(4));
  Pages->setTabIcon(2, ImageList->Icon(8));
  Pages->setTabIcon(3, ImageList->Icon(12));

  popSupports = new QMenu(this);
  popSupports->setObjectName(QStringLiteral("popSupports"));
  popSupports->addActions({actSupportProperties, actSupportRemove});
  popLoads = new QMenu(this);
  popLoads->setObjectName(QStringLiteral("popLoads"));
  popLoads->addActions({actLoadProperties, actLoadRemove});
  popAdvanced = new QMenu(this);
  popAdvanced->setObjectName(QStringLiteral("popAdvanced"));
  popAdvanced->addActions({actAdvancedProperties, actAdvancedRemove});

  // One record per list, holding its popup and its data, properties and key handlers as member
  // pointers, so the loop below wires all three lists alike.
  struct Wiring {
    TListView* list;
    QMenu* popup;
    void (TformMain::*data)(QObject*, TListItem*);
    Handler properties;
    void (TformMain::*key_down)(QObject*, int&, Qt::KeyboardModifiers);
  };
  for (const Wiring& w : {Wiring{lvSupports, popSupports, &TformMain::lvSupportsData,
                                 &TformMain::actSupportPropertiesExecute, &TformMain::lvSupportsKeyDown},
                          Wiring{lvLoads, popLoads, &TformMain::lvLoadsData,
                                 &TformMain::actLoadPropertiesExecute, &TformMain::lvLoadsKeyDown},
                          Wiring{lvAdvanced, popAdvanced, &TformMain::lvAdvancedData,
                                 &TformMain::actAdvancedPropertiesExecute, &TformMain::lvAdvancedKeyDown}}) {
    w.list->PopupMenu = w.popup;
    // Each lambda captures its own member pointer by value, so each list still calls its own
    // handler after the loop has ended.
    w.list->OnData = [this, data = w.data](QObject* sender, TListItem* item) { (this->*data)(sender, item); };
    // A double click runs the same Properties command as that list's Properties action.
    w.list->OnDblClick = [this, properties = w.properties](QObject* sender) { (this->*properties)(sender); };
    // The key is passed by reference for the handler to change.
    w.list->OnKeyDown = [this, key_down = w.key_down](QObject* sender, int& key, Qt::KeyboardModifiers shift) {
      (this->*key_down)(sender, key, shift);
    };
  }

  connect(Pages, &QTabWidget::currentChanged, this, vex_bcb::guarded_slot([this] { PagesChange(Pages); }));
}

// Makes an action in the given category, adds it to ActionManager with its image index, and wires
// the optional update and execute handlers. A null handler leaves that event unwired. The tag is
// what tells apart actions that share one execute handler.
vcl::Action* TformMain::make_action(const char* object_name, const char* category, const QString& caption,
                                    const QString& hint, int image, Handler execute, Handler update, int tag) {
  auto* action = new vcl::Action(caption, this);
  action->setObjectName(name(object_name));
  action->SetCategory(name(category));
  action->SetTag(tag);
  if (!hint.isEmpty()) {
    action->setToolTip(hint);
    // The hint is also the status-bar tip.
    action->setStatusTip(hint);
  }
  ActionManager->Add(action);
  action->SetImageIndex(image);
  if (update) action->OnUpdate = [this, update](vcl::Action* sender) { (this->*update)(sender); };
  if (execute) {
    connect(action, &QAction::triggered, this, [this, action, execute] {
      // The commands own their checked states (act_RadioToggle): undo the
      // toggle that Qt makes before it reports the trigger.
      if (action->isCheckable()) {
        const QSignalBlocker blocker(action);
        // Example: Qt turns an unchecked action checked when it is clicked; here it is set back to
        // unchecked without a toggled signal, and the command then sets the state it wants.
        action->setChecked(!action->isChecked());
      }
      vex_bcb::guarded([&] { (this->*execute)(action); });
    });
  }
  return action;
}

// Makes every action of the window. The add commands share OnSupportAdd, OnLoadAdd or
// OnAdvancedAdd and differ only by tag, counting from 0 within each category.
void TformMain::build_actions() {
  using T = TformMain;
  // Update handlers shared by many actions: non_jaf serves the add commands, idle most joist and
  // option commands, and always the rest.
  const Handler non_jaf = &T::act_UpdateNonJafEnabled;
  const Handler idle = &T::act_UpdateEnableIfNotInActivity;
  const Handler always = &T::act_UpdateAlwaysEnabled;
  // An empty hint leaves both tool tip and status tip unset.
  const QString none;

  actSupportSimple = make_action("actSupportSimple", "Support", QStringLiteral("Simple Supports [Pin/Roller]"),
                                 QStringLiteral("Simple Supports [Pin/Roller] ..."), 4, &T::OnSupportAdd, non_jaf, 0);
  actSupportPin = make_action("actSupportPin", "Support", QStringLiteral("Pin"), QStringLiteral("Pin Support ..."), 0,
                              &T::OnSupportAdd, non_jaf, 1);
  actSupportRoller = make_action("actSupportRoller", "Support", QStringLiteral("Roller"),
                                 QStringLiteral("Roller Support ..."), 1, &T::OnSupportAdd, non_jaf, 2);
  actSupportFixed = make_action("actSupportFixed", "Support", QStringLiteral("Fixed"),
                                QStringLiteral("Fixed Support ..."), 2, &T::OnSupportAdd, non_jaf, 3);
  actSupportCustom = make_action("actSupportCustom", "Support", QStringLiteral("Custom"),
                                 QStringLiteral("Custom Support ..."), 11, &T::OnSupportAdd, non_jaf, 4);
  actLoadStandard = make_action("actLoadStandard", "Load", QStringLiteral("Standard Loads [Floor/Ceiling]"),
                                QStringLiteral("Standard Loads [Floor/Ceiling] ..."), 8, &T::OnLoadAdd, non_jaf, 0);
  actLoadUniform = make_action("actLoadUniform", "Load", QStringLiteral("Uniform"), QStringLiteral("Uniform Load ..."),
                               5, &T::OnLoadAdd, non_jaf, 1);
  actLoadLinearlyVariable =
      make_action("actLoadLinearlyVariable", "Load", QStringLiteral("Linearly Variable"),
                  QStringLiteral("Linearly Variable Load ..."), 6, &T::OnLoadAdd, non_jaf, 2);
  actLoadConcentrated = make_action("actLoadConcentrated", "Load", QStringLiteral("Concentrated"),
                                    QStringLiteral("Concentrated Load ..."), 7, &T::OnLoadAdd, non_jaf, 3);
  actAdvancedGusset = make_action("actAdvancedGusset", "Advanced", QStringLiteral("Plywood Gusset"),
                                  QStringLiteral("Plywood Gusset ..."), 12, &T::OnAdvancedAdd, non_jaf, 0);
  actAdvancedMultiplePlies = make_action("actAdvancedMultiplePlies", "Advanced", QStringLiteral("Multiple Plies"),
                                         QStringLiteral("Multiple Plies ..."), 13, &T::OnAdvancedAdd, non_jaf, 1);
  actAdvancedFlipBrindlast = make_action("actAdvancedFlipBrindlast", "Advanced", QStringLiteral("Flip Brindlast"),
                                         QStringLiteral("Flip Brindlast"), 14, &T::OnAdvancedAdd, non_jaf, 2);
  actAdvancedDoubleMember = make_action("actAdvancedDoubleMember", "Advanced", QStringLiteral("Double Member"),
                                        QStringLiteral("Double Member"), 15, &T::OnAdvancedAdd, non_jaf, 3);
  actAdvancedMissingMember = make_action("actAdvancedMissingMember", "Advanced", QStringLiteral("Missing Chord"),
                                         QStringLiteral("Missing Member"), 16, &T::OnAdvancedAdd, non_jaf, 4);
  actAdvancedFullTrim = make_action("actAdvancedFullTrim", "Advanced", QStringLiteral("Full Trim"),
                                    QStringLiteral("Full Trim"), 27, &T::OnAdvancedAdd, non_jaf, 5);
  actAdvancedMissingWeb = make_action("actAdvancedMissingWeb", "Advanced", QStringLiteral("Missing Web"),
                                      QStringLiteral("Missing Web"), 28, &T::OnAdvancedAdd, non_jaf, 6);
  actAdvancedMissingWeb->setWhatsThis(QStringLiteral("Missing Web"));
  actAdvancedDesignConsideration =
      make_action("actAdvancedDesignConsideration", "Advanced", QStringLiteral("Design Consideration"),
                  QStringLiteral("Design Consideration"), 30, &T::OnAdvancedAdd, non_jaf, 7);
  actAdvancedIncludeFileName =
      make_action("actAdvancedIncludeFileName", "Advanced", QStringLiteral("Include FileName"),
                  QStringLiteral("Include File Name in Design Considerations"), 31, &T::OnAdvancedAdd, non_jaf, 8);
  // Cd has no hint; it appears in the Advanced menu but not on the Advanced tool bar.
  actAdvancedCd = make_action("actAdvancedCd", "Advanced", QStringLiteral("Duration Factor (Cd)"), none, 32,
                              &T::OnAdvancedAdd, non_jaf, 9);
  actAdvancedLOver = make_action("actAdvancedLOver", "Advanced", QStringLiteral("Custom Deflection Criteria"),
                                 QStringLiteral("Change Deflection Criteria"), 33, &T::OnAdvancedAdd, non_jaf, 10);
  // Tag 11 continues the Advanced run. This action goes on the Advanced tool bar but not into the
  // Advanced menu.
  actCommercialLiveLoad = make_action("actCommercialLiveLoad", "Advanced", QStringLiteral("Concentrated Live Load"),
                                      none, 34, &T::OnAdvancedAdd, non_jaf, 11);

  // Properties and Remove share one update handler per list and carry no tag of their own.
  actSupportProperties = make_action("actSupportProperties", "Support", QStringLiteral("Properties"),
                                     QStringLiteral("Support Properties"), 18, &T::actSupportPropertiesExecute,
                                     &T::actSupportsEnableIfSelected);
  actSupportRemove = make_action("actSupportRemove", "Support", QStringLiteral("Remove"),
                                 QStringLiteral("Remove Support"), 17, &T::actSupportRemoveExecute,
                                 &T::actSupportsEnableIfSelected);
  actLoadProperties = make_action("actLoadProperties", "Load", QStringLiteral("Properties"),
                                  QStringLiteral("Load Properties"), 18, &T::actLoadPropertiesExecute,
                                  &T::actLoadsEnableIfSelected);
  actLoadRemove = make_action("actLoadRemove", "Load", QStringLiteral("Remove"), QStringLiteral("Remove Load"), 17,
                              &T::actLoadRemoveExecute, &T::actLoadsEnableIfSelected);
  actAdvancedProperties = make_action("actAdvancedProperties", "Advanced", QStringLiteral("Properties"),
                                      QStringLiteral("Advanced Item Properties ..."), 18,
                                      &T::actAdvancedPropertiesExecute, &T::actAdvancedEnableIfSelected);
  actAdvancedRemove = make_action("actAdvancedRemove", "Advanced", QStringLiteral("Remove"),
                                  QStringLiteral("Remove Advanced Item"), 17, &T::actAdvancedRemoveExecute,
                                  &T::actAdvancedEnableIfSelected);

  actJoistNew = make_action("actJoistNew", "Joist", QStringLiteral("&New"), none, 29, &T::actJoistNewExecute, idle);
  actJoistNew->setShortcut(QKeySequence(QStringLiteral("Ctrl+N")));
  actJoistOpen = make_action("actJoistOpen", "Joist", QStringLiteral("Open"), QStringLiteral("Open File"), 24,
                             &T::actJoistOpenExecute, idle);
  actJoistOpen->setShortcut(QKeySequence(QStringLiteral("Ctrl+O")));
  actJoistSave = make_action("actJoistSave", "Joist", QStringLiteral("Save"), QStringLiteral("Save File"), 25,
                             &T::actJoistSaveExecute, idle);
  actJoistSave->setShortcut(QKeySequence(QStringLiteral("Ctrl+S")));
  actJoistSaveAs =
      make_action("actJoistSaveAs", "Joist", QStringLiteral("Save As"), none, 26, &T::actJoistSaveAsExecute, idle);
  actJoistSaveAs->setShortcut(QKeySequence(QStringLiteral("Ctrl+Alt+S")));
  actJoistAnalyze = make_action("actJoistAnalyze", "Joist", QStringLiteral("Analyze"),
                                QStringLiteral("Analyze Brindlast"), 9, &T::actJoistAnalyzeExecute, idle);
  actJoistAnalyze->setShortcut(QKeySequence(Qt::Key_F9));
  // Cancel starts hidden, has no image (-1) and uses the always update.
  actJoistAnalyzeCancel = make_action("actJoistAnalyzeCancel", "Joist", QStringLiteral("-Cancel-"), none, -1,
                                      &T::actJoistAnalyzeCancelExecute, always);
  actJoistAnalyzeCancel->setVisible(false);
  actJoistRegenerate =
      make_action("actJoistRegenerate", "Joist", QStringLiteral("Regenerate"),
                  QStringLiteral("Regenerate Brindlast [Clear Read-Only Flag And Use Current Brindlast Template]"), 23,
                  &T::actJoistRegenerateExecute, idle);
  actJoistRegenerate->setShortcut(QKeySequence(Qt::Key_F5));
  actApplicationExit = make_action("actApplicationExit", "Application", QStringLiteral("E&xit"),
                                   QStringLiteral("Exit Brindlast Designer"), 3, &T::actApplicationExitExecute, always);
  actApplicationAbout = make_action("actApplicationAbout", "Application", QStringLiteral("&About"), none, 19,
                                    &T::actApplicationAboutExecute, idle);
  actApplicationUsersGuide = make_action("actApplicationUsersGuide", "Application", QStringLiteral("User's Guide"),
                                         none, 35, &T::actApplicationUsersGuideExecute, always);
  actApplicationChangeTemplateFolder =
      make_action("actApplicationChangeTemplateFolder", "Options", QStringLiteral("Change Template Folder ..."), none,
                  -1, &T::actApplicationChangeTemplateFolderExecute, idle);
  actOptionInitials = make_action("actOptionInitials", "Options", QStringLiteral("Initials ..."), none, -1,
                                  &T::actOptionInitialsExecute, idle);

  // action is a reference, so the loop stores each new action in the window's own field.
  struct Check {
    vcl::Action*& action;
    const char* object_name;
    const char* category;
    const char* caption;
    Handler execute;
    Handler update;
    bool checked;
  };
  for (const Check& c : {
           // Display Member Outputs, Display Node Outputs, Show Node Numbers and Show Loads start
           // checked; the others start unchecked.
           Check{actOptionFullOutput, "actOptionFullOutput", "Options", "&Full Output", &T::actOptionFullOutputExecute,
                 idle, false},
           Check{actOptionVerboseOutput, "actOptionVerboseOutput", "Options", "&Verbose Output",
                 &T::actOptionVerboseOutputExecute, idle, false},
           Check{actOptionAdvancedLoadCommands, "actOptionAdvancedLoadCommands", "Options",
                 "Show Advanced Load Commands", &T::actOptionAdvancedLoadCommandsExecute, idle, false},
           Check{actOptionDisplayConcentratedLoadComponents, "actOptionDisplayConcentratedLoadComponents", "Options",
                 "Show Concentrated Loads as Components", &T::actOptionDisplayConcentratedLoadComponentsExecute, idle,
                 false},
           Check{actOptionDisplayMemberOutputs, "actOptionDisplayMemberOutputs", "Options", "Display Member Outputs",
                 &T::actOptionDisplayMemberOutputsExecute, nullptr, true},
           Check{actOptionDisplayNodeOutputs, "actOptionDisplayNodeOutputs", "Options", "Display Node Outputs",
                 &T::actOptionDisplayNodeOutputsExecute, nullptr, true},
           Check{actOptionDisplayEndSectionModel, "actOptionDisplayEndSectionModel", "Options",
                 "Show End Section Model", &T::actOptionDisplayEndSectionModelExecute, nullptr, false},
           Check{actShowNodeNumbers, "actShowNodeNumbers", "Display", "Show Node Numbers", &T::act_RadioToggle, nullptr,
                 true},
           Check{actShowMemberNumbers, "actShowMemberNumbers", "Display", "Show Member Numbers", &T::act_RadioToggle,
                 nullptr, false},
           Check{actShowLoads, "actShowLoads", "Display", "Show Loads", &T::act_RadioToggle, nullptr, true},
       }) {
    // Each of these is checkable, so make_action undoes Qt's own toggle before the command runs. A
    // null update leaves the checked state to the command alone.
    c.action = make_action(c.object_name, c.category, QString::fromLatin1(c.caption), none, -1, c.execute, c.update);
    c.action->setCheckable(true);
    c.action->setChecked(c.checked);
  }
  actOptionDeveloperOptions = make_action("actOptionDeveloperOptions", "Options", QStringLiteral("Developer Options ..."),
                                          none, -1, &T::actOptionDeveloperOptionsExecute, idle);

  // The zoom actions have no execute handler and stay hidden.
  actDisplayZoomAll = make_action("actDisplayZoomAll", "Display", QStringLiteral("Zoom All"),
                                  QStringLiteral("Zoom All"), 21, nullptr, always);
  actDisplayZoomAll->setCheckable(true);
  actDisplayZoomAll->setChecked(true);
  actDisplayZoomAll->setVisible(false);
  actDisplayZoomIn = make_action("actDisplayZoomIn", "Display", QStringLiteral("&Zoom In"), QStringLiteral("Zoom In"),
                                 22, nullptr, always);
  actDisplayZoomIn->setVisible(false);
  actDisplayZoomOut = make_action("actDisplayZoomOut", "Display", QStringLiteral("Zoom &Out"),
                                  QStringLiteral("Zoom Out"), 20, nullptr, always);
  actDisplayZoomOut->setVisible(false);

  // tbGeneral gets its buttons only here, because build_frame made it before any action existed.
  tbGeneral->addActions({actJoistOpen, actJoistSave});
  tbGeneral->addSeparator();
  tbGeneral->addActions({actJoistAnalyze, actJoistRegenerate, actJoistAnalyzeCancel});
  tbGeneral->addSeparator();
}

// Builds the menu bar from the actions. The Supports, Loads and Advanced menus start hidden, and
// the idle update of the actions shows the one for the active page.
void TformMain::build_menus() {
  File1 = MainMenu->addMenu(QStringLiteral("&File"));
  File1->setObjectName(QStringLiteral("File1"));
  File1->addActions({actJoistNew, actJoistOpen, actJoistSave, actJoistSaveAs});
  File1->addSeparator();
  File1->addAction(actApplicationExit);

  Brindlast1 = MainMenu->addMenu(QStringLiteral("&Brindlast"));
  Brindlast1->setObjectName(QStringLiteral("Brindlast1"));
  Brindlast1->addActions({actJoistAnalyze, actJoistAnalyzeCancel, actJoistRegenerate});

  mnuSupports = MainMenu->addMenu(QStringLiteral("&Supports"));
  mnuSupports->setObjectName(QStringLiteral("mnuSupports"));
  mnuSupports->addAction(actSupportSimple);
  mnuSupports->addSeparator();
  mnuSupports->addActions({actSupportPin, actSupportRoller, actSupportFixed, actSupportCustom});
  mnuSupports->addSeparator();
  mnuSupports->addActions({actSupportProperties, actSupportRemove});

  mnuLoads = MainMenu->addMenu(QStringLiteral("&Loads"));
  mnuLoads->setObjectName(QStringLiteral("mnuLoads"));
  mnuLoads->addAction(actLoadStandard);
  mnuLoads->addSeparator();
  mnuLoads->addActions({actLoadUniform, actLoadLinearlyVariable, actLoadConcentrated});
  mnuLoads->addSeparator();
  mnuLoads->addActions({actLoadProperties, actLoadRemove});

  mnuAdvanced = MainMenu->addMenu(QStringLiteral("&Advanced"));
  mnuAdvanced->setObjectName(QStringLiteral("mnuAdvanced"));
  // Missing Web is on the Advanced tool bar but not in this menu, while Cd is in this menu but not
  // on the tool bar.
  mnuAdvanced->addActions({actAdvancedGusset, actAdvancedMultiplePlies, actAdvancedFlipBrindlast,
                           actAdvancedDoubleMember, actAdvancedMissingMember, actAdvancedFullTrim,
                           actAdvancedDesignConsideration, actAdvancedIncludeFileName, actAdvancedCd,
                           actAdvancedLOver});
  mnuAdvanced->addSeparator();
  mnuAdvanced->addActions({actAdvancedProperties, actAdvancedRemove});

  mnuOptions = MainMenu->addMenu(QStringLiteral("&Options"));
  mnuOptions->setObjectName(QStringLiteral("mnuOptions"));
  mnuOptions->addActions({actShowMemberNumbers, actShowNodeNumbers, actShowLoads, actOptionInitials});
  mnuOptions->addSeparator();
  mnuOptions->addActions({actOptionDisplayMemberOutputs, actOptionDisplayNodeOutputs,
                          actOptionDisplayConcentratedLoadComponents, actOptionVerboseOutput});
  mnuOptions->addSeparator();
  mnuOptions->addActions({actOptionFullOutput, actApplicationChangeTemplateFolder, actOptionAdvancedLoadCommands,
                          actOptionDisplayEndSectionModel, actOptionDeveloperOptions});

  Help1 = MainMenu->addMenu(QStringLiteral("&Help"));
  Help1->setObjectName(QStringLiteral("Help1"));
  Help1->addAction(actApplicationUsersGuide);
  Help1->addSeparator();
  Help1->addAction(actApplicationAbout);

  for (QMenu* menu : {mnuSupports, mnuLoads, mnuAdvanced}) menu->menuAction()->setVisible(false);
}
