#ifndef VEX_BCB_PRINTERDOC_H
#define VEX_BCB_PRINTERDOC_H

// Scope guard around one print job: the constructor starts the job, the
// destructor ends it, sending it to the printer, or aborts it when the scope
// is left by an exception. Each step is written to the log.

#include <QPainter>
#include <iosfwd>

class QPrinter;

namespace vex_bcb {

class PrinterDoc {
 public:
  // Writes "BeginDoc" to the log and begins painting on the printer. A
  // printer with nowhere to print, or a job that cannot start, raises
  // EPrinter.
  PrinterDoc(QPrinter& printer, std::ostream& log);
  // Ends the job ("PrinterDoc::~PrinterDoc - EndDoc"), or when an exception
  // is propagating aborts it ("PrinterDoc::~PrinterDoc - Abort"); an aborted
  // job to a PDF file leaves no file behind.
  ~PrinterDoc();
  PrinterDoc(const PrinterDoc&) = delete;
  PrinterDoc& operator=(const PrinterDoc&) = delete;

  // The painter on the printer, active for the job's life.
  QPainter& Painter() { return m_painter; }

 private:
  void abort_job() noexcept;

  QPrinter& m_printer;
  std::ostream& m_log;
  QPainter m_painter;
  int m_uncaught_at_start;
};

}  // namespace vex_bcb

#endif
