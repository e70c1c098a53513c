// Raids of the computer player: the least defended enemy building or position within reach,
// an optional detour around the threats, the value the raid takes off its target and the
// take-off time that spreads the raids over the phase.
#include <algorithm>

#include "engine/utility.h"
#include "world/course.h"
#include "world/cpu_plan.h"
#include "world/cpu_plan_internal.h"
#include "world/hex.h"
#include "world/search.h"
#include "world/target_pos.h"

namespace vk {

namespace {

int dist(int x0, int y0, int x1, int y1) {
  return hex_distance(static_cast<int16_t>(x0), static_cast<int16_t>(y0), static_cast<int16_t>(x1),
                      static_cast<int16_t>(y1));
}

void raid_set(mission_kind mission, int kind, int index) {
  troop_rec& t = cur_troop;
  // The target is set before detour_choose runs, since the detour is placed between home and
  // target.
  t.take_off_hour = static_cast<uint8_t>(phase_hour());
  t.take_off_min = 0;
  mission_set(t, mission);
  t.radius = 0;
  t.target_kind = static_cast<uint8_t>(kind);
  t.target_a = REF_INDEXED;
  t.target_b = static_cast<uint8_t>(index);
  troop_rearm();
  detour_choose();
}

int building_pick(int hx, int hy) {
  const troop_rec& t = cur_troop;
  const int r = loadout_radius(ROLE_BOMB | ROLE_HIGH_BOMB);
  int best = -1, best_score = 0;
  for (int i = 0; i < TOWN_COUNT; ++i) {
    const town_rec& b = town_table[i];
    if ((b.code & 0x3f) < TOWN_CODE_OWNED || (b.owner & TOWN_OUT)) continue;
    if (!hostile_to(t.side, b.owner) || target_value[i] <= 0 || !hex_in_play(b.x, b.y)) continue;
    const int d = dist(hx, hy, b.x, b.y);
    // Out of reach, or a roll of 3 or less of rand_range(10), drops the building from this search.
    if (d > r || rand_range(10) <= 3) continue;
    int score = line_threat(hx, hy, b.x, b.y);
    // With a non-zero route roll, half the distance counts as well as the threat along the line.
    if (plan_route_roll != 0) score = d / 2 + score;
    if (side_table[b.owner - 1].town_kind_mask & (1 << town_kind(b.code))) score /= 2;
    // The lowest score wins; with `<=`, the later building wins a tie.
    if (best < 0 || score <= best_score) {
      best = i;
      best_score = score;
    }
  }
  return best;
}

int base_pick(int hx, int hy) {
  const troop_rec& t = cur_troop;
  const int r = loadout_radius(ROLE_LOW_BOMB);
  const bool search_off = (opt_block.map_options & MAP_SEARCH_OFF) != 0;
  int best = -1, best_score = 0;
  for (int i = 0; i < BASE_COUNT; ++i) {
    const base_rec& b = base_table[i];
    if (b.count == 0 || !hostile_to(t.side, b.side) || !hex_in_play(b.x, b.y)) continue;
    // Unless search is switched off, only bases the side has seen are candidates.
    if (!search_off && !(b.seen & side_bit_seen[t.side])) continue;
    if (dist(hx, hy, b.x, b.y) > r) continue;
    int score = line_threat(hx, hy, b.x, b.y);
    if (b.bclass >= 1 && b.bclass <= 4 &&
        (side_table[b.side - 1].defeat_flags & (1 << (b.bclass + 3))))
      score /= 2;
    // Class 2 with threat 12 scores 6, and 3 if its owner's defeat bit 5 is also set.
    if (b.bclass == 2 || b.bclass == 4) score /= 2;
    if (b.bclass == 3) score = score * 2 / 3;
    if (rand_range(10) <= 4) continue;
    if (best < 0 || score <= best_score) {
      best = i;
      best_score = score;
    }
  }
  return best;
}

void raid_damage() {
  troop_rec& t = cur_troop;
  const plane_rec& p = plane_slot[0];
  for (int m = 0; m < TROOP_MOUNTS; ++m) {
    const plane_weapon_rec& w = p.weapons[m];
    if (t.ammo[m] == 0 || w.hit[0] == 0) continue;
    // Integer order matters: power 10, shots 4, 6 aircraft and hit 50 give 12000 / 100 = 120, then
    // 240 / 3 = 80.
    const int damage = w.power * w.shots * t.planes * w.hit[0] / 100 * 2 / 3;
    // Repeated raids push the value to 0 or below, after which building_pick skips the building.
    target_value[t.target_b] =
        static_cast<int16_t>(std::max(-32768, target_value[t.target_b] - damage));
    return;
  }
}

// Moves the take-off so that the raid arrives, or is home, at a set time after the phase start.
void raid_timing() {
  if (plan_timing_roll == 0) return;
  const int point = plan_timing_roll == 1 ? POINT_TARGET : POINT_HOME;
  // Roll 1 aims the arrival at the target for 360 minutes after the phase start; roll 2 aims the
  // return home for 710.
  const int at = plan_timing_roll == 1 ? 360 : 710;
  const int start = phase_hour() * 60;
  // course_time reads scratch_troop, so the planned troop is copied there first.
  scratch_troop = cur_troop;
  int minutes = 0, hexes = 0;
  const int when = course_time(&minutes, &hexes, point);
  // Only a raid that would be early is delayed: start 360, at 360 and arrival 600 move take-off to
  // 360 + 120 = 480, 8:00.
  if (when < 0 || when >= start + at) return;
  take_off_at(start + (start + at - when));
}

}  // namespace

int plan_bombing() {
  troop_rec& t = cur_troop;
  mission_set(t, mission_kind::rest);
  int hx, hy;
  if (!home_hex(t, &hx, &hy)) return -1;
  // Both searches may succeed; the base raid then replaces the building raid because it is set
  // second.
  if (t.roles & (ROLE_BOMB | ROLE_HIGH_BOMB)) {
    const int b = building_pick(hx, hy);
    if (b >= 0)
      raid_set((t.roles & ROLE_HIGH_BOMB) ? mission_kind::high_bomb : mission_kind::bomb, KIND_TOWN,
               b);
  }
  if (t.roles & ROLE_LOW_BOMB) {
    const int b = base_pick(hx, hy);
    if (b >= 0) raid_set(mission_kind::low_bomb, KIND_BASE, b);
  }
  if (mission_of(t) == mission_kind::rest) return -1;
  // target_value is indexed by building, so only building raids lower it.
  if (mission_of(t) != mission_kind::low_bomb) raid_damage();
  raid_timing();
  return 0;
}

void detour_choose() {
  troop_rec& t = cur_troop;
  // Cleared first so every early return leaves no detour.
  t.route[0][0] = t.route[0][1] = ROUTE_FREE;
  // A third of the time there is no detour, and targets closer than 8 hexes get none either.
  if (rand_range(3) == 0) return;
  int hx, hy;
  if (!home_hex(t, &hx, &hy)) return;
  int tx = t.target_a, ty = t.target_b;
  if (target_pos_get(t.target_kind, &tx, &ty) < 0) return;
  if (dist(hx, hy, tx, ty) < 8) return;
  // Two candidates on either side of the midpoint between home and target, offset by a quarter of
  // the home-to-target difference with the axes swapped.
  const int ax = (2 * (hx + tx) + hy - ty) / 4, ay = (2 * (hy + ty) + tx - hx) / 4;
  const int bx = (2 * (hx + tx) + ty - hy) / 4, by = (2 * (hy + ty) + hx - tx) / 4;
  auto cost = [&](int x, int y) {
    if (!hex_in_play(x, y)) return 9999;
    return rand_range(10) + line_threat(hx, hy, x, y) + line_threat(tx, ty, x, y);
  };
  const int ca = cost(ax, ay);
  const int cb = cost(bx, by);
  // Ties go to the first candidate.
  const bool take_b = cb < ca;
  // A point off the play area is no waypoint: with both candidates outside there is no detour.
  if ((take_b ? cb : ca) >= 9999) return;
  t.route[0][0] = static_cast<uint8_t>(take_b ? bx : ax);
  t.route[0][1] = static_cast<uint8_t>(take_b ? by : ay);
}

}  // namespace vk
