// Declared ahead of its owner.
#pragma once
#include <cstdint>

namespace vk {

void scroll_bar_h_draw(int pos, int total, int visible, int entry);
void scroll_bar_v_draw(int pos, int total, int visible, int entry);
void choice_box_open(int col, int y, int width, int count, const char* title);
void choice_box_close(int col, int y, int width, int count);
// Drags the thumb of a horizontal / vertical bar while a button is held (step routines): the
// new first position, or -1.
int16_t view_area_xroll(int pos, int total, int visible, int entry);
int16_t view_area_yroll(int pos, int total, int visible, int entry);

}  // namespace vk
