#ifndef APP_FORMS_FRMFLOATRESULTSNODE_H
#define APP_FORMS_FRMFLOATRESULTSNODE_H

// The floating window "Results [Node]": the deflections, reactions and
// plate ratios of the node under the mouse in the main window's drawing.
// A tool window that stays on top of the main window, hidden until the
// main window shows it; the user closing it turns the main window's
// Display Node Outputs option off.

#include <QWidget>

#include "app/forms/float_window.h"

class QLabel;
class QLineEdit;
class QTabWidget;

namespace structure {
class node;
}

class TformFloatResultsNode : public QWidget {
  Q_OBJECT

 public:
  explicit TformFloatResultsNode(QWidget* owner);

  // Fills the window from the node.
  void SetNode(const structure::node& node);
  // Empties every value and shows why there are none; the node's number
  // stays in the status bar when index is one (0 or more).
  void ClearResults(const QString& why, int index = -1);
  // The OnClose handler: flips the main window's option and saves it.
  void FormClose(QObject* sender);

  // Why the window shows no values; hidden while it shows a node's.
  QLabel* lblNote;
  QTabWidget* PageControl1;
  QWidget* TabSheet1;
  QWidget* tabReactions;
  QWidget* tabPlate;
  QLineEdit* editHorizontalDeflection;
  QLineEdit* editVerticalDeflection;
  QLineEdit* editRotation;
  QLineEdit* editResultHorizontalReaction;
  QLineEdit* editResultVerticalReaction;
  QLineEdit* editResultMomentReaction;
  QLineEdit* editPlateChordEmbedmentRatio;
  QLineEdit* editPlateShearRatio;
  QLineEdit* editPlateTensionRatio;
  QWidget* StatusBar;
  // Panel 0 holds "Node:", panel 1 the node's number.
  QLabel* StatusPanel(int index) const { return m_panels[index]; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  // A font change sizes the window's content anew.
  void changeEvent(QEvent* event) override;
  // The window opens wholly on the screen, where it was when it was last
  // hidden.
  void showEvent(QShowEvent* event) override;
  void hideEvent(QHideEvent* event) override;

 private:
  // The content's least sizes, and the status panels', in the font in use.
  void fit_to_font();

  float_window_place m_place;

  QLabel* m_panels[2];
};

#endif
