// The computer player's phase: standing orders are renewed for every troop, then each computer
// side surveys the map, weighs the threats and hands missions to its idle troops.
#include <algorithm>
#include <cstring>

#include "engine/utility.h"
#include "world/cpu_plan.h"
#include "world/cpu_plan_internal.h"
#include "world/hex.h"
#include "world/upkeep.h"

namespace vk {

// Refilled per side in side_plan from each building's strength and lowered by raid_damage as raids
// are planned.
int16_t target_value[TOWN_COUNT];
region_rec plan_regions[REGION_COUNT];
int16_t planned_est[STOCK_COUNT];
// Lowest and highest non-zero front of the regions; front_limit lies a third of the way up: fronts
// 4 to 10 give 4 + (6 + 2) / 3 = 6.
int front_min = 0, front_max = 0, front_limit = 0;
// Rolls of rand_range(3) drawn per side; the player's timing roll is forced to 0, so raid_timing
// leaves its take-offs alone.
int plan_timing_roll = 0, plan_route_roll = 0;
int plan_side = 1;

// Sides are 1-based; side 0, an out-of-range side, the side itself and its ally are never hostile.
bool hostile_to(int side, int other) {
  if (other < 1 || other > SIDE_COUNT || other == side) return false;
  return other != side_table[side - 1].ally;
}

// Planning runs in two phases: 6 for hours before noon, 18 after.
int phase_hour() {
  return map_hdr.hour >= 12 ? 18 : 6;
}

bool home_hex(const troop_rec& t, int* x, int* y) {
  if (t.airport < 0 || t.airport >= TOWN_COUNT) return false;
  *x = town_table[t.airport].x;
  *y = town_table[t.airport].y;
  return true;
}

void take_off_at(int minutes) {
  // A take-off outside the phase would never come round before the next planning; the time is
  // kept between the phase's start and its last minute.
  const int start = phase_hour() * 60;
  // For the 18 phase the window is 1080 to 1799 minutes; 1850 becomes 1799, stored as hour 5 and
  // minute 59 because the hour wraps past midnight.
  minutes = std::clamp(minutes, start, start + 12 * 60 - 1);
  cur_troop.take_off_hour = static_cast<uint8_t>(minutes / 60 % 24);
  cur_troop.take_off_min = static_cast<uint8_t>(minutes % 60);
}

// Ticks per hex at loaded speed for d hexes, plus the first two climbs, turned into minutes.
int straight_minutes(const troop_rec& t, int d) {
  return (d * (t.ticks_cruise + t.tank_delay) + (t.climb[0] + t.climb[1]) * 6) / 6;
}

bool condition_below(const troop_rec& t, int percent) {
  // A troop with no places has no condition to fall short of.
  if (percent == 0 || t.hp_max == 0 || t.planes_max == 0) return false;
  return troop_condition(t) < percent;
}

int mission_validate() {
  troop_rec& t = cur_troop;
  if (mission_of(t) == mission_kind::high_bomb || mission_of(t) == mission_kind::bomb) {
    if (t.target_kind == KIND_TOWN) {
      const town_rec& b = town_table[t.target_b];
      // A building counts as gone when the low six bits of its code fall below TOWN_CODE_OWNED or
      // its owner carries TOWN_OUT.
      if ((b.code & 0x3f) < TOWN_CODE_OWNED || (b.owner & TOWN_OUT))
        mission_set(t, mission_kind::rest);
    }
  } else if (mission_of(t) == mission_kind::low_bomb) {
    if (t.target_kind == KIND_BASE &&
        (t.target_b >= BASE_COUNT || base_table[t.target_b].count == 0))
      mission_set(t, mission_kind::rest);
  }
  if (mission_of(t) != mission_kind::rest) return -1;
  t.order = 0;
  t.target_kind = KIND_NONE;
  t.target_a = t.target_b = REF_NONE;
  t.plan_kind = KIND_NONE;
  t.plan_a = t.plan_b = REF_NONE;
  // Every route byte becomes ROUTE_FREE, so no waypoint is left.
  std::memset(t.route, ROUTE_FREE, sizeof(t.route));
  return 0;
}

namespace {

bool by_day_hour(int hour) {
  return hour >= 6 && hour <= 17;
}

void order_renew() {
  troop_rec& t = cur_troop;
  // A troop that already has a target, is tired out or is too damaged keeps its state, apart from
  // the reset that mission_validate does at rest.
  if (t.target_kind != KIND_NONE || t.fatigue >= FATIGUE_LIMIT ||
      condition_below(t, t.damage_return)) {
    if (mission_validate() == 0) cur_troop_store();
    return;
  }
  mission_set(t, order_mission(t.order));
  troop_rearm();
  t.target_kind = t.plan_kind;
  t.target_a = t.plan_a;
  t.target_b = t.plan_b;
  for (auto& p : t.route)
    if (p[0] != ROUTE_FREE) {
      // The top two bits of both coordinates of each used route point are cleared, leaving only
      // the coordinate bits.
      p[0] &= static_cast<uint8_t>(~0xc0);
      p[1] &= static_cast<uint8_t>(~0xc0);
    }
  if (mission_validate() == -1) {
    t.take_off_hour = t.order_hour;
    t.take_off_min = t.order_min;
    const bool night = phase_hour() == 18;
    // Night phase with order hour 9: 9 counts as day, which differs from the phase, so the hour
    // moves to 21.
    if (t.order & (night ? ORDER_NIGHT : ORDER_DAY)) {
      // An order's time is kept when it falls in this phase, else moved by twelve hours.
      if (by_day_hour(t.take_off_hour) == night)
        t.take_off_hour = static_cast<uint8_t>(t.take_off_hour < 12 ? t.take_off_hour + 12
                                                                    : t.take_off_hour - 12);
    } else {
      // Not this phase: the troop stays at rest with its order kept for the next one.
      mission_set(t, mission_kind::rest);
      t.target_kind = KIND_NONE;
      t.target_a = t.target_b = REF_NONE;
      // Fatigue recovers by 10 while waiting, floored at 0.
      t.fatigue = static_cast<uint8_t>(std::max(0, t.fatigue - 10));
    }
  }
  cur_troop_store();
}

}  // namespace

void standing_orders_renew() {
  for (int i = 0; i < TROOP_COUNT; ++i) {
    const troop_rec& src = troop_table[i];
    // Only owned troops with places that are on the ground are renewed.
    if (src.side == 0 || src.planes_max == 0 || src.alt != 0) continue;
    cur_troop_load(i);
    troop_rec& t = cur_troop;
    if (t.order != 0) {
      order_renew();
      continue;
    }
    t.take_off_hour = static_cast<uint8_t>(phase_hour());
    // An interceptor gets TAKE_OFF_NONE as its minute instead of a take-off on the hour.
    t.take_off_min = mission_of(t) == mission_kind::intercept ? TAKE_OFF_NONE : 0;
    t.plan_fuel = 0;
    if (mission_of(t) != mission_kind::rest) mission_validate();
    cur_troop_store();
  }
}

void threat_map_build(int side) {
  std::memset(threat_map, 0, sizeof(uint8_t) * MAP_CELLS);
  for (const town_rec& b : town_table) {
    if (b.owner == 0 || (b.owner & TOWN_OUT) || !hostile_to(side, b.owner)) continue;
    if (!hex_on_map(b.x, b.y)) continue;
    if (town_kind(b.code) == TOWN_AIRPORT) {
      int n = 0;
      for (uint8_t slot : b.slots) {
        if (slot == 0 || slot > TROOP_COUNT) continue;
        const troop_rec& t = troop_table[slot - 1];
        if (t.planes != 0 && (t.roles & ROLE_INTERCEPT)) ++n;
      }
      // An enemy airport with troops able to intercept spreads threat over radius 5, weighted by
      // their number.
      if (n != 0) threat_add(b.x, b.y, 5, threat_map, static_cast<uint8_t>(n));
    }
    // Each hostile owned building, airport or not, adds 1 on its own hex.
    ++threat_map[map_index(b.x, b.y)];
  }
  for (const base_rec& b : base_table)
    if (b.count != 0 && hostile_to(side, b.side) && hex_on_map(b.x, b.y))
      ++threat_map[map_index(b.x, b.y)];
}

namespace {

void side_plan(int s) {
  const side_rec& r = side_table[s - 1];
  region_survey(s - 1, plan_regions);
  // For each stock type, the places of all the side's troops of that type.
  for (int j = 0; j < STOCK_COUNT; ++j) {
    planned_est[j] = 0;
    if (r.stock[j].type == 0) continue;
    for (const troop_rec& t : troop_table)
      if (t.side == s && t.type == r.stock[j].type)
        planned_est[j] = static_cast<int16_t>(planned_est[j] + t.planes_max);
  }
  front_min = front_max = 0;
  for (const region_rec& g : plan_regions) {
    if (g.front == 0) continue;
    if (front_min == 0 || g.front < front_min) front_min = g.front;
    front_max = std::max<int>(front_max, g.front);
  }
  front_limit = front_min + (front_max - front_min + 2) / 3;

  threat_map_build(s);
  for (int b = 0; b < TOWN_COUNT; ++b) {
    const town_rec& t = town_table[b];
    target_value[b] = (t.owner != 0 && !(t.owner & TOWN_OUT)) ? t.strength : 0;
  }
  // The mission passes run in this fixed order before the missile orders.
  for (int mask : {0x101, 0x70, 0x04, 0x80, 0x02}) mission_pass(mask);
  missile_orders();
}

}  // namespace

void cpu_plan() {
  for (int s = 1; s <= SIDE_COUNT; ++s) {
    // Both rolls are drawn before a side is skipped, so every side uses two rolls.
    plan_timing_roll = rand_range(3);
    plan_route_roll = rand_range(3);
    if (s == opt_block.player_side) plan_timing_roll = 0;
    const side_rec& r = side_table[s - 1];
    if (!side_in_play(s)) continue;
    // A side with control 1 is planned only when ORDERS_AUTO is set.
    if (r.control == 1 && !(opt_block.order_flags & ORDERS_AUTO)) continue;
    plan_side = s;
    side_plan(s);
  }
}

}  // namespace vk
