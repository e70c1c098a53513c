/*
 * Recomputes the troop, salvo and base bits of one hex's flag byte from the tables. For each kind
 * it scans the table up to its in-use end for a live record standing on that hex. Only the bits
 * named in the mask change, so a caller that moved or removed one kind of record refreshes just
 * that kind's bit at the hex it left. Off-map coordinates are ignored.
 */
#include "world/casualties.h"
#include "world/slot_ends.h"
#include "world/world.h"

namespace vk {

namespace {

// Whether a used record of table[0..end) stands on (x, y).
template <typename Rec, typename Used>
bool any_on(const Rec* table, int end, int x, int y, Used used) {
  for (int i = 0; i < end; ++i)
    if (used(table[i]) && table[i].x == x && table[i].y == y) return true;
  return false;
}

void mark(uint8_t& cell, int bit, bool on) {
  // Sets the bit when on is true and clears it otherwise; the other bits of the cell are kept.
  cell = static_cast<uint8_t>(on ? cell | bit : cell & ~bit);
}

}  // namespace

void hex_flags_refresh(int x, int y, int mask) {
  if (x < 0 || x >= MAP_W || y < 0 || y >= MAP_W) return;
  uint8_t& cell = hex_flags[y * MAP_W + x];
  if (mask & HEX_TROOP)
    mark(cell, HEX_TROOP,
         any_on(troop_table, troops_end(), x, y, [](const troop_rec& t) { return t.side > 0; }));
  if (mask & HEX_MISSILE)
    mark(cell, HEX_MISSILE, any_on(missile_table, missiles_end(), x, y, [](const missile_rec& m) {
           return m.count > 0;
         }));
  if (mask & HEX_BASE)
    mark(cell, HEX_BASE,
         any_on(base_table, bases_end(), x, y, [](const base_rec& b) { return b.side > 0; }));
}

}  // namespace vk
