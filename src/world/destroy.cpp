// Destroyed objects leave the map: a building becomes a ruin (an airport takes its grounded
// troops with it and sends its airborne ones elsewhere), a base or a salvo is taken away.
#include "world/casualties.h"
#include "world/combat.h"
#include "world/hex.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

void town_destroy(int town) {
  if (town < 0 || town >= TOWN_COUNT) return;
  town_rec& t = town_table[town];
  // The owner is taken from the code before it is rewritten; e.g. code 40 gives side 2.
  int owner = t.code / 8 - 3;
  t.strength = 0;
  // The low three bits are kept on TOWN_CODE_FIRST, so town_kind below still sees the same kind.
  t.code = static_cast<uint8_t>((t.code & 7) + TOWN_CODE_FIRST);
  t.owner = static_cast<uint8_t>(t.owner | TOWN_OUT);
  search_towns_changed();
  if (hex_on_map(t.x, t.y)) {
    uint8_t& cell = terrain_map[map_index(t.x, t.y)];
    // The terrain cell keeps its top two bits and takes the low six from the new code.
    cell = static_cast<uint8_t>((cell & 0xc0) | (t.code & 0x3f));
    main_map_hex_draw(t.x, t.y);
  }
  if (town_kind(t.code) == TOWN_AIRPORT) {
    for (uint8_t slot : t.slots) {
      // Slots store troop index plus one; 0 and out-of-range values are skipped.
      int n = slot - 1;
      if (n < 0 || n >= TROOP_COUNT) continue;
      troop_rec& r = troop_table[n];
      r.airport = -1;
      if (r.alt == 0) {
        // Aircraft on the ground go down with their airport.
        if (r.side >= 1 && r.side <= SIDE_COUNT) {
          side_rec& s = side_table[r.side - 1];
          s.lost = static_cast<int16_t>(s.lost + r.planes);
        }
        r.planes = 0;
      } else {
        troop_airport_find(n);
      }
    }
  }
  // The former owner's town value is summed again over its towns with strength left.
  if (owner >= 1 && owner <= SIDE_COUNT) {
    int value = 0;
    for (const town_rec& b : town_table)
      if (b.owner == owner && b.strength != 0) value += town_weight[town_kind(b.code)];
    side_table[owner - 1].town_value = static_cast<int16_t>(value);
  }
  panel_scores_draw();
}

void troop_airport_find(int troop) {
  if (troop < 0 || troop >= TROOP_COUNT) return;
  troop_rec& r = troop_table[troop];
  if (r.side < 1 || r.side > SIDE_COUNT) return;
  // Only airports coded for the troop's own side and owned by it are candidates.
  uint8_t code = static_cast<uint8_t>(TOWN_CODE_FIRST + 8 * r.side + TOWN_AIRPORT);
  // Starting at 99 ignores airports 99 or more hexes away; strict < keeps the earlier of equally
  // near ones.
  int best = -1, best_slot = 0, best_distance = 99;
  for (int i = 0; i < TOWN_COUNT; ++i) {
    const town_rec& t = town_table[i];
    if (t.code != code || t.owner != r.side) continue;
    int slot = -1;
    // The first free slot of four is taken; full airports are skipped.
    for (int k = 0; k < 4 && slot < 0; ++k)
      if (t.slots[k] == 0) slot = k;
    if (slot < 0) continue;
    int d = hex_distance(r.x, r.y, t.x, t.y);
    if (d < best_distance) {
      best = i;
      best_slot = slot;
      best_distance = d;
    }
  }
  if (best < 0) return;
  r.airport = static_cast<int16_t>(best);
  // Slot holds troop + 1, so 0 keeps meaning free.
  town_table[best].slots[best_slot] = static_cast<uint8_t>(troop + 1);
}

void base_destroy(int base) {
  if (base < 0 || base >= BASE_COUNT) return;
  base_rec& b = base_table[base];
  int x = b.x, y = b.y;
  // The HEX_BASE bit is cleared while the coordinates are still known; the refresh calls below use
  // the saved copies.
  if (hex_on_map(x, y)) hex_flags[map_index(x, y)] &= static_cast<uint8_t>(~HEX_BASE);
  b.x = -1;
  b.y = -1;
  hex_flags_refresh(x, y, HEX_BASE);
  map_hex_refresh(x, y, REFRESH_BASE);
  // References to the base as a target are cleared.
  target_refs_clear(KIND_BASE, base);
}

void missail_destroy(int salvo) {
  if (salvo < 0 || salvo >= MISSILE_COUNT) return;
  missile_rec& m = missile_table[salvo];
  // Coordinates are saved before the salvo is moved off the map, so the hex can be refreshed.
  int x = m.x, y = m.y;
  m.x = -1;
  m.y = -1;
  hex_flags_refresh(x, y, HEX_MISSILE);
  map_hex_refresh(x, y, REFRESH_SALVO);
  target_refs_clear(KIND_MISSILE, salvo);
}

}  // namespace vk
