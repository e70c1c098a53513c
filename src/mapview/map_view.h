// The map view: the main pane (right, large) and the sub pane (top left), the conversions
// between hexes and pixels at both scales, re-centring, the scroll-bar thumbs and map frame,
// every redraw entry point of the map, the marker shown on a hex, and the small view state
// (saved origin, night flag, the player's detection masks).
#pragma once
#include <cstdint>

#include "mapview/view_origin.h"
#include "world/world_seam.h"

namespace vk {

// The main pane: hit-only entry 0 and the drawing origin (column 18, y 34).
constexpr int MAIN_PANE_X1 = 144, MAIN_PANE_Y1 = 34, MAIN_PANE_X2 = 631, MAIN_PANE_Y2 = 393;
constexpr int MAIN_PANE_COL = 18;
// The sub pane: hit-only entry 1; its pictures start one pixel right of the entry.
constexpr int SUB_PANE_X1 = 3, SUB_PANE_Y1 = 22, SUB_PANE_X2 = 124, SUB_PANE_Y2 = 141;
// Hexes of the detail view and of the sub pane's detail window (whole-map scale).
constexpr int DETAIL_HEXES = 30;
constexpr int SUB_COLS = 7, SUB_ROWS = 10;
constexpr int DETAIL_ORIGIN_MAX = 30;
constexpr int SUB_ORIGIN_X_MAX = 53, SUB_ORIGIN_Y_MAX = 50;
constexpr int MAP_SCROLL_TOTAL = 60;

// Parts of map_frame_draw.
enum frame_clear : int {
  FRAME_TOP_CLEAR = 0x01,
  FRAME_LEFT_CLEAR = 0x02,
  FRAME_HBAR = 0x04,
  FRAME_VBAR = 0x08,
  FRAME_OUTLINES = 0x10,
  FRAME_SCALE_BUTTON = 0x20,
};
// The entries map_frame_draw registers for its parts, in this order: each scroll bar's two
// arrow buttons and its track, then the scale button.
constexpr int FRAME_BAR_BACK = 0, FRAME_BAR_ON = 1, FRAME_BAR_TRACK = 2, FRAME_BAR_ITEMS = 3;
constexpr int map_frame_items(int parts) {
  return ((parts & FRAME_HBAR) ? FRAME_BAR_ITEMS : 0) +
         ((parts & FRAME_VBAR) ? FRAME_BAR_ITEMS : 0) + ((parts & FRAME_SCALE_BUTTON) ? 1 : 0);
}

// The entries every map screen starts with, from the first map_screen_rects_set is given; the
// screen's own items follow them.
constexpr int MAP_ITEM_MAIN = 0;     // the main pane
constexpr int MAP_ITEM_SUB = 1;      // the sub pane
constexpr int MAP_ITEM_SCALE = 2;    // the scale button
constexpr int MAP_ITEM_HSCROLL = 3;  // the horizontal scroll bar
constexpr int MAP_ITEM_VSCROLL = 4;  // the vertical scroll bar
constexpr int MAP_SCREEN_ITEMS = 5;  // their number

// Layers of hex_object_mark: the hex_flags presence bits.
constexpr int MARK_ALL_LAYERS = 0x07;

// Absolute window-table entries of the current map screen's scroll-bar tracks.
extern int16_t map_hscroll_item;
extern int16_t map_vscroll_item;

// --- geometry
// The pixel reference point of a hex on the main pane, re-centring the view when it is outside;
// 0, or -1 when the hex is outside the play area (or cannot be shown).
int16_t hex_to_screen(int hx, int hy, int* x, int* y);
// The hex under (menu_mouse_x, menu_mouse_y) on the main pane; 0, or -1 off the hex columns.
int16_t mouse_to_hex(int* hx, int* hy);
// The hex under the mouse in the sub pane's detail window (whole-map scale only); 0 or -1.
int16_t sub_mouse_to_hex(int* hx, int* hy);
// Centres the view on a hex, redraws the scroll bars that moved and the pane of the detail.
void view_centre(int hx, int hy);
// Both thumbs at the view origin.
void map_scroll_thumbs_draw();

// --- frame and entries
// Draws parts of the map frame and registers their entries from `first` on; the next free entry.
int map_frame_draw(int parts, int first);
// Clears the table from `first` and registers the map screen entries MAP_ITEM_*; returns their
// number, MAP_SCREEN_ITEMS.
int map_screen_rects_set(int first);

// --- redraw
// The world runs without a screen too (the soak run, the simulation's tests): its redraw
// requests then have nothing to draw on.
bool map_screen_ready();
void main_map_draw();
void tile_map_whole_draw();
void tile_map_detail_draw();
void line_map_whole_draw();
void line_map_detail_draw();
void map_pane_redraw();
void map_redraw();
void main_map_route_draw();
void sub_map_draw();
int16_t sub_map_hex_draw(int hx, int hy);
void line_map_area_draw(int hx, int hy, int w, int h);

// --- the marker of a hex: side * 256 + icon, 0 a radar contact, -1 nothing to show
int16_t hex_object_mark(int hx, int hy, int layers);

// --- state (view_origin_restore: mapview/view_origin.h)
void night_flag_update();
void player_masks_update();

}  // namespace vk
