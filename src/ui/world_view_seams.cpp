#include "world/presentation.h"

namespace vk {

// The map view's state and routines that the world uses; they come with the map view.
int8_t player_ally = 0;
uint8_t player_mask_seen = 0;
uint8_t player_mask_radar = 0;
uint8_t player_mask_both = 0;

void map_hex_refresh(int, int, int) {}

}  // namespace vk
