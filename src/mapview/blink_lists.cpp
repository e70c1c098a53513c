// The blink lists: the marked cells of the last drawn areas, redrawn in two phases that
// alternate every 640 ms.
#include "engine/shell.h"
#include "engine/sprite.h"
#include "mapview/tile_map.h"
#include "world/search.h"

namespace vk {

// Two lists of marked cells, each filled up to BLINK_LIST_SIZE records; blink_add reuses a freed
// record or the cell's own, blink_remove frees a record without shrinking the count, and
// blink_update redraws both lists each time the countdown runs out.
blink_rec blink_lists[2][BLINK_LIST_SIZE];
int16_t blink_count[2] = {0, 0};
int16_t blink_hex_marked = 0;

void blink_lists_clear() {
  blink_count[0] = blink_count[1] = 0;
}

void blink_detail_clear() {
  blink_count[1] = 0;
}

void blink_add(int x, int y, int kind, int list) {
  // A full list refuses every add, even of a cell it already holds.
  if (list < 0 || list > 1 || blink_count[list] >= BLINK_LIST_SIZE) return;
  blink_rec* l = blink_lists[list];
  int i = 0;
  while (i < blink_count[list] && l[i].kind != BLINK_FREE && (l[i].x != x || l[i].y != y)) ++i;
  // The walk stops at the first freed record or the cell's own; only when it finds neither does
  // the list grow.
  if (i == blink_count[list]) ++blink_count[list];
  l[i] = blink_rec{static_cast<int16_t>(kind), static_cast<int16_t>(x), static_cast<int16_t>(y),
                   blink_hex_index};
}

void blink_remove(int x, int y, int list) {
  if (list < 0 || list > 1) return;
  blink_rec* l = blink_lists[list];
  for (int i = 0; i < blink_count[list]; ++i)
    if (l[i].x == x && l[i].y == y) {
      l[i].kind = BLINK_FREE;
      return;
    }
}

void blink_update() {
  if (!blink_on || tick_countdown > 0) return;
  tick_countdown = BLINK_RELOAD;
  blink_phase ^= 1;
  for (int list = 0; list < 2; ++list)
    for (int i = 0; i < blink_count[list]; ++i) {
      const blink_rec& b = blink_lists[list][i];
      blink_mark_draw(b.kind, b.x, b.y);
    }
}

}  // namespace vk
