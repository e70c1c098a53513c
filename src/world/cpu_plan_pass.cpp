// One pass of mission hand-out over the idle troops of the planned side, the measures the
// planners share, and the fire orders of the missile sites.
#include <algorithm>

#include "world/course.h"
#include "world/cpu_plan.h"
#include "world/cpu_plan_internal.h"
#include "world/hex.h"
#include "world/search.h"

namespace vk {

// The first loadout whose missions share a bit with role_bits is used, otherwise loadout 0.
int loadout_radius_of(const plane_rec& p, int role_bits) {
  const loadout_rec* l = &p.loadouts[0];
  for (const loadout_rec& c : p.loadouts)
    if (c.missions & role_bits) {
      l = &c;
      break;
    }
  // A zero fuel_cruise gives radius 0 instead of dividing by zero.
  if (p.fuel_cruise == 0) return 0;
  // E.g. fuel 100, tank 20, fuel_cruise 4: (30 + 1) * 2 / 5 = 12.
  return ((p.fuel + l->tank) / p.fuel_cruise + 1) * 2 / 5;
}

int loadout_radius(int role_bits) {
  return loadout_radius_of(plane_slot[0], role_bits);
}

// Sums threat_map along the line, stopping off the map, at the end point or after 256 steps; a
// zero-length line scores 0.
int line_threat(int x0, int y0, int x1, int y1) {
  int sum = 0, steps = 0;
  if (x0 == x1 && y0 == y1) return 0;
  hex_line_walk(x0, y0, x1, y1, [&](int x, int y) {
    if (!hex_on_map(x, y)) return false;
    sum += threat_map[map_index(x, y)];
    return ++steps < 256 && (x != x1 || y != y1);
  });
  return sum;
}

// Starts from (x0, y0) and walks toward (x1, y1) while the distance to (ex, ey) does not grow.
void line_nearest_point(int x0, int y0, int x1, int y1, int ex, int ey, int* mx, int* my) {
  int best = hex_distance(static_cast<int16_t>(x0), static_cast<int16_t>(y0),
                          static_cast<int16_t>(ex), static_cast<int16_t>(ey));
  int steps = 0;
  *mx = x0;
  *my = y0;
  if (x0 == x1 && y0 == y1) return;
  hex_line_walk(x0, y0, x1, y1, [&](int x, int y) {
    int d = hex_distance(static_cast<int16_t>(x), static_cast<int16_t>(y), static_cast<int16_t>(ex),
                         static_cast<int16_t>(ey));
    if (d > best) return false;  // the line has begun to move away again
    best = d;
    *mx = x;
    *my = y;
    // The step cap ends the walk even if (x1, y1) is never reached.
    return ++steps < 256 && (x != x1 || y != y1);
  });
}

namespace {

// Bits: 0x01 when a night type meets the 18 o'clock phase or a day type the 6 o'clock one; 0x08
// when unfatigued; 0x04 and 0x02 when the reserve of its type exceeds the planned estimate or half
// of it.
int phase_flags(const troop_rec& t) {
  const bool night_type = (t.class_flags & PLANE_NIGHT) != 0;
  int flags = night_type == (phase_hour() == 18) ? 0x01 : 0;
  if (t.fatigue == 0) flags |= 0x08;
  const side_rec& s = side_table[t.side - 1];
  for (int j = 0; j < STOCK_COUNT; ++j) {
    // Only the first stock entry of the troop's type is looked at; type 0 never sets reserve bits.
    if (s.stock[j].type != t.type || t.type == 0) continue;
    if (s.stock[j].count > planned_est[j]) flags |= 0x04;
    // E.g. planned 10 and 6 in stock set 0x02 only.
    if (s.stock[j].count > planned_est[j] / 2) flags |= 0x02;
    break;
  }
  return flags;
}

// Only grounded troops with planes, under the fatigue limit, with no order and resting get a
// mission.
bool takes_part(const troop_rec& t) {
  return t.planes != 0 && t.alt <= 0 && t.fatigue < FATIGUE_LIMIT && t.order == 0 &&
         mission_of(t) == mission_kind::rest;
}

bool weather_allows_bombing(const troop_rec& t) {
  // Weather up to 3 allows any troop; 4 or 5 only one under 30 fatigue.
  return map_hdr.weather <= 3 || (map_hdr.weather <= 5 && t.fatigue < 30);
}

// The first rule that hands the troop a mission; its damage threshold, or 0 for none.
int mission_choose(int mask, int flags) {
  // Rules are tried in order; each plan_ call returns 0 once it has set the mission, so later
  // rules are not reached.
  const troop_rec& t = cur_troop;
  const int r = t.roles & mask;
  // The reserve flags open escort and intercept; defence and feint need the phase or rest.
  const bool fit = flags != 0;
  const bool fit_or_rested = (flags & 0x09) != 0;
  // Any of bits 0x70 in the masked roles lets the troop try bombing.
  if ((r & 0x70) && !condition_below(t, 60) && weather_allows_bombing(t) && plan_bombing() == 0)
    return 60;
  if ((r & ROLE_ESCORT) && fit && !condition_below(t, 60) && plan_escort() == 0) return 50;
  // The pass flag is a bit of mask, so the defend role is read from the troop's full roles here.
  if ((mask & PASS_DEFEND_DAMAGED) && (t.roles & ROLE_DEFEND) && fit_or_rested &&
      !condition_below(t, 50) && plan_defence_damaged() == 0)
    return 50;
  if ((r & ROLE_INTERCEPT) && fit && !condition_below(t, 50) && plan_intercept() == 0) return 50;
  if ((r & ROLE_DEFEND) && fit_or_rested && !condition_below(t, 50) && plan_defence_front() == 0)
    return 50;
  if ((r & ROLE_FEINT) && fit_or_rested && !condition_below(t, 50) && plan_feint() == 0) return 50;
  return 0;
}

}  // namespace

void mission_pass(int mask) {
  const side_rec& s = side_table[plan_side - 1];
  // The side's troop range is cut at the table end.
  const int last = std::min<int>(s.troop_first + s.troop_max, TROOP_COUNT);
  for (int i = s.troop_first; i < last; ++i) {
    const troop_rec& src = troop_table[i];
    if (src.side != plan_side || !takes_part(src)) continue;
    const int flags = phase_flags(src);
    cur_troop_load(i);
    troop_rec& t = cur_troop;
    int sum = 0;
    for (uint8_t hp : t.hp) sum += hp;
    // Troops with less than a third of full hit points are left out; e.g. hp_max 10 and 6 planes
    // need 20.
    if (sum < t.hp_max * t.planes_max / 3) continue;
    if (plane_load(0, t.type) != 0) continue;
    const int threshold = mission_choose(mask, flags);
    if (threshold == 0) continue;
    t.fuel_return = FUEL_RETURN_AUTO;
    // The returned threshold, 60 for bombing or 50 otherwise, becomes the damage at which the
    // troop turns back.
    t.damage_return = static_cast<uint8_t>(threshold);
    t.plan_fuel = 0;
    if (t.range != 0) {
      scratch_troop = t;
      int minutes = 0, hexes = 0;
      course_time(&minutes, &hexes, POINT_HOME);
      // Share of range the course home uses; e.g. 45 hexes of 90 gives 50, over 100 is stored as
      // PLAN_FUEL_SHORT.
      const int p = hexes * 100 / t.range;
      t.plan_fuel = static_cast<uint8_t>(p > 100 ? PLAN_FUEL_SHORT : p);
    }
    cur_troop_store();
  }
}

// Each ready cruise or missile site with ammunition and range gets one fire order per call.
void missile_orders() {
  const bool search_off = (opt_block.map_options & MAP_SEARCH_OFF) != 0;
  for (base_rec& b : base_table) {
    if (b.side < 1 || b.side > SIDE_COUNT || b.count == 0 || !hex_on_map(b.x, b.y)) continue;
    if (b.order_state != FIRE_NONE || b.mounts[1].ammo == 0 || b.mounts[1].range == 0) continue;
    if (b.bclass != BASE_CRUISE && b.bclass != BASE_MISSILE) continue;
    const int range = b.mounts[1].range;
    auto near = [&](int x, int y) {
      return hex_distance(b.x, b.y, static_cast<int16_t>(x), static_cast<int16_t>(y)) < range;
    };
    bool done = false;
    // Towns are searched first; a base is picked only when no town in range was.
    for (int i = 0; i < TOWN_COUNT && !done; ++i) {
      const town_rec& t = town_table[i];
      // Only towns whose low six code bits reach TOWN_CODE_OWNED and that are not marked out
      // count.
      if ((t.code & 0x3f) < TOWN_CODE_OWNED || (t.owner & TOWN_OUT)) continue;
      if (!hostile_to(b.side, t.owner) || !hex_in_play(t.x, t.y) || !near(t.x, t.y)) continue;
      b.order_kind = KIND_TOWN;
      b.order_a = REF_INDEXED;
      b.order_b = static_cast<uint8_t>(i);
      b.order_state = FIRE_ORDERED;
      done = true;
    }
    for (int i = 0; i < BASE_COUNT && !done; ++i) {
      const base_rec& e = base_table[i];
      if (e.count == 0 || !hostile_to(b.side, e.side) || !hex_on_map(e.x, e.y)) continue;
      // Unless search is off, the base must have been seen by the site's side.
      if (!search_off && !(e.seen & side_bit_seen[b.side])) continue;
      if (!near(e.x, e.y)) continue;
      b.order_kind = KIND_BASE;
      b.order_a = REF_INDEXED;
      b.order_b = static_cast<uint8_t>(i);
      b.order_state = FIRE_ORDERED;
      done = true;
    }
  }
}

}  // namespace vk
