#ifndef JOIST_CUSTOM_DESIGN_CONSIDERATION_H
#define JOIST_CUSTOM_DESIGN_CONSIDERATION_H

// A design consideration typed by the user (type id 7): at stage 6 of the
// dl passes it adds "U:" and its text to the report's design
// considerations. A joist may hold several.

#include <string>

#include "joist/advanced_spec.h"

namespace brindlast {

class custom_design_consideration : public advanced_spec {
 public:
  static constexpr int id = 7;

  custom_design_consideration* clone() const override {
    return new custom_design_consideration(*this);
  }
  std::string name() const override;
  // The text.
  std::string description() const override;
  // The input box of the kind (edit_hooks.h): on OK it stores the text
  // entered, an empty one too.
  bool edit() override;
  double order() const override { return 5.0; }
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  // Key message (default empty).
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  void check_length(const brindlast&, std::string&) const override {}

  const std::string& message() const { return m_message; }
  void set_message(const std::string& value) { m_message = value; }

 private:
  std::string m_message;
};

// Registers the kind with the factory of advanced modifications.
void register_custom_design_consideration();

}  // namespace brindlast

#endif
