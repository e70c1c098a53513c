// Where a flying troop goes next and whether it must turn back.
#include "world/mission.h"

#include "world/flight.h"
#include "world/hex.h"
#include "world/scramble.h"
#include "world/target_pos.h"
#include "world/world.h"

namespace vk {

namespace {

void dest_set(uint8_t kind, uint8_t a, uint8_t b) {
  cur_troop.dest_kind = kind;
  cur_troop.dest_a = a;
  cur_troop.dest_b = b;
}

// Distance from the troop (or its airport while grounded) to its target; -1 when it has none.
int target_distance() {
  // Only the returned distance is used; the coordinates are discarded.
  int x, y;
  return cur_troop_target_get(&x, &y, 1);
}

}  // namespace

void dest_clear() {
  cur_troop.phase = PHASE_MOVE;
  dest_set(KIND_NONE, REF_NONE, REF_NONE);
}

// Escort, intercept and defend troops keep their current course (returning 0 with no new
// destination) while their checks pass. Otherwise the order is: the first unpassed outbound
// waypoint (0 to 7), then the target, then the first unpassed homeward waypoint (8 to 15), then
// the troop's airport, then any free airport. With all outbound waypoints passed, no target and
// waypoint 8 unpassed, the troop heads home to waypoint 8.
int troop_dest_choose() {
  troop_rec& t = cur_troop;
  switch (mission_of(t)) {
    case mission_kind::escort:
      if (escort_target_check() == 0 && troop_return_check(t) == return_reason::none &&
          engage_search() == 0)
        return 0;
      break;
    case mission_kind::intercept:
      if (t.radius != 0 && troop_return_check(t) == return_reason::none && engage_search() == 0) {
        t.mission_state = MSTATE_CONTINUE;
        return 0;
      }
      break;
    case mission_kind::defend: {
      int d = target_distance();
      if (d >= 0 && d <= t.radius && troop_return_check(t) == return_reason::none) {
        // A 0 from defence_time_check means it has already sent the troop home.
        if (defence_time_check() == 0) return 0;
        if (engage_search() == 0) return 0;
      }
      break;
    }
    case mission_kind::rest:
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::patrol:
    case mission_kind::transfer:
    case mission_kind::feint: break;
  }
  for (int i = 0; i < 8; ++i) {
    if (t.route[i][0] & ROUTE_PASSED) continue;
    t.phase = PHASE_OUT;
    dest_set(KIND_POINT, t.route[i][0], t.route[i][1]);
    return 0;
  }
  if (t.target_kind != KIND_NONE) {
    t.phase = PHASE_TARGET;
    dest_set(t.target_kind, t.target_a, t.target_b);
    return 0;
  }
  for (int i = 8; i < 16; ++i) {
    if (t.route[i][0] & ROUTE_PASSED) continue;
    t.phase = PHASE_HOME;
    dest_set(KIND_POINT, t.route[i][0], t.route[i][1]);
    return 0;
  }
  if (town_index_valid(t.airport)) {
    dest_set(KIND_POINT, town_table[t.airport].x, town_table[t.airport].y);
    t.phase = PHASE_RETURN;
    return 0;
  }
  // On success airport_find_free has already set the destination.
  if (airport_find_free() == 0) {
    t.phase = PHASE_RETURN;
    return 0;
  }
  // With nowhere to go, the troop's own hex becomes the destination and -1 tells the caller.
  t.phase = PHASE_MOVE;
  dest_set(KIND_POINT, static_cast<uint8_t>(t.x), static_cast<uint8_t>(t.y));
  return -1;
}

// 0 means the troop keeps flying its mission, -1 that it does not. Bombing, rest, transfer and
// feint missions always give -1.
int mission_check() {
  troop_rec& t = cur_troop;
  switch (mission_of(t)) {
    case mission_kind::escort:
      if (escort_target_check() != 0 || weapons_check() != 0 ||
          troop_return_check(t) != return_reason::none)
        return -1;
      return engage_search() == 0 ? 0 : -1;
    case mission_kind::intercept:
      if (t.radius == 0 || troop_return_check(t) != return_reason::none) return -1;
      if (engage_search() != 0) return -1;
      t.mission_state = MSTATE_CONTINUE;
      return 0;
    case mission_kind::defend: {
      if (troop_return_check(t) != return_reason::none) return -1;
      if (defence_time_check() == 0) return 0;
      int d = target_distance();
      if (d < 0 || d > t.radius) return -1;
      return engage_search() == 0 ? 0 : -1;
    }
    case mission_kind::patrol:
      if (troop_return_check(t) != return_reason::none) return -1;
      return engage_search() == 0 ? 0 : -1;
    case mission_kind::rest:
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::transfer:
    case mission_kind::feint: return -1;
  }
  return -1;
}

int escort_target_check() {
  troop_rec& t = cur_troop;
  if (t.target_kind == KIND_NONE) return -1;
  if (t.target_kind == KIND_TROOP && t.target_b < TROOP_COUNT) {
    const troop_rec& e = troop_table[t.target_b];
    if (e.side != 0 && e.planes != 0) {
      if (t.phase == PHASE_OUT) return 0;
      // Outside the outbound phase an escort carries on only when it has no phase or the escorted
      // troop is airborne (alt above 0). Every other case aborts the mission and marks it done.
      if (t.phase == PHASE_NONE || e.alt > 0) return 0;
    }
  }
  mission_abort();
  t.mission_state = MSTATE_DONE;
  return -1;
}

int defence_time_check() {
  troop_rec& t = cur_troop;
  if (!town_index_valid(t.airport)) return -1;
  // Minutes since midnight. From 06:00 to 18:00 the deadline is 18:00, and from 02:00 to 06:00 it
  // is 06:00; at any other time there is no deadline.
  int now = map_hdr.hour * 60 + map_hdr.minute;
  int deadline;
  if (now >= 360 && now < 1080)
    deadline = 1080;
  else if (now >= 120 && now < 360)
    deadline = 360;
  else
    return -1;
  // Flight time home plus a 30-minute margin. With ticks_cruise 3 and a home distance of 20, way
  // is 11, so against 1080 the troop turns back from minute 1039 (17:19).
  int way = t.ticks_cruise * troop_home_distance(cur_troop) / 6 + 1;
  if (now < deadline - way - 30) return -1;
  mission_abort();
  t.mission_state = MSTATE_DONE;
  return 0;
}

// 0 when the ammunition is enough for the mission, -1 when the troop should turn back. Missions
// without combat bands, and troops with ammo_total 0, always pass.
int weapons_check() {
  const troop_rec& t = cur_troop;
  if (t.ammo_total == 0) return 0;
  uint8_t bands = 0;  // the altitude bands of the weapons it fights with; none: nothing to check
  switch (mission_of(t)) {
    case mission_kind::escort:
    case mission_kind::feint: bands = 0x0c; break;
    case mission_kind::intercept:
    case mission_kind::defend:
    case mission_kind::patrol: bands = 0x0e; break;
    case mission_kind::rest:
    case mission_kind::high_bomb:
    case mission_kind::bomb:
    case mission_kind::low_bomb:
    case mission_kind::transfer: break;
  }
  if (bands == 0) return 0;
  // -1 when alt_mask has none of the bits 0x0e.
  if ((t.alt_mask & 0x0e) == 0) return -1;
  long ammo = 0;
  for (int m = 0; m < TROOP_MOUNTS; ++m)
    if (t.walt[m] & bands) ammo += t.ammo[m];
  if (ammo == 0) return -1;
  // Share of ammunition left in the mission's bands. 50% or more passes, 30% to 49% passes only
  // while mount 0 still has ammunition, and anything less fails.
  long p = ammo * 100 / t.ammo_total;
  if (p >= 50) return 0;
  if (p >= 30) return t.ammo[0] != 0 ? 0 : -1;
  return -1;
}

int dest_band() {
  const troop_rec& t = cur_troop;
  switch (t.dest_kind) {
    case KIND_TROOP:
    case KIND_UFO: return t.dest_b < TROOP_COUNT ? troop_table[t.dest_b].alt : -1;
    case KIND_BASE: return t.dest_b < BASE_COUNT ? base_table[t.dest_b].alt : -1;
    case KIND_MISSILE: return t.dest_b < MISSILE_COUNT ? missile_table[t.dest_b].alt : -1;
    case KIND_TOWN: return 1;
    default: return 0;
  }
}

// -1 when the destination has no band, 0 when the troop already flies at it, otherwise the band to
// change to.
int dest_band_change() {
  int band = dest_band();
  if (band <= 0) return -1;
  if (band == cur_troop.alt) return 0;
  return band;
}

void mission_abort() {
  troop_send_home(cur_troop, home_send::abort);
}

// Searches the table up to the first entry with code 0 for airports of the troop's own side that
// it also owns and that have one of four empty slots. The nearest by hex distance wins, and on a
// tie the earlier entry is kept. The chosen slot is reserved with cur_troop_index + 1, so that 0
// stays meaning free.
int airport_find_free() {
  troop_rec& t = cur_troop;
  if (t.side < 1 || t.side > SIDE_COUNT) return -1;
  uint8_t code = static_cast<uint8_t>(TOWN_CODE_FIRST + 8 * t.side + TOWN_AIRPORT);
  int x, y;
  troop_hex_of(t, &x, &y);
  int best = -1, best_d = 0, best_slot = 0;
  for (int i = 0; i < TOWN_COUNT && town_table[i].code != 0; ++i) {
    const town_rec& p = town_table[i];
    if (p.code != code || p.owner != t.side) continue;
    int slot = -1;
    for (int k = 0; k < 4; ++k) {
      if (p.slots[k] == 0) {
        slot = k;
        break;
      }
    }
    if (slot < 0) continue;
    int d = hex_distance(static_cast<int16_t>(x), static_cast<int16_t>(y), p.x, p.y);
    if (best < 0 || d < best_d) {
      best = i;
      best_d = d;
      best_slot = slot;
    }
  }
  if (best < 0) return -1;
  town_table[best].slots[best_slot] = static_cast<uint8_t>(cur_troop_index + 1);
  t.airport = static_cast<int16_t>(best);
  dest_set(KIND_TOWN, REF_INDEXED, static_cast<uint8_t>(best));
  return 0;
}

int town_at(int x, int y) {
  for (int i = 0; i < TOWN_COUNT && town_table[i].code != 0; ++i)
    if (town_table[i].x == x && town_table[i].y == y) return i;
  return -1;
}

// Moves a town target to the first neighbouring building, in neighbour order, that is owned by a
// hostile side, not marked TOWN_OUT and has strength left. While the troop is over the old target,
// clouded neighbours are skipped. The destination follows the new target only during the target
// phase.
int bomb_target_retarget() {
  troop_rec& t = cur_troop;
  if (t.target_kind != KIND_TOWN || t.target_b == REF_NONE) return -1;
  const town_rec& old = town_table[t.target_b];
  bool over = t.x == old.x && t.y == old.y;
  for (int k = 0; k < 6; ++k) {
    // Neighbour offsets depend on whether the old target's row is odd or even.
    int nx = old.x + hex_neighbour[old.y & 1][k][0];
    int ny = old.y + hex_neighbour[old.y & 1][k][1];
    if (!hex_on_map(nx, ny)) continue;
    int cell = map_index(nx, ny);
    if (over && (hex_flags[cell] & HEX_CLOUD)) continue;
    int code = terrain_map[cell] & 0x3f;
    if (code < TOWN_CODE_OWNED ||
        !side_hostile(town_code_owner(static_cast<uint8_t>(code)), t.side))
      continue;
    int n = town_at(nx, ny);
    if (n < 0 || (town_table[n].owner & TOWN_OUT) || town_table[n].strength == 0) continue;
    t.target_kind = KIND_TOWN;
    t.target_a = REF_INDEXED;
    t.target_b = static_cast<uint8_t>(n);
    if (t.phase == PHASE_TARGET) dest_set(KIND_TOWN, REF_INDEXED, static_cast<uint8_t>(n));
    t.mission_state = MSTATE_CONTINUE;
    // The troop's current hex is recorded in line_x and line_y when it switches target.
    t.line_x = static_cast<uint8_t>(t.x);
    t.line_y = static_cast<uint8_t>(t.y);
    return 0;
  }
  return -1;
}

}  // namespace vk
