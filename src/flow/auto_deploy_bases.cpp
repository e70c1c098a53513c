// Automatic placing of a side's ground positions (the scenario's spots first for computer
// sides, then the regions nearest the front), and the whole automatic set-up of every side.
#include <algorithm>

#include "engine/step.h"
#include "engine/utility.h"
#include "flow/auto_deploy.h"
#include "world/hex.h"
#include "world/region.h"
#include "world/search.h"
#include "world/world.h"

namespace vk {

namespace {

constexpr int SORTED_MAX = 64;

int spots_take(int s) {
  int placed = 0;
  for (base_rec& b : base_table) {
    if (b.side != s || b.x != -1) continue;
    for (const base_spot_rec& p : base_spot_table) {
      if (p.side != s || p.bclass != b.bclass || !hex_on_map(p.x, p.y)) continue;
      if (hex_flags[map_index(p.x, p.y)] & HEX_BASE) continue;
      hex_flags[map_index(p.x, p.y)] |= HEX_BASE;
      b.x = static_cast<int8_t>(p.x);
      b.y = static_cast<int8_t>(p.y);
      b.seen = side_bit_seen[s];
      ++placed;
      break;
    }
  }
  return placed;
}

uint8_t& class_counter(region_rec& r, int bclass) {
  return bclass == 1 ? r.bases_21 : bclass == 2 ? r.bases_20 : r.bases_other;
}

// The first region in front order below the class's thresholds, or -1.
int region_pick(region_rec* regions, const int* sorted, int n, int bclass) {
  const int top = bclass == 1 ? 19 : 4;
  for (int t = 1; t <= top; ++t)
    for (int k = 0; k < n; ++k) {
      region_rec& r = regions[sorted[k]];
      const int v = bclass == 1 ? r.bases_21 + r.front : class_counter(r, bclass);
      if (v < t) return sorted[k];
    }
  return -1;
}

}  // namespace

int base_auto_place(int side_index) {
  if (side_index < 0 || side_index >= SIDE_COUNT) return 0;
  const int s = side_index + 1;
  region_rec regions[REGION_COUNT];
  region_survey(side_index, regions);
  int sorted[SORTED_MAX];
  int n = 0;
  for (int i = 0; i < REGION_COUNT && n < SORTED_MAX; ++i)
    if (regions[i].front != 0) sorted[n++] = i;
  std::stable_sort(sorted, sorted + n,
                   [&](int a, int b) { return regions[a].front < regions[b].front; });
  base_cells_mark(s);

  int placed = 0;
  if (s != opt_block.player_side) placed += spots_take(s);
  int failures = 0;
  bool rescan = true;
  while (rescan && failures <= 100) {
    rescan = false;
    for (base_rec& b : base_table) {
      if (b.side != s || b.x != -1) continue;
      const int r = region_pick(regions, sorted, n, b.bclass);
      if (r < 0) continue;
      bool taken = false;
      for (int tries = 0; tries < 50 && !taken; ++tries) {
        const int x = r % REGION_COLS * 5 + 2 + rand_range(5);
        const int y = r / REGION_COLS * 5 + 2 + rand_range(5);
        if (!hex_in_play(x, y)) continue;
        uint8_t& f = hex_flags[map_index(x, y)];
        if (!(f & HEX_MARK) || (f & HEX_BASE) || terrain_map[map_index(x, y)] >= 24) continue;
        f |= HEX_BASE;
        b.x = static_cast<int8_t>(x);
        b.y = static_cast<int8_t>(y);
        b.seen = side_bit_seen[s];
        ++placed;
        taken = true;
      }
      uint8_t& c = class_counter(regions[r], b.bclass);
      c = static_cast<uint8_t>(std::min(255, c + 1));
      if (!taken) {
        ++failures;
        rescan = true;  // from the first position again, with the counters now higher
        break;
      }
    }
  }
  hex_marks_clear();
  return placed;
}

namespace {

// Where unit_auto_set stands with the side it is at.
enum auto_step : uint8_t {
  AUTO_STORE = 0,   // the side's stores bought (a child)
  AUTO_TROOPS = 1,  // its troops placed (a child), then its bases
};
struct auto_run {
  auto_step state = AUTO_STORE;
  int side = 0;  // the side index it is at
};
auto_run autoset{};

}  // namespace

int16_t unit_auto_set() {
  step_begin();
  if (step_enter(ID_unit_auto_set)) {
    autoset = auto_run{};
  }
  for (;;) {
    if (autoset.side >= SIDE_COUNT) {
      step_end();
      return 0;
    }
    if (side_table[autoset.side].nation == 0) {
      ++autoset.side;
      continue;
    }
    if (autoset.state == AUTO_STORE) {
      step_push();
      const int16_t r = store_unit_auto_set(static_cast<int16_t>(autoset.side));
      if (!step_pop()) return 0;
      if (r != 0) {
        step_end();
        return -1;
      }
      autoset.state = AUTO_TROOPS;
    }
    step_push();
    const int16_t r = troop_auto_set(static_cast<int16_t>(autoset.side));
    if (!step_pop()) return 0;
    if (r != 0) {
      step_end();
      return -1;
    }
    base_auto_place(autoset.side);
    autoset.state = AUTO_STORE;
    ++autoset.side;
  }
}

}  // namespace vk
