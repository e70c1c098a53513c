/*
 * Checks that the world tables agree after a tick. It first rebuilds the presence bits each hex
 * should carry from the troop, missile and base tables and compares them with hex_flags. It then
 * checks both ways that slots of standing airports name troops based there and that each based
 * troop with aircraft fills exactly one slot of its airport. Every mismatch becomes one formatted
 * line.
 */
#include "world/world_invariants.h"

#include <cstdio>
#include <cstring>

#include "world/hex.h"
#include "world/world.h"

namespace vk {

std::vector<std::string> world_invariants_check() {
  std::vector<std::string> out;
  char line[160];
  // Static and zeroed at every call, so the expected bits never carry over from an earlier check.
  static uint8_t want[MAP_CELLS];
  std::memset(want, 0, sizeof(want));
  for (const troop_rec& t : troop_table)
    if (t.side > 0 && hex_on_map(t.x, t.y)) want[map_index(t.x, t.y)] |= HEX_TROOP;
  for (const missile_rec& m : missile_table)
    if (m.count > 0 && hex_on_map(m.x, m.y)) want[map_index(m.x, m.y)] |= HEX_MISSILE;
  for (const base_rec& b : base_table)
    if (b.side > 0 && hex_on_map(b.x, b.y)) want[map_index(b.x, b.y)] |= HEX_BASE;
  for (int i = 0; i < MAP_CELLS; ++i) {
    uint8_t have = hex_flags[i] & (HEX_TROOP | HEX_MISSILE | HEX_BASE);
    if (have != want[i]) {
      std::snprintf(line, sizeof(line), "hex (%d,%d): presence %02x, tables say %02x", i % MAP_W,
                    i / MAP_W, have, want[i]);
      out.push_back(line);
    }
  }
  // The building scan stops at the first entry with code 0.
  for (int i = 0; i < TOWN_COUNT && town_table[i].code != 0; ++i) {
    if (town_kind(town_table[i].code) != TOWN_AIRPORT) continue;
    // A ruined airport keeps its slots as they were when it fell; nothing lands there again.
    if (town_code_owner(town_table[i].code) == 0) continue;
    for (uint8_t s : town_table[i].slots) {
      if (s == 0) continue;
      // A slot holds a troop index plus 1. The -2 in the line marks a slot number beyond the troop
      // table.
      if (s > TROOP_COUNT || troop_table[s - 1].airport != i) {
        std::snprintf(line, sizeof(line), "airport %d: slot names troop %d of airport %d", i, s - 1,
                      s <= TROOP_COUNT ? troop_table[s - 1].airport : -2);
        out.push_back(line);
      }
    }
  }
  for (int t = 0; t < TROOP_COUNT; ++t) {
    const troop_rec& r = troop_table[t];
    if (r.side == 0 || r.planes == 0 || r.airport < 0) continue;
    if (r.airport >= TOWN_COUNT) {
      std::snprintf(line, sizeof(line), "troop %d: airport %d outside the buildings", t, r.airport);
      out.push_back(line);
      continue;
    }
    int n = 0;
    // The count of the troop's slots in its airport: 0 or 2 and more are both reported.
    for (uint8_t s : town_table[r.airport].slots) n += s == t + 1;
    if (n != 1) {
      std::snprintf(line, sizeof(line), "troop %d: in %d slots of its airport %d", t, n, r.airport);
      out.push_back(line);
    }
  }
  return out;
}

}  // namespace vk
