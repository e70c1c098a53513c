// Minimal definitions of the toolkit's and the map view's routines that the map navigation, the
// panels and the common menus call, until their owners' versions come. The window table and its
// selection loop work as the toolkit's do, so that menus can be answered; drawing routines draw
// nothing.
#include "engine/input.h"
#include "engine/step.h"
#include "ui/map_view.h"
#include "ui/popup.h"
#include "ui/text_draw.h"
#include "ui/tile_map.h"
#include "ui/widgets.h"
#include "ui/window_table.h"
#include "world/game_loop.h"

namespace vk {

window_rect_rec window_table[WINDOW_ENTRIES];
int16_t window_base = 0;

void window_level_push() {
  int i = window_base;
  while (i < WINDOW_ENTRIES && window_table[i].x1 != RECT_END) ++i;
  if (i < WINDOW_ENTRIES) window_base = static_cast<int16_t>(i + 1);
  for (int k = window_base; k < WINDOW_ENTRIES; ++k) window_table[k].x1 = RECT_END;
}

void window_level_pop() {
  int i = window_base - 1;
  while (i > 0 && window_table[i].x1 == RECT_END) --i;
  while (i > 0 && window_table[i].x1 != RECT_END) --i;
  window_base = static_cast<int16_t>(i > 0 ? i + 1 : 0);
}

void window_rect_set(int entry, int x1, int y1, int x2, int y2) {
  if (entry < 0 || entry >= WINDOW_ENTRIES) return;
  window_table[entry] = {static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                         static_cast<int16_t>(x2), static_cast<int16_t>(y2)};
}

namespace {

int16_t rect_find(int x, int y) {
  for (int i = window_base; i < WINDOW_ENTRIES; ++i) {
    const window_rect_rec& r = window_table[i];
    if (r.x1 == RECT_END) return -1;
    const int x1 = r.x1 >= RECT_NO_HILITE ? r.x1 - RECT_NO_HILITE : r.x1;
    if (x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2)
      return static_cast<int16_t>(i - window_base);
  }
  return -1;
}

int menu_state = 0;
int16_t menu_hit = -1;

}  // namespace

void item_set_text(int, const char*, int, int, int, int) {}
void item_set_tool(int, int) {}
void item_draw(int) {}
void text_last_item_set(int, int) {}
void text_last_invert() {}
void box_last_invert() {}

int16_t window_menu(int first) {
  step_begin();
  int16_t x = 0, y = 0;
  const int buttons = mouse_read(x, y);
  if (step_enter(ID_window_menu)) {
    menu_state = 0;
    menu_hit = static_cast<int16_t>(first);
  }
  if (menu_state == 0) {
    // The click that opened the menu is not a choice.
    if (buttons != 0) return -1;
    menu_state = 1;
    menu_hit = rect_find(menu_mouse_x, menu_mouse_y);
  }
  if (x != menu_mouse_x || y != menu_mouse_y) {
    menu_mouse_x = x;
    menu_mouse_y = y;
    menu_hit = rect_find(x, y);
    return -1;
  }
  if (buttons == 1) {
    if (menu_hit == -1) return -1;
    step_end();
    return menu_hit;
  }
  if (buttons == 3) ui_flags |= UI_BREAK;
  if (buttons != 0) {
    step_end();
    return -1;
  }
  return -1;
}

void text_put_centred(int, int, const char*, int, int, int) {}
int16_t text_field_put(int, int, const char*, int, int, int, int) {
  return 0;
}
void num_draw_right(int, int, int32_t, int, int, int) {}
void num_draw_wide(int, int, uint16_t, int, int, int) {}
void template_draw(int, int, const char*, int, int, int, int, int, int) {}
void tile_icon_draw(int, int, int) {}
void tile_icon_show() {}

void menu_box_open(int col, int y, int width, int count) {
  window_level_push();
  for (int i = 0; i < count; ++i) {
    window_rect_set(window_base + i, col * 8 + 7, y + 8 + 19 * i, col * 8 + width * 8 + 9,
                    y + 8 + 19 * i + 17);
  }
}
void menu_box_close(int, int, int, int) {
  window_level_pop();
}
void icon_draw(int, int, int, int) {}
void icon_last_invert() {}

void scroll_bar_h_draw(int, int, int, int) {}
void scroll_bar_v_draw(int, int, int, int) {}
void choice_box_open(int col, int y, int width, int count, const char*) {
  window_level_push();
  for (int i = 0; i < count; ++i) {
    window_rect_set(window_base + i, col * 8 + 7, y + 28 + 19 * i, col * 8 + width * 8 + 9,
                    y + 28 + 19 * i + 17);
  }
}
void choice_box_close(int, int, int, int) {
  window_level_pop();
}

int16_t map_hscroll_item = 3;
int16_t map_vscroll_item = 4;

int mouse_to_hex(int*, int*) {
  return -1;
}
int sub_mouse_to_hex(int*, int*) {
  return -1;
}
void main_map_draw() {}
void sub_map_draw() {}
void map_pane_redraw() {}

void blink_lists_clear() {}

}  // namespace vk
