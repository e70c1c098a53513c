// The player's view of the world: night by the clock, and the detection bits of the player's
// side and its ally that decide which objects the map shows.
#include "engine/sprite.h"
#include "mapview/map_view.h"
#include "world/player_masks.h"
#include "world/search.h"
#include "world/world.h"
#include "world/world_seam.h"

namespace vk {

void night_flag_update() {
  night_flag = night_of(map_hdr.hour);
}

void player_masks_update() {
  night_flag_update();
  const int p = opt_block.player_side;
  if (p < 1 || p > SIDE_COUNT) {
    player_ally = 0;
    player_mask_seen = player_mask_radar = player_mask_both = 0;
    return;
  }
  int ally = side_table[p - 1].ally;
  // An ally byte out of range (a damaged map) counts as no ally.
  if (ally < 0 || ally > SIDE_COUNT) ally = 0;
  player_ally = static_cast<int8_t>(ally);
  player_mask_seen = static_cast<uint8_t>(side_bit_seen[p] | side_bit_seen[ally]);
  player_mask_radar = static_cast<uint8_t>(side_bit_radar[p] | side_bit_radar[ally]);
  player_mask_both = static_cast<uint8_t>(side_bit_both[p] | side_bit_both[ally]);
}

}  // namespace vk
