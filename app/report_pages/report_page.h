#ifndef APP_REPORT_PAGES_REPORT_PAGE_H
#define APP_REPORT_PAGES_REPORT_PAGE_H

// One page of the printed report on a canvas: a header box with the
// joist's identification, a figure of the joist, the product line, the
// disclaimer and a notice line, and between them the report's lines in two
// columns, continued from where the previous page stopped. Page 1 composes
// the lines anew. All positions are inches, laid out for a letter page,
// drawn through CanvasEx at the canvas's own resolution, so the same
// drawing serves the preview and the printer.
//
// The report prints whole on any page: on a page too short for the
// disclaimer and the notice line at their letter places (a landscape
// page) they move up, with the body's end, so that they end at the page's
// bottom, and the body's lines flow onto further pages; a page wider than
// a letter page has the letter layout in its middle; a page narrower
// than the header box, or too short for a body of 1.5 inches, gets the
// whole drawing made smaller until it fits.
//
// The main window's page handler delegates here:
//
//   MorePages = false;
//   if (m_programmatic_change) return;
//   MorePages = report_page(m_report, sources).draw(*PrintCanvas, PageNumber, Width, Height);

#include <ctime>
#include <functional>
#include <string>

#include "app/report/report_store.h"
#include "vcl/Graphics.h"

namespace brindlast {
class brindlast;
}
namespace vcl {
class Canvas;
}

// Paints the figure of the joist into a rectangle of the canvas (pixels,
// right and bottom outside) at the given resolution. The product line takes
// the font colour that the figure leaves on the canvas.
using report_figure =
    std::function<void(vcl::Canvas& canvas, const TRect& rect, double dpi_x, double dpi_y)>;

// What a page shows besides the report's lines, read by the main window
// when the page is asked for.
struct report_page_sources {
  // The joist whose report is drawn; required.
  const brindlast::brindlast* joist = nullptr;
  // "Qty": the joist count input (the number behind it: a file's quantity
  // may be beyond what the box shows).
  unsigned long long joist_count = 0;
  // "By": the user's initials of the settings.
  std::string initials;
  // The settings' Verbose Output, for the composition on page 1.
  bool verbose_output = false;
  // The executable whose version information gives the product line.
  std::string exe_name;
  // "Run Time" and the notice line's year.
  std::tm now{};
  // Draws the figure; none draws nothing.
  report_figure figure;
};

class report_page {
 public:
  report_page(report_store& store, const report_page_sources& sources)
      : m_store(store), m_sources(sources) {}

  // Draws page page_number (1 for the first) on the canvas, width x height
  // pixels; answers whether another page follows. Errors (version
  // information, the disclaimer resource, the composition) pass on, with
  // the page drawn so far.
  bool draw(vcl::Canvas& canvas, int page_number, int width, int height);

 private:
  report_store& m_store;
  const report_page_sources& m_sources;
};

// The body's columns from top down to bottom, inches: 2.3 to 8.8 on a
// letter page.
struct body_extent {
  long double top = 2.3L;
  long double bottom = 8.8L;
};

// The placing of one report line in a column of the body, decided from its
// measures before anything is drawn.
struct body_line {
  // Its wrapped lines in its own font (an empty text still takes one), and
  // how many of them are printed.
  int wrapped = 1;
  int part = 0;
  // The height of one wrapped line, inches; a line of no height fits
  // anywhere.
  long double line_height = 0;
  // A section heading: half a line's gap before it, except at a column's
  // top.
  bool heading = false;
};
struct body_place {
  // The line goes to the next column; nothing of it is drawn here.
  bool next_column = false;
  // The wrapped lines drawn here: count from first, from top (inches).
  int first = 0;
  int count = 0;
  long double top = 0;
  // Drawn cut at the column's end: one wrapped line taller than the room
  // of an empty column.
  bool clipped = false;
};
// Places the line at y (inches) in a column of the body's extent;
// column_start for a column that holds nothing yet, where the line's section title (title_height,
// inches, 0 for none) comes first. The line goes whole below the lines
// before it when it fits, else whole into the next column; one taller than
// a whole column fills this column from y and goes on in the next; an
// empty column always takes at least one wrapped line, cut at the column's
// end when it is taller than the room. title_height is asked only when the
// placing needs it (it lays text out).
body_place place_body_line(const body_line& line, long double y, bool column_start,
                           const std::function<long double()>& title_height, const body_extent& extent = {});

// The notice line's text around the year.
extern const char* const notice_lead;
extern const char* const notice_trail;

#endif
