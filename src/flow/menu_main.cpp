#include "engine/step.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"

namespace vk {

// The title menus come with the scenario set-up; until then the mode waits for a successor to be
// asked for.
void menu_main() {
  step_begin();
  step_enter(ID_menu_main);
  if (next_mode != 0) step_end();
}

}  // namespace vk
