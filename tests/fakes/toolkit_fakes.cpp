// The toolkit's message windows that the world calls: each ends at once, as when the wait runs
// out.
#include "fakes.h"
#include "world/world_seam.h"

namespace vk {

void error_window(const char*) {
  fakes::step_routine_done(ID_error_window);
}

void errors_window(const char*, const char*, const char*) {
  fakes::step_routine_done(ID_errors_window);
}

int16_t message(const char*, int16_t, int16_t) {
  fakes::step_routine_done(ID_message);
  return 0;
}

}  // namespace vk
