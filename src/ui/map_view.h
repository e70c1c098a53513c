// Declared ahead of its owner.
#pragma once
#include <cstdint>

#include "ui/view_origin.h"
#include "world/presentation.h"

namespace vk {

extern int16_t map_hscroll_item;
extern int16_t map_vscroll_item;

// The pixel reference point of a hex on the main pane: 0, or -1 when it cannot be shown.
int16_t hex_to_screen(int hx, int hy, int* x, int* y);
int mouse_to_hex(int* hx, int* hy);
int sub_mouse_to_hex(int* hx, int* hy);
void main_map_draw();
void sub_map_draw();
void map_pane_redraw();

}  // namespace vk
