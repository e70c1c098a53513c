#include "engine/step.h"
#include "world/presentation.h"

namespace vk {

// The development-complete window comes with the toolkit's data windows; until then it ends at
// once.
void quantity_ok(int16_t) {
  step_begin();
  step_enter(ID_quantity_ok);
  step_end();
}

}  // namespace vk
