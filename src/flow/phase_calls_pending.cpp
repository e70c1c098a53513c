// The command screens and save screens behind the phase command bars come with their own
// screens; until then each ends at once and changes nothing.
#include "engine/step.h"
#include "flow/phase_calls.h"
#include "world/options.h"

namespace vk {

namespace {

// A screen that is not there yet ends in the frame it is opened.
void screen_pending(int id) {
  step_begin();
  step_enter(id);
  step_end();
}

}  // namespace

int16_t drive_select(int, int) {
  return opt_block.map_drive;
}
int16_t map_save(int) {
  screen_pending(ID_map_save);
  return -1;
}
int16_t camp_map_save(int) {
  screen_pending(ID_camp_map_save);
  return -1;
}

}  // namespace vk
