// The frame around the map panes: the two bar strips, the scroll bars with their arrow buttons,
// the white outlines and the scale button, and the five entries every map screen starts with.
#include "engine/gamelib.h"
#include "engine/screen_numbers.h"
#include "engine/sprite.h"
#include "mapview/map_view.h"
#include "toolkit/widgets.h"
#include "toolkit/window_table.h"

namespace vk {

int16_t map_hscroll_item = MAP_ITEM_HSCROLL;
int16_t map_vscroll_item = MAP_ITEM_VSCROLL;

namespace {

constexpr int ARROW_COLOUR = COLOUR_WHITE;

// An arrow button: its sprite, its white frame with the entry inset by 2 px, and its item.
int arrow_set(int entry, int n, int x, int y, int x1, int y1, int x2, int y2) {
  icon_on_block_draw(x, y, SPRITE_BUTTONS + n, ARROW_COLOUR);
  button_frame_set(entry, x1, y1, x2, y2);
  item_set_sprite(entry, x, y, n, ARROW_COLOUR);
  return entry + 1;
}

}  // namespace

int map_frame_draw(int parts, int first) {
  int e = first;
  if (parts & FRAME_TOP_CLEAR) box_fill_xy(142, 19, 632, 32, 0);
  if (parts & FRAME_LEFT_CLEAR) box_fill_xy(129, 32, 142, 396, 0);
  if (parts & FRAME_HBAR) {
    e = arrow_set(e, BUTTON_SCROLL_LEFT, 144, 22, 143, 20, 175, 31);
    e = arrow_set(e, BUTTON_SCROLL_RIGHT, 600, 22, 600, 20, 632, 31);
    window_rect_set(e++, 178 + RECT_NO_HILITE, 20, 597, 31);
  }
  if (parts & FRAME_VBAR) {
    e = arrow_set(e, BUTTON_TALL_UP, 128, 40, 130, 33, 141, 65);
    e = arrow_set(e, BUTTON_TALL_DOWN, 128, 369, 130, 362, 141, 394);
    window_rect_set(e++, 130 + RECT_NO_HILITE, 68, 141, 359);
  }
  if (parts & FRAME_OUTLINES) {
    rect_draw(143, 20, 632, 31, 15);
    rect_draw(130, 33, 141, 394, 15);
  }
  if (parts & FRAME_SCALE_BUTTON) window_rect_set(e++, 132, 22, 139, 29);
  return e;
}

int map_screen_rects_set(int first) {
  window_rects_clear(first);
  window_rect_set(first + MAP_ITEM_MAIN, MAIN_PANE_X1 + RECT_NO_HILITE, MAIN_PANE_Y1, MAIN_PANE_X2,
                  MAIN_PANE_Y2);
  window_rect_set(first + MAP_ITEM_SUB, SUB_PANE_X1 + RECT_NO_HILITE, SUB_PANE_Y1, SUB_PANE_X2,
                  SUB_PANE_Y2);
  window_rect_set(first + MAP_ITEM_SCALE, 132, 22, 139, 29);
  item_set_swap(first + MAP_ITEM_SCALE);
  window_rect_set(first + MAP_ITEM_HSCROLL, 145 + RECT_NO_HILITE, 22, 630, 29);
  window_rect_set(first + MAP_ITEM_VSCROLL, 132 + RECT_NO_HILITE, 35, 139, 392);
  return MAP_SCREEN_ITEMS;
}

}  // namespace vk
