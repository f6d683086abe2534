#ifndef VCL_QT_PRINTER_H
#define VCL_QT_PRINTER_H

// The program's one printer, shared by every form as the platform's global
// printer object is: a QPrinter in high resolution, Letter portrait, whose
// painter origin is the corner of the printable area. The print and page
// setup dialogs change it in place; a test may point it at a PDF file.

class QPrinter;

namespace vcl {

// The global printer, made on first use and deleted with the application
// object (which must exist).
QPrinter& Printer();

// Whether the printer has somewhere to print: an output file, or a printer
// installed and selected.
bool printer_ready(const QPrinter& printer);

// Raises EPrinter when the printer has nowhere to print: no output file, and
// no printer installed or selected (Qt then reports the PDF format with no
// file name).
void check_printer(const QPrinter& printer);

}  // namespace vcl

#endif
