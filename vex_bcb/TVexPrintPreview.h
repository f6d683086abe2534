#ifndef VEX_BCB_TVEXPRINTPREVIEW_H
#define VEX_BCB_TVEXPRINTPREVIEW_H

// The print preview: a scroll area that asks OnPrintPage for one page after
// another, keeps the pages as images at screen resolution and shows one of
// them at (5, 5). It lets the user pick and set up the global printer
// (vcl::Printer) and prints by asking OnPrintPage again, on the printer;
// the printer is made only then, when a print or its dialogs need it.
// Each print writes a short log next to the executable (its path with
// ".printlog" appended), overwritten every time.

#include <QImage>
#include <QScrollArea>
#include <functional>
#include <vector>

#include "vcl/AnsiString.h"

class QLabel;

namespace vcl {
class Canvas;
}

namespace vex_bcb {

// Draws page PageNumber (from 1) on PrintCanvas, whose drawing area is
// Width by Height pixels, and sets MorePages (false on entry) when another
// page follows. Sender is the preview control.
using TPrintPageEvent = std::function<void(QObject* Sender, vcl::Canvas* PrintCanvas, int PageNumber, int Width,
                                           int Height, bool& MorePages)>;

class TVexPrintPreview : public QScrollArea {
  Q_OBJECT

 public:
  explicit TVexPrintPreview(QWidget* parent = nullptr);
  ~TVexPrintPreview() override;

  // The print job's title; "Untitled Document" at first.
  const AnsiString& Title() const { return FTitle; }
  void SetTitle(const AnsiString& title) { FTitle = title; }

  TPrintPageEvent OnPrintPage;

  // Renders every page anew and shows page 1. The page is the printable
  // area of the page that Print prints on (vcl::printable_inches: before a
  // printer or file is chosen, the default file output's Letter page) at
  // the screen's resolution, white, with its outline drawn before the
  // handler draws. The global printer is not made for it.
  // An exception from the handler leaves the former pages in place.
  void GeneratePages();
  int PageCount() const { return static_cast<int>(FPages.size()); }
  // The page number shown; 0 when none is.
  int PageIndex() const { return FCurrentPage; }
  // Shows the page; 0 stands for page 1, or hides the image when there are
  // no pages. Raises EPropertyError "Invalid Page Index" below 0 and "Page
  // Index > Page Count" above the count, showing the same page.
  void SetPageIndex(int index);
  // The rendered page of that number (1 to PageCount).
  const QImage& Page(int number) const { return FPages.at(static_cast<std::size_t>(number - 1)); }

  // The printer's dialog, then the page setup dialog; each opens on the
  // printer as it is now (its page included) and renders the pages again
  // when the user confirms it. SelectPrinter answers whether the user
  // confirmed the printer (the dialog's Print).
  bool SelectPrinter();
  void ConfigurePrinter();
  // Prints every page on the global printer (see the print log): the
  // handler draws on the printable area, as for the preview, at the
  // printer's resolution. Raises EPrinter when there is no printer; an
  // exception from the handler aborts the job and passes on.
  void Print();

  // Moves the vertical scroll position up by delta pixels (down for a
  // negative delta).
  void ScrollVertically(int delta);
  // Calls OnPrintPage and answers its MorePages; false without a handler.
  bool DoPrintPage(vcl::Canvas* canvas, int page, int width, int height);

  // The resolution of the rendered pages: the screen's logical resolution,
  // or the one set here (0 gives the screen's back).
  void SetScreenDpi(int dpi) { FScreenDpi = dpi; }
  int ScreenDpiX() const;
  int ScreenDpiY() const;

 private:
  // The printable page in inches.
  void PageSizeInches(long double& width, long double& height) const;

  AnsiString FTitle = "Untitled Document";
  int FCurrentPage = 0;
  std::vector<QImage> FPages;
  QWidget* FSheet;  // the scrolled area: the page with a 5-pixel margin
  QLabel* FImage;
  int FScreenDpi = 0;
};

}  // namespace vex_bcb

#endif
