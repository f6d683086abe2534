#include "app/report_pages/report_page.h"

#include <QString>
#include <cmath>
#include <cstdint>
#include <ctime>
#include <initializer_list>
#include <string>

#include "app/report/compose_report.h"
#include "app/report_pages/CanvasEx.h"
#include "joist/brindlast.h"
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

// The body's vertical extent and the columns' start.
constexpr long double body_top = 2.3L;
constexpr long double body_bottom = 8.8L;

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

std::string run_time_text(const std::tm& now) {
  char text[32];
  std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &now);
  return text;
}

// The report lines from the first one not yet printed, in two columns from
// y 2.3 to 8.8; answers whether lines are left for another page.
class body_flow {
 public:
  body_flow(CanvasEx& c, report_store& store, float page_width)
      : m_c(c), m_store(store), m_column_width(page_width / 2 - 0.5L) {
    m_left[0] = 0.4L;
    m_left[1] = page_width / 2 + 0.1L;
  }

  bool run() {
    auto& lines = m_store.m_report_lines;
    auto& index = m_store.m_report_line_index;
    int column = 0;
    bool column_start = true;
    m_c.SetY(body_top);
    while (index >= 0 && static_cast<std::size_t>(index) < lines.size()) {
      const text_entry& e = lines[static_cast<std::size_t>(index)];
      TFont* font = m_c.Font();
      font->Style = e.style();
      font->SetSize(static_cast<int>(e.size()));
      font->Color = e.color();
      // Half a blank's height before a section, except at a column's top.
      if (e.heading() && !column_start)
        m_c.SetY(m_c.YInches() + m_c.TextExtent(std::string(" ")).height / 2);
      const long double indent = e.heading() ? 0.0L : 0.1L;
      const long double h = m_c.TextExtent(e.text()).height;
      if (m_c.YInches() + h >= body_bottom) {
        m_c.SetY(body_top);
        if (++column == 2) return true;
        column_start = true;
      }
      if (column_start && !e.heading() && index != 0) continued_title(column, index);
      m_c.Paragraph(m_left[column] + indent, e.text(), m_left[column] + m_column_width,
                    body_bottom);
      column_start = false;
      ++index;
    }
    return false;
  }

 private:
  // The title of the section that a column continues: its nearest heading
  // above, with " [cont'd]", in the heading's style and size.
  void continued_title(int column, std::int32_t index) {
    const auto& lines = m_store.m_report_lines;
    for (std::int32_t i = index - 1; i >= 0; --i) {
      const text_entry& heading = lines[static_cast<std::size_t>(i)];
      if (!heading.heading()) continue;
      TFont* font = m_c.Font();
      const TFontStyles style = font->Style;
      const int size = font->Size();
      font->Style = heading.style();
      font->SetSize(static_cast<int>(heading.size()));
      m_c.Paragraph(m_left[column], heading.text() + " [cont'd]", m_left[column] + m_column_width,
                    body_bottom);
      font->Style = style;
      font->SetSize(size);
      return;
    }
  }

  CanvasEx& m_c;
  report_store& m_store;
  long double m_left[2];
  long double m_column_width;
};

}  // namespace

bool report_page::draw(vcl::Canvas& canvas, int page_number, int width) {
  CanvasEx c(&canvas);
  const float page_width = static_cast<float>(width / c.PixelsPerInchX());
  const brindlast::brindlast& joist = *m_sources.joist;

  // Header box and labels, with the pen and brush the canvas came with.
  set_font(c, serif, 8, styles({fsItalic}));
  c.Font()->Color = clBlack;
  c.Rectangle(0.15L, 0.15L, 7.86L, 0.55L);
  c.TextAt(0.18L, 0.15L, std::string("Stock"));
  c.TextAt(0.75L, 0.15L, std::string("Project"));
  c.TextAt(5.7L, 0.15L, std::string("Qty"));
  c.TextAt(6.0L, 0.15L, std::string("By"));
  c.TextAt(6.35L, 0.15L, std::string("Run Time"));
  c.TextAt(0.75L, 0.35L, std::string("Description"));

  // Header values; project and description are cut at x 5.6.
  set_font(c, serif, 11, styles({fsBold}));
  c.TextAt(0.18L, 0.35L, joist.stock_name());
  c.TextRect(1.35L, 0.15L, 5.6L, AnsiString(joist.project()));
  c.TextRect(1.35L, 0.35L, 5.6L, AnsiString(joist.description()));
  vex_bcb::AnsiString_stream quantity;
  quantity << m_sources.joist_count;
  c.TextAt(5.7L, 0.35L, quantity.str());
  c.TextAt(6.0L, 0.35L, m_sources.initials);
  c.TextAt(6.35L, 0.35L, run_time_text(m_sources.now));

  // Figure of the joist.
  const TRect figure{c.ToPixelsX(0.5L), c.ToPixelsY(0.75L),
                     static_cast<int>(std::trunc(width - 0.5L * c.PixelsPerInchX())),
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
  }

  // Disclaimer between double rules; every line but a paragraph's last is
  // stretched to the full width.
  c.Brush()->Style = bsClear;
  set_font(c, serif, 7, styles({fsBold}));
  c.Font()->Color = clBlack;
  c.Line(0.25L, 9.025L, 7.85L, 9.025L);
  c.Line(0.25L, 9.05L, 7.85L, 9.05L);
  TStringList disclaimer;
  brindlast::read_text_lines("DISCLAIMER_TXT", brindlast::source_resource, disclaimer);
  c.SetY(9.05L);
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
  const bool more_pages = body_flow(c, m_store, page_width).run();

  // Notice line, ending at x 7.85 below the disclaimer.
  set_font(c, serif, 7, styles({fsBold}));
  c.Font()->Color = clBlack;
  vex_bcb::AnsiString_stream notice;
  notice << notice_lead << m_sources.now.tm_year + 1900 << notice_trail;
  const int notice_width = canvas.TextExtent(QString::fromStdString(notice.str().str())).cx;
  c.TextAt(7.85L - notice_width / c.PixelsPerInchX(), disclaimer_end + 0.05L, notice.str());
  return more_pages;
}
