#include "vcl/qt/Printer.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrinter>
#include <QRect>

#include "vcl/SysUtils.h"

namespace vcl {

namespace {

QPrinter* global_printer = nullptr;

void delete_printer() {
  delete global_printer;
  global_printer = nullptr;
}

// The printable area of a page in pixels of a resolution.
struct printable_area {
  QRect pixels;
  int resolution;
};

// The printable area of the page the printer is made with (see Printer) on
// the default file output: a printer made where no system printer is
// installed prints through the PDF engine, which the PDF writer has too,
// with the same margins and resolution; the writer is made without the
// print service. Nothing is written: its device is never opened.
printable_area default_printable_area() {
  QBuffer nowhere;
  QPdfWriter file_output(&nowhere);
  file_output.setPageSize(QPageSize(QPageSize::Letter));
  file_output.setPageOrientation(QPageLayout::Portrait);
  const int resolution = file_output.resolution();
  return {file_output.pageLayout().paintRectPixels(resolution), resolution};
}

}  // namespace

QPrinter& Printer() {
  if (!global_printer) {
    global_printer = new QPrinter(QPrinter::HighResolution);
    global_printer->setPageSize(QPageSize(QPageSize::Letter));
    global_printer->setPageOrientation(QPageLayout::Portrait);
    global_printer->setFullPage(false);
    // Deleted while the application object still stands: the printer
    // needs its platform.
    qAddPostRoutine(delete_printer);
  }
  return *global_printer;
}

bool printer_made() { return global_printer != nullptr; }

void printable_inches(long double& width, long double& height) {
  if (global_printer) {
    width = global_printer->width() / static_cast<long double>(global_printer->logicalDpiX());
    height = global_printer->height() / static_cast<long double>(global_printer->logicalDpiY());
    return;
  }
  static const printable_area area = default_printable_area();
  width = area.pixels.width() / static_cast<long double>(area.resolution);
  height = area.pixels.height() / static_cast<long double>(area.resolution);
}

bool printer_ready(const QPrinter& printer) {
  if (!printer.outputFileName().isEmpty()) return true;
  return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

void check_printer(const QPrinter& printer) {
  if (!printer_ready(printer)) throw EPrinter("No printer is installed or selected.");
}

}  // namespace vcl
