#ifndef APP_FRAME_PAINTER_H
#define APP_FRAME_PAINTER_H

// Draws one analysis pass of a joist (a plane frame) with the joist's
// modifications, loads, failure marks and labels on a canvas, fitted into a
// rectangle with one uniform scale, and finds the node and member nearest
// to a screen point. The main window keeps one painter for its drawing
// area; the report makes one for the figure of each page.
//
// World lengths are inches of the frame (y up); device lengths are inches
// of the output device, turned into pixels by its resolution, so symbols,
// arrowheads and labels keep their physical size at every zoom. Every
// pixel coordinate is computed in floating point and truncated toward zero
// when it reaches the canvas.

#include <cstdint>
#include <utility>
#include <vector>

#include "stdplus/visitor.h"
#include "vcl/Graphics.h"

namespace structure {
class plane_frame;
class node;
class member;
class load_concentrated;
class load_uniform;
class load_linearly_variable;
class load_joint;
}  // namespace structure

namespace brindlast {
class brindlast;
class config;
class advanced_spec;
}  // namespace brindlast

namespace vcl {
class Canvas;
}

class frame_painter : public stdplus::visitor<structure::load_concentrated>,
                      public stdplus::visitor<structure::load_uniform>,
                      public stdplus::visitor<structure::load_linearly_variable> {
 public:
  // What a hit test found: the node's or member's index (-1 for none), its
  // distance from the point in pixels (the largest double for none) and,
  // for a member, the fraction of its length from the start node to the
  // foot of the perpendicular (0.0 for a node).
  struct hit_result {
    int index;
    double distance;
    double fraction;
  };

  // A run of horizontal distributed load drawn as one arrowed line. A run
  // merged into another has x_start -1.0 and is not drawn.
  struct horizontal_load_run {
    double y;
    double x_start;
    double x_end;
    double magnitude;
  };

  frame_painter();

  // In-span loads dispatch here while a member's load sums are formed.
  void visit(structure::load_concentrated& load) override;
  ~frame_painter() override;
  void visit(structure::load_uniform& load) override;
  void visit(structure::load_linearly_variable& load) override;

  // Marked with the next paint; -1 for none.
  void set_hovered_node(int index) { m_hovered_node = index; }
  void set_hovered_member(int index) { m_hovered_member = index; }

  // Layer switches. A new painter draws the loads and nothing else.
  void show_loads(bool on) { set_layer(layer_loads, on); }
  void show_nodes(bool on) { set_layer(layer_nodes, on); }
  void show_node_numbers(bool on) { set_layer(layer_node_numbers, on); }
  void show_members(bool on) { set_layer(layer_members, on); }
  void show_member_numbers(bool on) { set_layer(layer_member_numbers, on); }
  void show_end_section_model(bool on) { set_layer(layer_end_section_model, on); }

  // The settings whose two drawing switches each paint reads (the style of
  // the distributed loads, joint loads as components or resultants); null,
  // the default, stands for the program's settings object.
  void set_settings(const brindlast::config* settings) { m_settings = settings; }

  // Fits the frame into the rectangle (right and bottom outside it) at the
  // device's pixels per inch. The fit lasts until the next call.
  void set_viewport(const structure::plane_frame& frame, TRect rect, long double dpi_x,
                    long double dpi_y);

  // Draws the frame, with the joist (may be null) for its modifications,
  // its end geometry and the failures of all its passes, on the canvas in
  // the rectangle of the fit. A resolution of 0.0 is the canvas device's.
  void paint(structure::plane_frame& frame, brindlast::brindlast* joist, vcl::Canvas& canvas,
             TRect rect, double dpi_x, double dpi_y);

  // World inches to pixels (not rounded) and back, with the fit and the
  // rectangle of the latest paint.
  long double screen_x(double x) const;
  long double screen_y(double y) const;
  double world_x(int x) const;
  double world_y(int y) const;

  // The node whose screen point is nearest to (x, y), and the member whose
  // line is nearest with the foot of the perpendicular strictly between its
  // ends; earlier ones win ties. There is no radius.
  hit_result nearest_node(const structure::plane_frame& frame, int x, int y) const;
  hit_result nearest_member(const structure::plane_frame& frame, int x, int y) const;

  // The fit, for the callers that show it.
  TRect viewport() const { return m_viewport; }
  double scale_x() const { return m_scale_x; }
  double scale_y() const { return m_scale_y; }
  double offset_x() const { return m_offset_x; }
  double offset_y() const { return m_offset_y; }

 private:
  enum layer : std::uint8_t {
    layer_loads = 1u << 0,
    layer_nodes = 1u << 1,
    layer_node_numbers = 1u << 2,
    layer_members = 1u << 3,
    layer_member_numbers = 1u << 4,
    layer_end_section_model = 1u << 5,
  };
  void set_layer(layer flag, bool on) {
    m_layers = static_cast<std::uint8_t>(on ? (m_layers | flag) : (m_layers & ~flag));
  }
  bool has_layer(layer flag) const { return (m_layers & flag) != 0; }

  // --- drawing helpers ---------------------------------------------------------
  // A pixel coordinate truncated toward zero (held within the range of int).
  static int pixel(long double v);
  static TPoint pixel_point(long double x, long double y) { return {pixel(x), pixel(y)}; }
  void set_pen(TColor color, int width, TPenStyle style = psSolid);
  void set_brush(TColor color, TBrushStyle style = bsSolid);
  // The node and member numbers' font, in the colour: "Courier New", bold,
  // 1/8 device inch high.
  void set_label_font(TColor color) const;
  // The height of a node number's text in that font.
  int node_label_height() const;
  // A line between two pixel points given in floating point.
  void line(long double x1, long double y1, long double x2, long double y2);
  // The line on to a pixel point from the pen position.
  void line_to(long double x, long double y);
  void move_to(long double x, long double y);
  void rectangle(long double left, long double top, long double right, long double bottom);
  void ellipse(long double left, long double top, long double right, long double bottom);
  // One sixteenth of a device inch in world inches, along x and along y.
  double sixteenth_x() const;
  double sixteenth_y() const;

  // --- frame, results and failures --------------------------------------------
  void paint_double_member(const brindlast::advanced_spec* modification);
  void paint_diagonal(const structure::member& m);
  void paint_end_section(const structure::member& m);
  void paint_pseudo_member(const structure::member& m);
  void paint_chord(const structure::member& m);
  void paint_chord_end_caps();
  void paint_vertical(const structure::member& m);
  void paint_plate(const structure::node& n, unsigned plies);
  void paint_splice_plate(const structure::node& n);
  void paint_gusset(const brindlast::advanced_spec* modification);
  void paint_gusset_nails(const structure::member& m, double from, double to, int radius);
  // A filled circle of the radius around a pixel point.
  void nail(long double x, long double y, int radius);
  void paint_support(const structure::node& n);
  void paint_failures(structure::plane_frame& frame);
  void paint_joist_failures();
  void paint_hovered_node(const structure::node& n);
  void paint_hovered_member(const structure::member& m);
  void paint_node_number(const structure::node& n);
  void paint_member_number(const structure::member& m);
  // The hatched rectangle of an end section, in the pen in force.
  void draw_end_section(const structure::member& m);
  // The ends of a member pulled in by 0.75 vertically, to the chord faces.
  struct world_line {
    double x1, y1, x2, y2;
  };
  static world_line pulled_in(const structure::member& m);
  // Where the joist's ends and depth lie: the joist's stock length and
  // depth, or without a joist the frame's own x extent and its highest
  // chord plus 1.5.
  double stock_left() const;
  double stock_right() const;
  double joist_depth() const;
  double failed_caption_x() const;
  // The horizontal pixel spans of the support symbols of the frame that
  // reach into the pixel rows top to bottom.
  std::vector<std::pair<int, int>> support_symbol_spans(const structure::plane_frame& frame, int top,
                                                        int bottom) const;
  // Where the caption of the given width centres: at centre, or, when a
  // support symbol stands there, at the nearest place beside the symbols.
  int caption_centre_clear_of_supports(const structure::plane_frame& frame, int centre, int width,
                                       int top, int bottom) const;

  // --- loads -------------------------------------------------------------------
  void collect_joint_maximum(const structure::node& n);
  void collect_distributed_maximum(structure::member& m);
  void paint_distributed_loads(structure::member& m);
  void merge_runs();
  void paint_horizontal_run(const horizontal_load_run& run);
  void paint_joint_loads(const structure::node& n);
  void paint_joint_load(const structure::load_joint& load);
  void paint_components(const structure::load_joint& load);
  void paint_resultant(const structure::load_joint& load);
  void paint_arrow(long double length, long double angle, long double offset_x,
                   long double offset_y);
  void paint_moment(const structure::load_joint& load);
  // The member's intensities at its start and end node and its horizontal
  // intensity, into the three sums.
  void form_member_sums(structure::member& m);
  void add_uniform(structure::load_uniform& load);
  void add_linearly_variable(structure::load_linearly_variable& load);
  // Screen y of an intensity v drawn on the base height yb.
  long double intensity_y(double yb, double v) const;
  // A member's vertical diagram: its end nodes and its intensities there.
  struct diagram {
    const structure::node& s;
    const structure::node& e;
    double e0, e1;
  };
  void paint_load_lines(const diagram& d);
  void paint_load_hatch(const diagram& d);
  void record_horizontal_run(const structure::member& m);

  // Fields, in the order of their description.
  const structure::node* m_node = nullptr;
  structure::plane_frame* m_frame = nullptr;
  brindlast::brindlast* m_joist = nullptr;
  std::vector<horizontal_load_run> m_runs;
  int m_hovered_node = -1;
  int m_hovered_member = -1;
  vcl::Canvas* m_canvas = nullptr;
  double m_offset_x = 0.0;
  double m_offset_y = 0.0;
  double m_dpi_x = 0.0;
  double m_dpi_y = 0.0;
  double m_scale_x = 0.0;
  double m_scale_y = 0.0;
  double m_paint_left = 0.0;
  double m_label_scale = 1.0;
  double m_mark_scale = 1.0;
  double m_chord_right = 0.0;
  double m_chord_left = 0.0;
  double m_lower_face_max = 0.0;
  double m_upper_face_max = 0.0;
  double m_lower_face_min = 0.0;
  double m_upper_face_min = 0.0;
  TRect m_viewport;
  double m_uniform_sum = 0.0;
  double m_end_sum = 0.0;
  double m_horizontal_sum = 0.0;
  double m_distributed_max = 0.0;
  double m_joint_max = 0.0;
  void (frame_painter::*m_on_linearly_variable)(structure::load_linearly_variable&) = nullptr;
  void (frame_painter::*m_on_uniform)(structure::load_uniform&) = nullptr;
  void (frame_painter::*m_on_concentrated)(structure::load_concentrated&) = nullptr;
  TColor m_load_color = clGreen;
  TColor m_plate_color = clBlack;
  TColor m_splice_color = clBlack;
  TColor m_symbol_color = clBlack;
  std::uint8_t m_layers = layer_loads;

  // The settings read by a paint, and its two drawing switches.
  const brindlast::config* m_settings = nullptr;
  bool m_draw_load_lines = true;
  bool m_hide_load_components = false;
};

#endif
