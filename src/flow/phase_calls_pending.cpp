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

void list_menu(int, int) {
  screen_pending(ID_list_menu);
}
void option_menu(int, int) {
  screen_pending(ID_option_menu);
}
void game_option_menu(int, int) {
  screen_pending(ID_game_option_menu);
}
void fillup_menu(int, int) {
  screen_pending(ID_fillup_menu);
}
void qb_logo() {
  screen_pending(ID_qb_logo);
}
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
