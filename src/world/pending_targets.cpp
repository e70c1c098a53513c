// Stored target references turned into hexes; the point-picking screens will own this routine.
#include "world/search.h"
#include "world/target_calls.h"
#include "world/world.h"

namespace vk {

// *b carries the stored index in, and the hex comes back in *a and *b. The result is the altitude,
// 0 on the ground, or -1; a bad index returns -1 with *a and *b left as given.
int target_pos_get(int kind, int* a, int* b) {
  // 255 is the byte form of -1, so both mean no target and set the hex to -1, -1.
  if (kind == 255) kind = -1;
  const int index = *b;
  switch (kind) {
    case -1: *a = *b = -1; return -1;
    case KIND_TROOP:
    case KIND_UFO: {
      if (index < 0 || index >= TROOP_COUNT) return -1;
      const troop_rec& t = troop_table[index];
      if (t.planes == 0) return -1;
      // A flying troop gives its own hex; one on the ground gives its airport's hex, or 0, 0 when
      // the airport index is out of range.
      if (t.alt > 0) {
        *a = t.x;
        *b = t.y;
        return t.alt;
      }
      *a = *b = 0;
      if (t.airport >= 0 && t.airport < TOWN_COUNT) {
        *a = town_table[t.airport].x;
        *b = town_table[t.airport].y;
      }
      return 0;
    }
    case KIND_BASE: {
      if (index < 0 || index >= BASE_COUNT || base_table[index].side == 0) return -1;
      *a = base_table[index].x;
      *b = base_table[index].y;
      return base_table[index].alt;
    }
    case KIND_MISSILE: {
      if (index < 0 || index >= MISSILE_COUNT || missile_table[index].side == 0) return -1;
      *a = missile_table[index].x;
      *b = missile_table[index].y;
      return missile_table[index].alt;
    }
    case KIND_TOWN:
      if (index < 0 || index >= TOWN_COUNT) return -1;
      *a = town_table[index].x;
      *b = town_table[index].y;
      return 0;
    default: return 0;  // a map point: the bytes are the hex
  }
}

}  // namespace vk
