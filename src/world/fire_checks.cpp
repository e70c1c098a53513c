// Whether a troop on its hex is under fire from a hostile base or building.
#include "engine/step.h"
#include "world/combat.h"
#include "world/flight.h"
#include "world/world.h"

namespace vk {

namespace {

int16_t fire_state = 0;

}  // namespace

void base_fire_check() {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_base_fire_check)) {
    fire_state = -1;
    for (int i = 0; i < BASE_COUNT; ++i) {
      const base_rec& b = base_table[i];
      if (b.side == 0 || b.count == 0 || b.x != t.x || b.y != t.y) continue;
      if (side_hostile(b.side, t.side)) fire_state = static_cast<int16_t>(i);
      break;
    }
  }
  if (fire_state >= 0) {
    step_push();
    base_fire(fire_state, -1);
    if (!step_pop()) return;
  }
  step_end();
}

void town_fire_check(int code) {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_town_fire_check)) {
    int c = code & 0x3f;
    fire_state =
        c >= TOWN_CODE_OWNED && side_hostile(town_code_owner(static_cast<uint8_t>(c)), t.side) ? 1
                                                                                               : 0;
  }
  if (fire_state == 1) {
    step_push();
    town_fire(-1);
    if (!step_pop()) return;
  }
  step_end();
}

}  // namespace vk
