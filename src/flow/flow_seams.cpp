// Empty stand-ins for routines that come with the message windows and the map view; each keeps
// the name and the contract its callers rely on.
#include "flow/flow_seams.h"
#include "engine/step.h"

namespace vk {

// Ends at once; the caller has recorded the message it shows.
void error_window(const char*) {
  step_begin();
  step_enter(ID_error_window);
  step_end();
}

void beep(int) {}

void player_masks_update() {}

}  // namespace vk
