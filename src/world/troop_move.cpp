#include "engine/step.h"
#include "world/casualties.h"
#include "world/flight.h"
#include "world/game_loop.h"
#include "world/hex.h"
#include "world/missile.h"
#include "world/mission.h"
#include "world/scramble.h"
#include "world/search.h"
#include "world/target_pos.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Resume points of troop_move: one per child it may be waiting on, and the stages of the hex
// step that follow them (numbered after the child they follow).
enum troop_move_step : int16_t {
  MOVE_START = 0,
  MOVE_CRASH = 1,
  MOVE_ARRIVAL = 2,
  MOVE_ABORT_REPORT = 3,
  MOVE_RETURN_REPORT = 4,
  MOVE_TOWN_FIRE = 5,
  MOVE_BASE_FIRE = 6,
  MOVE_AAM = 7,
  MOVE_AGM = 8,
  MOVE_LOSS_CHECK = 103,  // the troop's own checks, once nothing is left to report
  MOVE_SETTLE = 104,      // speed, altitude and the wait for the next hex; ground fire chosen
  MOVE_ALARMS = 105,      // the troop is seen where it flies; its missiles chosen
};

troop_move_step move_state = MOVE_START;
int old_x = 0, old_y = 0;

bool on_dest(int dx, int dy) {
  return cur_troop.x == dx && cur_troop.y == dy;
}

void leg_start_here() {
  cur_troop.line_x = static_cast<uint8_t>(cur_troop.x);
  cur_troop.line_y = static_cast<uint8_t>(cur_troop.y);
}

void finish() {
  cur_troop_store();
  step_end();
}

// One hex along the leg toward (dx, dy); where the straight line is blocked, the neighbour
// closest to the destination. True when the troop moved.
bool hex_step(int dx, int dy) {
  troop_rec& t = cur_troop;
  if (on_dest(dx, dy)) {
    // The trail still shifts; the hex that drops out of it is redrawn.
    int drop_x = t.prev2_x, drop_y = t.prev2_y;
    t.prev2_x = t.prev_x;
    t.prev2_y = t.prev_y;
    t.prev_x = static_cast<uint8_t>(t.x);
    t.prev_y = static_cast<uint8_t>(t.y);
    if (hex_on_map(drop_x, drop_y)) map_hex_refresh(drop_x, drop_y, REFRESH_TROOP);
    return false;
  }
  int nx = t.x, ny = t.y;
  if (hex_line_next(t.line_x, t.line_y, dx, dy, &nx, &ny) != 0) {
    leg_start_here();
    nx = t.x;
    ny = t.y;
    if (hex_line_next(t.line_x, t.line_y, dx, dy, &nx, &ny) != 0) {
      int best = hex_distance(t.x, t.y, static_cast<int16_t>(dx), static_cast<int16_t>(dy));
      nx = t.x;
      ny = t.y;
      for (int k = 0; k < 6; ++k) {
        int cx = t.x + hex_neighbour[t.y & 1][k][0];
        int cy = t.y + hex_neighbour[t.y & 1][k][1];
        if (!hex_on_map(cx, cy)) continue;
        int d = hex_distance(static_cast<int16_t>(cx), static_cast<int16_t>(cy),
                             static_cast<int16_t>(dx), static_cast<int16_t>(dy));
        if (d < best) {
          best = d;
          nx = cx;
          ny = cy;
        }
      }
    }
  }
  if (!hex_on_map(nx, ny) || (nx == t.x && ny == t.y)) return false;
  t.prev2_x = t.prev_x;
  t.prev2_y = t.prev_y;
  t.prev_x = static_cast<uint8_t>(t.x);
  t.prev_y = static_cast<uint8_t>(t.y);
  t.x = static_cast<int8_t>(nx);
  t.y = static_cast<int8_t>(ny);
  cur_troop_store();
  hex_flags_refresh(old_x, old_y, HEX_TROOP);
  hex_flags[map_index(nx, ny)] |= HEX_TROOP;
  moved_side = static_cast<uint8_t>(t.side);
  return true;
}

// A troop must know where it flies before it moves: its destination, a new one, or home. False
// when it has nowhere to go and must crash.
bool dest_ensure() {
  troop_rec& t = cur_troop;
  int dx, dy;
  if (cur_troop_dest_get(&dx, &dy, 0) >= 0) return true;
  if (troop_dest_choose() == 0) leg_start_here();
  if (cur_troop_dest_get(&dx, &dy, 0) >= 0) return true;
  if (troop_send_home(t, home_send::course)) return true;
  if (airport_find_free() == 0) {
    leg_start_here();
    return true;
  }
  return false;
}

// The fuel of one hex, drawn from the drop tanks first: a tank dropped before a fight takes its
// fuel with it.
void fuel_burn() {
  troop_rec& t = cur_troop;
  if (t.speed_mode != SPEED_STOP) {
    int burn = t.speed_mode == SPEED_CRUISE ? t.fuel_cruise : t.fuel_full;
    int from_tanks = burn < t.tank_fuel ? burn : t.tank_fuel;
    t.tank_fuel = static_cast<uint16_t>(t.tank_fuel - from_tanks);
    int rest = burn - from_tanks;
    t.fuel = static_cast<uint16_t>(t.fuel > rest ? t.fuel - rest : 0);
  }
  t.range = troop_range(t);
  if (t.tank_delay != 0 && t.tank_fuel == 0 && !(t.alt_mask & band_bit(ALT_GROUND)))
    t.tank_delay = 0;
}

// On the way, not yet on the destination: each phase has its own reason to change course or give
// up. True when the mission was aborted.
bool under_way_checks() {
  troop_rec& t = cur_troop;
  if (t.phase == PHASE_RETURN) {
    if (t.airport < 0 && airport_find_free() == 0) leg_start_here();
    return false;
  }
  if (t.phase == PHASE_COMBAT) {
    if (chase_check() == 0) troop_dest_choose();
    return false;
  }
  if (t.phase != PHASE_MOVE && t.phase != PHASE_TARGET && t.phase != PHASE_OUT) return false;
  if (mission_check() == 0) {
    leg_start_here();
    return false;
  }
  if ((mission_of(t) == mission_kind::high_bomb || mission_of(t) == mission_kind::bomb) &&
      t.target_kind == KIND_TOWN && t.target_b != REF_NONE &&
      (town_table[t.target_b].owner & TOWN_OUT)) {
    if (bomb_target_retarget() == 0) return false;
    mission_abort();
    return true;
  }
  if (mission_of(t) == mission_kind::low_bomb && t.target_kind == KIND_BASE &&
      t.target_b < BASE_COUNT && base_table[t.target_b].count == 0) {
    mission_abort();
    return true;
  }
  return false;
}

// Fuel, altitude and one hex along the leg; the child that follows in move_state. False when the
// troop landed and the step is over.
bool fly_hex() {
  troop_rec& t = cur_troop;
  old_x = t.x;
  old_y = t.y;
  if ((t.fuel == 0 && t.tank_fuel == 0) || !dest_ensure()) {
    move_state = MOVE_CRASH;
    return true;
  }
  fuel_burn();
  int dx = t.dest_a, dy = t.dest_b;
  int band = target_pos_get(t.dest_kind, &dx, &dy);
  switch (t.flight_state) {
    case FLIGHT_TAKEOFF: t.flight_state = FLIGHT_CLIMB; break;
    case FLIGHT_LANDING:
      if (on_dest(dx, dy)) {
        if (t.airport < 0) {
          move_state = MOVE_CRASH;
          return true;
        }
        int lx = t.x, ly = t.y;
        troop_land();
        map_hex_refresh(lx, ly, REFRESH_TROOP);
        finish();
        return false;
      }
      break;
    case FLIGHT_CLIMB:
      if (band != t.alt) {
        if (t.alt >= ALT_HIGH)
          t.flight_state = FLIGHT_NORMAL;
        else if (t.alt >= 1 && t.climb[t.alt - 1] != 0)
          ++t.alt;
      }
      break;
    case FLIGHT_DESCEND:
      if (t.alt > ALT_LOW) --t.alt;
      break;
    case FLIGHT_GLIDE:
      if (t.alt > 0) --t.alt;
      break;
    default: break;
  }
  bool moved = hex_step(dx, dy);
  if (moved && ((t.seen & player_mask_both) || (opt_block.map_options & MAP_SEARCH_OFF)))
    map_move_refresh(old_x, old_y, t.x, t.y, REFRESH_TROOP, 1);
  if (on_dest(dx, dy))
    move_state = MOVE_ARRIVAL;
  else if (under_way_checks() && cur_troop_is_player())
    move_state = MOVE_ABORT_REPORT;
  else
    move_state = MOVE_LOSS_CHECK;
  return true;
}

// The arrival was handled: a troop that lived through it flies on to its next destination.
// False when it was lost and the step is over.
bool arrival_over(arrival_result r) {
  if (r == ARRIVAL_DONE) {
    if (cur_troop.planes == 0) {
      finish();
      map_hex_refresh(old_x, old_y, REFRESH_TROOP);
      return false;
    }
    troop_dest_choose();
    leg_start_here();
  }
  move_state = MOVE_LOSS_CHECK;
  return true;
}

// A troop lost on the way has nothing more to do; one too damaged, or out of weapons, turns back.
// False when the step is over.
bool return_checks() {
  troop_rec& t = cur_troop;
  if (t.planes == 0) {
    finish();
    return false;
  }
  move_state = MOVE_SETTLE;
  if (t.phase != PHASE_RETURN) {
    if (troop_return_check(t) != return_reason::none) {
      mission_abort();
      if (cur_troop_is_player()) move_state = MOVE_RETURN_REPORT;
    } else if (weapons_check() != 0) {
      mission_abort();
      t.mission_state = MSTATE_DONE;
    }
  }
  return true;
}

// The troop is seen by its own side, takes the speed and height of its new course, and waits for
// its next hex. Only a low or middle flyer in clear sky is in reach of the guns under it.
void flight_settle() {
  troop_rec& t = cur_troop;
  t.seen = static_cast<uint8_t>(t.seen | side_bit_both[t.side >= 1 && t.side <= 4 ? t.side : 0]);
  troop_speed_alt_set();
  troop_move_wait_set();
  move_state = MOVE_ALARMS;
  int here = map_index(t.x, t.y);
  if ((t.alt == ALT_LOW || t.alt == ALT_MID) && t.planes > 0 && hex_on_map(t.x, t.y) &&
      !(hex_flags[here] & HEX_CLOUD)) {
    int code = terrain_map[here] & 0x3f;
    if (code >= TOWN_CODE_OWNED)
      move_state = MOVE_TOWN_FIRE;
    else if (hex_flags[here] & HEX_BASE)
      move_state = MOVE_BASE_FIRE;
  }
}

// Hostile interceptors in reach are alerted and hostile bases take aim at the troop where it now
// flies; a troop with missiles then fires them at what it fights or bombs. False when the step is
// over.
bool alarms_raise() {
  troop_rec& t = cur_troop;
  cur_troop_store();
  flyer_alarms_raise(t.x, t.y, t.side, t.alt, KIND_TROOP, cur_troop_index);
  if (t.max_range == 0) {
    finish();
    return false;
  }
  if (t.phase == PHASE_COMBAT) {
    move_state = MOVE_AAM;
  } else if (t.phase == PHASE_TARGET && mission_info(mission_of(t)).raid) {
    move_state = MOVE_AGM;
  } else {
    finish();
    return false;
  }
  return true;
}

}  // namespace

void troop_move() {
  step_begin();
  if (step_enter(ID_troop_move)) move_state = MOVE_START;
  troop_rec& t = cur_troop;
  if (move_state == MOVE_START && !fly_hex()) return;
  if (move_state == MOVE_CRASH) {
    step_push();
    crash();
    if (!step_pop()) return;
    // The crash ends the step that found it: the troop is gone.
    finish();
    return;
  }
  if (move_state == MOVE_ARRIVAL) {
    step_push();
    arrival_result r = move_point_end();
    if (!step_pop()) return;
    if (!arrival_over(r)) return;
  }
  if (move_state == MOVE_ABORT_REPORT) {
    step_push();
    report(t.x, t.y, KIND_POINT, 0, REPORT_ABORT);
    if (!step_pop()) return;
    move_state = MOVE_LOSS_CHECK;
  }
  if (move_state == MOVE_LOSS_CHECK && !return_checks()) return;
  if (move_state == MOVE_RETURN_REPORT) {
    step_push();
    report(t.x, t.y, KIND_POINT, 0, REPORT_ABORT);
    if (!step_pop()) return;
    move_state = MOVE_SETTLE;
  }
  if (move_state == MOVE_SETTLE) flight_settle();
  if (move_state == MOVE_TOWN_FIRE || move_state == MOVE_BASE_FIRE) {
    step_push();
    if (move_state == MOVE_TOWN_FIRE)
      town_fire_check(terrain_map[map_index(t.x, t.y)] & 0x3f);
    else
      base_fire_check();
    if (!step_pop()) return;
    if (t.planes == 0) {
      finish();
      map_hex_refresh(old_x, old_y, REFRESH_TROOP);
      return;
    }
    move_state = MOVE_ALARMS;
  }
  if (move_state == MOVE_ALARMS && !alarms_raise()) return;
  if (move_state == MOVE_AAM || move_state == MOVE_AGM) {
    step_push();
    unit_missail_shoot(move_state == MOVE_AAM ? 1 : 3);
    if (!step_pop()) return;
    // Only a salvo that actually left completes the mission.
    if (move_state == MOVE_AGM && missile_launched) {
      t.mission_state = MSTATE_DONE;
      t.target_kind = KIND_NONE;
      t.target_a = t.target_b = REF_NONE;
      t.dest_kind = KIND_NONE;
      t.dest_a = t.dest_b = REF_NONE;
    }
    finish();
  }
}

}  // namespace vk
