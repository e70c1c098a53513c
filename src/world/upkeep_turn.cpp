// The rest of the half-day upkeep: grounded troops rest, repair, refuel and are refilled from
// the reserve; the computer re-forms its empty troops; buildings and bases are repaired.
#include <algorithm>

#include "world/upkeep.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

namespace {

// A side is run by the computer whenever its control field is anything but 1; sides count from 1,
// so side 1 reads side_table[0].
bool computer_side(int side) {
  return side_table[side - 1].control != 1;
}

// Linear search of the side's reserve for the entry of one aircraft type. It returns nullptr when
// the side holds none of that type, which troop_service reads as nothing to refill from.
stock_rec* stock_of(side_rec& s, int type) {
  for (stock_rec& e : s.stock)
    if (e.type == type) return &e;
  return nullptr;
}

// True when the troop already has an airport (index 0 or above), or when troop_airport_assign
// returns 0. The assign call is made only for a negative airport.
bool airport_ensure(int index) {
  return troop_table[index].airport >= 0 || troop_airport_assign(index) == 0;
}

// Rest, repair, refuel and refill of one grounded troop.
void troop_service(int index) {
  // All changes go to the cur_troop copy and reach troop_table only through the cur_troop_store at
  // the end.
  cur_troop_load(index);
  troop_rec& t = cur_troop;
  // Only a troop standing on the ground (alt 0) rests, losing 10 fatigue with a floor of 0, so 7
  // becomes 0. turn_upkeep also sends troops with negative alt, and these are repaired but do not
  // rest.
  if (t.alt == 0) t.fatigue = static_cast<uint8_t>(std::max(0, t.fatigue - 10));
  // Surviving aircraft (hp not 0) regain 5 points up to hp_max: 27 of 30 becomes 30. Lost aircraft
  // (hp 0) are left for the refill below.
  for (uint8_t& hp : t.hp)
    if (hp != 0 && hp < t.hp_max) hp = static_cast<uint8_t>(std::min<int>(hp + 5, t.hp_max));
  troop_refuel();

  const bool computer = computer_side(t.side);
  // Computer sides always refill; the player's side refills only with the REFILL_AUTO order bit
  // set.
  const bool refill =
      computer || (t.side == opt_block.player_side && (opt_block.order_flags & REFILL_AUTO));
  stock_rec* e = stock_of(side_table[t.side - 1], t.type);
  // Free places up to the smaller of planes_max and TROOP_PLANES_MAX: planes_max 12 with 9
  // aircraft gives 3.
  const int room = std::min<int>(t.planes_max, TROOP_PLANES_MAX) - t.planes;
  // Refill waits for a full tank, checked after troop_refuel has just run.
  if (refill && room > 0 && t.fuel == t.fuel_max && e != nullptr) {
    // The reserve count capped at room; a negative count gives 0.
    const int n = std::max(0, std::min<int>(e->count, room));
    bool placed = true;
    // The working copy is stored first, and the new airport is read back from troop_table
    // afterwards. Without the copy back, the final cur_troop_store would overwrite the assignment
    // with the old negative airport. The refill goes ahead only when an airport was found.
    if (e->count > n && computer && t.airport < 0) {
      cur_troop_store();
      placed = troop_airport_assign(index) == 0;
      t.airport = troop_table[index].airport;
    }
    if (placed) {
      e->count = static_cast<int16_t>(e->count - n);
      t.planes = static_cast<uint8_t>(t.planes + n);
      t.replaced = static_cast<int16_t>(t.replaced + n);
      // Every slot below the new count that holds hp 0 gets hp_max. Example: 2 aircraft plus 3
      // from the reserve fills slots 0 to 4.
      for (int i = 0; i < t.planes; ++i)
        if (t.hp[i] == 0) t.hp[i] = t.hp_max;
    }
  }
  cur_troop_store();
}

}  // namespace

// Services grounded troops first, then re-forms empty computer troops from their own type's
// reserve. Troops still empty after that are set up from the largest reserve. Buildings and bases
// come last.
void turn_upkeep() {
  for (int i = 0; i < TROOP_COUNT; ++i) {
    const troop_rec& t = troop_table[i];
    if (side_in_play(t.side) && t.planes != 0 && t.alt <= 0) troop_service(i);
  }
  for (int i = 0; i < TROOP_COUNT; ++i) {
    const troop_rec& t = troop_table[i];
    // Only computer troops that are empty and not airborne, and only when they have an airport or
    // one can be found.
    if (!side_in_play(t.side) || !computer_side(t.side) || t.planes != 0 || t.alt > 0) continue;
    if (airport_ensure(i)) troop_reform(i);
  }
  // A troop that the pass above filled no longer has planes == 0 and is skipped here.
  for (int i = 0; i < TROOP_COUNT; ++i) {
    const troop_rec& t = troop_table[i];
    if (!side_in_play(t.side) || !computer_side(t.side) || t.planes != 0 || t.alt > 0) continue;
    const side_rec& s = side_table[t.side - 1];
    int best = -1;
    // best is the entry of a nonzero type with the largest count; on equal counts the first entry
    // keeps it.
    for (int j = 0; j < STOCK_COUNT; ++j)
      if (s.stock[j].type != 0 && (best < 0 || s.stock[j].count > s.stock[best].count)) best = j;
    // A reserve of 19 is too small; 20 or more re-equips the troop with the whole count, provided
    // an airport is at hand.
    if (best < 0 || s.stock[best].count < 20 || !airport_ensure(i)) continue;
    troop_setup(static_cast<int16_t>(i), s.stock[best].type, s.stock[best].count);
    troop_reform(i);
  }

  for (town_rec& b : town_table) {
    if (b.owner == 0) continue;
    // The damage history moves on one half-day, and the current slot starts at 0. This happens for
    // every owned building, including those skipped below.
    b.damage[2] = b.damage[1];
    b.damage[1] = b.damage[0];
    b.damage[0] = 0;
    // The side is the low 3 bits of owner. Buildings below TOWN_CODE_OWNED, marked TOWN_OUT,
    // outside sides 1 to 4 or of a defeated side are not repaired.
    const int side = b.owner & 7;
    if ((b.code & 0x3f) < TOWN_CODE_OWNED || (b.owner & TOWN_OUT) || side < 1 || side > 4 ||
        side_table[side - 1].defeated != 0)
      continue;
    // Strength rises by 1 up to the kind's maximum: 149 of 150 becomes 150. The outer max keeps a
    // strength already above the maximum, such as 160, from being lowered.
    b.strength = static_cast<uint8_t>(std::max<int>(
        b.strength, std::min<int>(b.strength + 1, town_strength_max[town_kind(b.code)])));
  }

  const bool morning = map_hdr.hour < 12;
  for (base_rec& b : base_table) {
    if (b.side < 1 || b.side > SIDE_COUNT || b.count == 0 || side_table[b.side - 1].defeated != 0)
      continue;
    // hp rises by the gun count, capped at hp_each per gun. With count 2 and hp_each 100, 150
    // becomes 152 and 199 becomes 200.
    b.hp = static_cast<uint16_t>(std::min<int>(b.hp + b.count, b.hp_each * b.count));
    // Only the morning upkeep reloads the two mounts.
    if (morning)
      for (int m = 0; m < 2; ++m) b.mounts[m].ammo = b.ammo_full[m];
  }
}

}  // namespace vk
