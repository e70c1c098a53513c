// The pick list of a hex and the object windows come with the command screens; until then each
// ends at once and picks nothing.
#include "engine/step.h"
#include "ui/screen_calls.h"

namespace vk {

int16_t picked_kind = 0;
int16_t picked_index = 0;

int16_t point_menu(int, int, int) {
  step_begin();
  step_enter(ID_point_menu);
  step_end();
  return -1;
}

void missail_window(int) {
  step_begin();
  step_enter(ID_missail_window);
  step_end();
}

void town_window(int) {
  step_begin();
  step_enter(ID_town_window);
  step_end();
}

void ufo_window(int) {
  step_begin();
  step_enter(ID_ufo_window);
  step_end();
}

}  // namespace vk
