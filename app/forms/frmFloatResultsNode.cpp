/*
 * Shows one node's results in a floating window with three tabs (deflections, reactions, plate
 * ratios) and the node's number in a two-panel status bar. The main window calls SetNode for a
 * node with results, and ClearResults with a reason when there are none. Both decide which tabs
 * show: SetNode by the node's restraint and plate kind, while ClearResults hides both the
 * Reactions and the Plate tab. lblNote carries the reason and is hidden again by SetNode.
 * fit_to_font sizes the content from the constructor and on each font change, and m_place keeps
 * the window's place from hide to show.
 */
#include "app/forms/frmFloatResultsNode.h"

#include <QCloseEvent>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>

#include "analysis/structure_node.h"
#include "analysis/structure_plates.h"
#include "app/forms/fixed_text.h"
#include "app/forms/float_window.h"
#include "vcl/qt/text_fit.h"
#include "vex_bcb/guarded.h"

namespace {

// Each tab page's column: a 5-pixel margin all round, with the rows packed without spacing.
QVBoxLayout* page_layout(QWidget* page) {
  auto* layout = new QVBoxLayout(page);
  layout->setContentsMargins(5, 5, 5, 5);
  layout->setSpacing(0);
  return layout;
}

}  // namespace

// Like the member window, this one has no Qt parent; the main window's destructor deletes it.
TformFloatResultsNode::TformFloatResultsNode(QWidget* owner) : QWidget(nullptr) {
  setObjectName(QStringLiteral("formFloatResultsNode"));
  make_float_window(this, owner, QStringLiteral("Results [Node]"));

  PageControl1 = new QTabWidget;
  PageControl1->setObjectName(QStringLiteral("PageControl1"));

  TabSheet1 = new QWidget;
  TabSheet1->setObjectName(QStringLiteral("TabSheet1"));
  QVBoxLayout* deflections = page_layout(TabSheet1);
  editHorizontalDeflection =
      add_value_row(deflections, QStringLiteral("Horizontal Deflection"), "editHorizontalDeflection");
  editVerticalDeflection =
      add_value_row(deflections, QStringLiteral("Vertical Deflection"), "editVerticalDeflection");
  editRotation = add_value_row(deflections, QStringLiteral("Rotation"), "editRotation");
  deflections->addStretch();

  tabReactions = new QWidget;
  tabReactions->setObjectName(QStringLiteral("tabReactions"));
  QVBoxLayout* reactions = page_layout(tabReactions);
  editResultHorizontalReaction = add_value_row(reactions, QStringLiteral("Horizontal Reaction"),
                                               "editResultHorizontalReaction");
  editResultVerticalReaction =
      add_value_row(reactions, QStringLiteral("Vertical Reaction"), "editResultVerticalReaction");
  editResultMomentReaction =
      add_value_row(reactions, QStringLiteral("Moment Reaction"), "editResultMomentReaction");
  reactions->addStretch();

  tabPlate = new QWidget;
  tabPlate->setObjectName(QStringLiteral("tabPlate"));
  QVBoxLayout* plate = page_layout(tabPlate);
  editPlateChordEmbedmentRatio = add_value_row(plate, QStringLiteral("Chord Embedment Ratio"),
                                               "editPlateChordEmbedmentRatio");
  editPlateShearRatio = add_value_row(plate, QStringLiteral("Shear Ratio"), "editPlateShearRatio");
  editPlateTensionRatio =
      add_value_row(plate, QStringLiteral("Tension Ratio"), "editPlateTensionRatio");
  plate->addStretch();

  PageControl1->addTab(TabSheet1, QStringLiteral("Deflections"));
  PageControl1->addTab(tabReactions, QStringLiteral("Reactions"));
  PageControl1->addTab(tabPlate, QStringLiteral("Plate"));
  // The Plate tab is the current one at the start; SetNode and ClearResults may hide it later.
  PageControl1->setCurrentWidget(tabPlate);
  // Every tab's caption and every row's caption shows whole.
  PageControl1->setUsesScrollButtons(false);

  StatusBar = new QWidget;
  StatusBar->setObjectName(QStringLiteral("StatusBar"));
  auto* status = new QHBoxLayout(StatusBar);
  status->setContentsMargins(0, 2, 0, 0);
  status->setSpacing(2);
  // Two status panels: panel 0 holds a fixed caption, and panel 1 holds the node number that
  // SetNode and ClearResults write.
  for (int i = 0; i < 2; ++i) {
    m_panels[i] = new QLabel;
    m_panels[i]->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    status->addWidget(m_panels[i]);
  }
  status->addStretch();
  m_panels[0]->setText(QStringLiteral("Node:"));

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  lblNote = add_note(layout);
  layout->addWidget(PageControl1, 1);
  layout->addWidget(StatusBar);
  // Runs before the resize below, so the least size asked for already fits the font in use.
  fit_to_font();
  // The smallest size that the content allows.
  resize(0, 0);
}

void TformFloatResultsNode::fit_to_font() {
  // Every tab's caption and every row's caption shows whole.
  vcl::set_minimum_size_for_content(*PageControl1, QSize(190, 150));
  // "Node:" and a node number of four digits show whole.
  for (int i = 0; i < 2; ++i)
    m_panels[i]->setFixedWidth(
        std::max(50, vcl::label_width_for(*m_panels[i], i == 0 ? QStringLiteral("Node:") : QStringLiteral("0000"))));
}

void TformFloatResultsNode::changeEvent(QEvent* event) {
  QWidget::changeEvent(event);
  if (event->type() == QEvent::FontChange) fit_to_font();
}

void TformFloatResultsNode::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  m_place.shown(*this);
}

void TformFloatResultsNode::hideEvent(QHideEvent* event) {
  QWidget::hideEvent(event);
  m_place.hidden(*this);
}

void TformFloatResultsNode::SetNode(const structure::node& node) {
  lblNote->hide();
  m_panels[1]->setText(QString::number(node.index()));
  // Reactions show two decimals; deflections and rotation show four.
  editResultHorizontalReaction->setText(fixed_text(node.reaction_x(), 2));
  editResultVerticalReaction->setText(fixed_text(node.reaction_y(), 2));
  editResultMomentReaction->setText(fixed_text(node.reaction_moment_z(), 2));
  editHorizontalDeflection->setText(fixed_text(node.displacement_x(), 4));
  editVerticalDeflection->setText(fixed_text(node.displacement_y(), 4));
  editRotation->setText(fixed_text(node.displacement_theta_z(), 4));
  // Only a plate_tpi95 supplies the ratios shown here. Any other plate, or none, hides the Plate
  // tab and writes nothing to its fields.
  const auto* plate = dynamic_cast<const structure::plate_tpi95*>(node.plate());
  PageControl1->setTabVisible(PageControl1->indexOf(tabPlate), plate != nullptr);
  if (plate) {
    editPlateChordEmbedmentRatio->setText(fixed_text(plate->output_chord_embedment_ratio(), 4));
    editPlateShearRatio->setText(fixed_text(plate->output_shear_ratio(), 4));
    editPlateTensionRatio->setText(fixed_text(plate->output_tension_ratio(), 4));
  }
  // The reaction fields are filled for every node, but their tab shows only for a restrained one.
  PageControl1->setTabVisible(PageControl1->indexOf(tabReactions), node.is_restrained());
}

void TformFloatResultsNode::ClearResults(const QString& why, int index) {
  // A negative index, the default -1, empties the number panel.
  m_panels[1]->setText(index >= 0 ? QString::number(index) : QString());
  for (QLineEdit* edit : {editHorizontalDeflection, editVerticalDeflection, editRotation, editResultHorizontalReaction,
                          editResultVerticalReaction, editResultMomentReaction, editPlateChordEmbedmentRatio,
                          editPlateShearRatio, editPlateTensionRatio})
    edit->clear();
  // Only the Deflections tab stays visible, with its fields emptied.
  PageControl1->setTabVisible(PageControl1->indexOf(tabReactions), false);
  PageControl1->setTabVisible(PageControl1->indexOf(tabPlate), false);
  lblNote->setText(why);
  lblNote->show();
}

// Reached from closeEvent only when the user closes the window.
void TformFloatResultsNode::FormClose(QObject*) { flip_output_option(true); }

void TformFloatResultsNode::closeEvent(QCloseEvent* event) {
  // A close the program makes skips FormClose. The event is accepted either way, so the window
  // closes in both cases.
  if (closed_by_user(event)) vex_bcb::guarded([&] { FormClose(this); });
  event->accept();
}
