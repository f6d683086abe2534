#ifndef JOIST_STABILITY_H
#define JOIST_STABILITY_H

// Whether a pass can hold the joist, in the designer's words: the support
// set checked before a pass is solved, and the solver's report of a degree
// of freedom that the frame does not hold, told as a place on the joist.

#include <string>
#include <vector>

namespace structure {
class system;
class unstable_freedom;
}  // namespace structure

namespace brindlast {

class brindlast;

// What the supports of the pass fail to stop, one sentence each, in this
// order: sliding (no support fixes horizontal movement), lifting (none
// fixes vertical movement) and turning. The joist turns unless a support
// fixes rotation, or vertical movement is fixed at two different x, or
// horizontal movement at two different heights. Empty for a set that holds
// the joist as a rigid body; a single fixed support does.
std::vector<std::string> support_set_faults(const structure::system& pass);

// The message of a solve that stopped at a degree of freedom the frame does
// not hold: the chord node by its position on the joist (feet and inches
// from the joist's left end), what it is not held against (or the load it
// cannot carry: a moment where no member resists turning, any load where
// no member meets the node), and the
// modifications that took members from it: each missing member whose
// stretch of its chord takes in the node, each missing web that takes out a
// web of the template ending there.
std::string unstable_joist_message(const brindlast& joist, const structure::system& pass,
                                   const structure::unstable_freedom& error);

}  // namespace brindlast

#endif
