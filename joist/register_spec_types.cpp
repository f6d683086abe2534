#include "joist/register_spec_types.h"

#include "joist/full_trim.h"

namespace brindlast {

void register_spec_types() { register_full_trim(); }

}  // namespace brindlast
