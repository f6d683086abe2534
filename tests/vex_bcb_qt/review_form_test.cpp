// Lays out a dialog the way the program's forms are laid out, holding every
// basic control of the component library, and writes its picture for a
// person to look at: review/basic_controls.png in the build folder.

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDir>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPalette>
#include <QPixmap>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWidget>
#include <initializer_list>

#include "vcl/Graphics.h"
#include "vcl/qt/convert.h"
#include "vex_bcb/Aligned.h"
#include "vex_bcb/TAlignedButton.h"
#include "vex_bcb/TGroupPanel.h"
#include "vex_bcb/THorizontalSpacer.h"
#include "vex_bcb/TVerticalSpacer.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinButton.h"
#include "vex_bcb/TVexSpinCombo.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

using namespace vex_bcb;

// Removes all margins and spacing so the controls touch. The same layout is returned, so the call
// can wrap a layout's construction inline.
QBoxLayout* bare(QBoxLayout* layout) {
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(0);
  return layout;
}

// Sets only the Base palette role, the background of a text-entry control, converting the VCL
// colour to a QColor.
void set_base(QWidget* w, TColor c) {
  QPalette p = w->palette();
  p.setColor(QPalette::Base, vcl::to_QColor(c));
  w->setPalette(p);
}

// Controls side by side at the left of one row.
QWidget* packed(std::initializer_list<QWidget*> controls) {
  auto* box = new QWidget;
  auto* line = bare(new QHBoxLayout(box));
  for (QWidget* c : controls) {
    c->setParent(box);
    line->addWidget(c);
  }
  // The trailing stretch keeps the controls at their natural width, pushed to the left.
  line->addStretch();
  return box;
}

// One input row: a caption on the left, the control filling the rest, then
// a spacer below it.
void add_row(QWidget* panel, QBoxLayout* rows, const QString& caption, QWidget* control) {
  auto* row = new QWidget(panel);
  auto* line = bare(new QHBoxLayout(row));
  auto* label = new QLabel(caption, row);
  // A fixed caption width lines every control up in one column.
  label->setFixedWidth(150);
  line->addWidget(label);
  control->setParent(row);
  // Stretch factor 1 gives the control all the width left after the caption.
  line->addWidget(control, 1);
  rows->addWidget(row);
  // A spacer follows every row, the last one included.
  rows->addWidget(new THorizontalSpacer(panel));
}

TEST(ReviewForm, EveryBasicControlOnOneForm) {
  QWidget form;
  form.setObjectName("formBasicControls");
  form.setWindowTitle("Basic controls");
  // The nesting runs form, then client panel, then an inputs panel above a buttons panel.
  auto* client = new TGroupPanel(&form);
  client->setObjectName("pnlClient");
  bare(new QVBoxLayout(&form))->addWidget(client);
  auto* client_layout = bare(new QVBoxLayout(client));

  auto* inputs = new TGroupPanel(client);
  inputs->setObjectName("pnlInputs");
  inputs->SetBevelOuter(bvLowered);
  auto* rows = bare(new QVBoxLayout(inputs));

  auto* span = new TVexLengthEdit;
  span->setObjectName("editSpan");
  span->SetLengthSpec("12'");
  set_base(span, clWhite);
  add_row(inputs, rows, "Span (valid length)", span);

  auto* trim = new TVexLengthEdit;
  trim->setObjectName("editTrimLeft");
  // setText skips the spec check that SetLengthSpec would throw on, so the invalid text can show
  // on the red background.
  trim->setText("2 feet");
  set_base(trim, clRed);
  add_row(inputs, rows, "Left trim (invalid)", trim);

  auto* count = new TVexSpinEdit;
  count->setObjectName("spinJoistCount");
  count->SetMinValue(1);
  // The minimum of 1 is enforced, so the count cannot be stepped below it.
  count->SetMinValueEnforced(true);
  count->SetValue(3);
  add_row(inputs, rows, "Joist count (spin edit)", count);

  auto* criteria = new TVexSpinCombo;
  criteria->setObjectName("spinLiveLoadCriteria");
  criteria->SetItems({"240", "360", "480", "600"});
  criteria->SetValue(480);
  add_row(inputs, rows, "L/ (spin combo)", criteria);

  auto* magnitude = new TVexSpinCombo;
  magnitude->setObjectName("spinMagnitude");
  magnitude->SetValue(300);
  // Read-only forces the simple style; the findChild check below expects csSimple.
  magnitude->SetReadOnly(true);
  add_row(inputs, rows, "Magnitude (read-only)", magnitude);

  auto* spin_button = new TVexSpinButton;
  spin_button->setObjectName("spinButton");
  spin_button->setFixedSize(15, 25);
  add_row(inputs, rows, "Spin button", packed({spin_button}));

  auto* description = new TAlignedEdit;
  description->setObjectName("editDescription");
  description->setText("Floor over the garage");
  add_row(inputs, rows, "Description (edit)", description);

  auto* depth = new TAlignedComboBox;
  depth->setObjectName("cboDepth");
  depth->addItems({"12", "14", "16", "18"});
  // Index 2 selects "16".
  depth->setCurrentIndex(2);
  add_row(inputs, rows, "Depth (combo box)", depth);

  auto* kind = new TAlignedComboBoxEx;
  kind->setObjectName("cboSupportKind");
  kind->addItem(form.style()->standardIcon(QStyle::SP_ArrowDown), "Pin");
  kind->addItem(form.style()->standardIcon(QStyle::SP_ArrowRight), "Roller");
  add_row(inputs, rows, "Support (combo box ex)", kind);

  auto* top = new TAlignedRadioButton("Top chord");
  top->setObjectName("rbTopChord");
  auto* bottom = new TAlignedRadioButton("Bottom chord");
  bottom->setObjectName("rbBottomChord");
  bottom->setChecked(true);
  // A TVerticalSpacer separates the two buttons side by side, as it separates OK and Cancel below.
  add_row(inputs, rows, "Chord (radio buttons)", packed({top, new TVerticalSpacer, bottom}));

  auto* double_member = new TAlignedCheckBox("Show double member");
  double_member->setObjectName("ckShowDoubleMember");
  double_member->setChecked(true);
  add_row(inputs, rows, "Check box", double_member);

  // A fixed date and time keep the picture the same on every run.
  auto* date = new TAlignedDateTimePicker(QDateTime(QDate(2024, 3, 15), QTime(9, 30)));
  date->setObjectName("dtpDate");
  add_row(inputs, rows, "Date (date time picker)", date);

  auto* speed = new TAlignedSpeedButton;
  speed->setObjectName("sbZoomAll");
  speed->setText("Zoom all");
  add_row(inputs, rows, "Speed button", packed({speed}));
  // The stretch keeps the rows packed at the top of the inputs panel.
  rows->addStretch();

  auto* buttons = new TGroupPanel(client);
  buttons->setObjectName("pnlButtons");
  auto* buttons_line = bare(new QHBoxLayout(buttons));
  buttons_line->addStretch();
  auto* ok = new TAlignedButton("OK", buttons);
  ok->setObjectName("btnOk");
  auto* cancel = new TAlignedButton("Cancel", buttons);
  cancel->setObjectName("btnCancel");
  buttons_line->addWidget(ok);
  buttons_line->addWidget(new TVerticalSpacer(buttons));
  buttons_line->addWidget(cancel);

  // Stretch factor 1 lets the inputs panel take any extra height, holding the buttons at the
  // bottom.
  client_layout->addWidget(inputs, 1);
  client_layout->addWidget(new THorizontalSpacer(client));
  client_layout->addWidget(buttons);

  form.resize(440, 520);
  form.show();
  // The form must be exposed before grab, or the picture may hold nothing painted.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&form));

  // Tests find the controls by their names.
  EXPECT_EQ(form.findChild<TVexLengthEdit*>("editSpan"), span);
  EXPECT_EQ(form.findChild<TVexSpinEdit*>("spinJoistCount"), count);
  EXPECT_EQ(form.findChild<TAlignedButton*>("btnOk"), ok);
  EXPECT_EQ(form.findChild<TVexSpinCombo*>("spinMagnitude")->GetStyle(), csSimple);
  EXPECT_GE(ok->height(), 25);

  const QPixmap picture = form.grab();
  ASSERT_FALSE(picture.isNull());
  // mkpath also creates missing parent folders and succeeds if the folder already exists.
  // BRINDLAST_REVIEW_DIR is a string macro.
  ASSERT_TRUE(QDir().mkpath(BRINDLAST_REVIEW_DIR));
  // Adjacent string literals join at compile time into the full file path.
  const QString file = QStringLiteral(BRINDLAST_REVIEW_DIR "/basic_controls.png");
  EXPECT_TRUE(picture.save(file, "PNG")) << file.toStdString();
}

}  // namespace
