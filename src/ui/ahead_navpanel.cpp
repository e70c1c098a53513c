// Minimal definitions of the pop-ups', widgets' and map view's routines that the map navigation,
// the panels and the common menus call, until their owners' versions come; boxes register their
// rows so that menus can be answered, drawing routines draw nothing.
#include "ui/map_view.h"
#include "ui/popup.h"
#include "ui/tile_map.h"
#include "ui/widgets.h"
#include "ui/window_table.h"

namespace vk {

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
