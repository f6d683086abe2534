#ifndef VCL_QT_PRINTER_H
#define VCL_QT_PRINTER_H

// The program's one printer, shared by every form as the platform's global
// printer object is: a QPrinter in high resolution, Letter portrait, whose
// painter origin is the corner of the printable area. The print and page
// setup dialogs change it in place; a test may point it at a PDF file.
//
// Making the printer asks the system's print service for its printers (Qt's
// print support connects to the print server), which can take as long as
// the server takes to answer. So it is made only when a print or the
// printer's dialogs need it; the preview's page size is known without it.

class QPrinter;

namespace vcl {

// The global printer, made on first use and deleted with the application
// object (which must exist).
QPrinter& Printer();

// Whether Printer() has made the global printer yet.
bool printer_made();

// The printable area of the global printer's page in inches, without
// making the printer: once it is made, its own (as its pixels give it);
// before, that of the page it is made with when nothing has been chosen:
// Letter portrait on the default file output (PDF), with that output's
// margins, at its resolution.
void printable_inches(long double& width, long double& height);

// Whether the printer has somewhere to print: an output file, or a printer
// installed and selected.
bool printer_ready(const QPrinter& printer);

// Raises EPrinter when the printer has nowhere to print: no output file, and
// no printer installed or selected (Qt then reports the PDF format with no
// file name).
void check_printer(const QPrinter& printer);

}  // namespace vcl

#endif
