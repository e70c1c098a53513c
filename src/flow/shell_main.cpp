#include "engine/game_calls.h"
#include "engine/step.h"

namespace vk {

// The mode loop comes with the game flow; until then the top routine only keeps the protocol.
void shell_main() {
  step_begin();
  step_enter(ID_shell_main);
}

}  // namespace vk
