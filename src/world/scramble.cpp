/*
 * Picks the targets of interceptors and other armed troops, and decides whether a chase goes on.
 * alart_serchi is a step routine: on its first entry it searches from the troop's airport for an
 * enemy flyer, then for a missile salvo, and stores the find in cur_troop's target. It then runs
 * the report (only for the player's side) and take_off as children, and alert_state records where
 * to resume. engage_search picks a destination in flight around the mission's centre. chase_check
 * drops a destination that is no longer known or has left the mission's radius. A seeker gathers
 * one troop's search data once for each scan.
 */
#include "world/scramble.h"

#include "engine/step.h"
#include "engine/utility.h"
#include "world/flight.h"
#include "world/hex.h"
#include "world/mission.h"
#include "world/search.h"
#include "world/slot_ends.h"
#include "world/target_pos.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// Resume points of alart_serchi.
enum alert_step : int16_t {
  ALERT_SEARCH = 0,    // a target is searched for in the interceptor's radius
  ALERT_REPORT = 1,    // the player is told what his interceptor goes for
  ALERT_TAKE_OFF = 2,  // the interceptor takes off
};
alert_step alert_state = ALERT_SEARCH;
int16_t alert_x = 0, alert_y = 0;

// With the search rules off everything is known; otherwise the side's bits are tested, and a side
// outside 1-4 uses entry 0 of side_bit_both.
bool known_to(uint8_t seen, int side) {
  if (opt_block.map_options & MAP_SEARCH_OFF) return true;
  return (seen & side_bit_both[side >= 1 && side <= 4 ? side : 0]) != 0;
}

// What a searching troop asks of every flyer, looked up once for the whole search.
struct seeker {
  hostile_to_side hostile;
  bool all_known;  // the search rules are off: everything is known
  uint8_t known_bits;
  uint8_t alt_mask;
  explicit seeker(const troop_rec& me)
      : hostile(me.side),
        all_known((opt_block.map_options & MAP_SEARCH_OFF) != 0),
        known_bits(side_bit_both[me.side >= 1 && me.side <= 4 ? me.side : 0]),
        alt_mask(me.alt_mask) {}
  bool knows(uint8_t seen) const { return all_known || (seen & known_bits) != 0; }
};

// An enemy flyer that the troop can see and reach with its weapons' bands.
bool troop_candidate(const seeker& me, const troop_rec& e) {
  return e.side != 0 && e.planes != 0 && e.alt > 0 && e.x >= 0 && me.hostile(e.side) &&
         me.knows(e.seen) && (me.alt_mask & band_bit(e.alt));
}
bool salvo_candidate(const seeker& me, const missile_rec& m) {
  // Beyond what a troop must pass, a salvo also needs ticks above 2 and evasion below 90.
  return m.side != 0 && m.count != 0 && m.alt > 0 && me.hostile(m.side) && me.knows(m.seen) &&
         (me.alt_mask & band_bit(m.alt)) && m.ticks > 2 && m.evasion < 90;
}

}  // namespace

void alart_serchi() {
  step_begin();
  troop_rec& t = cur_troop;
  if (step_enter(ID_alart_serchi)) {
    alert_state = ALERT_SEARCH;
    // A damaged troop or one without a valid airport ends at once, with no target and alert_state
    // back at ALERT_SEARCH.
    if (troop_damage_check(t) || t.airport < 0 || t.airport >= TOWN_COUNT) {
      step_end();
      return;
    }
    const town_rec& port = town_table[t.airport];
    alert_x = port.x;
    alert_y = port.y;
    int best = 99, found = -1, kind = KIND_TROOP;
    const seeker me(t);
    for (int i = 0, end = troops_end(); i < end; ++i) {
      const troop_rec& e = troop_table[i];
      if (!troop_candidate(me, e)) continue;
      int d = hex_dist(port.x, port.y, e.x, e.y);
      if (d > t.radius) continue;
      bool bomber = (e.roles & (ROLE_BOMB | ROLE_HIGH_BOMB)) != 0;
      // Bombers win ties and any closer hex; other flyers must be at least two hexes closer than
      // the best so far. With a fighter found at 6, a fighter at 5 is ignored, but a bomber at 6
      // replaces it.
      if (bomber ? d <= best : d + 1 < best) {
        best = d;
        found = i;
      }
    }
    if (found < 0) {
      kind = KIND_MISSILE;
      for (int i = 0, end = missiles_end(); i < end; ++i) {
        const missile_rec& m = missile_table[i];
        if (!salvo_candidate(me, m)) continue;
        int d = hex_dist(port.x, port.y, m.x, m.y);
        // Salvos are searched only when no flyer was found, so best is still 99 here and the first
        // salvo at the least distance wins.
        if (d > t.radius || d >= best) continue;
        best = d;
        found = i;
      }
    }
    if (found < 0) {
      step_end();
      return;
    }
    t.phase = PHASE_COMBAT;
    t.target_kind = static_cast<uint8_t>(kind);
    t.target_a = REF_INDEXED;
    t.target_b = static_cast<uint8_t>(found);
    alert_state = t.side == opt_block.player_side ? ALERT_REPORT : ALERT_TAKE_OFF;
  }
  if (alert_state == ALERT_REPORT) {
    step_push();
    report(alert_x, alert_y, t.target_kind, t.target_b, REPORT_INTERCEPT);
    // While step_pop reports the child unfinished, the routine returns, and alert_state brings the
    // next call back to this report.
    if (!step_pop()) return;
    alert_state = ALERT_TAKE_OFF;
  }
  step_push();
  take_off();
  if (!step_pop()) return;
  step_end();
}

int engage_search() {
  troop_rec& t = cur_troop;
  bool armed = false;
  for (uint8_t a : t.ammo) armed = armed || a != 0;
  if (!armed || t.radius == 0) return -1;
  int cx, cy;
  // Interceptors measure the radius from their airport; other missions measure it from their
  // target's hex.
  if (mission_of(t) == mission_kind::intercept) {
    if (t.airport < 0 || t.airport >= TOWN_COUNT) return -1;
    cx = town_table[t.airport].x;
    cy = town_table[t.airport].y;
  } else if (cur_troop_target_get(&cx, &cy, 0) < 0) {
    return -1;
  }
  int ox, oy;
  if (!troop_hex_of(t, &ox, &oy)) return -1;
  int best = 99, found = -1, kind = KIND_TROOP;
  const seeker me(t);
  for (int i = 0, end = troops_end(); i < end; ++i) {
    const troop_rec& e = troop_table[i];
    if (!troop_candidate(me, e) || hex_dist(cx, cy, e.x, e.y) > t.radius) continue;
    int d = hex_dist(ox, oy, e.x, e.y);
    if (d >= best) continue;
    // A closer flyer is passed over when rand_range(4) gives 0, so the nearest one is not always
    // taken.
    int chance = rand_range(4);
    if (chance == 0) continue;
    best = d;
    found = i;
  }
  // Salvos are scanned after flyers and replace one only when strictly closer; they have no random
  // skip.
  for (int i = 0, end = missiles_end(); i < end; ++i) {
    const missile_rec& m = missile_table[i];
    if (!salvo_candidate(me, m) || hex_dist(cx, cy, m.x, m.y) > t.radius) continue;
    int d = hex_dist(ox, oy, m.x, m.y);
    if (d >= best) continue;
    best = d;
    found = i;
    kind = KIND_MISSILE;
  }
  if (found < 0) return -1;
  t.phase = PHASE_COMBAT;
  // The find goes into dest, so the mission's target reference stays as it was.
  t.dest_kind = static_cast<uint8_t>(kind);
  t.dest_a = REF_INDEXED;
  t.dest_b = static_cast<uint8_t>(found);
  return 0;
}

int chase_check() {
  troop_rec& t = cur_troop;
  int ex, ey;
  // A destination that no longer resolves is cleared, and 0 reports the chase over; -1 below means
  // it goes on.
  if (cur_troop_dest_get(&ex, &ey, 0) < 0) {
    dest_clear();
    return 0;
  }
  if (!(opt_block.map_options & MAP_SEARCH_OFF)) {
    bool known = true;
    switch (t.dest_kind) {
      case KIND_TROOP:
      case KIND_UFO: known = known_to(troop_table[t.dest_b].seen, t.side); break;
      case KIND_BASE: known = known_to(base_table[t.dest_b].seen, t.side); break;
      case KIND_MISSILE: known = known_to(missile_table[t.dest_b].seen, t.side); break;
      default: break;
    }
    if (!known) {
      dest_clear();
      return 0;
    }
  }
  if (t.radius == 0) return -1;
  int cx, cy;
  if (mission_of(t) == mission_kind::escort || mission_of(t) == mission_kind::defend) {
    if (cur_troop_target_get(&cx, &cy, 0) < 0) return -1;
  } else if (mission_of(t) == mission_kind::intercept) {
    if (t.airport < 0 || t.airport >= TOWN_COUNT) return -1;
    cx = town_table[t.airport].x;
    cy = town_table[t.airport].y;
  } else {
    return -1;  // measured from the troop itself: always within reach
  }
  // A destination still within the radius of the mission's centre is kept; otherwise it is
  // cleared, and an interceptor also aborts its mission.
  if (hex_dist(cx, cy, ex, ey) <= t.radius) return -1;
  dest_clear();
  if (mission_of(t) == mission_kind::intercept) t.mission_state = MSTATE_ABORT;
  return 0;
}

}  // namespace vk
