// The differential check of the check pass: solves every built-in template
// under several load cases with every check of a pass and writes what each
// pass produced: the log, the design-consideration messages, the failures
// (text, ratio, position, reported flag), the kept results of the checks,
// the node results and, per member, a hash of the exact bits of its end
// actions and of every value of every in-span point, then a hash of the
// pass's XML dump. Values are written as hexadecimal floating point, so
// two builds that compute anything differently give different output.
//
// Usage: template_pass_dump [template...] > dump.txt
// (every template when none is named). Compare two builds' dumps with cmp.

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "analysis/structure_element_factory.h"
#include "analysis/structure_failures.h"
#include "analysis/structure_heirarchy_traits.h"
#include "analysis/structure_loads.h"
#include "analysis/structure_member.h"
#include "analysis/structure_node.h"
#include "analysis/structure_plane_frame.h"
#include "analysis/structure_post_processor_cantilever_check.h"
#include "analysis/structure_post_processor_concentrated_load_check.h"
#include "analysis/structure_post_processor_deflection_check.h"
#include "analysis/structure_post_processor_end_section.h"
#include "analysis/structure_post_processor_in_span.h"
#include "analysis/structure_post_processor_nds_2001.h"
#include "analysis/tpi_2007_post_processor.h"
#include "joist/chord_bracing.h"
#include "stdplus/demangle.h"
#include "template_pass.h"

namespace {

// ---- exact texts -------------------------------------------------------------

template <class F>
std::string hex(F value) {
  // Hexadecimal floating point round-trips the exact value, e.g. 0.5 gives "1p-1" and 0.1 gives
  // "1.999999999999ap-4", so a difference in the last bit of a finite value shows in the text.
  char buffer[64];
  // to_chars writes no terminator; result.ptr marks one past the last character written, so the
  // string is built from that range.
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::hex);
  return std::string(buffer, result.ptr);
}

// FNV-1a over the bytes of values.
class hash {
 public:
  // Each byte is XORed in before the multiply by the 64-bit FNV prime (the 1a order); the product
  // wraps modulo 2^64 in the unsigned type.
  void add(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const unsigned char*>(data);
    for (std::size_t i = 0; i < size; ++i) {
      m_value ^= bytes[i];
      m_value *= 1099511628211ULL;
    }
  }
  // Hashes the double's object bytes, not its value, so 0.0 and -0.0 hash differently.
  void add(double value) { add(&value, sizeof value); }
  // Only the characters go in, not the length.
  void add(const std::string& text) { add(text.data(), text.size()); }
  // Base 16 without leading zeros: at most 16 digits, within the 24-character buffer.
  std::string text() const {
    char buffer[24];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, m_value, 16);
    return std::string(buffer, result.ptr);
  }

 private:
  // The 64-bit FNV offset basis, the value before any byte is added.
  std::uint64_t m_value = 14695981039346656037ULL;
};

// ---- the passes --------------------------------------------------------------

struct load_case {
  // Pass name, and the load-case name given to the deflection check.
  const char* name;
  // Given to the pass and to the NDS check; its 0x80 bit also sets the TPI check's flag.
  structure::pass_code_type pass_code;
  // Set on the pass and on the end-section check, and it multiplies every bearing-table capacity.
  int count;
  // Spacing in inches: psf × spacing / 144 gives the chord line load per inch, e.g. 50 psf at 16
  // in is about 5.56.
  double spacing;
  double top_psf;     // dead and live on the top chord
  double bottom_psf;  // dead on the bottom chord
  // Set on both end supports, and on the interior support when there is one.
  double bearing_length;
  double criterion;                 // deflection limit L/criterion
  // Passed to the NDS check as its duration factor.
  long double load_duration_factor;
  bool interior_support;  // a third support at the bottom node nearest a third of the span
  bool extra_loads;       // concentrated, linearly variable and upward loads besides
};

// The benchmark's "DL" pass; a heavy pass with repetitive members, short
// bearings and extra loads; a pass with Cd applied on three supports with
// linearly variable and upward loads; a pass with temporary loads and no Cd
// (no strength checks) and without the pure-axial and combined-tension
// bits.
const load_case cases[] = {
    {"bench", 0x078417E3, 1, 16, 50, 5, 3.5, 240, 1.0L, false, false},
    {"heavy", 0x078417E3, 3, 24, 120, 10, 1.5, 360, 1.0L, false, true},
    {"cd_three_supports", 0x078417F3, 1, 19.2, 60, 10, 3.5, 480, 1.6L, true, true},
    {"temporary_no_cd", 0x000000EB, 2, 12, 90, 10, 5.5, 240, 1.15L, false, true},
};

// Depth and span come from the name's digits: "J1830" gives depth 18 and 12 × 30 = 360 in. A name
// without digits there makes stoi throw, which main reports.
std::unique_ptr<structure::plane_frame> make_pass(const std::string& name, const load_case& c) {
  const int depth = std::stoi(name.substr(1, 2));
  const double length = 12.0 * std::stoi(name.substr(3, 2));
  auto pass = template_pass::read_template(name);
  pass->reset_effective_lengths();
  pass->calculate_member_lengths();
  pass->set_pass_code(c.pass_code);
  pass->set_name(c.name);
  pass->set_count(c.count);
  pass->set_spacing(c.spacing);

  // The highest node's y marks the top chord: chord members that start at that height get the top
  // load.
  double top_y = 0;
  for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) top_y = std::max(top_y, n->y());
  // third keeps the bottom node closest to a third of the span, end nodes excluded, and 1e300
  // means none was found. For 360 in the target is x = 120; on a tie the first node met stays.
  std::uint32_t third = 0;
  double third_distance = 1e300;
  for (auto n = pass->nodes_begin(); n != pass->nodes_end(); ++n) {
    if (n->y() != 0) continue;
    // Exact comparisons: only nodes at y 0 and x exactly 0 or the span become supports, held in x
    // on the left only.
    if (n->x() == 0 || n->x() == length) {
      n->set_restrain_y(true);
      n->set_restrain_x(n->x() == 0);
      n->set_bearing_length(c.bearing_length);
    } else if (std::abs(n->x() - length / 3) < third_distance) {
      third_distance = std::abs(n->x() - length / 3);
      third = n->index();
    }
  }
  // Without an interior bottom node the case runs on two supports; the third support restrains y
  // only.
  if (c.interior_support && third_distance < 1e300) {
    structure::node& n = pass->node_at(third);
    n.set_restrain_y(true);
    n.set_bearing_length(c.bearing_length);
  }

  // Negative is downward; bench gives top = -50 × 16 / 144 ≈ -5.56 and bottom ≈ -0.56.
  const double top = -c.top_psf * c.spacing / 144;
  const double bottom = -c.bottom_psf * c.spacing / 144;
  bool concentrated_placed = false;
  for (auto m = pass->members_begin(); m != pass->members_end(); ++m) {
    if (m->category() != "chord") continue;
    const bool on_top = m->from_node().y() == top_y;
    structure::load_uniform load;
    load.set_force_y(on_top ? top : bottom);
    // A horizontal component of 5% of the top load, only with the extra loads.
    if (c.extra_loads && on_top) load.set_force_x(0.05 * top);
    m->add_load(load);
    if (!c.extra_loads) continue;
    const double mid = (m->from_node().x() + m->to_node().x()) / 2;
    // One concentrated load in all, on the first top-chord member met whose midpoint lies past
    // midspan, placed a third of the way along it.
    if (on_top && !concentrated_placed && mid > length / 2) {
      structure::load_concentrated point;
      point.set_local_x(m->length() / 3);
      point.set_force_x(150);
      point.set_force_y(-1800);
      point.set_moment_z(4000);
      m->add_load(point);
      concentrated_placed = true;
    }
    // Every top-chord member whose midpoint lies within the first quarter of the span also gets a
    // linearly variable load of twice the top load.
    if (on_top && mid < length / 4) {
      structure::load_linearly_variable rising;
      rising.set_force_y(2 * top);
      m->add_load(rising);
    }
    if (!on_top && mid > 0.8 * length) {
      // Upward, enough to lift the right support of the short joists.
      structure::load_uniform wind;
      // Since top is negative this is positive: for heavy, top = -120 × 24 / 144 = -20, so 80 per
      // inch on bottom-chord members whose midpoint lies past 0.8 of the span.
      wind.set_force_y(-4 * top);
      m->add_load(wind);
    }
  }

  // The chord members' unbraced lengths, as the joist gives a pass them.
  brindlast::set_chord_unbraced_lengths(*pass);

  // Constants for this template's depth, read from GENERAL_INI.
  auto general = [depth](const char* section) { return template_pass::general(section, depth); };
  pass->add_post_processor(structure::post_processor_in_span());
  pass->add_post_processor(structure::post_processor_cantilever_check());
  pass->add_post_processor(structure::post_processor_concentrated_load_check());
  pass->add_post_processor(structure::post_processor_nds_2001(c.pass_code, c.load_duration_factor));
  // Every case's code has the 0x80 bit set (E3, F3 and EB in the low byte), so all four cases pass
  // true.
  pass->add_post_processor(structure::tpi_2007_post_processor((c.pass_code & 0x80) != 0));
  // The two positions mirror each other from the ends: for 360 in, 12.75 and 347.25 from the left.
  structure::post_processor_end_section end(1.0L, 175.0L, 1.0L, 175.0L, 12.75L, length - 12.75L,
                                            general("osb_depth"), general("web_depth"),
                                            general("node_depth"),
                                            general("shear_flow_constant"), c.count);
  // Capacities scale with the member count: heavy (count 3) gets 10500 at 3.5 in.
  end.bearing_table() = {{1.75L, 3000.0L * c.count},
                         {3.5L, 3500.0L * c.count},
                         {5.5L, 4000.0L * c.count},
                         {7.25L, 4500.0L * c.count}};
  pass->add_post_processor(end);
  // Deflection is limited to span / criterion with the full span as length, e.g. 360 / 240 = 1.5
  // in for bench.
  structure::post_processor_deflection_check deflection(c.name, c.criterion);
  deflection.set_length(length);
  pass->add_post_processor(deflection);
  return pass;
}

// ---- the dump ----------------------------------------------------------------

template <class Check>
const Check* find_check(const structure::system& s) {
  // Returns the first post-processor whose dynamic type is Check, or null, in which case
  // dump_checks leaves out that check's line.
  for (auto c = s.post_processors_begin(); c != s.post_processors_end(); ++c)
    if (const auto* found = dynamic_cast<const Check*>(*c)) return found;
  return nullptr;
}

// One line per failure in the pass's order: demangled type, reported flag, member or node details
// only when the downcast succeeds, then the message after a bar.
void dump_failures(std::ostream& out, const structure::system& s) {
  for (auto f = s.failures_begin(); f != s.failures_end(); ++f) {
    const structure::failure& the_failure = **f;
    out << "failure " << stdplus::type_name(typeid(the_failure)) << " reported "
        << the_failure.reported();
    if (const auto* m = dynamic_cast<const structure::member_failure*>(&the_failure))
      out << " member " << m->member_index() << " x " << hex(m->local_x()) << " ratio "
          << hex(m->ratio());
    if (const auto* n = dynamic_cast<const structure::node_failure*>(&the_failure))
      out << " node " << n->node_index() << " ratio " << hex(n->ratio());
    out << " | " << the_failure.message() << '\n';
  }
}

// Checks are written in a fixed order, whatever order they were added in; values go out in hex,
// member and node indices in decimal.
void dump_checks(std::ostream& out, const structure::system& s) {
  if (const auto* c = find_check<structure::post_processor_in_span>(s)) {
    out << "in_span " << hex(c->max_node_displacement_x()) << ' '
        << c->max_node_displacement_x_node() << ' ' << hex(c->max_deflection()) << ' '
        << c->max_deflection_member() << ' ' << hex(c->max_deflection_local_x()) << ' '
        << hex(c->top_chord_max_compression()) << ' ' << c->top_chord_max_compression_member()
        << ' ' << hex(c->top_chord_max_tension()) << ' ' << c->top_chord_max_tension_member()
        << ' ' << hex(c->bottom_chord_max_compression()) << ' '
        << c->bottom_chord_max_compression_member() << ' ' << hex(c->bottom_chord_max_tension())
        << ' ' << c->bottom_chord_max_tension_member() << ' ' << hex(c->web_max_compression())
        << ' ' << c->web_max_compression_member() << ' ' << hex(c->web_max_tension()) << ' '
        << c->web_max_tension_member() << '\n';
  }
  if (const auto* c = find_check<structure::post_processor_nds_2001>(s)) {
    out << "nds " << hex(c->top_chord_compression_csi()) << ' '
        << c->top_chord_compression_csi_member() << ' '
        << hex(c->top_chord_compression_csi_local_x()) << ' ' << hex(c->top_chord_tension_csi())
        << ' ' << c->top_chord_tension_csi_member() << ' '
        << hex(c->top_chord_tension_csi_local_x()) << ' ' << hex(c->web_compression_csi()) << ' '
        << c->web_compression_csi_member() << ' ' << hex(c->web_compression_csi_local_x()) << ' '
        << hex(c->web_tension_csi()) << ' ' << c->web_tension_csi_member() << ' '
        << hex(c->web_tension_csi_local_x()) << ' ' << hex(c->bottom_chord_compression_csi())
        << ' ' << c->bottom_chord_compression_csi_member() << ' '
        << hex(c->bottom_chord_compression_csi_local_x()) << ' '
        << hex(c->bottom_chord_tension_csi()) << ' ' << c->bottom_chord_tension_csi_member() << ' '
        << hex(c->bottom_chord_tension_csi_local_x()) << ' ' << hex(c->max_fv()) << ' '
        << c->max_fv_member() << ' ' << hex(c->max_fv_local_x()) << " conforms "
        << c->conforms() << " supports";
    // The nodes the NDS check lists as supported, in its order.
    for (int n : c->supported_nodes()) out << ' ' << n;
    out << '\n';
  }
  if (const auto* c = find_check<structure::tpi_2007_post_processor>(s)) {
    out << "tpi " << hex(c->max_chord_embedment_ratio()) << ' ' << c->max_chord_embedment_ratio_node()
        << ' ' << hex(c->max_web_embedment_ratio()) << ' ' << c->max_web_embedment_ratio_node()
        << ' ' << c->max_web_embedment_ratio_member() << ' ' << hex(c->max_shear_ratio()) << ' '
        << c->max_shear_ratio_node() << ' ' << hex(c->max_tension_ratio()) << ' '
        << c->max_tension_ratio_node() << ' ' << hex(c->max_bottom_splice_ratio()) << ' '
        << c->max_bottom_splice_ratio_node() << ' ' << hex(c->max_top_splice_ratio()) << ' '
        << c->max_top_splice_ratio_node() << " conforms " << c->conforms() << '\n';
  }
  if (const auto* c = find_check<structure::post_processor_end_section>(s)) {
    out << "end_section";
    for (double v : {c->left_glue_ratio(), c->right_glue_ratio(), c->left_q(), c->right_q(),
                     c->left_fv(), c->right_fv(), c->left_v(), c->right_v(), c->left_I(),
                     c->right_I()})
      out << ' ' << hex(v);
    out << '\n';
  }
}

// Nodes are written value by value. Each member is folded into one hash of its seven end values
// and 33 values per in-span point, which keeps a pass of thousands of points to one line per
// member.
void dump_model(std::ostream& out, const structure::system& s) {
  for (auto n = s.nodes_begin(); n != s.nodes_end(); ++n) {
    out << "node " << n->index();
    for (double v : {n->displacement_x(), n->displacement_y(), n->displacement_theta_z(),
                     n->reaction_x(), n->reaction_y(), n->reaction_moment_z(), n->output_fbrg()})
      out << ' ' << hex(v);
    out << " checked " << n->has_been_checked() << '\n';
  }
  for (auto m = s.members_begin(); m != s.members_end(); ++m) {
    hash h;
    for (double v : {m->end_action_i_force_x(), m->end_action_i_force_y(),
                     m->end_action_i_moment_z(), m->end_action_j_force_x(),
                     m->end_action_j_force_y(), m->end_action_j_moment_z(), m->total_load()})
      h.add(v);
    std::size_t points = 0;
    // The point count is written beside the hash, so a different number of points shows as such,
    // not only as a different hash.
    for (auto p = m->in_spans_begin(); p != m->in_spans_end(); ++p, ++points) {
      for (double v :
           {p->local_x(), p->csia(), p->csib(), p->csi(), p->dy(), p->moment(), p->axial_load(),
            p->shear(), p->fv(), p->fb(), p->column_stability_factor(), p->Fb_CD(), p->Fb_CM(),
            p->Fb_Ct(), p->Fb_CF(), p->Fb_Cfu(), p->Fb_Ci(), p->Fb_CL(), p->Fb_CLCL(),
            p->Fb_CLCR(), p->Fb_Cv(), p->Fb_Cr(), p->Fv_CD(), p->Fv_CM(), p->Fv_Ct(), p->Fv_Ci(),
            p->Fbrg_CM(), p->Fbrg_Ct(), p->Fbrg_Ci(), p->Fbrg_Cb(), p->E_CM(), p->E_Ct(),
            p->E_Ci()})
        h.add(v);
    }
    out << "member " << m->index() << " points " << points << " hash " << h.text() << '\n';
  }
  std::ostringstream xml;
  // The whole system printed as XML goes into one hash, so a value the lines above leave out still
  // changes the output.
  stdplus::xml::print(s, xml, false);
  hash h;
  h.add(xml.str());
  out << "xml " << xml.str().size() << " bytes hash " << h.text() << '\n';
}

// A pass that throws while analysing gets an error line and is still dumped as the solver left it,
// so one failing pass does not stop the others.
void dump_pass(std::ostream& out, const std::string& name, const load_case& c) {
  auto pass = make_pass(name, c);
  std::ostringstream log;
  // The log is gathered in memory and written after the header and any error line.
  pass->set_log(&log);
  out << "== " << name << ' ' << c.name << '\n';
  try {
    pass->analyze();
  } catch (const std::exception& e) {
    out << "error " << e.what() << '\n';
  }
  out << "log\n" << log.str();
  for (auto m = pass->messages_begin(); m != pass->messages_end(); ++m)
    out << "message " << static_cast<int>(m->first) << ' ' << m->second << '\n';
  dump_failures(out, *pass);
  dump_checks(out, *pass);
  dump_model(out, *pass);
}

// Depths 12 to 18 in, with spans from 4 ft up to 24, 26, 28 and 30 ft in 2 ft steps: 11 + 12 + 13
// + 14 = 50 names, from "J1204" to "J1830".
std::vector<std::string> all_templates() {
  std::vector<std::string> names;
  for (const auto& [depth, longest] : {std::pair{12, 24}, {14, 26}, {16, 28}, {18, 30}})
    for (int feet = 4; feet <= longest; feet += 2) {
      char text[16];
      std::snprintf(text, sizeof text, "J%02d%02d", depth, feet);
      names.emplace_back(text);
    }
  return names;
}

}  // namespace

// An exception outside analysis, such as a template that cannot be read, stops the whole run with
// status 1; the dumps already written stay on standard output.
int main(int argc, char** argv) {
  try {
    // Each argument names a template; with none, every built-in template is dumped under every
    // case.
    std::vector<std::string> names(argv + 1, argv + argc);
    if (names.empty()) names = all_templates();
    for (const std::string& name : names)
      for (const load_case& c : cases) dump_pass(std::cout, name, c);
  } catch (const std::exception& e) {
    std::cerr << "template_pass_dump: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
