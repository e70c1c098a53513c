// Empty stand-ins for routines that come with the message windows and the map view; each keeps
// the name and the contract its callers rely on.
#include "flow/flow_seams.h"
#include "engine/step.h"

namespace vk {

void player_masks_update() {}

}  // namespace vk
