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

// Redraw after a flyer (kind 1 troop, 2 missile salvo) stepped from the old to the new hex: the
// detail line map's area around the old hex, or both hexes of the main map, and the sub map, as
// the view in use needs; seen is 0 when the player cannot see the flyer (only the old hex of a
// tile map is redrawn then).
void map_move_refresh(int old_x, int old_y, int new_x, int new_y, int kind, int seen);
// Redraw after the clouds moved: the main map unless it is the line map, the sub map unless the
// main map is the detail view.
void map_clouds_refresh();
// The status panel's date and clock.
void panel_date_draw();
void panel_clock_draw();
// The view origin kept in the option block across phases.
void view_origin_save();
// Mouse: bit 0 left, bit 1 right pressed; (-1, -1) while the window is inactive.
int16_t mouse_read(int16_t* x, int16_t* y);
// Empty hooks of the game library, called at fixed places.
void music_stop_hook();
void wait_delay(int ms);
void view_save_hook();

// The player's view: night by the clock, the player's ally and the detection bits of the player
// and the ally (identified, radar contact, both).
extern int8_t night_flag;
extern int8_t player_ally;
extern uint8_t player_mask_seen;
extern uint8_t player_mask_radar;
extern uint8_t player_mask_both;

}  // namespace vk
