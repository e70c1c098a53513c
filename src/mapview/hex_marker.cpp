// Which object the renderers show on a hex: troops first, then missile salvos, then bases, each
// only when the player's side or its ally sees it (or the search option is off).
#include "mapview/map_view.h"
#include "world/world.h"

namespace vk {

int16_t hex_object_mark(int hx, int hy, int layers) {
  if (!hex_on_map(hx, hy)) return -1;
  const uint8_t f = static_cast<uint8_t>(hex_flags[map_index(hx, hy)] & layers);
  const bool all_seen = opt_block.map_options & MAP_SEARCH_OFF;

  if (f & HEX_TROOP) {
    enum { NONE, CONTACT, TROOP } r = NONE;
    int side = 0, icon = 0;
    for (const troop_rec& t : troop_table) {
      if (t.side <= 0 || t.x != hx || t.y != hy) continue;
      const bool identified = all_seen || (t.seen & player_mask_seen);
      if (identified) {
        if (r != TROOP) {
          r = TROOP;
          side = t.side;
          icon = t.icon;
        } else if (t.side != side) {
          // Troops of two sides on one hex: marker 5 with the larger icon.
          return static_cast<int16_t>(5 * 256 + (t.icon > icon ? t.icon : icon));
        }
      } else if (t.seen & player_mask_radar) {
        r = CONTACT;
      }
    }
    if (r == TROOP) return static_cast<int16_t>(side * 256 + icon);
    if (r == CONTACT) return 0;
  }
  if (f & HEX_MISSILE) {
    for (const missile_rec& m : missile_table)
      if (m.side >= 1 && m.x == hx && m.y == hy && (all_seen || (m.seen & player_mask_both)))
        return static_cast<int16_t>(m.side * 256 + m.icon);
  }
  if (f & HEX_BASE) {
    for (const base_rec& b : base_table)
      if (b.side > 0 && b.x == hx && b.y == hy && (all_seen || (b.seen & player_mask_seen)))
        return static_cast<int16_t>(b.side * 256 + b.icon);
  }
  return -1;
}

}  // namespace vk
