// Whether a troop on its hex is under fire from a hostile base or building.
#include "engine/step.h"
#include "world/combat.h"
#include "world/flight.h"
#include "world/mission.h"
#include "world/world.h"

namespace vk {

namespace {

int16_t fire_base = -1;   // the hostile base that fires at the troop, or -1
bool town_fires = false;  // a hostile building fires at the troop

}  // namespace

void base_fire_check() {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_base_fire_check)) {
    fire_base = -1;
    for (int i = 0; i < BASE_COUNT; ++i) {
      const base_rec& b = base_table[i];
      if (b.side == 0 || b.count == 0 || b.x != t.x || b.y != t.y) continue;
      if (side_hostile(b.side, t.side)) fire_base = static_cast<int16_t>(i);
      break;
    }
  }
  if (fire_base >= 0) {
    step_push();
    base_fire(fire_base, -1);
    if (!step_pop()) return;
  }
  step_end();
}

void town_fire_check(int code) {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_town_fire_check)) {
    int c = code & 0x3f;
    town_fires =
        c >= TOWN_CODE_OWNED && side_hostile(town_code_owner(static_cast<uint8_t>(c)), t.side);
  }
  if (town_fires) {
    step_push();
    town_fire(-1);
    if (!step_pop()) return;
  }
  step_end();
}

}  // namespace vk
