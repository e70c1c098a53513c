// Declared ahead of its owner.
#pragma once

namespace vk {

// A 16 x 16 icon of `sprite` over a square of `colour` at (col * 8, y) with its frame, in the
// highlighted look when `highlighted` is non-zero.
void icon_item_draw(int col, int y, int sprite, int colour, int highlighted);
void menu_box_open(int col, int y, int width, int count);
void menu_box_close(int col, int y, int width, int count);
void icon_draw(int col, int y, int cls, int side);
void icon_last_invert();
void icon_draw_colour(int col, int y, int cls, int colour);
void icon_last_label_add(int index);
void data_window_open(int* col, int* y, int width, int height, int style);
void data_window_close(int col, int y, int width, int height);

}  // namespace vk
