#ifndef JOIST_EXCEPTION_POSITION_FAULTS_H
#define JOIST_EXCEPTION_POSITION_FAULTS_H

#include <stdexcept>
#include <string>

namespace brindlast {

// A regeneration that found no chord member for a position while items lie
// off the joist: their validation lines (check_lengths, each "\n  " and its
// text) are the reason, one fault a line without the indent:
//   One or more missing members has a negative position.
// The analysis names them as the validation does, under its heading.
class exception_position_faults : public std::runtime_error {
 public:
  explicit exception_position_faults(const std::string& validation_lines);
};

}  // namespace brindlast

#endif
