#include "vex_bcb/PrinterDoc.h"

#include <QFile>
#include <QPrinter>
#include <exception>
#include <ostream>

#include "vcl/SysUtils.h"
#include "vcl/qt/Printer.h"

namespace vex_bcb {

PrinterDoc::PrinterDoc(QPrinter& printer, std::ostream& log)
    : m_printer(printer), m_log(log), m_uncaught_at_start(std::uncaught_exceptions()) {
  m_log << "BeginDoc" << std::endl;
  vcl::check_printer(m_printer);
  if (!m_painter.begin(&m_printer)) throw EPrinter("The print job could not be started.");
}

PrinterDoc::~PrinterDoc() {
  if (std::uncaught_exceptions() > m_uncaught_at_start) {
    m_log << "PrinterDoc::~PrinterDoc - Abort" << std::endl;
    abort_job();
  } else {
    m_log << "PrinterDoc::~PrinterDoc - EndDoc" << std::endl;
    m_painter.end();
  }
}

void PrinterDoc::abort_job() noexcept {
  if (m_printer.abort()) {
    m_painter.end();
    return;
  }
  // Qt aborts no PDF job, nor a system printer's: the painter is ended, and
  // a PDF file that holds only part of the document is removed. (A system
  // printer then prints the pages drawn so far.)
  m_painter.end();
  const QString file = m_printer.outputFileName();
  if (!file.isEmpty()) QFile::remove(file);
}

}  // namespace vex_bcb
