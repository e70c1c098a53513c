// Declared ahead of its owner.
// The window table of hot rectangles, its levels, the item setters, the selection loop and the
// timed waits that the pop-ups and widgets use.
#pragma once
#include <cstdint>

namespace vk {

constexpr int WINDOW_ENTRIES = 128;
constexpr int16_t RECT_END = -1;
constexpr int16_t RECT_NO_HILITE = 0x400;
enum : int { ITEM_NONE = 0, ITEM_TOOL = 1, ITEM_TEXT = 2, ITEM_SWAP = 4, ITEM_ICON = 5 };
enum : int { LABEL_TEXT = 2, LABEL_ICON = 5, LABEL_EMBLEM = 7, LABEL_TILE = 8 };

struct window_rect_rec {
  int16_t x1, y1, x2, y2;
};

extern window_rect_rec window_table[WINDOW_ENTRIES];
extern int16_t window_base;
extern int menu_mouse_x, menu_mouse_y;
extern char last_text[256];
extern int16_t last_text_col;

void window_level_push();
void window_level_pop();
void window_rect_set(int entry, int x1, int y1, int x2, int y2);
void item_set_text(int index, const char* text, int col, int y, int colour, int box_colour);
void item_set_icon(int index, int col, int y, int sprite, int colour);
void item_set_type(int index, int type, int box_colour);
void item_label_add(int index, int kind, int value, int col, int y, int colour);
void text_last_item_set(int index, int box_colour);
int16_t window_menu(int first);
int16_t def_time_mouse_key(int n);
void mouse_key_off();
void beep(int kind);

}  // namespace vk
