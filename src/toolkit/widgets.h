// The widgets screens are built from: scroll bars and their drags, framed buttons, the scrolling
// list window and the titled choice box. Entries are absolute window-table indices.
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

// --- scrolling list window: entry 0 the track, 1-4 the buttons, 5 + i row i
void spare_list_open(int col, int y, int width, int count);
void spare_list_close(int col, int y, int width, int count);

// --- titled choice box: rows registered in a new window level
void choice_box_open(int col, int y, int width, int count, const char* title);
void choice_box_close(int col, int y, int width, int count);

}  // namespace vk
