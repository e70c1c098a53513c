// The region survey: what each 5 x 5 region of the play area holds for one side.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "world/base.h"
#include "world/region.h"
#include "world/world.h"

namespace vk {

// Regions are numbered column + row × 12: regions 13 (column 1, row 1) and 40 (column 4, row 3)
// are 3 + 2 = 5 apart.
int region_distance(int a, int b) {
  return std::abs(a % REGION_COLS - b % REGION_COLS) + std::abs(a / REGION_COLS - b / REGION_COLS);
}

namespace {

// Counters stop at 255 instead of wrapping.
void bump(uint8_t& counter, int n = 1) {
  counter = static_cast<uint8_t>(std::min(int{UINT8_MAX}, counter + n));
}

}  // namespace

void region_survey(int side_index, region_rec* regions) {
  // Cleared before the side check, so a bad side index yields all-zero regions.
  std::memset(regions, 0, sizeof(region_rec) * REGION_COUNT);
  if (side_index < 0 || side_index >= SIDE_COUNT) return;
  const int s = side_index + 1;
  const int a = side_table[side_index].ally;

  for (const town_rec& b : town_table) {
    // The town list ends at the first code 0; unowned buildings and codes up to 23 are not
    // counted.
    if (b.code == 0) break;
    if (b.owner == 0 || b.code <= 23) continue;
    // Clamping makes a building outside the play area count in the nearest edge region.
    region_rec& r = regions[region_index(std::clamp<int>(b.x, PLAY_MIN, PLAY_MAX),
                                         std::clamp<int>(b.y, PLAY_MIN, PLAY_MAX))];
    const int o = b.owner & 7;  // a fallen side's buildings still count as its own
    const int kind = town_kind(b.code);
    if (kind == TOWN_AIRPORT) {
      int used = 0;
      for (uint8_t slot : b.slots) used += slot != 0;
      if (o == s) {
        bump(r.own_airports);
        bump(r.own_slots, used);
      } else if (o == a) {
        bump(r.ally_airports);
      } else {
        bump(r.enemy_airports);
        bump(r.enemy_slots, used);
      }
    }
    if (o == s) {
      // Damaged counts own buildings not at their kind's full strength, destroyed ones included,
      // while own_towns counts only those still standing.
      if (b.strength != town_strength_max[kind]) bump(r.damaged);
      if (b.strength > 0) bump(r.own_towns);
    } else if (o == a) {
      bump(r.ally_towns);
    } else {
      bump(r.enemy_towns);
    }
  }

  for (const base_rec& b : base_table) {
    if (b.side != s || !hex_in_play(b.x, b.y)) continue;
    region_rec& r = regions[region_index(b.x, b.y)];
    if (b.icon == BASE_ICON_GUN)
      bump(r.bases_20);
    else if (b.icon == BASE_ICON_POST)
      bump(r.bases_21);
    else
      bump(r.bases_other);
  }

  // Front is the distance to the nearest region holding an enemy airport, at least 1 even in the
  // same region and 20 when none exists; the scan stops early once it reaches 1. An enemy airport
  // two columns and one row away gives 3.
  for (int i = 0; i < REGION_COUNT; ++i) {
    if (regions[i].own_towns == 0) continue;
    int best = FRONT_NONE;
    for (int j = 0; j < REGION_COUNT && best > 1; ++j)
      if (regions[j].enemy_airports != 0) best = std::min(best, std::max(1, region_distance(i, j)));
    regions[i].front = static_cast<uint8_t>(best);
  }
}

}  // namespace vk
