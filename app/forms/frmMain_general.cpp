// The main window's General page, its rules and the rebuild.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <climits>
#include <cmath>
#include <exception>
#include <optional>

#include "app/dialogs/input_rules.h"
#include "app/forms/TListView.h"
#include "app/forms/TPaintBox.h"
#include "app/forms/fixed_text.h"
#include "app/forms/frmFloatResultsMember.h"
#include "app/forms/frmFloatResultsNode.h"
#include "app/forms/frmMain.h"
#include "config/config.h"
#include "joist/brindlast.h"
#include "joist/exception_no_member_available.h"
#include "joist/exception_template_not_found.h"
#include "joist/length_field.h"
#include "joist/number_field.h"
#include "stdplus/length.h"
#include "stdplus/state_manager.h"
#include "stdplus/windows/resource_stream.h"
#include "vcl/Graphics.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/given_value.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexSpinEdit.h"

namespace {

// The caption text with every "[*]" doubled, which Qt turns back into one:
// otherwise Qt takes it for the place of a changed window's mark and drops
// it from the title that the window shows (an unnamed, changed joist's
// "[*]", or a file name holding those characters).
QString literal_caption(QString text) { return text.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]")); }

// An input's colours: the background (the palette's Base) and the text.
void set_colors(QWidget* control, TColor color, TColor font) {
  QPalette palette = control->palette();
  // A disabled input keeps the greyed look.
  for (const QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive}) {
    palette.setColor(group, QPalette::Base, vcl::to_QColor(color));
    palette.setColor(group, QPalette::Text, vcl::to_QColor(font));
  }
  control->setPalette(palette);
}

void show_normal(QWidget* control) { set_colors(control, clWindow, clWindowText); }
void show_wrong(QWidget* control) { set_colors(control, clRed, clBlack); }

// Shows whether a floor position's text is a length (an empty text is none
// given): red with the reason as its hint when it is not. No calculation
// uses the floor position, so nothing else stops.
void judge_floor_position(vex_bcb::TVexLengthEdit* field, const char* name) {
  const AnsiString shown = vcl::to_AnsiString(field->text());
  const std::string text = shown.Trim().str();
  QString why;
  if (!text.empty()) {
    try {
      static_cast<void>(stdplus::parse_length_specification(text));
    } catch (const stdplus::invalid_length_specification&) {
      why = vcl::to_QString(brindlast::not_a_length(name, shown.str()).what());
    }
  }
  if (why.isEmpty())
    show_normal(field);
  else
    show_wrong(field);
  field->setToolTip(why);
}

// The refusal of a General page box of whole numbers, which the rebuild
// shows in the message panel and on the box itself.
class whole_number_refused : public brindlast::field_error {
 public:
  using field_error::field_error;
  explicit whole_number_refused(const brindlast::field_error& refusal) : field_error(refusal) {}
};

// An item of the depth box that shows a joist's own depth, not one of the
// depths offered, carries this mark in its data.
constexpr int depth_not_offered = Qt::UserRole;

// The offered item of the depth's length ("16", "16.0\"" and "1'4\"" all
// select "16\""); -1 when none is.
int offered_depth_index(const QComboBox& box, const std::string& depth_text) {
  long double depth = 0;
  try {
    depth = stdplus::parse_length_specification(depth_text);
  } catch (const stdplus::invalid_length_specification&) {
    return -1;
  }
  for (int i = 0; i < box.count(); ++i) {
    if (box.itemData(i, depth_not_offered).toBool()) continue;
    if (stdplus::parse_length_specification(vcl::to_AnsiString(box.itemText(i)).str()) == depth) return i;
  }
  return -1;
}

// Shows the depth in the box. A depth that is not offered gets an item of
// its own text after the offered ones, so that the rebuild keeps it and a
// save writes it; it goes when another joist is shown.
void select_depth(QComboBox& box, const std::string& depth_text) {
  for (int i = box.count() - 1; i >= 0; --i)
    if (box.itemData(i, depth_not_offered).toBool()) box.removeItem(i);
  int index = offered_depth_index(box, depth_text);
  if (index < 0) {
    box.addItem(vcl::to_QString(depth_text));
    index = box.count() - 1;
    box.setItemData(index, true, depth_not_offered);
  }
  box.setCurrentIndex(index);
}

// The total trim in inches of a span given in inches: the span is cut from
// the stock length, the span rounded up to whole even feet.
long double total_trim(long double span_inches) {
  const long double feet = span_inches / 12.0L;
  const long double stock = 2.0L * std::ceil(feet / 2.0L);
  return (stock - feet) * 12.0L;
}

// Writes a trim the window computed, in the length edit's fixed form
// (6.0000), except that a trim that form shows as zero reads "0", as the
// New joist, a joist file and the length edit's own zero rule give it: the
// fields and the report show one text for it.
void set_trim(vex_bcb::TVexLengthEdit* edit, long double inches) {
  edit->SetLength(inches);
  if (edit->GetLength() == 0) edit->SetLengthSpec("0");
}

}  // namespace

void TformMain::FormCreate(QObject*) {
  // Double buffering is Qt's own; the General page comes first.
  Pages->setCurrentWidget(TabSheet4);
  editSpanChange(nullptr);
}

void TformMain::actJoistNewExecute(QObject*) {
  if (m_busy) return;
  // The window's own first joist replaces none.
  if (m_joist && !QuerySaveChanges()) return;
  stdplus::state_manager<bool> programmatic(m_programmatic_change, true);
  auto joist = std::make_unique<brindlast::brindlast>();
  joist->set_span("12'");
  joist->set_depth("12\"");
  SetJoist(std::move(joist));
  // The flag is set: the add commands open no dialog.
  OnSupportAdd(actSupportSimple);
  OnLoadAdd(actLoadStandard);
  UpdateJoistFromControls();
  UpdateInputsEnabled();
}

void TformMain::SetJoist(std::unique_ptr<brindlast::brindlast> joist) {
  std::unique_ptr<brindlast::brindlast> previous = std::move(m_joist);
  m_joist = std::move(joist);
  m_joist->set_on_advanced_changed([this](void*) { OnAdvancedChanged(); });
  m_joist->set_on_supports_changed([this](void*) { OnSupportsChanged(); });
  m_joist->set_on_loads_changed([this](void*) { OnLoadsChanged(); });
  m_modified = false;
  show_caption();
  ForgetPointedAt();

  const bool rebuild = !m_programmatic_change;
  {
    // The window writes its own controls: their change handlers stay out.
    stdplus::state_manager<bool> programmatic(m_programmatic_change, true);
    fill_general_page();
  }
  if (rebuild) {
    UpdateJoistFromControls();
    UpdateInputsEnabled();
  }
  previous.reset();
}

void TformMain::show_caption() {
  setWindowTitle(literal_caption(QStringLiteral("Brindlast Selector [") + vcl::to_QString(m_joist->file_name()) +
                                 (Modified() ? QStringLiteral("*]") : QStringLiteral("]"))));
}

bool TformMain::Modified() const { return m_modified && m_joist && !m_joist->embedded_template(); }

void TformMain::MarkModified() {
  if (m_programmatic_change || m_busy || m_modified || !m_joist) return;
  m_modified = true;
  show_caption();
}

// The project and the description are shown as the file gave them, whole
// and in their characters; until the user edits one the joist keeps its
// bytes.
void TformMain::fill_general_page() {
  vcl::show_given_text(editProject, m_joist->project());
  vcl::show_given_text(editDescription, m_joist->description());
  select_depth(*cboDepth, m_joist->depth_text());
  // The quantity and the orientation as the joist holds them, beyond the
  // boxes' bounds too, the orientation as its whole part; the joist keeps
  // its own until the designer edits the box.
  spinJoistCount->setText(whole_number_text(m_joist->quantity()));
  vcl::give_number(spinJoistCount, m_joist->quantity());
  if (!m_joist->spacing_text().empty())
    cboSpacing->setEditText(vcl::to_QString(m_joist->spacing_text()));
  else
    cboSpacing->setCurrentIndex(0);
  editSpan->SetLengthSpec(m_joist->span_text());
  editTrimLeft->SetLengthSpec(m_joist->left_trim_text());
  editTrimRight->SetLengthSpec(m_joist->right_trim_text());
  // The floor position is a text the joist keeps unparsed: shown as the
  // file gave it, length or not, and kept byte for byte until edited.
  vcl::show_given_text(editFloorX, m_joist->floor_x());
  vcl::show_given_text(editFloorY, m_joist->floor_y());
  JudgeFloorPosition();
  spinFloorOrientation->setText(whole_number_text(m_joist->orientation()));
  vcl::give_number(spinFloorOrientation, m_joist->orientation());
  JudgeWholeNumber(spinJoistCount);
  JudgeWholeNumber(spinFloorOrientation);
}

QString TformMain::depth_not_offered_text() const {
  if (!cboDepth->currentData(depth_not_offered).toBool()) return QString();
  QStringList offered;
  for (int i = 0; i < cboDepth->count(); ++i)
    if (!cboDepth->itemData(i, depth_not_offered).toBool()) offered << cboDepth->itemText(i);
  return QStringLiteral("The file \"") + vcl::to_QString(m_joist->file_name()) + QStringLiteral("\" has the depth ") +
         cboDepth->currentText() + QStringLiteral(", which is not one of the depths offered: ") +
         offered.join(QStringLiteral(", ")) + QStringLiteral(".");
}

void TformMain::editSpanChange(QObject*) {
  if (m_programmatic_change || m_busy) return;
  stdplus::state_manager<bool> programmatic(m_programmatic_change, true);
  const long double trim = total_trim(editSpan->GetLength());
  if (trim >= 12.0L) {
    set_trim(editTrimLeft, trim / 2.0L);
    set_trim(editTrimRight, trim / 2.0L);
  } else {
    set_trim(editTrimLeft, 0.0L);
    set_trim(editTrimRight, trim);
  }
  show_normal(editTrimLeft);
  show_normal(editTrimRight);
  try {
    UpdateJoistFromControls();
  } catch (const stdplus::windows::load_resource_error&) {
  } catch (const stdplus::invalid_length_specification&) {
  } catch (const brindlast::exception_template_not_found&) {
  } catch (const brindlast::exception_no_member_available&) {
  } catch (const whole_number_refused&) {
  }
}

void TformMain::editTrimChange(QObject* sender) {
  auto* edited = dynamic_cast<vex_bcb::TVexLengthEdit*>(sender);
  if (m_programmatic_change || m_busy || edited == nullptr) return;
  stdplus::state_manager<bool> programmatic(m_programmatic_change, true);
  vex_bcb::TVexLengthEdit* other = edited == editTrimLeft ? editTrimRight : editTrimLeft;
  const long double t = edited->GetLength();
  const long double total = total_trim(editSpan->GetLength());
  const long double rest = std::max(0.0L, std::min(12.0L, total - t));
  set_trim(other, rest);
  const bool mismatch = std::fabs(t + rest - total) >= 1e-6L;
  bool wrong = t < 0.0L || t > 12.0L || mismatch;
  try {
    UpdateJoistFromControls();
  } catch (const whole_number_refused&) {
    // The rebuild stopped at a box of whole numbers before the trims were
    // read: that box is the one shown at fault, not this one.
  } catch (const std::exception&) {
    wrong = true;
  }
  if (wrong)
    show_wrong(edited);
  else
    show_normal(edited);
  set_colors(other, mismatch ? clRed : clWindow, clBlack);
}

void TformMain::cboDepthChange(QObject*) {
  if (m_busy) return;
  try {
    UpdateJoistFromControls();
  } catch (const std::exception&) {
  }
}

void TformMain::cboSpacingChange(QObject*) {
  if (m_programmatic_change || m_busy) return;
  try {
    UpdateJoistFromControls();
  } catch (const whole_number_refused&) {
    // Shown on its box and in the message panel by the rebuild.
  }
}

void TformMain::spinJoistCountChange(QObject* sender) {
  auto* box = dynamic_cast<vex_bcb::TVexSpinEdit*>(sender);
  if (box == nullptr) return;
  JudgeWholeNumber(box);
  // The value waits for the next rebuild, unless the last one stopped at
  // this box: that one runs again once the box holds a whole number.
  if (box == m_refused_box && !m_programmatic_change && !m_busy && whole_number_of(box))
    UpdateJoistFromControlsNoThrow();
}

// The window's own fill writes nothing back: the joist keeps the texts as
// the file gave them.
void TformMain::editProjectChange(QObject*) {
  if (m_busy || m_programmatic_change) return;
  m_joist->set_project(vcl::text_to_store(editProject));
}

void TformMain::editDescriptionChange(QObject*) {
  if (m_busy || m_programmatic_change) return;
  m_joist->set_description(vcl::text_to_store(editDescription));
}

void TformMain::JudgeFloorPosition() {
  judge_floor_position(editFloorX, "Floor X");
  judge_floor_position(editFloorY, "Floor Y");
}

void TformMain::JudgeWholeNumber(vex_bcb::TVexSpinEdit* box) {
  // The box's own hint, kept aside at its first judgement, shows while its
  // text is whole; the reason shows while it is red.
  constexpr const char* own_hint = "brindlast_own_hint";
  if (!box->property(own_hint).isValid()) box->setProperty(own_hint, box->toolTip());
  QString why;
  try {
    static_cast<void>(general_whole_number(box));
  } catch (const std::exception& e) {
    why = vcl::to_QString(e.what());
  }
  if (why.isEmpty()) {
    show_normal(box);
    box->setToolTip(box->property(own_hint).toString());
  } else {
    show_wrong(box);
    box->setToolTip(why);
  }
}

long double TformMain::general_whole_number(const vex_bcb::TVexSpinEdit* box) const {
  if (const std::optional<long double> number = whole_number_of(box)) return *number;
  const char* name = box == spinJoistCount ? "Quantity" : "Orientation";
  const std::string text = box->text().toStdString();
  const long long low = box->MinValueEnforced() ? box->MinValue() : INT_MIN;
  const long long high = box->MaxValueEnforced() ? box->MaxValue() : INT_MAX;
  // The joist files' reader of whole numbers says why; a text it would
  // take (blanks of other kinds around the number) is still none here.
  try {
    static_cast<void>(brindlast::whole_number_field(name, text, low, high));
  } catch (const brindlast::field_error& refusal) {
    throw whole_number_refused(refusal);
  }
  throw whole_number_refused(name, text, "is not a whole number");
}

void TformMain::ForgetPointedAt() {
  m_hovered_node = -1;
  m_hovered_member = -1;
  m_hovered_fraction = 0.0;
  StatusPanel(5)->clear();
}

unsigned long long TformMain::shown_quantity() const {
  return static_cast<unsigned long long>(general_whole_number(spinJoistCount));
}

void TformMain::UpdateJoistFromControls() {
  m_node_window->hide();
  m_member_window->hide();
  ForgetPointedAt();
  // A box of whole numbers whose text it cannot hold stops the rebuild
  // before anything reaches the joist, and is the one shown at fault. The
  // quantity box is read with the spacing "NONE" too: the report's Qty
  // comes from it whatever the spacing, so a text it cannot hold stops the
  // save and the analysis alike under every spacing.
  m_refused_box = nullptr;
  const auto whole = [this](vex_bcb::TVexSpinEdit* box) {
    m_refused_box = box;
    const long double number = general_whole_number(box);
    m_refused_box = nullptr;
    return number;
  };
  // A length box's text as the joist takes it; one that is not a length
  // is refused naming the box (`Span "12'x" is not a length`).
  const auto length = [](const char* name, const vex_bcb::TVexLengthEdit* box) {
    const std::string text = box->GetLengthSpec().str();
    static_cast<void>(brindlast::length_field(name, text));
    return text;
  };
  try {
    const long double orientation = whole(spinFloorOrientation);
    const long double quantity = whole(spinJoistCount);
    m_joist->set_floor_x(vcl::text_to_store(editFloorX));
    m_joist->set_floor_y(vcl::text_to_store(editFloorY));
    m_joist->set_orientation(orientation);
    m_joist->set_span(length("Span", editSpan));
    m_joist->set_left_trim(length("Left Trim", editTrimLeft));
    m_joist->set_right_trim(length("Right Trim", editTrimRight));
    m_joist->set_depth(vcl::to_AnsiString(cboDepth->currentText()).str());
    if (cboSpacing->currentIndex() == 0 && cboSpacing->currentText() == cboSpacing->itemText(0)) {
      // "NONE": the joist stands alone.
      m_joist->set_spacing("12\"");
      m_joist->set_quantity(1);
    } else {
      m_joist->set_spacing(vcl::to_AnsiString(cboSpacing->currentText()).str());
      m_joist->set_quantity(static_cast<unsigned>(quantity));
    }
    m_joist->regenerate(m_config->template_files());

    show_normal(editSpan);
    show_normal(cboDepth);
    ShowStatusMessage("");
    StatusPanel(1)->setText(vcl::to_QString(m_joist->stock_name()));
    lvSupports->SetItemsCount(m_joist->supports_count());
    lvSupports->Invalidate();
    lvLoads->SetItemsCount(m_joist->loads_count());
    lvLoads->Invalidate();
    lvAdvanced->SetItemsCount(m_joist->advanced_count());
    lvAdvanced->Invalidate();
    FitDrawing();
    PaintFrame->update();
    StatusPanel(3)->setText(fixed_text(m_joist->span() / 12.0L, 2) + QStringLiteral(" ft"));
    FillResultWindows();
  } catch (const std::exception& e) {
    FillResultWindows();
    ShowStatusMessage(std::string("<ERROR: ") + e.what() + ">");
    if (m_refused_box != nullptr) {
      JudgeWholeNumber(m_refused_box);
    } else {
      show_wrong(editSpan);
      show_wrong(cboDepth);
    }
    // No model and no span from inputs the joist refused (often a text
    // still being typed): the panels stay empty until a rebuild succeeds.
    StatusPanel(1)->clear();
    StatusPanel(3)->clear();
    PaintFrame->update();
    throw;
  }
}

std::string TformMain::UpdateJoistFromControlsNoThrow() noexcept {
  try {
    UpdateJoistFromControls();
  } catch (const std::exception& e) {
    // Shown in the status bar by the rebuild.
    return e.what();
  } catch (...) {
    ShowStatusMessage("<ERROR: unrecognized exception caught>");
    return "unrecognized exception caught";
  }
  return std::string();
}

void TformMain::ShowStatusMessage(const std::string& text) {
  const QString message = vcl::to_QString(text);
  // The status bar keeps one line: a message of several (a refusal and
  // what to do about it) shows them one after the other; its tool tip
  // shows them as written.
  QString line = message;
  line.replace(QLatin1Char('\n'), QLatin1Char(' '));
  StatusPanel(7)->setText(line);
  StatusBar->setToolTip(message);
}

void TformMain::UpdateInputsEnabled() {
  // While an analysis runs the joist must stay the one analysed.
  const bool enabled = !m_joist->embedded_template() && !m_busy;
  for (QWidget* control : m_input_controls) control->setEnabled(enabled);
}

void TformMain::ApplyConfigToActions() {
  actOptionDisplayMemberOutputs->setChecked(m_config->display_member_outputs());
  actOptionDisplayNodeOutputs->setChecked(m_config->display_node_outputs());
  actOptionDisplayConcentratedLoadComponents->setChecked(!m_config->hide_concentrated_load_components());
  actOptionVerboseOutput->setChecked(m_config->verbose_output());
  actOptionFullOutput->setChecked(m_config->full_output());
  actOptionAdvancedLoadCommands->setChecked(m_config->advanced_load_commands());
}
