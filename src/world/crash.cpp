// The loss of a whole troop in a crash.
#include "engine/step.h"
#include "world/casualties.h"
#include "world/flight.h"
#include "world/presentation.h"
#include "world/world.h"

namespace vk {

namespace {

int16_t crash_state = 0;

}  // namespace

void crash() {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_crash)) crash_state = cur_troop_is_player() ? 1 : 0;
  if (crash_state == 1) {
    step_push();
    report(t.x, t.y, 0, 0, 4);
    if (!step_pop()) return;
  }
  for (uint8_t& hp : t.hp) hp = 0;
  troop_loss_count(-1);
  step_end();
}

}  // namespace vk
