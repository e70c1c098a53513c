// The widgets screens are built from: scroll bars and their drags, framed buttons, the command
// bar across the top, the scrolling list window, the list pane over the main map, the titled
// choice box and the information window beside a hex. Entries are absolute window-table indices.
#pragma once
#include <cstdint>

namespace vk {

// --- scroll bars: pos, total and visible count rows, columns or hexes
void scroll_bar_v_draw(int pos, int total, int visible, int entry);
void scroll_bar_h_draw(int pos, int total, int visible, int entry);
// Drags of the thumb while a button is held (step routines 171 and 170): the new first
// position, or -1 for no bar, nothing to scroll or a release where the drag started.
int16_t view_area_yroll(int pos, int total, int visible, int entry);
int16_t view_area_xroll(int pos, int total, int visible, int entry);

// --- buttons
// White outline; the entry is the rectangle inset by 2 px (a hit-only x1 stays hit-only).
void button_frame_set(int entry, int x1, int y1, int x2, int y2);
// Black box with a white outline; the entry (unless -1) is the rectangle inset by 2 px.
void button_box_set(int entry, int x1, int y1, int x2, int y2);

// --- command bar
// The bar across the top: flag bit 0 adds EXIT, bit 1 the map toolbar; the next free entry.
int16_t top_bar_build(int first, int flags, const char* words);
// The strip of the command bar that a list screen covers with its headings.
void list_header_open();
void list_header_close();

// --- scrolling list window: entry 0 the track, 1-4 the buttons, 5 + i row i
void spare_list_open(int col, int y, int width, int count);
void spare_list_close(int col, int y, int width, int count);

// --- list pane over the main map pane: the entry of the vertical track; rows follow it
int16_t list_pane_open(int count, int row_height);
// The same inside the current level from the given entry on.
int16_t list_pane_set(int first, int count, int row_height);

// --- titled choice box: rows registered in a new window level
void choice_box_open(int col, int y, int width, int count, const char* title);
void choice_box_close(int col, int y, int width, int count);

// --- window beside a hex: on entry the hex and the inner size, on return the window's column
// and y and the rectangle saved under it (columns, pixels); closed with popup_restore
void map_window_open(int* hx, int* hy, int* save_col, int* save_y, int* width, int* height,
                     int colour);

}  // namespace vk
