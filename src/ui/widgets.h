// Declared ahead of its owner.
#pragma once

namespace vk {

void scroll_bar_h_draw(int pos, int total, int visible, int entry);
void scroll_bar_v_draw(int pos, int total, int visible, int entry);
void choice_box_open(int col, int y, int width, int count, const char* title);
void choice_box_close(int col, int y, int width, int count);

}  // namespace vk
