// Declared ahead of its owner.
#pragma once
#include <cstdint>

namespace vk {

// The colour of each side number 0-7 on the map and in the lists.
extern const int16_t side_colour[8];

// A 16 x 16 icon of `sprite` over a square of `colour` at (col * 8, y) with its frame, in the
// highlighted look when `highlighted` is non-zero.
void icon_item_draw(int col, int y, int sprite, int colour, int highlighted);
void menu_box_open(int col, int y, int width, int count);
void menu_box_close(int col, int y, int width, int count);
void icon_draw(int col, int y, int cls, int side);
void icon_last_invert();

}  // namespace vk
