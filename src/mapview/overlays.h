// What the map shows over its hexes: the mission plans of the current troop and of all own
// troops with their estimated times, the radar and sight rings of the player's side and its ally,
// the labels and trails of the line map, and the route dots of a straight course.
#pragma once
#include <cstdint>

namespace vk {

// Dash patterns of the overlays (the low byte is the eight-step mask).
constexpr int DASH_OUTBOUND = 0x3333;
constexpr int DASH_HOME = 0x5555;
constexpr int DASH_ALL_HOME = 0x1111;
constexpr int DASH_RING = 0x6666;
constexpr int DASH_SOLID = 0xFF;

// The main pane every overlay line is cut to.
constexpr int PANE_LEFT = 144;
constexpr int PANE_TOP = 34;
constexpr int PANE_RIGHT = 630;
constexpr int PANE_BOTTOM = 392;

// The centre of a hex on the main pane in the current scale (no visibility test).
void hex_centre_get(int hx, int hy, int* x, int* y);

// --- lines and rings
// A dashed line between two hex centres, cut to the main pane; always 0x5555 at whole-map
// scale.
void hex_line_draw(int x1, int y1, int x2, int y2, int pattern, int colour);
// The ring of radius r about a hex; r 0 is the small hexagon around its centre.
void hex_ring_draw(int hx, int hy, int r, int pattern, int colour);
// A time label (ticks) with its leader beside a hex, and the small one right at it.
void waypoint_time_draw(int hx, int hy, int32_t t);
void hex_time_draw(int hx, int hy, int32_t t);

// --- plans
// The current troop's plan with its times, and the plans of all the player's troops.
void troop_route_draw();
void routes_all_draw();
// The current troop's hex, its airport's when it is not on the map, (0, 0) without either.
void troop_hex_get(int* x, int* y);

// --- rings of detection: kind 0 radar, 1 sight
void range_rings_draw(int side, int kind);
void side_rings_draw(int side, int kind);

// --- labels and trails of the line map (detail mode 3 only)
void line_map_labels_draw(int col, int y, int hx0, int hy0, int ncols, int nrows, int mode);
// kind as in target references: 1 troop, 2 base, 3 missile salvo, 4 building.
void object_label_draw(int c, int r, int kind, int index);
void trail_mark_draw(int col, int y, int n, int colour);

// --- the course check
// Shows the straight course as route dots while the view can still be moved (step routine);
// ends on a right click.
void route_check_map(int x1, int y1, int x2, int y2);
// The dots on every hex of the straight line after (x1, y1) up to (x2, y2); view 0 whole-map
// main pane, 1 detail main pane, 2 the sub pane's window.
void route_line_draw(int x1, int y1, int x2, int y2, int view);
// 0 when (hx, hy) is one of the hexes the line walks, else -1.
int16_t hex_on_line(int x1, int y1, int x2, int y2, int hx, int hy);
void route_dot_draw(int hx, int hy, int view);
void route_dot_sprite(int col, int y, int colour, int s);
void route_dot_sprite_whole(int col, int y, int colour, int s);

}  // namespace vk
