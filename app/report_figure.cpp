/*
 * Returns a callback that draws the joist's first pass each time a page paints its figure. Each
 * call makes a fresh painter. The joist is held by reference.
 */
#include "app/report_figure.h"

#include "analysis/structure_plane_frame.h"
#include "app/frame_painter.h"
#include "joist/brindlast.h"

report_figure report_frame_figure(brindlast::brindlast& joist) {
  return [&joist](vcl::Canvas& canvas, const TRect& rect, double dpi_x, double dpi_y) {
    if (joist.passes().empty()) return;
    structure::plane_frame& frame = *joist.passes().front();
    frame_painter painter;
    painter.set_hovered_node(-1);
    painter.set_hovered_member(-1);
    painter.show_nodes(true);
    painter.show_members(true);
    painter.show_node_numbers(true);
    painter.show_loads(true);
    painter.show_member_numbers(!joist.no_failures());
    // The viewport is set before painting so that the frame fits rect at the page's resolution.
    painter.set_viewport(frame, rect, dpi_x, dpi_y);
    painter.paint(frame, &joist, canvas, rect, dpi_x, dpi_y);
  };
}
