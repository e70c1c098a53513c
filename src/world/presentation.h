// What the world asks of the subsystems above it: the event report, the blinking marks, the
// redraw of a hex and the player's view masks. Each is defined by the subsystem that owns it.
#pragma once
#include <cstdint>

#include "engine/sprite.h"

namespace vk {

// Event report pop-up beside a hex (a step routine, run as a child).
void report(int16_t x, int16_t y, int16_t kind, int16_t index, int16_t type);
// Switches the per-frame blink redraw (0 off; 20, 40 or 50 on).
void blink_set(int on);
// Redraw after an object at a hex changed: kind 1 troop, 2 missile salvo, 3 base.
void map_hex_refresh(int hx, int hy, int kind);

// The player's view: night by the clock, the player's ally and the detection bits of the player
// and the ally (identified, radar contact, both).
// night_flag (night by the clock) is the engine's: engine/sprite.h.
extern int8_t player_ally;
extern uint8_t player_mask_seen;
extern uint8_t player_mask_radar;
extern uint8_t player_mask_both;

}  // namespace vk
