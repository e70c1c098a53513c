// The widgets of the map screens: the command bar across the top with the map toolbar, the list
// pane over the main map pane and the information window beside a hex. Entries are absolute
// window-table indices.
#pragma once
#include <cstdint>

namespace vk {

// --- command bar
// The bar across the top: flag bit 0 adds EXIT, bit 1 the map toolbar; the next free entry.
int16_t top_bar_build(int first, int flags, const char* words);
// The strip of the command bar that a list screen covers with its headings.
void list_header_open();
void list_header_close();

// --- list pane over the main map pane: the entry of the vertical track; rows follow it
int16_t list_pane_open(int count, int row_height);
// The same inside the current level from the given entry on.
int16_t list_pane_set(int first, int count, int row_height);

// --- window beside a hex: on entry the hex and the inner size, on return the window's column
// and y and the rectangle saved under it (columns, pixels); closed with popup_restore
void map_window_open(int* hx, int* hy, int* save_col, int* save_y, int* width, int* height,
                     int colour);

}  // namespace vk
