// The player's view: the player's ally and the detection bits of the player and the ally
// (identified, radar contact, both). The map view sets them from the player's side; night by the
// clock (night_flag) is the engine's: engine/sprite.h.
#pragma once
#include <cstdint>

namespace vk {

extern int8_t player_ally;
extern uint8_t player_mask_seen;
extern uint8_t player_mask_radar;
extern uint8_t player_mask_both;

}  // namespace vk
