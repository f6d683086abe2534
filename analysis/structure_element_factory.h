#ifndef ANALYSIS_STRUCTURE_ELEMENT_FACTORY_H
#define ANALYSIS_STRUCTURE_ELEMENT_FACTORY_H

// The element factory: makes a new, default-constructed model object from
// an XML element name. The reader of model documents asks it for one object
// per tag; an unregistered tag raises
// stdplus::factory_default_error_policy<structure::element>::exception, whose
// text is: Unknown object type id ("<tag>") passed to factory.

#include <string>

#include "analysis/structure_element.h"
#include "stdplus/factory.h"

namespace structure {

using element_factory_type =
    stdplus::factory<std::string, element, stdplus::factory_default_error_policy<element>>;

}  // namespace structure

// The one factory of the process, filled on the first call.
structure::element_factory_type& element_factory();

#endif
