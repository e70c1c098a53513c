// Declared ahead of its owner.
// The window table of hot rectangles and the item setters that the map frame uses.
#pragma once
#include <cstdint>

namespace vk {

constexpr int16_t RECT_END = -1;
constexpr int16_t RECT_NO_HILITE = 0x400;
constexpr int WINDOW_TABLE_SIZE = 128;

struct window_rect_rec {
  int16_t x1, y1, x2, y2;
};
extern window_rect_rec window_table[WINDOW_TABLE_SIZE];

// The mouse position last seen by the selection loop and the map screens.
extern int menu_mouse_x, menu_mouse_y;

void window_rects_clear(int from);
void window_rect_set(int entry, int x1, int y1, int x2, int y2);
void item_set_sprite(int index, int x, int y, int sprite, int colour);
void item_set_swap(int index);

}  // namespace vk
