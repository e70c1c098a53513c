// Map navigation of every map screen: the toolbar with its view modes, the clicks on the map
// entries, the coverage and airport marks the overlays switch, and the drags that move the view.
#pragma once
#include <cstdint>

namespace vk {

// Next window-table entry to register as a toolbar item while the toolbar is drawn; -1 draws
// only.
extern int16_t toolbar_item;

// The view box of the last view_area_box: where it stands in pixels and its size.
struct view_box_rec {
  int16_t x = 0, y = 0;
  int16_t w = 0, h = 0;
};
extern view_box_rec view_box;

// Draws the toolbar buttons of mask bits 0-4 (scale, line map, radar rings, sight rings, all
// plans) in the pictures the view flags call for.
void toolbar_draw(int mask);
// The same buttons drawn again in the pictures the flags now call for, registering no item.
void toolbar_redraw(int mask);
// Toolbar button n was clicked (step routine, ends in the same frame).
void map_select(int n);
// A click on map screen entry `entry` (MAP_ITEM_*, step routine): main pane, sub pane, scale
// button, scroll bars.
void map_select2(int entry);
// Picks an object at a hex of the sub pane's window (step routine): its index, or -1.
int16_t units_sel2(int hx, int hy);

// View modes and the marks they switch.
void view_detail_toggle();
void view_line_map_toggle();
// Marks the hexes the player's side covers by sight (1) or by radar (0).
void coverage_marks_set(int sight);
// Marks the player's owned airports that hold at least one troop.
void airport_marks_set();
// Every overlay off, with its marks and blinking; buttons left pressed are drawn released.
void view_overlays_off();

// The view box (step routine): computed only, or shown while a button is held.
void view_area_box(int compute_only);
// Drags that move the view origin (step routines).
void sub_map_menu();
void main_map_menu();
void view_map_xroll(int visible, int entry);
void view_map_yroll(int visible, int entry);

}  // namespace vk
