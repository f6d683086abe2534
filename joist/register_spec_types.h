#ifndef JOIST_REGISTER_SPEC_TYPES_H
#define JOIST_REGISTER_SPEC_TYPES_H

namespace brindlast {

// Registers every spec kind of the engine with the factory of its family.
// Called once before the first joist is made (by the program's start-up,
// and by the tests); calling it again changes nothing.
void register_spec_types();

}  // namespace brindlast

#endif
