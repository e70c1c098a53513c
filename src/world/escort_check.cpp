// Before a fight with an enemy troop: its escort, if one flies with it, is fought first.
#include "engine/step.h"
#include "world/combat.h"
#include "world/mission.h"
#include "world/world.h"

namespace vk {

namespace {

// Resume points of escort_check.
enum escort_step : int16_t { ESCORT_FIND = 0, ESCORT_FIGHT = 1 };
// Kept between steps because fighting may take several steps; escort_enemy holds the original
// target so it can be put back afterwards.
escort_step escort_state = ESCORT_FIND;
uint8_t escort_enemy = TROOP_NONE;

}  // namespace

void escort_check() {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_escort_check)) {
    escort_state = ESCORT_FIND;
    escort_enemy = t.dest_b;
  }
  if (escort_state == ESCORT_FIND) {
    uint8_t escort = TROOP_NONE;
    if (escort_enemy < TROOP_COUNT) {
      const troop_rec& e = troop_table[escort_enemy];
      // Takes the first troop in table order that belongs to the enemy's side, has planes, is
      // airborne, is on the enemy's hex, and is on an escort mission whose target is this enemy.
      for (int i = 0; i < TROOP_COUNT; ++i) {
        const troop_rec& c = troop_table[i];
        if (c.side == 0 || c.planes == 0 || c.side != e.side || c.alt <= 0) continue;
        if (c.x != e.x || c.y != e.y || mission_of(c) != mission_kind::escort) continue;
        if (c.target_kind != KIND_TROOP || c.target_b != escort_enemy) continue;
        escort = static_cast<uint8_t>(i);
        break;
      }
    }
    t.dest_kind = KIND_TROOP;
    t.dest_a = REF_INDEXED;
    t.dest_b = escort;
    // Set after the search, so later steps skip it and do not change dest_b while the fight is
    // running.
    escort_state = ESCORT_FIGHT;
  }
  step_push();
  fighting();
  if (!step_pop()) return;
  // Puts back the escorted troop as the destination, so the caller's fight with it follows.
  t.dest_kind = KIND_TROOP;
  t.dest_a = REF_INDEXED;
  t.dest_b = escort_enemy;
  step_end();
}

}  // namespace vk
