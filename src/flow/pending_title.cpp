// The set-up screens and the list thumbnail come with their own screens; until then each screen
// ends in the frame it is opened and reports its set-up done with nothing changed, so that a
// campaign can be started and played through.
#include "engine/step.h"
#include "flow/flow_seams.h"
#include "flow/map_thumbnail.h"

namespace vk {

namespace {

int16_t screen_pending(int id) {
  step_begin();
  step_enter(id);
  step_end();
  return 0;
}

}  // namespace

int16_t plane_set_menu(int) {
  return screen_pending(ID_plane_set_menu);
}
int16_t troop_set_menu(int) {
  return screen_pending(ID_troop_set_menu);
}
int16_t unit_sel_menu(int) {
  return screen_pending(ID_unit_sel_menu);
}

}  // namespace vk
