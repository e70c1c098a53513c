#include "engine/step.h"
#include "world/presentation.h"

namespace vk {

// The event report pop-up comes with the battle presentation; until then it ends at once.
void report(int16_t, int16_t, int16_t, int16_t, int16_t) {
  step_begin();
  step_enter(ID_report);
  step_end();
}

}  // namespace vk
