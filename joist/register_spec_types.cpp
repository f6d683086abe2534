/*
 * Registers every spec kind with the factory of its family, one call per kind: five supports, four
 * loads, then twelve further kinds, from gussets to the concentrated-live-load setting. Each call
 * goes through the register function that the kind's own header declares.
 */
#include "joist/register_spec_types.h"

#include "joist/CD.h"
#include "joist/advanced_concentrated_live_load.h"
#include "joist/advanced_deflection_criteria.h"
#include "joist/custom_design_consideration.h"
#include "joist/double_member.h"
#include "joist/filename_design_consideration.h"
#include "joist/flip.h"
#include "joist/full_trim.h"
#include "joist/gusset.h"
#include "joist/load_concentrated.h"
#include "joist/load_linearly_variable.h"
#include "joist/load_standard.h"
#include "joist/load_uniform.h"
#include "joist/missing_member.h"
#include "joist/missing_web.h"
#include "joist/multiple_ply.h"
#include "joist/support_custom.h"
#include "joist/support_fixed.h"
#include "joist/support_pin.h"
#include "joist/support_roller.h"
#include "joist/support_simple.h"

namespace brindlast {

void register_spec_types() {
  // The five support kinds come first, from simple to custom.
  register_support_simple();
  register_support_pin();
  register_support_roller();
  register_support_fixed();
  register_support_custom();
  // The four load kinds: standard, uniform, linearly variable and concentrated.
  register_load_standard();
  register_load_uniform();
  register_load_linearly_variable();
  register_load_concentrated();
  // The twelve remaining kinds follow the supports and loads.
  register_gusset();
  register_multiple_ply();
  register_flip();
  register_double_member();
  register_missing_member();
  register_full_trim();
  register_missing_web();
  register_custom_design_consideration();
  register_filename_design_consideration();
  register_CD();
  register_advanced_deflection_criteria();
  register_advanced_concentrated_live_load();
}

}  // namespace brindlast
