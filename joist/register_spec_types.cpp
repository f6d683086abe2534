#include "joist/register_spec_types.h"

#include "joist/full_trim.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/support_custom.h"
#include "joist/support_fixed.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist/support_simple.h"

namespace brindlast {

void register_spec_types() {
  register_support_simple();
  register_support_pin();
  register_support_roller();
  register_support_fixed();
  register_support_custom();
  register_load_standard();
  register_load_uniform();
  register_load_linearly_variable();
  register_load_concentrated();
  register_full_trim();
}

}  // namespace brindlast
