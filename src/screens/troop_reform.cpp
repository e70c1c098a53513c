// The reserve bookkeeping shared by the UNIT screens and the half-day upkeep: finding a type's
// reserve entry, adding aircraft to a troop, re-forming an annihilated troop and stationing it.
#include <algorithm>

#include "screens/replenish.h"
#include "world/hex.h"
#include "world/options.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

// Sides count from 1 into side_table. The search stops at the first entry of type 0, and a type of
// 0 never matches.
stock_rec* stock_entry_find(int side, int type) {
  if (side < 1 || side > SIDE_COUNT || type == 0) return nullptr;
  for (stock_rec& c : side_table[side - 1].stock) {
    if (c.type == 0) break;
    if (c.type == type) return &c;
  }
  return nullptr;
}

// replaced grows only by the aircraft actually added: 10 planes plus 5 under a cap of 12 gives 12
// and adds 2. Every slot up to the new count with hp 0 is refilled.
void troop_planes_add(int index, int n) {
  if (index < 0 || index >= TROOP_COUNT || n <= 0) return;
  troop_rec& t = troop_table[index];
  const int planes = std::min(t.planes + n, TROOP_PLANES_MAX);
  t.replaced = static_cast<int16_t>(t.replaced + (planes - t.planes));
  t.planes = static_cast<uint8_t>(planes);
  for (int i = 0; i < planes; ++i)
    if (t.hp[i] == 0) t.hp[i] = t.hp_max;
}

namespace {

// A slot holding 0 is free.
bool airport_has_room(const town_rec& b) {
  for (uint8_t s : b.slots)
    if (s == 0) return true;
  return false;
}

}  // namespace

// Each of the player's airports (code 8·side + 30, so 46 for side 2) gets the hex mark when it has
// a free slot and loses it when full. The count marked is returned.
int airports_room_mark() {
  const int side = opt_block.player_side;
  int marked = 0;
  for (const town_rec& b : town_table) {
    if (side < 1 || b.code != 8 * side + 30 || !hex_on_map(b.x, b.y)) continue;
    uint8_t& f = hex_flags[map_index(b.x, b.y)];
    if (airport_has_room(b)) {
      f |= HEX_MARK;
      ++marked;
    } else {
      f &= static_cast<uint8_t>(~HEX_MARK);
    }
  }
  return marked;
}

// This overwrites cur_troop with the troop, refills it from the reserve, resets its state off the
// map and stores it back.
int troop_reform(int index) {
  if (index < 0 || index >= TROOP_COUNT) return -1;
  troop_rec& src = troop_table[index];
  if (src.side < 1 || src.side > SIDE_COUNT) return -1;
  stock_rec* e = stock_entry_find(src.side, src.type);
  if (e == nullptr || e->count <= 0) return -1;
  cur_troop_load(index);
  troop_rec& t = cur_troop;
  // For example, a stock of 4 and planes_max 12 give 4 aircraft and leave the stock at 0.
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
  t.speed_mode = SPEED_STOP;
  t.phase = PHASE_MOVE;
  t.flight_state = FLIGHT_NORMAL;
  t.sorties = t.kills = t.losses = t.replaced = t.strikes = 0;
  mission_set(t, mission_kind::rest);
  t.mission_state = t.order = t.plan_fuel = t.fatigue = 0;
  for (int i = 0; i < n; ++i) t.hp[i] = t.hp_max;
  troop_refuel();
  cur_troop_store();
  return 0;
}

// The own airport nearest by hex distance with a free slot wins, and only at a distance under 99.
// The slot stores index + 1, because 0 marks a free slot.
int troop_airport_assign(int index) {
  if (index < 0 || index >= TROOP_COUNT) return -1;
  troop_rec& t = troop_table[index];
  if (t.side < 1 || t.side > SIDE_COUNT) return -1;
  int best = -1, best_d = 99;
  for (int i = 0; i < TOWN_COUNT; ++i) {
    const town_rec& b = town_table[i];
    if (b.code != 8 * t.side + 30 || b.owner != t.side) continue;
    if (!airport_has_room(b)) continue;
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
      s = static_cast<uint8_t>(index + 1);
      break;
    }
  t.airport = static_cast<int16_t>(best);
  return 0;
}

}  // namespace vk
