#include "app/report_pages/report_page.h"

#include <QPainter>
#include <QRect>
#include <QString>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>

#include "app/report/compose_report.h"
#include "app/report_pages/CanvasEx.h"
#include "joist/brindlast.h"
#include "stdplus/scope_exit.h"
#include "stdplus/windows/version_block.h"
#include "stdplus/windows/version_info.h"
#include "vcl/Classes.h"
#include "vcl/qt/Canvas.h"
#include "vex_bcb/AnsiString_stream.h"

const char* const notice_lead = "Report layout and texts (C) ";
const char* const notice_trail = ". Valid only as a complete, unaltered printout.";

namespace {

constexpr const char* serif = "Times New Roman";
constexpr const char* mono = "Courier New";

// The layout's least page: the header box and the rules end at 7.86
// inches; a column holds 1.5 inches of lines.
constexpr long double least_width = 7.9L;
constexpr long double least_body = 1.5L;
// The letter page the layout is drawn for; a wider page gets it centred.
constexpr long double letter_width = 8.5L;

void set_font(CanvasEx& c, const char* name, int points, TFontStyles style) {
  TFont* font = c.Font();
  font->Name = name;
  font->SetSize(points);
  font->Style = style;
}

TFontStyles styles(std::initializer_list<TFontStyle> list) {
  TFontStyles s;
  for (TFontStyle f : list) s << f;
  return s;
}

// A header value at (left, top), cut short of the cell's right edge (the
// next field's start) with an ellipsis when it does not fit.
void header_cell(CanvasEx& c, long double left, long double top, long double right, const std::string& text) {
  constexpr long double gap = 0.02L;
  c.TextRect(left, top, right - gap, AnsiString(c.ElidedText(text, right - gap - left)));
}

// A value in a narrow cell (the quantity under "Qty", the initials under
// "By"): whole in the header values' type when it fits, else in smaller
// type (down to 4 points) on the same baseline; cut with an ellipsis only
// where not even that holds it.
void shrinking_cell(CanvasEx& c, long double left, long double top, long double right, const std::string& text) {
  constexpr long double gap = 0.02L;
  constexpr int least_points = 4;
  const long double width = right - gap - left;
  const int points = c.Font()->Size();
  const long double baseline = top + c.Ascent();
  int size = points;
  while (size > least_points && c.TextExtent(text).width > width) c.Font()->SetSize(--size);
  c.TextRect(left, baseline - c.Ascent(), right - gap, AnsiString(c.ElidedText(text, width)));
  c.Font()->SetSize(points);
}

std::string run_time_text(const std::tm& now) {
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &now);
  return text;
}

}  // namespace

body_place place_body_line(const body_line& line, long double y, bool column_start,
                           const std::function<long double()>& title_height, const body_extent& extent) {
  body_place place;
  // An empty text still takes one line.
  const int wrapped = std::max(1, line.wrapped);
  place.first = std::clamp<int>(line.part, 0, wrapped - 1);
  // Half a blank's height before a section, except at a column's top.
  const long double gap = line.heading && !column_start ? line.line_height / 2 : 0.0L;
  place.top = y + gap;
  const long double title_room = column_start ? title_height() : 0.0L;
  const long double room = extent.bottom - y - gap - title_room;
  const int rest = wrapped - place.first;
  // The wrapped lines the room holds, from none to all of them; lines of no
  // height fit anywhere.
  long double lines = line.line_height > 0 ? std::floor(room / line.line_height + 1e-9L) : rest;
  if (!(lines >= 0)) lines = 0;
  const int fit = static_cast<int>(std::min<long double>(lines, rest));
  if (fit < rest && !column_start) {
    // The line does not fit below the lines before it: it starts the next
    // column, unless it is too tall for a whole column too; then it fills
    // this one from here and goes on in the next.
    const long double column_room = extent.bottom - extent.top - title_height();
    const bool fits_a_column = rest * line.line_height <= column_room + 1e-9L;
    if (fits_a_column || fit < 1) {
      place.next_column = true;
      place.count = 0;
      return place;
    }
  }
  // At least one line goes into an empty column, so that the body moves
  // on; one taller than the column is cut at the column's end.
  place.count = std::min(rest, std::max(1, fit));
  place.clipped = fit < 1;
  return place;
}

namespace {

// The report lines from the first one not yet printed, in two columns of
// the body's extent; answers whether lines are left for another page. Every line
// is measured as it is drawn, all its wrapped lines in its own font, and
// placed by place_body_line.
class body_flow {
 public:
  body_flow(CanvasEx& c, vcl::Canvas& canvas, report_store& store, float page_width, const body_extent& extent)
      : m_c(c), m_canvas(canvas), m_store(store), m_extent(extent), m_column_width(page_width / 2 - 0.5L) {
    m_left[0] = 0.4L;
    m_left[1] = page_width / 2 + 0.1L;
  }

  bool run() {
    auto& lines = m_store.m_report_lines;
    auto& index = m_store.m_report_line_index;
    auto& part = m_store.m_report_line_part;
    int column = 0;
    bool column_start = true;
    long double y = m_extent.top;
    while (index >= 0 && static_cast<std::size_t>(index) < lines.size()) {
      const text_entry& e = lines[static_cast<std::size_t>(index)];
      // A column that starts in the middle of a section starts with its
      // title. The title is measured before the line, so that the line's
      // own layout is still at hand when it is drawn.
      const text_entry* section = !e.heading() && index != 0 ? section_of(index) : nullptr;
      std::optional<long double> title_measured;
      const auto title_height = [&] {
        if (!title_measured) {
          title_measured = section ? title_lines(*section, column) * title_line_height(*section) : 0.0L;
          set_font_of(e);
        }
        return *title_measured;
      };
      const text_entry* title = column_start ? section : nullptr;
      if (title) title_height();
      set_font_of(e);
      const long double indent = e.heading() ? 0.0L : 0.1L;
      const long double left = m_left[column] + indent;
      const long double right = m_left[column] + m_column_width;
      const int wrapped = m_c.ParagraphLines(left, e.text(), right);
      const body_place place =
          place_body_line({wrapped, part, m_c.LineHeight(), e.heading()}, y, column_start, title_height, m_extent);
      if (place.next_column) {
        y = m_extent.top;
        if (++column == 2) return true;
        column_start = true;
        continue;
      }
      const int first = place.first;
      const int count = place.count;
      m_c.SetY(place.top);
      if (title) continued_title(*title, column);
      if (place.clipped) {
        QPainter& painter = *m_canvas.Painter();
        painter.save();
        painter.setClipRect(QRect(0, m_c.ToPixelsY(m_extent.top), m_c.ToPixelsX(right) + 1,
                                  m_c.ToPixelsY(m_extent.bottom) - m_c.ToPixelsY(m_extent.top)),
                            Qt::IntersectClip);
        m_c.Paragraph(left, e.text(), right, first, count);
        painter.restore();
      } else {
        m_c.Paragraph(left, e.text(), right, first, count);
      }
      y = m_c.YInches();
      column_start = false;
      if (first + count < wrapped) {
        part = first + count;
        y = m_extent.top;
        if (++column == 2) return true;
        column_start = true;
        continue;
      }
      part = 0;
      ++index;
    }
    return false;
  }

 private:
  void set_font_of(const text_entry& e) {
    TFont* font = m_c.Font();
    font->Style = e.style();
    font->SetSize(static_cast<int>(e.size()));
    font->Color = e.color();
  }

  // The section that a column continues: the nearest heading above the
  // line, or none.
  const text_entry* section_of(std::int32_t index) const {
    const auto& lines = m_store.m_report_lines;
    for (std::int32_t i = index - 1; i >= 0; --i)
      if (lines[static_cast<std::size_t>(i)].heading()) return &lines[static_cast<std::size_t>(i)];
    return nullptr;
  }

  static std::string continued_text(const text_entry& heading) { return heading.text() + " [cont'd]"; }

  // The continuation title in the heading's style and size (the colour stays
  // the line's), its height measured the same way.
  void heading_font(const text_entry& heading) {
    TFont* font = m_c.Font();
    font->Style = heading.style();
    font->SetSize(static_cast<int>(heading.size()));
  }
  int title_lines(const text_entry& heading, int column) {
    heading_font(heading);
    return m_c.ParagraphLines(m_left[column], continued_text(heading), m_left[column] + m_column_width);
  }
  long double title_line_height(const text_entry& heading) {
    heading_font(heading);
    return m_c.LineHeight();
  }
  void continued_title(const text_entry& heading, int column) {
    TFont* font = m_c.Font();
    const TFontStyles style = font->Style;
    const int size = font->Size();
    heading_font(heading);
    m_c.Paragraph(m_left[column], continued_text(heading), m_left[column] + m_column_width);
    font->Style = style;
    font->SetSize(size);
  }

  CanvasEx& m_c;
  vcl::Canvas& m_canvas;
  report_store& m_store;
  const body_extent m_extent;
  long double m_left[2];
  long double m_column_width;
};

}  // namespace

namespace {

// Where a page's parts go: the letter layout's, with the disclaimer, the
// notice line and the body's end moved up on a page too short for them.
struct page_layout {
  // The page in the layout's inches (no wider than a letter page), how
  // much smaller the drawing is made to fit it (1 for none), and the margin
  // added on the left of a page wider than a letter page, so that the
  // layout stands in its middle.
  long double width = 0;
  long double scale = 1;
  long double left = 0;
  // Added to every y of the disclaimer and the notice line, and to the
  // body's end (0 or less).
  long double shift = 0;
  body_extent body;
};

// The letter layout needs the page down to the notice line's foot: the
// disclaimer's lines and the notice line below it, from the disclaimer's
// top at 9.05 inches.
page_layout fit_page(long double width, long double height, int disclaimer_lines, long double line_height) {
  const long double foot = 9.05L + disclaimer_lines * line_height + 0.05L + line_height;
  const body_extent letter;
  // The least height: a body of least_body above the disclaimer moved up.
  const long double least_height = foot - (letter.bottom - letter.top - least_body);
  page_layout layout;
  layout.scale = std::min({1.0L, width / least_width, height / least_height});
  if (!(layout.scale > 0)) layout.scale = 1;
  layout.width = width / layout.scale;
  if (layout.width > letter_width) {
    layout.left = (layout.width - letter_width) / 2;
    layout.width = letter_width;
  }
  layout.shift = std::min(0.0L, height / layout.scale - foot);
  layout.body.bottom = letter.bottom + layout.shift;
  return layout;
}

}  // namespace

bool report_page::draw(vcl::Canvas& canvas, int page_number, int width, int height) {
  CanvasEx c(&canvas);
  const brindlast::brindlast& joist = *m_sources.joist;

  // The page's layout, from the disclaimer's lines in their font.
  TStringList disclaimer;
  brindlast::read_text_lines("DISCLAIMER_TXT", brindlast::source_resource, disclaimer);
  set_font(c, serif, 7, styles({fsBold}));
  const page_layout layout = fit_page(width / c.PixelsPerInchX(), height / c.PixelsPerInchY(), disclaimer.Count(),
                                      c.LineHeight());
  QPainter& painter = *canvas.Painter();
  painter.save();
  const stdplus::scope_exit restore([&painter] { painter.restore(); });
  painter.scale(static_cast<qreal>(layout.scale), static_cast<qreal>(layout.scale));
  painter.translate(static_cast<qreal>(layout.left * c.PixelsPerInchX()), 0);
  const float page_width = static_cast<float>(layout.width);
  const long double shift = layout.shift;

  // Header box and labels: a black outline and nothing filled, whatever
  // the canvas came with, so that the printed header is the preview's and
  // no label or value paints over a rule.
  *c.Pen() = TPen{clBlack, 1, psSolid, pmCopy};
  // The first row of texts a fiftieth of an inch below the top rule, so
  // that no tall glyph meets the rule at any resolution.
  constexpr long double first_row = 0.17L;
  c.Brush()->Style = bsClear;
  set_font(c, serif, 8, styles({fsItalic}));
  c.Font()->Color = clBlack;
  c.Rectangle(0.15L, 0.15L, 7.86L, 0.55L);
  c.TextAt(0.18L, first_row, std::string("Stock"));
  c.TextAt(0.75L, first_row, std::string("Project"));
  c.TextAt(5.7L, first_row, std::string("Qty"));
  c.TextAt(6.0L, first_row, std::string("By"));
  c.TextAt(6.35L, first_row, std::string("Run Time"));
  c.TextAt(0.75L, 0.35L, std::string("Description"));

  // Header values, each in its cell: up to the next field, or the box's
  // right edge; a text too long for its cell ends in an ellipsis.
  set_font(c, serif, 11, styles({fsBold}));
  vex_bcb::AnsiString_stream quantity;
  quantity << m_sources.joist_count;
  header_cell(c, 0.18L, 0.35L, 0.75L, joist.stock_name());
  header_cell(c, 1.35L, first_row, 5.6L, joist.project());
  header_cell(c, 1.35L, 0.35L, 5.6L, joist.description());
  shrinking_cell(c, 5.7L, 0.35L, 6.0L, quantity.str().str());
  shrinking_cell(c, 6.0L, 0.35L, 6.35L, m_sources.initials);
  header_cell(c, 6.35L, 0.35L, 7.86L, run_time_text(m_sources.now));

  // Figure of the joist.
  const TRect figure{c.ToPixelsX(0.5L), c.ToPixelsY(0.75L),
                     static_cast<int>(std::trunc(width / layout.scale - (2 * layout.left + 0.5L) * c.PixelsPerInchX())),
                     c.ToPixelsY(2.0L)};
  if (m_sources.figure)
    m_sources.figure(canvas, figure, static_cast<double>(c.PixelsPerInchX()),
                     static_cast<double>(c.PixelsPerInchY()));

  // Product line, in the font colour the figure left.
  set_font(c, mono, 11, TFontStyles());
  const stdplus::windows::version_info version(m_sources.exe_name);
  const std::uint32_t translation = stdplus::windows::version_block::translation_us_english;
  c.TextAt(0.15L, 2.0L, version.value("ProductName", "", translation));
  std::string build = "Build " + version.value("FileVersion", "<unknown>", translation);
  if (version.fixed_file_info()) build += " [Pre-release]";
  const CanvasEx::Extent build_extent = c.TextExtent(build);
  c.TextAt(7.85L - build_extent.width, 2.0L, build);
  c.Pen()->Color = clBlack;
  c.Pen()->Width = 1;
  c.Pen()->Style = psSolid;
  c.Line(0.15L, 2.0L, 7.85L, 2.0L);
  c.Line(0.15L, 2.0L + build_extent.height, 7.85L, 2.0L + build_extent.height);

  if (page_number == 1) {
    compose_report(joist, m_sources.verbose_output, m_store.m_report_lines);
    m_store.m_report_line_index = 0;
    m_store.m_report_line_part = 0;
  }

  // Disclaimer between double rules; every line but a paragraph's last is
  // stretched to the full width.
  c.Brush()->Style = bsClear;
  set_font(c, serif, 7, styles({fsBold}));
  c.Font()->Color = clBlack;
  c.Line(0.25L, 9.025L + shift, 7.85L, 9.025L + shift);
  c.Line(0.25L, 9.05L + shift, 7.85L, 9.05L + shift);
  c.SetY(9.05L + shift);
  for (int i = 0; i < disclaimer.Count(); ++i) {
    std::string line = disclaimer.Get(i).str();
    const bool justified = i + 1 < disclaimer.Count() && !disclaimer.Get(i + 1).IsEmpty();
    if (line.empty()) line = " ";
    if (justified)
      c.JustifiedLine(0.25L, line, 7.85L);
    else
      c.TextAtX(0.25L, AnsiString(line));
  }
  const float disclaimer_end = static_cast<float>(c.YInches());
  c.Line(0.25L, disclaimer_end, 7.85L, disclaimer_end);
  c.Line(0.25L, disclaimer_end + 0.025L, 7.85L, disclaimer_end + 0.025L);

  // Body, black on white.
  c.Font()->Name = mono;
  c.Pen()->Color = clBlack;
  c.Font()->Color = clBlack;
  c.Brush()->Style = bsSolid;
  c.Brush()->Color = clWhite;
  const bool more_pages = body_flow(c, canvas, m_store, page_width, layout.body).run();

  // Notice line, ending at x 7.85 below the disclaimer.
  set_font(c, serif, 7, styles({fsBold}));
  c.Font()->Color = clBlack;
  vex_bcb::AnsiString_stream notice;
  notice << notice_lead << m_sources.now.tm_year + 1900 << notice_trail;
  c.TextAt(7.85L - c.TextExtent(notice.str()).width, disclaimer_end + 0.05L, notice.str());
  return more_pages;
}
