// Routines of the title and new-game screens that the set-up screens call, empty until those
// screens land: the EXIT pop-up cancels at once, and the scenario's preset types are kept here.
#include "engine/step.h"
#include "flow/setup_menus.h"

namespace vk {

uint8_t preset_types[PRESET_TYPES];

int16_t static_exit_menu() {
  step_begin();
  step_enter(ID_static_exit_menu);
  step_end();
  return -1;
}

}  // namespace vk
