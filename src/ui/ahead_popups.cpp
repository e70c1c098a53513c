// Minimal stand-ins for routines of the window table, the text routines, the map view and the
// toolbar, which the pop-ups and widgets call; their owners bring the real ones.
#include <cstring>

#include "engine/input.h"
#include "engine/step.h"
#include "ui/map_nav.h"
#include "ui/map_view.h"
#include "ui/text_draw.h"
#include "ui/view_origin.h"
#include "ui/widgets.h"
#include "ui/window_table.h"

namespace vk {

window_rect_rec window_table[WINDOW_ENTRIES];
int16_t window_base = 0;
char last_text[256];
int16_t last_text_col = 0;
int16_t toolbar_item = -1;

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
  window_table[entry] = window_rect_rec{static_cast<int16_t>(x1), static_cast<int16_t>(y1),
                                        static_cast<int16_t>(x2), static_cast<int16_t>(y2)};
}

void item_set_text(int, const char*, int, int, int, int) {}
void item_set_icon(int, int, int, int, int) {}
void item_set_type(int, int, int) {}
void text_last_item_set(int, int) {}

namespace {
int16_t rect_find(int x, int y) {
  for (int i = window_base; i < WINDOW_ENTRIES; ++i) {
    const window_rect_rec& r = window_table[i];
    if (r.x1 == RECT_END) break;
    int x1 = r.x1 >= 1024 ? r.x1 - RECT_NO_HILITE : r.x1;
    if (x1 <= x && x <= r.x2 && r.y1 <= y && y <= r.y2)
      return static_cast<int16_t>(i - window_base);
  }
  return -1;
}
int menu_state = 0;
int16_t wait_limit = 0, wait_count = 0, wait_buttons = 0;
int wait_state = 0;
}  // namespace

void mouse_key_off() {
  step_begin();
  step_enter(ID_mouse_key_off);
  int16_t x, y;
  if (mouse_read(x, y) == 0) step_end();
}

int16_t window_menu(int) {
  step_begin();
  if (step_enter(ID_window_menu)) menu_state = 0;
  int16_t x, y;
  if (menu_state == 0) {
    step_push();
    mouse_key_off();
    if (!step_pop()) return -1;
    mouse_read(x, y);
    menu_mouse_x = x;
    menu_mouse_y = y;
    menu_state = 1;
  }
  int16_t b = mouse_read(x, y);
  if (x != menu_mouse_x || y != menu_mouse_y) {
    menu_mouse_x = x;
    menu_mouse_y = y;
    return -1;
  }
  if (b == 1) {
    int16_t hit = rect_find(x, y);
    if (hit < 0) return -1;
    step_end();
    return hit;
  }
  if (b & 2) {
    step_end();
    return -1;
  }
  return -1;
}

int16_t def_time_mouse_key(int n) {
  step_begin();
  if (step_enter(ID_def_time_mouse_key)) {
    wait_state = 0;
    wait_limit = static_cast<int16_t>(n == 0 ? 16384 : n * 10);
    wait_count = 0;
  }
  int16_t x, y;
  switch (wait_state) {
    case 0:
      step_push();
      mouse_key_off();
      if (!step_pop()) return 0;
      wait_state = 1;
      [[fallthrough]];
    case 1: {
      int16_t b = mouse_read(x, y);
      if (b) {
        wait_buttons = b;
        wait_state = 2;
        return 0;
      }
      if (++wait_count >= wait_limit) {
        step_end();
        return 0;
      }
      return 0;
    }
    default:
      if (mouse_read(x, y) == 0) {
        step_end();
        return wait_buttons;
      }
      return 0;
  }
}

void text_put_centred(int, int, const char*, int, int, int) {}
void num_draw_wide(int, int, uint16_t, int, int, int) {}
void sprite_button_draw(int, int, int, int) {}
void sprite_button_item_set(int) {}

// The vertical bar of the map frame with its two arrow buttons and the track.
int16_t map_frame_draw(int parts, int first) {
  if (parts & 0x08) {
    button_frame_set(first++, 130, 33, 141, 65);
    button_frame_set(first++, 130, 362, 141, 394);
    window_rect_set(first++, 132 + RECT_NO_HILITE, 70, 139, 357);
  }
  return static_cast<int16_t>(first);
}

// The detail scale's point of a hex in view; no re-centring.
int16_t hex_to_screen(int hx, int hy, int* x, int* y) {
  int c = hx - view_origin_x - 2, r = hy - view_origin_y - 2;
  if (hx < 2 || hx > 61 || hy < 2 || hy > 61 || c < 0 || c >= 30 || r < 0 || r >= 30) return -1;
  *x = c * 16 + 152 + (hy & 1 ? 8 : 0);
  *y = r * 12 + 38;
  return 0;
}

void toolbar_draw(int) {}

}  // namespace vk
