// Declared ahead of its owner.
#pragma once
#include <cstdint>

#include "ui/view_origin.h"
#include "world/presentation.h"

namespace vk {

extern int16_t map_hscroll_item;
extern int16_t map_vscroll_item;

int mouse_to_hex(int* hx, int* hy);
int sub_mouse_to_hex(int* hx, int* hy);
void main_map_draw();
void sub_map_draw();
void map_pane_redraw();
// Clears the table from `first` and registers the five map screen entries; the next entry.
int16_t map_screen_rects_set(int first);
// Draws the map frame's parts and registers their entries from `first`; the next free entry.
int16_t map_frame_draw(int parts, int first);

}  // namespace vk
