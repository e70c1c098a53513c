// The set-up screens, the side clearing and the campaign save slots come with their own work;
// until then each ends at once and leaves the army as it is.
#include "engine/step.h"
#include "flow/camp_calls.h"

namespace vk {

namespace {

int16_t screen_done(int id) {
  step_begin();
  step_enter(id);
  step_end();
  return 0;
}

}  // namespace

int16_t camp_save_menu(int) {
  step_begin();
  step_enter(ID_camp_save_menu);
  step_end();
  return 0;  // the first slot, so a save between maps can be made
}
int16_t plane_set_menu(int) {
  return screen_done(ID_plane_set_menu);
}
int16_t plane_next_menu() {
  return screen_done(ID_plane_next_menu);
}
int16_t troop_set_menu(int) {
  return screen_done(ID_troop_set_menu);
}
int16_t unit_sel_menu(int) {
  return screen_done(ID_unit_sel_menu);
}
void side_clear() {}
void side_bases_remove(int) {}

}  // namespace vk
