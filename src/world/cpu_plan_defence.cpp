// Defensive missions of the computer player: interceptors on stand-by near the front, patrols
// over damaged or front-line regions, and feints timed to draw the enemy off a raid.
#include <algorithm>

#include "engine/utility.h"
#include "world/course.h"
#include "world/cpu_plan.h"
#include "world/cpu_plan_internal.h"
#include "world/hex.h"
#include "world/target_pos.h"

namespace vk {

namespace {

// Region of the troop's home airport, or -1.
int home_region(const troop_rec& t, bool need_play_area) {
  // A troop without a home airport hex has no region.
  int x, y;
  if (!home_hex(t, &x, &y)) return -1;
  if (need_play_area && !hex_in_play(x, y)) return -1;
  // The hex is clamped into the play area before the lookup, so when need_play_area is false an
  // airport outside it still counts in the nearest edge region.
  return region_index(std::clamp(x, PLAY_MIN, PLAY_MAX), std::clamp(y, PLAY_MIN, PLAY_MAX));
}

// Makes cur_troop a defend patrol over (x, y) with radius 6, taking off at the start of the phase.
void patrol_set(int region, int x, int y) {
  troop_rec& t = cur_troop;
  // The count matters to later picks: plan_defence_damaged skips regions with two or more
  // defenders, and plan_defence_front adds it to its distance key.
  ++plan_regions[region].defenders;
  t.radius = 6;
  t.take_off_hour = static_cast<uint8_t>(phase_hour());
  t.take_off_min = 0;
  mission_set(t, mission_kind::defend);
  t.target_kind = KIND_POINT;
  t.target_a = static_cast<uint8_t>(x);
  t.target_b = static_cast<uint8_t>(y);
  troop_rearm();
}

}  // namespace

int plan_intercept() {
  troop_rec& t = cur_troop;
  const int g = home_region(t, true);
  if (g < 0) return -1;
  const region_rec& r = plan_regions[g];
  // A front value of 0 or one above front_limit rules the region out.
  if (r.front == 0 || r.front > front_limit) return -1;
  // Half the intercept loadout radius; e.g. 30 gives 15, which is over 14, so the troop stands by
  // only in a region whose front equals front_min, and is stored clamped to 10.
  const int radius = loadout_radius(ROLE_INTERCEPT) / 2;
  if (radius > 14 && r.front != front_min) return -1;
  ++plan_regions[g].defenders;
  t.radius = static_cast<uint8_t>(std::clamp(radius, 2, 10));
  // Unlike patrols, no take-off clock is set: hour 0 with TAKE_OFF_NONE.
  t.take_off_hour = 0;
  t.take_off_min = TAKE_OFF_NONE;
  mission_set(t, mission_kind::intercept);
  t.target_kind = KIND_NONE;
  t.target_a = t.target_b = REF_NONE;
  troop_rearm();
  return 0;
}

int plan_defence_damaged() {
  const int home = home_region(cur_troop, false);
  if (home < 0) return -1;
  // Picks the nearest damaged region with own towns and fewer than two defenders.
  int best = -1, best_d = 0;
  for (int i = 0; i < REGION_COUNT; ++i) {
    const region_rec& r = plan_regions[i];
    if (r.own_towns == 0 || r.damaged == 0 || r.defenders >= 2) continue;
    const int d = region_distance(home, i);
    // With <= a later region at equal distance replaces an earlier one.
    if (best < 0 || d <= best_d) {
      best = i;
      best_d = d;
    }
  }
  // The region must be within a fifth of the defend radius and never more than 6 away; e.g. radius
  // 25 allows 5.
  if (best < 0 || best_d > loadout_radius(ROLE_DEFEND) / 5 || best_d > 6) return -1;
  // The patrol point is the region's column and row, each times 5 plus 5; e.g. column 2, row 1
  // gives (15, 10).
  patrol_set(best, best % REGION_COLS * 5 + 5, best / REGION_COLS * 5 + 5);
  return 0;
}

int plan_defence_front() {
  const int home = home_region(cur_troop, false);
  if (home < 0) return -1;
  const int reach = loadout_radius(ROLE_DEFEND) / 5;
  int best = -1, best_t = 99, best_u = 99;
  for (int i = 0; i < REGION_COUNT; ++i) {
    const region_rec& r = plan_regions[i];
    // Only regions with own towns whose front is at most one above front_min.
    if (r.own_towns == 0 || r.front > front_min + 1) continue;
    const int d = region_distance(home, i);
    if (d > reach) continue;
    // Lower key is better: distance plus defenders already there.
    const int key = d + r.defenders;
    // Lower u is better: one is added off the nearest front, 2 taken off for damage, half the
    // distance added.
    int u = r.front + (r.front != front_min ? 1 : 0);
    if (r.damaged != 0) u -= 2;
    u += d / 2;
    // A region wins only if its key is no worse and its u strictly better than the best so far.
    if (key <= best_t && u < best_u) {
      best = i;
      best_t = key;
      best_u = u;
    }
  }
  if (best < 0) return -1;
  // Each coordinate is the region's column or row times 5, plus 3 and a rand_range(3) term, so
  // patrols spread within the region.
  const int x = best % REGION_COLS * 5 + 3 + rand_range(3);
  const int y = best / REGION_COLS * 5 + 3 + rand_range(3);
  patrol_set(best, x, y);
  return 0;
}

int plan_feint() {
  troop_rec& f = cur_troop;
  const int home = home_region(f, false);
  if (home < 0) return -1;
  // The higher the home front lies above front_min, the larger the argument to rand_range; a
  // result of 0 drops the feint.
  if (rand_range(static_cast<int16_t>(plan_regions[home].front - front_min + 1)) == 0) return -1;
  int fx, fy;
  home_hex(f, &fx, &fy);
  // The reach of a feint is that of the patrol load, not of its own.
  const int reach = loadout_radius(ROLE_PATROL);
  int raid = -1, rx = 0, ry = 0;
  // No break: the last suitable raid in table order is kept.
  for (int i = 0; i < TROOP_COUNT; ++i) {
    const troop_rec& b = troop_table[i];
    // Only grounded bombers of the same side with planes left are raids to cover.
    if (i == cur_troop_index || b.side != f.side || b.alt > 0 || b.planes == 0) continue;
    if (mission_of(b) != mission_kind::bomb && mission_of(b) != mission_kind::low_bomb) continue;
    if (b.target_kind != KIND_POINT && b.target_kind != KIND_BASE && b.target_kind != KIND_TOWN)
      continue;
    int x = b.target_a, y = b.target_b;
    // The target is resolved to a hex; targets that give no position are skipped.
    if (target_pos_get(b.target_kind, &x, &y) < 0) continue;
    if (hex_distance(static_cast<int16_t>(fx), static_cast<int16_t>(fy), static_cast<int16_t>(x),
                     static_cast<int16_t>(y)) >= reach)
      continue;
    raid = i;
    rx = x;
    ry = y;
  }
  if (raid < 0) return -1;
  // course_time times the troop in scratch_troop, so the raid is copied there first.
  scratch_troop = troop_table[raid];
  int m = 0, h = 0;
  const int arrival = course_time(&m, &h, POINT_TARGET);
  if (arrival < 0) return -1;
  f.radius = 4;
  mission_set(f, mission_kind::feint);
  f.target_kind = KIND_POINT;
  f.target_a = static_cast<uint8_t>(rx);
  f.target_b = static_cast<uint8_t>(ry);
  troop_rearm();
  // Set after troop_rearm and before the copy below, so the feint's own flight time starts at the
  // phase hour.
  f.take_off_hour = static_cast<uint8_t>(phase_hour());
  f.take_off_min = 0;
  scratch_troop = f;
  int own = 0;
  course_time(&own, &h, POINT_TARGET);
  // E.g. raid arrival 600 and own flight 90 give a take-off at 490, putting the feint over the
  // target 20 minutes before the raid.
  take_off_at(arrival - own - 20);
  return 0;
}

}  // namespace vk
