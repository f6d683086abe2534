#ifndef JOIST_CHORD_BRACING_H
#define JOIST_CHORD_BRACING_H

// The unbraced length of the chord members of a pass frame in the frame's
// plane. A chord node braces the chord only where something holds it: a
// member other than the chord's own joins it (a web, a post, an end post,
// an end block, an osb member), or a support holds it (any restraint, or a
// squash block of a support on either chord). Between two such nodes the
// chord is one run: it goes on over every frame node that joins only the
// two chord members in line and that nothing holds, and over every node
// the program put in by splitting a chord member (node::made_by_split: for
// a load, a support or the end of a cut), held or not, which keeps the
// run's length. A run ends where a node braces and where the chord ends or
// is cut (no chord member in line beyond).
//
// A run's length is the sum of its panels, a panel being the stretch
// between two frame nodes (not made by a split): the effective length its
// members have when the function is called, which the pass gives them from
// the template member's length (the two parts of a split member keep it,
// and so does a trimmed end member). Every member of the run gets the
// run's length; a run of one panel keeps its members' lengths as they are.

namespace structure {
class system;
}  // namespace structure

namespace brindlast {

// Sets the effective length of every chord member of both chords (the
// chord lines of chord_line.h) to the length of its run, found in one pass
// over the members and one walk along each chord; other members are left
// as they are. The members must hold
// their panels' lengths (system::reset_effective_lengths and
// calculate_member_lengths on the template's frame, before a trim or a
// split): the function is called once on a pass, when the pass's nodes,
// members and supports are final (a second call would add the runs'
// lengths up again).
void set_chord_unbraced_lengths(structure::system& frame);

}  // namespace brindlast

#endif
