// The factory designation between campaign maps comes with the set-up screens; until then it
// ends at once with nothing changed.
#include "engine/step.h"
#include "flow/camp_calls.h"

namespace vk {

int16_t plane_next_menu() {
  step_begin();
  step_enter(ID_plane_next_menu);
  step_end();
  return 0;
}

}  // namespace vk
