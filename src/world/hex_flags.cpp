#include "world/casualties.h"
#include "world/slot_ends.h"
#include "world/world.h"

namespace vk {

void hex_flags_refresh(int x, int y, int mask) {
  if (x < 0 || x >= MAP_W || y < 0 || y >= MAP_W) return;
  uint8_t& cell = hex_flags[y * MAP_W + x];
  if (mask & HEX_TROOP) {
    bool any = false;
    for (int i = 0, end = troops_end(); i < end; ++i) {
      const troop_rec& t = troop_table[i];
      if (t.side > 0 && t.x == x && t.y == y) {
        any = true;
        break;
      }
    }
    cell = static_cast<uint8_t>(any ? cell | HEX_TROOP : cell & ~HEX_TROOP);
  }
  if (mask & HEX_MISSILE) {
    bool any = false;
    for (int i = 0, end = missiles_end(); i < end; ++i) {
      const missile_rec& m = missile_table[i];
      if (m.count > 0 && m.x == x && m.y == y) {
        any = true;
        break;
      }
    }
    cell = static_cast<uint8_t>(any ? cell | HEX_MISSILE : cell & ~HEX_MISSILE);
  }
  if (mask & HEX_BASE) {
    bool any = false;
    for (int i = 0, end = bases_end(); i < end; ++i) {
      const base_rec& b = base_table[i];
      if (b.side > 0 && b.x == x && b.y == y) {
        any = true;
        break;
      }
    }
    cell = static_cast<uint8_t>(any ? cell | HEX_BASE : cell & ~HEX_BASE);
  }
}

}  // namespace vk
