// Declared ahead of its owner.
#pragma once

namespace vk {

void menu_box_open(int col, int y, int width, int count);
void menu_box_close(int col, int y, int width, int count);
void icon_draw(int col, int y, int cls, int side);
void icon_last_invert();

}  // namespace vk
