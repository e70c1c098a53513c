// What the world asks of the subsystems above it: the event report, the blinking marks, the
// redraw of a hex and the player's view masks. Each is defined by the subsystem that owns it.
#pragma once
#include <cstdint>

namespace vk {

// Event report pop-up beside a hex (a step routine, run as a child).
void report(int16_t x, int16_t y, int16_t kind, int16_t index, int16_t type);
// Switches the per-frame blink redraw (0 off; 20, 40 or 50 on).
void blink_set(int on);
// Redraw after an object at a hex changed: kind 1 troop, 2 missile salvo, 3 base.
void map_hex_refresh(int hx, int hy, int kind);

// Message windows of the toolkit (step routines, run as children): one red-framed line waiting
// up to 100 frames, three texts joined waiting up to 500, and a framed message waiting `wait`
// frames that returns the buttons of the click (0 when the wait ran out).
void error_window(const char* text);
void errors_window(const char* text1, const char* text2, const char* text3);
int16_t message(const char* text, int16_t wait, int16_t frame_colour);
// The development-complete window of an aircraft type (step routine).
void quantity_ok(int16_t type);

// The player's view: night by the clock, the player's ally and the detection bits of the player
// and the ally (identified, radar contact, both).
extern int8_t night_flag;
extern int8_t player_ally;
extern uint8_t player_mask_seen;
extern uint8_t player_mask_radar;
extern uint8_t player_mask_both;

}  // namespace vk
