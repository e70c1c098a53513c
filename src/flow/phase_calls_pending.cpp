// The command screens and save screens behind the phase command bars come with their own
// screens; until then each ends at once and changes nothing.
#include "engine/step.h"
#include "flow/phase_calls.h"

namespace vk {

namespace {

// A screen that is not there yet ends in the frame it is opened.
void screen_pending(int id) {
  step_begin();
  step_enter(id);
  step_end();
}

}  // namespace

void troop_menuS(int, int) {
  screen_pending(ID_troop_menuS);
}
void troop_menu(int, int) {
  screen_pending(ID_troop_menu);
}
void base_menu(int, int) {
  screen_pending(ID_base_menu);
}
}  // namespace vk
