#ifndef TESTS_VEX_BCB_PRINT_PRINT_FIXTURE_H
#define TESTS_VEX_BCB_PRINT_PRINT_FIXTURE_H

// What the print preview tests share: a test document whose page handler
// records every call, the global printer pointed at a PDF file (and put back
// afterwards), the print log, and the page count of a PDF file.

#include <gtest/gtest.h>

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <cstdio>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "common/temp_folder.h"
#include "vcl/Graphics.h"
#include "vcl/qt/Application.h"
#include "vcl/qt/Canvas.h"
#include "vcl/qt/Printer.h"
#include "vex_bcb/TVexPrintPreview.h"

namespace print_test {

struct page_call {
  QObject* sender;
  int page;
  int width;
  int height;
};

// A document of a given number of pages. Each page gets a black square of
// a tenth of an inch at (0.1 in, 0.1 in), and one more square for each page
// number after the first, so pages differ. The page throw_on (0 for none)
// raises std::runtime_error "drawing failed" before drawing.
struct test_document {
  int pages = 1;
  int throw_on = 0;
  std::vector<page_call> calls;

  vex_bcb::TPrintPageEvent handler() {
    return [this](QObject* sender, vcl::Canvas* canvas, int page, int width, int height, bool& more_pages) {
      calls.push_back({sender, page, width, height});
      if (page == throw_on) throw std::runtime_error("drawing failed");
      const int step = canvas->PixelsPerInchX() / 10;
      canvas->Brush()->Style = bsSolid;
      canvas->Brush()->Color = clBlack;
      for (int i = 0; i < page; ++i) canvas->FillRect({step * (1 + 2 * i), step, step * (2 + 2 * i), 2 * step});
      more_pages = page < pages;
    };
  }

  std::vector<int> page_numbers() const {
    std::vector<int> numbers;
    for (const page_call& c : calls) numbers.push_back(c.page);
    return numbers;
  }
};

// Puts the global printer back as it was found after each test.
class PrinterTest : public ::testing::Test {
 protected:
  PrinterTest() : m_file(printer().outputFileName()), m_layout(printer().pageLayout()) {}
  ~PrinterTest() override {
    printer().setOutputFileName(m_file);
    printer().setPageLayout(m_layout);
  }

  static QPrinter& printer() { return vcl::Printer(); }

  // Points the global printer at a PDF file in the test's folder: Letter
  // portrait with the given margins in inches. Answers the file's path.
  std::string print_to_pdf(double margin_inches = 0, const std::string& name = "out.pdf") {
    const std::string path = m_folder.path(name);
    printer().setOutputFormat(QPrinter::PdfFormat);
    printer().setOutputFileName(QString::fromStdString(path));
    const QMarginsF margins(margin_inches, margin_inches, margin_inches, margin_inches);
    printer().setPageLayout(
        QPageLayout(QPageSize(QPageSize::Letter), QPageLayout::Portrait, margins, QPageLayout::Inch));
    return path;
  }

  // Takes the printer's output file away; false when a printer is
  // installed here, so that there is still somewhere to print.
  static bool no_printer() {
    printer().setOutputFileName(QString());
    return QPrinterInfo::availablePrinters().isEmpty();
  }

  static std::string log_path() { return QFile::encodeName(vcl::exe_name()).toStdString() + ".printlog"; }

  static std::vector<std::string> log_lines() {
    std::ifstream in(log_path());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The page count that pdfinfo reads from the file; -1 when it reads none.
  static int pdf_pages(const std::string& path) {
    const std::string command = "pdfinfo '" + path + "' 2>/dev/null";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    if (!pipe) return -1;
    char line[512];
    while (std::fgets(line, sizeof line, pipe.get())) {
      int pages = 0;
      if (std::sscanf(line, "Pages: %d", &pages) == 1) return pages;
    }
    return -1;
  }

  test_support::temp_folder m_folder{"brindlast_print"};

 private:
  QString m_file;
  QPageLayout m_layout;
};

}  // namespace print_test

#endif
