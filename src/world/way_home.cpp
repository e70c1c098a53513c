// The way home of a flying troop: the return thresholds set in its orders, and the one way of
// turning it back that the tick, the arrival rules and the planning menus share.
#include "world/way_home.h"

#include "world/flight.h"
#include "world/hex.h"
#include "world/target_pos.h"
#include "world/world.h"

namespace vk {

// Reads town_table[t.airport] without a check, so the caller must hold a valid airport;
// troop_return_check tests it first.
int troop_home_distance(const troop_rec& t) {
  int x, y;
  troop_hex_of(t, &x, &y);
  const town_rec& port = town_table[t.airport];
  return hex_distance(static_cast<int16_t>(x), static_cast<int16_t>(y), port.x, port.y);
}

return_reason troop_return_check(const troop_rec& t) {
  // No valid home airport, or RETURN_IGNORE, ends every check, the damage check included.
  if (!town_index_valid(t.airport) || t.fuel_return == RETURN_IGNORE) return return_reason::none;
  // The troop turns back when its range is below the way home plus 3 hexes: 10 hexes from home it
  // needs range 13.
  if (t.fuel_return == FUEL_RETURN_AUTO && t.range < troop_home_distance(t) + 3)
    return return_reason::fuel_range;
  if (troop_damage_check(t)) return return_reason::damage;
  // Values below FUEL_RETURN_AUTO are a percentage of all fuel, drop tanks included, and are
  // computed in long. Fuel 30 of 100 is 30%, which is under a fuel_return of 40. A capacity of 0
  // skips the check.
  if (t.fuel_return < FUEL_RETURN_AUTO) {
    long cap = static_cast<long>(t.fuel_max) + t.tank_max;
    if (cap != 0 && (static_cast<long>(t.fuel) + t.tank_fuel) * 100 / cap < t.fuel_return)
      return return_reason::fuel_share;
  }
  return return_reason::none;
}

int troop_condition(const troop_rec& t) {
  // The sum of hp over min(planes_max, TROOP_PLANES_MAX) slots, as a percentage of full: 30, 30
  // and 0 with hp_max 30 gives 66.
  const int n = t.planes_max > TROOP_PLANES_MAX ? TROOP_PLANES_MAX : t.planes_max;
  const int full = t.hp_max * n;
  if (full == 0) return 0;
  int sum = 0;
  for (int i = 0; i < n; ++i) sum += t.hp[i];
  return sum * 100 / full;
}

bool troop_damage_check(const troop_rec& t) {
  if (t.damage_return == RETURN_IGNORE) return false;
  return troop_condition(t) < t.damage_return;
}

// The mission is marked aborted before the airport check, so an abort or recall keeps it even when
// false is returned. A troop with move_wait 0 gets 1 unless only the course changes.
bool troop_send_home(troop_rec& t, home_send how) {
  if (how != home_send::course) t.mission_state = MSTATE_ABORT;
  if (!town_index_valid(t.airport)) return false;
  if (how != home_send::course) {
    t.target_kind = KIND_NONE;
    t.target_a = t.target_b = REF_NONE;
    for (auto& p : t.route) p[0] |= ROUTE_PASSED;
  }
  t.dest_kind = KIND_POINT;
  t.dest_a = town_table[t.airport].x;
  t.dest_b = town_table[t.airport].y;
  t.speed_mode = SPEED_CRUISE;
  t.phase = PHASE_RETURN;
  if (how != home_send::abort) t.flight_state = FLIGHT_NORMAL;
  if (how != home_send::course && t.move_wait == 0) t.move_wait = 1;
  return true;
}

}  // namespace vk
