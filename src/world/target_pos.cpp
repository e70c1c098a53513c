/*
 * Resolves stored (kind, a, b) references into a hex and an altitude band by looking up the troop,
 * base, missile or town tables. troop_hex_of places a troop on the map even while it is grounded.
 * ref_get joins the two for cur_troop's target and destination bytes, and can also return the hex
 * distance from the troop.
 */
#include "world/target_pos.h"

#include "world/hex.h"
#include "world/world.h"

namespace vk {

int target_pos_get(int kind, int* a, int* b) {
  // KIND_NONE is folded into -1 so that the case -1 branch writes (-1, -1).
  int k = kind == KIND_NONE ? -1 : kind;
  switch (k) {
    case KIND_TROOP:
    case KIND_UFO: {
      // For the indexed kinds *b is the table index, and *a is not read.
      if (*b < 0 || *b >= TROOP_COUNT) return -1;
      const troop_rec& t = troop_table[*b];
      if (t.planes == 0 || t.side == 0) return -1;
      // A troop on the ground reports band 0 at its airport, or at (0, 0) when it has no valid
      // airport.
      if (t.alt > 0 && t.x >= 0) {
        *a = t.x;
        *b = t.y;
        return t.alt;
      }
      if (t.airport >= 0 && t.airport < TOWN_COUNT) {
        *a = town_table[t.airport].x;
        *b = town_table[t.airport].y;
      } else {
        *a = 0;
        *b = 0;
      }
      return 0;
    }
    case KIND_BASE: {
      if (*b < 0 || *b >= BASE_COUNT) return -1;
      const base_rec& s = base_table[*b];
      if (s.side == 0) return -1;
      *a = s.x;
      *b = s.y;
      return s.alt;
    }
    case KIND_MISSILE: {
      if (*b < 0 || *b >= MISSILE_COUNT) return -1;
      const missile_rec& m = missile_table[*b];
      if (m.side == 0) return -1;
      *a = m.x;
      *b = m.y;
      return m.alt;
    }
    case KIND_TOWN: {
      if (*b < 0 || *b >= TOWN_COUNT) return -1;
      const town_rec& t = town_table[*b];
      *a = t.x;
      *b = t.y;
      return 0;
    }
    case -1:
      *a = -1;
      *b = -1;
      return -1;
    // Any other kind, such as KIND_POINT, already holds its hex in a and b, which are left as they
    // were, with band 0.
    default: return 0;
  }
}

bool troop_hex_of(const troop_rec& t, int* x, int* y) {
  if (t.x >= 0) {
    *x = t.x;
    *y = t.y;
    return true;
  }
  if (t.airport >= 0 && t.airport < TOWN_COUNT) {
    *x = town_table[t.airport].x;
    *y = town_table[t.airport].y;
    return true;
  }
  *x = 0;
  *y = 0;
  return false;
}

namespace {

int ref_get(uint8_t kind, uint8_t ra, uint8_t rb, int* x, int* y, int want_distance) {
  int a = ra, b = rb;
  // On failure *x and *y are left unwritten.
  if (target_pos_get(kind, &a, &b) < 0) return -1;
  *x = a;
  *y = b;
  if (!want_distance) return 0;
  int tx, ty;
  // The result is ignored, so a troop with neither a hex nor an airport is measured from (0, 0).
  troop_hex_of(cur_troop, &tx, &ty);
  return hex_distance(static_cast<int16_t>(tx), static_cast<int16_t>(ty), static_cast<int16_t>(a),
                      static_cast<int16_t>(b));
}

}  // namespace

int cur_troop_target_get(int* x, int* y, int want_distance) {
  return ref_get(cur_troop.target_kind, cur_troop.target_a, cur_troop.target_b, x, y,
                 want_distance);
}

int cur_troop_dest_get(int* x, int* y, int want_distance) {
  return ref_get(cur_troop.dest_kind, cur_troop.dest_a, cur_troop.dest_b, x, y, want_distance);
}

}  // namespace vk
