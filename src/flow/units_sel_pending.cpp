// The hex pick of the phase shells comes with the real-time phase's command bar; until then it
// ends at once and picks nothing.
#include "engine/step.h"
#include "ui/flow_calls.h"

namespace vk {

int16_t units_sel(int, int) {
  step_begin();
  step_enter(ID_units_sel);
  step_end();
  return -1;
}

}  // namespace vk
