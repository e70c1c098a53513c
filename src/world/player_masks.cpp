// The player's view of the world: the player's ally and the detection bits of the player's side
// and its ally, which the world's sight rules read and the map view keeps up to date.
#include "world/player_masks.h"

namespace vk {

int8_t player_ally = 0;
uint8_t player_mask_seen = 0;
uint8_t player_mask_radar = 0;
uint8_t player_mask_both = 0;

}  // namespace vk
