// What the tick loop asks of the game flow: the next mode to run. Defined by the flow's side of
// the real-time phase.
#pragma once
#include <cstdint>

namespace vk {

// Asks the mode loop for `mode` when the running main ends (3: the planning phase).
void mode_request(int16_t mode);

}  // namespace vk
