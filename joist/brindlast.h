#ifndef JOIST_BRINDLAST_H
#define JOIST_BRINDLAST_H

// One joist application: the general inputs the user types, the three
// lists of specs it owns (supports, loads, advanced modifications), the
// structural template frame with its glue and per-depth constants, and the
// analysis passes built from them. Lengths are inches.
//
// Every pair of a text and its value is written only by its setter, which
// parses the text first: a text that does not parse raises
// stdplus::invalid_length_specification and changes nothing.

#include <array>
#include <cstdint>
#include <functional>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/structure_pass_code.h"
#include "joist/advanced_spec.h"
#include "joist/chord_cuts.h"
#include "joist/chord_type.h"
#include "joist/end_type.h"
#include "joist/load_spec.h"
#include "joist/support_spec.h"
#include "stdplus/ptr_vector.h"

class TStringList;

namespace structure {
class failure;
class node;
class plane_frame;
}  // namespace structure

namespace brindlast {

using support_list = stdplus::ptr_vector<support_spec>;
using load_list = stdplus::ptr_vector<load_spec>;
// advanced_list is declared with the advanced_spec base.

// Fired after a list changes, with a null sender.
using notification_callback = std::function<void(void*)>;

using pass_list = std::vector<std::shared_ptr<structure::plane_frame>>;
// A range of a pass's failure list.
using failure_iterator = stdplus::ptr_vector<structure::failure>::const_iterator;

// Where a template, a settings document or a text is read from.
inline constexpr int source_file = 0;      // the name is a file path
inline constexpr int source_resource = 1;  // the name is a raw-data resource

// A member's stiffness grows as its length falls (its bending stiffness with
// the inverse cube), and a chord member a hundredth of an inch long leaves
// pivots of the frame's stiffness below the solver's tolerance, so that a
// stable joist would be refused as not stable. A place on a chord this near
// a node is the node's (chord_node_at): the pivots beside the shortest
// member left stay near 2e-6 of their diagonal, far above the tolerance,
// and a load or support moves by no more than a tape measure reads.
inline constexpr long double node_merge_distance = 1.0L / 16;

// Length of the end sections at both ends of every template's stock: the
// end-section check's zones end there, and places on the chords near it
// are found with the end-section snap.
inline constexpr long double end_section_length = 12.75L;

class brindlast {
 public:
  brindlast();
  ~brindlast();
  brindlast(const brindlast&) = delete;
  brindlast& operator=(const brindlast&) = delete;

  // --- lists ----------------------------------------------------------------
  // Take ownership, append, fire the list's callback.
  void add_support(std::unique_ptr<support_spec> spec);
  void add_load(std::unique_ptr<load_spec> spec);
  // Asks the new spec's on_insert first; when it throws, the spec is
  // destroyed, nothing is added and the exception passes on. Otherwise the
  // spec takes its place in the list, which stays sorted by application
  // order (after the specs of its own order, so that equal orders keep
  // insertion order), and the callback fires.
  void add_advanced(std::unique_ptr<advanced_spec> spec);
  // Destroy the spec, close the gap, fire the list's callback.
  void erase_support(support_list::const_iterator position);
  void erase_load(load_list::const_iterator position);
  void erase_advanced(advanced_list::const_iterator position);

  int supports_count() const { return static_cast<int>(m_supports.size()); }
  int loads_count() const { return static_cast<int>(m_loads.size()); }
  int advanced_count() const { return static_cast<int>(m_advanced.size()); }
  // The i-th spec; i must be within 0 .. count - 1.
  support_spec* support(int i) const { return m_supports[static_cast<std::size_t>(i)]; }
  load_spec* load(int i) const { return m_loads[static_cast<std::size_t>(i)]; }
  advanced_spec* advanced(int i) const { return m_advanced[static_cast<std::size_t>(i)]; }

  support_list::iterator supports_begin() { return m_supports.begin(); }
  support_list::iterator supports_end() { return m_supports.end(); }
  support_list::const_iterator supports_begin() const { return m_supports.begin(); }
  support_list::const_iterator supports_end() const { return m_supports.end(); }
  load_list::iterator loads_begin() { return m_loads.begin(); }
  load_list::iterator loads_end() { return m_loads.end(); }
  load_list::const_iterator loads_begin() const { return m_loads.begin(); }
  load_list::const_iterator loads_end() const { return m_loads.end(); }
  advanced_list::iterator advanced_begin() { return m_advanced.begin(); }
  advanced_list::iterator advanced_end() { return m_advanced.end(); }
  advanced_list::const_iterator advanced_begin() const { return m_advanced.begin(); }
  advanced_list::const_iterator advanced_end() const { return m_advanced.end(); }

  // The load list itself, changed without callbacks: the concentrated-live-
  // load scan resets it at every position and puts the joist's own loads
  // back through it.
  load_list& loads() { return m_loads; }

  void set_on_supports_changed(notification_callback callback);
  void set_on_loads_changed(notification_callback callback);
  void set_on_advanced_changed(notification_callback callback);

  // --- general inputs ---------------------------------------------------------
  // A depth outside smallest_depth to largest_depth (input_limits.h) raises
  //   Depth "<text>" is less than 1"   (or: is more than 120")
  // and changes nothing.
  void set_depth(const std::string& text);
  std::string depth_text() const { return m_depth_text; }
  // The depth; a 12 in joist that has passes answers the highest node of
  // its first pass plus 1.5 in, and keeps that value until set_depth.
  long double depth() const;
  // The depth rounded up to whole inches (the key of the per-depth
  // constants); held within the range of int.
  int nominal_depth() const;
  // Also sets the stock length to stock_length_of(span).
  void set_span(const std::string& text);
  std::string span_text() const { return m_span_text; }
  long double span() const { return m_span; }
  unsigned stock_length() const { return m_stock_length; }
  void set_left_trim(const std::string& text);
  void set_right_trim(const std::string& text);
  std::string left_trim_text() const { return m_left_trim_text; }
  std::string right_trim_text() const { return m_right_trim_text; }
  long double left_trim() const { return m_left_trim; }
  long double right_trim() const { return m_right_trim; }
  void set_quantity(unsigned quantity) { m_quantity = quantity; }
  unsigned quantity() const { return m_quantity; }
  // An empty text gives 12.0; a value of zero or below is refused with
  // std::runtime_error "Spacing must be greater than zero" (a field_fault,
  // which a joist file's reader names as Spacing "<text>" is not above
  // zero), one above largest_spacing (input_limits.h) with
  //   Spacing "<text>" is more than 120"
  // and nothing changes. The text is stored as given.
  void set_spacing(const std::string& text);
  std::string spacing_text() const { return m_spacing_text; }
  long double spacing() const { return m_spacing; }
  void set_project(const std::string& text) { m_project = text; }
  std::string project() const { return m_project; }
  void set_description(const std::string& text) { m_description = text; }
  std::string description() const { return m_description; }
  void set_file_name(const std::string& text) { m_file_name = text; }
  std::string file_name() const { return m_file_name; }
  // Floor position: stored unparsed; no calculation uses it.
  void set_floor_x(const std::string& text) { m_floor_x = text; }
  std::string floor_x() const { return m_floor_x; }
  void set_floor_y(const std::string& text) { m_floor_y = text; }
  std::string floor_y() const { return m_floor_y; }
  // A value beyond the limits of input_limits.h (NaN too) raises the error
  // of number_field.h's check_limits and changes nothing.
  void set_orientation(long double value);
  long double orientation() const { return m_orientation; }
  // Whether a position lies past the span (NaN included), whichever end
  // it is measured from; one typed at the span's end is on the joist.
  bool beyond_span(long double position) const;

  // The name of the stock template the joist is cut from ("J1210"), as the
  // report prints it.
  std::string stock_name() const;
  // prefix, the parsed depth text rounded up to whole inches, then
  // stock_length_of(length) in feet (2 more with two_feet), each with at
  // least two digits: ("J", "12\"", 48, false) gives "J1204".
  static std::string template_name(const std::string& prefix, const std::string& depth_text,
                                   long double length, bool two_feet);
  // prefix, a whole depth in inches and a stock length in feet, each with
  // at least two digits: ("J", 18, 30) gives "J1830".
  static std::string template_name(const std::string& prefix, long double whole_depth, unsigned feet);
  // Whether the advanced list holds a full trim.
  bool has_full_trim() const;

  // --- template and constants --------------------------------------------------
  // Takes a frame read from a joist archive with its constants; the joist
  // then carries its own template and template selection is skipped.
  void set_template(std::unique_ptr<structure::plane_frame> frame,
                    long double perimeter_of_adhesion, long double shear_stress_allowable,
                    long double shear_flow_constant, long double osb_depth, long double web_depth,
                    long double node_depth, std::uint8_t length_flag);
  bool embedded_template() const { return m_embedded_template; }
  void set_embedded_template(bool value) { m_embedded_template = value; }
  // Null before the first regeneration.
  structure::plane_frame* base_frame() const { return m_base_frame.get(); }
  // 0, or 1 / 2 when the next longer stock templates are missing.
  std::uint8_t length_flag() const { return m_length_flag; }
  long double perimeter_of_adhesion() const { return m_perimeter_of_adhesion; }
  long double shear_stress_allowable() const { return m_shear_stress_allowable; }
  long double osb_depth() const { return m_osb_depth; }
  long double node_depth() const { return m_node_depth; }
  long double web_depth() const { return m_web_depth; }
  long double shear_flow_constant() const { return m_shear_flow_constant; }

  // Chooses the template for the depth and span (from template_folder, or
  // the built-in resources when it is empty), probes the longer stocks,
  // applies the full-trim rule, reads the glue and per-depth constants and
  // hands the frame to the caller's pointer. A joist that carries its own
  // template is left alone and frame is not touched (with a full trim it
  // takes the stock length that rule gave its frame). A failure leaves the
  // six constants unchanged. When no template exists for the depth and
  // span, exception_template_not_found names the file looked for in the
  // folder ("<folder>/J1210.frame", with what to do on a line of its own),
  // else the built-in template's name, and the spans and depths that the
  // templates cover; a span of zero or below
  // is refused as such (exception_template_not_found::for_span_not_positive
  // with the same coverage); for a depth that is no whole number of inches
  // (which the template's name would round up to a deeper joist) it names
  // the depths whose templates the span has
  // (exception_template_not_found::for_depth). The coverage of the built-in
  // templates is looked up once, a folder's from one listing of it.
  // Something at the template's name that is no file (a folder, a link
  // loop) is named with what it is: Could not read file "<path>": Is a
  // directory. A folder's file that is not a frame of the joist's stock
  // length and depth, or that does not start at x = 0, is refused with
  // template_fit_faults' lines (template_fit.h), one a line:
  //   The template file "<path>" is 12' long and 12" deep; the joist needs
  //   one 20' long (its stock length) and 16" deep.
  // A folder that does not exist is refused as such, and a folder setting
  // that names a file (anything but a folder) as no folder:
  //   The template folder "<folder>" does not exist.
  //   The template folder "<folder>" is not a folder.
  // and so is a general settings document that is not 8-bit text, or that
  // gives no finite number above zero for one of the constants (a glue
  // check on it would not run), or a number followed by anything but
  // words in letters ("175 psi"), which would be read only up to where it
  // stops:
  //   Could not read file "<folder>/general.ini": it is UTF-16 text, not
  //   8-bit text
  //   The template settings file "<path>" has no key "16" in its section
  //   [web_depth], which the joist needs.
  //   The template settings file "<path>" gives "0" for the key "16" in its
  //   section [osb_depth], which is not a finite number above zero.
  //   The template settings file "<path>" gives "14,75" for the key "16" in
  //   its section [osb_depth], which is not a number (only words in
  //   letters, such as a unit, may follow the number).
  // Every refusal of a folder's file ends with a line on what to do
  // (template_folder_remedy). When it hands out a frame, frame_file (when
  // given) is set to the folder's file it was read from, or emptied for a
  // built-in template.
  void build_model(const std::string& template_folder,
                   std::unique_ptr<structure::plane_frame>& frame, std::string* frame_file = nullptr);
  // Reads one plane-frame document from a file (source_file) or resource
  // (source_resource). Never null: a file name that leads nowhere, or a
  // resource that yields no element, raises exception_template_not_found
  // with the name; a file of no bytes raises std::runtime_error
  //   The template file "<path>" is empty.
  // a file that cannot be read raises stdplus::regular_file_bytes's error;
  // a document that does not read, or whose root is no plane frame, raises
  // std::runtime_error naming the template (template_reader.h): The
  // template file "<path>" is not a plane frame. A resource is read once;
  // later calls copy the frame read then. A file is read at every call.
  static std::unique_ptr<structure::plane_frame> load_frame(const std::string& name, int source);

  // --- passes -------------------------------------------------------------------
  pass_list& passes() { return m_passes; }
  const pass_list& passes() const { return m_passes; }

  // Rebuilds every pass from the joist's inputs, with the template from
  // template_folder (the built-in templates when it is empty): "DLT",
  // "DLTCd", "DL", "T" when some load is temporary, else "DL"; then "D" and
  // "L". All or nothing: whatever throws leaves no passes and the base frame
  // as it was, and passes on; except that a position that finds no chord
  // member, while some item lies off the joist (check_lengths), is
  // reported as those items' lines (exception_position_faults): an item
  // off the joist is moved onto its end node, where it may take out the
  // chord another item needs, and its own fault is the one to mend. An
  // internal check that fails is the template's fault when it is a
  // folder's file or an archive's, and is reported as that
  // (rethrow_template_fault). The joist keeps template_folder
  // (template_folder()), also when the regeneration fails.
  void regenerate(const std::string& template_folder);
  // The template folder of the last regeneration (empty before the first,
  // and for the built-in templates): where the joist takes its frame from,
  // so that what is built beside its passes (the concentrated-live-load
  // scan's) takes it from there too.
  const std::string& template_folder() const { return m_template_folder; }
  // Appends one finished pass, a copy of frame with the code and name, built
  // in fixed steps: the advanced modifications at stages 1 to 6 around the
  // full trim (stage 1, trim, 2), the supports (3), the loads (4), the
  // quantity (5) and the spacing, the checks and notes, the cantilevers (6),
  // and last the chord members' unbraced lengths (chord_bracing.h), read
  // from what joins and holds the chord nodes of the finished frame.
  // The pass is in the list from the first step on, also when a later step
  // throws. A pass alone in the list gets the project notes.
  void create_pass(const structure::plane_frame& frame, structure::pass_code_type code,
                   const std::string& name);
  // Cuts the pass frame to the joist's trims. Raises std::runtime_error
  // full_trim_needs_even_span() (with a full trim) or
  // trims_do_not_add_up() when the trims do not add up to the stock length
  // less the span, "Left trim is less than zero", "Left trim is greater
  // than twelve" and the same for the right trim. A trim of 12 removes the
  // end's two extreme chord nodes with their members; a smaller one moves
  // them to the cut.
  void apply_full_trim(structure::plane_frame& frame) const;
  // Every support at each of its places (support_spec::places), in order
  // of position; list order where the positions are equal.
  void apply_support_specs(structure::plane_frame& frame);
  // Resets the largest duration factor, then applies every load twice: first
  // with the concentrated round's bit added to the code, then with the code.
  void apply_load_specs(structure::plane_frame& frame, structure::pass_code_type code);
  // Every advanced modification in list order, at the stage (1 to 6).
  void apply_advanced_specs(structure::plane_frame& frame, structure::pass_code_type code,
                            int stage);
  // Chord members beyond the outermost vertically restrained nodes of their
  // chord buckle over the whole overhang (their stiff buckle length).
  static void mark_cantilevers(structure::plane_frame& frame);
  // The largest duration factor applied to the pass built last; its NDS
  // check is made with it.
  long double largest_cd() const { return m_largest_cd; }
  // The stretches of the chord that no chord member covers
  // (uncovered_stretches, chord_cuts.h). Of the pass frame that create_pass
  // is building they are kept once found, with what the frame was then,
  // and found again when it has changed (uncovered_stretches_found); of any
  // other frame they are found anew.
  std::vector<chord_cut> pass_uncovered_stretches(const structure::system& frame,
                                                  chord_type chord) const;

  // --- analysis -------------------------------------------------------------------
  // Appends the length check of every support, load and advanced spec, in
  // that order, then for a joist that carries its own template a line when
  // the frame is not the joist's (check_template_fits), then (once there
  // are passes) a line for each thing the supports fail to hold
  // (stability.h); an empty text afterwards means the joist can be
  // analysed.
  void validate(std::string& message) const;
  // The first part of validate: the length check of every support, load
  // and advanced spec, in that order (each line "\n  " and its text).
  void check_lengths(std::string& message) const;
  // For a joist that carries its own template (from an archive), appends
  // "\n  " and each of template_fit_faults' lines (template_fit.h): when
  // the frame does not start at x = 0 (within 0.0001"), and when it is not
  // as long as the span and trims or not as deep as the joist:
  //   The joist file's template starts at x = 6"; a joist's frame starts
  //   at its left end, x = 0.
  //   The joist file's template is 12' long and 12" deep; the joist needs
  //   one 30' long (its span and trims) and 12" deep.
  void check_template_fits(std::string& message) const;
  // Creates the output folder when it is missing, runs every advanced
  // spec's before-analysis work, then solves every pass in turn (the count
  // is read again before each pass, since that work may change the list).
  // An exception ends the analysis: the passes solved before it stay solved.
  // An internal check that fails while the passes are solved is reported as
  // the fault of the template they were built from, a folder's file or an
  // archive's (rethrow_template_fault).
  void analyze();
  // Solves a copy of the pass with its checks and puts the solved copy in
  // its place. The solver's log goes to the pass log, "BrindlastSelector.
  // pass.log" in the local application-data folder, rewritten for every
  // pass; a log that cannot be opened is lost silently.
  void analyze_pass(std::shared_ptr<structure::plane_frame>& pass);
  // Solves the pass itself, as analyze_pass solves its copy, with the same
  // log. A support set that cannot hold the joist is refused before the
  // solve, and a frame that the solver finds unstable is reported by the
  // place on the joist where it gives way (stability.h). For a pass that nothing else reads and that is dropped when the
  // solve fails, which would leave it half solved: the concentrated-live-
  // load scan's pass of one position, built for the solve alone.
  void solve_pass(structure::plane_frame& pass);
  // False without passes; otherwise whether no pass holds any failure,
  // reported or not.
  bool no_failures() const;
  // Dumps every pass as an XML document, folder + "/" + pass name + ".in"
  // (or ".out" once solved) + ".xml" (write_pass_document). A file that
  // cannot be written is named and the others are still written; no folder
  // is created.
  void write_passes_xml(const std::string& folder) const;
  // Writes the failure log: the failure list of every pass, each under the
  // heading of its pass name followed by " failures". The file is replaced
  // whole (stdplus/output_file.h): true when it was; otherwise the failure
  // is named, no file is left at the path, and false.
  bool write_failures(const std::string& path) const;
  // Writes the heading and the reported failures of [first, last) to the
  // stream, one line each.
  static void write_failure_list(std::ostream& out, const std::string& heading,
                                 failure_iterator first, failure_iterator last);

  // The main window's commercial-live-load command; does nothing.
  void commercial_live_load() {}

  // --- positions on the joist -----------------------------------------------------
  // Frame x of a position text measured from the end; a text that is not a
  // length raises stdplus::invalid_length_specification naming the field.
  long double position_x(const std::string& position, end_type end,
                         std::string_view field = "Position") const;
  // Frame x of a position; an end other than left or right raises
  // std::runtime_error "position off joist".
  long double position_x_value(long double position, end_type end) const;
  // The position of frame x measured from the end: the way back from
  // position_x_value (x 12.75 of a 12 in trimmed left end is 0.75 from it).
  // An end other than left or right raises std::runtime_error "position off
  // joist".
  long double position_at(long double x, end_type end) const;
  // An area load (psf) as a load per inch of this joist.
  long double psf_to_pli(long double value) const;
  // A line load across the floor (plf) as the load on this joist (lb).
  long double plf_to_lbs(long double value) const;
  // The node of the pass frame where an item at the position acts on the
  // chord: an existing node within the snap distance (the end-section snap
  // near either end of the stock), or within node_merge_distance unless
  // that carries the item onto an end section's limit (12.75" from either
  // end of the stock) or across it, the nearer one where both ends of the
  // member may take it (on a tie the one nearer the end the position is
  // measured from); a node whose plate covers the position when plate_snap
  // is set; else a new node made by splitting the chord member there (and
  // *created set). No chord member is made shorter than
  // node_merge_distance: an item within it of a limit's node acts on its
  // own side, that far from the node (or, where the member is too short
  // for that, at the member's other end). Where a missing member cut the
  // chord, the chord nodes facing the position from either side serve it
  // by the same rule (or their plates).
  // Raises exception_no_member_available when no chord member serves the
  // position, std::runtime_error when the top chord has no node.
  structure::node& chord_node_at(structure::plane_frame& frame, long double position, end_type end,
                                 chord_type chord, bool plate_snap, std::string snap,
                                 bool* created) const;

 private:
  void fire(const notification_callback& callback) const;
  // Called in the handler of exception_no_member_available: rethrows it,
  // or when check_lengths finds items off the joist, raises
  // exception_position_faults with their lines.
  [[noreturn]] void rethrow_as_position_faults() const;
  // "Trim does not add up: the left and right trims must add up to 2\" (the
  // stock length 192\" of J1216 less the span 190\"), not 6\" + 5\" = 11\"":
  // what the trims must add up to, the template's stock length and the span
  // it comes from, and the trims given, in inches.
  std::string trims_do_not_add_up() const;
  // The refusal of a full trim on a span that is no whole number of even
  // feet, with the even spans beside it:
  //   Full-trim applied for non-even span: the span 11' is not a whole
  //   number of even feet, which a full trim needs (10' or 12'); change the
  //   span or remove the full trim.
  std::string full_trim_needs_even_span() const;
  // Raises the error of build_model for a depth between the templates.
  [[noreturn]] void refuse_depth_between_templates(const std::string& folder, long double span,
                                                   bool full) const;

  bool m_embedded_template = false;
  // The template folder's file that the base frame was read from; empty
  // for a built-in template and for an archive's.
  std::string m_template_file;
  std::string m_template_folder;
  std::string m_floor_x;
  std::string m_floor_y;
  long double m_orientation = 0;
  std::uint8_t m_length_flag = 0;
  long double m_perimeter_of_adhesion = 0;
  long double m_shear_stress_allowable = 0;
  long double m_osb_depth = 0;
  long double m_node_depth = 0;
  long double m_web_depth = 0;
  long double m_shear_flow_constant = 0;
  std::string m_depth_text;
  mutable long double m_depth = 0;  // the 12 in rule of depth() stores its answer
  std::string m_span_text;
  long double m_span = 0;
  unsigned m_stock_length = 0;
  std::string m_left_trim_text = "0";
  long double m_left_trim = 0;
  std::string m_right_trim_text = "0";
  long double m_right_trim = 0;
  unsigned m_quantity = 3;
  std::string m_spacing_text = "12\"";
  long double m_spacing = 12.0L;
  std::string m_project;
  std::string m_description;
  std::string m_file_name;
  support_list m_supports;
  load_list m_loads;
  advanced_list m_advanced;
  notification_callback m_on_supports_changed;
  notification_callback m_on_loads_changed;
  notification_callback m_on_advanced_changed;
  long double m_largest_cd = 0;
  // The uncovered stretches of a chord as found, with what they were found
  // on: the pass build (one for every pass create_pass builds) and all of
  // the frame that they depend on, the x and y of every node (which chord a
  // node lies on, and the chord's extent) and both ends of every member
  // (which members are the chord's). Any change of those, however it is
  // made, finds them anew; comparing costs less than finding them.
  struct uncovered_stretches_found {
    unsigned build = 0;
    std::vector<double> node_places;         // x and y of each node, in order
    std::vector<std::uint32_t> member_ends;  // from and to of each member, in order
    std::vector<chord_cut> stretches;
    // Whether they were found in the build on the frame as it stands.
    bool found_on(unsigned pass_build, const structure::system& frame) const;
    // Finds them on the frame in the build, and keeps what they were found on.
    void find(unsigned pass_build, const structure::system& frame, chord_type chord);
  };
  // The pass frame that create_pass is building, while it builds it, the
  // number of builds so far, and the uncovered stretches of its bottom and
  // top chord once found.
  const structure::system* m_pass_in_build = nullptr;
  unsigned m_pass_builds = 0;
  mutable std::array<std::optional<uncovered_stretches_found>, 2> m_uncovered;
  std::unique_ptr<structure::plane_frame> m_base_frame;
  pass_list m_passes;
};

// ceil(x / 24) * 24: the span rounded up to even feet, in inches. A length
// of zero or below (or not a number) gives 0; a length beyond the range of
// unsigned int gives the largest multiple of 24 within it.
unsigned stock_length_of(long double x);

// Whether the folder holds joist templates: its general.ini and at least
// one template file (J*.frame). The folder is a name, never a pattern.
bool folder_holds_templates(const std::string& folder);

// What a refusal of a template folder's file tells the user to do; it
// follows the refusal on a line of its own.
inline constexpr std::string_view template_folder_remedy =
    "Choose another template folder, or the built-in templates, under Options > Change Template Folder.";

// The longest template file and general.ini of a template folder that are
// read, in bytes; a longer one is refused unread, naming its length ("...
// larger than any template file can be", "... template settings file ...").
// The longest built-in template prints to under 200 KB, its general.ini to
// under 1 KB.
inline constexpr unsigned long long max_template_file_size = 16ULL << 20;
inline constexpr unsigned long long max_template_settings_file_size = 1ULL << 20;

// Appends a clone of every load spec of [first, last) to target; no
// callbacks fire.
void clone_loads(load_list::const_iterator first, load_list::const_iterator last,
                 load_list& target);

// Appends the lines of a text file (source_file) or resource
// (source_resource) to the list, empty lines kept.
void read_text_lines(const std::string& name, int source, TStringList& list);

}  // namespace brindlast

#endif
