// The quick battle result windows: a framed window beside the battle hex with one panel per
// party, the decided hits flashed on the icons of the elements they strike, a wait, and the map
// restored. They copy what they are handed and change nothing else.
#pragma once
#include <cstdint>

#include "world/combat.h"

namespace vk {

constexpr int GRID_SHOWN = 36;  // icons a panel shows, 6 a row

// Where each window opens when its hex is not shown (column, pixel row); the last position chosen
// is kept here.
struct quick_place {
  int16_t column;
  int16_t top;
};
extern quick_place fight_place, bomb_place, attack_place, town_fire_place, base_fire_place,
    miss_fire_place;

// 0 while no mouse button was pressed during the current window.
extern uint8_t hit_flash_skip;

// An outline as rect_draw draws it (last_rect too), for the zoom of a window; set
// zoom_outline_plain to have rect_draw itself draw it.
void zoom_outline(int x1, int y1, int x2, int y2, int colour);
extern bool zoom_outline_plain;
// One step of the zoom: the black outline just inside the white one from (left, up) to
// (right, bottom), with the pixels and last_rect of the two zoom_outline calls, black first.
void zoom_step_outlines(int left, int up, int right, int bottom);

// Step routines: open the window beside the hex (the final column and top come back through
// the first two arguments), and wait, then restore the map.
void attack_window_open(int* column, int* top, int width, int height, int hx, int hy);
void attack_window_close(int column, int top, int width, int height);

// The new strength on an element's number, in colour, with a beep and the hit voice.
void hit_flash(int column, int y, int value, int colour);
// Greys the icon of a downed element (the icon stands one column right of column).
void icon_mark_lost(int column, int y, int icon);

// The panels; each returns the pixel row of the top of its icon grid.
int troop_panel(int column, int top, const fight_side& rec, int with_gaps);
int base_panel(int column, int top, const fight_side& rec);
int missile_panel(int column, int top, const fight_side& rec);
// The building panel returns the row g from which its hit count and bar are placed.
int town_panel(int column, int top, int town);
// The icon grid of a party: its first 36 elements with their strengths, and the count of the rest.
void icon_grid_draw(int column, int grid_top, const fight_side& rec, int rest_colour);
// The cells that would repeat pixels drawn before in the grid are copied; icon_grid_plain draws
// every cell (the tests compare the two).
extern bool icon_grid_plain;
extern long icon_grid_copies;  // blocks copied so (for the tests)
// The count of the rest redrawn after one of them fell.
void rest_line_redraw(int column, int grid_top, const fight_side& rec);
// Elements of a party that its records can hold.
int party_elements(const fight_side& rec);
// Elements from the 37th up to count that still have strength.
int rest_alive(const fight_side& rec);

}  // namespace vk
