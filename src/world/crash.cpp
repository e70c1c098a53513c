// The loss of a whole troop in a crash.
#include "engine/step.h"
#include "world/casualties.h"
#include "world/flight.h"
#include "world/mission.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Resume points of crash: the player is told of his own troop's loss first.
enum crash_step : int16_t { CRASH_LOSS = 0, CRASH_REPORT = 1 };
crash_step crash_state = CRASH_LOSS;

}  // namespace

void crash() {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_crash)) crash_state = cur_troop_is_player() ? CRASH_REPORT : CRASH_LOSS;
  if (crash_state == CRASH_REPORT) {
    step_push();
    report(t.x, t.y, KIND_POINT, 0, REPORT_CRASH);
    if (!step_pop()) return;
  }
  for (uint8_t& hp : t.hp) hp = 0;
  troop_loss_count(-1);
  step_end();
}

}  // namespace vk
