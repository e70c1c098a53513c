#include "flow/mode_loop.h"
#include "world/world_seam.h"

namespace vk {

// The world cannot see the mode loop; the mode loop takes the request here.
void mode_request(int16_t mode) {
  next_mode = mode;
}

}  // namespace vk
