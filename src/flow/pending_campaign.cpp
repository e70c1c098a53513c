// The factory designation between campaign maps and the campaign save slots come with their own
// screens; until then each ends at once, the first slot chosen.
#include "engine/step.h"
#include "flow/camp_calls.h"

namespace vk {

int16_t camp_save_menu(int) {
  step_begin();
  step_enter(ID_camp_save_menu);
  step_end();
  return 0;  // the first slot, so a save between maps can be made
}
int16_t plane_next_menu() {
  step_begin();
  step_enter(ID_plane_next_menu);
  step_end();
  return 0;
}

}  // namespace vk
