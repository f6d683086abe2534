#include "vcl/qt/Printer.h"

#include <QCoreApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>

#include "vcl/SysUtils.h"

namespace vcl {

namespace {

QPrinter* global_printer = nullptr;

void delete_printer() {
  delete global_printer;
  global_printer = nullptr;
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

bool printer_ready(const QPrinter& printer) {
  if (!printer.outputFileName().isEmpty()) return true;
  return printer.outputFormat() == QPrinter::NativeFormat && !printer.printerName().isEmpty();
}

void check_printer(const QPrinter& printer) {
  if (!printer_ready(printer)) throw EPrinter("No printer is installed or selected.");
}

}  // namespace vcl
