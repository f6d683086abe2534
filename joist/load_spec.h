#ifndef JOIST_LOAD_SPEC_H
#define JOIST_LOAD_SPEC_H

// The load family: the base that every load kind fills in, and the factory
// that makes a load from its type id.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "analysis/structure_pass_code.h"
#include "stdplus/cloneable.h"
#include "stdplus/factory.h"

namespace stdplus {
class ini_mem;
}
namespace structure {
class plane_frame;
}

namespace brindlast {

class brindlast;

// The virtual operations keep the family's slot order.
class load_spec : public stdplus::cloneable<load_spec> {
 public:
  load_spec* clone() const override = 0;
  virtual ~load_spec();
  // Display name ("Type" column and report).
  virtual std::string name() const;
  // "Position" column.
  virtual std::string location_text() const = 0;
  // "Magnitude" column.
  virtual std::string magnitude_text() const = 0;
  // Edits the spec through its dialog (see edit_hooks.h); show_advanced
  // comes from the settings, rebuild rebuilds the joist from the main
  // window's inputs. True on OK.
  virtual bool edit(bool show_advanced, std::function<void()> rebuild) = 0;
  // Loads the pass frame under the pass code; raises largest_cd where the
  // load is divided by its duration factor.
  virtual void apply(structure::plane_frame& frame, brindlast& joist,
                     structure::pass_code_type pass_code, long double& largest_cd) = 0;
  virtual void read(const stdplus::ini_mem& document, const std::string& section) = 0;
  virtual int type_id() const = 0;
  virtual void write(stdplus::ini_mem& document, const std::string& section) const = 0;
  // Appends a line to message when the spec lies beyond the joist.
  virtual void check_length(const brindlast& joist, std::string& message) const = 0;
  // Whether the load's duration factor differs from 1.0.
  virtual bool temporary() const = 0;
  // Where on the frame the load finds or makes its chord nodes: the frame
  // x of the lower and the upper end of its extent (one x twice for a load
  // at a point); none for a load that makes no node. The joist applies its
  // loads in order of this place, so loads whose ends lie within the snap
  // distance of each other meet at the node the first of them finds or
  // makes, whatever their order in the list.
  virtual std::optional<std::pair<long double, long double>> place(const brindlast& joist) const;
};

using load_spec_factory =
    stdplus::factory<int, load_spec, stdplus::factory_default_error_policy<int, load_spec>>;

}  // namespace brindlast

// The one load factory, made empty by the first call.
brindlast::load_spec_factory& LoadSpecFactory();

// A new load of the kind registered under type_id, with its defaults; an
// unregistered id raises the factory's exception.
std::unique_ptr<brindlast::load_spec> CreateLoadSpec(brindlast::load_spec_factory& factory,
                                                     int type_id);

#endif
