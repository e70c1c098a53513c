#include "engine/step.h"
#include "world/presentation.h"

namespace vk {

// The toolkit's message windows come with the pop-up stack; until then each ends at once.
void error_window(const char*) {
  step_begin();
  step_enter(ID_error_window);
  step_end();
}

void errors_window(const char*, const char*, const char*) {
  step_begin();
  step_enter(ID_errors_window);
  step_end();
}

int16_t message(const char*, int16_t, int16_t) {
  step_begin();
  step_enter(ID_message);
  step_end();
  return 0;
}

}  // namespace vk
