// The campaign starts come with their own screens;
// until then each screen ends in the frame it is opened and reports the set-up abandoned.
#include "engine/step.h"
#include "flow/flow_seams.h"

namespace vk {

namespace {

int16_t screen_pending(int id) {
  step_begin();
  step_enter(id);
  step_end();
  return -1;
}

}  // namespace

int16_t campaign_init(int) {
  return screen_pending(ID_campaign_init);
}
int16_t campaign_next(int, int) {
  return screen_pending(ID_campaign_next);
}

}  // namespace vk
