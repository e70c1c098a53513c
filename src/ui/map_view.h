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
int16_t map_frame_draw(int parts, int first);
int map_screen_rects_set(int first);
void main_map_route_draw();

}  // namespace vk
