// What happens when a troop reaches its destination: the strike, the fight, the passed waypoint,
// the landing; and its loss in a crash.
#include "engine/step.h"
#include "world/casualties.h"
#include "world/combat.h"
#include "world/flight.h"
#include "world/mission.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Resume points of move_point_end.
enum : int16_t {
  // MPE_START reads the troop's phase and mission and either finishes at once or picks a later
  // state. Each later state runs one nested step and is entered again until that step completes.
  MPE_START = 0,
  MPE_BOMBING = 1,
  MPE_ATTACKING = 2,
  MPE_SALVO_FIGHT = 3,
  MPE_ESCORTS = 4,
  MPE_FIGHT = 5,
  MPE_RESULT_REPORT = 6,
};

// Kept at file scope so that a call which returns early, while a nested step is unfinished,
// resumes in the same state on its next call. step_enter resets it only on a fresh entry.
int16_t mpe_state = MPE_START;
// Reset to MSTATE_DONE at each start; the outcome of the strike lowers it to abort or failed.
int16_t mpe_result = 3;  // the mission state the arrival at the target ends in
// Kept apart from t.phase, which the mission handling can change, so that fight_done still knows
// whether the troop arrived at its target.
int16_t mpe_phase = 0;   // the phase the troop arrived in
int16_t escort_state = 0;
// The troop that was the destination when escort_check began. dest_b is pointed back at it after
// the escort fight.
uint8_t escort_enemy = 255;
int16_t crash_state = 0;
// Shared by base_fire_check, where it holds the index of the firing base or -1, and
// town_fire_check, where 1 means the building fires. Each sets it on its fresh entry.
int16_t fire_state = 0;

// Each exit that finishes move_point_end closes the step here. The -2 results of the helpers never
// reach this point; they only move mpe_state on.
int mpe_return(int r) {
  step_end();
  return r;
}

// Marks as passed, by setting the top bit of the x byte, each of the eight route entries from
// first that equals the troop's hex. PHASE_OUT checks entries 0..7 and PHASE_HOME checks 8..15. A
// marked entry no longer equals any map column, so it is never matched again.
void waypoints_pass(int first) {
  troop_rec& t = cur_troop;
  for (int i = first; i < first + 8; ++i)
    if (t.route[i][0] == static_cast<uint8_t>(t.x) && t.route[i][1] == static_cast<uint8_t>(t.y))
      t.route[i][0] |= 0x80;
}

// The arrival at the target is over: the mission ends in state mpe_result.
int target_done() {
  troop_rec& t = cur_troop;
  t.target_kind = t.target_a = t.target_b = 255;
  t.mission_state = static_cast<uint8_t>(mpe_result);
  dest_clear();
  return mpe_return(0);
}

int result_report_or_done() {
  // A report comes first only for a player's troop whose strike aborted or failed. -2 sends the
  // caller on to MPE_RESULT_REPORT, which then finishes through target_done.
  if (cur_troop_is_player() && (mpe_result == MSTATE_ABORT || mpe_result == MSTATE_FAILED)) {
    mpe_state = MPE_RESULT_REPORT;
    return -2;
  }
  return target_done();
}

// After a fight in phase 2 (intercept) or phase 3.
int fight_done() {
  troop_rec& t = cur_troop;
  // An arrival at the target ends the mission through the report path. A fight on the way only
  // clears the destination, except that an intercept then counts as done.
  if (mpe_phase == PHASE_TARGET) {
    dest_clear();
    return result_report_or_done();
  }
  if (t.mission == MISSION_INTERCEPT) {
    t.target_kind = t.target_a = t.target_b = 255;
    t.mission_state = MSTATE_DONE;
  }
  dest_clear();
  return mpe_return(0);
}

// A fight against the destination: a salvo, or a troop with its escorts first.
int fight_begin() {
  troop_rec& t = cur_troop;
  // -2 means a later state of move_point_end runs the fight. Any other destination kind has
  // nothing to fight and ends at once.
  if (t.dest_kind == KIND_MISSILE) {
    mpe_state = MPE_SALVO_FIGHT;
    return -2;
  }
  if (t.dest_kind == KIND_TROOP) {
    mpe_state = MPE_ESCORTS;
    return -2;
  }
  return fight_done();
}

}  // namespace

int move_point_end() {
  step_begin();
  // A fresh entry starts over. A resumed call keeps mpe_state and skips the dispatch below.
  if (step_enter(ID_move_point_end)) mpe_state = MPE_START;
  troop_rec& t = cur_troop;
  if (mpe_state == MPE_START) {
    mpe_phase = t.phase;
    mpe_result = MSTATE_DONE;
    int r = -2;
    switch (t.phase) {
      case PHASE_RETURN:
        t.flight_state = FLIGHT_LANDING;
        dest_clear();
        return mpe_return(0);
      case PHASE_TARGET:
        switch (t.mission) {
          case MISSION_HIGH_BOMB:
          case MISSION_BOMB: mpe_state = MPE_BOMBING; break;
          case MISSION_LOW_BOMB: mpe_state = MPE_ATTACKING; break;
          case MISSION_ESCORT:
            // The escort carries on while escort_target_check and troop_return_check both give 0.
            // A non-zero result from either one ends the mission.
            if (escort_target_check() == 0 && troop_return_check() == 0) return mpe_return(0);
            r = result_report_or_done();
            break;
          case MISSION_INTERCEPT:
            // When dest_band_change gives more than 1, the step closes with -1 and no fight takes
            // place.
            if (dest_band_change() > 1) return mpe_return(-1);
            r = fight_begin();
            break;
          case MISSION_DEFEND:
            if (troop_return_check() == 0) return mpe_return(0);
            r = result_report_or_done();
            break;
          // A transfer switches to landing and to the return phase before its mission ends.
          case MISSION_TRANSFER:
            t.flight_state = FLIGHT_LANDING;
            t.phase = PHASE_RETURN;
            r = result_report_or_done();
            break;
          default: r = result_report_or_done(); break;
        }
        // -2 means a later state of this function carries on; any other value is the final result.
        if (r != -2) return r;
        break;
      case PHASE_COMBAT:
        if (dest_band_change() > 1) return mpe_return(-1);
        r = fight_begin();
        if (r != -2) return r;
        break;
      case PHASE_OUT:
        waypoints_pass(0);
        dest_clear();
        return mpe_return(0);
      case PHASE_HOME:
        waypoints_pass(8);
        dest_clear();
        return mpe_return(0);
      default: dest_clear(); return mpe_return(0);
    }
  }
  switch (mpe_state) {
    case MPE_BOMBING: {
      step_push();
      int r = bombing();
      // An unfinished bombing returns -1 now. The next call resumes here because mpe_state is
      // still MPE_BOMBING.
      if (!step_pop()) return -1;
      // A result of 1 from bombing aborts the mission. A result of 2 first tries a new target:
      // when bomb_target_retarget gives 0 the troop goes on with -1, and only a non-zero result
      // makes the mission fail.
      if (r == 1) {
        mpe_result = MSTATE_ABORT;
      } else if (r == 2) {
        if (bomb_target_retarget() == 0) return mpe_return(-1);
        mpe_result = MSTATE_FAILED;
      }
      int d = result_report_or_done();
      if (d != -2) return d;
      break;
    }
    case MPE_ATTACKING: {
      step_push();
      int r = attacking();
      if (!step_pop()) return -1;
      if (r == 1) mpe_result = MSTATE_ABORT;
      if (r == 2) mpe_result = MSTATE_FAILED;
      int d = result_report_or_done();
      if (d != -2) return d;
      break;
    }
    case MPE_SALVO_FIGHT:
      step_push();
      fight_to_missail();
      if (!step_pop()) return -1;
      return fight_done();
    case MPE_ESCORTS:
      step_push();
      escort_check();
      if (!step_pop()) return -1;
      // The escorts may have shot down every plane of the troop; then nothing is left to fight the
      // destination with.
      if (t.planes == 0) return fight_done();
      mpe_state = MPE_FIGHT;
      // mpe_state is set before the fall so that a resumed call lands in MPE_FIGHT; without a
      // pause, the main fight starts in this same call.
      [[fallthrough]];
    case MPE_FIGHT:
      step_push();
      fighting();
      if (!step_pop()) return -1;
      return fight_done();
    default: break;
  }
  if (mpe_state == MPE_RESULT_REPORT) {
    step_push();
    // Report code 2 is for an aborted strike and 10 for a failed one. No other mission state
    // reaches this state.
    report(t.x, t.y, 0, 0, mpe_result == MSTATE_ABORT ? 2 : 10);
    if (!step_pop()) return -1;
    return target_done();
  }
  return -1;
}

// Fights an escort of the destination troop before the troop itself. dest_b points at the first
// matching escort, or at 255 when none is found, while fighting runs. Afterwards dest_b is pointed
// back at the original enemy, ready for MPE_FIGHT in move_point_end.
void escort_check() {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_escort_check)) {
    escort_state = 0;
    escort_enemy = t.dest_b;
  }
  if (escort_state == 0) {
    uint8_t escort = 255;
    if (escort_enemy < TROOP_COUNT) {
      const troop_rec& e = troop_table[escort_enemy];
      for (int i = 0; i < TROOP_COUNT; ++i) {
        const troop_rec& c = troop_table[i];
        // An escort must be of the enemy's side, in the air with planes left, on the enemy's hex,
        // on an escort mission and aimed at that very troop.
        if (c.side == 0 || c.planes == 0 || c.side != e.side || c.alt <= 0) continue;
        if (c.x != e.x || c.y != e.y || c.mission != MISSION_ESCORT) continue;
        if (c.target_kind != KIND_TROOP || c.target_b != escort_enemy) continue;
        escort = static_cast<uint8_t>(i);
        break;
      }
    }
    t.dest_kind = KIND_TROOP;
    t.dest_a = 255;
    t.dest_b = escort;
    // escort_state 1 keeps a resumed call from searching again and replacing the escort it is
    // fighting.
    escort_state = 1;
  }
  step_push();
  fighting();
  if (!step_pop()) return;
  t.dest_kind = KIND_TROOP;
  t.dest_a = 255;
  t.dest_b = escort_enemy;
  step_end();
}

void crash() {
  step_begin();
  troop_rec& t = cur_troop;
  // Fixed on entry, so a resumed call neither shows the report twice nor decides afresh. A
  // player's troop gets report code 4 before all its planes' hp go to 0.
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

void troop_land() {
  troop_rec& t = cur_troop;
  int ox = t.x, oy = t.y;
  t.x = -1;
  t.y = -1;
  t.alt = ALT_NONE;
  t.flight_state = FLIGHT_NORMAL;
  t.mission_state = MSTATE_NONE;
  t.phase = PHASE_MOVE;
  t.speed_mode = SPEED_STOP;
  t.seen = 0;
  t.dest_kind = t.dest_a = t.dest_b = 255;
  t.line_x = t.line_y = 255;
  t.prev_x = t.prev_y = t.prev2_x = t.prev2_y = 255;
  t.target_kind = t.target_a = t.target_b = 255;
  // Must come before hex_flags_refresh. That call scans troop_table, not cur_troop, so a record
  // not yet stored would still be found on the old hex.
  cur_troop_store();
  hex_flags_refresh(ox, oy, HEX_TROOP);

  // Indexed by mission number; a mission at or above MISSION_COUNT adds nothing. The sum is
  // capped: fatigue 250 plus 15 gives 255 rather than wrapping.
  static const uint8_t fatigue_by_mission[MISSION_COUNT] = {0, 15, 15, 20, 15, 5, 7, 10, 10, 10};
  int f = t.fatigue + (t.mission < MISSION_COUNT ? fatigue_by_mission[t.mission] : 0);
  t.fatigue = static_cast<uint8_t>(f > 255 ? 255 : f);

  int hour = map_hdr.hour;
  bool night = night_of(hour) != 0;
  // The test uses the fatigue after the mission's share has been added. An interceptor that passes
  // it keeps its mission with a service wait of 180 and does not rest.
  if (t.mission == MISSION_INTERCEPT && t.fatigue <= 40 && order_fits_time(t.order)) {
    t.service_wait = 180;
    t.take_off_min = 255;
    return;
  }
  if (t.mission == MISSION_DEFEND) {
    // Health as a percentage of the full strength of the planned planes. For example, 3 planes
    // with hp_max 20 holding 20, 10 and 0 give 30 * 100 / 60 = 50, which must exceed
    // damage_return. A zero divisor gives 0.
    int n = t.planes_max > TROOP_PLANES_MAX ? TROOP_PLANES_MAX : t.planes_max;
    long sum = 0;
    for (int i = 0; i < n; ++i) sum += t.hp[i];
    long divisor = static_cast<long>(t.hp_max) * n;
    long pct = divisor != 0 ? sum * 100 / divisor : 0;
    // At night a defender flies again only outside hours 2..6; by day, only before hour 14.
    bool time_ok = night ? (hour < 2 || hour > 6) : hour < 14;
    if (t.fatigue <= 40 && pct > t.damage_return && time_ok && order_fits_time(t.order)) {
      t.service_wait = 180;
      t.take_off_hour = map_hdr.hour;
      t.take_off_min = map_hdr.minute;
      // Take-off is set 32 minutes after the present clock, and the planned target becomes the
      // target again.
      clock_add_minutes(&t.take_off_hour, &t.take_off_min, 32);
      t.target_kind = t.plan_kind;
      t.target_a = t.plan_a;
      t.target_b = t.plan_b;
      // Only live waypoints are un-passed: an empty one (255) must stay empty.
      for (int i = 0; i < 8; ++i) {
        if (t.route[i][0] == 255) continue;
        t.route[i][0] &= 0x7f;
        if (t.route[i][1] != 255) t.route[i][1] &= 0x7f;
      }
      return;
    }
    // A defender that may not fly again has no take-off time and falls through to rest.
    t.take_off_hour = 255;
    t.take_off_min = 255;
  }
  t.mission = MISSION_REST;
  cur_troop_exp_add(1);
}

void base_fire_check() {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_base_fire_check)) {
    // Only the first base on the troop's hex with a side and a non-zero count is considered. The
    // loop stops at it whether or not it is hostile, so a friendly base leaves -1.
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
    // The low six bits of code are the terrain code. Codes from TOWN_CODE_OWNED up carry an owner,
    // and only an owner hostile to the troop's side fires.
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
