// What happens when a troop reaches its destination: the strike, the fight, the passed waypoint.
#include "engine/step.h"
#include "world/combat.h"
#include "world/flight.h"
#include "world/mission.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Resume points of move_point_end.
enum arrival_step : int16_t {
  // The arrival starts here on a fresh entry, and each later state is a child step that
  // move_point_end resumes until that step finishes.
  MPE_START = 0,
  MPE_BOMBING = 1,
  MPE_ATTACKING = 2,
  MPE_SALVO_FIGHT = 3,
  MPE_ESCORTS = 4,
  MPE_FIGHT = 5,
  MPE_RESULT_REPORT = 6,
};

// This persists between calls, so a call that returns ARRIVAL_KEEP while a child step is
// unfinished re-enters the same case next time; it is reset to MPE_START only when step_enter
// reports a fresh entry.
arrival_step mpe_state = MPE_START;
int16_t mpe_result = 3;  // the mission state the arrival at the target ends in
// fight_done tests this captured value, not t.phase, so a phase changed during the arrival does
// not change which ending a fight takes.
int16_t mpe_phase = 0;   // the phase the troop arrived in

// Inside the arrival only: a child step follows, named by mpe_state. Never returned to the caller.
constexpr arrival_result ARRIVAL_CHILD = static_cast<arrival_result>(-2);

// This closes the step opened by step_begin. The ARRIVAL_KEEP returns after a failed step_pop, and
// the final one, skip it.
arrival_result mpe_return(arrival_result r) {
  step_end();
  return r;
}

// Every entry among the eight from `first` that matches the troop's hex gets ROUTE_PASSED in its
// column. For example, at (12, 30) with route[9] = {12, 30}, waypoints_pass(8) sets route[9][0] to
// 12 | 0x80 = 140. An entry already marked no longer matches.
void waypoints_pass(int first) {
  troop_rec& t = cur_troop;
  for (int i = first; i < first + 8; ++i)
    if (t.route[i][0] == static_cast<uint8_t>(t.x) && t.route[i][1] == static_cast<uint8_t>(t.y))
      t.route[i][0] |= ROUTE_PASSED;
}

// The arrival at the target is over: the mission ends in state mpe_result.
arrival_result target_done() {
  troop_rec& t = cur_troop;
  t.target_kind = KIND_NONE;
  t.target_a = t.target_b = REF_NONE;
  // mpe_result is MSTATE_DONE unless a strike or fight lowered it to MSTATE_ABORT or
  // MSTATE_FAILED.
  t.mission_state = static_cast<uint8_t>(mpe_result);
  dest_clear();
  return mpe_return(ARRIVAL_DONE);
}

arrival_result result_report_or_done() {
  // A player's troop gets a report of the abort or failure first: the MPE_RESULT_REPORT block
  // sends it and then calls target_done. Other troops, and missions that are done, end at once.
  if (cur_troop_is_player() && (mpe_result == MSTATE_ABORT || mpe_result == MSTATE_FAILED)) {
    mpe_state = MPE_RESULT_REPORT;
    return ARRIVAL_CHILD;
  }
  return target_done();
}

// After a fight in phase 2 (intercept) or phase 3.
arrival_result fight_done() {
  troop_rec& t = cur_troop;
  // A fight at the target ends the mission. In phase 3 only an intercept mission is ended, while
  // any other mission keeps its target and state.
  if (mpe_phase == PHASE_TARGET) {
    dest_clear();
    return result_report_or_done();
  }
  if (mission_of(t) == mission_kind::intercept) {
    t.target_kind = KIND_NONE;
    t.target_a = t.target_b = REF_NONE;
    t.mission_state = MSTATE_DONE;
  }
  dest_clear();
  return mpe_return(ARRIVAL_DONE);
}

// A fight against the destination: a salvo, or a troop with its escorts first.
arrival_result fight_begin() {
  troop_rec& t = cur_troop;
  // A missile destination is fought as a salvo, and a troop destination has its escorts checked
  // before the fight. Any other kind has no fight.
  if (t.dest_kind == KIND_MISSILE) {
    mpe_state = MPE_SALVO_FIGHT;
    return ARRIVAL_CHILD;
  }
  if (t.dest_kind == KIND_TROOP) {
    mpe_state = MPE_ESCORTS;
    return ARRIVAL_CHILD;
  }
  return fight_done();
}

}  // namespace

arrival_result move_point_end() {
  step_begin();
  if (step_enter(ID_move_point_end)) mpe_state = MPE_START;
  troop_rec& t = cur_troop;
  if (mpe_state == MPE_START) {
    // Every arrival starts out as a success, and the strike cases below may downgrade it.
    mpe_phase = t.phase;
    mpe_result = MSTATE_DONE;
    // r stays ARRIVAL_CHILD for the two bombing kinds, which only pick a child state and then run
    // it in this same call.
    arrival_result r = ARRIVAL_CHILD;
    switch (t.phase) {
      case PHASE_RETURN:
        t.flight_state = FLIGHT_LANDING;
        dest_clear();
        return mpe_return(ARRIVAL_DONE);
      case PHASE_TARGET:
        switch (mission_of(t)) {
          case mission_kind::high_bomb:
          case mission_kind::bomb: mpe_state = MPE_BOMBING; break;
          case mission_kind::low_bomb: mpe_state = MPE_ATTACKING; break;
          case mission_kind::escort:
            // An escort keeps its mission and ends only this arrival while escort_target_check
            // returns 0 and there is no reason to return.
            if (escort_target_check() == 0 && troop_return_check(t) == return_reason::none)
              return mpe_return(ARRIVAL_DONE);
            r = result_report_or_done();
            break;
          case mission_kind::intercept:
            if (dest_band_change() > 1) return mpe_return(ARRIVAL_KEEP);
            r = fight_begin();
            break;
          case mission_kind::defend:
            if (troop_return_check(t) == return_reason::none) return mpe_return(ARRIVAL_DONE);
            r = result_report_or_done();
            break;
          case mission_kind::transfer:
            t.flight_state = FLIGHT_LANDING;
            // A transfer ends by landing, so the troop is switched to the return phase here.
            t.phase = PHASE_RETURN;
            r = result_report_or_done();
            break;
          case mission_kind::rest:
          case mission_kind::patrol:
          case mission_kind::feint: r = result_report_or_done(); break;
        }
        if (r != ARRIVAL_CHILD) return r;
        break;
      case PHASE_COMBAT:
        if (dest_band_change() > 1) return mpe_return(ARRIVAL_KEEP);
        r = fight_begin();
        if (r != ARRIVAL_CHILD) return r;
        break;
      case PHASE_OUT:
        waypoints_pass(0);
        dest_clear();
        return mpe_return(ARRIVAL_DONE);
      case PHASE_HOME:
        waypoints_pass(8);
        dest_clear();
        return mpe_return(ARRIVAL_DONE);
      default: dest_clear(); return mpe_return(ARRIVAL_DONE);
    }
  }
  // Each child runs between step_push and step_pop. When step_pop fails, mpe_state is left as it
  // was.
  switch (mpe_state) {
    case MPE_BOMBING: {
      step_push();
      strike_result r = bombing();
      if (!step_pop()) return ARRIVAL_KEEP;
      if (r == STRIKE_NO_TARGET) {
        mpe_result = MSTATE_ABORT;
      } else if (r == STRIKE_CLOUD) {
        // A clouded target that bomb_target_retarget can replace (it returns 0) keeps the arrival
        // and the mission going; otherwise the mission has failed.
        if (bomb_target_retarget() == 0) return mpe_return(ARRIVAL_KEEP);
        mpe_result = MSTATE_FAILED;
      }
      arrival_result d = result_report_or_done();
      if (d != ARRIVAL_CHILD) return d;
      break;
    }
    case MPE_ATTACKING: {
      step_push();
      strike_result r = attacking();
      if (!step_pop()) return ARRIVAL_KEEP;
      // Unlike bombing, a clouded low attack gets no retarget and fails at once.
      if (r == STRIKE_NO_TARGET) mpe_result = MSTATE_ABORT;
      if (r == STRIKE_CLOUD) mpe_result = MSTATE_FAILED;
      arrival_result d = result_report_or_done();
      if (d != ARRIVAL_CHILD) return d;
      break;
    }
    case MPE_SALVO_FIGHT:
      step_push();
      fight_to_missail();
      if (!step_pop()) return ARRIVAL_KEEP;
      return fight_done();
    case MPE_ESCORTS:
      step_push();
      escort_check();
      if (!step_pop()) return ARRIVAL_KEEP;
      // When the escort check leaves the troop with no planes, the fight is skipped and the
      // arrival ends through fight_done.
      if (t.planes == 0) return fight_done();
      mpe_state = MPE_FIGHT;
      [[fallthrough]];
    case MPE_FIGHT:
      step_push();
      fighting();
      if (!step_pop()) return ARRIVAL_KEEP;
      return fight_done();
    default: break;
  }
  // This block is reached either right after result_report_or_done picked MPE_RESULT_REPORT, or on
  // a later call resuming that state.
  if (mpe_state == MPE_RESULT_REPORT) {
    step_push();
    report(t.x, t.y, KIND_POINT, 0, mpe_result == MSTATE_ABORT ? REPORT_ABORT : REPORT_FAILED);
    if (!step_pop()) return ARRIVAL_KEEP;
    return target_done();
  }
  return ARRIVAL_KEEP;
}

}  // namespace vk
