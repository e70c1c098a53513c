#include <cstdlib>

#include "engine/step.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"

namespace vk {

// The real-time phase comes with its shell; the tag check on entry is its own already. Until then
// the mode waits for a successor to be asked for.
void vlk_main() {
  step_begin();
  if (step_enter(ID_vlk_main)) {
    // Entered under another mode's tag, the world tables cannot be trusted: end at once.
    if (!mode_tag_check("ml")) std::exit(0);
  }
  if (next_mode != 0) step_end();
}

}  // namespace vk
