#include "engine/step.h"
#include "engine/utility.h"
#include "world/casualties.h"
#include "world/flight.h"
#include "world/game_loop.h"
#include "world/mission.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Resume points of take_off.
enum take_off_step : int16_t {
  TAKE_OFF_START = 0,   // the troop is put on the runway and its losses rolled
  TAKE_OFF_REPORT = 1,  // the player is told of the planes lost on take-off
  TAKE_OFF_LOSSES = 2,  // the troop turns back for its losses
};

take_off_step take_off_state = TAKE_OFF_START;
int16_t take_off_lost = 0;

// Redeployment: the troop moves into the first free slot of its new airport. False when full.
bool redeploy_slot_take() {
  troop_rec& t = cur_troop;
  if (t.target_kind != KIND_TOWN || !town_index_valid(t.target_b) || !town_index_valid(t.airport))
    return true;
  town_rec& to = town_table[t.target_b];
  town_rec& from = town_table[t.airport];
  if (to.code != from.code) return true;
  int free_slot = -1;
  for (int k = 0; k < 4; ++k) {
    if (to.slots[k] == 0) {
      free_slot = k;
      break;
    }
  }
  if (free_slot < 0) return false;
  to.slots[free_slot] = static_cast<uint8_t>(cur_troop_index + 1);
  for (uint8_t& s : from.slots)
    if (s == cur_troop_index + 1) s = 0;
  t.airport = t.target_b;
  return true;
}

// The troop rises from its airport's hex toward its first destination, and each mission starts
// its own way: an interceptor climbs at full speed, a transfer needs a free slot at its new
// airport. False when the take-off ends here.
bool take_off_start() {
  troop_rec& t = cur_troop;
  const town_rec& port = town_table[t.airport];
  t.x = static_cast<int8_t>(port.x);
  t.y = static_cast<int8_t>(port.y);
  t.alt = ALT_LOW;
  t.flight_state = FLIGHT_TAKEOFF;
  t.speed_mode = SPEED_CRUISE;
  t.mission_state = MSTATE_RUN;
  t.seen = side_bit_both[t.side >= 1 && t.side <= 4 ? t.side : 0];
  t.prev_x = t.prev_y = t.prev2_x = t.prev2_y = COORD_NONE;
  t.phase = PHASE_NONE;
  t.dest_kind = KIND_NONE;
  t.dest_a = t.dest_b = REF_NONE;
  if (troop_dest_choose() == 0) {
    t.line_x = port.x;
    t.line_y = port.y;
  }
  troop_move_wait_set();
  cur_troop_store();
  hex_flags[map_index(t.x, t.y)] |= HEX_TROOP;
  map_hex_refresh(t.x, t.y, REFRESH_TROOP);
  moved_side = static_cast<uint8_t>(t.side);

  switch (mission_of(t)) {
    case mission_kind::intercept: {
      t.dest_kind = t.target_kind;
      t.dest_a = t.target_a;
      t.dest_b = t.target_b;
      t.phase = PHASE_COMBAT;
      t.target_kind = KIND_TOWN;
      t.target_a = REF_INDEXED;
      t.target_b = static_cast<uint8_t>(t.airport);
      t.speed_mode = SPEED_FULL;
      int wait = t.ticks_full + t.climb[0] * 6;
      t.move_wait = static_cast<uint8_t>(wait > 250 ? 250 : wait);
      t.flight_state = FLIGHT_CLIMB;
      if (t.class_flags & PLANE_R) t.alt = ALT_MID;
      break;
    }
    case mission_kind::transfer:
      if (!redeploy_slot_take()) {
        mission_abort();
        return false;
      }
      break;
    case mission_kind::rest:
    case mission_kind::escort: break;
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::defend:
    case mission_kind::patrol:
    case mission_kind::feint:
      t.plan_kind = t.target_kind;
      t.plan_a = t.target_a;
      t.plan_b = t.target_b;
      break;
  }
  return true;
}

void take_off_finish() {
  troop_rec& t = cur_troop;
  if (t.sorties != 9999) ++t.sorties;
  cur_troop_store();
  map_hex_refresh(t.x, t.y, REFRESH_TROOP);
  step_end();
}

}  // namespace

void take_off() {
  step_begin();
  if (step_enter(ID_take_off)) take_off_state = TAKE_OFF_START;
  troop_rec& t = cur_troop;
  if (take_off_state == TAKE_OFF_START) {
    // A troop without a home airport has no runway to leave from.
    if (!town_index_valid(t.airport) || t.side < 1 || t.side > SIDE_COUNT) {
      step_end();
      return;
    }
    if (!take_off_start()) {
      cur_troop_store();
      step_end();
      return;
    }
    int rate = t.accident + (t.fatigue / 10) * 2;
    take_off_lost = 0;
    if (rate != 0 && t.planes > 1) {
      int n = t.planes > TROOP_PLANES_MAX ? TROOP_PLANES_MAX : t.planes;
      for (int i = 1; i < n; ++i) {
        if (rand_range(101) < rate) {
          t.hp[i] = 0;
          ++take_off_lost;
        }
      }
    }
    if (take_off_lost == 0) {
      take_off_finish();
      return;
    }
    take_off_state = t.side == opt_block.player_side ? TAKE_OFF_REPORT : TAKE_OFF_LOSSES;
  }
  if (take_off_state == TAKE_OFF_REPORT) {
    step_push();
    report(t.x, t.y, take_off_lost, 0, REPORT_TAKE_OFF_LOST);
    if (!step_pop()) return;
    take_off_state = TAKE_OFF_LOSSES;
  }
  troop_abort_return();
  take_off_finish();
}

}  // namespace vk
