#ifndef JOIST_ADVANCED_SPEC_H
#define JOIST_ADVANCED_SPEC_H

// The family of advanced modifications: the base that every kind fills in,
// and the factory that makes a modification from its type id. The joist
// keeps its modifications sorted by order() (advanced_order.h) and applies
// them at six stages of every pass.

#include <memory>
#include <string>

#include "analysis/structure_pass_code.h"
#include "stdplus/cloneable.h"
#include "stdplus/factory.h"
#include "stdplus/ptr_vector.h"

namespace stdplus {
class ini_mem;
}
namespace structure {
class plane_frame;
}

namespace brindlast {

class brindlast;
class advanced_spec;

using advanced_list = stdplus::ptr_vector<advanced_spec>;

// The virtual operations keep the family's slot order.
class advanced_spec : public stdplus::cloneable<advanced_spec> {
 public:
  advanced_spec* clone() const override = 0;
  virtual ~advanced_spec();
  // Display name ("Type" column).
  virtual std::string name() const;
  // "Details" column; "n/a" here.
  virtual std::string description() const;
  // Edits the spec (see edit_hooks.h); kinds without properties return
  // true at once.
  virtual bool edit() = 0;
  // Application order: the joist keeps its modifications ascending by it.
  virtual double order() const = 0;
  // Asked by the joist before the spec joins its list [first, last). Throws
  // to refuse it; the single-instance kinds remove the present one of their
  // kind first. Accepts here.
  virtual void on_insert(brindlast& joist, advanced_list::iterator first,
                         advanced_list::iterator last);
  // Runs once before the passes are solved. Does nothing here.
  virtual void before_analysis(brindlast& joist);
  // Runs once at the start of every regeneration. Does nothing here.
  virtual void on_regenerate();
  // Acts on the pass frame at one stage (1 to 6) of building the pass.
  virtual void apply(structure::plane_frame& frame, brindlast& joist,
                     structure::pass_code_type pass_code, int stage) = 0;
  virtual void read(const stdplus::ini_mem& document, const std::string& section) = 0;
  virtual int type_id() const = 0;
  virtual void write(stdplus::ini_mem& document, const std::string& section) const = 0;
  // Appends a line to message when the spec lies beyond the joist.
  virtual void check_length(const brindlast& joist, std::string& message) const = 0;
};

using advanced_spec_factory =
    stdplus::factory<int, advanced_spec, stdplus::factory_default_error_policy<int, advanced_spec>>;

}  // namespace brindlast

// The one factory of advanced modifications, made empty by the first call.
brindlast::advanced_spec_factory& AdvancedSpecFactory();

// A new modification of the kind registered under type_id, with its
// defaults; an unregistered id raises the factory's exception.
std::unique_ptr<brindlast::advanced_spec> CreateAdvancedSpec(
    brindlast::advanced_spec_factory& factory, int type_id);

#endif
