#ifndef JOIST_SUPPORT_SPEC_H
#define JOIST_SUPPORT_SPEC_H

// The support family: the base that every support kind fills in, and the
// factory that makes a support from its type id (the id stored in joist
// files and carried by the main window's add actions).

#include <memory>
#include <string>
#include <vector>

#include "stdplus/cloneable.h"
#include "stdplus/factory.h"

namespace stdplus {
class ini_mem;
}
namespace brindlast {

class brindlast;
class support_positioned;
class support_spec;

// One place where a support holds the pass frame: its frame x and the
// support at one position that holds the frame there (support_positioned::
// apply).
struct support_place {
  long double x;
  support_positioned* support;
  // The support made to stand for part of a spec (the simple pair's pin or
  // roller), which the place owns; null when support is one of the list.
  std::unique_ptr<support_positioned> stand_in;
  // The support of the joist's list that the place stands for (set by the
  // joist, so that an error of the place names it).
  const support_spec* owner = nullptr;
};

// The virtual operations keep the family's slot order.
class support_spec : public stdplus::cloneable<support_spec> {
 public:
  support_spec* clone() const override = 0;
  // Display name ("Type" column and report).
  virtual std::string name() const;
  // "Position" column.
  virtual std::string description() const = 0;
  // "Fix" column.
  virtual std::string restraint_text() const = 0;
  // Edits the support through its dialog (see edit_hooks.h); true on OK.
  virtual bool edit() = 0;
  // Reads the support's keys from its section of a joist file.
  virtual void read(const stdplus::ini_mem& document, const std::string& section) = 0;
  virtual int type_id() const = 0;
  virtual void write(stdplus::ini_mem& document, const std::string& section) const = 0;
  virtual ~support_spec();
  // Appends a line to message when the support lies beyond the joist.
  virtual void check_length(const brindlast& joist, std::string& message) const = 0;
  // Appends the places where the support holds the pass frame, each with
  // the support at one position that holds it there. While a pass is built
  // the joist applies the places of all its supports in order of x (list
  // order where x is equal), so supports within the snap distance of each
  // other meet at the same node whatever their order in the list.
  virtual void places(const brindlast& joist, std::vector<support_place>& out) = 0;
};

using support_spec_factory =
    stdplus::factory<int, support_spec, stdplus::factory_default_error_policy<int, support_spec>>;

}  // namespace brindlast

// The one support factory, made empty by the first call.
brindlast::support_spec_factory& SupportSpecFactory();

// A new support of the kind registered under type_id, with its defaults.
// An unregistered id raises the factory's exception:
//   Unknown object type id (<id>) passed to factory
std::unique_ptr<brindlast::support_spec> CreateSupportSpec(brindlast::support_spec_factory& factory,
                                                           int type_id);

#endif
