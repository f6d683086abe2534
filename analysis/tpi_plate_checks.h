#ifndef ANALYSIS_TPI_PLATE_CHECKS_H
#define ANALYSIS_TPI_PLATE_CHECKS_H

// The truss-plate and splice-plate checks of ANSI/TPI 1, shared by the
// editions of the check. At each node with a plate_tpi95 it compares the
// axial force of every gripped web or post with the teeth embedded in that
// member (web embedment), the resultant of those forces with the teeth in
// the chord (chord embedment), their horizontal sum with the plate's shear
// resistance and the sum of their tensile vertical components with its
// tension resistance. At each node with a splice_plate_tpi95, in passes
// that ask for it, it compares the axial force and end moment of each member
// end there with the splice plate's tension capacity. Ratios are written
// into the plates and the largest of each kind is kept for the report. A
// ratio above 1.0 (rounded to the hundredth) is a failure: a truss-plate one
// in strength passes only, a splice-plate one in every pass that checks
// splices. A conformance line closes the run. A plate that grips a member
// not at its node is a fault of the frame the check was given: it raises
// stdplus::runtime_check_failure "Error analyzing plate: member 44 does not
// frame into node 5".

#include <string>

#include "analysis/structure_property.h"

namespace structure {

// Whether the checks read a member plate of a member of the category: a
// post's, and a web's (a category that holds "web" and is not exactly
// "chord"). Of any other member plate they read nothing (it adds nothing
// to the plate's sums), and of any member plate with no embedment area.
inline bool plate_checks_read(const std::string& category) {
  return category != "chord" && (category == "post" || category.find("web") != std::string::npos);
}

class system;
class node;
class member;
class plate_tpi95;
class splice_plate_tpi95;
class member_plate;

// The fields and the run of the checks; each edition's check class derives
// from it beside structure::post_processor and runs it with its edition.
class tpi_plate_checks {
 public:
  // What one edition of the check does differently.
  struct edition {
    // Source name under which the consistency checks report.
    const char* source;
    // Whether the plywood gusset bonus adds to the chord embedment area.
    bool gusset_bonus;
    const char* conforms_line;
    const char* does_not_conform_line;
  };

  // The largest ratios of the run with their nodes (and the web member),
  // -1 until recorded; setters for results that come from elsewhere (a
  // report built from stored results, tests).
  STRUCTURE_PROPERTY(long double, max_chord_embedment_ratio)
  STRUCTURE_PROPERTY(int, max_chord_embedment_ratio_node)
  STRUCTURE_PROPERTY(long double, max_web_embedment_ratio)
  STRUCTURE_PROPERTY(int, max_web_embedment_ratio_node)
  STRUCTURE_PROPERTY(int, max_web_embedment_ratio_member)
  STRUCTURE_PROPERTY(long double, max_shear_ratio)
  STRUCTURE_PROPERTY(int, max_shear_ratio_node)
  STRUCTURE_PROPERTY(long double, max_tension_ratio)
  STRUCTURE_PROPERTY(int, max_tension_ratio_node)
  STRUCTURE_PROPERTY(long double, max_bottom_splice_ratio)
  STRUCTURE_PROPERTY(int, max_bottom_splice_ratio_node)
  STRUCTURE_PROPERTY(long double, max_top_splice_ratio)
  STRUCTURE_PROPERTY(int, max_top_splice_ratio_node)

  // False once any failure has been recorded.
  bool conforms() const noexcept { return m_conforms; }
  bool conformance_line() const noexcept { return m_conformance_line; }

  // The same results under the names that the printed report uses.
  int max_chord_embedment_node() const noexcept { return m_max_chord_embedment_ratio_node; }
  int max_web_embedment_node() const noexcept { return m_max_web_embedment_ratio_node; }
  int max_web_embedment_member() const noexcept { return m_max_web_embedment_ratio_member; }
  int max_shear_node() const noexcept { return m_max_shear_ratio_node; }
  int max_tension_node() const noexcept { return m_max_tension_ratio_node; }
  long double max_splice_bottom_ratio() const noexcept { return m_max_bottom_splice_ratio; }
  int max_splice_bottom_node() const noexcept { return m_max_bottom_splice_ratio_node; }
  long double max_splice_top_ratio() const noexcept { return m_max_top_splice_ratio; }
  int max_splice_top_node() const noexcept { return m_max_top_splice_ratio_node; }

 protected:
  // The flag asks for the line that the product application conforms.
  explicit tpi_plate_checks(bool conformance_line) noexcept
      : m_conformance_line(conformance_line) {}
  tpi_plate_checks(const tpi_plate_checks&) = default;
  tpi_plate_checks& operator=(const tpi_plate_checks&) = default;
  ~tpi_plate_checks() = default;

  // Judges every plate and splice plate of the solved system. The system
  // must be a plane frame (std::bad_cast otherwise).
  void run(structure::system& the_system, const edition& the_edition);

 private:
  void check_plate(node& the_node, const edition& the_edition);
  void check_web(member_plate& the_member_plate, const edition& the_edition);
  void check_chord(const edition& the_edition);
  void check_shear();
  void check_tension(const edition& the_edition);
  void check_splice(node& the_node);
  void check_splice_end(splice_plate_tpi95& the_splice_plate, const node& the_node,
                        const member& the_member, double P, double Mo, bool left_side);
  void record_plate_failure(long double ratio, const char* what);

  // Set while a run is under way; not owned.
  structure::system* m_system = nullptr;
  structure::node* m_node = nullptr;
  structure::plate_tpi95* m_plate = nullptr;
  bool m_post_in_compression = false;
  bool m_web_at_plate = false;
  long double m_max_chord_embedment_ratio = -1.0L;
  int m_max_chord_embedment_ratio_node = -1;
  long double m_max_web_embedment_ratio = -1.0L;
  int m_max_web_embedment_ratio_node = -1;
  int m_max_web_embedment_ratio_member = -1;
  long double m_max_shear_ratio = -1.0L;
  int m_max_shear_ratio_node = -1;
  long double m_max_tension_ratio = -1.0L;
  int m_max_tension_ratio_node = -1;
  long double m_max_bottom_splice_ratio = -1.0L;
  int m_max_bottom_splice_ratio_node = -1;
  long double m_max_top_splice_ratio = -1.0L;
  int m_max_top_splice_ratio_node = -1;
  // Force sums over the current plate's checked members.
  double m_ysum = 0.0;
  double m_xsum = 0.0;
  double m_tsum = 0.0;
  bool m_conforms = true;
  bool m_conformance_line;
};

}  // namespace structure

#endif
