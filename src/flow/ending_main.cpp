#include "engine/step.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"

namespace vk {

// The results browser comes with the end of a map; the tag check on entry is its own already.
// Until then the mode waits for a successor to be asked for.
void ending_main() {
  step_begin();
  if (step_enter(ID_ending_main)) {
    // Entered under another mode's tag: the shell is left idling.
    if (!mode_tag_check("en")) {
      next_mode = MODE_QUIT;
      step_end();
      return;
    }
  }
  if (next_mode != 0) step_end();
}

}  // namespace vk
