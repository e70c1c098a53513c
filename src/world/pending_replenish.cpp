// Re-forming and stationing of troops; the replenishment screens will own these routines.
#include <algorithm>

#include "world/hex.h"
#include "world/replenish_calls.h"
#include "world/world.h"

namespace vk {

// The side's stock list ends at the first entry of type 0. The troop takes as many aircraft as the
// stock, its planes_max and TROOP_PLANES_MAX allow: with 7 in stock and planes_max 4, it takes 4
// and 3 stay in stock.
int troop_reform(int index) {
  if (index < 0 || index >= TROOP_COUNT) return -1;
  troop_rec& src = troop_table[index];
  if (src.side < 1 || src.side > SIDE_COUNT) return -1;
  side_rec& s = side_table[src.side - 1];
  stock_rec* e = nullptr;
  for (stock_rec& c : s.stock) {
    if (c.type == 0) break;
    if (c.type == src.type) {
      e = &c;
      break;
    }
  }
  if (e == nullptr || e->count <= 0) return -1;
  // The reset is made on cur_troop between cur_troop_load and cur_troop_store, so troop_refuel
  // acts on the re-formed troop after its fuel was zeroed.
  cur_troop_load(index);
  troop_rec& t = cur_troop;
  const int n = std::min<int>(e->count, std::min<int>(t.planes_max, TROOP_PLANES_MAX));
  e->count = static_cast<int16_t>(e->count - n);
  t.planes = static_cast<uint8_t>(n);
  t.x = t.y = -1;
  t.alt = 0;
  t.service_wait = 0;
  t.level = 0;
  t.exp = 0;
  t.seen = 0;
  t.fuel = t.tank_fuel = 0;
  t.speed_mode = t.phase = t.flight_state = 0;
  t.sorties = t.kills = t.losses = t.replaced = t.strikes = 0;
  t.mission_state = t.mission = t.order = t.plan_fuel = t.fatigue = 0;
  // Only the first n aircraft get full hp; later entries keep what they held.
  for (int i = 0; i < n; ++i) t.hp[i] = t.hp_max;
  troop_refuel();
  cur_troop_store();
  return 0;
}

// Only towns with code 8 × side + 30 (46 for side 2) owned by the side and having a zero slot
// qualify. The nearest by hex_distance wins, an earlier town keeps a tie, and distances of 99 or
// more are never chosen.
int troop_airport_assign(int index) {
  if (index < 0 || index >= TROOP_COUNT) return -1;
  troop_rec& t = troop_table[index];
  if (t.side < 1 || t.side > SIDE_COUNT) return -1;
  int best = -1, best_d = 99;
  for (int i = 0; i < TOWN_COUNT; ++i) {
    const town_rec& b = town_table[i];
    if (b.code != 8 * t.side + 30 || b.owner != t.side) continue;
    bool free = false;
    for (uint8_t s : b.slots) free = free || s == 0;
    if (!free) continue;
    int d = hex_distance(t.x, t.y, b.x, b.y);
    if (d < best_d) {
      best_d = d;
      best = i;
    }
  }
  if (best < 0) return -1;
  town_rec& b = town_table[best];
  for (uint8_t& s : b.slots)
    if (s == 0) {
      // A slot holds troop index + 1 so that 0 can mean free: troop 0 is stored as 1.
      s = static_cast<uint8_t>(index + 1);
      break;
    }
  t.airport = static_cast<int16_t>(best);
  return 0;
}

}  // namespace vk
