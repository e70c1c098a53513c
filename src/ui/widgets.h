// Declared ahead of its owner.
#pragma once
#include <cstdint>

namespace vk {

void scroll_bar_h_draw(int pos, int total, int visible, int entry);
void scroll_bar_v_draw(int pos, int total, int visible, int entry);
void choice_box_open(int col, int y, int width, int count, const char* title);
void choice_box_close(int col, int y, int width, int count);

int16_t top_bar_build(int first, int flags, const char* words);

}  // namespace vk
