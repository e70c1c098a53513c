// Which object the renderers show on a hex: troops first, then missile salvos, then bases, each
// only when the player's side or its ally sees it (or the search option is off).
#include <cstddef>
#include <cstring>

#include "mapview/map_view.h"
#include "world/slot_ends.h"
#include "world/world.h"

namespace vk {

namespace {

// A troop's position as its two bytes side by side.
static_assert(offsetof(troop_rec, y) == offsetof(troop_rec, x) + 1);
uint16_t troop_xy(int i) {
  uint16_t p;
  std::memcpy(&p, &troop_table[i].x, sizeof(p));
  return p;
}

// The first troop from index i before `end` that stands at the position xy (two bytes as
// troop_xy reads them), or `end`. Every marker drawn walks the table, so the walk looks at the
// position alone, four troops a step.
int troop_at_from(int i, int end, uint16_t xy) {
  for (; i + 4 <= end; i += 4) {
    if (troop_xy(i) == xy) return i;
    if (troop_xy(i + 1) == xy) return i + 1;
    if (troop_xy(i + 2) == xy) return i + 2;
    if (troop_xy(i + 3) == xy) return i + 3;
  }
  for (; i < end; ++i)
    if (troop_xy(i) == xy) return i;
  return end;
}

}  // namespace

int16_t hex_object_mark(int hx, int hy, int layers) {
  if (!hex_on_map(hx, hy)) return -1;
  const uint8_t f = static_cast<uint8_t>(hex_flags[map_index(hx, hy)] & layers);
  const bool all_seen = opt_block.map_options & MAP_SEARCH_OFF;

  if (f & HEX_TROOP) {
    enum { NONE, CONTACT, TROOP } r = NONE;
    int side = 0, icon = 0;
    const int8_t at[2] = {static_cast<int8_t>(hx), static_cast<int8_t>(hy)};
    uint16_t xy;
    std::memcpy(&xy, at, sizeof(xy));
    // Inside the tick the walks stop at the tables' used ends: the empty slots behind them
    // would be passed over anyway.
    const int end = troops_end();
    for (int i = troop_at_from(0, end, xy); i < end; i = troop_at_from(i + 1, end, xy)) {
      const troop_rec& t = troop_table[i];
      if (t.side <= 0) continue;
      const bool identified = all_seen || (t.seen & player_mask_seen);
      if (identified) {
        if (r != TROOP) {
          r = TROOP;
          side = t.side;
          icon = t.icon;
        } else if (t.side != side) {
          // Troops of two sides on one hex: marker 5 with the larger icon.
          return static_cast<int16_t>(5 * 256 + (t.icon > icon ? t.icon : icon));
        }
      } else if (t.seen & player_mask_radar) {
        r = CONTACT;
      }
    }
    if (r == TROOP) return static_cast<int16_t>(side * 256 + icon);
    if (r == CONTACT) return 0;
  }
  if (f & HEX_MISSILE) {
    for (int i = 0; i < missiles_end(); ++i) {
      const missile_rec& m = missile_table[i];
      if (m.side >= 1 && m.x == hx && m.y == hy && (all_seen || (m.seen & player_mask_both)))
        return static_cast<int16_t>(m.side * 256 + m.icon);
    }
  }
  if (f & HEX_BASE) {
    for (int i = 0; i < bases_end(); ++i) {
      const base_rec& b = base_table[i];
      if (b.side > 0 && b.x == hx && b.y == hy && (all_seen || (b.seen & player_mask_seen)))
        return static_cast<int16_t>(b.side * 256 + b.icon);
    }
  }
  return -1;
}

}  // namespace vk
