// The text of a trim of zero: the same "0" in the trim fields and in the
// report's joist data at start, after New and after Open, whatever form of
// zero the file holds; other trims the span rule computes keep the length
// edit's fixed form.

#include <QImage>
#include <QPainter>
#include <fstream>
#include <string>
#include <vector>

#include "main_window_fixture.h"
#include "vcl/qt/Action.h"
#include "vcl/qt/Canvas.h"
#include "vex_bcb/TVexLengthEdit.h"
#include "vex_bcb/TVexPrintPreviewDialog.h"

namespace {

class TrimText : public test_support::MainWindowTest {
 protected:
  // The trim fields' texts, left then right.
  std::vector<std::string> fields() const {
    return {window->editTrimLeft->text().toStdString(), window->editTrimRight->text().toStdString()};
  }

  // The report's trim lines, composed by the window's page 1 as the preview
  // asks for it.
  std::vector<std::string> report() const {
    QImage page(850, 1100, QImage::Format_RGB32);
    page.fill(Qt::white);
    QPainter painter(&page);
    vcl::Canvas canvas(&painter);
    bool more = false;
    window->VexPrintPreviewDialogPrintPage(window->VexPrintPreviewDialog, &canvas, 1, 850, 1100, more);
    std::vector<std::string> trims;
    for (const text_entry& line : window->m_report.m_report_lines)
      if (line.text().rfind("Trim(", 0) == 0) trims.push_back(line.text());
    return trims;
  }

  // A joist file of the New joist with the trims given.
  std::string joist_file(const std::string& name, const std::string& trim) const {
    const std::string path = folder.path(name);
    std::ofstream(path) << "[General]\nDepth=12\"\nLeftTrim=" << trim << "\nQuantity=3\nRightTrim=" << trim
                        << "\nSpacing=12\"\nSpan=12'\n\n[Loads]\n0=0\n\n[Loads/0]\n\n[Supports]\n0=0\n\n"
                           "[Supports/0]\n";
    return path;
  }

  const std::vector<std::string> zero_fields{"0", "0"};
  const std::vector<std::string> zero_report{"Trim(L): 0", "Trim(R): 0"};
};

TEST_F(TrimText, AZeroTrimReadsTheSameAtStartAfterNewAndAfterOpen) {
  EXPECT_EQ(fields(), zero_fields) << "at start";
  EXPECT_EQ(report(), zero_report) << "at start";

  // 9' is cut from 10': both trims 6", in the span rule's fixed form.
  window->editSpan->setText(QStringLiteral("9'"));
  EXPECT_EQ(fields(), (std::vector<std::string>{"6.0000", "6.0000"}));
  EXPECT_EQ(report(), (std::vector<std::string>{"Trim(L): 6.0000", "Trim(R): 6.0000"}));
  // 11'6" is cut from 12': 0 at the left, 6" at the right.
  window->editSpan->setText(QStringLiteral("11'6\""));
  EXPECT_EQ(fields(), (std::vector<std::string>{"0", "6.0000"}));

  window->actJoistNew->trigger();
  EXPECT_EQ(fields(), zero_fields) << "after New";
  EXPECT_EQ(report(), zero_report) << "after New";

  for (const char* zero : {"0", "0.0000", "0'0\"", "-0"}) {
    window->editSpan->setText(QStringLiteral("9'"));
    window->LoadJoistFile(AnsiString(joist_file("zero.jdf", zero)), false);
    EXPECT_EQ(fields(), zero_fields) << "after Open of " << zero;
    EXPECT_EQ(report(), zero_report) << "after Open of " << zero;
  }
  // No box but New's question whether to save the changed span.
  for (const auto& box : dialogs.boxes)
    EXPECT_EQ(box.buttons, vcl::MsgButtons::SaveDiscardCancel) << box.text.toStdString();
}

// Typing a trim writes the other one: a rest of zero reads "0" as well.
TEST_F(TrimText, TheOtherTrimOfZeroReadsZero) {
  window->editSpan->setText(QStringLiteral("9'"));
  window->editTrimLeft->setText(QStringLiteral("12"));
  EXPECT_EQ(fields(), (std::vector<std::string>{"12", "0"}));
  window->editTrimLeft->setText(QStringLiteral("8"));
  EXPECT_EQ(fields(), (std::vector<std::string>{"8", "4.0000"}));
  EXPECT_EQ(report(), (std::vector<std::string>{"Trim(L): 8", "Trim(R): 4.0000"}));
}

}  // namespace
