#ifndef APP_REPORT_FIGURE_H
#define APP_REPORT_FIGURE_H

// The figure of every printed report page: the joist's first pass drawn by
// a frame painter of the page's own, fitted into the figure rectangle, with
// nodes, members, node numbers and loads, member numbers only when the
// joist has failures, nothing hovered and no end-section model. The labels
// it draws last leave their colour on the canvas font (blue node numbers,
// green member numbers), which the product line then takes.

#include "app/report_pages/report_page.h"

namespace brindlast {
class brindlast;
}

// Paints the figure of the joist, which must outlive the returned figure;
// a joist without passes has no figure.
report_figure report_frame_figure(brindlast::brindlast& joist);

#endif
