// Declared ahead of its owner.
#pragma once
#include <cstdint>

namespace vk {

constexpr int WINDOW_ENTRIES = 128;
constexpr int16_t RECT_END = -1;
constexpr int16_t RECT_NO_HILITE = 0x400;
enum : uint8_t { ITEM_NONE = 0, ITEM_TOOL = 1, ITEM_TEXT = 2, ITEM_SWAP = 4 };

struct window_rect_rec {
  int16_t x1, y1, x2, y2;
};

extern window_rect_rec window_table[WINDOW_ENTRIES];
extern int16_t window_base;
extern int menu_mouse_x, menu_mouse_y;

void window_level_push();
void window_level_pop();
void window_rect_set(int entry, int x1, int y1, int x2, int y2);
void item_set_text(int index, const char* text, int col, int y, int colour, int box_colour);
void item_set_tool(int index, int picture);
void item_draw(int index);
void text_last_item_set(int index, int box_colour);
void text_last_invert();
void box_last_invert();
int16_t window_menu(int first);

}  // namespace vk
