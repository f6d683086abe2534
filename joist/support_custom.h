#ifndef JOIST_SUPPORT_CUSTOM_H
#define JOIST_SUPPORT_CUSTOM_H

// A support whose three restraints the user chooses.

#include "joist/support_positioned.h"

namespace brindlast {

class support_custom : public support_positioned {
 public:
  static constexpr int id = 4;

  support_custom* clone() const override { return new support_custom(*this); }
  std::string name() const override;
  // The names of the restraints set, in alphabetical order ("horizontal",
  // "rotation", "vertical"), joined by ", "; empty when none is set.
  std::string restraint_text() const override;
  int type_id() const override { return id; }
  // As every positioned support; a support that fixes nothing carries
  // nothing and is refused (a file can hold one):
  //   The custom support "<description>" fixes nothing: ...
  void apply(structure::plane_frame& frame, brindlast& joist) override;
  // The base's keys, then FixHorizontal, FixVertical, FixRotation.
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  void write(stdplus::ini_mem& document, const std::string& section) const override;

  bool fix_horizontal() const override { return m_fix_horizontal; }
  bool fix_vertical() const override { return m_fix_vertical; }
  bool fix_rotation() const override { return m_fix_rotation; }
  void set_fix_horizontal(bool value) { m_fix_horizontal = value; }
  void set_fix_vertical(bool value) { m_fix_vertical = value; }
  void set_fix_rotation(bool value) { m_fix_rotation = value; }

 private:
  bool m_fix_horizontal = false;
  bool m_fix_vertical = false;
  bool m_fix_rotation = false;
};

// Registers the kind with the support factory under its id.
void register_support_custom();

}  // namespace brindlast

#endif
