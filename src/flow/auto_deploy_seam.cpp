// The automatic deployment comes with the side set-up; until then it deploys nothing and
// succeeds.
#include "engine/step.h"
#include "flow/flow_seams.h"

namespace vk {

int16_t unit_auto_set() {
  step_begin();
  step_enter(ID_unit_auto_set);
  step_end();
  return 0;
}

}  // namespace vk
