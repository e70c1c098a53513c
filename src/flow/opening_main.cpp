#include "engine/step.h"
#include "flow/mains.h"
#include "flow/mode_loop.h"
#include "flow/option_block.h"
#include "flow/option_file.h"

namespace vk {

// The opening pictures and the rest of the data check come with the opening screen; the option
// file and the developer marker are read here already, so the settings reach every later mode.
// Until then the opening waits for a successor to be asked for.
void opening_main() {
  step_begin();
  if (step_enter(ID_opening_main)) {
    opt_block.era = 0;
    option_file_read();
    dev_marker_check();
  }
  if (next_mode != 0) step_end();
}

}  // namespace vk
