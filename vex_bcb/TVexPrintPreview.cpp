#include "vex_bcb/TVexPrintPreview.h"

#include <QDialog>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QPageLayout>
#include <QPageSetupDialog>
#include <QPainter>
#include <QPixmap>
#include <QPrintDialog>
#include <QPrinter>
#include <QScreen>
#include <QScrollBar>
#include <cmath>
#include <locale>
#include <ostream>

#include "stdplus/output_file.h"
#include "vcl/Graphics.h"
#include "vcl/SysUtils.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/Canvas.h"
#include "vcl/qt/Printer.h"
#include "vcl/qt/convert.h"
#include "vcl/qt/dialogs.h"
#include "vex_bcb/PrinterDoc.h"

namespace vex_bcb {

namespace {

// The margin around the page, in pixels, on every side.
constexpr int page_margin = 5;

int screen_dpi(bool horizontal) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return 96;
  return static_cast<int>(std::lround(horizontal ? screen->logicalDotsPerInchX() : screen->logicalDotsPerInchY()));
}

// Dots per metre that read back as exactly dpi dots per inch.
int dots_per_metre(int dpi) { return static_cast<int>(std::lround(dpi / 0.0254)); }

}  // namespace

TVexPrintPreview::TVexPrintPreview(QWidget* parent)
    : QScrollArea(parent),
      FSheet(new QWidget),
      FImage(new QLabel(FSheet)) {
  FImage->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  FImage->move(page_margin, page_margin);
  FImage->hide();
  setWidgetResizable(false);
  setWidget(FSheet);
}

TVexPrintPreview::~TVexPrintPreview() = default;

int TVexPrintPreview::ScreenDpiX() const { return FScreenDpi > 0 ? FScreenDpi : screen_dpi(true); }

int TVexPrintPreview::ScreenDpiY() const { return FScreenDpi > 0 ? FScreenDpi : screen_dpi(false); }

void TVexPrintPreview::PageSizeInches(long double& width, long double& height) const {
  // The page that Print prints on: also before the printer is chosen (the
  // file output's), and without making the printer (see vcl::Printer).
  vcl::printable_inches(width, height);
}

void TVexPrintPreview::GeneratePages() {
  long double width_in = 0;
  long double height_in = 0;
  PageSizeInches(width_in, height_in);
  const int dpi_x = ScreenDpiX();
  const int dpi_y = ScreenDpiY();
  const int width = static_cast<int>(dpi_x * width_in);
  const int height = static_cast<int>(dpi_y * height_in);

  std::vector<QImage> pages;
  for (int number = 1;; ++number) {
    QImage& page = pages.emplace_back(width, height, QImage::Format_RGB32);
    page.setDotsPerMeterX(dots_per_metre(dpi_x));
    page.setDotsPerMeterY(dots_per_metre(dpi_y));
    page.fill(Qt::white);
    QPainter painter(&page);
    vcl::Canvas canvas(&painter);
    *canvas.Pen() = TPen{clBlack, 1, psSolid, pmCopy};
    canvas.Brush()->Style = bsClear;
    canvas.Rectangle(0, 0, width, height);
    if (!DoPrintPage(&canvas, number, width, height)) break;
  }
  FPages.swap(pages);
  SetPageIndex(1);
}

void TVexPrintPreview::SetPageIndex(int index) {
  if (index == 0 && PageCount() > 0) index = 1;
  if (index < 0) throw EPropertyError("Invalid Page Index");
  if (index != 0 && index > PageCount()) throw EPropertyError("Page Index > Page Count");
  if (index != 0) {
    const QImage& page = Page(index);
    FImage->resize(page.width() + page_margin, page.height() + page_margin);
    FSheet->resize(page.width() + 2 * page_margin, page.height() + 2 * page_margin);
    FImage->setPixmap(QPixmap::fromImage(page));
    FImage->show();
    FImage->update();
  } else {
    FImage->hide();
  }
  FCurrentPage = index;
}

// Each dialog is made anew from the printer as it is now: Qt's dialogs keep
// the page they were made with (the printer selection's page hides in its
// properties, which its Print hands to the printer again), so a dialog kept
// from an earlier print would put back the page of that time over a page
// set up since, and the page setup would show a page the printer no longer
// has.
bool TVexPrintPreview::SelectPrinter() {
  QPrintDialog dialog(&vcl::Printer(), this);
  // Pages are asked for from page 1, in order: no page ranges.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  dialog.setOption(QAbstractPrintDialog::PrintSelection, false);
  dialog.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
  if (vcl::exec_modal(dialog) != QDialog::Accepted) return false;
  GeneratePages();
  return true;
}

void TVexPrintPreview::ConfigurePrinter() {
  QPageSetupDialog dialog(&vcl::Printer(), this);
  if (vcl::exec_modal(dialog) == QDialog::Accepted) GeneratePages();
}

void TVexPrintPreview::Print() {
  // The log is put in place whole when the print has ended (its job's end
  // or abort included, also when an error ends it); one that cannot be
  // written is named and left out, and the print goes on.
  stdplus::output_file log(QFile::encodeName(vcl::exe_name() + QStringLiteral(".printlog")).toStdString(),
                           stdplus::output_file::on_error::write);
  // The log's numbers are plain digits whatever the user's locale.
  log.imbue(std::locale::classic());

  QPrinter& printer = vcl::Printer();
  log << "Setting Document Title " << FTitle << std::endl;
  printer.setDocName(vcl::to_QString(FTitle));
  PrinterDoc doc(printer, log);
  const QRect paper = printer.pageLayout().fullRectPixels(printer.resolution());
  log << "Resolution:" << paper.width() << " x " << paper.height() << std::endl;
  vcl::Canvas canvas(&doc.Painter());
  // The handler gets the page it drew for the preview, the printable area
  // (whose corner is the canvas's origin), now in printer pixels: the same
  // page in inches, so the printed page is the preview's.
  const int width = printer.width();
  const int height = printer.height();
  for (int number = 1;; ++number) {
    log << "Printing Page " << number << std::endl;
    if (!DoPrintPage(&canvas, number, width, height)) break;
    if (!printer.newPage()) throw EPrinter("A new page could not be started.");
  }
}

void TVexPrintPreview::ScrollVertically(int delta) {
  QScrollBar* bar = verticalScrollBar();
  bar->setValue(bar->value() - delta);
}

bool TVexPrintPreview::DoPrintPage(vcl::Canvas* canvas, int page, int width, int height) {
  if (!OnPrintPage) return false;
  bool more_pages = false;
  OnPrintPage(this, canvas, page, width, height, more_pages);
  return more_pages;
}

}  // namespace vex_bcb
