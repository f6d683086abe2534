#ifndef JOIST_MISSING_WEB_H
#define JOIST_MISSING_WEB_H

// The missing web (type id 6, shown as "Missing Member"): web members cut
// on site. At stage 2 of every pass it removes the webs whose horizontal
// extent touches the stretch between two positions measured from one end
// (missing_web_aux.h); it makes no nodes. A joist may hold several.

#include <string>

#include "joist/advanced_spec.h"
#include "joist/end_type.h"

namespace brindlast {

class missing_web : public advanced_spec {
 public:
  static constexpr int id = 6;

  missing_web* clone() const override { return new missing_web(*this); }
  std::string name() const override;
  // From " to " To.
  std::string description() const override;
  // The dialog of the kind (edit_hooks.h).
  bool edit() override;
  double order() const override { return 3.0; }
  // Stage 2.
  void apply(structure::plane_frame& frame, brindlast& joist, structure::pass_code_type pass_code,
             int stage) override;
  // Keys From, To (default empty) and End (default 0).
  void read(const stdplus::ini_mem& document, const std::string& section) override;
  int type_id() const override { return id; }
  void write(stdplus::ini_mem& document, const std::string& section) const override;
  // "\n  One or more missing webs extends beyond the length of the joist."
  // when From or To is greater than the span, then "\n  One or more
  // missing webs has a negative position." when one is below 0.
  void check_length(const brindlast& joist, std::string& message) const override;

  const std::string& from() const { return m_from; }
  void set_from(const std::string& value) { m_from = value; }
  const std::string& to() const { return m_to; }
  void set_to(const std::string& value) { m_to = value; }
  end_type end() const { return m_end; }
  void set_end(end_type value) { m_end = value; }

 private:
  std::string m_from;
  std::string m_to;
  // The first item of the dialog's list.
  end_type m_end = end_type::left;
};

// Registers the kind with the factory of advanced modifications.
void register_missing_web();

}  // namespace brindlast

#endif
